/*
 * Prepares a drawing for plotting and measures the results in two ways. MostChordStray works on
 * the recorded commands, while PdfPicture has an outside program draw part of a PDF and reads the
 * pixels. That drawing happens once, in the constructor by way of OutputOf, and the later queries
 * only look at the loaded image.
 */
#include "plot/support/plot_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/units/formats.h"
#include "geometry/plan/distance.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/lists/list_files.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {

PlotTest::PlotTest() {
    LoadDrawingPalette(drawing, PaletteChoice::Configured);
    EXPECT_TRUE(LoadDefaultList(Vars().lists, ListKind::Scales));
}

// The colour is set after the line has been added, so the record has to be written a second time.
TEntityRec PlotTest::AddInkedLine(Point from, Point to, int colour) {
    TEntityRec line = Added(LineFigure(from * UnitsPerInch, to * UnitsPerInch));
    line.colour = colour;
    ent_update(line);
    return line;
}

double MostChordStray(const RecordedPlot& plot) {
    using Dots = std::pair<int, int>;
    std::vector<std::pair<Point, Point>> chords;
    // Entered under both ends, so a neighbour is found whichever way it was drawn.
    std::multimap<Dots, Point> ends;  // of each chord, and the point at its other end
    for (const PlotCommand& command : plot.commands) {
        const auto* lines = std::get_if<PlotLines>(&command.mark);
        if (!lines) continue;
        for (std::size_t i = 1; i < lines->points.size(); ++i) {
            // No chord leads to a point that starts a new run.
            const bool starts = std::ranges::count(lines->starts, i) > 0;
            const DevicePoint a = lines->points[i - 1], b = lines->points[i];
            if (starts || a == b) continue;
            chords.push_back({{double(a.x), double(a.y)}, {double(b.x), double(b.y)}});
            ends.insert({{a.x, a.y}, chords.back().second});
            ends.insert({{b.x, b.y}, chords.back().first});
        }
    }
    // Each chord with a neighbour that turns gently from it gives the circle through the three points.
    constexpr double Gentle = 0.5;
    double most = 0;
    for (const auto& [a, b] : chords) {
        const auto [first, last] = ends.equal_range({int(b.x), int(b.y)});
        for (auto next = first; next != last; ++next) {
            const Point c = next->second;
            const double ab = distance2(a, b), bc = distance2(b, c), ca = distance2(c, a);
            // This is ab * bc times the sine of the turn, so Gentle admits turns of up to 30
            // degrees. Straight continuations have no circle and are skipped.
            const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            if (c == a || std::abs(cross) < 1e-9 || std::abs(cross) > Gentle * ab * bc) continue;
            const double radius = ab * bc * ca / (2 * std::abs(cross));
            // The height of the arc over its chord: radius 100 and chord 20 give about 0.5. The
            // inner max keeps rounding from putting a negative number under the root.
            most = std::max(most, radius - std::sqrt(std::max(0.0, radius * radius - ab * ab / 4)));
        }
    }
    return most * 72 / plot.dpi;
}

std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    // An int, so that EOF stays distinct from any byte.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command << '\n' << output;
    return output;
}

PdfPicture::PdfPicture(const FilePath& pdf, Box part, int pixelsPerPoint)
    : corner_(part.min), pixelsPerPoint_(pixelsPerPoint) {
    const Point corner = part.min * pixelsPerPoint;
    const Point size = part.Size() * pixelsPerPoint;
    // At 72 dots per inch times pixelsPerPoint, one point is that many pixels, and the offsets are
    // in pixels too.
    EXPECT_EQ(
        OutputOf(fmt::format("pdftoppm -png -singlefile -r {} -x {} -y {} -W {} -H {} '{}' '{}'", 72 * pixelsPerPoint,
                             int(corner.x), int(corner.y), int(size.x), int(size.y), pdf.native(), pdf.native())),
        "");
    // The program adds .png to the name it is given.
    image_ = *ReadImage(pdf.native() + ".png");
}

Rgb PdfPicture::At(double x, double y) const {
    return ToRgb(image_.At((x - corner_.x) * pixelsPerPoint_, (y - corner_.y) * pixelsPerPoint_));
}

Box PdfPicture::Inked() const {
    Box box;
    for (int row = 0; row < image_.Height(); ++row) {
        for (int column = 0; column < image_.Width(); ++column) {
            if (Luminance(ToRgb(image_.At(column, row))) > 128) continue;
            // Both edges of a pixel count, so a single dark one still has a width. Without dark
            // pixels the box stays as constructed.
            for (const double edge : {0, 1}) box.Grow(corner_ + Point{column + edge, row + edge} / pixelsPerPoint_);
        }
    }
    return box;
}

}  // namespace zk::test
