// Asking for a layer: from the function keys, by its name, or by an entity on it.
#pragma once

#include <optional>
#include <string>

#include "engine/command.h"
#include "kernel/model/layers/layers.h"

namespace zk {

// A member of the command that asks, so that its next question finds the menu as the user left it.
struct LayerMenuPlace {
    // Macros see the numbers.
    enum class Mode { KeysAndName = 0, Entity = 1, KeysAndEntity = 2 };

    Mode mode = Mode::KeysAndName;
    int position = 0;  // how many layers come before the page shown
};

// A layer that fails is not taken, and the user is asked again.
struct LayerFilter {
    std::optional<LayerCondition> condition = {};
    std::optional<Msg> complaint = {};
};

// The record of StateId::LayerMenu, and of StateId::GetLayer, which shows the drawing's last page in place of the
// caller's and takes the message line for an empty prompt.
struct TLayerPickArgs {
    LayerMenuPlace* place = nullptr;
    std::string prompt;
    bool promptIsPurpose = false;  // it continues the sentence "Choose the layer to ..."
    bool emptyAllowed = false;
    LayerFilter filter = {};

    lgl_addr layer = {};  // the answer; nil after an empty one or a key
    std::optional<Key> key = {};
};

// `purpose` is a verb with what belongs to it, and no full stop: "rename". The title of the menu stays.
Next AskLayer(LayerMenuPlace& place, Msg purpose, Action<lgl_addr> then, Action<> exit = Next::Return,
              LayerFilter filter = {});

void RegisterLayerMenu();

}  // namespace zk
