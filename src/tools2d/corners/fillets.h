// The arcs that round off corners, added to the current layer, with the joined entities trimmed to them when the
// drawing says so.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

// Two lines, or the picked end segments of two walls of one style; a fillet wall bends between walls.
void LineLineFillet(const TEntityRec& first, const TEntityRec& second, Point pick1, Point pick2);

// A line and an arc or circle that it does not cut.
void LineArcFillet(const TEntityRec& line, const TEntityRec& curve, Point linePick, Point curvePick);

// Two arcs or circles. The reference is where the second was picked.
void AddArcArcFillet(const TEntityRec& first, const TEntityRec& second, Point pick1, Point reference, Point pick2);

enum class FilletOutcome { Made, RadiusTooLarge, RadiusTooSmall, NoFit };

struct LineCurveFilletOptions {
    bool circle = false;        // a whole circle, of a radius that fits where the drawing's cannot
    bool styleFromLine = true;  // else from the curve
};

// A line and an arc or circle as the records give them, which may differ from what is stored: when it trims, their
// whole geometry is written back. Returns what became of it; nothing is written unless a fillet is made.
FilletOutcome FilletLineArc(const TEntityRec& line, const TEntityRec& curve, Point linePick, Point curvePick,
                            LineCurveFilletOptions options = {});

// The line touches the circle of the arc, within 0.1.
bool LineTangentToArc(const TEntityRec& line, const TEntityRec& arc);

}  // namespace zk
