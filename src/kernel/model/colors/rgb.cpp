/*
 * Keeps colours apart by comparing luminances and, where these are too close, blending towards a
 * grey level.
 */
#include "kernel/model/colors/rgb.h"

#include <algorithm>
#include <cmath>

namespace zk {

Rgb BlendToGrey(Rgb colour, double fraction, int grey) {
    // The change is rounded down: 10 towards 0 at 0.33 moves by floor(-3.3) = -4, to 6.
    const auto blend = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::clamp(channel + std::floor((grey - channel) * fraction), 0.0, 255.0));
    };
    return {blend(colour.red), blend(colour.green), blend(colour.blue)};
}

Rgb ContrastRGB(Rgb colour) {
    constexpr double EnoughContrast = 56;
    constexpr double Blend = 0.33;
    const Rgb inverse = InverseRGB(colour);
    const double lighterBy = Luminance(colour) - Luminance(inverse);
    if (std::abs(lighterBy) > EnoughContrast) return inverse;
    // Mid greys are nearly their own inverse: 128 inverts to 127, which is darkened further, by 42
    // to 85.
    return BlendToGrey(inverse, Blend, lighterBy >= 0 ? 0 : 255);
}

Near Nearness(Rgb a, Rgb b) {
    constexpr int Tolerance = 12;
    return Near{std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) <= Tolerance};
}

Rgb RGBPush(Rgb background, Rgb colour, PushStrength strength, Near near) {
    const double difference = std::abs(Luminance(colour) - Luminance(background));
    if (difference > strength.threshold) return colour;
    if (near == Near::Yes) return BlendToGrey(colour, strength.fraction / 5, Luminance(colour) >= 128 ? 0 : 255);
    // The closer the luminances, the stronger the blend: by default a difference of 6 gives 0.15 *
    // 50 / 100 = 0.075.
    return BlendToGrey(colour, strength.fraction * (strength.threshold - difference) / 100, InverseRGB(background).red);
}

}  // namespace zk
