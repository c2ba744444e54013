/*
 * Holds a macro's memory as one block of Size bytes and moves typed values in and out by address.
 * Typed reads and writes go through MacroGet and MacroPut, which wrap the quiet, bounds-checked
 * Macro_get and Macro_put and record a fault when a range falls outside. Execution carries on
 * after a fault: a failed read yields zeros and a failed write changes nothing, so the caller has
 * to look at the recorded fault.
 */
#include "macro/memory/macro_memory.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/files/file_system.h"
#include "macro/messages.h"

namespace zk {

// Values are copied as raw bytes with no swapping, so the host's byte order becomes the layout of
// the memory.
static_assert(std::endian::native == std::endian::little,
              "macro memory is little-endian, as the host is assumed to be");

MacroMemory::MacroMemory() : bytes_(Size) {}

Result<MacroMemory> MacroMemory::FromBytes(std::string_view bytes) {
    if (bytes.size() > Size) {
        return Error{GetMsg(msg::MacroFileTooLarge)};
    }
    MacroMemory memory;
    std::memcpy(memory.bytes_.data(), bytes.data(), bytes.size());
    return memory;
}

Result<MacroMemory> MacroMemory::MacroOpen(const FilePath& name) {
    auto bytes = ReadFile(name);
    if (!bytes) {
        return bytes.error();
    }
    return FromBytes(*bytes);
}

bool MacroMemory::Macro_get(void* dest, MacroAddr address, std::size_t length) const {
    // Subtracting from Size, after length is known to fit, avoids the overflow that address +
    // length could meet. A 4-byte read may start at Size - 4 but not at Size - 3.
    if (length > Size || address > Size - length) {
        // The whole destination is cleared, so it must have room for length bytes even when the
        // read fails.
        std::memset(dest, 0, length);
        return false;
    }
    if (length > 0) std::memcpy(dest, bytes_.data() + address, length);
    return true;
}

bool MacroMemory::Macro_put(const void* source, MacroAddr address, std::size_t length) {
    if (length > Size || address > Size - length) {
        return false;
    }
    if (length > 0) std::memcpy(bytes_.data() + address, source, length);  // an empty text may have no bytes at all
    return true;
}

bool MacroMemory::MacroGet(void* dest, MacroAddr address, std::size_t length) {
    if (!Macro_get(dest, address, length)) {
        Raise(msg::MacroOutsideMemory);
        return false;
    }
    return true;
}

bool MacroMemory::MacroPut(const void* source, MacroAddr address, std::size_t length) {
    if (!Macro_put(source, address, length)) {
        Raise(msg::MacroOutsideMemory);
        return false;
    }
    return true;
}

// Copies through a buffer of CopyPiece bytes, checking each piece separately. On a fault it stops,
// and the pieces already written stay.
void MacroMemory::MacroCopy(MacroAddr source, MacroAddr dest, std::size_t length) {
    std::array<std::byte, CopyPiece> piece;
    for (std::size_t done = 0; done < length;) {
        const std::size_t n = std::min(CopyPiece, length - done);
        if (!MacroGet(piece.data(), static_cast<MacroAddr>(source + done), n) ||
            !MacroPut(piece.data(), static_cast<MacroAddr>(dest + done), n)) {
            return;
        }
        done += n;
    }
}

namespace {

template <class T>
T GetValue(MacroMemory& memory, MacroAddr address) {
    // Needs no initial value, because MacroGet fills it even on failure.
    T value;
    memory.MacroGet(&value, address, sizeof value);
    return value;
}

}  // namespace

std::uint8_t MacroMemory::GetByte(MacroAddr address) { return GetValue<std::uint8_t>(*this, address); }
std::int16_t MacroMemory::GetInt(MacroAddr address) { return GetValue<std::int16_t>(*this, address); }
std::int32_t MacroMemory::GetLong(MacroAddr address) { return GetValue<std::int32_t>(*this, address); }
MacroAddr MacroMemory::GetAddr(MacroAddr address) { return GetValue<MacroAddr>(*this, address); }
double MacroMemory::GetReal(MacroAddr address) { return GetValue<float>(*this, address); }
lgl_addr MacroMemory::GetEntAddr(MacroAddr address) { return UnpackAddress(GetAddr(address)); }

std::string MacroMemory::MacroGetStr(MacroAddr address, std::size_t capacity) {
    // The first byte holds the length. A stored 200 with a capacity of 80 gives 80 characters; an
    // unreadable length byte reads as 0 and gives an empty text.
    const std::size_t length = std::min<std::size_t>(GetByte(address), capacity);
    std::string text(length, '\0');
    MacroGet(text.data(), address + 1, length);
    return text;
}

void MacroMemory::PutByte(MacroAddr address, std::uint8_t value) { MacroPut(&value, address, sizeof value); }
void MacroMemory::PutInt(MacroAddr address, std::int16_t value) { MacroPut(&value, address, sizeof value); }
void MacroMemory::PutLong(MacroAddr address, std::int32_t value) { MacroPut(&value, address, sizeof value); }
void MacroMemory::PutAddr(MacroAddr address, MacroAddr value) { MacroPut(&value, address, sizeof value); }

void MacroMemory::PutReal(MacroAddr address, double value) {
    const auto single = static_cast<float>(value);
    MacroPut(&single, address, sizeof single);
}

void MacroMemory::PutEntAddr(MacroAddr address, lgl_addr value) { PutAddr(address, PackAddress(value)); }

void MacroMemory::PutStr(MacroAddr address, std::string_view text) {
    // The length must fit in one byte, so a text of 300 characters is cut to its first 255.
    const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 255));
    PutByte(address, length);
    MacroPut(text.data(), address + 1, length);
}

void MacroMemory::Raise(Msg message) {
    // Only the first fault is kept, as later ones may merely follow from it.
    if (!fault_) {
        fault_ = message;
    }
}

std::uint32_t PackAddress(lgl_addr address) {
    // Going through unsigned 16 bits stops a negative page from spreading its sign into the offset
    // half: page -1, offset 2 packs to 0x0002FFFF.
    const auto page = static_cast<std::uint16_t>(address.page);
    const auto offset = static_cast<std::uint16_t>(address.offset);
    return page | static_cast<std::uint32_t>(offset) << 16;
}

lgl_addr UnpackAddress(std::uint32_t packed) {
    return {static_cast<std::int16_t>(packed & 0xFFFF), static_cast<std::int16_t>(packed >> 16)};
}

float NarrowOrZero(double value) {
    // NaN, infinities and magnitudes beyond the float range become 0; the test comes before the
    // cast, which is undefined for finite values out of range.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
        return 0;
    }
    return static_cast<float>(value);
}

}  // namespace zk
