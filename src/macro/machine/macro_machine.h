// The byte-code machine that runs a compiled macro: its registers, the fetch-and-step loop, and the hand-over to the
// state machine whenever an instruction needs the user.
#pragma once

#include <cstdint>
#include <random>

#include "base/message.h"
#include "engine/machine/state_number.h"
#include "macro/machine/macro_host.h"
#include "macro/memory/macro_memory.h"
#include "macro/memory/macro_stack.h"

namespace zk {

struct OpRow;

class MacroMachine {
public:
    enum class Status : std::uint8_t { Running = 0, Ended = 1, EndedTyping = 2, Stopped = 3 };

    // The memory and the host outlive the machine. The random generator is seeded once, here.
    MacroMachine(MacroMemory& memory, MacroHost& host, std::uint32_t seed);

    // Runs until the program ends or stops, or an instruction asks for a state, which is returned (else none).
    // Every poll interval the host is asked for a break, which stops the macro.
    StateId MacroRun();
    // Carries out one instruction; what it asks for is returned.
    StateId MacroStep();

    void MacroSetCode(MacroAddr address);
    void MacroSetStack(MacroAddr address);
    // Stops the machine: the message, a blank and the position go to the error line.
    void MacroError(Msg message);

    Status GetStatus() const { return status_; }
    MacroAddr ProgramCounter() const { return pc_; }
    MacroAddr FramePointer() const { return fp_; }
    int Position() const { return position_; }
    bool MacroHintsAllowed() const { return hintsAllowed_; }
    bool MacroHintsSuppressed() const { return hintsSuppressed_; }
    void MacroSetHintsAllowed(bool allowed) { hintsAllowed_ = allowed; }
    void SetHintsSuppressed(bool suppressed) { hintsSuppressed_ = suppressed; }
    bool Running() const { return running_; }
    // The instruction waited for the user: the next step asks at once whether the user has broken off.
    void NotePause() { paused_ = true; }

    MacroMemory& Memory() { return *memory_; }
    MacroStack& Stack() { return stack_; }
    MacroHost& Host() { return *host_; }

    // The instructions need these; nothing else should.
    bool MacroFetchOp(std::uint8_t& op);
    void MacroFetch(void* dest, std::size_t size);
    template <class T>
    T Fetch() {
        T value{};
        MacroFetch(&value, sizeof value);
        return value;
    }
    // Reads an operand without moving past it.
    std::uint16_t PeekWord(MacroAddr offset = 0) { return static_cast<std::uint16_t>(memory_->GetInt(pc_ + offset)); }
    void Jump(MacroAddr address) { pc_ = address; }
    void SetFramePointer(MacroAddr address) { fp_ = address; }
    void SetPosition(int first, int second);
    void SetStatus(Status status) { status_ = status; }
    // The frame of the procedure level steps out from the current one.
    MacroAddr Frame(unsigned level);
    std::mt19937& Random() { return random_; }

    // How many instructions pass between two questions for a break.
    static constexpr int BreakPollSteps = 4096;

private:
    void RunCore(const OpRow& row);

    MacroMemory* memory_;
    MacroHost* host_;
    MacroStack stack_;
    Status status_ = Status::Ended;
    MacroAddr pc_ = 0;
    MacroAddr fp_ = 0;
    std::int16_t position_ = 0;
    std::int16_t secondPosition_ = 0;
    bool hintsAllowed_ = true;
    bool hintsSuppressed_ = false;
    bool running_ = false;
    bool paused_ = false;
    std::mt19937 random_;
};

}  // namespace zk
