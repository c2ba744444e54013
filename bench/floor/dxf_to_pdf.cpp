// dxf-to-pdf-floor DXF PDF: the least that any program must do to plot a DXF file to fit a sheet as a PDF. It reads
// and parses the file, strokes its lines, arcs, circles and texts on an A4 sheet in landscape, deflates the strokes
// and writes the file. The yardstick of the whole job of opening and plotting a plan.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "../plain_dxf.h"
#include "../tools/arguments.h"

namespace {

using zk::bench::PlainEntity;
using zk::bench::PlainKind;

// Margins on both sides leave 806 by 559 points for the drawing. WritePdf repeats 842 and 595 as
// literals in its MediaBox, so a new sheet size has to be entered there too.
constexpr double SheetWidth = 842, SheetHeight = 595, Margin = 18;  // in points
constexpr double Tolerance = 0.1;                                   // how far a chord may stray, in points

// Starts inside out, so that the first point added sets all four bounds without a special case.
struct Extents {
    double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;

    void Add(double x, double y) {
        minX = std::min(minX, x), minY = std::min(minY, y);
        maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }

    void Add(const PlainEntity& entity) {
        switch (entity.kind) {
        case PlainKind::Line: Add(entity.x, entity.y), Add(entity.x2, entity.y2); break;
        // An arc counts with the box of its whole circle, which may be larger than the arc needs
        // but never cuts it off.
        case PlainKind::Arc:
        case PlainKind::Circle:
            Add(entity.x - entity.radius, entity.y - entity.radius);
            Add(entity.x + entity.radius, entity.y + entity.radius);
            break;
        case PlainKind::Text: Add(entity.x, entity.y), Add(entity.x, entity.y + entity.height); break;
        case PlainKind::Other: break;
        }
    }
};

class Strokes {
public:
    // The tighter direction sets the one scale for both axes, so shapes keep their proportions.
    // Extents of 8060 by 1118 allow 0.1 across and 0.5 up, and 0.1 is taken.
    explicit Strokes(const Extents& extents)
        : scale_(std::min((SheetWidth - 2 * Margin) / (extents.maxX - extents.minX),
                          (SheetHeight - 2 * Margin) / (extents.maxY - extents.minY))),
          minX_(extents.minX),
          minY_(extents.minY) {}

    void Add(const PlainEntity& entity) {
        switch (entity.kind) {
        case PlainKind::Line: Segment(entity.x, entity.y, entity.x2, entity.y2); break;
        case PlainKind::Circle: Arc(entity, 0, 2 * std::numbers::pi); break;
        case PlainKind::Arc: {
            const double start = entity.startAngle * std::numbers::pi / 180;
            double end = entity.endAngle * std::numbers::pi / 180;
            // Arcs run counterclockwise, so an end at or before the start lies in the next turn:
            // 270 to 90 degrees becomes 270 to 450, a sweep of 180. Equal angles give a full
            // circle.
            if (end <= start) end += 2 * std::numbers::pi;
            Arc(entity, start, end);
            break;
        }
        case PlainKind::Text:
            // A stroke for each character, as wide as a character cell.
            for (std::size_t i = 0; i < entity.text.size(); ++i) {
                // Cells are 0.8 of the height apart and strokes 0.6 wide: at height 4 the second
                // character runs from 3.2 to 5.6 past the start.
                const double x = entity.x + static_cast<double>(i) * entity.height * 0.8;
                Segment(x, entity.y, x + entity.height * 0.6, entity.y + entity.height);
            }
            break;
        case PlainKind::Other: break;
        }
    }

    const std::string& Content() const { return content_; }

private:
    // Moves the lower left of the extents to the margin corner. Y needs no flip, since it points
    // up in PDF as well.
    void Point(char op, double x, double y) {
        char text[64];
        const int length = std::snprintf(text, sizeof text, "%.2f %.2f %c\n", Margin + (x - minX_) * scale_,
                                         Margin + (y - minY_) * scale_, op);
        content_.append(text, static_cast<std::size_t>(length));
    }

    void Segment(double x1, double y1, double x2, double y2) {
        Point('m', x1, y1);
        Point('l', x2, y2);
        content_ += "S\n";
    }

    void Arc(const PlainEntity& arc, double start, double end) {
        const double radius = arc.radius * scale_;
        // A chord over angle a strays radius * (1 - cos(a / 2)) from the arc; solved for a, this
        // gives the step. A radius of 10 points allows about 0.283 radians, so a full circle takes
        // 23 chords. At or below the tolerance one chord does, which also keeps zero out of the
        // division and acos within its domain.
        const double step = radius > Tolerance ? 2 * std::acos(1 - Tolerance / radius) : end - start;
        const int chords = std::max(1, static_cast<int>(std::ceil((end - start) / step)));
        for (int i = 0; i <= chords; ++i) {
            const double angle = start + (end - start) * i / chords;
            Point(i == 0 ? 'm' : 'l', arc.x + arc.radius * std::cos(angle), arc.y + arc.radius * std::sin(angle));
        }
        content_ += "S\n";
    }

    double scale_, minX_, minY_;
    std::string content_ = "0.5 w\n";
};

bool WritePdf(const char* name, const std::string& content) {
    // Holds the worst-case capacity first; compress2 replaces it with the size really used, to
    // which the buffer is then cut.
    uLongf packedSize = compressBound(content.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(content.data()),
                  content.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    // Numbers follow the order of the calls, from 1. The references written into the bodies and
    // the trailer's Root rely on that order.
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Contents 4 0 R >>");
    object("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed +
           "\nendstream");
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[32];
        // A cross-reference entry must be exactly 20 bytes, hence the space before the line end.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";

    // Binary mode, as translated line ends would shift the recorded offsets.
    std::FILE* file = std::fopen(name, "wb");
    if (!file) return false;
    const bool written = std::fwrite(pdf.data(), 1, pdf.size(), file) == pdf.size();
    // Closing comes first, so that it happens even after a short write; it can also report a
    // failure to flush buffered bytes.
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = zk::bench::ReadToolLine(argc, argv, "Usage: dxf-to-pdf-floor DXF PDF", 2, 2);
    if (line.endWith) return *line.endWith;
    const std::optional<std::string> bytes = zk::bench::ReadWholeFile(argv[1]);
    if (!bytes) return EXIT_FAILURE;
    // The extents come first, as a plot to fit needs them; the entities are kept, as a plot must keep them.
    std::vector<PlainEntity> entities;
    Extents extents;
    zk::bench::PlainDxfReader(*bytes).ForEachEntity([&](const PlainEntity& entity) {
        extents.Add(entity);
        entities.push_back(entity);
    });
    // Without entities the extents are still inside out and would give no usable scale.
    if (entities.empty()) return EXIT_FAILURE;
    Strokes strokes(extents);
    for (const PlainEntity& entity : entities) strokes.Add(entity);
    return WritePdf(argv[2], strokes.Content()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
