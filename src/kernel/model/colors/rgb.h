// Arithmetic on colours: packing, contrast, and keeping a colour visible on a background.
#pragma once

#include <cstdint>

#include "platform/canvas/image.h"

namespace zk {

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};

// 0x00BBGGRR, as drawings, settings and macros hold a colour.
constexpr std::int32_t PackRGB(Rgb colour) { return colour.blue << 16 | colour.green << 8 | colour.red; }

constexpr Rgb SplitRGB(std::int32_t packed) {
    return {static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
            static_cast<std::uint8_t>(packed >> 16)};
}

constexpr Rgb InverseRGB(Rgb colour) { return colour ^ White; }
constexpr bool IsInverseRGB(Rgb a, Rgb b) { return b == InverseRGB(a); }

// From 0 to 255.
constexpr double Luminance(Rgb colour) { return 0.299 * colour.red + 0.587 * colour.green + 0.114 * colour.blue; }

Rgb BlendToGrey(Rgb colour, double fraction, int grey);

// A colour that stands out against the given one.
Rgb ContrastRGB(Rgb colour);

struct PushStrength {
    double fraction = 0.15;
    int threshold = 56;  // a colour whose luminance differs from the background's by more is left alone
};

// Whether a colour is all but the background itself.
enum class Near : bool { No, Yes };
Near Nearness(Rgb a, Rgb b);

// Moves a colour that would be hard to see away from the background.
Rgb RGBPush(Rgb background, Rgb colour, PushStrength strength, Near near);

}  // namespace zk
