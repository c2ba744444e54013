// How an entity looks. Every new entity is stamped with the drawing's current style.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zk {

// One foot: the period of a line-type pattern until the user says otherwise.
inline constexpr double DefaultLineSpacing = 384;
inline constexpr double DefaultPenFactor = 8;

// Values of a style's tag, which tells what made an entity.
enum StyleTag : std::uint8_t {
    HatchLineTag = 1,
    TwoLineWallTag = 5,
    ArrowheadTag = 6,
    ThreeLineWallTag = 36,
    FourLineWallTag = 63,
    UnreportedTag = 255,
};

// The views for which an object generates an entity.
enum class Representation : std::uint8_t { Both = 0, Only3d = 1, OnlyPlan = 2 };

#pragma pack(push, 1)
struct TEntityStyleRec {
    std::int32_t colour = 1;              // a palette number, or 1000 + an RGB value
    std::int32_t lineType = 1;            // a slot of the drawing's line-type table
    std::int32_t weight = 1;              // an entity keeps only the low byte
    std::int32_t tag = 0;                 // a StyleTag; likewise one byte
    double spacing = DefaultLineSpacing;  // the length of one repetition of the line type
    double overshoot = 0;                 // how far a line is drawn past its ends
    std::uint8_t penStyle = 1;            // a slot of the drawing's table of device line types
    double penFactor = DefaultPenFactor;  // the scale of that pen style
    std::uint16_t material = 0;           // 0 takes the layer's
    Representation objectPart = Representation::Both;
    std::array<std::uint8_t, 20> reserved{};

    bool operator==(const TEntityStyleRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TEntityStyleRec) == 64 && std::is_trivially_copyable_v<TEntityStyleRec>);
static_assert(offsetof(TEntityStyleRec, penFactor) == 33 && offsetof(TEntityStyleRec, material) == 41);

constexpr TEntityStyleRec InitEntityStyle() { return {}; }

}  // namespace zk
