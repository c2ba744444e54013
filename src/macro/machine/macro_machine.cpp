/*
 * Executes a macro's byte code one instruction at a time. MacroRun repeats MacroStep until the
 * status leaves Running or an instruction asks for a state; the program counter stays where it is,
 * so the next MacroRun goes on behind that instruction. MacroStep reads the op, follows an escape
 * to another table and acts on the row found there. Memory faults are collected during the
 * instruction and become a stop after it. The code address and the stack have to be set before the
 * first run.
 */
#include "macro/machine/macro_machine.h"

#include <string>
#include <utility>

#include "engine/machine/state_id.h"
#include "kernel/store/db_error.h"
#include "macro/machine/op_table.h"
#include "macro/messages.h"

namespace zk {

MacroMachine::MacroMachine(MacroMemory& memory, MacroHost& host, std::uint32_t seed)
    : memory_(&memory), host_(&host), stack_(memory), random_(seed) {}

void MacroMachine::MacroSetCode(MacroAddr address) {
    pc_ = address;
    position_ = 0;
    secondPosition_ = 0;
}

void MacroMachine::MacroSetStack(MacroAddr address) { stack_.Reset(address); }

void MacroMachine::SetPosition(int first, int second) {
    position_ = static_cast<std::int16_t>(first);
    secondPosition_ = static_cast<std::int16_t>(second);
}

void MacroMachine::MacroError(Msg message) {
    if (status_ == Status::Stopped) {
        return;  // the first stop is the one that says what went wrong
    }
    host_->ReportError(GetMsg(message) + " " + std::to_string(position_));
    status_ = Status::Stopped;
}

// Follows the static links outward: each frame keeps its link in the 4 bytes below it, where Call
// pushed it. Level 0 is the current frame, and level 2 reads two links. A fault ends the walk, so
// a bad link is not followed further.
MacroAddr MacroMachine::Frame(unsigned level) {
    MacroAddr frame = fp_;
    for (unsigned i = 0; i < level && !memory_->Fault(); ++i) {
        frame = memory_->GetAddr(frame - 4);
    }
    return frame;
}

bool MacroMachine::MacroFetchOp(std::uint8_t& op) {
    if (pc_ > MacroMemory::CodeLimit) {
        MacroError(msg::MacroCodeOutOfRange);
        return false;
    }
    op = memory_->GetByte(pc_);
    pc_ += 1;
    return true;
}

void MacroMachine::MacroFetch(void* dest, std::size_t size) {
    memory_->MacroGet(dest, pc_, size);
    pc_ += static_cast<MacroAddr>(size);
}

namespace {

struct Escape {
    OpTable table;
    const char* unknownBox;  // shown before the stop, for the escapes that have one
};

std::optional<Escape> EscapeOf(std::uint8_t op) {
    switch (op) {
    case EscapeFirst: return Escape{OpTable::Escape222, nullptr};
    case EscapeSecond: return Escape{OpTable::Escape223, "Unknown op in opcode 2 : "};
    case EscapeThird: return Escape{OpTable::Escape224, "unknown op in opcode3 : "};
    default: return std::nullopt;
    }
}

}  // namespace

// The drawing refuses what a built-in asked of it: the macro stops with the reason, and the drawing stays open.
void MacroMachine::RunCore(const OpRow& row) {
    try {
        row.run(*this);
    } catch (const EZandrikInvalidOperation& refused) {
        if (status_ != Status::Stopped) {
            host_->ReportError(std::string(refused.what()) + " " + std::to_string(position_));
            status_ = Status::Stopped;
        }
    }
}

StateId MacroMachine::MacroStep() {
    std::uint8_t op = 0;
    if (!MacroFetchOp(op)) {
        return StateId::None;
    }
    std::span<const OpRow> rows = OpRows(OpTable::Main);
    std::uint8_t code = op;
    const char* unknownBox = nullptr;
    if (const auto escape = EscapeOf(op)) {
        if (!MacroFetchOp(code)) {
            return StateId::None;
        }
        rows = OpRows(escape->table);
        unknownBox = escape->unknownBox;
    }
    // The tables differ in length, and a code past the end takes a default row in place of a read
    // outside the vector.
    const OpRow row = code < rows.size() ? rows[code] : OpRow{};
    StateId next = StateId::None;
    switch (row.kind) {
    case OpRow::Kind::Undefined:
        if (unknownBox) {
            host_->ShowBox(unknownBox + std::to_string(code));
        }
        MacroError(msg::MacroUnknownOp);
        break;
    case OpRow::Kind::Builtin: MacroError(msg::MacroUnknownOp); break;
    case OpRow::Kind::Core: RunCore(row); break;
    case OpRow::Kind::Yield: next = row.state; break;
    case OpRow::Kind::Command:
        if (row.slabFlag >= 0) {
            host_->SetPolygonOrSlab(row.slabFlag + 1);
        }
        next = row.state;
        break;
    }
    // Cleared here so that the fault is reported once and does not stop a later run; if the
    // instruction has already stopped the macro, MacroError keeps that first message.
    if (memory_->Fault()) {
        const Msg fault = *memory_->Fault();
        memory_->ClearFault();
        MacroError(fault);
    }
    // An instruction that stopped or ended the macro starts no state, even if its row names one.
    return status_ == Status::Running ? next : StateId::None;
}

StateId MacroMachine::MacroRun() {
    status_ = Status::Running;
    hintsSuppressed_ = false;
    hintsAllowed_ = true;
    running_ = true;
    StateId next = StateId::None;
    for (int steps = 1; status_ == Status::Running && next == StateId::None; ++steps) {
        next = MacroStep();
        // A pause noted during this step makes the question due at once; otherwise it comes at
        // steps 4096, 8192 and so on.
        const bool due = steps % BreakPollSteps == 0 || std::exchange(paused_, false);
        if (due && status_ == Status::Running && host_->BreakRequested() != 0) {
            MacroError(msg::MacroBroken);
            next = StateId::None;
        }
    }
    running_ = false;
    return next;
}

}  // namespace zk
