/*
 * Packs icon pictures into one block of bytes and finds them there again by name. The writer sorts
 * the icons, then lays down header, index, names and pixels, and the reader checks that same
 * layout once before it keeps views into the bytes. Both sides rest on one order: the picture at a
 * position belongs to the index entry at that position, and sorted names allow a binary search.
 * The lookups do no bounds checks of their own, since they run only on a pack that passed the
 * checks when it was opened.
 */
#include "mainwindow/toolbars/icon_pack.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ranges>
#include <stdexcept>
#include <type_traits>

namespace zk {
namespace {

constexpr std::array<char, 8> Magic{'Z', 'K', 'I', 'C', 'O', 'N', 'S', '1'};
// Reads as another number in the other byte order, whose pixels would show in the wrong colours.
constexpr std::uint32_t ByteOrderMark = 0x01020304;
// A cache line: more than any access to the pixels needs.
constexpr std::uint32_t PixelAlignment = 64;
// Bounds for what a damaged header may claim, so that no size that is worked out from it can overflow.
constexpr std::uint32_t MostIcons = 1U << 16;
// A picture of this side takes 256 * 256 * 4 = 262144 bytes, so 65536 of them pass what 32 bits
// can hold; that is why the reader adds up sizes in 64 bits.
constexpr int LargestSide = 256;

// Copied to and from the file as raw memory, so the order and width of the fields are the file
// format. Eight characters and five 32-bit numbers make 28 bytes with no padding.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t byteOrder;
    std::uint32_t side;
    std::uint32_t count;
    std::uint32_t namesSize;
    std::uint32_t pixelsStart;  // from the start of the file
};
static_assert(sizeof(Header) == 28 && std::is_trivially_copyable_v<Header>);

struct Entry {
    std::uint32_t nameStart;  // in the names
    std::uint32_t nameLength;
};
static_assert(sizeof(Entry) == 8 && std::is_trivially_copyable_v<Entry>);

// The cast comes first so that the whole product is worked out in size_t. A side of 16 gives 16 *
// 16 * 4 = 1024 bytes.
std::size_t PictureBytes(int side) { return static_cast<std::size_t>(side) * side * IconPixelBytes; }

template <class T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    const auto* start = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), start, start + sizeof value);
}

// Copies the entry out instead of pointing into the bytes. The position must be below the count of
// the pack.
Entry EntryAt(std::span<const std::byte> index, std::size_t position) {
    Entry entry;
    std::memcpy(&entry, index.data() + position * sizeof entry, sizeof entry);
    return entry;
}

// The view points into the names and has no null at its end, so its length must go with it. The
// entry must have been checked against the size of the names.
std::string_view NameOf(std::span<const std::byte> names, Entry entry) {
    return {reinterpret_cast<const char*>(names.data()) + entry.nameStart, entry.nameLength};
}

}  // namespace

std::string IconPackName(int side) { return "icons-" + std::to_string(side) + ".pack"; }

std::vector<std::byte> WriteIconPack(int side, std::vector<PackedIcon> icons) {
    // Puts twins next to each other for the check below, and gives the order by bytes that the
    // reader demands.
    std::ranges::sort(icons, {}, &PackedIcon::name);
    if (std::ranges::adjacent_find(icons, {}, &PackedIcon::name) != icons.end()) {
        throw std::invalid_argument("two icons of one name");
    }
    std::string names;
    for (const PackedIcon& icon : icons) {
        if (icon.name.empty() || icon.pixels.size() != PictureBytes(side)) {
            throw std::invalid_argument("an icon without a name or of another side: " + icon.name);
        }
        names += icon.name;
    }

    const std::size_t namesEnd = sizeof(Header) + icons.size() * sizeof(Entry) + names.size();
    // Rounds up to the next multiple of 64. Two icons named "open" and "save" end their names at
    // 28 + 2 * 8 + 8 = 52, so the pixels start at 64.
    const std::size_t pixelsStart = (namesEnd + PixelAlignment - 1) / PixelAlignment * PixelAlignment;
    std::vector<std::byte> bytes;
    bytes.reserve(pixelsStart + icons.size() * PictureBytes(side));
    Append(bytes,
           Header{Magic, ByteOrderMark, static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(icons.size()),
                  static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(pixelsStart)});
    // Names lie end to end without separators, so each starts where the last one stopped: "open"
    // and "save" get {0, 4} and {4, 4}.
    std::uint32_t nameStart = 0;
    for (const PackedIcon& icon : icons) {
        const auto nameLength = static_cast<std::uint32_t>(icon.name.size());
        Append(bytes, Entry{nameStart, nameLength});
        nameStart += nameLength;
    }
    const auto* nameBytes = reinterpret_cast<const std::byte*>(names.data());
    bytes.insert(bytes.end(), nameBytes, nameBytes + names.size());
    // Fills the gap up to the pixels with zero bytes.
    bytes.resize(pixelsStart);
    for (const PackedIcon& icon : icons) bytes.insert(bytes.end(), icon.pixels.begin(), icon.pixels.end());
    return bytes;
}

// The members are set only after the last check, so each early return leaves an empty pack in
// which Find finds nothing.
IconPack::IconPack(std::span<const std::byte> bytes, int side) {
    Header header;
    if (side <= 0 || side > LargestSide || bytes.size() < sizeof header) return;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != Magic || header.byteOrder != ByteOrderMark || header.side != static_cast<std::uint32_t>(side) ||
        header.count > MostIcons) {
        return;
    }
    const std::size_t pictureBytes = PictureBytes(side);
    const std::uint64_t namesStart = sizeof header + std::uint64_t{header.count} * sizeof(Entry);
    // The names must end before the pixels, and the pixels must end exactly where the bytes do:
    // two icons of side 16 with pixels from 64 need 64 + 2 * 1024 = 2112 bytes, and one more or
    // less refuses the pack.
    if (namesStart + header.namesSize > header.pixelsStart || header.pixelsStart % PixelAlignment != 0 ||
        header.pixelsStart + std::uint64_t{header.count} * pictureBytes != bytes.size() ||
        reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::uint32_t) != 0) {
        return;
    }

    const std::span<const std::byte> index = bytes.subspan(sizeof header, namesStart - sizeof header);
    const std::span<const std::byte> names = bytes.subspan(namesStart, header.namesSize);
    std::string_view previous;
    for (std::size_t position = 0; position < header.count; ++position) {
        const Entry entry = EntryAt(index, position);
        // Added in 64 bits, because two large 32-bit numbers could wrap round to a sum that seems
        // to fit.
        if (entry.nameLength == 0 || std::uint64_t{entry.nameStart} + entry.nameLength > names.size()) return;
        // In order and without twins, or a search could miss a name that is there.
        const std::string_view name = NameOf(names, entry);
        if (position > 0 && !(previous < name)) return;
        previous = name;
    }
    index_ = index;
    names_ = names;
    pixels_ = bytes.subspan(header.pixelsStart);
    count_ = header.count;
    pictureBytes_ = pictureBytes;
}

std::string_view IconPack::NameAt(std::size_t position) const { return NameOf(names_, EntryAt(index_, position)); }

std::optional<std::span<const std::byte>> IconPack::Find(std::string_view name) const {
    const auto positions = std::views::iota(std::size_t{0}, count_);
    // Searches the positions themselves and reads a name only for those that it compares. In an
    // empty pack it ends at once at the end, which must be tested before NameAt is called.
    const auto found = std::ranges::lower_bound(positions, name, {}, [this](std::size_t at) { return NameAt(at); });
    if (found == positions.end() || NameAt(*found) != name) return std::nullopt;
    return pixels_.subspan(*found * pictureBytes_, pictureBytes_);
}

}  // namespace zk
