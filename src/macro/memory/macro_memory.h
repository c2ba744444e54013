// A compiled macro's one flat address space: its file at address 0, zero-filled to 8 MiB. Code, global data and the
// argument stack all lie in it, and every access is checked against its end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/result.h"
#include "kernel/records/address.h"

namespace zk {

using MacroAddr = std::uint32_t;

class MacroMemory {
public:
    static constexpr std::size_t Size = 8 * 1024 * 1024;
    static constexpr MacroAddr CodeLimit = 0x7F0000;  // the last address the machine fetches from; the stack's limit
    static constexpr std::size_t CopyPiece = 256;

    // A memory of zeros, as before a file is loaded.
    MacroMemory();
    // The image of a macro file; a file larger than the memory is refused.
    static Result<MacroMemory> FromBytes(std::string_view bytes);
    static Result<MacroMemory> MacroOpen(const FilePath& name);

    // The copies in and out of the memory. One that would leave it moves nothing, reads zeros and answers false.
    bool Macro_get(void* dest, MacroAddr address, std::size_t length) const;
    bool Macro_put(const void* source, MacroAddr address, std::size_t length);

    // The same for the running macro: a copy that would leave the memory also raises the fault, which stops it.
    bool MacroGet(void* dest, MacroAddr address, std::size_t length);
    bool MacroPut(const void* source, MacroAddr address, std::size_t length);
    // Copies within the memory, forward, in pieces of at most CopyPiece bytes.
    void MacroCopy(MacroAddr source, MacroAddr dest, std::size_t length);

    std::uint8_t GetByte(MacroAddr address);
    std::int16_t GetInt(MacroAddr address);
    std::int32_t GetLong(MacroAddr address);
    MacroAddr GetAddr(MacroAddr address);
    double GetReal(MacroAddr address);  // a single, widened
    lgl_addr GetEntAddr(MacroAddr address);
    // A short string (length byte, then characters), cut to capacity characters.
    std::string MacroGetStr(MacroAddr address, std::size_t capacity = 255);

    void PutByte(MacroAddr address, std::uint8_t value);
    void PutInt(MacroAddr address, std::int16_t value);
    void PutLong(MacroAddr address, std::int32_t value);
    void PutAddr(MacroAddr address, MacroAddr value);
    void PutReal(MacroAddr address, double value);  // narrowed to a single
    void PutEntAddr(MacroAddr address, lgl_addr value);
    void PutStr(MacroAddr address, std::string_view text);  // at most 255 characters are written

    // The first fault raised since the last Clear: an access outside the memory, or what the stack or the machine
    // raised through Raise. Only the first counts, because what follows it works on zeros.
    const std::optional<Msg>& Fault() const { return fault_; }
    void Raise(Msg message);
    void ClearFault() { fault_.reset(); }

private:
    std::vector<std::byte> bytes_;
    std::optional<Msg> fault_;
};

// A database address in the four bytes that a macro holds: the page in the low half, the offset in the high half,
// each sign-extended when unpacked, so that page -1 stays nil.
std::uint32_t PackAddress(lgl_addr address);
lgl_addr UnpackAddress(std::uint32_t packed);

// A double narrowed to a single; one that a single cannot hold becomes 0, as the stack wants it.
float NarrowOrZero(double value);

}  // namespace zk
