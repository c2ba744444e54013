/*
 * Holds a toolbar that paints its buttons against Qt's own QToolBar, which uses a widget for each.
 * Twin windows of equal size show the same QAction objects in both toolbars, so one change or
 * trigger counter serves the two. The tests send the same input to each window and compare
 * geometry, grabbed pictures, status tips and triggers. Where Qt offers no direct counterpart,
 * they look into the painted toolbar's runs, the stretches of buttons between embedded widgets.
 * Changes and input are followed by several rounds of event processing, because layout and
 * repainting happen later than the call that causes them.
 */
#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <memory>

#include "driver/driver.h"
#include "mainwindow/toolbars/button_run.h"
#include "mainwindow/toolbars/painted_toolbar.h"
#include "mainwindow/toolbars/toolbar_icons.h"

namespace zk::test {
namespace {

// What reaches the window: the status tips that the buttons show.
class TipWindow final : public QMainWindow {
public:
    // In order of arrival, so that the lists of two windows can be compared whole.
    std::vector<QString> tips;

protected:
    bool event(QEvent* event) override {
        // The tip is noted and the event still goes on to the base class, so the window behaves as
        // an ordinary one.
        if (event->type() == QEvent::StatusTip) tips.push_back(static_cast<QStatusTipEvent*>(event)->tip());
        return QMainWindow::event(event);
    }
};

// The same actions in a painted toolbar and in the toolkit's own, each in a window of the same size, so that every
// place and picture of the painted one can be held against the toolkit's.
struct Twins {
    TipWindow paintedWindow, plainWindow;
    // The windows are declared first because members are initialised in that order, and each
    // toolbar takes its window as parent, which then owns it.
    PaintedToolbar* painted = new PaintedToolbar("Painted", &paintedWindow);
    QToolBar* plain = new QToolBar("Plain", &plainWindow);
    std::vector<QAction*> actions;
    QAction *checked = nullptr, *disabled = nullptr, *hidden = nullptr, *instant = nullptr, *split = nullptr,
            *delayed = nullptr, *texted = nullptr;
    QMenu menu;
    // One counter for both toolbars, since they share the actions: a click in either raises it.
    int triggers = 0;

    Twins() {
        menu.addAction("An entry");
        // The cast gives the list one element type; a PaintedToolbar pointer beside a QToolBar
        // pointer would not be deduced.
        for (QToolBar* bar : {static_cast<QToolBar*>(painted), plain}) {
            bar->setIconSize(QSize(20, 20));
            static_cast<QMainWindow*>(bar->parentWidget())->addToolBar(bar);
        }
        const QIcon icon = ToolbarIcon("STD_NEW");  // the program's, made when first drawn
        // Makes an action owned by the painted toolbar and appends it to the list, so actions[0]
        // is First and actions[1] is Second. The texts with "tip" and "status" differ from each
        // other, so a test can tell which one was shown.
        const auto add = [&](const QString& text, bool withIcon = true) {
            auto* action = new QAction(withIcon ? icon : QIcon(), text, painted);
            action->setToolTip(text + " tip");
            action->setStatusTip(text + " status");
            QObject::connect(action, &QAction::triggered, painted, [this] { ++triggers; });
            actions.push_back(action);
            return action;
        };
        add("First");
        add("Second");
        checked = add("Checked");
        checked->setCheckable(true);
        checked->setChecked(true);
        disabled = add("Disabled");
        disabled->setEnabled(false);
        hidden = add("Hidden");
        hidden->setVisible(false);
        instant = add("Instant");
        // The menus are set before the actions join the toolbars. Qt gives a button a split arrow
        // when its action already has a menu on joining, which is what Split relies on further
        // down.
        instant->setMenu(&menu);
        split = add("Split");
        split->setMenu(&menu);
        delayed = add("Delayed");
        delayed->setMenu(&menu);
        texted = add("Letters", false);
        for (QToolBar* bar : {static_cast<QToolBar*>(painted), plain}) {
            bar->addActions({actions[0], actions[1]});
            // The separator stays inside a run, while the combo box below ends one, so the painted
            // toolbar has buttons on both sides of a real widget.
            bar->addSeparator();
            bar->addActions({checked, disabled, hidden});
            // Each toolbar needs a combo box of its own, as a widget can have but one parent.
            bar->addWidget(new QComboBox);
            bar->addActions({instant, split, delayed, texted});
        }
        // Called after the actions have joined, because Qt's toolbar has no button to set the mode
        // on before that. Split is left out and keeps the mode it got on joining.
        SetButtonPopupMode(*painted, *instant, QToolButton::InstantPopup);
        SetButtonPopupMode(*plain, *instant, QToolButton::InstantPopup);
        SetButtonPopupMode(*painted, *delayed, QToolButton::DelayedPopup);
        SetButtonPopupMode(*plain, *delayed, QToolButton::DelayedPopup);
        for (QMainWindow* window :
             {static_cast<QMainWindow*>(&paintedWindow), static_cast<QMainWindow*>(&plainWindow)}) {
            // Wide enough for the buttons to fit, and equal, so that places in one window hold for
            // the other.
            window->resize(900, 600);
            window->show();
        }
        Settle();
    }

    static void Settle() {
        // Handling one event can post another, as a layout request leads to a repaint, so a single
        // pass might stop halfway.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QRect PlainRect(QAction* action) const {
        const QWidget* button = plain->widgetForAction(action);
        // A hidden button or a removed action gives a null rectangle, the same answer that the
        // painted toolbar is expected to give for it.
        return button && button->isVisible() ? button->geometry() : QRect();
    }
    // Finds the run that holds the action. An index equal to or beyond the count means that a run
    // does not have it; an action in none of them throws, so a test does not go on with a wrong
    // run.
    ButtonRun& RunOf(QAction* action) const {
        for (ButtonRun* run : painted->Runs()) {
            if (run->IndexOf(action) < run->Count()) return *run;
        }
        throw std::logic_error("in no run");
    }
    QPoint Centre(QAction* action) const {
        // From toolbar to window coordinates. Tests use the result for the plain window as well,
        // which is right as long as both toolbars are laid out alike.
        return painted->mapTo(&paintedWindow, painted->ButtonGeometry(action).center());
    }
    // On the screen, and on one of twice its resolution, where an icon is scaled.
    static std::pair<QImage, QImage> Pictures(QToolBar& bar) {
        // Twice the pixels with a ratio of 2 leave the logical size unchanged, so the toolbar
        // draws the same layout in finer detail.
        QPixmap sharp(bar.size() * 2);
        sharp.setDevicePixelRatio(2);
        // A new pixmap has undefined contents; without the fill, places that the toolbar leaves
        // unpainted could differ by chance.
        sharp.fill(Qt::transparent);
        bar.render(&sharp);
        return {bar.grab().toImage(), sharp.toImage()};
    }
    bool SamePictures() { return Pictures(*painted) == Pictures(*plain); }
};

// A toolbar of buttons alone is as long, and can be as short, as the toolkit's; but for a first button whose one
// follower is shorter than the chevron, which can be no shorter than the two.
TEST(PaintedToolbar, OfButtonsAloneMeasuresAsTheToolkitsToolbar) {
    const Driver app({.newDrawing = false});
    // One button, two buttons, and five with a separator after the first.
    for (const auto& [count, separated] : {std::pair{1, false}, {2, false}, {5, true}}) {
        TipWindow paintedWindow, plainWindow;
        auto* painted = new PaintedToolbar("Painted", &paintedWindow);
        auto* plain = new QToolBar("Plain", &plainWindow);
        for (int i = 0; i < count; ++i) {
            auto* action = new QAction(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton), "A", painted);
            // One action sits in both toolbars, so text, icon and state cannot differ between the
            // two measurements.
            painted->addAction(action);
            plain->addAction(action);
            if (i == 0) {
                // Narrower and lower than its hint, as the switches are: the least breadth is the minimum.
                for (QToolBar* bar : {static_cast<QToolBar*>(painted), plain})
                    SetButtonLook(*bar, *action, {.minimum = QSize(30, 12)});
            }
            if (i == 0 && separated) {
                painted->addSeparator();
                plain->addSeparator();
            }
        }
        paintedWindow.addToolBar(painted);
        plainWindow.addToolBar(plain);
        // The windows are not shown here: the hints have to be right before the first layout, when
        // the main window asks for them.
        EXPECT_EQ(painted->sizeHint(), plain->sizeHint()) << count;
        EXPECT_EQ(painted->minimumSizeHint(), plain->minimumSizeHint()) << count;
        EXPECT_EQ(painted->minimumSize(), plain->minimumSize()) << count;
    }
}

TEST(PaintedToolbar, HasNoButtonWidgetsAndLaysOutAndDrawsAsTheToolkitsToolbar) {
    const Driver app({.newDrawing = false});
    for (const Qt::ToolBarArea area : {Qt::TopToolBarArea, Qt::LeftToolBarArea}) {
        Twins twins;
        // The constructor has already added the toolbars; adding them again moves them to the area
        // under test, which for the left one turns them upright.
        twins.paintedWindow.addToolBar(area, twins.painted);
        twins.plainWindow.addToolBar(area, twins.plain);
        Twins::Settle();
        // The search goes through the children at all depths. The one button found is the
        // extension button that Qt's toolbar brings, so the nine actions have no widget.
        EXPECT_EQ(twins.painted->findChildren<QToolButton*>().size(), 1U) << "only its chevron";
        EXPECT_EQ(twins.painted->geometry(), twins.plain->geometry()) << area;
        EXPECT_EQ(twins.painted->sizeHint(), twins.plain->sizeHint()) << area;
        EXPECT_EQ(twins.painted->minimumSizeHint(), twins.plain->minimumSizeHint()) << area;
        for (QAction* action : twins.actions) {
            // The hidden action is compared too: both sides have to give the null rectangle.
            EXPECT_EQ(twins.painted->ButtonGeometry(action), twins.PlainRect(action))
                << action->text().toStdString() << " " << area;
        }
        EXPECT_FALSE(twins.painted->ButtonGeometry(twins.hidden).isValid());
        EXPECT_TRUE(twins.SamePictures()) << area;

        // An action's change shows at once: checked, enabled, shown, given a wider text.
        twins.checked->setChecked(false);
        twins.disabled->setEnabled(true);
        // Showing this button pushes those after it along, so the comparison covers their moved
        // places and not just its own.
        twins.hidden->setVisible(true);
        twins.texted->setText("Many more letters");
        Twins::Settle();
        for (QAction* action : twins.actions) {
            EXPECT_EQ(twins.painted->ButtonGeometry(action), twins.PlainRect(action)) << action->text().toStdString();
        }
        EXPECT_TRUE(twins.SamePictures()) << "after the changes " << area;
    }
}

// Raised under the pointer, sunken while held; the click comes on the release over the button, and a press dragged off
// it is let go without one, and pressed again when it comes back. Each step is pictured in both toolbars in turn.
TEST(PaintedToolbar, ButtonsFollowThePointerAsTheToolkitsButtonsDo) {
    const Driver app({.newDrawing = false});
    Twins twins;
    QAction* first = twins.actions[0];
    const QPoint at = twins.Centre(first);
    // Far below the toolbar, yet inside the window, which is 600 high.
    const QPoint away = at + QPoint(0, 300);
    struct Walked {
        std::vector<QImage> pictures;
        std::vector<int> triggers;
    };
    // Runs eleven pointer steps over one toolbar. After each it lets events settle, calls look,
    // and notes the picture and the trigger count so far, so step i of one walk can be held
    // against step i of the other.
    const auto walk = [&](QMainWindow& window, QToolBar& bar, const std::function<void()>& look) {
        Walked walked;
        // The events go to the window and not to a widget, so Qt works out itself what is entered,
        // left and grabbed. The painted toolbar has no button widget to aim at.
        QWindow* handle = window.windowHandle();
        const auto step = [&](auto&& act) {
            act();
            Twins::Settle();
            look();
            walked.pictures.push_back(bar.grab().toImage());
            walked.triggers.push_back(twins.triggers);
        };
        step([&] { QTest::mouseMove(handle, at); });
        step([&] { QTest::mousePress(handle, Qt::LeftButton, {}, at); });
        step([&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, at); });
        step([&] { QTest::mousePress(handle, Qt::LeftButton, {}, at); });
        step([&] { QTest::mouseMove(handle, away); });
        step([&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, away); });
        step([&] { QTest::mousePress(handle, Qt::LeftButton, {}, at); });
        step([&] { QTest::mouseMove(handle, away); });
        step([&] { QTest::mouseMove(handle, at); });
        step([&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, at); });
        step([&] { QTest::mouseMove(handle, away); });
        return walked;
    };
    ButtonRun& run = twins.RunOf(first);
    std::vector<std::pair<QAction*, QAction*>> states;  // hovered and held after each step of the painted walk
    const Walked plain = walk(twins.plainWindow, *twins.plain, [] {});
    // Both walks count from 0, so the two lists can be compared directly. The plain walk has
    // already raised the shared counter.
    twins.triggers = 0;
    const Walked painted =
        walk(twins.paintedWindow, *twins.painted, [&] { states.emplace_back(run.Hovered(), run.Pressed()); });
    ASSERT_EQ(painted.pictures.size(), plain.pictures.size());
    for (std::size_t i = 0; i < plain.pictures.size(); ++i)
        EXPECT_EQ(painted.pictures[i], plain.pictures[i]) << "step " << i;
    EXPECT_EQ(painted.triggers, plain.triggers);
    // The count rises at step 3, the release over the button. Steps 4 to 6 press, drag off and
    // release outside without a click; steps 7 to 10 drag off and come back, and the release there
    // makes it 2.
    EXPECT_THAT(painted.triggers, testing::ElementsAre(0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2));
    using State = std::pair<QAction*, QAction*>;
    // Steps 5 and 8 hold the pointer outside with the mouse button down: nothing is pressed, but
    // the action still counts as hovered. It stops being hovered at step 6, when the release
    // outside ends the drag.
    EXPECT_THAT(states, testing::ElementsAre(State{first, nullptr}, State{first, first}, State{first, nullptr},
                                             State{first, first}, State{first, nullptr}, State{nullptr, nullptr},
                                             State{first, first}, State{first, nullptr}, State{first, first},
                                             State{first, nullptr}, State{nullptr, nullptr}));
    EXPECT_EQ(twins.paintedWindow.tips, twins.plainWindow.tips);
    EXPECT_THAT(twins.paintedWindow.tips, testing::Contains(QString("First status")));

    // A disabled button neither sinks nor clicks; a button disabled while held lets go.
    QWindow* handle = twins.paintedWindow.windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, {}, twins.Centre(twins.disabled));
    EXPECT_EQ(twins.triggers, 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    first->setEnabled(false);
    // Read without settling, so the run has to let go in the same call that disables the action.
    // The release below then finds nothing to click.
    EXPECT_EQ(run.Pressed(), nullptr);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    EXPECT_EQ(twins.triggers, 2);
}

TEST(PaintedToolbar, ButtonsGiveTheirActionsTipsAndWhatsThis) {
    const Driver app({.newDrawing = false});
    Twins twins;
    QAction* second = twins.actions[1];
    second->setWhatsThis("What the second does");
    ButtonRun& run = twins.RunOf(second);
    // In the run's own coordinates, as the help event goes straight to the run and not through the
    // window.
    const QPoint at = run.ButtonRect(second).center();
    QHelpEvent tip(QEvent::ToolTip, at, run.mapToGlobal(at));
    QApplication::sendEvent(&run, &tip);
    EXPECT_EQ(QToolTip::text(), "Second tip");
    QToolTip::hideText();

    // Qt holds one tooltip text for the whole application, so a run that failed to set it could
    // not yield this action's text.
    ButtonRun& disabledRun = twins.RunOf(twins.disabled);
    const QPoint disabledAt = disabledRun.ButtonRect(twins.disabled).center();
    QHelpEvent disabledTip(QEvent::ToolTip, disabledAt, disabledRun.mapToGlobal(disabledAt));
    QApplication::sendEvent(&disabledRun, &disabledTip);
    EXPECT_EQ(QToolTip::text(), "Disabled tip") << "a disabled button still says why";
    QToolTip::hideText();

    // Qt sends this query to learn whether there is help at a point before it offers any. The
    // answer is the accepted flag.
    QHelpEvent query(QEvent::QueryWhatsThis, at, run.mapToGlobal(at));
    QApplication::sendEvent(&run, &query);
    EXPECT_TRUE(query.isAccepted());
    const QPoint firstAt = run.ButtonRect(twins.actions[0]).center();
    // A Qt event starts out accepted, so the query has to be ignored explicitly where an action
    // has no help text.
    QHelpEvent none(QEvent::QueryWhatsThis, firstAt, run.mapToGlobal(firstAt));
    QApplication::sendEvent(&run, &none);
    EXPECT_FALSE(none.isAccepted()) << "the first has none";
}

// Each popup mode opens the menu where the toolkit's button opens it; a split button clicks on its face.
TEST(PaintedToolbar, MenuButtonsOpenTheirMenusAsTheirPopupModesSay) {
    const Driver app({.newDrawing = false});
    Twins twins;
    // Presses at a point, holds, and returns the screen rectangle of the popup open after waitMs,
    // or a null one if none is. The popup is closed before the release, so the release does not
    // pick an entry.
    const auto opened = [&](QWindow* window, QPoint at, int waitMs) {
        QRect shown;
        // Set before the press, because a menu opened by the press may run its own event loop, and
        // the lines after it would wait until the menu closes.
        QTimer::singleShot(waitMs, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = popup->geometry();
                popup->close();
            }
        });
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        // Outlasts the timer by 100 ms. The timer writes to a local variable, so it has to fire
        // before this function returns.
        QTest::qWait(waitMs + 100);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        Twins::Settle();
        return shown;
    };
    // A delayed button opens its menu after the style's delay. If that were 600 ms, the popup
    // would be looked for at 650 and the button released at about 750.
    const int delay = QApplication::style()->styleHint(QStyle::SH_ToolButton_PopupDelay);
    for (QAction* action : {twins.instant, twins.delayed}) {
        const QRect painted = opened(twins.paintedWindow.windowHandle(), twins.Centre(action), delay + 50);
        const QRect plain = opened(twins.plainWindow.windowHandle(), twins.Centre(action), delay + 50);
        ASSERT_TRUE(painted.isValid()) << action->text().toStdString();
        // Popups are placed on the screen and the two windows lie at different positions, so each
        // window's corner is taken off first.
        EXPECT_EQ(painted.topLeft() - twins.paintedWindow.geometry().topLeft(),
                  plain.topLeft() - twins.plainWindow.geometry().topLeft());
    }
    const int before = twins.triggers;
    // Press and release come at once, well within the delay, so the action triggers and no menu
    // opens.
    QTest::mouseClick(twins.paintedWindow.windowHandle(), Qt::LeftButton, {}, twins.Centre(twins.delayed));
    EXPECT_EQ(twins.triggers, before + 1) << "a quick click on a delayed button is a click";

    const QRect face = twins.painted->ButtonGeometry(twins.split);
    // Two pixels inside the right edge, on the arrow part of the split button.
    const QPoint arrow = twins.painted->mapTo(&twins.paintedWindow, QPoint(face.right() - 2, face.center().y()));
    EXPECT_TRUE(opened(twins.paintedWindow.windowHandle(), arrow, 50).isValid()) << "its arrow opens the menu";
    EXPECT_EQ(twins.triggers, before + 1);
    // The arrow takes up the right end, so the centre of the whole rectangle is moved 4 pixels
    // left to stay on the face.
    QTest::mouseClick(twins.paintedWindow.windowHandle(), Qt::LeftButton, {}, twins.Centre(twins.split) - QPoint(4, 0));
    EXPECT_EQ(twins.triggers, before + 2) << "its face clicks";
}

// Widgets split the runs where they come, and their leaving joins them; separators are painted in the runs.
TEST(PaintedToolbar, WidgetsSplitTheRunsAndTheirLeavingJoinsThem) {
    const Driver app({.newDrawing = false});
    Twins twins;
    // The count before the changes, so the test depends on how it moves and not on its value.
    const std::size_t runs = twins.painted->Runs().size();
    QToolBar* bars[] = {twins.painted, twins.plain};
    for (QToolBar* bar : bars) bar->insertSeparator(twins.actions[1]);
    Twins::Settle();
    EXPECT_EQ(twins.painted->Runs().size(), runs) << "a separator is painted";
    QAction* lists[2];
    // The widget goes in front of Second, within the first run, and cuts it in two. Each toolbar
    // returns its own action for its combo box, and both are kept for the removal below.
    for (int i = 0; i < 2; ++i) lists[i] = bars[i]->insertWidget(twins.actions[1], new QComboBox);
    Twins::Settle();
    EXPECT_EQ(twins.painted->Runs().size(), runs + 1);
    for (QAction* action : twins.actions) EXPECT_EQ(twins.painted->ButtonGeometry(action), twins.PlainRect(action));
    EXPECT_TRUE(twins.SamePictures());

    for (int i = 0; i < 2; ++i) bars[i]->removeAction(lists[i]);
    // With First gone the separator stands at the very start of the toolbar, a place where the
    // layouts of the two could easily differ.
    for (QToolBar* bar : bars) bar->removeAction(twins.actions[0]);
    Twins::Settle();
    // The two halves have become one run again, so the count is back to its start even though a
    // button left as well.
    EXPECT_EQ(twins.painted->Runs().size(), runs);
    EXPECT_FALSE(twins.painted->ButtonGeometry(twins.actions[0]).isValid());
    // The removed action is still in the list: Qt's toolbar has no widget for it, so both sides
    // give a null rectangle.
    for (QAction* action : twins.actions) EXPECT_EQ(twins.painted->ButtonGeometry(action), twins.PlainRect(action));
    EXPECT_TRUE(twins.SamePictures());
}

// A toolbar too short for its buttons shows the toolkit's, which alone go to its chevron, and paints them again once
// they fit.
TEST(PaintedToolbar, ATooShortToolbarShowsTheToolkitsButtonsUntilTheyFit) {
    const Driver app({.newDrawing = false});
    Twins twins;
    for (QMainWindow* window :
         {static_cast<QMainWindow*>(&twins.paintedWindow), static_cast<QMainWindow*>(&twins.plainWindow)})
        window->resize(200, 200);
    Twins::Settle();
    EXPECT_TRUE(twins.painted->ShowsButtonWidgets());
    // More than the chevron alone: real buttons have been made for the actions.
    EXPECT_GT(twins.painted->findChildren<QToolButton*>().size(), 5U);
    EXPECT_TRUE(twins.painted->findChild<QToolButton*>("qt_toolbar_ext_button")->isVisible());
    EXPECT_TRUE(twins.SamePictures());
    // Both the toolbar's record and the real button are checked, so a mode that is remembered but
    // not passed on to the widget shows up here.
    EXPECT_EQ(twins.painted->LookOf(*twins.split).popup, QToolButton::MenuButtonPopup) << "as it joined, with its menu";
    EXPECT_EQ(qobject_cast<QToolButton*>(twins.painted->widgetForAction(twins.split))->popupMode(),
              QToolButton::MenuButtonPopup);

    for (QMainWindow* window :
         {static_cast<QMainWindow*>(&twins.paintedWindow), static_cast<QMainWindow*>(&twins.plainWindow)})
        window->resize(900, 600);
    Twins::Settle();
    EXPECT_FALSE(twins.painted->ShowsButtonWidgets());
    QTest::qWait(10);  // the toolkit's buttons go once their layout is done
    EXPECT_EQ(twins.painted->findChildren<QToolButton*>().size(), 1U);
    EXPECT_TRUE(twins.SamePictures());
    // The action has been through painted, real and painted buttons again, and still triggers
    // once.
    twins.actions[0]->trigger();
    EXPECT_EQ(twins.triggers, 1);
}

// A screen reader finds each button as a child of its toolbar, as it finds the toolkit's.
// A pad of nine buttons, three a row, and a close button after it, as the navigation and projection toolbars hold
// them: painted, and as the toolkit's buttons in a grid of the toolbar's one widget.
struct PadTwins {
    TipWindow paintedWindow, plainWindow;
    PaintedToolbar* painted = new PaintedToolbar("Painted", &paintedWindow);
    QToolBar* plain = new QToolBar("Plain", &plainWindow);
    // Index 9 is the close button in this list, while plainButtons holds just the nine of the pad,
    // so the two sizes differ by one.
    std::vector<QAction*> actions;  // the pad's, then the close button's
    std::vector<QToolButton*> plainButtons;
    int triggers = 0;

    explicit PadTwins(Qt::ToolBarArea area) {
        const QIcon icon = ToolbarIcon("STD_NEW");
        for (int i = 0; i < 10; ++i) {
            auto* action = new QAction(icon, QString("Button %1").arg(i), painted);
            action->setToolTip(action->text() + " tip");
            action->setStatusTip(action->text() + " status");
            QObject::connect(action, &QAction::triggered, painted, [this] { ++triggers; });
            actions.push_back(action);
        }
        actions[4]->setCheckable(true);
        actions[4]->setChecked(true);
        actions[7]->setEnabled(false);
        QAction* close = actions.back();

        // Three buttons a row and nine in all, set before the actions arrive; the tenth action
        // then lies outside the pad.
        painted->SetPad(3, 9);
        auto* pad = new QWidget;
        auto* grid = new QGridLayout(pad);
        // Qt's grid has margins and spacing by default. At 0 the cells touch, as the painted pad
        // is expected to lay them out.
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        for (int i = 0; i < 9; ++i) {
            auto* button = new QToolButton(pad);
            button->setDefaultAction(actions[static_cast<std::size_t>(i)]);
            // Qt's toolbar makes its own buttons flat until the pointer is over them. Buttons in a
            // plain widget are not, and would draw a frame.
            button->setAutoRaise(true);
            // Filled row by row: button 7 goes to row 2, column 1.
            grid->addWidget(button, i / 3, i % 3);
            plainButtons.push_back(button);
        }
        for (QToolBar* bar : {static_cast<QToolBar*>(painted), plain}) {
            bar->setIconSize(QSize(16, 16));
            static_cast<QMainWindow*>(bar->parentWidget())->addToolBar(area, bar);
        }
        // The nine actions join the painted toolbar itself, while the plain one gets a single
        // widget that holds their buttons.
        painted->addActions({actions.begin(), actions.end() - 1});
        plain->addWidget(pad);
        for (QToolBar* bar : {static_cast<QToolBar*>(painted), plain}) {
            bar->addAction(close);
            // Comes after addAction, since the look belongs to the action's place in that toolbar.
            SetButtonLook(*bar, *close, {.fixed = QSize(16, 16)});
        }
        for (QMainWindow* window :
             {static_cast<QMainWindow*>(&paintedWindow), static_cast<QMainWindow*>(&plainWindow)}) {
            window->resize(500, 400);
            window->show();
        }
        Twins::Settle();
    }

    QRect PlainRect(std::size_t i) const {
        // A pad button's own geometry is relative to the pad, so its corner is mapped to the
        // toolbar. Only index 9 goes past the list, to the button that the toolbar made itself.
        if (i < plainButtons.size()) return QRect(plainButtons[i]->mapTo(plain, QPoint()), plainButtons[i]->size());
        return plain->widgetForAction(actions[i])->geometry();
    }
    QPoint Centre(std::size_t i) const {
        return painted->mapTo(&paintedWindow, painted->ButtonGeometry(actions[i]).center());
    }
    bool SamePictures() const { return Twins::Pictures(*painted) == Twins::Pictures(*plain); }
};

// Docked beside the drawing or above it, the pad is the grid that the toolkit's buttons make, and its close button
// follows it as the toolbar's next item would: each place and picture, under the pointer too, with the same clicks
// and tips.
TEST(PaintedToolbar, APadLaysOutDrawsAndClicksAsAGridOfTheToolkitsButtons) {
    const Driver app({.newDrawing = false});
    for (const Qt::ToolBarArea area : {Qt::RightToolBarArea, Qt::TopToolBarArea}) {
        PadTwins twins(area);
        EXPECT_EQ(twins.painted->findChildren<QToolButton*>().size(), 1U) << "only its chevron";
        EXPECT_EQ(twins.painted->geometry(), twins.plain->geometry()) << area;
        EXPECT_EQ(twins.painted->sizeHint(), twins.plain->sizeHint()) << area;
        for (std::size_t i = 0; i < twins.actions.size(); ++i)
            EXPECT_EQ(twins.painted->ButtonGeometry(twins.actions[i]), twins.PlainRect(i)) << i << " " << area;
        EXPECT_TRUE(twins.SamePictures()) << area;

        // A plain button, the checked one, the disabled one and the close button outside the pad.
        for (const std::size_t i : {std::size_t{0}, std::size_t{4}, std::size_t{7}, std::size_t{9}}) {
            const QPoint at = twins.Centre(i);
            const QPoint away(200, 300);  // in either window, where the toolbar is not
            std::vector<QImage> pictures;
            for (auto [window, bar] : {std::pair<QMainWindow*, QToolBar*>{&twins.paintedWindow, twins.painted},
                                       {&twins.plainWindow, twins.plain}}) {
                // Starts off the toolbar, so the move to the button is a real entry and brings the
                // hover look in both windows.
                QTest::mouseMove(window->windowHandle(), away);
                QTest::mouseMove(window->windowHandle(), at);
                Twins::Settle();
                pictures.push_back(bar->grab().toImage());
            }
            for (QMainWindow* window :
                 {static_cast<QMainWindow*>(&twins.paintedWindow), static_cast<QMainWindow*>(&twins.plainWindow)}) {
                // The pictures are taken before the clicks. Button 4 is clicked once in each
                // window and so toggled twice, which leaves it checked again.
                QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
                QTest::mouseMove(window->windowHandle(), away);
                Twins::Settle();
            }
            EXPECT_EQ(pictures[0], pictures[1]) << "under the pointer, button " << i << " " << area;
        }
        // Each enabled button clicked once in either toolbar; the close button hid both.
        EXPECT_EQ(twins.triggers, 6);
        EXPECT_EQ(twins.paintedWindow.tips, twins.plainWindow.tips);
        EXPECT_THAT(twins.paintedWindow.tips, testing::Contains(QString("Button 4 status")));
    }
}

TEST(PaintedToolbar, EachButtonIsAnAccessibleChildOfItsToolbar) {
    const Driver app({.newDrawing = false});
    // Switched on before the toolbars are made, so they are built and changed with accessibility
    // active.
    QAccessible::setActive(true);
    Twins twins;
    QAccessibleInterface* toolbar = QAccessible::queryAccessibleInterface(twins.painted);
    ASSERT_TRUE(toolbar);
    std::vector<QAccessibleInterface*> buttons;
    for (int i = 0; i < toolbar->childCount(); ++i) {
        QAccessibleInterface* child = toolbar->child(i);
        // Other children, such as the combo box, are represented by widgets. A child whose object
        // is an action is a painted button or a separator, and separators are left out.
        auto* action = child && child->object() ? qobject_cast<QAction*>(child->object()) : nullptr;
        if (action && !action->isSeparator()) buttons.push_back(child);
    }
    // Includes the hidden action, which keeps its place among the children and reports itself as
    // invisible.
    ASSERT_EQ(buttons.size(), twins.actions.size());
    const auto of = [&](QAction* action) {
        // Dereferenced without a check for the end, so the action asked for has to be among the
        // buttons.
        return *std::ranges::find(buttons, action, [](QAccessibleInterface* each) { return each->object(); });
    };
    QAccessibleInterface& checked = *of(twins.checked);
    EXPECT_EQ(checked.text(QAccessible::Name), "Checked");
    EXPECT_EQ(checked.text(QAccessible::Description), "Checked tip");
    EXPECT_EQ(checked.role(), QAccessible::Button);
    EXPECT_TRUE(checked.state().checkable && checked.state().checked);
    EXPECT_EQ(checked.parent(), toolbar);
    EXPECT_EQ(toolbar->indexOfChild(&checked), toolbar->indexOfChild(of(twins.checked)));
    // Accessible rectangles are in screen coordinates, so the corner is mapped there while the
    // size stays as it is.
    EXPECT_EQ(checked.rect(), QRect(twins.painted->mapToGlobal(twins.painted->ButtonGeometry(twins.checked).topLeft()),
                                    twins.painted->ButtonGeometry(twins.checked).size()));
    EXPECT_TRUE(of(twins.disabled)->state().disabled);
    EXPECT_TRUE(of(twins.hidden)->state().invisible);
    // The role follows the popup mode: a button that just opens its menu, against one with a face
    // to click and an arrow beside it.
    EXPECT_EQ(of(twins.instant)->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(of(twins.split)->role(), QAccessible::ButtonDropDown);

    QAccessibleActionInterface* press = of(twins.actions[0])->actionInterface();
    ASSERT_TRUE(press);
    EXPECT_THAT(press->actionNames(), testing::ElementsAre(QAccessibleActionInterface::pressAction()));
    // Goes through the accessible interface without pointer events, and has to reach the action
    // once.
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(twins.triggers, 1);
    // A checkable button offers toggling in place of pressing, so a reader can announce what the
    // action will do.
    EXPECT_THAT(checked.actionInterface()->actionNames(),
                testing::ElementsAre(QAccessibleActionInterface::toggleAction()));
    // The switch is application-wide and would otherwise stay on for whatever runs next in the
    // process.
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace zk::test
