// How an entity looks. Every new entity is stamped with the drawing's current style.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zk {

// One foot: the period of a line-type pattern until the user says otherwise.
inline constexpr double DefaultLineSpacing = 384;

#pragma pack(push, 1)
struct TEntityStyleRec {
    std::int32_t colour = 1;              // a palette number, or 1000 + an RGB value
    std::int32_t lineType = 1;            // a slot of the drawing's line-type table
    std::int32_t weight = 1;              // an entity keeps only the low byte
    std::int32_t tag = 0;                 // marks hatch lines, wall lines and arrowheads; likewise one byte
    double spacing = DefaultLineSpacing;  // the length of one repetition of the line type
    double overshoot = 0;                 // how far a line is drawn past its ends
    std::uint8_t penStyle = 1;            // a slot of the drawing's table of device line types
    double penFactor = 8;                 // the scale of that pen style
    std::int16_t material = 0;            // 0 takes the layer's
    std::uint8_t objectPart = 0;          // whether an object generates the entity for plans or for 3D views
    std::array<std::uint8_t, 20> reserved{};

    bool operator==(const TEntityStyleRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TEntityStyleRec) == 64 && std::is_trivially_copyable_v<TEntityStyleRec>);
static_assert(offsetof(TEntityStyleRec, penFactor) == 33 && offsetof(TEntityStyleRec, material) == 41);

constexpr TEntityStyleRec InitEntityStyle() { return {}; }

}  // namespace zk
