// Reading, walking, writing and making layer records in the blocks of a store, and their locks.
#pragma once

#include <map>
#include <optional>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"
#include "kernel/store/chain_range.h"

namespace zk {

inline constexpr int LayerBlockCount = 5;

// Nothing when the address leads to no whole record.
std::optional<TLayerRec> DbGetLayer(Drawing& drawing, lgl_addr address);
// For a layer that must exist: anything else is a database error.
TLayerRec GetLayerChecked(Drawing& drawing, lgl_addr address);

// The drawing's layers, in order.
ChainRange<TLayerRec> Layers(Drawing& drawing = CurrentDrawing());
lgl_addr LyrFirstAddr(Drawing& drawing = CurrentDrawing());

// Whether the layer may be changed, which every layer may under the lock override.
bool LayerUnlocked(const TLayerRec& layer);
bool DbLayerUnlocked(Drawing& drawing, lgl_addr layer);
// The same, but a refusal is explained on the error line.
bool MayChangeLayer(Drawing& drawing, lgl_addr layer);

// The record is written as it is, links included; its neighbours are not touched.
void DbPutLayer(const TLayerRec& layer);
void DbPutLayerNoUndo(const TLayerRec& layer);
// Whether storing the layer would leave its blocks as they are; never while layers are held.
bool LayerStoredAsIs(const TLayerRec& layer);

// A layer that is in no chain yet. Nothing when the store is full.
[[nodiscard]] std::optional<TLayerRec> DbNewLayer(Drawing& drawing);
// So many, each as DbNewLayer makes one, in turn, with their blocks taken from the store at once; each is handed to
// `made` as it is made. Fewer where the store is full: how many were made.
std::size_t DbNewLayers(Drawing& drawing, std::size_t count, FunctionRef<void(const TLayerRec&)> made);

// While one lives, each layer of the drawing is read from its blocks at most once, and written back to them once,
// when the outermost hold ends: for work that adds many entities, each of which changes its layer's count, chain and
// extents. Until then the held record is what every reader of the layer sees.
class LayerHold : Pinned {
public:
    explicit LayerHold(Drawing& drawing);
    ~LayerHold();

private:
    Drawing& drawing_;
};

// While a hold lives: the held record itself, read into the hold when it is first asked for, which a change writes
// through without a copy. Nothing when no hold lives or the address leads to no whole record. The record stays in
// place until the hold ends or the layer is forgotten.
TLayerRec* HeldLayer(Drawing& drawing, lgl_addr address);
// Whether a hold lives, under which a held record may differ from its blocks.
bool LayersHeld(Drawing& drawing);

// The blocks of a held layer are about to be freed; nothing may be written to them later.
void ForgetHeldLayer(Drawing& drawing, lgl_addr address);

}  // namespace zk
