// Emptying and removing layers. A locked layer is refused, with a word on the error line.
#pragma once

#include "kernel/records/drawing.h"
#include "kernel/records/layer.h"

namespace zk {

// Deletes the layer's entities, and brings the record up to date.
bool lyr_clear(TLayerRec& layer);

enum class LayerEntities {
    AsConfigured,  // deleted unless [General] "ClearTerminatedLayers" is off
    Delete,
};

// Frees a layer that is in no chain. The record loses its address.
bool DeleteLayer(TLayerRec& layer, LayerEntities entities = LayerEntities::AsConfigured);

enum class LayerStorage { Keep, Delete };

// Empties a layer and takes it out of the drawing: out of the chain, the numbering, the quick views and the saved
// views. The caller sees to it that another layer is current.
bool lyr_unlink(Drawing& drawing, lgl_addr layer, LayerStorage storage);
inline bool lyr_remove(lgl_addr layer) { return lyr_unlink(CurrentDrawing(), layer, LayerStorage::Delete); }

// The layer's place in the chain, from 1; the number of layers when it is not there.
int lyr_index(Drawing& drawing, lgl_addr layer);

// Numbers the layers from 0, in the order of the chain.
void lyr_renumber(Drawing& drawing = CurrentDrawing());

// Makes the quick views and saved views forget a layer that has left the chain, where its lyr_index was `index`.
void lyr_fixrefs(Drawing& drawing, lgl_addr layer, int index);

}  // namespace zk
