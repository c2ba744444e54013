/*
 * Cuts a wall in two, at a point or by taking out a stretch of one segment. Both cuts collect the
 * points before and after the cut as head and tail, with the bulges of a cut arc worked out anew.
 * The head stays in the existing entity and the tail becomes a new wall behind it. The new wall is
 * added before the old one's points are replaced, so that a failure leaves the old wall whole.
 */
#include "arch/walls/wall_pieces.h"

#include <cmath>
#include <vector>

#include "arch/walls/wall.h"
#include "display/draw_entity.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/stamps.h"

namespace zk {
namespace {

constexpr double SamePointTolerance = 1e-6;

void Show(const TEntityRec& ent) { ent_draw_dl(ent, DrawMode::Draw); }

using Items = std::vector<TZDRKPointList::Item>;

// The sweep of a segment on each side of a point on it, as bulges; both 0 for a straight one.
std::pair<double, double> SplitBulge(Point from, Point to, double bulge, Point at) {
    if (std::abs(bulge) <= Fuzz) return {0, 0};
    const BulgeArc arc = PvertBulgeToArc(from, to, bulge);
    // A bulge is the tangent of a quarter of the sweep, negative for a clockwise arc. Bulge 1
    // sweeps a half circle; cut midway, each part sweeps a quarter and gets tan(pi/8), about
    // 0.414.
    const double sweep = 4 * std::atan(bulge);
    double turn = angle(arc.circle.centre, at) - angle(arc.circle.centre, from);
    if (sweep < 0) turn = -turn;
    turn = angnormalize(turn);
    const double part = sweep < 0 ? -turn : turn;
    return {std::tan(part / 4), std::tan((sweep - part) / 4)};
}

// A copy of the point's item at another place and with another bulge. A point where walls now meet joins them.
TZDRKPointList::Item Reworked(TZDRKPointList::Item item, Point at, double bulge, bool meeting) {
    // The item goes through a list of one, whose methods change its place and data while the rest
    // of what it carries is kept.
    TZDRKPointList one(PointData::Wall);
    one.InsertCopy(0, std::move(item));
    one.SetPoint(0, at);
    TWallPointDataObject data = one.GetPointData(0);
    data.bulge = bulge;
    if (meeting) {
        data.join = true;
        data.cap = false;
    }
    one.SetPointData(0, data);
    return one.GetItem(0);
}

void PutPoints(TZDRKPointList& points, const Items& items) {
    points.Clear();
    for (int k = 0; k < std::ssize(items); ++k) points.InsertCopy(k, items[k]);
}

// A new wall of these points, with the style, group and material of another, right behind it.
std::optional<TEntityRec> AddWallBehind(TEntityRec& ent, const TZKWalls& like, const Items& items) {
    Drawing& drawing = *ent.drawing;
    TZKWalls rest(ObjectOrigin{drawing, EntityKind::Wall});
    rest.Assign(like);
    PutPoints(rest.Points(), items);
    TEntityRec piece = DbInitEntity(drawing, EntityKind::Wall, rest);
    piece.group = ent.group;
    piece.material = ent.material;
    const TimeStampUpdate update;
    if (!AddEntityToLayer(drawing, piece, GetEntityStyle(ent), ent.layer)) return std::nullopt;
    return piece;
}

}  // namespace

// The caller must give a segment that has a next point, as this is not checked here. Splitting
// segment 1 of points p0 to p3 at x leaves p0, p1, x in this wall and puts x, p2, p3 in the new
// one. This wall is stored but not drawn, which is left to the caller.
bool SplitWallAt(TEntityRec& ent, int segment, Point at) {
    TZKWalls* wall = WallOf(ent);
    if (!wall) return false;
    const TZDRKPointList& points = wall->Points();
    const Point z = AtZ(at, points.GetPoint(segment).z);
    const auto [before, after] =
        SplitBulge(points.GetPoint(segment), points.GetPoint(segment + 1), points.GetPointData(segment).bulge, at);
    Items head, tail;
    for (int k = 0; k < segment; ++k) head.push_back(points.GetItem(k));
    head.push_back(Reworked(points.GetItem(segment), points.GetPoint(segment), before, false));
    // No segment follows the last point of the head, so its bulge is 0.
    head.push_back(Reworked(points.GetItem(segment + 1), z, 0, true));
    tail.push_back(Reworked(points.GetItem(segment), z, after, true));
    for (int k = segment + 1; k < points.Count(); ++k) tail.push_back(points.GetItem(k));

    auto piece = AddWallBehind(ent, *wall, tail);
    if (!piece) return false;
    PutPoints(wall->Points(), head);
    ent_update(ent);
    ent_relink(ent, *piece);
    Show(GetEntityOrFail(piece->addr));
    return true;
}

// The stretch runs from `from` to `to` in the direction of the segment; the two are not put in
// order here. Nothing is returned when the wall is deleted, when only one part is left and when
// the second wall could not be added, so the caller cannot tell these apart by the result.
std::optional<TEntityRec> RemoveWallPiece(TEntityRec& ent, int segment, Point from, Point to) {
    TZKWalls* wall = WallOf(ent);
    if (!wall || segment < 0 || segment + 1 >= wall->Points().Count()) return std::nullopt;
    const TZDRKPointList& points = wall->Points();
    const Point start = points.GetPoint(segment), end = points.GetPoint(segment + 1);
    const double bulge = points.GetPointData(segment).bulge;
    const bool fromStart = samepnt2(from, start, SamePointTolerance);
    const bool toEnd = samepnt2(to, end, SamePointTolerance);

    Items head, tail;
    for (int k = 0; k < segment; ++k) head.push_back(points.GetItem(k));
    if (fromStart) {
        head.push_back(points.GetItem(segment));
    } else {
        // The head keeps the arc up to `from` and the tail the arc after `to`; the sweep between
        // them is dropped. The cut ends keep the join and cap marks of the points they are copied
        // from.
        head.push_back(Reworked(points.GetItem(segment), start, SplitBulge(start, end, bulge, from).first, false));
        head.push_back(Reworked(points.GetItem(segment + 1), AtZ(from, start.z), 0, false));
    }
    if (!toEnd)
        tail.push_back(
            Reworked(points.GetItem(segment), AtZ(to, start.z), SplitBulge(start, end, bulge, to).second, false));
    for (int k = segment + 1; k < points.Count(); ++k) tail.push_back(points.GetItem(k));
    // A single point makes no wall: a cut from the very start of segment 0 leaves only that point
    // in the head.
    if (head.size() < 2) head.clear();
    if (tail.size() < 2) tail.clear();

    EraseFromScreen(ent, Redraw::Yes);
    if (head.empty() && tail.empty()) {
        ent_del(ent);
        return std::nullopt;
    }
    std::optional<TEntityRec> piece;
    if (!head.empty() && !tail.empty()) {
        piece = AddWallBehind(ent, *wall, tail);
        if (!piece) {
            // The wall still has all its points but has been erased from the screen, so it is
            // drawn again.
            Show(ent);
            return std::nullopt;
        }
    }
    // When only the tail is left it takes over this entity, so the wall keeps its address and no
    // new one is made.
    PutPoints(wall->Points(), head.empty() ? tail : head);
    ent_update(ent);
    if (piece) {
        ent_relink(ent, *piece);
        *piece = GetEntityOrFail(piece->addr);
        Show(*piece);
    }
    Show(GetEntityOrFail(ent.addr));
    return piece;
}

}  // namespace zk
