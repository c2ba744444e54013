/*
 * Packs a drawing's variables, attributes and palette into one run of bytes at the end of a file,
 * and reads such a run back. Saving gathers the settings, packs them with the file's size as their
 * offset, and appends them there. Loading tries each page boundary after the first page until a
 * block parses whole, and only then touches the drawing and the palette. Writer and reader must
 * keep the same field order, since nothing in the block names its fields.
 */
#include "kernel/model/header/settings_block.h"

#include <cstring>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/store/block.h"
#include "kernel/store/page_file.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t AttribSize = sizeof(TAttribRec);
// Blocks of older writers: the record's bytes in another order, one short.
constexpr std::size_t OlderAttribSize = 365;

// The sizes below add up to 47 + 2 + 24 + 4 + 32 + 256 = 365. Byte 47 of the record is in no
// piece, so it keeps the zero that ReadAttrib puts there first.
struct Piece {
    std::size_t from;  // in the record
    std::size_t size;
};
// In the order of the older block.
constexpr Piece OlderAttribPieces[] = {{0, 47}, {48, 2}, {54, 24}, {50, 4}, {78, 32}, {110, 256}};

// 23552 / 256 = 92 bytes an entry. The two colours take 4 bytes each, which leaves 84 for the
// name.
constexpr std::size_t PaletteEntrySize = PaletteImageSize / PaletteSize;
constexpr std::size_t PaletteNameSize = PaletteEntrySize - 8;
// The division above would drop a remainder unnoticed, and the last bytes of the image would
// belong to no entry.
static_assert(PaletteEntrySize * PaletteSize == PaletteImageSize);

// Reads forward through a block; any read past the end spoils it.
class BlockReader {
public:
    BlockReader(std::span<const std::byte> bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    std::optional<std::int32_t> Integer() {
        std::int32_t value = 0;
        if (!Bytes(std::as_writable_bytes(std::span(&value, 1)))) return std::nullopt;
        return value;
    }
    bool Bytes(std::span<std::byte> into) {
        // The position is tested first because the subtraction is unsigned: position 10 in 8 bytes
        // would wrap to a huge remainder and let the read through. A read that fails copies
        // nothing and does not move the position.
        if (at_ > bytes_.size() || bytes_.size() - at_ < into.size()) return false;
        std::memcpy(into.data(), bytes_.data() + at_, into.size());
        at_ += into.size();
        return true;
    }
    // A length that must be the one expected, and the bytes that it counts.
    bool Sized(std::span<std::byte> into) { return Integer() == static_cast<std::int32_t>(into.size()) && Bytes(into); }
    // A length of at most that many, and the bytes that it counts, from the start.
    bool AtMost(std::span<std::byte> into) {
        // Bytes of `into` beyond the length keep what they held. With a length of 100 for 120
        // bytes, the last 20 are untouched, which is how a trailer falls back on its base.
        const auto length = Integer();
        return length && *length >= 0 && static_cast<std::size_t>(*length) <= into.size() &&
               Bytes(into.first(static_cast<std::size_t>(*length)));
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::span<const std::byte> bytes_;
    std::size_t at_;
};

class BlockWriter {
public:
    void Integer(std::int32_t value) { Bytes(std::as_bytes(std::span(&value, 1))); }
    void Bytes(std::span<const std::byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    void Sized(std::span<const std::byte> bytes) {
        Integer(static_cast<std::int32_t>(bytes.size()));
        Bytes(bytes);
    }
    // Empties the writer, so it comes last.
    std::vector<std::byte> Take() { return std::move(bytes_); }

private:
    std::vector<std::byte> bytes_;
};

// The length in front decides the layout: a whole record is copied as it stands, an older one is
// put together from its pieces, and any other length fails.
std::optional<TAttribRec> ReadAttrib(BlockReader& reader) {
    const auto length = reader.Integer();
    TAttribRec attribute;
    auto record = std::as_writable_bytes(std::span(&attribute, 1));
    std::ranges::fill(record, std::byte{0});
    if (length == static_cast<std::int32_t>(AttribSize)) {
        if (!reader.Bytes(record)) return std::nullopt;
    } else if (length == static_cast<std::int32_t>(OlderAttribSize)) {
        // The block is read straight on while the target jumps: its bytes 73 to 76, after 47 + 2 +
        // 24, land at 50 to 53 of the record.
        for (const Piece& piece : OlderAttribPieces) {
            if (!reader.Bytes(record.subspan(piece.from, piece.size))) return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (!IsValidKind(attribute.kind)) return std::nullopt;
    // Stored addresses and links belong to the drawing that was saved and would point at unrelated
    // blocks here. ApplySettingsBlock fills in the new drawing.
    attribute.addr = attribute.next = attribute.prev = {};
    attribute.drawing = {};
    return attribute;
}

// A count, and that many attributes.
std::optional<std::vector<TAttribRec>> ReadAttributes(BlockReader& reader, std::size_t fileSize) {
    // At 4 + 365 = 369 bytes each, a file of 4096 bytes has room for 11, so a count of 12 is
    // refused before the loop starts.
    const auto count = reader.Integer();
    // Each attribute takes at least its length and the bytes of an older record.
    if (!count || *count < 0 || static_cast<std::size_t>(*count) > fileSize / (4 + OlderAttribSize)) {
        return std::nullopt;
    }
    std::vector<TAttribRec> attributes;
    for (std::int32_t n = 0; n < *count; ++n) {
        auto attribute = ReadAttrib(reader);
        if (!attribute) return std::nullopt;
        attributes.push_back(*attribute);
    }
    return attributes;
}

// An entry has its own colour at 0, the name at 4 and the drawn colour at 88. The image starts
// zeroed, so spare bytes and the ends of names are zero.
PaletteImage PackPalette(const Palette& palette) {
    PaletteImage image{};
    for (int index = 0; index < PaletteSize; ++index) {
        std::byte* entry = image.data() + index * PaletteEntrySize;
        const TPaletteEntry& each = palette[index];
        const auto put = [](std::byte* at, Rgb colour) {
            at[0] = std::byte{colour.red};
            at[1] = std::byte{colour.green};
            at[2] = std::byte{colour.blue};
        };
        put(entry, palette.OwnColour(index));
        // At most 83 bytes are copied, so that a zero always ends the name.
        std::memcpy(entry + 4, each.name.data(), std::min(each.name.size(), PaletteNameSize - 1));
        put(entry + 4 + PaletteNameSize, each.screen);
    }
    return image;
}

void ApplyPalette(const PaletteImage& image, Palette& palette) {
    for (int index = 0; index < PaletteSize; ++index) {
        const std::byte* entry = image.data() + index * PaletteEntrySize;
        const Rgb colour{std::to_integer<std::uint8_t>(entry[0]), std::to_integer<std::uint8_t>(entry[1]),
                         std::to_integer<std::uint8_t>(entry[2])};
        // A name from a file may fill all 84 bytes without a zero, hence the bounded length below.
        const char* name = reinterpret_cast<const char*>(entry + 4);
        palette.SetPaletteColor(index, colour);
        palette.SetPaletteColorName(index, std::string_view(name, strnlen(name, PaletteNameSize)));
    }
    palette.FillPaletteDefaults();
    if (const auto background = palette.Background()) palette.AdjustPaletteToBackground(*background);
}

}  // namespace

SettingsBlock CurrentSettings(Drawing& drawing) {
    SettingsBlock block;
    PackVarsImage(drawing.Vars(), block.vars);
    for (const TAttribRec& attribute : Attributes(AttribChain(drawing))) block.attributes.push_back(attribute);
    block.palette = PackPalette(ThePalette());
    return block;
}

// The offset goes first because ReadSettingsBlock compares it with the place where it is reading:
// a block at 8192 begins with the number 8192.
std::vector<std::byte> PackSettingsBlock(const SettingsBlock& block, std::uint64_t offset) {
    BlockWriter writer;
    writer.Integer(static_cast<std::int32_t>(offset));
    writer.Sized(block.vars.main);
    writer.Sized(block.vars.second);
    writer.Integer(static_cast<std::int32_t>(block.attributes.size()));
    for (const TAttribRec& attribute : block.attributes) writer.Sized(std::as_bytes(std::span(&attribute, 1)));
    writer.Sized(block.palette);
    return writer.Take();
}

std::optional<SettingsBlock> ReadSettingsBlock(std::span<const std::byte> file, std::size_t offset) {
    BlockReader reader(file, offset);
    SettingsBlock block;
    if (reader.Integer() != static_cast<std::int32_t>(offset) || !reader.Sized(block.vars.main) ||
        !reader.Sized(block.vars.second)) {
        return std::nullopt;
    }
    auto attributes = ReadAttributes(reader, file.size());
    if (!attributes) return std::nullopt;
    block.attributes = *std::move(attributes);
    // Bytes left over after the palette also refuse the block, so one that has had anything
    // appended to it is no longer found.
    if (!reader.Sized(block.palette) || !reader.AtEnd()) return std::nullopt;
    return block;
}

// The first number has to be there, but its value is not compared, and bytes after the palette are
// accepted. The attributes come from the file alone: a count of zero leaves none, whatever `base`
// has.
std::optional<SettingsBlock> ReadSettingsTrailer(std::span<const std::byte> file, std::size_t offset,
                                                 const SettingsBlock& base) {
    BlockReader reader(file, offset);
    SettingsBlock block = base;
    if (!reader.Integer() || !reader.AtMost(block.vars.main) || !reader.AtMost(block.vars.second)) return std::nullopt;
    auto attributes = ReadAttributes(reader, file.size());
    if (!attributes) return std::nullopt;
    block.attributes = *std::move(attributes);
    if (!reader.AtMost(block.palette)) return std::nullopt;
    return block;
}

std::optional<std::size_t> FindSettingsBlock(std::span<const std::byte> file) {
    // Most pages fail at the first number, which would have to equal their own offset, so the scan
    // seldom parses further.
    for (std::size_t page = PageSize; page < file.size(); page += PageSize) {
        if (ReadSettingsBlock(file, page)) return page;
    }
    return std::nullopt;
}

void ApplySettingsBlock(Drawing& drawing, const SettingsBlock& block) {
    AdoptVarsImage(block.vars, drawing.Vars());
    for (TAttribRec attribute : block.attributes) {
        attribute.drawing = drawing;
        // Deleting comes before adding, so of two attributes with one name in the block the later
        // remains. Attributes of the drawing that the block does not name are kept.
        DelAtrsNamed(AttribOwner(drawing), attribute.name.view());
        (void)AddAtrToChain(AttribOwner(drawing), attribute);
    }
    ApplyPalette(block.palette, ThePalette());
}

// The file should end on a page boundary beforehand, as FindSettingsBlock looks nowhere else.
Result<> SaveDrawingSettingsBlock(Drawing& drawing, const FilePath& name) {
    auto file = File::Open(name, File::Mode::ReadWrite);
    if (!file) return file.error();
    const auto size = file->Size();
    if (!size) return size.error();
    const std::vector<std::byte> block = PackSettingsBlock(CurrentSettings(drawing), *size);
    // A write that fails may have left part of the block behind, so the file is cut back to its
    // old size. The caller gets the error of the write, not of the cut.
    if (auto written = file->WriteAt(*size, block); !written) {
        (void)file->Resize(*size);
        return written;
    }
    return file->Close();
}

bool LoadDrawingSettingsBlock(Drawing& drawing, const FilePath& name) {
    const Result<std::string> content = ReadFile(name);
    if (!content) return false;
    const auto bytes = std::as_bytes(std::span(*content));
    const auto offset = FindSettingsBlock(bytes);
    const auto block = offset ? ReadSettingsBlock(bytes, *offset) : std::nullopt;
    if (!block) return false;
    ApplySettingsBlock(drawing, *block);
    return true;
}

}  // namespace zk
