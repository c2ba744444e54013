/*
 * Decides whether an entity's layer may be seen, by the kind of view and by a range of scales. The
 * tests that take an entity and a kind of view pass at once when the viewer has layer limits
 * switched off. Otherwise they get the limits fresh from the layer or from a cache kept with the
 * viewer, which fills as layers are asked for and stays as it is until ForgetLayerLimits.
 * LayerShownInViews works apart from this: it reads a layer record directly and weighs it against
 * the session's 2D and 3D switches.
 */
#include "kernel/model/views/view_limits.h"

#include <unordered_map>

#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/views/view.h"
#include "kernel/records/entity.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

struct Limits {
    LayerViews views;
    ScaleRange scales;
};

// A slot of the viewer. The same address means another layer in each of its references.
struct KnownLimits {
    std::unordered_map<const Drawing*, std::unordered_map<lgl_addr, Limits>> ofLayer;
};

Limits ReadLimits(Drawing& viewer, const TEntityRec& ent) {
    Drawing& home = *ent.drawing;
    std::optional<TLayerRec> layer = DbGetLayer(home, ent.layer);
    if (!layer) return {};
    Limits limits{GetLayerShow2D3DOnly(*layer), GetLayerScaleRange(*layer)};
    // With both flags set, Admits would refuse the layer in plan and in 3D alike. The flags are
    // dropped from the result in any case, but the stored layer changes only if it belongs to the
    // viewer itself and the store can be written; a reference is never altered from here.
    if (limits.views.only2d && limits.views.only3d) {
        limits.views = {};
        if (&home == &viewer && !home.Store().IsReadOnly()) SetLayerShow2D3DOnly(*layer, {});
    }
    return limits;
}

Limits CachedLimits(Drawing& viewer, const TEntityRec& ent) {
    auto& known = viewer.Get<KnownLimits>().ofLayer[ent.drawing.get()];
    if (const auto found = known.find(ent.layer); found != known.end()) return found->second;
    return known[ent.layer] = ReadLimits(viewer, ent);
}

bool LimitsOff(Drawing& viewer) { return !viewer.Vars().display.layerViewLimits; }
bool Plotting(Drawing& viewer) { return viewer.Get<PlotState>().inProgress; }

bool Admits(LayerViews views, Seen seen) { return seen == Seen::In3d ? !views.only2d : !views.only3d; }

// List numbers run against the names: `minimum` is the highest index let through and `maximum` the
// lowest. With minimum 8 and maximum 3, index 5 passes while 2 and 9 fail. A minimum of 0 leaves
// the upper side open, so 9 then passes too.
bool IndexWithinRange(const TDrawingVars& vars, ScaleRange range) {
    const int index = ViewScaleIndex(vars);
    return (range.minimum == 0 || index <= range.minimum) && index >= range.maximum;
}

}  // namespace

bool LayerShownInViews(Drawing& viewer, const TLayerRec& layer) {
    const SessionVars& session = viewer.Vars().session;
    // With `displayOnly` set, the session's switches count even while layer limits are off.
    if ((LimitsOff(viewer) && !session.displayOnly) || (session.show2dLayers && session.show3dLayers)) return true;
    const auto [only2d, only3d] = GetLayerShow2D3DOnly(layer);
    return (!only2d && !only3d) || (only2d && session.show2dLayers) || (only3d && session.show3dLayers);
}

bool LayerVisibleInView(Drawing& viewer, const TEntityRec& ent, Seen seen, LimitTest test) {
    if (LimitsOff(viewer)) return true;
    // Plotting turns the scale test on whatever the caller asked for, and a scale test reads the
    // layer afresh, so the cache serves only the default test outside plotting.
    const bool byScale = test == LimitTest::WithScale || Plotting(viewer);
    const Limits limits = test == LimitTest::Cached && !byScale ? CachedLimits(viewer, ent) : ReadLimits(viewer, ent);
    return Admits(limits.views, seen) && (!byScale || IndexWithinRange(viewer.Vars(), limits.scales));
}

bool EntLayerShown(Drawing& viewer, const TEntityRec& ent, Seen seen) {
    if (LimitsOff(viewer)) return true;
    const auto within = Plotting(viewer) ? IndexWithinRange : ZoomWithinRange;
    const Limits limits = ReadLimits(viewer, ent);
    return Admits(limits.views, seen) && within(viewer.Vars(), limits.scales);
}

bool EntLayerShown2D3D(Drawing& viewer, const TEntityRec& ent, Seen seen) {
    return LimitsOff(viewer) || Admits(ReadLimits(viewer, ent).views, seen);
}

bool LayerVisibleAtScale(Drawing& viewer, const TEntityRec& ent, Seen seen) {
    if (LimitsOff(viewer)) return true;
    const Limits limits = CachedLimits(viewer, ent);
    // `displayOnly` waives the kind of view here, but not the zoom range.
    return (viewer.Vars().session.displayOnly || Admits(limits.views, seen)) &&
           ZoomWithinRange(viewer.Vars(), limits.scales);
}

ScaleRange LayerScalesOf(Drawing& viewer, const TEntityRec& ent) { return CachedLimits(viewer, ent).scales; }

void ForgetLayerLimits(Drawing& viewer) { viewer.Get<KnownLimits>().ofLayer.clear(); }

}  // namespace zk
