// The record of a material: how a surface looks when it is rendered. Macros and plug-ins see it byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/rgb.h"
#include "base/short_string.h"

namespace zk {

// Each drawing numbers its materials from 1.
using MaterialNumber = std::uint16_t;
inline constexpr MaterialNumber NoMaterial = 0;

#pragma pack(push, 1)
struct TMaterialRec {
    static constexpr std::int32_t Opaque = 1;

    Rgb colour{255, 255, 255};
    std::array<std::byte, 17> reserved1{};
    std::int32_t transparency = Opaque;  // one more than the percentage
    std::array<std::byte, 12> reserved2{};
    double textureSize = 1;  // the length of one repetition, in metres

    // The switches are bytes, because they come from files and macros: any value but 0 is on.
    std::uint8_t softEdges = 0;
    std::array<std::byte, 3> reserved3{};
    std::uint8_t hasTexture = 0;
    std::byte reserved4{};
    std::uint8_t twoSided = 0;
    std::array<std::byte, 3> reserved5{};

    ShortString<255> textureFile;
    ShortString<255> name;  // compared without regard to case
    ShortString<255> file;  // the material file that it was read from, with its folder
    MaterialNumber number = NoMaterial;
    std::array<std::byte, 22> reserved6{};

    bool operator==(const TMaterialRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TMaterialRec) == 846 && std::is_trivially_copyable_v<TMaterialRec>);
static_assert(offsetof(TMaterialRec, transparency) == 20 && offsetof(TMaterialRec, textureSize) == 36);
static_assert(offsetof(TMaterialRec, softEdges) == 44 && offsetof(TMaterialRec, hasTexture) == 48);
static_assert(offsetof(TMaterialRec, twoSided) == 50 && offsetof(TMaterialRec, textureFile) == 54);
static_assert(offsetof(TMaterialRec, name) == 310);

}  // namespace zk
