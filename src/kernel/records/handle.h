// The 32-bit reference that a record keeps to a live object. A record may outlive the object, or come back from a
// macro with any bits in it; its handle then leads to nothing, never to freed memory.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/scoped.h"

namespace zk {

template <class T>
class HandleTarget;

namespace detail {

// A handle is a slot's index below the number of times that the slot has been used.
inline constexpr std::uint32_t HandleSlots = 1U << 22;

struct HandleSlot {
    std::uint32_t handle = 0;
    void* object = nullptr;
    const void* type = nullptr;
};

// The table's slots, which stay where they are for as long as the program runs, and how many are in use. Every
// record's handle is looked up through these, inline, so that a lookup costs a few instructions rather than a call.
// Threads that work beside the one that makes and ends objects may look up the handles of those that live meanwhile:
// a slot in use is written only when its object opens or closes, and a new one is counted once it is written.
struct LiveSlots {
    const HandleSlot* first = nullptr;
    std::atomic<std::uint32_t> count = 0;  // none before the first handle
};
extern LiveSlots liveSlots;

std::uint32_t OpenHandle(void* object, const void* type);
void CloseHandle(std::uint32_t handle);
[[noreturn]] void ThrowStaleHandle();

inline void* FindHandle(std::uint32_t handle, const void* type) {
    const std::uint32_t index = handle % HandleSlots;
    if (index >= liveSlots.count.load(std::memory_order_acquire)) return nullptr;
    const HandleSlot& slot = liveSlots.first[index];
    return slot.handle == handle && slot.type == type ? slot.object : nullptr;
}

template <class T>
inline char typeTag;  // its address tells the types apart

}  // namespace detail

#pragma pack(push, 1)
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    Handle(const HandleTarget<T>& target) : value_(target.handle_) {}

    // The object, or null when there is none any more.
    T* get() const { return static_cast<T*>(detail::FindHandle(value_, &detail::typeTag<T>)); }
    explicit operator bool() const { return get() != nullptr; }

    // These throw when there is no object.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* object = get()) return *object;
        detail::ThrowStaleHandle();
    }

    constexpr bool operator==(const Handle&) const = default;

private:
    std::uint32_t value_ = 0;
};
#pragma pack(pop)

// The base of a class that handles can refer to: `class Drawing : public HandleTarget<Drawing>`.
template <class T>
class HandleTarget : Pinned {
protected:
    explicit HandleTarget(T* self) : handle_(detail::OpenHandle(self, &detail::typeTag<T>)) {}
    ~HandleTarget() { detail::CloseHandle(handle_); }

private:
    friend class Handle<T>;
    std::uint32_t handle_;
};

}  // namespace zk
