// The view, path and pen entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "driver/driver.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using api::Entry;

// The first element of a ZkShortString holds the length and the characters follow from element 1,
// with no closing zero. A length of 4 gives the elements 1 to 4.
std::string Text(const ZkShortString* text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

TEST(MacroApiViews, AddsReadsRenamesAndDeletesASavedView) {
    Driver app;
    ZkViewRec view;
    Entry<zk_view_init_fn>("view_init")(&view);
    const std::string name = "North front";
    // The length goes in by hand, 11 here, because copying the characters does not set it.
    view.name[0] = static_cast<ZkShortString>(name.size());
    std::copy(name.begin(), name.end(), view.name + 1);
    ASSERT_TRUE(Entry<zk_view_add_fn>("view_add")(&view));
    // Adding writes the address of the new record back into the caller's view; page -1 stands for
    // no record.
    EXPECT_NE(view.addr.page, -1);

    ZkAddr first;
    Entry<zk_view_first_fn>("view_first")(&first);
    ZkViewRec read;
    ASSERT_TRUE(Entry<zk_view_get_fn>("view_get")(&read, first));
    // Only the first 11 characters are compared, so whatever follows the name in the record does
    // not matter.
    EXPECT_EQ(Text(read.name).substr(0, name.size()), name);
    EXPECT_FALSE(Entry<zk_view_get_fn>("view_get")(&read, ZkAddr{-1, 0}));
    EXPECT_FALSE(Entry<zk_view_get_fn>("view_get")(&read, ZkAddr{9999, 8})) << "no record there";

    // Length and characters have to change together. With the old length of 11 the name would go
    // on as "Rearh front".
    read.name[0] = 4;
    std::copy_n("Rear", 4, read.name + 1);
    ASSERT_TRUE(Entry<zk_view_update_fn>("view_update")(&read));
    ASSERT_TRUE(Entry<zk_view_get_fn>("view_get")(&read, first));
    EXPECT_EQ(Text(read.name).substr(0, 4), "Rear");

    EXPECT_TRUE(Entry<zk_view_del_fn>("view_del")(&read));
    Entry<zk_view_first_fn>("view_first")(&first);
    EXPECT_EQ(first.page, -1) << "no saved view is left";
    // The record still carries the deleted view's data, so deleting or updating through it again
    // must answer false.
    EXPECT_FALSE(Entry<zk_view_del_fn>("view_del")(&read)) << "already gone";
    EXPECT_FALSE(Entry<zk_view_update_fn>("view_update")(&read));
}

TEST(MacroApiViews, PushesAndPopsTheViewAndSwitchesProjections) {
    Driver app;
    Drawing& drawing = CurrentDrawing();
    const double zoom = drawing.Vars().view.zoom;
    Entry<zk_pushview_fn>("pushview")();
    drawing.Vars().view.zoom = zoom * 2;
    drawing.Vars().view.originX += 100;
    Entry<zk_popview_fn>("popview")();
    // The comparison is exact: popping puts the pushed zoom back as it was, undoing both the
    // doubling and the shift.
    EXPECT_EQ(drawing.Vars().view.zoom, zoom);
    Entry<zk_popview_fn>("popview")();  // an empty history changes nothing
    EXPECT_EQ(drawing.Vars().view.zoom, zoom);

    const auto mode = Entry<zk_view_currmode_fn>("view_currmode");
    Entry<zk_view_setmode_fn>("view_setmode")(1, 0);
    EXPECT_EQ(mode(), 1) << "parallel";
    // A refused kind leaves the mode as it was, so the 1 set before is still read here.
    Entry<zk_view_setmode_fn>("view_setmode")(4, 0);
    EXPECT_EQ(mode(), 1) << "kind 4 is none of its";
    Entry<zk_view_modedisp_fn>("view_modedisp")(5);
    EXPECT_EQ(mode(), 1);
    Entry<zk_view_modedisp_fn>("view_modedisp")(0);
    EXPECT_EQ(mode(), 0);

    std::int32_t px = 0, py = 0;
    // Goes from screen to drawing and back to pixels. The x returns to 40 within a pixel of
    // rounding, while y does not return to 30, since topix counts it from the other edge.
    const Point at = CurrentView(drawing).scr_to_drw({40, 30});
    Entry<zk_topix_fn>("topix")(at.x, at.y, &px, &py);
    EXPECT_NEAR(px, 40, 1);
    EXPECT_GT(py, 30) << "counted from the top";
}

TEST(MacroApiViews, PensFoldersAndSwitches) {
    Driver app;
    std::int32_t pen = 0;
    Entry<zk_clrSetPen_fn>("clrSetPen")(7, 3);
    Entry<zk_clrGetPen_fn>("clrGetPen")(7, &pen);
    EXPECT_EQ(pen, 3);
    // Number 256 is outside the pen table. The variable still holds 3 from the read before, so the
    // -1 shows that the read writes its refusal.
    Entry<zk_clrSetPen_fn>("clrSetPen")(256, 3);
    Entry<zk_clrGetPen_fn>("clrGetPen")(256, &pen);
    EXPECT_EQ(pen, -1);
    Entry<zk_clrGetPen_fn>("clrGetPen")(0, &pen);
    EXPECT_EQ(pen, -1);

    TempDir folder;
    // The path ends in a slash because the text read back is compared whole. The folder does not
    // exist until setpath_C makes it.
    const std::string symbols = (folder / "symbols").string() + "/";
    Entry<zk_setpath_C_fn>("setpath_C")(symbols.c_str(), 2);
    char text[256];
    Entry<zk_getpath_C_fn>("getpath_C")(text, 2);
    EXPECT_EQ(std::string(text), symbols);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "symbols")) << "made on the way";
    ZkShortString cut[256];
    // The 5 limits the characters given back and the 2 is the path's number, the same one that was
    // set above.
    Entry<zk_getpath_fn>("getpath")(cut, 5, 2);
    EXPECT_EQ(Text(cut), symbols.substr(0, 5));

    std::int32_t scale = -1;
    CurrentDrawing().Vars().plot.scaleIndex = 4;
    Entry<zk_dodimscale_fn>("dodimscale")(&scale);
    EXPECT_EQ(scale, 4);
}

TEST(MacroApiViews, GivesTheRectanglesOfTheScreenAndThePaper) {
    Driver app;
    // Starting from -1 lets the checks on x1, y1 and x2 fail if the entry leaves them unwritten.
    std::int32_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    EXPECT_EQ(Entry<zk_ScreenSize_fn>("ScreenSize")(&x1, &y1, &x2, &y2), 0);
    EXPECT_EQ(x1, 0);
    EXPECT_GT(y1, 0) << "its height";
    EXPECT_GT(x2, 0) << "its width";
    std::int32_t px1 = -1, py1 = -1, px2 = -1, py2 = -1;
    ZkPoint topLeft, bottomRight;
    Entry<zk_currwndw_fn>("currwndw")(&topLeft, &bottomRight);
    EXPECT_LT(topLeft.x, bottomRight.x);
    // Drawing coordinates grow upwards, so the top corner has the larger y.
    EXPECT_GT(topLeft.y, bottomRight.y);
    const View view = CurrentView(CurrentDrawing());
    // A pixel covers pixelSize drawing units, so the width in pixels times that size is the width
    // in the drawing. Two pixels are allowed for rounding at the edges.
    EXPECT_NEAR(bottomRight.x - topLeft.x, view.pixelSize * (x2 - x1), 2 * view.pixelSize) << "the window's width";
    EXPECT_GE(Entry<zk_scale_curr_fn>("scale_curr")(), 1) << "the entry nearest to a free zoom";
    Entry<zk_PaperSize_fn>("PaperSize")(&px1, &py1, &px2, &py2);
    // This overwrites the screen's x1 to y2, so the width check above has to come first.
    Entry<zk_PaperWorkSize_fn>("PaperWorkSize")(&x1, &y1, &x2, &y2);
    EXPECT_GT(py1, 0);
    EXPECT_LE(y1, py1) << "the printer reaches no further than the paper";
    EXPECT_LE(x2, px2);
    EXPECT_GT(Entry<zk_PaperSymbolSize_fn>("PaperSymbolSize")(&x1, &y1, &x2, &y2), -1);
    EXPECT_GT(y1, 0) << "the sheet's length";
}

}  // namespace
}  // namespace zk::test
