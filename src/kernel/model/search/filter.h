// The mask with which the user narrows a selection.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "kernel/records/entity.h"

namespace zk {

class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<EntityKind> kinds) {
        for (const EntityKind kind : kinds) Add(kind);
    }

    constexpr void Add(EntityKind kind) { bits_ |= BitOf(kind); }
    constexpr void Remove(EntityKind kind) { bits_ &= ~BitOf(kind); }
    constexpr bool Contains(EntityKind kind) const { return (bits_ & BitOf(kind)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

    constexpr bool operator==(const KindSet&) const = default;

private:
    static constexpr std::uint64_t BitOf(EntityKind kind) {
        return kind <= EntityKind::LastObject ? std::uint64_t{1} << static_cast<int>(kind) : 0;
    }

    std::uint64_t bits_ = 0;
};

// An entity must pass every test that is switched on.
struct TEntityFilterRec {
    static constexpr int StandardColours = 16;

    bool active = false;

    bool byKind = false;
    KindSet kinds;

    bool byColour = false;
    std::uint32_t colours = 0;  // bit c: the standard colour c
    int extraColour = -1;

    bool byLineType = false;
    int lineType = 1;

    bool byWeight = false;
    int weight = 1;

    bool byText = false;  // narrows only texts; case, font and size are the drawing's search settings
    std::string text;

    bool operator==(const TEntityFilterRec&) const = default;
};

inline TEntityFilterRec InitEntityFilter() { return {}; }

// No filter, and one that is not active, pass everything.
bool EntPassesFilter(const TEntityRec& ent, const TEntityFilterRec* filter);

// The one mask that all commands share; null when [Mask] "UseGlobalMask" is off.
TEntityFilterRec* GetGlobalMask();

}  // namespace zk
