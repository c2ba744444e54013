/*
 * Places the header text, the layer count and the chain heads at their fixed offsets in page 0,
 * and reads the text and the heads back. One table of offsets serves both directions for the
 * heads, so that writing and reading cannot drift apart. The file kind decides which title and
 * version are written, and the version of the variables decides which heads are read.
 */
#include "kernel/model/header/header_layout.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/short_string.h"
#include "kernel/vars/vars_layout.h"

namespace zk {
namespace {

constexpr std::size_t TextOffset = 64;
constexpr std::size_t TextLength = 36;
// "Zandrik drawing file. version " is 30 characters long; with "13.00" and the closing space that
// makes the 36 of TextLength. A title must therefore have seven characters, as "drawing" and "lyr
// set" do, or UnpackHeaderText will not find the version.
constexpr std::size_t VersionInText = 30;
constexpr std::size_t LayerCountOffset = 464;
constexpr std::size_t SetTableOffset = 4992;  // where the second area of the variables ends

struct KindOfFile {
    std::string_view title;
    FileVersion version;
    int varsVersion;
};

// In the order of FileKind.
constexpr KindOfFile KindsOfFile[] = {
    {"drawing", FileVersion::V13, CurrentVarsVersion},
    {"drawing", FileVersion::V11, 110800},
    {"drawing", FileVersion::V12, 120800},
    {"lyr set", FileVersion::V13, CurrentVarsVersion},
};

const KindOfFile& Describe(FileKind kind) { return KindsOfFile[static_cast<int>(kind)]; }

struct StoredHead {
    std::size_t offset;
    std::span<std::byte> bytes;
    int sinceVersion = 0;
};

// The spans point into `heads`, which must outlive the table: writing through them fills the heads
// themselves. An entry without a version belongs to every file.
auto HeadLayout(ChainHeads& heads) {
    return std::to_array<StoredHead>({
        {448, WritableBytesOf(heads.layers)},
        {1838, WritableBytesOf(heads.systemAttributes)},
        {2148, WritableBytesOf(heads.varTexts)},
        {2174, WritableBytesOf(heads.lineTypes)},
        {2192, WritableBytesOf(heads.hatches)},
        {2283, WritableBytesOf(heads.materials), FirstObjectsVarsVersion},
        {2299, WritableBytesOf(heads.penStyles), FirstObjectsVarsVersion},
        {2337, WritableBytesOf(heads.objectDefaults), FirstObjectsVarsVersion},
        {SetTableOffset, WritableBytesOf(heads.sets)},
        {5568, WritableBytesOf(heads.symbolTable)},
    });
}

}  // namespace

void PackHeaderText(FileKind kind, PageBytes page) {
    const KindOfFile& file = Describe(kind);
    const ShortString<TextLength> text =
        fmt::format("Zandrik {} file. version {} ", file.title, VersionText(file.version));
    std::ranges::copy(BytesOf(text), &page[TextOffset]);
}

HeaderResult UnpackHeaderText(ConstPageBytes page) {
    if (page[TextOffset] != std::byte{TextLength}) return HeaderError::NoHeaderText;
    const std::string_view text(reinterpret_cast<const char*>(&page[TextOffset + 1]), TextLength);
    if (const auto version = ParseVersionText(text.substr(VersionInText, VersionText().size()))) return *version;
    return HeaderError::UnknownVersion;
}

int VarsVersionOf(FileKind kind) { return Describe(kind).varsVersion; }

void PackChainHeads(const ChainHeads& heads, int layerCount, PageBytes page) {
    // HeadLayout hands out writable spans, which the const heads cannot give.
    ChainHeads copy = heads;
    for (const StoredHead& head : HeadLayout(copy)) std::ranges::copy(head.bytes, &page[head.offset]);
    std::ranges::copy(BytesOf(layerCount), &page[LayerCountOffset]);
}

ChainHeads UnpackChainHeads(ConstPageBytes page, int varsVersion) {
    ChainHeads heads;
    for (const StoredHead& head : HeadLayout(heads)) {
        // The bytes at this offset are no chain head in so old a file, so the head keeps its empty
        // start value.
        if (head.sinceVersion != 0 && varsVersion < head.sinceVersion) continue;
        std::copy_n(&page[head.offset], head.bytes.size(), head.bytes.begin());
    }
    heads.symbolTable.count = PlausibleCount(heads.symbolTable.count);
    for (SelectionSetHead& set : heads.sets) set.count = PlausibleCount(set.count);
    return heads;
}

void ClearNewerAreas(PageBytes page) {
    // Both fills wipe whatever lies between the end of an old area and the start of what follows
    // it, so this has to come after the packing functions. The table of sets and all behind it
    // stay.
    std::fill(&page[MainAreaInPage + OldMainAreaSize], &page[SecondAreaInPage], std::byte{0});
    std::fill(&page[SecondAreaInPage + OldSecondAreaSize], &page[SetTableOffset], std::byte{0});
}

}  // namespace zk
