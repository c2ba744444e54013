// The hatch that an entity carries in its attributes. An associative hatch is nothing more: its lines are generated
// whenever its boundary is drawn. A plain one leaves its definition on the first of its lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/short_string.h"
#include "geometry/regions/hatching.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

#pragma pack(push, 1)  // stored byte for byte
struct THatchDefRec {
    static constexpr std::uint8_t Associative = 4;

    IslandRule islandRule{};          // any other number counts as Alternate
    std::uint8_t kind = Associative;  // or, for a plain hatch, the island rule again
    std::uint8_t boundaryVisible = 1;
    std::uint8_t nameLength = 0;  // as last stored
    double angle = 0;
    double scale = 1;
    Point origin;
    ShortString<255> pattern;

    HatchPlacement Placement() const { return {origin, angle, scale}; }
    // A plain hatch is kind 1 to 3, its island rule. An associative one is kind 4, or 11 to 13 as it was first
    // stored: ten more than its island rule.
    bool IsPlain() const { return kind >= 1 && kind <= 3; }
    bool IsFirstAssociative() const { return kind >= 11 && kind <= 13; }
    bool IsAssociative() const { return kind == Associative || IsFirstAssociative(); }
    bool operator==(const THatchDefRec&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(THatchDefRec) == 300 && offsetof(THatchDefRec, pattern) == 44);

std::optional<THatchDefRec> GetHatchDefinition(const TEntityRec& ent);

// These write the entity back, and are journalled. False when its layer is locked or the store is full.
// `follows` is a set of HatchFollowBit.
bool StoreHatchDefinition(TEntityRec& ent, THatchDefRec hatch, std::uint8_t follows);
bool RemoveHatchDefinition(TEntityRec& ent, Redraw redraw = Redraw::No);
// Keeps what the entity's hatch follows.
bool ReplaceHatchDefinition(TEntityRec& ent, const THatchDefRec& hatch, Redraw redraw = Redraw::No);

// For a definition whose pattern is the stored one. Only the attribute is written, and no lock is looked at.
void UpdateHatchPlacement(const TEntityRec& ent, const THatchDefRec& hatch);

// False when a hatch stayed, on an entity that could not be written back.
[[nodiscard]] bool RemoveHatchingInMode(const TModeRec& mode);

}  // namespace zk
