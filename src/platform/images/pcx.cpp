/*
 * Decodes a PCX held in memory. DecodePcx copies out the header, lets IsUsable reject layouts that
 * the rest cannot handle, unpacks the rows, picks a palette and then looks up each pixel with
 * ColourAt. The later steps index without checks of their own, so they rely on IsUsable and on the
 * length test after Unpacked.
 */
#include "platform/images/pcx.h"

#include <cstring>
#include <vector>

namespace zk {
namespace {

// Laid over the first 128 bytes of the file, so the order and widths of the fields are the format.
// The 16-bit fields are taken in the machine's byte order.
struct PcxHeader {
    std::uint8_t mark;
    std::uint8_t version;
    std::uint8_t compressed;
    std::uint8_t bitsPerPlane;
    std::uint16_t left, top, right, bottom;
    std::uint16_t resolution[2];
    char palette[48];
    std::uint8_t reserved;
    std::uint8_t planes;
    std::uint16_t bytesPerLine;  // of one plane
    char rest[60];

    // The bounds are inclusive: left 0 and right 639 make 640 columns.
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    int Depth() const { return bitsPerPlane * planes; }
    bool IsTrueColour() const { return bitsPerPlane == 8 && (planes == 3 || planes == 4); }

    // Indexed pictures have one to four planes of 1 bit, or one plane of 2, 4 or 8. The last test
    // keeps ColourAt inside its plane: 10 columns of 1 bit need 2 bytes a line, since 1 * 8 is
    // less than 10.
    bool IsUsable() const {
        const bool indexed =
            bitsPerPlane == 1 ? planes >= 1 && planes <= 4 : planes == 1 && bitsPerPlane > 0 && 8 % bitsPerPlane == 0;
        return (indexed || IsTrueColour()) && Width() > 0 && Height() > 0 && bytesPerLine * 8 >= Width() * bitsPerPlane;
    }
};
static_assert(sizeof(PcxHeader) == 128);

constexpr char FileMark = 10;
constexpr char PaletteMark = 12;
constexpr std::size_t LargePaletteSize = 3 * 256;
constexpr std::uint8_t RunBits = 0xC0;

// It grows with the data, so a header cannot ask for more memory than the file can fill.
std::vector<std::uint8_t> Unpacked(std::string_view data, std::size_t size, bool compressed) {
    std::vector<std::uint8_t> lines;
    for (std::size_t i = 0; i < data.size() && lines.size() < size; ++i) {
        const auto code = static_cast<std::uint8_t>(data[i]);
        if (!compressed || (code & RunBits) != RunBits) {
            lines.push_back(code);
        } else if (++i < data.size()) {
            // The low six bits are the count: 0xC5 0x07 gives five sevens. A last run may
            // overshoot `size` by up to 62 bytes, which the caller ignores.
            lines.insert(lines.end(), code & ~RunBits, static_cast<std::uint8_t>(data[i]));
        }
    }
    return lines;
}

std::vector<Rgb> ColoursOf(std::string_view triples) {
    std::vector<Rgb> colours;
    const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(triples[i]); };
    for (std::size_t i = 0; i + 2 < triples.size(); i += 3) colours.push_back({at(i), at(i + 1), at(i + 2)});
    return colours;
}

std::vector<Rgb> PaletteOf(const PcxHeader& header, std::string_view bytes) {
    if (header.Depth() == 1) return {{0, 0, 0}, {255, 255, 255}};
    if (header.Depth() <= 4) return ColoursOf({header.palette, sizeof header.palette});
    // The large palette is the file's last 768 bytes, with its mark just before. The size test
    // keeps that mark from being looked for inside the header.
    if (bytes.size() > sizeof header + LargePaletteSize && bytes[bytes.size() - LargePaletteSize - 1] == PaletteMark) {
        return ColoursOf(bytes.substr(bytes.size() - LargePaletteSize));
    }
    std::vector<Rgb> greys;
    // The count ends the loop, not `level`, which wraps to 0 after 255 and could never reach 256.
    for (std::uint8_t level = 0; greys.size() < 256; ++level) greys.push_back({level, level, level});
    return greys;
}

Rgb ColourAt(const PcxHeader& header, std::span<const std::uint8_t> row, int column, std::span<const Rgb> palette) {
    const int bits = header.bitsPerPlane;
    const auto sample = [&](int plane) {
        const int byte = row[plane * header.bytesPerLine + column * bits / 8];
        // The leftmost pixel has the highest bits. With 2 bits, column 5 starts at bit 10: byte 1,
        // shifted right by 8 - 2 - 2 = 4 and masked with 3.
        return static_cast<std::uint8_t>(byte >> (8 - bits - column * bits % 8) & ((1 << bits) - 1));
    };
    if (header.IsTrueColour()) return {sample(0), sample(1), sample(2)};
    int index = 0;
    // Plane 0 gives the lowest bit: samples 1, 0, 1, 1 make 1 + 4 + 8 = 13.
    for (int plane = 0; plane < header.planes; ++plane) index |= sample(plane) << plane;
    return palette[index];
}

}  // namespace

bool IsPcx(std::string_view bytes) { return bytes.size() > sizeof(PcxHeader) && bytes.front() == FileMark; }

std::optional<Image> DecodePcx(std::string_view bytes) {
    if (!IsPcx(bytes)) return std::nullopt;
    PcxHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (!header.IsUsable()) return std::nullopt;

    // A row holds its planes one after another, each bytesPerLine long. Stopping at `size` also
    // keeps Unpacked from reading a palette at the end as pixels.
    const std::size_t rowSize = std::size_t{header.bytesPerLine} * header.planes;
    const std::size_t size = rowSize * header.Height();
    const std::vector<std::uint8_t> lines = Unpacked(bytes.substr(sizeof header), size, header.compressed != 0);
    if (lines.size() < size) return std::nullopt;

    const std::vector<Rgb> palette = PaletteOf(header, bytes);
    Image image(header.Width(), header.Height());
    for (int row = 0; row < image.Height(); ++row) {
        for (int column = 0; column < image.Width(); ++column) {
            image.At(column, row) = ToPixel(ColourAt(header, std::span(lines).subspan(row * rowSize), column, palette));
        }
    }
    return image;
}

}  // namespace zk
