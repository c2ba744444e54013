// The menu of a plot frame: its name, and the pen table that it plots with.
#include "mainwindow/menus/plot_menu.h"

#include <gmock/gmock.h>

#include <QMenu>
#include <numbers>

#include "base/text/strings.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/sheets.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Captions(const QMenu& menu) {
    std::vector<std::string> captions;
    for (const QAction* item : menu.actions()) {
        captions.push_back(item->isSeparator() ? "-" : FromQString(item->text()));
        if (item->menu()) {
            for (const QAction* sub : item->menu()->actions()) captions.push_back("  " + FromQString(sub->text()));
        }
    }
    return captions;
}

// The drawing shows its first sheet, which holds one detail of the current view; the journal has begun.
lgl_addr ShowSheetWithDetail(Drawing& drawing, std::string_view name) {
    const lgl_addr detail = *CreateDetail(drawing, name, 0, {});
    drawing.Journal().PlaceStopPoint();
    drawing.Vars().plot.layoutMode = true;
    return detail;
}

TEST(PlotMenu, NamesTheFrameAndThePenTableOfItsView) {
    Driver app;
    SavedViewRec plain = view_init();
    plain.name = "Ground floor";
    ASSERT_TRUE(AddSavedView(plain, CurrentDrawing().Vars().views.saved, WithLayers::No));
    SavedViewRec penned = view_init();
    penned.name = "Roof";
    ASSERT_TRUE(AddSavedView(penned, CurrentDrawing().Vars().views.saved, WithLayers::No));
    ASSERT_TRUE(AddAtrToChain(penned, TextAttrib("ZK-PLOT_PEN", "Thin pens")));
    ASSERT_TRUE(view_update(penned));

    QMenu menu;
    BuildPlotMenu(menu, PlotFrameHit{"Sheet 1", penned.addr});
    EXPECT_THAT(Captions(menu), ElementsAre("Sheet 1", "-", "Pen Table", "  Thin pens"));
    BuildPlotMenu(menu, PlotFrameHit{"Sheet 2", plain.addr});
    EXPECT_THAT(Captions(menu), ElementsAre("Sheet 2", "-", "Pen Table", "  The drawing's own"));
    BuildPlotMenu(menu, PlotFrameHit{"Sheet 3", {}});
    EXPECT_THAT(Captions(menu), ElementsAre("Sheet 3", "-"));
    BuildPlotMenu(menu, std::nullopt);
    EXPECT_THAT(Captions(menu), IsEmpty());
}

// A detail is renamed from its menu, and its hint says the new name at once; a name that will not do is explained.
TEST(PlotMenu, RenamesTheDetailUnderTheCursorAsOneStep) {
    Driver app;
    Drawing& drawing = CurrentDrawing();
    const lgl_addr plan = ShowSheetWithDetail(drawing, "Plan");
    const Point inside = DetailRects(drawing).front().box.Centre();
    QMenu menu;
    BuildPlotMenu(menu, PlotFrameHit{"Plan", plan});
    EXPECT_THAT(Captions(menu), ElementsAre("Plan", "-", "Pen Table", "  The drawing's own", "Rename Detail..."));
    QAction* rename = menu.findChild<QAction*>("mpltRename");
    ASSERT_NE(rename, nullptr);

    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Rename Detail");
        EXPECT_EQ(dialog.Text("EditName"), "Plan");
        dialog.Set("EditName", "a|b").Ok();
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Set("EditName", " Ground floor ");
    });
    rename->trigger();
    const auto named = [&] { return std::string(Trim(SheetDetails(drawing, 0).front().name.view())); };
    const auto hinted = [&] {
        const std::optional<DetailHint> hint = DetailHintAt(drawing, inside);
        return hint ? hint->text : std::string();
    };
    EXPECT_EQ(named(), "Ground floor");
    EXPECT_THAT(app.TakeBoxes(), testing::Not(IsEmpty())) << "the refused name was explained";
    EXPECT_THAT(hinted(), testing::StartsWith("\"Ground floor\""));

    app.Undo();
    EXPECT_EQ(named(), "Plan");
    EXPECT_THAT(hinted(), testing::StartsWith("\"Plan\""));
}

// The tools that a toolbar or a key file can carry change the detail that the cursor points at, which at first is the
// middle of the window that the detail was made from.
TEST(DetailTools, RenameTurnAndUpdateTheDetailUnderTheCursor) {
    Driver app;
    Drawing& drawing = CurrentDrawing();
    const lgl_addr plan = ShowSheetWithDetail(drawing, "Plan");
    const auto detail = [&] { return *ReadSavedView(drawing, plan); };

    app.Code(CodeOf(tool::RenameDetail)).Type("Ground floor");
    EXPECT_EQ(Trim(detail().name.view()), "Ground floor");

    app.Code(CodeOf(tool::TurnDetail)).Type("30");
    EXPECT_NEAR(DetailAngle(detail()).value_or(0), std::numbers::pi / 6, 1e-9);
    drawing.Vars().plot.rotation = std::numbers::pi / 2;
    app.Code(CodeOf(tool::MoveDetailAgain));
    EXPECT_NEAR(DetailAngle(detail()).value_or(0), std::numbers::pi / 2, 1e-9) << "as the plot is turned";

    app.Code(CodeOf(tool::MoveDetailBy));
    EXPECT_EQ(app.ErrorLine(), "The detail \"Ground floor\" now shows the layers and the clip box of the view.");

    const std::string root = app.MenuTitle();
    app.Code(CodeOf(tool::MoveDetail));
    EXPECT_EQ(app.MenuTitle(), "Layout") << "the detail's frame follows the cursor";
    app.Pick({2, 3});
    EXPECT_EQ(app.MenuTitle(), root);
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("now shows the layers")) << "and once placed, it is updated";

    drawing.Vars().plot.layoutMode = false;  // which shows no sheet, and so no detail
    const std::string before = app.MenuTitle();
    app.Code(CodeOf(tool::RenameDetail));
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("There is no detail of the sheet under the cursor."));
    EXPECT_EQ(app.MenuTitle(), before) << "nothing is asked";
}

}  // namespace
}  // namespace zk::test
