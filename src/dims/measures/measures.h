// The measures command: read-only distances, lengths, radii and angles, each of which can then be placed as text.
#pragma once

#include <optional>

#include "kernel/records/entity.h"

namespace zk {

// What a measure key asks for; the numbers are the keys' own, which the command keeps while a value is chosen.
enum class Measure {
    Length = 3,
    Distance = 4,
    Diameter = 5,
    Radius = 6,
    Chord = 7,
    ArcLength = 8,
    Circumference = 9,
    Angle = 11,
    OuterAngle = 12,
    Direction = 13
};

// The value of an entity measure, or none when the entity is of a kind that the measure does not take. Arcs run
// the short way from start to end, in (0, 2 pi].
std::optional<double> MeasureEntity(Measure measure, const TEntityRec& ent);

// The angle between two lines in [0, pi], on the sides where each was clicked; none when they are parallel.
std::optional<double> MeasureLineAngle(const TEntityRec& first, Point firstClick, const TEntityRec& second,
                                       Point secondClick);

void RegisterMeasures();

}  // namespace zk
