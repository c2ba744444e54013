// Where the things are now that journal records name. Whatever a walk brings back may get another address, and an
// address that was freed may go to something else; so records hold an identity, which this log turns into an address.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kernel/records/address.h"
#include "kernel/store/block_rows.h"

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

// The identity that each tracked address holds now. That of a block of one of the store's pages is held in a row for
// the page, which an erase and its undo meet a page at a time, so that the addresses that come one after another are
// found beside one another; any other address in a table open to probing, found by the address's bits.
class AddressIdentities {
public:
    // The identity at the address, which is given `identity` where it had none; and whether it was.
    std::pair<std::uint32_t, bool> TryEmplace(lgl_addr address, std::uint32_t identity);
    void Assign(lgl_addr address, std::uint32_t identity);
    // The identity that the address held, which holds none from now on.
    std::optional<std::uint32_t> Extract(lgl_addr address);

private:
    struct Slot {
        lgl_addr address;
        std::uint32_t held = 0;  // the identity and one, or 0 for an empty slot

        bool Empty() const { return held == 0; }
    };
    std::size_t Home(lgl_addr address) const;
    // The slot that holds the address, or the empty one where it would go.
    std::size_t Find(lgl_addr address) const;
    void Grow();

    BlockRows<std::uint32_t> rows_;  // for each block, its identity and one, or 0

    std::vector<Slot> slots_;  // a power of two of them, at most half full
    std::size_t mask_ = 0;     // one less than that power
    int shift_ = 64;           // from the product's highest bits to a slot
    std::size_t count_ = 0;
};

class TAddressChanges {
public:
    // What lies at the address now.
    TrackedAddress Track(lgl_addr address);
    // Nil while it is deleted.
    lgl_addr Translate(TrackedAddress tracked) const { return present_[tracked.identity]; }
    // Whether it lies at the address now; false for what another journal tracked.
    bool IsAt(TrackedAddress tracked, lgl_addr address) const {
        return tracked.identity < present_.size() && present_[tracked.identity] == address;
    }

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

    std::vector<lgl_addr> present_{lgl_addr{}};  // by identity
    AddressIdentities identities_;
    std::map<std::uint32_t, TAddressChange> changes_;
    int entries_ = 0;
};

}  // namespace zk
