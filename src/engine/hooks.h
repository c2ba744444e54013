// The calls that the engine makes into the layers above it. Each is empty until its layer is registered.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/machine/input.h"
#include "engine/machine/state.h"
#include "kernel/records/address.h"

namespace zk {

enum class WalkStep;  // engine/navigation/pan_zoom.h

class Drawing;

enum class PopupMenu { Entity, Plot };

struct EngineCallbacks {
    // The windows
    std::function<Modifiers()> heldModifiers;
    std::function<std::optional<Key>()> takePendingKey;  // one that was pressed while the machine is busy
    std::function<void(PopupMenu)> openPopupMenu;        // at the mouse, once the machine waits again
    std::function<void(std::size_t lamp)> openLampMenu;  // the same, for the drawing's lamp of that place
    std::function<std::optional<int>(int)> pickColour;   // runs the colour dialog; nothing after Cancel
    std::function<void(int code)> multiViewCommand;      // the quick commands of the multi-view windows

    // A click in the template pane, while the prompt takes no symbol: what it starts, if anything.
    std::function<std::optional<Next>(Drawing&, Point, InputKind)> paneClicked;

    // The features
    std::function<void(Drawing&, std::string_view name)> saveViewAs;
    std::function<void(Drawing&, Point)> show3dCoordinates;
    std::function<void(Drawing&, WalkStep)> walkPerspective;
    std::function<std::string(Drawing&, Point)> describePaneCell;
    // What the clipboard holds: what the program itself copied, and any picture that the paste takes.
    std::function<bool()> clipboardHoldsDrawing;
    std::function<bool()> clipboardHoldsPicture;
};

inline EngineCallbacks& EngineHooks() {
    static EngineCallbacks hooks;
    return hooks;
}

}  // namespace zk
