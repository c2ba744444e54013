// The settings of the contour tool: one block of bytes kept in the drawing, whose defaults come from the support
// folder's terrain settings file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/short_string.h"
#include "kernel/records/drawing.h"

namespace zk {

inline constexpr int MostBandColours = 16;
inline constexpr int FewestBandColours = 2;
inline constexpr double SmallestContourStep = 0.5;  // of the increment, the highlight interval and the band size

#pragma pack(push, 1)
struct TContourSettings {
    double base = 0;         // every level is the base plus a whole number of increments
    double increment = 0;    // between levels
    bool fromPoints = true;  // the source is the markers of the selection, else its triangles
    bool doHilite = false;   // every contour on the highlight interval takes the highlight colour
    double hiliteInterval = 0;
    std::int32_t hiliteColour = 15;
    bool doColourSlice = false;  // contours take the colours of their height bands
    double sliceSize = 0;
    std::int32_t numSliceColours = 8;
    std::array<std::uint8_t, MostBandColours> sliceColours{};
    bool labelContours = false;  // each contour is written with its height
    double labelSize = 0;
    double labelSlant = 0;
    std::int32_t labelWeight = 1;
    double labelAngle = 0;  // when the angle is fixed
    double labelAspect = 1;
    bool fixedAngle = false;         // labels take labelAngle instead of following their contour
    std::int32_t textColour = 1;     // below 1 a label takes its contour's colour
    std::uint8_t labelPosition = 0;  // 0 to 7; see ContourLabelPlace
    bool trueType = false;
    bool trueTypeOutline = false;
    bool trueTypeFill = false;
    std::int32_t trueTypeOutlineColour = -1;
    std::int32_t trueTypeFillColour = -1;
    ShortString<80> font;  // empty: the current font
};
#pragma pack(pop)

static_assert(sizeof(TContourSettings) == 194);
static_assert(offsetof(TContourSettings, sliceSize) == 31 && offsetof(TContourSettings, sliceColours) == 43);
static_assert(offsetof(TContourSettings, textColour) == 97 && offsetof(TContourSettings, font) == 113);

// The drawing's block; made from the settings file, and stored, when it has none.
TContourSettings ReadContourSettings(Drawing& drawing);
void StoreContourSettings(Drawing& drawing, const TContourSettings& settings);

// One metre where the drawing is measured in metric units, else a foot.
double DefaultContourIncrement(const Drawing& drawing);

}  // namespace zk
