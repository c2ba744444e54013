#include "plot/pdf/pdf_page.h"

#include <fmt/format.h>

#include <array>

namespace zk {
namespace {

// Short enough that the last, which is compressed while nothing else is left to do, is soon done; long enough that
// compressing each, on a thread of its own, costs far more than starting the thread.
constexpr std::size_t LongestStream = 256 << 10;

std::string_view CapOperator(LineCap cap) {
    constexpr std::string_view RoundSquareFlat[] = {"1 J\n", "2 J\n", "0 J\n"};
    return RoundSquareFlat[static_cast<int>(cap)];
}

std::string Samples(const Image& image) {
    std::string samples;
    samples.reserve(image.Pixels().size() * 3);
    for (const Pixel pixel : image.Pixels()) {
        const Rgb colour = ToRgb(pixel);
        for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) samples += static_cast<char>(part);
    }
    return samples;
}

}  // namespace

std::string PdfImageName(std::size_t index) { return fmt::format("/im{}", index + 1); }
std::string PdfLayerName(int index) { return fmt::format("/lyr{}", index); }

void PdfPage::UsePen(const PagePen& pen) {
    const auto changes = [&](auto field) { return !state_.pen || (*state_.pen).*field != pen.*field; };
    if (changes(&PagePen::cap)) text_ += CapOperator(pen.cap);
    if (changes(&PagePen::dashes) || changes(&PagePen::dashStart)) {
        text_ += '[';
        WriteLengths(pen.dashes);
        text_ += "] ";
        AppendPdfReal(text_, pen.dashStart * dots_.PointsPerDot());
        text_ += "d\n";
    }
    if (changes(&PagePen::colour)) WriteColour(pen.colour, "RG\n");
    if (changes(&PagePen::width)) {
        WriteLengths({pen.width});
        text_ += "w\n";
    }
    state_.pen = pen;
}

void PdfPage::DrawPolyline(std::span<const DevicePoint> points) {
    WritePath(points);
    text_ += "S\n";
    SplitIfLong();
}

void PdfPage::Fill(std::span<const DeviceContour> contours, Rgb colour) {
    if (std::exchange(state_.fill, colour) != colour) WriteColour(colour, "rg\n");
    WriteArea(contours);
    text_ += "f*\n";
    SplitIfLong();
}

void PdfPage::DrawImage(const Image& image, const ImagePlacement& placement) {
    const auto [origin, right, top] = placement;
    const std::initializer_list<int> matrix = {right.x - origin.x, right.y - origin.y, top.x - origin.x,
                                               top.y - origin.y,   origin.x,           origin.y};
    const std::string name = PdfImageName(parts_.images.size());
    const std::string entries = fmt::format(
        "/Type /XObject /Subtype /Image /Name {} /Width {} /Height {} /BitsPerComponent 8 /ColorSpace /DeviceRGB", name,
        image.Width(), image.Height());
    parts_.images.push_back(file_.AddStream(entries, Samples(image)));

    text_ += "q\n";
    WriteLengths(matrix);
    text_ += "cm\n" + name + " Do\nQ\n";
}

void PdfPage::Clipped(std::span<const DeviceContour> contours, FunctionRef<void()> paint) {
    const Override restoredByQ(state_, state_);
    text_ += "q\n";
    WriteArea(contours);
    text_ += "W* n\n";
    paint();
    text_ += "Q\n";
}

void PdfPage::EnterLayer(int index) {
    if (layering_ == PdfLayering::None || layer_ == index) return;
    EndLayerContent();
    text_ += "/OC " + PdfLayerName(index) + " BDC\n";
    layer_ = index;
    parts_.layers.insert(index);
}

// Invisible, in the place, size and angle of the letters that are drawn: a reader finds it, and shows what it selects
// over those letters.
void PdfPage::AddSearchableText(const PageText& text) {
    constexpr double CourierAdvance = 0.6;  // of the font's size, for every letter
    if (text.text.empty()) return;
    const double perLetter = 1 / (CourierAdvance * static_cast<double>(text.text.size()));
    const double alongX = (text.baseEnd.x - text.baseStart.x) * perLetter;
    const double alongY = (text.baseEnd.y - text.baseStart.y) * perLetter;
    text_ += "BT\n3 Tr\n";
    text_ += PdfTextFontName;
    text_ += " 1 Tf\n";
    for (const double dots : {alongX, alongY}) AppendPdfReal(text_, dots * dots_.PointsPerDot());
    WriteLengths(
        {text.topStart.x - text.baseStart.x, text.topStart.y - text.baseStart.y, text.baseStart.x, text.baseStart.y});
    text_ += "Tm\n" + PdfContentString(text.text) + " Tj\nET\n";
    parts_.hasText = true;
    SplitIfLong();
}

PdfPageParts PdfPage::Finish() {
    EndLayerContent();
    // A file holds one page, and once its last stream is added the writer only waits for what is being packed: a
    // thread for it would have to find a processor first, which on a busy machine takes milliseconds.
    EndStream(PdfObjects::PackOn::Caller);
    return std::move(parts_);
}

void PdfPage::WriteLengths(std::span<const int> dots) {
    std::array<char, LongestPdfReal> written;
    for (const int length : dots) {
        const char* end = dots_.Write(written.data(), length);
        text_.append(written.data(), static_cast<std::size_t>(end - written.data()));
    }
}

void PdfPage::WriteColour(Rgb colour, std::string_view op) {
    for (const double part : {colour.red, colour.green, colour.blue}) AppendPdfColourPart(text_, part / UINT8_MAX);
    text_ += op;
}

// A point a line, made whole a few dozen points at a time before they are appended: a large plan has millions.
void PdfPage::WritePath(std::span<const DevicePoint> points) {
    constexpr std::size_t PointsPerAppend = 64;
    std::array<char, PointsPerAppend * PdfDotScale::PathLineRoom> lines;
    char operation = 'm';
    while (!points.empty()) {
        const std::span<const DevicePoint> some = points.first(std::min(points.size(), PointsPerAppend));
        points = points.subspan(some.size());
        const char* end = dots_.WritePathLines(lines.data(), some, std::exchange(operation, 'l'));
        // By its length: a pair of pointers would take the general way of replacing a range, at many times the cost.
        text_.append(lines.data(), static_cast<std::size_t>(end - lines.data()));
    }
}

void PdfPage::WriteArea(std::span<const DeviceContour> contours) {
    for (const DeviceContour& contour : contours) WritePath(contour);
}

void PdfPage::EndLayerContent() {
    if (std::exchange(layer_, std::nullopt)) text_ += "EMC\n";
}

void PdfPage::EndStream(PdfObjects::PackOn packOn) {
    parts_.contents.push_back(file_.AddStream("", std::exchange(text_, {}), packOn));
}

// A viewer reads the streams of a page as one, so the state carries over. The next stream has its room at once.
void PdfPage::SplitIfLong() {
    if (text_.size() <= LongestStream) return;
    EndStream(PdfObjects::PackOn::OwnThread);
    text_.reserve(LongestStream + LongestStream / 8);
}

}  // namespace zk
