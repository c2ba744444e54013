/*
 * Builds the metafile in memory as one growing array of 32-bit words, to which the drawing calls
 * append whole records. The constructor leaves room for the header, and Finish fills it in last,
 * once the sizes and counts are known. The selected pen and the current position are remembered
 * between calls, so that a line repeats neither. What is drawn is also kept as marks, in the order
 * of the calls.
 */
#include "symbols/clipboard/emf_writer.h"

#include <cstring>
#include <optional>

#include "symbols/clipboard/emf_records.h"

namespace zk {
namespace {

using namespace emf;

constexpr std::int32_t EmfVersion = 0x10000;
constexpr std::int32_t HiMetric = 3;
constexpr std::int32_t SolidPen = 0;
constexpr int HeaderWords = 22;
constexpr int Handles = 4;  // the metafile's own, two pens that take turns, and the brush of the fill at hand
// UsePen takes handles 1 and 2, and 0 is the metafile's own, so the brush never displaces a pen.
constexpr std::int32_t BrushHandle = 3;
constexpr std::int32_t SolidBrush = 0;
constexpr std::int32_t Alternate = 1;  // of the fill mode: odd crossings are inside
// The high bit marks a stock object, which is selected without being created and takes up none of
// the Handles.
constexpr std::int32_t NullPen = static_cast<std::int32_t>(0x80000008);

// A reference screen of 96 dots to the inch, which readers use to size the frame in pixels.
constexpr std::int32_t DevicePixelsWide = 1920, DevicePixelsHigh = 1080;
// 1920 pixels at 96 to the inch are 20 inches, or 508 mm; 1080 pixels are 285.75 mm, rounded up.
constexpr std::int32_t DeviceMmWide = 508, DeviceMmHigh = 286;
constexpr double PixelsPerHundredthMm = 96.0 / 2540;

// Red goes in the lowest byte: red 255, green 128 and blue 0 give 0x0080FF.
std::int32_t ColourRef(Rgb colour) { return colour.red | colour.green << 8 | colour.blue << 16; }

}  // namespace

EmfWriter::EmfWriter(int width, int height) : width_(width), height_(height) {
    // The header counts as the first record, hence the 1 below.
    words_.resize(HeaderWords);
    records_ = 1;
    Record(SetMapMode, {HiMetric});
}

void EmfWriter::Record(std::uint32_t type, std::initializer_list<std::int32_t> fields) {
    RecordFields(type, std::span(fields.begin(), fields.size()));
}

void EmfWriter::RecordFields(std::uint32_t type, std::span<const std::int32_t> fields) {
    words_.push_back(static_cast<std::int32_t>(type));
    // The size is in bytes and includes the type and size words: LineTo with its two fields gives
    // 16. Readers step by it to the next record.
    words_.push_back(static_cast<std::int32_t>((2 + fields.size()) * sizeof(std::int32_t)));
    words_.insert(words_.end(), fields.begin(), fields.end());
    ++records_;
}

void EmfWriter::UsePen(Rgb colour, int width) {
    if (pen_ && pen_->first == colour && pen_->second == width) return;
    // The first pen gets handle 1, the next 2, then 1 again. The new pen is selected before the
    // old one is deleted, so the old one is out of use by then.
    const int handle = penHandle_ == 1 ? 2 : 1;
    Record(CreatePen, {handle, SolidPen, width, 0, ColourRef(colour)});
    Record(SelectObject, {handle});
    if (penHandle_ != 0) Record(DeleteObject, {penHandle_});
    penHandle_ = handle;
    pen_ = {colour, width};
}

void EmfWriter::Line(MetafilePoint from, MetafilePoint to, Rgb colour, int width) {
    UsePen(colour, width);
    // Empty before the first line, so that one always moves. Pixels and fills leave the current
    // position alone, so a path may go on after them.
    if (penAt_ != from) Record(MoveToEx, {from.x, from.y});
    Record(LineTo, {to.x, to.y});
    penAt_ = to;
    marks_.push_back({MetafileMark::Kind::Line, from, to, colour, width});
}

void EmfWriter::Pixel(MetafilePoint at, Rgb colour) {
    Record(SetPixelV, {at.x, at.y, ColourRef(colour)});
    marks_.push_back({MetafileMark::Kind::Pixel, at, at, colour, 1});
}

void EmfWriter::Fill(const std::vector<std::vector<MetafilePoint>>& outlines, Rgb colour) {
    // Four words of bounds, the number of outlines, the number of points, then the size of each
    // outline and all the points. A triangle and a square give 2, 7, 3, 4 and 14 coordinates.
    std::vector<std::int32_t> fields{0, 0, 0, 0, static_cast<std::int32_t>(outlines.size()), 0};
    std::int32_t points = 0;
    for (const auto& outline : outlines) {
        fields.push_back(static_cast<std::int32_t>(outline.size()));
        points += static_cast<std::int32_t>(outline.size());
    }
    fields[5] = points;
    for (const auto& outline : outlines) {
        for (const MetafilePoint p : outline) {
            fields.push_back(p.x);
            fields.push_back(p.y);
        }
    }
    // Leaves before anything is recorded, so a fill without points adds no mark either.
    if (points == 0) return;
    Record(SetPolyFillMode, {Alternate});
    Record(CreateBrushIndirect, {BrushHandle, SolidBrush, ColourRef(colour), 0});
    Record(SelectObject, {BrushHandle});
    Record(SelectObject, {NullPen});
    RecordFields(PolyPolygon, fields);
    // UsePen still takes its pen for the selected one and would skip it for a line of the same
    // colour and width, which would then be drawn with the null pen.
    if (penHandle_ != 0) Record(SelectObject, {penHandle_});
    Record(DeleteObject, {BrushHandle});
    marks_.push_back({.kind = MetafileMark::Kind::Fill, .colour = colour, .outlines = outlines});
}

std::vector<std::byte> EmfWriter::Finish() {
    constexpr std::int32_t PaletteOffset = 16, EofSize = 20;
    // Must come before the header is made up, which counts this record and its 20 bytes. With
    // nothing drawn, the file has 3 records and 88 + 12 + 20 = 120 bytes.
    Record(Eof, {0, PaletteOffset, EofSize});
    // Cuts off the fraction: a width of 10000 is 377.95 pixels and gives 377.
    const auto pixels = [](int hundredths) { return static_cast<std::int32_t>(hundredths * PixelsPerHundredthMm); };
    const std::int32_t header[HeaderWords] = {Header,
                                              HeaderWords * 4,
                                              0,
                                              0,
                                              pixels(width_),
                                              pixels(height_),
                                              0,
                                              0,
                                              width_,
                                              height_,
                                              static_cast<std::int32_t>(Signature),
                                              EmfVersion,
                                              static_cast<std::int32_t>(words_.size() * 4),
                                              records_,
                                              Handles,
                                              0,
                                              0,
                                              0,
                                              DevicePixelsWide,
                                              DevicePixelsHigh,
                                              DeviceMmWide,
                                              DeviceMmHigh};
    std::memcpy(words_.data(), header, sizeof header);
    std::vector<std::byte> bytes(words_.size() * sizeof(std::int32_t));
    std::memcpy(bytes.data(), words_.data(), bytes.size());
    return bytes;
}

}  // namespace zk
