#include "kernel/records/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace zk::detail {
namespace {

// A handle is a slot's index below the number of times that the slot has been used.
constexpr std::uint32_t Slots = 1U << 22;

struct Slot {
    std::uint32_t handle = 0;
    void* object = nullptr;
    const void* type = nullptr;
};

struct Table {
    std::vector<Slot> slots{1};      // slot 0 stays empty: it is the null handle's
    std::deque<std::uint32_t> free;  // oldest first, so that a handle comes round again as late as possible
};

// Made by the first handle and never destroyed: objects may close their handles during exit. A plain pointer rather
// than a static of the function, because a lookup, which every record's handle takes, would test its guard each time.
constinit Table* table = nullptr;

Table& TheTable() {
    if (!table) table = new Table;
    return *table;
}

}  // namespace

std::uint32_t OpenHandle(void* object, const void* type) {
    auto& [slots, free] = TheTable();
    if (free.empty()) {
        if (slots.size() == Slots) throw std::length_error("Too many objects are open.");
        free.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({.handle = free.back()});
    }
    Slot& slot = slots[free.front()];
    free.pop_front();
    slot = {slot.handle + Slots, object, type};
    return slot.handle;
}

void CloseHandle(std::uint32_t handle) {
    TheTable().slots[handle % Slots].object = nullptr;
    TheTable().free.push_back(handle % Slots);
}

void* FindHandle(std::uint32_t handle, const void* type) {
    if (!table) return nullptr;
    const auto& slots = table->slots;
    if (handle % Slots >= slots.size()) return nullptr;
    const Slot& slot = slots[handle % Slots];
    return slot.handle == handle && slot.type == type ? slot.object : nullptr;
}

void ThrowStaleHandle() { throw std::logic_error("A record refers to a drawing or object that is no longer open."); }

}  // namespace zk::detail
