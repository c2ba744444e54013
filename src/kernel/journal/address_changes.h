// Where the things are now that journal records name. Whatever a walk brings back may get another address, and an
// address that was freed may go to something else; so records hold an identity, which this log turns into an address.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "kernel/records/address.h"

namespace zk {

enum class Direction : bool { Undo, Redo };

// One entity, void, vertex, attribute or layer, through all its deletions and returns. The default is nil.
struct TrackedAddress {
    lgl_addr recorded;
    std::uint32_t identity = 0;

    explicit operator bool() const { return identity != 0; }
    bool operator==(const TrackedAddress& other) const { return identity == other.identity; }
};

// The records that a move concerns: those that lie ahead of the walk that made it.
struct Life {
    Direction direction = Direction::Undo;
    int start = 0;
    int end = 0;
};

// "(page, offset)"
std::string AddrText(lgl_addr address);

class TAddressChanges {
public:
    // What lies at the address now.
    TrackedAddress Track(lgl_addr address);
    // Nil while it is deleted.
    lgl_addr Translate(TrackedAddress tracked) const { return present_[tracked.identity]; }

    // What lay at the address is gone.
    void NoteRemoved(lgl_addr address);
    void NoteNewAddress(TrackedAddress tracked, lgl_addr address, Life life);
    // The records after this index have been discarded.
    void CutLives(int index);

    // The moves in the order of their entry, a line for each stretch of their lives.
    std::vector<std::string> List() const;
    // The caption of that list.
    std::string Summary() const;

private:
    struct TSubLife {
        lgl_addr old;
        int end;
    };

    // A move, kept for the listing only.
    struct TAddressChange {
        int entry;
        bool shortened;  // its life was cut, or began in a redo
        int start;
        std::vector<TSubLife> stretches;  // end to end

        void CutLife(int index);
    };

    using Identities = std::unordered_map<lgl_addr, std::uint32_t>;

    void Insert(lgl_addr address, std::uint32_t identity);

    // An erase takes thousands of addresses out, and its undo puts them back: the entries that go are kept for those
    // that come, up to so many.
    static constexpr std::size_t MostSpareEntries = 1 << 14;

    std::vector<lgl_addr> present_{lgl_addr{}};  // by identity
    Identities identities_;
    std::vector<Identities::node_type> spare_;
    std::map<std::uint32_t, TAddressChange> changes_;
    int entries_ = 0;
};

}  // namespace zk
