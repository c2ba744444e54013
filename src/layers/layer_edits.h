// What the layer commands do to the layers of the current drawing.
#pragma once

#include <string_view>

#include "kernel/model/layers/layers.h"

namespace zk {

// Its entities appear or disappear at once, if the drawing says so.
void SwitchLayer(lgl_addr layer, bool on);

// Makes the layer current, with its grid, and switches it on.
void ActivateLayer(lgl_addr layer);

// The first layer after this one that is on, round the end of the chain; nil when no other is.
lgl_addr NextLayerThatIsOn(lgl_addr layer);

// Appends layers with the colour and the grid of the current one, and numbers for names. False when one could not be
// made; those before it stay.
bool AddNumberedLayers(int count);

// These take the entities off the screen too. A locked layer is refused, with a word on the error line.
bool EmptyLayer(lgl_addr layer);
bool RemoveLayer(lgl_addr layer);

// Names are compared in any case, and without the blanks around them.
struct LayerNameCheck {
    enum class Verdict { Free = 0, Invalid = 1, Taken = 2, Empty = 3 };

    Verdict verdict;
    lgl_addr takenBy = {};
};
LayerNameCheck CheckLayerName(std::string_view name);
inline bool LayerNameExists(std::string_view name) { return bool(CheckLayerName(name).takenBy); }

}  // namespace zk
