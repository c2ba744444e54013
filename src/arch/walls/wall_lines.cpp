/*
 * Shifts a reference segment sideways once for each line of a wall style, giving the two faces
 * first and then the inner lines.
 */
#include "arch/walls/wall_lines.h"

#include "geometry/plan/distance.h"

namespace zk {
namespace {

double DepthOfReferenceLine(std::span<const double> depths, WallJustification justification) {
    // SecondLine is 1 and ThirdLine 2, so the value is itself the index, which must be below the
    // number of depths.
    if (justification > WallJustification::LastLine) return depths[static_cast<std::size_t>(justification)];
    if (justification == WallJustification::LastLine) return depths.back();
    return justification == WallJustification::Centre ? depths.back() / 2 : 0;
}

}  // namespace

WallLines OffsetWallLines(const Segment& along, std::span<const double> depths, WallJustification justification,
                          bool flip) {
    const double length = distance2(along.from, along.to);
    const Point ahead = length > 0 ? (along.to - along.from) / length : Point{1, 0};
    const Point across = Point{ahead.y, -ahead.x} * (flip ? -1 : 1);
    const double reference = DepthOfReferenceLine(depths, justification);

    WallLines lines;
    for (std::size_t position = 0; position < depths.size(); ++position) {
        // Depths 0, 4, 10 centred have reference 5, so the shifts are -5, 5 and -1.
        const Point shift = across * (depths[StyleLineAt(position, depths.size())] - reference);
        lines.push_back({along.from + shift, along.to + shift});
    }
    return lines;
}

}  // namespace zk
