// The content of a PDF page: its operators, and the images that they show.
#pragma once

#include <set>

#include "platform/printing/page.h"
#include "plot/pdf/pdf_objects.h"

namespace zk {

// Whether a viewer can switch the drawing's layers, or the details of a sheet, on and off.
enum class PdfLayering { None, ByLayer, ByDetail };

// The names under which the page's resources must list them.
std::string PdfImageName(std::size_t index);
std::string PdfLayerName(int index);
inline constexpr std::string_view PdfTextFontName = "/F1";

// A font that every reader has, so that none is embedded. Its letters all advance alike, which lets a word span the
// box of the letters drawn.
inline constexpr std::string_view PdfTextFont =
    "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";

struct PdfPageParts {
    std::vector<PdfObject> contents;
    std::vector<PdfObject> images;
    std::set<int> layers;  // those that have something on them
    bool hasText = false;
};

class PdfPage final : public PagePainter {
public:
    // Most marks lie within `mostDots` of the sheet's corner.
    PdfPage(PdfObjects& file, int dpi, PdfLayering layering, int mostDots = 0)
        : file_(file), dots_(dpi, mostDots), layering_(layering) {}

    void UsePen(const PagePen& pen) override;
    void DrawPolyline(std::span<const DevicePoint> points) override;
    void Fill(std::span<const DeviceContour> contours, Rgb colour) override;
    void DrawImage(const Image& image, const ImagePlacement& placement) override;
    void Clipped(std::span<const DeviceContour> contours, FunctionRef<void()> paint) override;
    void EnterLayer(int index) override;
    void AddSearchableText(const PageText& text) override;

    PdfPageParts Finish();

private:
    // What the viewer holds at this point, so that only changes need writing.
    struct GraphicState {
        std::optional<PagePen> pen;
        std::optional<Rgb> fill;
    };

    void WriteLengths(std::span<const int> dots);
    void WriteLengths(std::initializer_list<int> dots) { WriteLengths(std::span(dots)); }
    void WriteColour(Rgb colour, std::string_view op);
    void WritePath(std::span<const DevicePoint> points);
    void WriteArea(std::span<const DeviceContour> contours);
    void EndLayerContent();
    void EndStream(PdfObjects::PackOn packOn);
    void SplitIfLong();

    PdfObjects& file_;
    PdfDotScale dots_;
    PdfLayering layering_;
    PdfPageParts parts_;
    std::string text_ = "1 j\n";  // round joins
    GraphicState state_;
    std::optional<int> layer_;
};

}  // namespace zk
