// Every round kind, from an arc to a surface of revolution, as a stack of rings with one sweep. Meridians join the
// points of neighbouring rings.
#pragma once

#include <vector>

#include "geometry/shapes.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

struct RoundOutline {
    Matrix placement;  // from the coordinates of the rings and marks to those of whatever holds the entity
    Sweep sweep;
    int divisions = DefaultDivisions;  // of a full turn
    std::vector<Circle> rings = {};    // none when the pipe does not show them; an apex or a pole has no radius
    bool closed = false;               // a chord joins the ends of each ring
    std::vector<Point> marks = {};     // the defining points and end points that the pipe asks for
};

// Of an arc, circle or ellipse, or their like in 3D.
constexpr bool IsRoundCurveKind(EntityKind kind) {
    return IsArcKind(kind) || IsOneOf(kind, EntityKind::Ellipse, EntityKind::Arc3d);
}

constexpr bool IsRoundKind(EntityKind kind) {
    using enum EntityKind;
    return IsRoundCurveKind(kind) || IsOneOf(kind, Cylinder, Cone, TruncatedCone, Torus, Dome, RevSurface);
}

// Empty for a kind that is not round, and for an ellipse without width.
RoundOutline RoundOutlineOf(const DrawPipe& pipe, const TEntityRec& ent);

inline bool IsPole(const Circle& ring) { return std::abs(ring.radius) <= Fuzz; }
inline Point PointOn(const Circle& ring, double direction) { return pnt_polar(ring.centre, direction, ring.radius); }

// The chords of a full circle in plan.
int ArcChordCount(const DrawPipe& pipe);

}  // namespace zk
