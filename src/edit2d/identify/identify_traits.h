// What the identify tool finds out about an entity before it shows it: which style values it has, and its elevations.
#pragma once

#include <cstdint>

#include "kernel/records/entity.h"

namespace zk {

// How many elevations an entity shows, and what they stand for.
enum class HeightKind {
    None = 0,
    Base = 1,            // its base
    BaseAndHeight = 2,   // its base and its top
    LowestHighest = 3,   // the lowest and highest z of its extents
    SymbolScales = 4,    // as 3, and its matrix's three scales are shown
    ReferenceScales = 5  // as 3, and its matrix's scale is shown
};

struct IdentifyTraits {
    bool hasSpacing = false;
    bool hasWeight = false;
    bool hasOvershoot = false;
    bool hasWinLineType = false;  // its screen line type is one of the built-in ones
    HeightKind heightKind = HeightKind::None;
    double baseZ = 0;
    double heightZ = 0;

    // How many of the two elevations count.
    bool ShowsBase() const { return heightKind >= HeightKind::Base; }
    bool ShowsHeight() const { return heightKind >= HeightKind::BaseAndHeight; }
};

IdentifyTraits GetIdentifyTraits(const TEntityRec& ent);

constexpr bool IsArchObjectKind(EntityKind kind) {
    return IsOneOf(kind, EntityKind::Wall, EntityKind::Door, EntityKind::Window);
}

// The other face of a wall drawn as lines: the first member of the group whose side has the other sign.
struct WallLinePartner {
    double width = 0;      // the distance between the two, or 0 for a partner that is neither a line nor an arc
    bool differs = false;  // in colour or line weight
    std::int32_t colour = 0;
    std::int32_t weight = 0;
};
std::optional<WallLinePartner> FindWallLinePartner(const TEntityRec& ent);

// The style name of a wall, door or window object, or empty.
std::string ArchStyleName(const TEntityRec& ent);

// Makes the style of a wall, door or window current, and says so unless quiet.
enum class Quiet : bool { No, Yes };
void AdoptArchStyle(const TEntityRec& ent, Quiet quiet = Quiet::No);

}  // namespace zk
