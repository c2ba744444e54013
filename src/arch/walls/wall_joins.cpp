/*
 * Finds where walls meet and moves, marks or splits them there, for three kinds of join. Each join
 * works out its crossing point first and leaves the drawing untouched when there is none. A wall
 * is then erased from the screen while it still has its old points, changed, stored with
 * ent_update and drawn again, in that order. Where the crossing falls inside a segment,
 * SplitWallAt stores both halves and draws the new one, so the join only has to draw the wall that
 * it split.
 */
#include "arch/walls/wall_joins.h"

#include "arch/walls/wall_pieces.h"

#include <cmath>
#include <optional>

#include "arch/network/segments.h"
#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"

namespace zk {
namespace {

constexpr double SamePointTolerance = 1e-6;

// The limit follows the zoom of the current view: a pixel of 0.5 gives 0.25, and walls slightly
// off parallel may be refused when zoomed out yet join when zoomed in.
double PixelSquared() {
    const double pixel = CurrentView(CurrentDrawing()).pixelSize;
    return pixel * pixel;
}

// Where the endless lines of two segments cross, unless they run parallel to within a pixel.
std::optional<Point> LinesCross(Point a, Point b, Point c, Point d) {
    if (lines_parallel(a, b, c, d, PixelSquared())) return std::nullopt;
    return intr_lines(a, b, c, d);
}

void Show(const TEntityRec& ent) { ent_draw_dl(ent, DrawMode::Draw); }

// A moved point joins the walls that meet it.
void MarkMoved(TZDRKPointList& points, int index) {
    TWallPointDataObject data = points.GetPointData(index);
    data.join = true;
    points.SetPointData(index, data);
}

void MovePoint(TZDRKPointList& points, int index, Point to) {
    // The crossing is worked out in plan, so the point keeps its own height.
    points.SetPoint(index, AtZ(to, points.GetPoint(index).z));
    MarkMoved(points, index);
}

}  // namespace

void WallTIntersection(const TEntityRec& stemRecord, int end, Point pick) {
    TEntityRec stem = GetEntityOrFail(stemRecord.addr);
    TZKWalls* wall = WallOf(stem);
    if (!wall) return;
    const int count = wall->Points().Count();
    if (count < 2 || (end != 0 && end != count - 1)) return;
    // The segment that ends at the moved point: for a wall of 5 points, end 0 gives segment 0 and
    // end 4 gives segment 3, from point 3 to point 4.
    const int stemSegment = end == 0 ? 0 : count - 2;

    TModeRec search = mode_init1();
    mode_ignore(search);
    mode_enttype(search, EntityKind::Wall);
    mode_lyrlocked(search, LockFilter::Unlocked);
    const auto found = ent_near_pnt(pick, search);
    if (!found) return wrterri(msg::NoCrossingWall);
    // A wall can run into itself only from its last end, and only with three points or more, since
    // with two the last segment is segment 0 as well.
    if (found->addr == stem.addr && stemSegment == 0) return;
    TZKWalls* crossing = WallOf(*found);
    const auto segment = crossing ? crossing->NearestEdge(pick, EdgeSearch::Anywhere) : std::nullopt;
    if (!segment) return;
    // Copied before the stem moves, so that the position of the crossing is judged below on the
    // segment as it was picked.
    const Point c0 = crossing->Points().GetPoint(*segment), c1 = crossing->Points().GetPoint(*segment + 1);
    const auto x = LinesCross(wall->Points().GetPoint(stemSegment), wall->Points().GetPoint(stemSegment + 1), c0, c1);
    if (!x) return;

    EraseFromScreen(stem, Redraw::Yes);
    MovePoint(wall->Points(), end, *x);
    ent_update(stem);
    Show(stem);

    // Read again because the crossing wall may be the stem itself, which has just been stored with
    // a moved end.
    TEntityRec other = GetEntityOrFail(found->addr);
    crossing = WallOf(other);
    if (!crossing) return;
    EraseFromScreen(other, Redraw::Yes);
    TZDRKPointList& points = crossing->Points();
    const int last = points.Count() - 1;
    // With c0 at (0,0) and c1 at (10,0), a crossing at (12,0) lies beyond the end. The wall is
    // lengthened to it only if c1 is its last point; an inner segment stays as it is, since moving
    // its point would bend the next one. The wall is still stored and drawn after the switch, as
    // it has been erased.
    switch (SegmentPointPosition(c0, c1, *x, Fuzz)) {
    case Along::AtStart: MarkMoved(points, *segment); break;
    case Along::AtEnd: MarkMoved(points, *segment + 1); break;
    case Along::BeforeStart:
        if (*segment == 0) MovePoint(points, 0, *x);
        break;
    case Along::BeyondEnd:
        if (*segment + 1 == last) MovePoint(points, last, *x);
        break;
    case Along::Inside:
        (void)SplitWallAt(other, *segment, *x);
        // A successful split has stored this wall already, and a failed one has left its points
        // alone, so in both cases drawing it is all that remains.
        Show(GetEntityOrFail(other.addr));
        return;
    }
    ent_update(other);
    Show(other);
}

void WallLIntersection(const std::vector<TEntityRec>& walls, std::span<const Point> fence) {
    // The size counts points inside the fence, not walls: one wall with both ends inside is listed
    // twice and passes.
    if (walls.size() == 1) return wrterri(msg::OneWallEndInFence);
    if (walls.size() > 2) return wrterri(msg::TooManyWallEndsInFence);
    if (walls.empty()) return;

    struct End {
        lgl_addr wall;
        int point, segment;
    };
    std::vector<End> ends;
    const auto inside = [fence](Point p) { return pnt_in_poly(p, fence) == Containment::Inside; };
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // The first pass has already looked at both ends of a wall that is listed twice; a second
        // would count them again and give four ends in place of two.
        if (i == 1 && walls[1].addr == walls[0].addr) continue;
        const TZKWalls* wall = WallOf(walls[i]);
        const int count = wall ? wall->Points().Count() : 0;
        if (count < 2) continue;
        if (inside(wall->Points().GetPoint(0))) ends.push_back({walls[i].addr, 0, 0});
        if (inside(wall->Points().GetPoint(count - 1))) ends.push_back({walls[i].addr, count - 1, count - 2});
    }
    // Inner points inside the fence also put a wall on the list, so two entries may still yield
    // fewer than two ends.
    if (ends.size() != 2) return;
    const bool oneWall = ends[0].wall == ends[1].wall;
    // The end segments of one wall are 0 and count - 2. With two points they are the same segment
    // and with three they already share a point, so a wall needs at least four points to be closed
    // on itself.
    if (oneWall && std::abs(ends[0].segment - ends[1].segment) <= 1) return wrterri(msg::WallEndsTooClose);

    TEntityRec first = GetEntityOrFail(ends[0].wall);
    TEntityRec second = GetEntityOrFail(ends[1].wall);
    if (!LayerUnlocked(first.layer) || !LayerUnlocked(second.layer)) return wrterri(msg::CornerWallLocked);
    const auto segmentOf = [](const TEntityRec& ent, int segment) {
        const TZDRKPointList& points = WallOf(ent)->Points();
        return Segment{points.GetPoint(segment), points.GetPoint(segment + 1)};
    };
    // Both segments are taken before either end moves, so the crossing does not depend on which
    // wall is changed first.
    const Segment a = segmentOf(first, ends[0].segment), b = segmentOf(second, ends[1].segment);
    const auto x = LinesCross(a.from, a.to, b.from, b.to);
    if (!x) return;

    for (const End& end : ends) {
        // For one wall closed on itself, this second reading picks up the end stored by the first
        // pass, which would otherwise be overwritten.
        TEntityRec ent = GetEntityOrFail(end.wall);
        EraseFromScreen(ent, Redraw::Yes);
        MovePoint(WallOf(ent)->Points(), end.point, *x);
        ent_update(ent);
        Show(ent);
    }
}

void WallXIntersection(const WallSegment& first, const WallSegment& second) {
    // Segments are known by number, and splitting a wall hands its later points to a new one, so a
    // second segment of the same wall might no longer be found by its number.
    if (first.wall.addr == second.wall.addr) return;
    const auto segmentOf = [](const WallSegment& s) {
        const TZDRKPointList& points = WallOf(s.wall)->Points();
        return Segment{points.GetPoint(s.segment), points.GetPoint(s.segment + 1)};
    };
    if (!WallOf(first.wall) || !WallOf(second.wall)) return;
    // Splitting one wall and not the other would leave half a crossing.
    if (!LayerUnlocked(first.wall.layer) || !LayerUnlocked(second.wall.layer)) return wrterri(msg::CornerWallLocked);
    const Segment a = segmentOf(first), b = segmentOf(second);
    // The segments themselves have to cross here, not just their endless lines as in the other two
    // joins, so no wall is lengthened.
    const auto x = intr_segs(a.from, a.to, b.from, b.to, Fuzz);
    if (!x) return;
    for (const WallSegment* s : {&second, &first}) {
        TEntityRec ent = GetEntityOrFail(s->wall.addr);
        TZKWalls* wall = WallOf(ent);
        if (!wall) continue;
        EraseFromScreen(ent, Redraw::Yes);
        TZDRKPointList& points = wall->Points();
        // A crossing on an existing point only marks that point, as a split there would leave a
        // piece of no length.
        if (samepnt2(points.GetPoint(s->segment), *x, SamePointTolerance)) {
            MarkMoved(points, s->segment);
        } else if (samepnt2(points.GetPoint(s->segment + 1), *x, SamePointTolerance)) {
            MarkMoved(points, s->segment + 1);
        } else {
            (void)SplitWallAt(ent, s->segment, *x);
            Show(GetEntityOrFail(ent.addr));
            continue;
        }
        ent_update(ent);
        Show(ent);
    }
}

}  // namespace zk
