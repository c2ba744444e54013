/*
 * Carries out the single edits on a polyline's stored vertices. The edits that take a hit read the
 * contour again, since the hit may be out of date, turn the pick into the polyline's own
 * coordinates, change the vertices and then write back the owner's record, which holds the chain
 * ends and the closed flag. Where the shape changes but the polyline stays, a guard object erases
 * it before the first write and draws the stored result when the edit returns. The checks for
 * moving a side or sliding a vertex write nothing.
 */
#include "tools2d/polylines/vertex_edits.h"

#include <cmath>
#include <initializer_list>

#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/polyline/vertex_list.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/scalar.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/views/view.h"
#include "tools2d/polylines/messages.h"

namespace zk {
namespace {

double PixelTolerance() { return CurrentView(CurrentDrawing()).pixsize_tol(); }

// The points that stand in the way of an edit, marked on the screen.
class Objections {
public:
    void At(std::initializer_list<Point> points) {
        for (const Point p : points) MarkPoint(p);
        none_ = false;
    }
    bool None() const { return none_; }

private:
    bool none_ = true;
};

// Ten times the square of the pixel, as an area for lines_parallel.
double ParallelTolerance() {
    // A pixel of 0.1 gives 0.1 and one of 0.01 gives 0.001, so the test gets stricter as the pixel
    // gets smaller.
    const double pixel = CurrentView(CurrentDrawing()).pixelSize;
    return 10 * pixel * pixel;
}

// Takes the polyline off the screen while the edit runs, and draws what it has become.
class Redrawn {
public:
    // Has to be made before the edit's first write: it erases the polyline as stored at that
    // moment, and after a write the record no longer describes what is on the screen.
    explicit Redrawn(const TEntityRec& polyline) : address_(polyline.addr) {
        EraseFromScreen(GetEntityOrFail(address_), Redraw{LayerIsOn(polyline.layer)});
    }
    // Only the address was kept, so the record drawn is the one stored when the edit ends, on
    // early returns too. For a polyline deleted in between nothing is drawn.
    ~Redrawn() {
        if (const auto now = ent_get(address_)) DrawOnScreen(*now, Redraw{LayerIsOn(now->layer)});
    }
    Redrawn(const Redrawn&) = delete;
    Redrawn& operator=(const Redrawn&) = delete;

private:
    lgl_addr address_;
};

// Writes the vertices' owner, and the polyline for its extents when the owner is a void.
void WriteBack(const TEntityRec& polyline, PlineContour& contour) {
    if (contour.isVoid) {
        WriteContour(contour);
        TEntityRec owner = GetEntityOrFail(polyline.addr);
        ent_update(owner);
        return;
    }
    // Only the chain ends and the closed flag are taken from the contour; the other fields stay as
    // they are stored now.
    TEntityRec owner = GetEntityOrFail(polyline.addr);
    owner.polyline.vertices = contour.Chain();
    owner.polyline.closed = contour.Closed();
    ent_update(owner);
}

// The contour's record as stored now.
PlineContour Fresh(const PlineHit& hit) {
    // The hit's copy may hold old chain ends, as the first or last vertex could have been inserted
    // or deleted since the search.
    PlineContour contour = hit.contour;
    if (contour.isVoid) {
        if (auto hole = plvoid_load(*contour.owner.drawing, contour.owner.addr)) contour.owner = *hole;
    } else {
        contour.owner = GetEntityOrFail(contour.owner.addr);
    }
    return contour;
}

TPolyvertRec Reread(const TPolyvertRec& vertex, lgl_addr first) {
    return DbPolyvertGetOrFail(*vertex.drawing, vertex.addr, first);
}

// Measures straight between the ends, even for an arc. A side exactly as long as the tolerance
// counts as too short.
bool Longer(const TPolyvertRec& side) { return dist2sq(side.point, side.nextPoint) > Square(PixelTolerance()); }

bool Parallel(const TPolyvertRec& a, const TPolyvertRec& b) {
    return lines_parallel(a.point, a.nextPoint, b.point, b.nextPoint, ParallelTolerance());
}

}  // namespace

Point PlanePoint(const TEntityRec& polyline, Point pick) {
    const Point onPlane = pline_pickpoint(polyline, CurrentView(*polyline.drawing), pick);
    return onPlane;
}

Neighbours NeighboursOf(const PlineHit& hit) {
    const std::vector<TPolyvertRec> vertices = ContourVertices(Fresh(hit));
    const auto count = static_cast<std::ptrdiff_t>(vertices.size());
    std::ptrdiff_t at = 0;
    while (at < count && vertices[at].addr != hit.vertex.addr) ++at;
    // Indices run round the contour in both directions. The remainder of a negative number is not
    // positive in C++, hence the added count: with 4 vertices and the hit at 0, -2 gives 2 and -1
    // gives 3. In a contour of 3, the vertex two before is also the one after. An open contour is
    // treated as a ring as well.
    const auto around = [&](std::ptrdiff_t i) { return vertices[((i % count) + count) % count]; };
    return {around(at - 2), around(at - 1), around(at), around(at + 1)};
}

// Splits the side that starts at the found vertex; the new vertex starts its second part. On an
// arc the bulge is shared out between the parts by the angles they cover, while on a straight side
// the found vertex needs no change.
void InsertPlinVertex(const TEntityRec& polyline, const PlineHit& hit, Point at) {
    const Redrawn redrawn(polyline);
    PlineContour contour = Fresh(hit);
    TPolyvertRec found = Reread(hit.vertex, contour.Chain().first);
    const Point point = AtZ(PlanePoint(polyline, at), found.point.z);

    TPolyvertRec added = polyvert_init(*polyline.drawing);
    added.point = point;
    if (found.segment == SegmentKind::Arc && found.bulge != 0) {
        const Point centre = PvertBulgeToArc(found).circle.centre;
        // A bulge is the tangent of a quarter of the arc's angle, positive when anticlockwise. The
        // ends are swapped for a clockwise arc, so that a0 to a1 runs anticlockwise in both cases
        // and a1 and an can be lifted by a full turn to come after a0.
        double a0 = WrapAngle(angle(centre, found.point)), a1 = WrapAngle(angle(centre, found.nextPoint));
        double an = WrapAngle(angle(centre, point));
        const bool anticlockwise = found.bulge > 0;
        if (!anticlockwise) {
            std::swap(a0, a1);
        }
        if (a1 < a0) a1 += TwoPi;
        if (an < a0) an += TwoPi;
        // A point off the arc counts at the nearer end.
        if (an > a1 + (TwoPi - (a1 - a0)) / 2) an -= TwoPi;
        // Quarter angles of the two parts. A half circle from 0 to pi split at pi/2 gives pi/8 for
        // both, so each part gets a bulge of about 0.414 where the whole had 1.
        double first = (an - a0) / 4, second = (a1 - an) / 4;
        // With the ends swapped, a0 belongs to the end of the side, so the parts change places to
        // follow the chain again.
        if (!anticlockwise) std::swap(first, second);
        const auto bulgeOf = [anticlockwise](double q) {
            // A quarter angle of 1e-5 or less counts as no arc, as when the point falls on an end
            // of the side; that part is then stored as straight.
            if (std::cos(q) == 0 || std::abs(q) <= 1e-5) return 0.0;
            return anticlockwise ? std::abs(std::tan(q)) : -std::abs(std::tan(q));
        };
        found.bulge = bulgeOf(first);
        found.segment = found.bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
        added.bulge = bulgeOf(second);
        added.segment = added.bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
        polyvert_update(found);
    }
    if (!polyvert_ins(added, found.addr, contour.Chain())) return;
    WriteBack(polyline, contour);
}

// An outline with two vertices or fewer is deleted whole, and only then is the answer false: the
// caller must not go on using the polyline's address. A void may shrink further and is removed
// with its last vertex.
bool DeletePlinVertex(const TEntityRec& polyline, const PlineHit& hit) {
    PlineContour contour = Fresh(hit);
    const int count = polyvert_count(*polyline.drawing, contour.Chain().first);
    if (!contour.isVoid && count <= 2) {
        TEntityRec doomed = GetEntityOrFail(polyline.addr);
        EraseFromScreen(doomed, Redraw::Yes);
        ent_del(doomed);
        return false;
    }
    const Redrawn redrawn(polyline);
    if (contour.isVoid && count <= 1) {
        // A void without vertices would hold nothing: it goes.
        TEntityRec owner = GetEntityOrFail(polyline.addr);
        if (!MayWriteBack(owner)) return true;  // it keeps the void, which it heads
        void_del(owner, contour.owner);
        ent_update(owner);
        return true;
    }
    // The chain ends in the contour change when the first or last vertex goes, so the record has
    // to be written after this.
    polyvert_del(Reread(hit.vertex, contour.Chain().first), contour.Chain());
    WriteBack(polyline, contour);
    return true;
}

// An end of an open contour dropped on the other end closes it. The dragged vertex is then deleted
// and not moved, because two vertices at one point would leave a side without length.
void MovePlinVertex(const TEntityRec& polyline, const PlineHit& hit, Point to) {
    const Redrawn redrawn(polyline);
    PlineContour contour = Fresh(hit);
    TPolyvertRec found = Reread(hit.vertex, contour.Chain().first);
    const Point point = AtZ(PlanePoint(polyline, to), found.point.z);
    const TPolyvertRec first = DbPolyvertGetOrFail(*polyline.drawing, contour.Chain().first);
    const TPolyvertRec last = DbPolyvertGetOrFail(*polyline.drawing, contour.Chain().last, contour.Chain().first);
    const double tolerance = PixelTolerance();
    const bool open = !contour.Closed();
    const bool ontoFirst = open && found.addr == last.addr && samepnt2(point, first.point, tolerance);
    const bool ontoLast = open && found.addr == first.addr && samepnt2(point, last.point, tolerance);
    // In a contour of one vertex the first is also the last and would be found on itself;
    // comparing the addresses keeps that from closing it.
    if ((ontoFirst || ontoLast) && first.addr != last.addr) {
        contour.owner.polyline.closed = true;
        polyvert_del(found, contour.Chain());
        WriteBack(polyline, contour);
        return;
    }
    found.point = point;
    polyvert_update(found);
    WriteBack(polyline, contour);
}

// The move crosses the side's line with those of both neighbours, so a neighbour that is too short
// to give a direction, or is parallel to the side, rules it out. The tests go on after one has
// failed, to mark everything in the way.
bool CheckSideMove(const TEntityRec& polyline, const PlineHit& hit) {
    (void)polyline;
    const Neighbours around = NeighboursOf(hit);
    Objections objections;
    if (!Longer(around.previous) || !Longer(around.found)) objections.At({around.found.point});
    if (!Longer(around.next)) objections.At({around.next.point});
    if (Parallel(around.previous, around.found)) {
        objections.At({around.previous.point, around.found.point, around.next.point});
    }
    if (Parallel(around.next, around.found)) {
        objections.At({around.found.point, around.next.point, around.next.nextPoint});
    }
    return objections.None();
}

// Crosses the lines of both neighbours with the parallel through the point. In the rectangle
// (0,0), (4,0), (4,2), (0,2), moving the first side through (1,-1) puts its ends at (0,-1) and
// (4,-1).
bool MovePlinSide(const TEntityRec& polyline, const PlineHit& hit, Point through) {
    const Neighbours around = NeighboursOf(hit);
    const Point p = AtZ(PlanePoint(polyline, through), around.found.point.z);
    const Point along = around.found.nextPoint - around.found.point;
    const auto start = intr_lines(around.previous.point, around.previous.nextPoint, p, p + along);
    const auto end = intr_lines(around.next.point, around.next.nextPoint, p, p + along);
    // Decided before anything is erased or written, so a refusal leaves the screen and the record
    // alone.
    if (!start || !end) return false;

    const Redrawn redrawn(polyline);
    PlineContour contour = Fresh(hit);
    TPolyvertRec found = around.found, next = around.next;
    // Two vertices are enough, as the neighbours end where these start. The bulges are kept, so an
    // arc keeps its angle while its chord changes.
    found.point = AtZ(*start, found.point.z);
    next.point = AtZ(*end, next.point.z);
    polyvert_update(found);
    polyvert_update(next);
    WriteBack(polyline, contour);
    return true;
}

// Four sides matter: the two that meet at the vertex, which shift, and the one beyond each, on
// whose lines the far ends must land. The two that meet may be parallel to each other, as they are
// not crossed.
bool CheckVertexSlide(const TEntityRec& polyline, const PlineHit& hit) {
    (void)polyline;
    const Neighbours around = NeighboursOf(hit);
    Objections objections;
    for (const TPolyvertRec* side : {&around.beforePrevious, &around.previous, &around.found, &around.next}) {
        if (!Longer(*side)) objections.At({side->point});
    }
    if (Parallel(around.beforePrevious, around.previous)) {
        objections.At({around.beforePrevious.point, around.previous.point, around.found.point});
    }
    if (Parallel(around.found, around.next)) {
        objections.At({around.found.point, around.next.point, around.next.nextPoint});
    }
    return objections.None();
}

// Both sides at the vertex shift by the same delta, and their far ends slide along the lines of
// the sides beyond. Taking the corner (4,0) of the rectangle (0,0), (4,0), (4,2), (0,2) to (5,-1)
// moves (0,0) to (0,-1) and (4,2) to (5,2).
bool SlidePlinVertex(const TEntityRec& polyline, const PlineHit& hit, Point to) {
    const Neighbours around = NeighboursOf(hit);
    const Point target = AtZ(PlanePoint(polyline, to), around.found.point.z);
    const Point delta = target - around.found.point;
    const TPolyvertRec& before = around.beforePrevious;
    const auto previous =
        intr_lines(before.point, before.nextPoint, around.previous.point + delta, around.previous.nextPoint + delta);
    const auto next = intr_lines(around.next.point, around.next.nextPoint, around.found.point + delta,
                                 around.found.nextPoint + delta);
    if (!previous || !next) return false;

    const Redrawn redrawn(polyline);
    PlineContour contour = Fresh(hit);
    TPolyvertRec movedPrevious = around.previous, found = around.found, movedNext = around.next;
    movedPrevious.point = AtZ(*previous, movedPrevious.point.z);
    found.point = target;
    movedNext.point = AtZ(*next, movedNext.point.z);
    polyvert_update(movedPrevious);
    polyvert_update(found);
    polyvert_update(movedNext);
    WriteBack(polyline, contour);
    return true;
}

bool ArcSegmentThrough(const TEntityRec& polyline, const PlineHit& hit, Point through) {
    PlineContour contour = Fresh(hit);
    TPolyvertRec found = Reread(hit.vertex, contour.Chain().first);
    const Point p = AtZ(PlanePoint(polyline, through), found.point.z);
    // The call with three points is another overload that works out the bulge, not a recursion. It
    // comes before the guard, so a refusal changes nothing.
    const auto arc = ArcSegmentThrough(found.point, found.nextPoint, p);
    if (!arc) return false;
    const Redrawn redrawn(polyline);
    found.bulge = arc->bulge;
    found.segment = SegmentKind::Arc;
    polyvert_update(found);
    WriteBack(polyline, contour);
    return true;
}

void StraightenSegment(const TEntityRec& polyline, const PlineHit& hit) {
    const Redrawn redrawn(polyline);
    PlineContour contour = Fresh(hit);
    TPolyvertRec found = Reread(hit.vertex, contour.Chain().first);
    // Bulge and kind change together, as in the other edits that turn a side straight.
    found.bulge = 0;
    found.segment = SegmentKind::Straight;
    polyvert_update(found);
    WriteBack(polyline, contour);
}

bool OpenPlinAtSegment(const TEntityRec& stored, Point pick) {
    TEntityRec polyline = GetEntityOrFail(stored.addr);
    if (void_count(polyline) > 0) return false;
    const auto near = pline_nearseg(polyline, PlanePoint(polyline, pick));
    if (!near) return false;
    Drawing& drawing = *polyline.drawing;
    const TPolyvertRec v = near->vertex;
    const bool closed = polyline.polyline.closed;
    // A reference into the record, so that the chain ends altered below are stored by the
    // ent_update that follows.
    ChainEnds& chain = polyline.polyline.vertices;

    const Redrawn redrawn(polyline);
    // The last vertex starts the closing side: a closed polyline merely loses its flag, and an
    // open one has no such side to lose.
    if (v.last) {
        if (!closed) return false;
        polyline.polyline.closed = false;
        return ent_update(polyline);
    }
    if (closed) {
        // The chain runs on from the end of the side round to its start: the vertices up to it move to the end.
        std::vector<TPolyvertRec> moved;
        // When the chain A, B, C, D is opened at the side from B to C, A and B are collected and
        // the result is C, D, A, B. Collecting first keeps this walk clear of the changes to the
        // chain.
        for (const TPolyvertRec& vertex : Vertices(polyline)) {
            moved.push_back(vertex);
            if (vertex.addr == v.addr) break;
        }
        for (TPolyvertRec vertex : moved) {
            polyvert_del(vertex, chain);
            // The copy still carries the address and links of the deleted vertex; they are cleared
            // so that it goes in as a new one.
            vertex.addr = vertex.next = vertex.prev = {};
            if (!polyvert_add(vertex, chain)) return false;
        }
        TPolyvertRec last = DbPolyvertGetOrFail(drawing, chain.last, chain.first);
        // The new last vertex started the side that was removed, so it gives up that side's arc.
        last.bulge = 0;
        last.segment = SegmentKind::Straight;
        polyvert_update(last);
        polyline.polyline.closed = false;
        return ent_update(polyline);
    }

    const int count = polyvert_count(drawing, chain.first);
    // Sides are numbered from 1, so the last one of an open polyline with 5 vertices is number 4;
    // it goes with its end vertex. With 2 vertices that side is the whole polyline, which is
    // deleted.
    if (near->number == count - 1) {
        if (v.addr == chain.first) return ent_del(polyline);
        polyvert_del(DbPolyvertGetOrFail(drawing, chain.last, chain.first), chain);
        return ent_update(polyline);
    }
    if (v.addr == chain.first) {
        polyvert_del(v, chain);
        return ent_update(polyline);
    }
    // A middle side splits the polyline in two. The copy is made while the vertices are still all
    // there: with 5 vertices and side 2, the original keeps 1 and 2, and the copy drops these and
    // keeps 3, 4 and 5.
    auto copy = ent_copy(polyline);
    if (!copy) return false;
    std::vector<TPolyvertRec> after;
    bool past = false;
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        if (past) after.push_back(vertex);
        // Set after the test above, so the vertex that starts the side stays in the original.
        past = past || vertex.addr == v.addr;
    }
    for (const TPolyvertRec& vertex : after) polyvert_del(vertex, chain);
    ent_update(polyline);

    std::vector<TPolyvertRec> before;
    int taken = 0;
    for (const TPolyvertRec& vertex : Vertices(*copy)) {
        if (taken++ < near->number) before.push_back(vertex);
    }
    for (const TPolyvertRec& vertex : before) polyvert_del(vertex, copy->polyline.vertices);
    ent_update(*copy);
    // The guard knows only the original, so the copy is drawn here.
    DrawOnScreen(*copy, Redraw{LayerIsOn(copy->layer)});
    return true;
}

bool ClosePolyline(const TEntityRec& stored) {
    TEntityRec polyline = GetEntityOrFail(stored.addr);
    if (polyline.polyline.closed) return false;
    const Redrawn redrawn(polyline);
    polyline.polyline.closed = true;
    return ent_update(polyline);
}

void ToggleSurfaceFlag(const TEntityRec& stored) {
    TEntityRec polyline = GetEntityOrFail(stored.addr);
    if (!polyline.polyline.closed) return wrterri(msg::SurfaceNeedsClosed);
    polyline.polyline.surface = !polyline.polyline.surface;
    // The new state is reported only when the record was written.
    if (ent_update(polyline)) WrtReport(polyline.polyline.surface ? msg::SurfaceOn : msg::SurfaceOff);
}

void MarkPoint(Point at) {
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = at;
    marker.marker.style = MarkStyle{2};
    marker.marker.size = 3;
    ent_draw_dl(marker, DrawMode::Unlisted);
}

}  // namespace zk
