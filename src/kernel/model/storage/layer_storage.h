// Reading, writing and making layer records in the blocks of a store.
#pragma once

#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"

namespace zk {

inline constexpr int LayerBlockCount = 5;

// Nothing when the address leads to no whole record.
std::optional<TLayerRec> DbGetLayer(Drawing& drawing, lgl_addr address);

// The record is written as it is, links included; its neighbours are not touched.
void DbPutLayer(const TLayerRec& layer);
void DbPutLayerNoUndo(const TLayerRec& layer);

// A layer that is in no chain yet. Nothing when the store is full.
[[nodiscard]] std::optional<TLayerRec> DbNewLayer(Drawing& drawing);

}  // namespace zk
