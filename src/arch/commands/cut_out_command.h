// The command that cuts a gap through a wall between two points of one of its segments.
#pragma once

#include <array>
#include <optional>

#include "geometry/point.h"

namespace zk {

// The record of StateId::CutOutObject, for a macro: both points are given, and the corners of the gap come back.
struct CutOutArgs {
    std::array<Point, 2> points;
    std::optional<std::array<Point, 4>> corners;  // on the wall's two faces, once a gap was cut
};

void RegisterCutOuts();

}  // namespace zk
