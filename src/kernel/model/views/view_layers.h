// The list of layers that a saved view switches on. The record holds the ends of the list, so write it back after a
// change.
#pragma once

#include <vector>

#include "kernel/model/layers/current_layer.h"
#include "kernel/records/saved_view.h"

namespace zk {

std::vector<lgl_addr> ViewLayers(const SavedViewRec& view);

// Macros see the numbers.
enum class Listed { No = 0, Yes = 1, AsCurrent = 2 };
Listed ViewHasLayer(const SavedViewRec& view, lgl_addr layer);

// These are false when the store is full. The last two replace the list, and keep as much of the new one as fits.
bool ViewAddLayer(SavedViewRec& view, lgl_addr layer);
bool ViewStoreLayers(SavedViewRec& view);  // those that are on now, and the current one
bool CopyViewLayers(const SavedViewRec& source, SavedViewRec& target);

// False when it was not listed.
bool ViewDropLayer(SavedViewRec& view, lgl_addr layer);
void ViewClearLayers(SavedViewRec& view);

// Drops the view's current layer in favour of the next in the list, unless it is the only one. Writes the view back.
void ViewDropCurrentLayer(SavedViewRec& view);

// Which layers are on, and which is current.
struct LayerChoice {
    std::vector<lgl_addr> on;
    lgl_addr current;
};

LayerChoice CurrentLayerChoice(Drawing& drawing);

// An empty list switches no layer, and a current layer that is nil or gone changes nothing.
void ApplyLayerChoice(Drawing& drawing, const LayerChoice& choice, LayerSwitchOptions options = {});

inline void ViewRestoreLayers(const SavedViewRec& view, LayerSwitchOptions options = {}) {
    ApplyLayerChoice(*view.drawing, {ViewLayers(view), view.curLayer}, options);
}

}  // namespace zk
