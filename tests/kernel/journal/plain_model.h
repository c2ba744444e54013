// What a drawing holds, as plain values that know nothing of addresses.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk::test {

using PlainAttributes = std::vector<std::string>;  // "NAME=text"
using PlainOutline = std::vector<double>;          // the x of each vertex

struct PlainVoid {
    PlainOutline outline;
    PlainAttributes attributes;

    bool operator==(const PlainVoid&) const = default;
};

struct PlainEntity {
    EntityKind kind = EntityKind::None;
    int size = 0;  // see GiveSize
    int colour = 0;
    std::uint32_t sets = 0;
    PlainAttributes attributes;
    PlainOutline outline;
    std::vector<PlainVoid> voids;

    bool operator==(const PlainEntity&) const = default;
};

struct PlainLayer {
    std::string name;
    bool on = true;
    int material = 0;
    PlainAttributes attributes;
    std::vector<PlainEntity> entities;

    bool operator==(const PlainLayer&) const = default;
};

struct PlainSymbol {
    std::string name;
    PlainAttributes attributes;
    std::vector<PlainEntity> entities;

    bool operator==(const PlainSymbol&) const = default;
};

struct PlainDrawing {
    std::vector<PlainLayer> layers;
    std::string currentLayer;
    PlainAttributes attributes;
    std::vector<PlainSymbol> symbols;  // in the order of their chain

    bool operator==(const PlainDrawing&) const = default;
};

void PrintTo(const PlainDrawing& drawing, std::ostream* out);

// Only the attributes whose names begin so are in the model; the kernel keeps others for itself.
inline constexpr std::string_view ModelledPrefix = "MODEL";

// Gives a record of any kind a geometry from which the size can be read back, and whose number of points or
// characters, and so of blocks, follows from the size.
void GiveSize(TEntityRec& ent, int size);

PlainDrawing ModelOf(Drawing& drawing);

// Every stored value of every entity but the addresses, for telling whether two states are exactly alike.
std::size_t Fingerprint(Drawing& drawing);

}  // namespace zk::test
