#include "kernel/records/handle.h"

#include <sys/mman.h>

#include <deque>
#include <new>
#include <stdexcept>

namespace zk::detail {
namespace {

struct Table {
    // Room for every slot that there can be, mapped at once so that it never moves: the kernel gives the pages zeroed,
    // and only as they are first written. From the heap it would be cleared whole where the heap's reserve had been
    // written before. Slot 0 stays empty: it is the null handle's.
    HandleSlot* slots = nullptr;
    std::uint32_t used = 1;
    std::deque<std::uint32_t> free;  // oldest first, so that a handle comes round again as late as possible
};

// Made by the first handle and never destroyed: objects may close their handles during exit.
constinit Table* table = nullptr;

Table& TheTable() {
    if (table) return *table;
    void* const room = mmap(nullptr, HandleSlots * sizeof(HandleSlot), PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) throw std::bad_alloc();
    auto* slots = static_cast<HandleSlot*>(room);
    table = new Table{.slots = slots};
    liveSlots.first = slots;
    liveSlots.count.store(table->used, std::memory_order_release);
    return *table;
}

}  // namespace

constinit LiveSlots liveSlots;

std::uint32_t OpenHandle(void* object, const void* type) {
    Table& table = TheTable();
    if (table.free.empty()) {
        if (table.used == HandleSlots) throw std::length_error("Too many objects are open.");
        table.slots[table.used] = {.handle = table.used};
        table.free.push_back(table.used++);
        liveSlots.count.store(table.used, std::memory_order_release);
    }
    HandleSlot& slot = table.slots[table.free.front()];
    table.free.pop_front();
    slot = {slot.handle + HandleSlots, object, type};
    return slot.handle;
}

void CloseHandle(std::uint32_t handle) {
    Table& table = TheTable();
    table.slots[handle % HandleSlots].object = nullptr;
    table.free.push_back(handle % HandleSlots);
}

void ThrowStaleHandle() { throw std::logic_error("A record refers to a drawing or object that is no longer open."); }

}  // namespace zk::detail
