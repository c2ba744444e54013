/*
 * Finds what lies nearest a point by measuring entities, from the display list where it can serve
 * the search and otherwise by walking the search. Measuring works in squared distances, either
 * from an entity's geometry or by drawing it into a sink that keeps the nearest. The root is taken
 * before a marker's lead is subtracted, since the lead is a length. Lamps are then weighed against
 * the entity found on the same scale.
 */
#include "display/picking/pick.h"

#include <algorithm>
#include <cmath>

#include "base/text/lines.h"
#include "display/dispatch/draw_ent.h"
#include "display/light_markers.h"
#include "display/list/display_list.h"
#include "display/output/nearest_sink.h"
#include "display/picking/list_pick.h"
#include "display/picking/messages.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/entity_fields.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

double DistanceAsDrawn(DrawPipe pipe, const TEntityRec& ent, Point p, const Matrix& matrix) {
    // The pipe is taken by value, so these settings end with the call and the caller's pipe keeps
    // its own.
    pipe.output = nullptr;
    pipe.undoTrack = pipe.lineTypesOn = false;
    NearestSink sink(p);
    draw_ent({pipe, DrawMode::Unlisted, matrix, sink}, ent);
    return sink.SquaredDistance().value_or(NoDistance);
}

double DistanceToNearest(std::span<const Point> points, Point p) {
    double least = NoDistance;
    for (const Point point : points) least = std::min(least, dist2sq(point, p));
    return least;
}

// In plan, curves and dimensions can also be picked by the points that define them.
double DistanceToHandles(const TEntityRec& ent, Point p) {
    if (IsCurveKind(ent.kind)) return DistanceToNearest(ent.curve.Points(), p);
    // Infinity leaves the drawn distance to decide when ent_dist takes the lesser of the two.
    if (ent.kind != EntityKind::Dimension) return NoDistance;
    const DimensionPoints at = dimlin_points(ent.dim);
    return DistanceToNearest(std::array{at.first, at.second, at.firstFoot, at.secondFoot, at.middle, at.lineMiddle}, p);
}

double DistanceToArc(const ArcPart& arc, Point p, CentreCounts centre) {
    const double distance = dis_from_arc({{arc.centre, arc.radius}, {arc.startAngle, arc.endAngle}}, p);
    return centre == CentreCounts::Yes ? std::min(distance, dist2sq(arc.centre, p)) : distance;
}

lgl_addr NearestInStore(const TModeRec& search, Point p, double reach) {
    const DrawPipe pipe = pipe_init(*search.drawing);
    NearEntity best;
    for (const TEntityRec& ent : Entities(search)) near_update(pipe, ent, p, best);
    return best.distance <= reach ? best.addr : lgl_addr{};
}

lgl_addr NearestWithinAperture(const TModeRec& search, Point p) {
    const int aperture = search.drawing->Vars().selection.aperture;
    // With no limit there is no finite area to look up in the list, so the whole search is walked,
    // and an infinite reach accepts whatever it finds.
    if (aperture == 0) return NearestInStore(search, p, NoDistance);
    const double reach = CurrentView(*search.drawing).pixdis_to_drw(aperture);
    return DispListCanPick(search) ? DispListNearestEntity(search, p, reach) : NearestInStore(search, p, reach);
}

}  // namespace

std::optional<TEntityRec> ent_near_pnt(Point p, const TModeRec& search, ReportMiss report) {
    std::optional<TEntityRec> ent = DbGetEntity(*search.drawing, NearestWithinAperture(search, p));
    if (!ent && report == ReportMiss::Yes) wrterri(msg::NothingPicked);
    return ent;
}

std::optional<std::size_t> LampPickedAt(Drawing& drawing, Point p, const std::optional<TEntityRec>& entity) {
    const std::optional<LampNear> lamp = NearestLampMark(drawing, p);
    if (!lamp) return std::nullopt;
    const DrawPipe pipe = pipe_init(drawing);
    const double distance = lamp->distance - PickLead(EntityKind::Marker, pipe.view);
    const int aperture = drawing.Vars().selection.aperture;
    if (aperture != 0 && distance > pipe.view.pixdis_to_drw(aperture)) return std::nullopt;
    if (entity) {
        const double squared = ent_dist(pipe, *entity, p, CentreCounts::No, pipe.view.matrices.entity);
        if (std::sqrt(squared) - PickLead(entity->kind, pipe.view) <= distance) return std::nullopt;
    }
    return lamp->index;
}

bool ent_pass_mode(const TEntityRec& ent, const TModeRec& search) {
    Drawing& drawing = *ent.drawing;
    if (search.scan == Scan::OneLayer && ent.layer != search.layer) return false;
    // The two sides must agree: a search for unlocked layers rejects a locked one, and a search
    // for locked layers rejects an unlocked one.
    if (search.locks != LockFilter::Any &&
        DbLayerUnlocked(drawing, ent.layer) != (search.locks == LockFilter::Unlocked)) {
        return false;
    }
    if (search.kinds && !search.kinds->Contains(ent.kind)) return false;
    if (search.skipUnused && stored::Unused.Get(drawing.Store(), ent.addr)) return false;
    if (search.scan == Scan::Set && !ssMember(search.set, ent)) return false;
    return EntPassesFilter(ent, search.filter);
}

double ent_dist(const DrawPipe& pipe, const TEntityRec& ent, Point p, CentreCounts centre, const Matrix& matrix) {
    // Only here do stored coordinates match what is shown, so that lines, arcs and markers can be
    // measured without drawing. In other views an entity is measured as drawn, and `centre` has no
    // effect.
    const bool plainPlan = pipe.view.IsPlan() && !pipe.view.clip.on && mat_isident(matrix);
    if (!plainPlan) return DistanceAsDrawn(pipe, ent, p, matrix);
    if (IsLineKind(ent.kind)) return dis_from_seg(ent.line.from, ent.line.to, p);
    if (IsArcKind(ent.kind)) return DistanceToArc(ent.arc, p, centre);
    if (ent.kind == EntityKind::Marker) return dist2sq(ent.marker.position, p);
    return std::min(DistanceAsDrawn(pipe, ent, p, matrix), DistanceToHandles(ent, p));
}

void near_update(const DrawPipe& pipe, const TEntityRec& ent, Point p, NearEntity& best) {
    const double squared = ent_dist(pipe, ent, p, CentreCounts::No, pipe.view.matrices.entity);
    const double distance = std::sqrt(squared) - PickLead(ent.kind, pipe.view);
    // The result can be negative: with pixels of 0.5, a marker 0.6 away counts as -0.4 and beats a
    // line through p at 0. Of equals the first stays, and an entity that shows nothing, at
    // infinity, never replaces the initial best.
    if (distance < best.distance) best = {ent.addr, distance};
}

bool pick_window_ok(const View& view, Point p, double halfHeight, double halfWidth) {
    constexpr double Limit = std::numeric_limits<std::int32_t>::max();
    // The height comes first among the parameters, but x first in a point.
    const Point half{halfWidth, halfHeight};
    const Box corners = Box::Around({view.drw_to_scr(p - half), view.drw_to_scr(p + half)});
    return corners.max.x <= Limit && corners.max.y <= Limit;
}

}  // namespace zk
