// One event for the waiting state.
#pragma once

#include "engine/keys.h"
#include "geometry/point.h"

namespace zk {

enum class InputKind {
    NoPick = 0,  // a click that the window has used itself
    Pick = 1,
    TypedKey = 2,  // from the drawing window or the input field
    Code = 4,      // a key or command code from anywhere else
    SnapPick = 12,
    Nothing = 15,
    SnapAndStay = 22,  // a snap that only moves the last point
    EntityPick = 32,
    ContextPick = 42,
    LockedSnapPick = 50,
    Released = 100,
};

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct TInputRequestRec {
    InputKind kind = InputKind::Nothing;
    Key key = Key::None;
    Point point;  // the snapped cursor at the moment of the event
    Modifiers held;
    int postedCommand = 0;  // the number of the tool that travels with Key::PostedCommand

    bool IsKey() const { return kind == InputKind::TypedKey || kind == InputKind::Code; }
    bool IsPick() const { return !IsKey() && kind != InputKind::Nothing && kind != InputKind::Released; }
};

}  // namespace zk
