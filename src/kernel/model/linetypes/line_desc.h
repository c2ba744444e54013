// The two kinds of line type: strokes that are laid along a line, and dashes that the device's pen makes itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

// The slots of a drawing's line types. The first four have a name and no segments: the display knows their shapes.
inline constexpr int SolidLineType = 1;
inline constexpr int DottedLineType = 2;
inline constexpr int DashedLineType = 3;
inline constexpr int DashDotLineType = 4;
inline constexpr int FirstCustomLineType = 5;
inline constexpr int LastLineTypeSlot = 179;  // of both tables

// The slots of its pen line types.
inline constexpr int SolidWinLineType = 1;
inline constexpr int FineDashWinLineType = 5;
inline constexpr int FirstCustomWinLineType = 28;

inline constexpr double DefaultLineTypeFactor = 12;
inline constexpr int MaxLineTypeSegments = 10'000;  // that a file may give
inline constexpr std::size_t MaxLineTypeName = 255;

inline double UsableFactor(double factor) {
    return factor > 0 && std::isfinite(factor) ? factor : DefaultLineTypeFactor;
}

// One move of a pattern, from where the last one ended, in units of the line's spacing.
struct LineTypeSegment {
    static constexpr double GapMark = 100;

    double x = 0;  // along the line, plus GapMark when the pen is up
    double y = 0;  // to its left

    constexpr bool IsGap() const { return x > GapMark / 2; }
    constexpr double Along() const { return IsGap() ? x - GapMark : x; }
    constexpr bool operator==(const LineTypeSegment&) const = default;
};

struct line_desc {
    int slot = SolidLineType;
    bool endCorrection = true;              // the pattern is stretched to end where the line ends
    double factor = DefaultLineTypeFactor;  // the spacing that a line gets when it is given this type
    std::string name;
    std::vector<LineTypeSegment> segments;

    bool operator==(const line_desc&) const = default;
};

// The values are stored.
enum class WinLineCap : std::int32_t { Round = 0, Square = 0x100, Flat = 0x200 };

struct TWinLineDesc {
    static constexpr std::int32_t CapBits = 0xF00;
    static constexpr std::int32_t DashedBits = 7;
    static constexpr std::int32_t ScalableBit = 0x10000;

    int slot = SolidWinLineType;
    std::int32_t penStyle = ScalableBit;
    std::string name;
    std::vector<int> pattern;  // dash, gap, dash, gap ... in proportion; empty for a solid line

    constexpr WinLineCap Cap() const {
        const WinLineCap cap{penStyle & CapBits};
        return cap == WinLineCap::Square || cap == WinLineCap::Flat ? cap : WinLineCap::Round;
    }
    bool operator==(const TWinLineDesc&) const = default;
};

}  // namespace zk
