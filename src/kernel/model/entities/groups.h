// Groups. A group is a run of entities on one layer, up to and including one that is marked as its end; what one
// command draws is one group.
#pragma once

#include <optional>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// Nil is no group end, and marking it does nothing.
bool DbIsGroupEnd(Drawing& drawing, lgl_addr entity);
void DbSetGroupEnd(Drawing& drawing, lgl_addr entity, bool groupEnd);
void SetEntGroupEnd(TEntityRec& ent);

// These close the open group, so that the next entity added begins another.
void StopGroupOnLayer(Drawing& drawing, lgl_addr layer);
inline void StopGroupOnLayer(lgl_addr layer) { StopGroupOnLayer(CurrentDrawing(), layer); }
void StopGroupAllLayers(Drawing& drawing = CurrentDrawing());

// The first entity of the group. On a locked layer there is none, and the error line says why.
std::optional<TEntityRec> ent_group(const TEntityRec& ent);

// The lines of a linked wall share a number, which their layer counts out. Both give 0 for a layer that is not there.
int LayerGroupNumber(Drawing& drawing, lgl_addr layer);
int NextLayerGroupNumber(Drawing& drawing, lgl_addr layer);

// Gives the copy of a numbered entity a number of its own. Copies made in a row from one wall get the same, for which
// the caller keeps `lastSourceNumber` over the whole run, starting from 0.
void AssignGroupNumberOnCopy(const TEntityRec& source, TEntityRec& copy, int& lastSourceNumber);

// Counts one more link in the first line of a linked wall, and returns the count; 0 for any other entity.
int UpdateEntityGroupNumber(const TEntityRec& ent);

}  // namespace zk
