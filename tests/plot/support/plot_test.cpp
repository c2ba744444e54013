#include "plot/support/plot_test.h"

#include <fmt/format.h>

#include "base/units/formats.h"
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

TEntityRec PlotTest::AddInkedLine(Point from, Point to, int colour) {
    TEntityRec line = Added(LineFigure(from * UnitsPerInch, to * UnitsPerInch));
    line.colour = colour;
    ent_update(line);
    return line;
}

std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command << '\n' << output;
    return output;
}

PdfPicture::PdfPicture(const FilePath& pdf, Box part, int pixelsPerPoint)
    : corner_(part.min), pixelsPerPoint_(pixelsPerPoint) {
    const Point corner = part.min * pixelsPerPoint;
    const Point size = part.Size() * pixelsPerPoint;
    EXPECT_EQ(
        OutputOf(fmt::format("pdftoppm -png -singlefile -r {} -x {} -y {} -W {} -H {} '{}' '{}'", 72 * pixelsPerPoint,
                             int(corner.x), int(corner.y), int(size.x), int(size.y), pdf.native(), pdf.native())),
        "");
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
            for (const double edge : {0, 1}) box.Grow(corner_ + Point{column + edge, row + edge} / pixelsPerPoint_);
        }
    }
    return box;
}

}  // namespace zk::test
