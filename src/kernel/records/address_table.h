// A map from the addresses of records to values, for tables that are asked about nearly every entity that a walk or an
// edit comes to: a table open to probing, found by the address's bits, so that a look-up reads one slot where a node
// of a hash map would cost a wait for memory at each of its links.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/records/address.h"

namespace zk {

// Nil is never a key: each call with it finds nothing, and changes nothing.
template <class Value>
class AddressTable {
public:
    std::size_t size() const { return count_; }

    // Null where the address holds nothing.
    Value* Find(lgl_addr address) {
        if (!address || count_ == 0) return nullptr;
        Slot& slot = slots_[SlotOf(address)];
        return slot.address ? &slot.value : nullptr;
    }
    const Value* Find(lgl_addr address) const { return const_cast<AddressTable&>(*this).Find(address); }

    // The value at the address, which is made from nothing where it held none. Nil gives null.
    Value* At(lgl_addr address) {
        if (!address) return nullptr;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Slot& slot = slots_[SlotOf(address)];
        if (!slot.address) {
            slot.address = address;
            ++count_;
        }
        return &slot.value;
    }

    // Room for as many addresses in all, taken at once, where the table would otherwise grow by doubling as they come.
    void Reserve(std::size_t count) {
        if (count * 2 > slots_.size()) Rehash(std::bit_ceil(count * 2));
    }

    // Takes the value out, the table whole again before the caller drops it: a value whose end looks in the table
    // finds the table without it. Nothing where the address held nothing.
    std::optional<Value> Extract(lgl_addr address) {
        if (!address || count_ == 0) return std::nullopt;
        std::size_t hole = SlotOf(address);
        if (!slots_[hole].address) return std::nullopt;
        std::optional<Value> taken(std::move(slots_[hole].value));
        slots_[hole] = {};
        --count_;
        // The slots after the hole that were placed beyond it are moved back, so that every address stays reachable
        // from its home without a mark for what was taken out.
        for (std::size_t at = (hole + 1) & mask_; slots_[at].address; at = (at + 1) & mask_) {
            const std::size_t home = Home(slots_[at].address);
            // Whether its home lies cyclically after the hole and up to where it is: then it may stay there.
            const bool staysReachable = hole < at ? hole < home && home <= at : hole < home || home <= at;
            if (staysReachable) continue;
            slots_[hole] = std::exchange(slots_[at], {});
            hole = at;
        }
        return taken;
    }

    // In no order that means anything. `visit` may change the values but not the table.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Slot& slot : slots_) {
            if (slot.address) visit(std::as_const(slot.address), slot.value);
        }
    }
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : slots_) {
            if (slot.address) visit(slot.address, slot.value);
        }
    }

private:
    struct Slot {
        lgl_addr address;  // nil for an empty slot
        Value value{};
    };

    std::size_t Home(lgl_addr address) const {
        // 2^64 over the golden ratio: the product's highest bits depend on all of the address's.
        constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
        return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(address) * Spread) >> shift_);
    }

    // The slot that holds the address, or the empty one where it would go.
    std::size_t SlotOf(lgl_addr address) const {
        std::size_t at = Home(address);
        while (slots_[at].address && slots_[at].address != address) at = (at + 1) & mask_;
        return at;
    }

    void Grow() {
        constexpr std::size_t Fewest = 64;
        Rehash(std::max(slots_.size() * 2, Fewest));
    }

    void Rehash(std::size_t size) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
        mask_ = size - 1;
        shift_ = 64 - std::countr_zero(size);
        for (Slot& slot : old) {
            if (slot.address) slots_[SlotOf(slot.address)] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;  // a power of two of them, at most half full
    std::size_t mask_ = 0;     // one less than that power
    int shift_ = 64;           // from the product's highest bits to a slot
    std::size_t count_ = 0;
};

}  // namespace zk
