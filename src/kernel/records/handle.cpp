#include "kernel/records/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace zk::detail {
namespace {

struct Table {
    std::vector<HandleSlot> slots{1};  // slot 0 stays empty: it is the null handle's
    std::deque<std::uint32_t> free;    // oldest first, so that a handle comes round again as late as possible
};

// Made by the first handle and never destroyed: objects may close their handles during exit.
constinit Table* table = nullptr;

Table& TheTable() {
    if (!table) table = new Table;
    return *table;
}

}  // namespace

constinit LiveSlots liveSlots;

std::uint32_t OpenHandle(void* object, const void* type) {
    auto& [slots, free] = TheTable();
    if (free.empty()) {
        if (slots.size() == HandleSlots) throw std::length_error("Too many objects are open.");
        free.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({.handle = free.back()});
        liveSlots = {slots.data(), static_cast<std::uint32_t>(slots.size())};
    }
    HandleSlot& slot = slots[free.front()];
    free.pop_front();
    slot = {slot.handle + HandleSlots, object, type};
    return slot.handle;
}

void CloseHandle(std::uint32_t handle) {
    TheTable().slots[handle % HandleSlots].object = nullptr;
    TheTable().free.push_back(handle % HandleSlots);
}

void ThrowStaleHandle() { throw std::logic_error("A record refers to a drawing or object that is no longer open."); }

}  // namespace zk::detail
