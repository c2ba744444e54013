// Values found by their keys in one flat table, each staying where it was made until it goes. What goes leaves its
// room, as its owner left it, for the next that comes: most often soon, with an undo or the halves of a split.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace zk {

// Where the search for a key begins. Keys that are made counting up, as the network's ids are, lie best in that
// order, so that those made together lie together and a search for each touches the places of the last; other keys
// lie apart by a step or an alignment, which a multiplication spreads.
enum class Homes { Spread, InOrder };

template <class Key, class Value, Homes homes = Homes::Spread>
class StableTable {
public:
    // Null where the key has none.
    Value* Find(Key key) const {
        if (places_.empty()) return nullptr;
        for (std::size_t at = HomeOf(key); places_[at]; at = Next(at)) {
            if (places_[at]->key == key) return &places_[at]->value;
        }
        return nullptr;
    }
    // For a key that must have one: throws otherwise.
    Value& At(Key key) const {
        Value* value = Find(key);
        if (!value) throw std::logic_error("a table of the network lacks a value that must be there");
        return *value;
    }
    // The key's value. One that is made takes the room of one that went, as it was left, or else is new.
    Value& Obtain(Key key) {
        if (Value* value = Find(key)) return *value;
        if (2 * (count_ + 1) > places_.size()) Grow();
        Entry* entry = nullptr;
        if (spare_.empty()) {
            entry = &NewEntry();
        } else {
            entry = spare_.back();
            spare_.pop_back();
        }
        entry->key = key;
        Place(*entry);
        ++count_;
        return entry->value;
    }
    std::size_t Count() const { return count_; }
    // Room for as many keys in all, made at once rather than by doubling as they come.
    void Reserve(std::size_t count) {
        if (2 * count <= places_.size()) return;
        Rehash(std::max<std::size_t>(64, std::bit_ceil(2 * count)));
    }
    // Hands each key with its value to `visit`, in no order that means anything.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const Entry* entry : places_) {
            if (entry) visit(entry->key, entry->value);
        }
    }
    // Does nothing where the key has none. Those after it in its run move up where the place that their key gives
    // lies at or before the one that it leaves.
    void Remove(Key key) {
        if (places_.empty()) return;
        std::size_t hole = HomeOf(key);
        while (places_[hole] && places_[hole]->key != key) hole = Next(hole);
        if (!places_[hole]) return;
        spare_.push_back(std::exchange(places_[hole], nullptr));
        --count_;
        for (std::size_t next = Next(hole); places_[next]; next = Next(next)) {
            const std::size_t home = HomeOf(places_[next]->key);
            const bool stays = hole < next ? hole < home && home <= next : hole < home || home <= next;
            if (stays) continue;
            places_[hole] = std::exchange(places_[next], nullptr);
            hole = next;
        }
    }

private:
    struct Entry {
        Key key{};
        Value value{};
    };

    std::size_t HomeOf(Key key) const {
        const std::uint64_t bits = BitsOf(key);
        const std::uint64_t home = homes == Homes::InOrder ? bits : (bits * 0x9E3779B97F4A7C15ull) >> 32;
        return static_cast<std::size_t>(home) & (places_.size() - 1);
    }
    std::size_t Next(std::size_t at) const { return (at + 1) & (places_.size() - 1); }
    static std::uint64_t BitsOf(Key key) {
        if constexpr (std::is_pointer_v<Key>) {
            return reinterpret_cast<std::uintptr_t>(key);
        } else {
            return static_cast<std::uint64_t>(key);
        }
    }
    void Place(Entry& entry) {
        std::size_t at = HomeOf(entry.key);
        while (places_[at]) at = Next(at);
        places_[at] = &entry;
    }
    Entry& NewEntry() {
        if (chunks_.empty() || usedInLast_ == EntriesInChunk) {
            chunks_.push_back(std::make_unique<Entry[]>(EntriesInChunk));
            usedInLast_ = 0;
        }
        return chunks_.back()[usedInLast_++];
    }
    void Grow() { Rehash(std::max<std::size_t>(64, 2 * places_.size())); }
    void Rehash(std::size_t places) {
        const std::vector<Entry*> held = std::exchange(places_, std::vector<Entry*>(places));
        for (Entry* entry : held) {
            if (entry) Place(*entry);
        }
    }

    // Made a few dozen at a time, where they stay.
    static constexpr std::size_t EntriesInChunk = 64;
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    std::size_t usedInLast_ = 0;
    std::vector<Entry*> spare_;
    std::vector<Entry*> places_;  // a power of two of them, at most half taken, each in the first free from its home
    std::size_t count_ = 0;
};

}  // namespace zk
