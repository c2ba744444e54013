#include "widgets/symbol_preview.h"

#include "base/text/lines.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/temp_dir.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

TEST(FitPreviewBox, MakesTheExtentsSquareAboutTheirMiddle) {
    const Box wide = FitPreviewBox({{0, 0, 0}, {10, 2, 0}}).value();
    EXPECT_EQ(wide.min, (Point{0, -4, 0}));
    EXPECT_EQ(wide.max, (Point{10, 6, 0}));
    const Box line = FitPreviewBox({{3, 1, 0}, {3, 9, 0}}).value();  // a line across one way only
    EXPECT_EQ(line.max.x - line.min.x, 8);
    EXPECT_FALSE(FitPreviewBox({{0, 0, 0}, {0.5, 0.5, 0}}));
}

int InkedPixels(const QImage& picture) {
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) inked += picture.pixel(x, y) != qRgb(255, 255, 255);
    }
    return inked;
}

// The most inked pixels in one row: the triangle's long side lies along a row in plan only.
int WidestRow(const QImage& picture) {
    int widest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < picture.width(); ++x) inked += picture.pixel(x, y) != qRgb(255, 255, 255);
        widest = std::max(widest, inked);
    }
    return widest;
}

class SymbolPreview : public DrawingTest {
protected:
    // A flat triangle of 100 by 50.
    FilePath SymbolFile() {
        const TEntityRec triangle = AddPolygon({{0, 0}, {100, 0}, {100, 50}});
        TSymbolRec symbol = AddSymbolToDrawing(CurrentDrawing(), "Slab").value();
        EXPECT_TRUE(DbCopyEntity({symbol, FindOrCopyEntityLayer(CurrentDrawing(), triangle).value().addr}, triangle));
        EXPECT_TRUE(sym_update(symbol));
        const FilePath file = folder / "Slab.zsy";
        EXPECT_EQ(WriteSymbolFile(symbol, SymbolFileName(file)), WriteOutcome::Written);
        return SymbolFileName(file);
    }

    TempDir folder;
};

TEST_F(SymbolPreview, DrawsTheSymbolInPlanOrTurned) {
    const FilePath file = SymbolFile();
    const QImage plan = DrawSymbolFilePreview(file, 100, PreviewView::Plan);
    ASSERT_EQ(plan.size(), QSize(100, 100));
    // Its outline, on paper: a long edge is a hundred pixels less the margins, and most of the square stays white.
    EXPECT_GT(InkedPixels(plan), 150);
    EXPECT_LT(InkedPixels(plan), 1000);
    EXPECT_EQ(plan.pixel(1, 1), qRgb(255, 255, 255));
    const QImage turned = DrawSymbolFilePreview(file, 100, PreviewView::Isometric);
    EXPECT_GT(InkedPixels(turned), 50);
    EXPECT_LT(InkedPixels(turned), 1000);
    EXPECT_GE(WidestRow(plan), 80);
    EXPECT_LT(WidestRow(turned), 40);
    EXPECT_TRUE(DrawSymbolFilePreview(folder / "none.zsy", 100, PreviewView::Plan).isNull());
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SymbolNotShown) + (folder / "none.zsy").string() + ".");
}

// The default colour of a drawing on its black screen would not show on the preview's paper.
TEST_F(SymbolPreview, DrawsWhiteInBlackOnItsPaper) {
    TEntityRec outline = AddPolyline({{0, 0}, {100, 0}, {100, 50}});
    outline.colour = RGBtoZDRKRGB({255, 255, 255});
    ASSERT_TRUE(ent_update(outline));
    TSymbolRec symbol = AddSymbolToDrawing(CurrentDrawing(), "White").value();
    EXPECT_TRUE(DbCopyEntity({symbol, FindOrCopyEntityLayer(CurrentDrawing(), outline).value().addr}, outline));
    EXPECT_TRUE(sym_update(symbol));
    const QImage plan =
        DrawSymbolPreview(CurrentDrawing(), *FindSymbolByName(CurrentDrawing(), "White"), 100, PreviewView::Plan);
    EXPECT_GT(InkedPixels(plan), 100);
}

}  // namespace
}  // namespace zk::test
