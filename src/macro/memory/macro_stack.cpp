/*
 * Pushes and pops blocks on the macro's argument stack, which lies inside MacroMemory, so the
 * bytes go through its checked copies. A push writes at the pointer and then raises it; a pop
 * lowers the pointer first and reads there. The memory keeps the faults, not the stack.
 */
#include "macro/memory/macro_stack.h"

#include <array>
#include <cstring>

#include "macro/messages.h"

namespace zk {

bool MacroStack::PushBlock(const void* source, std::size_t n) {
    if (pointer_ >= limit_) {
        memory_->Raise(msg::MacroStackFull);
        return false;
    }
    const bool stored = memory_->MacroPut(source, pointer_, n);
    pointer_ += static_cast<MacroAddr>(n);
    return stored;
}

bool MacroStack::Move(int n) {
    // Summed in 64 bits, so that a large n cannot wrap. Landing on the limit is allowed: from
    // 0x7EFFFC, 4 passes and 5 raises 76.
    if (n > 0 && static_cast<std::int64_t>(pointer_) + n > limit_) {
        memory_->Raise(msg::MacroStackFull);
        return false;
    }
    pointer_ += static_cast<MacroAddr>(n);
    return true;
}

bool MacroStack::PopBlock(void* dest, std::size_t n) {
    if (pointer_ == base_) {
        std::memset(dest, 0, n);
        memory_->Raise(msg::MacroStackEmpty);
        return false;
    }
    pointer_ -= static_cast<MacroAddr>(n);
    return memory_->MacroGet(dest, pointer_, n);
}

bool MacroStack::PushFrom(MacroAddr address, std::size_t n) {
    if (pointer_ >= limit_) {
        memory_->Raise(msg::MacroStackFull);
        return false;
    }
    memory_->MacroCopy(address, pointer_, n);
    pointer_ += static_cast<MacroAddr>(n);
    // Also false while an earlier fault has not been cleared.
    return !memory_->Fault();
}

bool MacroStack::PopTo(MacroAddr address, std::size_t n) {
    if (pointer_ == base_) {
        memory_->Raise(msg::MacroStackEmpty);
        return false;
    }
    pointer_ -= static_cast<MacroAddr>(n);
    memory_->MacroCopy(pointer_, address, n);
    return !memory_->Fault();
}

void MacroStack::PushReal(double value) {
    const float single = NarrowOrZero(value);
    PushBlock(&single, sizeof single);
}

}  // namespace zk
