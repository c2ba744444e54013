// The record of a layer. Macros see it byte for byte. The default values are those of a new layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "base/short_string.h"
#include "geometry/point.h"
#include "kernel/records/address.h"
#include "kernel/records/handle.h"

namespace zk {

class Drawing;

// The name of a layer that was never named.
inline constexpr std::string_view UnnamedLayer = "INVALID*";

// Every value but Unlocked forbids changes.
enum class LayerLock : std::int32_t { Unlocked = -1, Locked = 1 };

#pragma pack(push, 1)

// The z of the spacings is not stored.
struct LayerGrid {
    Point spare;
    Point snapSpacing;
    Point firstSpacing;
    Point secondSpacing;
    bool snapOn = false;
    bool firstShown = false;
    bool secondShown = false;
    std::uint8_t reserved = 0;
    std::int32_t angleDivisions = 4;  // the directions to which the cursor snaps
    double angle = 0;

    bool operator==(const LayerGrid&) const = default;
};

struct TLayerRec {
    lgl_addr addr;
    Handle<Drawing> drawing;
    lgl_addr next;
    lgl_addr prev;
    ChainEnds attributes;
    bool changed = true;  // an entity on it was written
    bool on = true;
    std::int32_t number = -1;  // its place in the chain, from 0
    std::int32_t entCount = 0;
    std::int32_t colour = 1;
    ShortString<8> name = UnnamedLayer;  // padded with blanks; a longer name goes on in an attribute
    ChainEnds entities;
    LayerGrid grid;
    std::uint32_t quickViews = 0;  // bit n - 1: the layer is on in quick view n
    LayerLock lock = LayerLock::Unlocked;
    Point minPnt{-1, -1, -1};  // the extents of its entities
    Point maxPnt{1, 1, 1};
    Point gridOrigin;
    std::int32_t groupCounter = 0;  // the last group number given out
    std::uint16_t material = 0;

    bool operator==(const TLayerRec&) const = default;
};

#pragma pack(pop)

static_assert(sizeof(TLayerRec) == 281 && std::is_trivially_copyable_v<TLayerRec>);
static_assert(offsetof(TLayerRec, name) == 58 && offsetof(TLayerRec, lock) == 199);

}  // namespace zk
