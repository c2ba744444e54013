// Matchers and printers for points and the figures made of them.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ostream>

#include "geometry/box.h"
#include "geometry/matrix.h"
#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

// GoogleTest finds PrintTo through the namespace of the printed type, so these overloads belong in
// zk, not in zk::test. The unary plus makes a temporary of each coordinate, and format binds to
// that instead of the member.
inline void PrintTo(Point p, std::ostream* out) { *out << fmt::format("({}, {}, {})", +p.x, +p.y, +p.z); }

inline void PrintTo(const Segment& segment, std::ostream* out) {
    *out << testing::PrintToString(segment.from) << " to " << testing::PrintToString(segment.to);
}

inline void PrintTo(const Box& box, std::ostream* out) { PrintTo(Segment{box.min, box.max}, out); }

inline void PrintTo(const Matrix& m, std::ostream* out) {
    for (const auto& row : m.cell) *out << fmt::format("[{} {} {} {}]", +row[0], +row[1], +row[2], +row[3]);
}

// An absolute distance, which does not grow with the coordinates.
inline constexpr double RoundingError = 1e-9;

// A NaN in either point fails, since no comparison with it is true.
MATCHER_P2(IsWithinDistanceOf, tolerance, expected, "") { return vec_len(arg - expected) <= tolerance; }

MATCHER_P2(HasCellsWithin, tolerance, expected, "") {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Negated so that a NaN cell fails too; a plain > would let it pass.
            if (!(std::abs(arg.cell[r][c] - expected.cell[r][c]) <= tolerance)) return false;
        }
    }
    return true;
}

// EXPECT_THAT(p, IsPoint({1, 2}))
inline testing::Matcher<Point> IsPoint(Point expected, double tolerance = RoundingError) {
    return IsWithinDistanceOf(tolerance, expected);
}

// FieldsAre takes the fields in the order of their declaration, so direction counts: a segment
// from b to a does not match one from a to b.
inline testing::Matcher<Segment> IsSegment(Point from, Point to, double tolerance = RoundingError) {
    return testing::FieldsAre(IsPoint(from, tolerance), IsPoint(to, tolerance));
}

inline testing::Matcher<Box> IsBox(Point min, Point max, double tolerance = RoundingError) {
    return testing::FieldsAre(IsPoint(min, tolerance), IsPoint(max, tolerance));
}

inline testing::Matcher<Matrix> IsMatrix(const Matrix& expected, double tolerance = RoundingError) {
    return HasCellsWithin(tolerance, expected);
}

}  // namespace zk
