// Finding the entity that the user points at. Points are in the coordinates of the view.
#pragma once

#include <limits>
#include <optional>

#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// The entity of the search that is nearest to p, within the drawing's pick aperture. An aperture of 0 is no limit.
enum class ReportMiss : bool { No, Yes };
std::optional<TEntityRec> ent_near_pnt(Point p, const TModeRec& search, ReportMiss report = ReportMiss::No);

// The lamp whose mark a click at p finds rather than `entity`, which ent_near_pnt found there if anything: the nearer
// of the two, where a mark counts as near as a marker does, and within the drawing's pick aperture. Its place among the
// drawing's lamps; nothing while their marks are hidden.
std::optional<std::size_t> LampPickedAt(Drawing& drawing, Point p, const std::optional<TEntityRec>& entity);

// Whether the search lets an entity through, by its layer, lock, kind, selection set and filter.
bool ent_pass_mode(const TEntityRec& ent, const TModeRec& search);

// The squared distance in plan from p to an entity as the pipe shows it, or NoDistance when it shows nothing.
inline constexpr double NoDistance = std::numeric_limits<double>::infinity();
enum class CentreCounts : bool { No, Yes };  // of an arc or a circle
double ent_dist(const DrawPipe& pipe, const TEntityRec& ent, Point p, CentreCounts centre, const Matrix& matrix);

// A marker counts as two pixels nearer than it is, so that it can be picked where it lies on a line.
inline double PickLead(EntityKind kind, const View& view) {
    return kind == EntityKind::Marker ? 2 * view.pixelSize : 0;
}

// The nearest entity so far.
struct NearEntity {
    lgl_addr addr;                 // nil while there is none
    double distance = NoDistance;  // not squared, and less its lead
};
void near_update(const DrawPipe& pipe, const TEntityRec& ent, Point p, NearEntity& best);

// Whether a box about p stays within the range of device coordinates.
bool pick_window_ok(const View& view, Point p, double halfHeight, double halfWidth);

}  // namespace zk
