// The choices that texts, dimensions, text objects and the drawing's text settings have in common.
#pragma once

#include <cstdint>

namespace zk {

enum class FontKind : std::uint8_t { Shx, TrueType, Chr };

// Aligned and Fit both run between two points: the first by changing the size, the second the aspect.
enum class HorizontalAlign : std::uint8_t { Left, Centre, Right, Aligned, Middle, Fit };
enum class VerticalAlign : std::uint8_t { BaseLine, Bottom, Middle, Top };

#pragma pack(push, 1)
struct TTextFlags {
    bool backwards = false;
    bool upsideDown = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Bottom;

    bool operator==(const TTextFlags&) const = default;
};

// How TrueType glyphs are painted. A negative colour is the entity's own.
struct TTFProperties {
    bool outline = false;
    bool filled = true;
    std::int32_t outlineColour = -1;
    std::int32_t fillColour = -1;

    bool operator==(const TTFProperties&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TTextFlags) == 4 && sizeof(TTFProperties) == 10);

}  // namespace zk
