// Stretching entities in space: the points that the view shows inside an area move by a matrix, the others stay.
#pragma once

#include "base/function_ref.h"
#include "geometry/matrix.h"
#include "kernel/derived/transforms/stretch.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// An area of the current view: a box or a fence, in the coordinates of the view. A point of the drawing is taken
// into the view first; one that the view clips away lies outside.
class StretchRegion3d {
public:
    StretchRegion3d(Drawing& drawing, StretchArea area, bool fence);

    // Strictly within the box, or inside the fence.
    bool Contains(Point p) const;
    // All of the entity, as the view shows it: within the fence, or within the box.
    bool ContainsEntity(const TEntityRec& ent) const;
    // All of it within the box, which for a fence is the fence's extents.
    bool BoxContainsEntity(const TEntityRec& ent) const;

    bool IsFence() const { return fence_; }
    bool InPlan() const { return inPlan_; }
    Point ViewAxis() const { return viewAxis_; }  // where the view takes the drawing's z axis

private:
    DrawPipe pipe_;
    StretchArea area_;
    bool fence_;
    bool inPlan_;
    Point viewAxis_;
};

// Moves by `matrix` what of the entity lies in the region, by the rules of its kind, then its hatch origin and the
// visible attributes in the region. `beforeChange` hears of the entity as it was, once, before anything of it changes,
// so that it can be taken off the screen. The record is written back; the caller draws it. Returns the number of
// changes: one for the entity, one for each attribute.
int StretchEntity3d(
    TEntityRec& ent, const StretchRegion3d& region, const Matrix& matrix,
    FunctionRef<void(const TEntityRec&)> beforeChange = [](const TEntityRec&) {});

// Whether the region touches what the entity's kind would stretch; a polygon's voids, a hatch origin and attributes do
// not count. Nothing is changed.
bool RegionTouches3d(const TEntityRec& ent, const StretchRegion3d& region, const Matrix& matrix);

}  // namespace zk
