// The index colours are not stored: 1 to 9 are named, 10 to 249 run through 24 hues in five shades, each at full
// and half saturation, and 250 to 255 are greys.
#include "fileio/dxf/aci_colours.h"

#include <array>

namespace zk {
namespace {

constexpr std::array<Rgb, 9> Named{{
    {255, 0, 0},      // red
    {255, 255, 0},    // yellow
    {0, 255, 0},      // green
    {0, 255, 255},    // cyan
    {0, 0, 255},      // blue
    {255, 0, 255},    // magenta
    {255, 255, 255},  // white, shown black on a light background
    {128, 128, 128},
    {192, 192, 192},
}};

constexpr std::array<int, 5> ShadeValue{255, 165, 127, 76, 38};

// Hue in steps of 15 degrees; components are truncated, as the colours were always given.
constexpr Rgb Hued(int index) {
    const int hue = (index / 10 - 1) * 15;
    const int variant = index % 10;
    const double value = ShadeValue[variant / 2];
    const double low = variant % 2 == 0 ? 0.0 : value * 0.5;
    const double fraction = (hue % 60) / 60.0;
    const double rising = low + (value - low) * fraction;
    const double falling = value - (value - low) * fraction;
    double r = 0, g = 0, b = 0;
    switch (hue / 60) {
    case 0: r = value, g = rising, b = low; break;
    case 1: r = falling, g = value, b = low; break;
    case 2: r = low, g = value, b = rising; break;
    case 3: r = low, g = falling, b = value; break;
    case 4: r = rising, g = low, b = value; break;
    default: r = value, g = low, b = falling; break;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

constexpr Rgb Grey(int index) {
    const auto level = static_cast<std::uint8_t>(255.0 * (0.2 + 0.16 * (index - 250)) + 0.5);
    return {level, level, level};
}

constexpr std::array<Rgb, AciCount + 1> MakeTable() {
    std::array<Rgb, AciCount + 1> table{};
    table[0] = {255, 255, 255};
    for (int index = 1; index <= AciCount; ++index)
        table[index] = index < 10 ? Named[index - 1] : index < 250 ? Hued(index) : Grey(index);
    return table;
}

constexpr auto Table = MakeTable();

}  // namespace

Rgb AciColour(int index) { return index >= 1 && index <= AciCount ? Table[index] : Table[7]; }

int NearestAci(Rgb colour) {
    int best = 1;
    int bestDistance = -1;
    for (int index = 1; index <= AciCount; ++index) {
        const int dr = Table[index].red - colour.red;
        const int dg = Table[index].green - colour.green;
        const int db = Table[index].blue - colour.blue;
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) best = index, bestDistance = distance;
        if (distance == 0) break;
    }
    return best;
}

}  // namespace zk
