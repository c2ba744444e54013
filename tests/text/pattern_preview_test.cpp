/*
 * Draws previews of line types and hatch patterns into small canvases and judges them by their
 * captions and by how many pixels differ from the background. Comparing counts avoids fixing exact
 * pictures: gaps lower the count, and a change of scale alters it. The tests also check that a
 * preview leaves the drawing's line types alone and that an unknown name draws nothing.
 */
#include "text/previews/pattern_preview.h"
#include "base/settings/program_ini.h"
#include "display/screen.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/vars/scales.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr int Width = 200, Height = 40;

// Counts from 0 up to, but not including, the right and top bounds, which works for a canvas whose
// origin is its lower left corner.
int InkedPixels(const ImageCanvas& canvas) {
    int inked = 0;
    const DeviceRect bounds = canvas.Bounds();
    for (int x = 0; x < bounds.right; ++x) {
        for (int y = 0; y < bounds.top; ++y) inked += canvas.ColourAt({x, y}) != ScreenBackground();
    }
    return inked;
}

class PatternPreview : public TextTest {
protected:
    PatternPreview() { LoadDrawingPalette(drawing, PaletteChoice::Configured); }
};

TEST_F(PatternPreview, DrawsNothingIntoNoRoom) {
    // A width of 0 is refused for both kinds, even though the height would do.
    for (const PreviewKind kind : {PreviewKind::LineType, PreviewKind::HatchPattern}) {
        const PreviewPicture preview = DrawHatchPreview(0, Height, {.kind = kind, .name = "Fence"});
        EXPECT_FALSE(preview.drawn);
    }
}

TEST_F(PatternPreview, ShowsALineTypeOfTheLibraryAndLeavesTheDrawingAsItWas) {
    const std::size_t before = LineTypes(drawing).Custom().size();
    // No kind is given, so the request falls back to a line type.
    const PreviewPicture preview = DrawHatchPreview(Width, Height, {.name = "Fence"});
    EXPECT_TRUE(preview.drawn);
    EXPECT_EQ(preview.caption, "Fence");
    // Previewing a library type must not leave it loaded in the drawing, so neither the count of
    // custom types nor a search by name may show it.
    EXPECT_EQ(LineTypes(drawing).Custom().size(), before);
    EXPECT_FALSE(FindLineTypeByName(drawing, "Fence"));

    // A dashed line leaves gaps that a solid one does not.
    const int dashed = InkedPixels(*DrawHatchPreview(Width, Height, {.name = "Dashed"}).picture);
    const int solid = InkedPixels(*DrawHatchPreview(Width, Height, {.name = "Solid"}).picture);
    EXPECT_GT(solid, dashed);
    // Without this, an empty picture would also pass as having fewer pixels than the solid line.
    EXPECT_GT(dashed, 0);

    EXPECT_FALSE(DrawHatchPreview(Width, Height, {.name = "No such line"}).drawn);
}

TEST_F(PatternPreview, ShowsAHatchPatternAtTheViewsScaleOrAtItsOwn) {
    const PreviewRequest brick{.kind = PreviewKind::HatchPattern, .name = "brick"};
    const PreviewPicture atView = DrawHatchPreview(Width, Height, brick);
    ASSERT_TRUE(atView.drawn);
    EXPECT_THAT(atView.caption, StartsWith("brick @ "));

    // Fills the whole scale list with falling values, 1/8, 1/16, 1/24 and so on.
    for (int entry = 1; entry <= MaxListEntries; ++entry) SetScaleEntry(Vars().lists.scales, entry, 1.0 / (8 * entry));
    Vars().lists.scales.count = MaxListEntries;
    Write_Ini_Bool("HatchPatterns", "Scale to View", false);
    const int ownScale = InkedPixels(*DrawHatchPreview(Width, Height, brick).picture);
    // At the pattern's own scale the view has no influence, so eight times the zoom must leave the
    // pixel count the same.
    Vars().view.zoom *= 8;
    EXPECT_EQ(InkedPixels(*DrawHatchPreview(Width, Height, brick).picture), ownScale);

    Write_Ini_Bool("HatchPatterns", "Scale to View", true);
    // atView was drawn before the zoom changed, so with scaling to the view on again the two
    // pictures must differ.
    EXPECT_NE(InkedPixels(*DrawHatchPreview(Width, Height, brick).picture), InkedPixels(*atView.picture));

    EXPECT_FALSE(DrawHatchPreview(Width, Height, {.kind = PreviewKind::HatchPattern, .name = "none"}).drawn);
}

}  // namespace
}  // namespace zk::test
