// One family of parallel lines of a hatch pattern.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "geometry/point.h"

namespace zk {

#pragma pack(push, 1)  // drawings hold this record in attributes
struct THatchLineRec {
    static constexpr int MaxDashes = 6;

    double angle = 0;                      // relative to the angle of the hatch
    Point origin;                          // in pattern units
    Point offset;                          // from one line of the family to the next, in pattern units
    std::uint8_t dashCount = 0;            // 0 for a continuous line
    double dashLengths[MaxDashes] = {};    // never negative
    std::uint8_t penDown[MaxDashes] = {};  // 1 for a dash that is drawn, 0 for a gap
    std::uint8_t isFirstLine = 0;          // set for the first family of a pattern

    // Files give a dash as one number, whose sign tells a gap. A zero is a dot.
    double SignedDash(int i) const { return penDown[i] ? dashLengths[i] : -dashLengths[i]; }
    void AddDash(double signedLength) {
        if (dashCount >= MaxDashes) return;
        dashLengths[dashCount] = std::abs(signedLength);
        penDown[dashCount++] = !std::signbit(signedLength);
    }
};
#pragma pack(pop)

static_assert(sizeof(THatchLineRec) == 112);
static_assert(offsetof(THatchLineRec, origin) == 8 && offsetof(THatchLineRec, offset) == 32);
static_assert(offsetof(THatchLineRec, dashCount) == 56 && offsetof(THatchLineRec, dashLengths) == 57);
static_assert(offsetof(THatchLineRec, penDown) == 105 && offsetof(THatchLineRec, isFirstLine) == 111);

}  // namespace zk
