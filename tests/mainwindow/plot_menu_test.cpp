// The menu of a plot frame: its name, and the pen table that it plots with.
#include "mainwindow/menus/plot_menu.h"

#include <gmock/gmock.h>

#include <QMenu>

#include "driver/driver.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"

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

}  // namespace
}  // namespace zk::test
