// A layer can be limited to plan views or to 3D views, and to a band of scales. Its attributes hold the limits.
//
// `viewer` is the drawing on show. Its view and settings decide, also for the entities of its references. A layer that
// cannot be read is shown, and one that is limited to both kinds of view loses both limits when an entity is tested.
#pragma once

#include "kernel/model/layers/visibility.h"
#include "kernel/records/projection.h"

namespace zk {

class Drawing;
struct TEntityRec;
struct TLayerRec;

enum class Seen : bool { InPlan, In3d };

constexpr Seen SeenThrough(ProjectionKind projection) {
    return projection == ProjectionKind::Plan ? Seen::InPlan : Seen::In3d;
}

// For regeneration: whether the user has the layers of this one's kind, 2D or 3D, on show.
bool LayerShownInViews(Drawing& viewer, const TLayerRec& layer);

// For the contents of symbols and objects. Scale limits count, by list number, when asked for and while plotting.
enum class LimitTest { Cached, Fresh, WithScale };
bool LayerVisibleInView(Drawing& viewer, const TEntityRec& ent, Seen seen, LimitTest test = LimitTest::Cached);

// With the scale limits: by the zoom, or by list number while plotting.
bool EntLayerShown(Drawing& viewer, const TEntityRec& ent, Seen seen);

// Without them.
bool EntLayerShown2D3D(Drawing& viewer, const TEntityRec& ent, Seen seen);

// For the contents of references: cached, and always by the zoom.
bool LayerVisibleAtScale(Drawing& viewer, const TEntityRec& ent, Seen seen);

// The scale limits of the entity's layer, from the cache.
ScaleRange LayerScalesOf(Drawing& viewer, const TEntityRec& ent);

// Empties the cache. Every regeneration ends with this.
void ForgetLayerLimits(Drawing& viewer);

}  // namespace zk
