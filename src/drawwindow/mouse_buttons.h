// What a mouse button means to the command.
#pragma once

#include "engine/machine/input.h"

namespace zk {

class Drawing;

enum class MouseButton { Left, Right, Middle };

// What the command is waiting for, as far as a button cares.
struct ClickContext {
    bool typing = false;  // a single key
    bool fieldShown = false;
    bool selecting = false;
    bool mirroring = false;  // Shift and Ctrl belong to the drag
    bool shiftForImpliedMatch = false;

    static ClickContext Of(Drawing& drawing);
};

struct Click {
    // What the window does first.
    enum class Effect { None, SetReferencePoint, HighlightLink, OpenSnapPopup, StartPan };

    InputKind kind;
    Effect effect = Effect::None;
    Key key = Key::None;

    bool operator==(const Click&) const = default;
};

Click MeaningOf(MouseButton button, Modifiers held, const ClickContext& context);

}  // namespace zk
