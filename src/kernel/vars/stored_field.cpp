/*
 * Turns variables into stored bytes and back by way of table rows. A row captures a reference to
 * its variable in a write and a read function, and WriteFields and ReadFields hand these just the
 * slice of the area that the row claims. The functions index that slice unchecked, so a row's size
 * has to cover all that they touch.
 */
#include "kernel/vars/stored_field.h"

#include <algorithm>
#include <string_view>

namespace zk {
namespace {

// Filling comes first so that a shorter text leaves nothing of a longer one behind it; a text that
// is too long is cut.
void Put(std::string_view text, std::span<std::byte> bytes, char filler) {
    std::ranges::fill(bytes, static_cast<std::byte>(filler));
    std::memcpy(bytes.data(), text.data(), std::min(text.size(), bytes.size()));
}

std::string AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void WriteFields(const Layout& layout, std::span<std::byte> area) {
    for (const StoredField& field : layout) {
        // A field must fit whole: 8 bytes at offset 1770 are skipped in an area of 1771.
        if (field.offset + field.size <= area.size()) field.write(area.subspan(field.offset, field.size));
    }
}

void ReadFields(const Layout& layout, std::span<const std::byte> area) {
    for (const StoredField& field : layout) {
        if (field.offset + field.size <= area.size()) field.read(area.subspan(field.offset, field.size));
    }
}

StoredField Field(std::size_t offset, bool& variable) {
    return {
        .offset = offset,
        .size = 1,
        .write = [&variable](std::span<std::byte> bytes) { bytes[0] = static_cast<std::byte>(variable); },
        .read = [&variable](std::span<const std::byte> bytes) { variable = bytes[0] != std::byte{0}; },
    };
}

// Writing changes one bit of the byte that is already there, so the neighbours' bits survive. Bit
// 3 gives the mask 0x08; `bit` must lie in 0 to 7.
StoredField Bit(std::size_t offset, int bit, bool& variable) {
    const std::byte mask = std::byte{1} << bit;
    return {
        .offset = offset,
        .size = 1,
        .write = [&variable,
                  mask](std::span<std::byte> bytes) { bytes[0] = variable ? bytes[0] | mask : bytes[0] & ~mask; },
        .read = [&variable, mask](std::span<const std::byte> bytes) { variable = (bytes[0] & mask) == mask; },
        .mask = mask,
    };
}

// The length has a single byte, so `capacity` may be 255 at most.
StoredField Text(std::size_t offset, std::string& variable, std::size_t capacity) {
    return {
        .offset = offset,
        .size = capacity + 1,
        .write =
            [&variable, capacity](std::span<std::byte> bytes) {
                bytes[0] = static_cast<std::byte>(std::min(variable.size(), capacity));
                Put(variable, bytes.subspan(1), '\0');
            },
        .read =
            [&variable, capacity](std::span<const std::byte> bytes) {
                // A stored length of 200 with a capacity of 80 is read as 80, which keeps the
                // slice inside the field.
                variable = AsText(bytes.subspan(1, std::min(std::to_integer<std::size_t>(bytes[0]), capacity)));
            },
    };
}

// Reading does not trim, so the blanks come back as part of the text.
StoredField PaddedText(std::size_t offset, std::string& variable, std::size_t length) {
    return {
        .offset = offset,
        .size = length,
        .write = [&variable](std::span<std::byte> bytes) { Put(variable, bytes, ' '); },
        .read = [&variable](std::span<const std::byte> bytes) { variable = AsText(bytes); },
    };
}

// Shifts add up, so a record's rows can be nested in a larger record.
Layout At(std::size_t offset, Layout layout) {
    for (StoredField& field : layout) field.offset += offset;
    return layout;
}

Layout Join(std::initializer_list<Layout> parts) {
    Layout all;
    for (const Layout& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace zk
