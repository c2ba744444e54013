/*
 * Drives the small multi-view windows by clicks, menu keys and popup menus, and checks what that
 * leaves behind. The first tests call plain functions for sizes, command codes and saved layout
 * text, and need no running program. One test then runs two main windows in turn to follow a dock
 * through the saved layout. The rest share a fixture and compare three places that have to agree:
 * the view stored in the drawing, the window's entry and the pixels of its picture. Input is
 * followed by a settling step before results are read.
 */
#include "mainwindow/views/multi_views.h"

#include <gmock/gmock.h>
#include <QMenu>
#include <QTest>
#include <memory>

#include "base/settings/ini_file.h"
#include "display/screen.h"
#include "display/view_picture.h"
#include "driver/driver.h"
#include "engine/input/feed.h"
#include "engine/keys.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tool_windows.h"
#include "platform/desktop.h"

namespace zk::test {
namespace {

using Operation = MultiViewOperation;
using testing::Optional;
using testing::SizeIs;

TEST(MultiViewWindow, TakesItsSizesFromTheScreen) {
    // A small screen stops at a floor of 32 pixels a side: 300 by 200 gives 32 by 32.
    EXPECT_EQ(WindowClientSize({1024, 768}), (PixelSize{93, 69}));
    EXPECT_EQ(WindowClientSize({300, 200}), (PixelSize{32, 32}));
    // The picture keeps the screen's 4 to 3 shape and covers the window, so it may be larger on
    // one side. Width 200 gives 200 * 768 / 1024 = 150, enough for 100. Width 100 would give 75,
    // too low for 200, so the height decides: 200 * 1024 / 768 = 266.67, rounded to 267.
    EXPECT_EQ(RenderSize({1024, 768}, {200, 100}), (PixelSize{200, 150}));
    EXPECT_EQ(RenderSize({1024, 768}, {100, 200}), (PixelSize{267, 200}));

    struct Case {
        double width, height;
        PixelSize window;
        bool docked;
        int percentage;
        double correction;
    };
    // The expected values are left as products so that their factors can be read. In the first row
    // the window's shape, 69 / 93, over the area's 0.75 is about 0.989, and times 0.95 about
    // 0.940. In the third the window's 1 over the area's 0.5 is 2, turned over to 0.5, and 50
    // percent of that is 0.25.
    const Case cases[] = {
        {1024, 768, {93, 69}, true, 100, 69.0 / 93 / 0.75 * 0.95},    // left as it is
        {1600, 800, {100, 100}, true, 100, 0.5 * (2 - 4.0 / 3 + 1)},  // 1.9 turned over, for a wide area
        {1600, 800, {100, 100}, false, 50, 0.25},
        {1000, 1000, {100, 50}, false, 100, 0.475 * 1.1},
        {1000, 1000, {100, 99}, false, 100, 0.9405},
        {1000, 1000, {100, 104}, false, 100, 1.04 * 0.95 * 0.95},
    };
    for (const Case& row : cases) {
        EXPECT_NEAR(ScaleCorrection(row.width, row.height, row.window, row.docked, row.percentage), row.correction,
                    1e-12);
    }
}

TEST(MultiViewWindow, ReadsItsCodes) {
    // Four codes in a row belong to one window, starting at 6001. For 6011, 10 / 4 gives window 2
    // with remainder 2, its third operation; 6040 gives 39 / 4, window 9 with remainder 3.
    EXPECT_THAT(MultiViewRequestOf(6001), Optional(MultiViewRequest{0, Operation::Capture}));
    EXPECT_THAT(MultiViewRequestOf(6011), Optional(MultiViewRequest{2, Operation::Redraw}));
    EXPECT_THAT(MultiViewRequestOf(6012), Optional(MultiViewRequest{2, Operation::SwitchMode}));
    EXPECT_THAT(MultiViewRequestOf(6040), Optional(MultiViewRequest{9, Operation::SwitchMode}));
    // 6000 and 6041 lie just outside the range of ten windows, so they catch a bound that is off
    // by one.
    for (const int nothing : {6000, 6041, 0}) EXPECT_EQ(MultiViewRequestOf(nothing), std::nullopt);
}

TEST(MultiViewWindow, IsMadeAtTheStartOnlyWhereTheSavedLayoutMayShowIt) {
    const TZKIniFile none = TZKIniFile::Parse("[Docks]\n");
    // A layout without the list of shown docks cannot say that a dock is hidden, so the answer has
    // to be yes. An empty list, as in noneShown, does say so.
    const TZKIniFile older = TZKIniFile::Parse("[Docks]\nLayout=00ff\n");
    const TZKIniFile listed = TZKIniFile::Parse("[Docks]\nLayout=00ff\nShown=TBMView2 TBMView5\n");
    const TZKIniFile noneShown = TZKIniFile::Parse("[Docks]\nLayout=00ff\nShown=\n");
    EXPECT_FALSE(SavedLayoutMayShowDock(none, "TBMView2"));
    EXPECT_TRUE(SavedLayoutMayShowDock(older, "TBMView2"));
    EXPECT_TRUE(SavedLayoutMayShowDock(listed, "TBMView2"));
    EXPECT_TRUE(SavedLayoutMayShowDock(listed, "TBMView5"));
    // Names are compared whole: TBMView is a beginning of a listed name and TBMView22 continues
    // one, and neither may match.
    for (const std::string_view other : {"TBMView1", "TBMView", "TBMView22"})
        EXPECT_FALSE(SavedLayoutMayShowDock(listed, other)) << other;
    EXPECT_FALSE(SavedLayoutMayShowDock(noneShown, "TBMView2"));
}

// A window that the layout keeps hidden is made when it is asked for, and takes its saved place then.
TEST(MultiViewWindow, IsMadeWhenFirstAskedForUnlessTheSavedLayoutShowsIt) {
    Driver app({.newDrawing = false});
    auto window = std::make_unique<TfVastel>();
    window->show();
    app.Settle();
    EXPECT_EQ(window->findChild<QDockWidget*>("TBMView3"), nullptr);
    for (const int index : {3, 4}) {
        // Asking for a window is what makes it, and it comes hidden. Docking it does not settle
        // whether it is seen, so one is then shown and the other hidden explicitly.
        MultiViewWindow& made = MultiViews()->Window(index);
        EXPECT_TRUE(made.isHidden());
        window->addDockWidget(Qt::LeftDockWidgetArea, &made);
    }
    MultiViews()->Window(3).show();
    MultiViews()->Window(4).hide();
    app.Settle();
    // The second main window can learn of the docks only through what the first one left saved, so
    // the first is closed and destroyed before the second is made.
    window->close();
    window.reset();

    auto again = std::make_unique<TfVastel>();
    again->show();
    app.Settle();
    auto* shown = again->findChild<QDockWidget*>("TBMView3");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(again->dockWidgetArea(shown), Qt::LeftDockWidgetArea);
    // Dock 4 was saved as hidden, so no widget exists for it until the call below asks for it.
    EXPECT_EQ(again->findChild<QDockWidget*>("TBMView4"), nullptr);

    MultiViewWindow& later = MultiViews()->Window(4);
    EXPECT_TRUE(later.isHidden());
    EXPECT_EQ(again->dockWidgetArea(&later), Qt::LeftDockWidgetArea);
    later.show();
    app.Settle();
    EXPECT_TRUE(later.isVisible());
    EXPECT_EQ(later.windowTitle(), "Multi-view 4");
}

class MultiViewWindows : public testing::Test {
protected:
    MultiViewWindows() {
        app.Line({0, 0}, {40, 20}).Line({0, 20}, {40, 0});
        // The loop asks for each window, so they all exist from here on; 0 to 2 are visible and
        // the others hidden.
        for (int index = 0; index < MultiViewCount; ++index) views().Window(index).setVisible(index < 3);
        app.Settle();
    }

    TMViewClass& views() const { return *MultiViews(); }
    // A reference into the shared entries, not a copy: tests set autoUpdate through it and the
    // windows see the change.
    TWinView& Entry(int index) const { return views().Entries()->entries[static_cast<std::size_t>(index)]; }
    const ImageCanvas& Picture(int index) const { return *views().Entries()->bitmaps[static_cast<std::size_t>(index)]; }

    void Click(int index, Qt::KeyboardModifiers held = {}) {
        QTest::mouseClick(views().Window(index).widget(), Qt::LeftButton, held);
        app.Settle();
    }
    void Code(int index, Operation operation) {
        // Goes the way of a menu command: the index and operation become one key code, which the
        // program has to take apart again.
        SendMenuKey(Key{MultiViewCode(index, operation)});
        app.Settle();
    }

    // Counts the pixels that differ from the background, so a blank picture gives 0. The bounds
    // serve as exclusive upper limits, with right as the width and top as the height.
    int DrawnPixels(int index) const {
        const Rgb background = ScreenBackground();
        int drawn = 0;
        const DeviceRect bounds = Picture(index).Bounds();
        for (int y = 0; y < bounds.top; ++y) {
            for (int x = 0; x < bounds.right; ++x) drawn += !(Picture(index).ColourAt({x, y}) == background);
        }
        return drawn;
    }

    int StoredViews() const {
        int count = 0;
        for (const SavedViewRec& view : SavedViews(CurrentDrawing(), CurrentDrawing().Vars().views.multiViews)) {
            // Adds the flag itself, so a record in the list whose flag is 0 does not count as a
            // stored view.
            count += view.spareFlag;
        }
        return count;
    }

    Driver app;
};

TEST_F(MultiViewWindows, ShiftClickStoresTheDrawingsViewAndDrawsItThere) {
    // A frame from (-200, -100) to (150, 100) with an upright at x = -50 reaches far beyond the
    // fixture's cross.
    app.Line({-200, -100}, {150, -100}).Line({150, -100}, {150, 100}).Line({150, 100}, {-200, 100});
    app.Line({-200, 100}, {-200, -100}).Line({-50, -100}, {-50, 100});
    EXPECT_FALSE(views().WindowView(0));
    Click(0, Qt::ShiftModifier);
    const std::optional<SavedViewRec> view = views().WindowView(0);
    ASSERT_TRUE(view);
    EXPECT_EQ(views().WindowTitle(0), "Multi-view 0");
    EXPECT_EQ(views().Window(0).windowTitle(), "Multi-view 0");
    EXPECT_TRUE(AtrFindInChain(*view, "ZK-PLOTSCL"));
    EXPECT_EQ(AtrFindInChain(*view, "ZK-AUTOUPD")->integer, 0);
    EXPECT_TRUE(Entry(0).bitmapValid);
    EXPECT_GT(DrawnPixels(0), 20);

    // A second store replaces the view, and the window keeps following the drawing.
    Entry(0).autoUpdate = true;
    // The flag was set on the entry alone. Storing again has to write it into the view's
    // attribute, which goes from 0 to 1, and must not reset the entry.
    Click(0, Qt::ShiftModifier);
    EXPECT_EQ(StoredViews(), 1);
    EXPECT_EQ(AtrFindInChain(*views().WindowView(0), "ZK-AUTOUPD")->integer, 1);
    EXPECT_TRUE(Entry(0).autoUpdate);

    app.Key("PgUp");
    Click(1, Qt::ShiftModifier);
    EXPECT_NE(views().WindowView(1)->scaleIndex, views().WindowView(0)->scaleIndex);
    EXPECT_NE(DrawnPixels(1), DrawnPixels(0));
    // Hiding a window and zooming the drawing neither add nor drop stored views: those of windows
    // 0 and 1 remain.
    views().Window(2).hide();
    app.Key("PgDown").Key("PgDown");
    EXPECT_EQ(StoredViews(), 2);
}

TEST_F(MultiViewWindows, AClickShowsTheWindowsViewInTheDrawing) {
    Click(0, Qt::ShiftModifier);
    const CurrentViewVars stored = CurrentDrawing().Vars().view;
    app.Key("PgUp").Key("PgUp");
    // Without a real change of zoom the checks after the click would hold even if the click did
    // nothing.
    ASSERT_NE(CurrentDrawing().Vars().view.zoom, stored.zoom);
    Click(0);
    EXPECT_DOUBLE_EQ(CurrentDrawing().Vars().view.zoom, stored.zoom);
    EXPECT_DOUBLE_EQ(CurrentDrawing().Vars().view.originX, stored.originX);

    // A hidden window, or one without a view, shows nothing.
    app.Key("PgUp");
    const double zoomed = CurrentDrawing().Vars().view.zoom;
    // Window 1 is visible but has no view. Window 0 has one but is hidden and cannot be clicked,
    // so its code is sent instead.
    Click(1);
    views().Window(0).hide();
    Code(0, Operation::Show);
    SendMenuKey(Key{6000});
    app.Settle();
    EXPECT_DOUBLE_EQ(CurrentDrawing().Vars().view.zoom, zoomed);
}

TEST_F(MultiViewWindows, TheSecondCodeOfAWindowSwitchesItsShading) {
    Code(2, Operation::Capture);
    // Makes the later count of 0 mean something: the picture was not blank before the switch.
    ASSERT_GT(DrawnPixels(2), 0);
    Code(2, Operation::SwitchMode);
    EXPECT_EQ(Entry(2).mode, TWinView::Mode::Shaded);
    EXPECT_EQ(DrawnPixels(2), 0);  // there is no 3D viewer to shade with
    Code(2, Operation::SwitchMode);
    EXPECT_EQ(Entry(2).mode, TWinView::Mode::Lines);
    EXPECT_GT(DrawnPixels(2), 0);
}

TEST_F(MultiViewWindows, AWindowThatFollowsTheDrawingRedrawsOnlyForTheLayersOfItsView) {
    Code(0, Operation::Capture);
    Entry(0).autoUpdate = true;
    const TLayerRec first = CurrentLayerRec();
    // The layer is made after the capture, so the stored view cannot count it among its layers.
    const Result<TLayerRec, LayerError> second = CreateLayer();
    ASSERT_TRUE(second);

    SetCurrentLayer(second->addr);
    const int before = DrawnPixels(0);
    app.Line({2, 10}, {38, 10});
    EXPECT_EQ(DrawnPixels(0), before);

    SetCurrentLayer(first.addr);
    // Lies within the picture and off the crossing at (20, 10), so drawing it on the view's own
    // layer adds pixels.
    app.Line({2, 14}, {38, 14});
    EXPECT_GT(DrawnPixels(0), before);
}

TEST_F(MultiViewWindows, ItsMenuOffersWhatTheWindowCanDo) {
    const auto popup = [&] {
        QTest::mouseClick(views().Window(0).widget(), Qt::RightButton);
        app.Settle();
        // Earlier menus may still be children of the window; children are listed in order of
        // creation, so the last is the newest.
        return views().Window(0).findChildren<QMenu*>(Qt::FindDirectChildrenOnly).back();
    };
    const auto item = [](QMenu* menu, const char* caption) {
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) return action;
        }
        // A missing caption fails with the captions that the menu did offer.
        std::string all;
        for (QAction* action : menu->actions()) all += FromQString(action->text()) + "|";
        throw std::runtime_error(all);
    };

    QMenu* empty = popup();
    EXPECT_TRUE(item(empty, "Store view here")->isEnabled());
    for (const char* needsView :
         {"Show in drawing", "Delete view", "Shaded", "Follow drawing", "Redraw", "Swap views"}) {
        EXPECT_FALSE(item(empty, needsView)->isEnabled()) << needsView;
    }
    EXPECT_FALSE(item(empty, "Saved views")->isEnabled());
    empty->close();

    Click(0, Qt::ShiftModifier);
    QMenu* menu = popup();
    item(menu, "Follow drawing")->trigger();
    app.Settle();
    EXPECT_TRUE(Entry(0).autoUpdate);
    EXPECT_EQ(AtrFindInChain(*views().WindowView(0), "ZK-AUTOUPD")->integer, 1);

    popup();
    item(views().Window(0).findChildren<QMenu*>(Qt::FindDirectChildrenOnly).back(), "Delete view")->trigger();
    app.Settle();
    EXPECT_FALSE(views().WindowView(0));
    EXPECT_EQ(StoredViews(), 0);
}

TEST_F(MultiViewWindows, ASavedViewChosenFromItsMenuBringsItsNameAsTheTitle) {
    Drawing& drawing = CurrentDrawing();
    SavedViewRec saved = view_getcurr(drawing);
    saved.name = "North wing";
    ASSERT_TRUE(AddSavedView(saved, drawing.Vars().views.saved, WithLayers::Yes));

    QTest::mouseClick(views().Window(0).widget(), Qt::RightButton);
    app.Settle();
    QMenu* menu = views().Window(0).findChildren<QMenu*>(Qt::FindDirectChildrenOnly).back();
    QMenu* views_ = nullptr;
    for (QAction* action : menu->actions()) {
        // Keeps the last action that has a submenu, which is the list of saved views.
        if (action->menu()) views_ = action->menu();
    }
    ASSERT_TRUE(views_ && views_->isEnabled());
    ASSERT_EQ(views_->actions().size(), 1);
    views_->actions().front()->trigger();
    app.Settle();

    EXPECT_EQ(views().WindowTitle(0), "North wing");
    EXPECT_EQ(views().Window(0).windowTitle(), "North wing");
    EXPECT_GT(DrawnPixels(0), 0);
    // The window got a view of its own in the multi-view list, so each list now holds one.
    EXPECT_EQ(StoredViews(), 1);
    EXPECT_EQ(std::ranges::distance(SavedViews(drawing)), 1);  // the saved view itself stays where it was

    // A title that cannot name a view is refused, and asked for again.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("EditTitle"), "North wing");
        dialog.Set("EditTitle", "North: wing");
    });
    app.InDialog([](OpenDialog& dialog) { dialog.Set("EditTitle", "North wing, east"); });
    app.InDialog([](OpenDialog& dialog) { dialog.Set("EditTitle", "Wing N"); });
    // The three answers are queued before this call. The colon and then the comma are refused with
    // a message box each, hence two boxes, and the third title is taken.
    views().AskWindowTitle(0);
    EXPECT_THAT(app.TakeBoxes(), SizeIs(2));
    EXPECT_EQ(views().Window(0).windowTitle(), "Wing N");
}

}  // namespace
}  // namespace zk::test
