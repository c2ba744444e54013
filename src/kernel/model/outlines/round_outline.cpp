/*
 * Reduces a round entity to rings around a local z axis, a sweep, a placement matrix and marks.
 * RoundOutlineOf picks a builder by kind. Arcs, ellipses, cylinders and cones pass one or two
 * rings through WithRings, while a torus and a dome revolve an arc profile and a surface of
 * revolution revolves its vertices. What the pipe shows decides separately about rings and marks,
 * so an outline can have marks and no rings.
 */
#include "kernel/model/outlines/round_outline.h"

#include <algorithm>
#include <cmath>

#include "geometry/curves/curves.h"
#include "geometry/scalar.h"
#include "geometry/space/coordinates.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/model/outlines/polyline_outline.h"

namespace zk {
namespace {

constexpr int EllipseDivisions = 32;

bool ShowsSurfaces(const DrawPipe& pipe) { return pipe.drawGeometry && pipe.show3DSurfaces; }

// With fixed divisions the pipe's count replaces the entity's own: an entity with 12 under a pipe
// with 36 gets 36.
int Divisions(const DrawPipe& pipe, int own) { return pipe.fixedDivisions ? pipe.arcDivisions : own; }

// Straight from above, some rings of a torus or a dome hide behind others.
bool SeenFromAbove(const DrawPipe& pipe, const TEntityRec& ent) {
    // The shortcut changes which rings come out, so it is kept to untilted entities at nesting
    // depth 0. Deeper down, the entity's own matrix does not tell how it lies in the view.
    return pipe.view.IsPlan() && pipe.planShortcuts && pipe.nestDepth == 0 && !mat_tilted(ent.matrix);
}

bool SameAngle(double a, double b) { return std::abs(a - b) <= 1e-6; }

// Gives an outline one or two rings, and marks their axis and their ends.
RoundOutline WithRings(const DrawPipe& pipe, RoundOutline outline, std::vector<Circle> rings, bool shown) {
    if (pipe.showDefPoints) {
        // The rings must not be empty here. Bottom and top are the first and last ring, so their
        // order matters.
        const Point base = rings.front().centre;
        const Point top = rings.back().centre;
        outline.marks = rings.size() == 1 ? std::vector{base} : std::vector{base, pnt_mean(base, top), top};
    }
    for (const double direction : {outline.sweep.start, outline.sweep.end}) {
        for (const Circle& ring : rings) {
            // A pole is skipped because both directions would give the same point there.
            if (pipe.showEndPoints && !IsPole(ring)) outline.marks.push_back(PointOn(ring, direction));
        }
    }
    // The rings are moved away last, since the marks above are read from them even when the rings
    // stay hidden.
    if (shown) outline.rings = std::move(rings);
    return outline;
}

std::vector<Circle> Extruded(double radius, double height) {
    // A flat body has one ring, so that no second one lies on top of it. A negative height still
    // gives two, the second below the first.
    if (std::abs(height) <= Fuzz) return {{{}, radius}};
    return {{{}, radius}, {{0, 0, height}, radius}};
}

template <class Part>
Sweep SweepOf(const Part& part) {
    return {part.startAngle, part.endAngle};
}

template <class Part>
RoundOutline Placed(const DrawPipe& pipe, const TEntityRec& ent, const Part& part) {
    return {ent.matrix, SweepOf(part), Divisions(pipe, part.divisions)};
}

template <class Part>
RoundOutline OfBody(const DrawPipe& pipe, const TEntityRec& ent, const Part& part, std::vector<Circle> rings) {
    RoundOutline outline = Placed(pipe, ent, part);
    outline.closed = part.closed;
    // A 3D arc is a curve, so it shows even when the pipe leaves surfaces out.
    const bool shown = ent.kind == EntityKind::Arc3d ? pipe.drawGeometry : ShowsSurfaces(pipe);
    return WithRings(pipe, outline, std::move(rings), shown);
}

RoundOutline OfArc(const DrawPipe& pipe, const TEntityRec& ent) {
    const ArcPart& arc = ent.arc;
    // A circle takes a full turn here, whatever angles its record holds.
    const Sweep sweep = ent.kind == EntityKind::Circle ? Sweep{0, TwoPi} : SweepOf(arc);
    // The placement already lifts the rings to baseZ, so the height passed on is relative: baseZ 2
    // and heightZ 5 put the second ring at 3.
    return WithRings(pipe, {settran(AtZ(arc.centre, arc.baseZ)), sweep, ArcChordCount(pipe)},
                     Extruded(arc.radius, arc.heightZ - arc.baseZ), pipe.drawGeometry);
}

RoundOutline OfEllipse(const DrawPipe& pipe, const EllipsePart& ellipse) {
    // This also guards the division by radii.x below.
    if (ellipse.radii.x <= Fuzz || ellipse.radii.y <= Fuzz) return {};
    // The ellipse is a circle of radius radii.x squeezed along y: radii of 4 and 2 give a scale of
    // 0.5. The squeeze comes before the rotation so that it follows the ellipse's own axis. The
    // sweep's angles apply to the circle before the squeeze.
    const Matrix placement = setscale({1, ellipse.radii.y / ellipse.radii.x, 1}) *
                             setrotate(ellipse.rotation, Axis::Z) * settran(AtZ(ellipse.centre, ellipse.baseZ));
    return WithRings(pipe, {placement, SweepOf(ellipse), EllipseDivisions},
                     Extruded(ellipse.radii.x, ellipse.heightZ - ellipse.baseZ), pipe.drawGeometry);
}

// Picks the part of a torus tube worth drawing from above. Direction 0 points away from the axis
// and pi towards it, and directions a and -a give rings of equal radius. The upper half therefore
// stands for a full tube, and a quarter for an outer or inner half: stored angles of -pi/2 and
// pi/2 give 0 to pi/2. A tube shorter than a quarter turn hides none of its rings and stays as it
// is.
Sweep TubeFromAbove(Sweep stored) {
    const Sweep tube = fixangs(stored);
    const double extent = tube.end - tube.start;
    if (extent >= 3 * HalfPi) return {0, Pi};
    if (extent < HalfPi && !SameAngle(extent, HalfPi)) return tube;
    if (SameAngle(stored.start, HalfPi) || SameAngle(stored.end, 3 * HalfPi)) return {HalfPi, Pi};
    if (SameAngle(stored.end, HalfPi) || SameAngle(stored.start, 3 * HalfPi)) return {0, HalfPi};
    return tube;
}

// The rings that an arc of a profile sweeps out. The arc's x is the distance from the axis, and its y the height.
std::vector<Circle> Revolved(const Arc& profile, int divisions) {
    std::vector<Circle> rings;
    for (const double direction : ChordDirections(profile.sweep, divisions)) {
        const Point p = PointOn(profile.circle, direction);
        // The rounding error of x grows with the profile's radius, so the tolerance does too.
        // Setting the radius to exactly 0 lets IsPole recognise the ring at any size.
        const bool onAxis = std::abs(p.x) <= Fuzz * profile.circle.radius;
        rings.push_back({{0, 0, p.y}, onAxis ? 0 : p.x});
    }
    return rings;
}

RoundOutline OfTorus(const DrawPipe& pipe, const TEntityRec& ent) {
    const TorusPart& torus = ent.torus;
    RoundOutline outline = Placed(pipe, ent, torus);
    // The marks come before the test for surfaces, so a torus keeps them when its rings are not
    // shown.
    if (pipe.showDefPoints) outline.marks.push_back({});
    if (pipe.showDefPoints || pipe.showEndPoints) {
        outline.marks.push_back(sincos(torus.radius, torus.startAngle));
        outline.marks.push_back(sincos(torus.radius, torus.endAngle));
    }
    if (!ShowsSurfaces(pipe)) return outline;

    const Sweep tube{torus.tubeStartAngle, torus.tubeEndAngle};
    // Around the tube, half the pipe's count will do, but no fewer than curveDivisions: with a
    // minimum of 8, 36 gives 18 and 12 gives 8.
    const int across = pipe.fixedDivisions ? std::max(pipe.arcDivisions / 2, pipe.curveDivisions) : torus.tubeDivisions;
    outline.rings = Revolved(
        {{{torus.radius, 0}, torus.tubeRadius}, SeenFromAbove(pipe, ent) ? TubeFromAbove(tube) : tube}, across);
    return outline;
}

std::vector<Point> DomeMarks(const DrawPipe& pipe, const DomePart& dome) {
    std::vector<Point> marks;
    if (pipe.showDefPoints) {
        // These are the centre and the points on the axis at the heights where the dome starts and
        // ends.
        marks = {
            {}, {0, 0, dome.radius * std::sin(dome.startElevation)}, {0, 0, dome.radius * std::sin(dome.endElevation)}};
    }
    if (!pipe.showEndPoints) return marks;
    for (const double azimuth : {dome.startAngle, dome.endAngle}) {
        for (const double elevation : {dome.startElevation, dome.endElevation}) {
            marks.push_back(sphere_cart({dome.radius, azimuth, elevation}));
        }
    }
    return marks;
}

RoundOutline OfDome(const DrawPipe& pipe, const TEntityRec& ent) {
    const DomePart& dome = ent.dome;
    RoundOutline outline = Placed(pipe, ent, dome);
    outline.marks = DomeMarks(pipe, dome);
    if (!ShowsSurfaces(pipe)) return outline;

    Sweep elevations = fixangs({dome.startElevation, dome.endElevation});
    const double extent = elevations.end - elevations.start;
    // From pole to pole, the lower half has the same circles in plan as the upper, so the upper
    // quarter of the profile is enough. An extent of zero is treated the same way.
    if (SeenFromAbove(pipe, ent) && (SameAngle(extent, Pi) || SameAngle(extent, 0))) elevations = {0, HalfPi};
    outline.rings =
        Revolved({{{}, dome.radius}, elevations}, pipe.fixedDivisions ? pipe.surfDivisions : dome.elevationDivisions);
    return outline;
}

RoundOutline OfRevSurface(const DrawPipe& pipe, const TEntityRec& ent) {
    const RevSurfacePart& surface = ent.revSurface;
    // The entity's own divisions are used even when the pipe fixes them for other kinds.
    RoundOutline outline{ent.matrix, SweepOf(surface), surface.divisions};
    const auto addRing = [&](Point p) { outline.rings.push_back({{0, 0, p.y}, p.x}); };
    for (const TPolyvertRec& vertex : Vertices(ent)) {
        if (pipe.showDefPoints || pipe.showEndPoints) outline.marks.push_back({0, 0, vertex.point.y});
        // Marks are already added at this point. A last vertex that finds no rings has no segment
        // before it, so a profile of one vertex gives none, closed or not.
        if (!ShowsSurfaces(pipe) || (vertex.last && outline.rings.empty())) continue;
        // Only the first segment adds its start. The others add just their ends, so a point shared
        // by two segments makes one ring.
        if (outline.rings.empty()) addRing(vertex.point);
        // The segment from the last vertex back to the first belongs to a closed profile alone.
        if (vertex.last && surface.profile != RevProfile::Closed) continue;
        std::ranges::for_each(ChordEnds(vertex, surface.arcDivisions), addRing);
    }
    return outline;
}

}  // namespace

// The factor applies whether or not the pipe fixes its divisions: 36 divisions and a factor of 5
// give 180 chords.
int ArcChordCount(const DrawPipe& pipe) { return real_to_int32(pipe.arcDivisions * pipe.divisionFactor); }

RoundOutline RoundOutlineOf(const DrawPipe& pipe, const TEntityRec& ent) {
    using enum EntityKind;
    switch (ent.kind) {
    case Circle:
    case Arc: return OfArc(pipe, ent);
    case Ellipse: return OfEllipse(pipe, ent.ellipse);
    case Arc3d: return OfBody(pipe, ent, ent.arc3d, Extruded(ent.arc3d.radius, 0));
    case Cylinder: return OfBody(pipe, ent, ent.cylinder, Extruded(ent.cylinder.radius, ent.cylinder.height));
    // The apex is a ring of radius 0, so that a cone has two rings like a cylinder and WithRings
    // leaves its end points out.
    case Cone: return OfBody(pipe, ent, ent.cone, {{{}, ent.cone.radius}, {ent.cone.apex, 0}});
    case TruncatedCone: {
        const TruncatedConePart& cone = ent.truncatedCone;
        return OfBody(pipe, ent, cone, {{{}, cone.bottomRadius}, {cone.topCentre, cone.topRadius}});
    }
    case Torus: return OfTorus(pipe, ent);
    case Dome: return OfDome(pipe, ent);
    case RevSurface: return OfRevSurface(pipe, ent);
    default: return {};
    }
}

}  // namespace zk
