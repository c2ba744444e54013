/*
 * Checks how the details of a sheet are copied onto that sheet's own layer. ComposeTransform is
 * tried alone with worked points; the fixture then creates details, runs ComposeSheetLayer and
 * walks the layer it made, where each detail stands as an entity that refers to a symbol. Details
 * have to be created before composing, and before the store is filled, since they need room too.
 * The tests also count the drawing's symbols, because a composition must not leave behind those of
 * an earlier run or of an empty detail.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "base/text/code_page.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/store/messages.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/compose.h"
#include "plot/layout/sheets.h"
#include "plot/support/plot_test.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// The 32s cancel, leaving 0.02 and 0.01, so a detail at Fifty on a sheet at Hundred is enlarged by
// 0.02 / 0.01 = 2.
constexpr double Fifty = 32.0 / (50 * 32);
constexpr double Hundred = 32.0 / (100 * 32);

TEST(ComposeTransform, ScalesByTheDetailOverTheSheetAndPutsTheWindowCornerAtTheOrigin) {
    const struct {
        DetailFrame frame;
        double sheet;
        Point from, to;
        double factor;
    } cases[] = {
        {{.scaleValue = Fifty, .origin = {100, 50}}, Hundred, {100, 50}, {0, 0}, 2},
        {{.scaleValue = Fifty, .origin = {100, 50}}, Hundred, {110, 55}, {20, 10}, 2},
        {{.scaleValue = Hundred, .origin = {-10, 0}}, Hundred, {0, 0}, {10, 0}, 1},
        {{.angle = std::numbers::pi / 2, .centre = {10, 0}, .scaleValue = Hundred}, Fifty, {20, 0}, {5, 5}, 0.5},
    };
    // A point is turned about the frame's centre, moved by its origin and then scaled. In the last
    // case (20, 0) lies 10 to the right of the centre (10, 0); a quarter turn takes it to (10,
    // 10), and the factor 0.01 / 0.02 = 0.5 to (5, 5). In the second, (110, 55) less (100, 50) is
    // (10, 5), doubled to (20, 10).
    for (const auto& [frame, sheet, from, to, factor] : cases) {
        const DetailComposition placed = ComposeTransform(frame, sheet);
        EXPECT_DOUBLE_EQ(placed.factor, factor);
        EXPECT_THAT(xform_pnt(from, placed.matrix), IsPoint(to)) << from.x << ", " << from.y;
    }
}

class Composing : public PlotTest {
protected:
    Composing() {
        ScaleList& scales = Vars().lists.scales;
        scales.count = 2;
        scales.entries[0] = {.name = "1:50        ", .zoom = 1, .factor = 50 * 32};
        scales.entries[1] = {.name = "1:100       ", .zoom = 1, .factor = 100 * 32};
        AddInkedLine({0, 0}, {10, 0});
        AddInkedLine({0, 20}, {10, 20});
    }

    // Makes a detail on sheet 0 at the given scale, counted from 1, so that 1 is the 1:50 in
    // entries[0]. The scale is set first because CreateDetail takes it from the drawing's
    // variables. The record read back is a copy, so the origin and clip box take effect through
    // view_update.
    SavedViewRec Detail(std::string_view name, int scale, std::optional<Box> clip = {}) {
        Vars().plot.scaleIndex = scale;
        SavedViewRec detail = *ReadSavedView(*drawing, *CreateDetail(*drawing, name, 0, {}));
        detail.originX = 0;
        detail.originY = 0;
        if (clip) {
            detail.clipOn = true;
            detail.clipMin = clip->min;
            detail.clipMax = clip->max;
        }
        EXPECT_TRUE(view_update(detail));
        return detail;
    }

    // Collects the entities on the layer of the first sheet by limiting the walk to that one
    // layer. A missing layer gives an empty list, just as an empty layer does.
    std::vector<TEntityRec> Composed() {
        const auto layer = FindLayerByName(*drawing, "Layout Layout1");
        if (!layer) return {};
        TModeRec mode = mode_init(*drawing);
        mode_1lyr(mode, layer->addr);
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : Entities(mode)) found.push_back(ent);
        return found;
    }

    int SymbolCount() {
        int count = 0;
        for ([[maybe_unused]] const TSymbolRec& symbol : Symbols(*drawing)) ++count;
        return count;
    }
};

TEST_F(Composing, DrawsEachDetailAtItsScaleOnTheSheetAndEmptiesTheLayerFirstWhenAgain) {
    Detail("Plan", 1);
    Detail("Plan", 2, Box{{-1, -1}, {400, 100}});
    ASSERT_TRUE(ComposeSheetLayer(*drawing, 0, Hundred));

    const std::vector<TEntityRec> composed = Composed();
    ASSERT_THAT(composed, SizeIs(2));
    std::vector<std::string> names;
    for (const TEntityRec& ent : composed) names.push_back(ent.symbolRef.name.str());
    // Both details are called Plan, yet two symbols cannot share a name, so the second one gets a
    // numbered name.
    EXPECT_THAT(names, ElementsAre("Detail Plan on Layout1", "Plan(1)"));
    // The lower line is 10 inches long, which is 320 in drawing units of 1/32 inch.
    EXPECT_THAT(xform_pnt({320, 0}, composed[0].matrix), IsPoint(Point{640, 0})) << "1:50 on a sheet at 1:100";
    EXPECT_THAT(xform_pnt({320, 0}, composed[1].matrix), IsPoint(Point{320, 0}));
    EXPECT_FALSE(IsXClipOn(composed[0]));
    ASSERT_TRUE(IsXClipOn(composed[1]));
    EXPECT_THAT(GetXClipBox(composed[1])->max, IsPoint(Point{400, 100}));
    EXPECT_FALSE(AtrFindInChain(composed[1], XClipNoZAttrib)) << "written only when set";

    const TSymbolRec clipped = *SymbolOf(composed[1]);
    int inClip = 0;
    for ([[maybe_unused]] const TEntityRec& ent : SymbolEntities(clipped)) ++inClip;
    // The upper line lies at 20 inches, or 640 units, above the box's top at 100; the lower one
    // ends at 320, short of its right side at 400.
    EXPECT_EQ(inClip, 1) << "the clip box leaves the upper line out";

    const int symbols = SymbolCount();
    ASSERT_TRUE(ComposeSheetLayer(*drawing, 0, Hundred));
    EXPECT_THAT(Composed(), SizeIs(2));
    EXPECT_EQ(SymbolCount(), symbols) << "the last composition's symbols are gone";
}

TEST_F(Composing, LeavesNoSymbolForADetailThatShowsNothing) {
    // The box begins at 1000 units, beyond both lines, which reach 320 across and 640 up.
    Detail("Empty", 2, Box{{1000, 1000}, {2000, 2000}});
    const int symbols = SymbolCount();
    ASSERT_TRUE(ComposeSheetLayer(*drawing, 0, Hundred));
    EXPECT_THAT(Composed(), IsEmpty());
    EXPECT_EQ(SymbolCount(), symbols);
}

// A drawing with no room for the sheet's layer says that it is full, not that it has all the layers it may have.
TEST_F(Composing, SaysThatAFullDrawingHasNoRoomForTheSheetsLayer) {
    Detail("Plan", 1);
    FillStore(0);
    const Result<> composed = ComposeSheetLayer(*drawing, 0, Hundred);
    ASSERT_FALSE(composed);
    EXPECT_EQ(composed.error().text, GetMsg(msg::DrawingFull));
    EXPECT_FALSE(FindLayerByName(*drawing, "Layout Layout1"));
}

// Nor is a sheet whose detail finds no room for its copy said to be composed.
TEST_F(Composing, FailsWhereADetailFindsNoRoomForItsCopy) {
    // The extra lines make the detail's copy bigger than the room that is left below, so composing
    // fails while copying.
    for (int line = 0; line < 400; ++line) AddInkedLine({0, 30.0 + line}, {10, 30.0 + line});
    Detail("Plan", 1);
    FillStore(100);
    const Result<> composed = ComposeSheetLayer(*drawing, 0, Hundred);
    ASSERT_FALSE(composed);
    EXPECT_EQ(composed.error().text, GetMsg(msg::DrawingFull));
}

}  // namespace
}  // namespace zk::test
