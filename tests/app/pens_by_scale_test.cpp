/*
 * Assigns a saved pen table to the current plot scale through the Pens by Scale dialog, then plots
 * and measures the ink to see that the table's pen drew it.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/pens/pen_table.h"
#include "plot/pens/pen_tables_by_scale.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

TEST(PensByScale, ATableChosenForThePlotScaleDrawsThePlot) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    PenTable bold;
    bold.pens[0].width = 1;  // millimetres
    const FilePath table = app.PathOf("bold.DPF");
    ASSERT_TRUE(SavePenFile(table, bold));

    app.Menu("mPrintSetup").Menu("mPrint").Key("Shift+F5");  // no preview
    // Read only after the plot menu has opened, since that can give a drawing never plotted its
    // scale.
    const int scale = CurrentDrawing().Vars().plot.scaleIndex;
    app.InDialog([&](OpenDialog& dialog) { dialog.Set(fmt::format("PenTable{}", scale), table.native()); });
    app.Press("Pens by Scale");
    EXPECT_EQ(PenTableOfScale(CurrentDrawing(), scale), table);

    app.ChooseFile("bold.pdf").Press("Plot");
    const Box ink = PdfPicture(app.PathOf("bold.pdf"), {{0, 200}, {792, 400}}, 4).Inked();
    // The line is level, so its ink is as high as the pen is wide: 72 / 25.4 = 2.83 points.
    EXPECT_NEAR(ink.Size().y, 72 / 25.4, 0.5);
}

}  // namespace
}  // namespace zk::test
