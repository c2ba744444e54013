#include <gmock/gmock.h>

#include "driver/driver.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/sheets.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Metre = 1000 / 25.4;  // inches

int IndexOfFactor(const ScaleList& scales, double factor) {
    for (int index = 1; index <= scales.count; ++index) {
        if (scales.entries[index - 1].factor == factor) return index;
    }
    return 0;
}

// A detail whose window has its lower left corner there, in drawing units.
void PlaceDetail(Drawing& drawing, std::string_view name, double factor, Point corner) {
    drawing.Vars().plot.scaleIndex = IndexOfFactor(drawing.Vars().lists.scales, factor);
    ASSERT_NE(drawing.Vars().plot.scaleIndex, 0);
    const std::optional<lgl_addr> made = CreateDetail(drawing, name, 0, {});
    ASSERT_TRUE(made);
    SavedViewRec detail = *ReadSavedView(drawing, *made);
    detail.originX = corner.x;
    detail.originY = corner.y;
    ASSERT_TRUE(view_update(detail));
}

TEST(Sheets, PlotEachDetailAtItsOwnScaleOntoOnePage) {
    Driver app;
    app.Line({0, 0}, {Metre, 0});
    Drawing& drawing = CurrentDrawing();
    PlaceDetail(drawing, "Fifty", 50 * 32, {-2000, -2000});
    PlaceDetail(drawing, "Hundred", 100 * 32, {-2000, -20000});
    drawing.Vars().plot.layoutMode = true;
    drawing.Vars().plot.currentSheet = 0;

    app.Plot("sheet.pdf");
    EXPECT_THAT(OutputOf("pdfinfo " + app.PathOf("sheet.pdf").native()), ContainsRegex("Pages: +1\n"));
    const Box fifty = PdfPicture(app.PathOf("sheet.pdf"), {{0, 300}, {842, 612}}, 4).Inked();
    const Box hundred = PdfPicture(app.PathOf("sheet.pdf"), {{0, 0}, {842, 300}}, 4).Inked();
    // The pen's round ends reach beyond the line by half its width.
    EXPECT_NEAR(fifty.Size().x - fifty.Size().y, 56.69, 0.25) << fifty.Size().y;
    EXPECT_NEAR(hundred.Size().x - hundred.Size().y, 28.35, 0.25) << hundred.Size().y;
}

}  // namespace
}  // namespace zk::test
