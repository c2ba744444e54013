// The layers of entities that go into a symbol or come out of one. They are matched by name.
#pragma once

#include <optional>
#include <string>

#include "kernel/model/layers/names.h"
#include "kernel/records/entity.h"

namespace zk {

// For an entity whose own layer is lost.
std::string DefaultLayerName();

// Appends an empty layer like the source, with its name and attributes. Nothing when the store is full.
std::optional<TLayerRec> CopyLayerIntoChain(Drawing& target, LayerChain chain, const TLayerRec& source);

enum class AlsoInDrawing : bool { No, Yes };

// The symbol layer of `target` for an entity that goes into one of its symbols: on, unlocked and empty. The drawing's
// own chain can be given a layer of that name too. Nothing when the store is full.
std::optional<TLayerRec> FindOrCopyEntityLayer(Drawing& target, const TEntityRec& ent,
                                               AlsoInDrawing also = AlsoInDrawing::No);

// The layer of `target` for an entity that comes out of a symbol or another drawing; its current layer when no other
// can be had.
TLayerRec CopyEntityLayerToCurrent(Drawing& target, const TEntityRec& ent);

// Whether a reference's symbol holds an entity on a layer with that limit.
bool SymbolHasMinScaleLayer(const TEntityRec& reference);
bool SymbolHasMaxScaleLayer(const TEntityRec& reference);

}  // namespace zk
