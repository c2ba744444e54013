// Polygons, slabs and polylines, with their voids, as faces of three or four corners.
#pragma once

#include <vector>

#include "base/function_ref.h"
#include "geometry/regions/tessellation.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// One chain of a polyline at its base, in its own coordinates. An open one ends with its last vertex.
// `divisions` counts the chords of a full circle.
Outline PolylineOutline(const TEntityRec& polyline, int divisions);

// The outline and then the voids. Those of a polyline lie as above, with arcs cut finer than the pipe draws them.
TPolyInfoData CollectPolygonContours(const TEntityRec& polygon);
TPolyInfoData CollectPolylineContours(const DrawPipe& pipe, const TEntityRec& polyline);

// How a polyline with a height comes out: as its top, bottom and sides, or as slabs.
enum class SolidsAs : bool { Faces, Slabs };

// The faces are in the entity's style and in the coordinates of whatever holds it; those of a solid look outwards.
// A polyline that is open or no surface gives only its walls. Returns their number.
using FaceRoutine = FunctionRef<void(const TEntityRec&)>;
int TessellatePolyEntity(const DrawPipe& pipe, const TEntityRec& ent, FaceRoutine take,
                         SolidsAs solids = SolidsAs::Faces);

}  // namespace zk
