/*
 * Sends mouse and wheel events straight to a drawing window and checks what the entities, the view
 * and the saved pictures make of them. Apart from the table of button meanings, every test builds
 * its own Driver, and those that use the mouse take the current form from it. Mouse positions are
 * pixels of the form, with y counted downwards. Settle stands between an event and a check that
 * depends on work still pending. The view is held by reference, so it shows later changes without
 * being fetched again.
 */
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include "base/settings/preferences.h"
#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "drawwindow/draw_form.h"
#include "drawwindow/window_image.h"
#include "driver/matchers.h"
#include "engine/cursor/feedback.h"
#include "kernel/model/views/zoom.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/workspace.h"
#include "platform/desktop.h"

namespace zk::test {
namespace {

TDrawform& FormOf(const Driver& app) { return *app.Window().Drawings().CurrentForm(); }

TEST(MouseButtons, MeanWhatTheCommandIsWaitingFor) {
    using enum InputKind;
    using enum MouseButton;
    using enum Click::Effect;
    constexpr Modifiers Shift{.shift = true}, Ctrl{.ctrl = true};
    constexpr ClickContext Field{.typing = true, .fieldShown = true};
    // With this flag the left button's two meanings change over: a plain click picks, and one with
    // Shift becomes the plain release.
    constexpr ClickContext Matching{.typing = true, .fieldShown = true, .shiftForImpliedMatch = true};
    const struct {
        MouseButton button;
        Modifiers held;
        ClickContext context;
        Click meaning;
    } cases[] = {
        {Left, {}, Field, {Released}},
        {Left, Shift, Field, {NoPick}},
        {Left, {}, Matching, {Pick}},
        {Left, Shift, Matching, {Released}},
        {Left, Shift, {}, {SnapPick}},
        {Left, Shift, {.selecting = true}, {Pick}},
        {Left, {.shift = true, .ctrl = true}, {}, {SnapAndStay}},
        {Left, {.shift = true, .ctrl = true}, {.mirroring = true}, {Pick}},
        {Left, Ctrl, {}, {NoPick, SetReferencePoint}},
        {Left, {.ctrl = true, .alt = true}, Field, {NoPick}},
        {Right, Ctrl, Field, {ContextPick, HighlightLink}},
        {Middle, Shift, {}, {LockedSnapPick, OpenSnapPopup}},
        {Middle, Shift, {.mirroring = true}, {SnapPick}},
    };
    // The address of the row less the start of the table gives its index for the message. This
    // needs the loop to take rows by reference, as a copy would lie outside the table.
    for (const auto& row : cases) EXPECT_EQ(MeaningOf(row.button, row.held, row.context), row.meaning) << &row - cases;
}

TEST(DrawingWindow, InksThePixelsThatWereClickedAlsoAfterAResize) {
    Driver app;
    app.Window().showNormal();
    app.Window().resize(900, 700);
    // Settling first lets the resize reach the form, so that the clicks meet its final size.
    TDrawform& form = FormOf(app.Settle());
    QTest::mouseClick(&form, Qt::LeftButton, {}, {100, 200});
    QTest::mouseClick(&form, Qt::LeftButton, {}, {300, 200});
    QTest::mouseClick(&form, Qt::RightButton, {}, {400, 400});

    ASSERT_TRUE(SaveWindowImage(form.Shown(), app.PathOf("window.png")));
    const QImage saved(app.PathOf("window.png").c_str());
    EXPECT_EQ(saved.size(), form.size());
    for (const QImage& picture : {form.grab().toImage(), saved}) {
        // The line runs along y = 200 from x = 100 to 300. The pixel just below must be
        // background, so a picture shifted by one row fails.
        EXPECT_NE(picture.pixelColor(203, 200), QColor(Qt::black));
        EXPECT_EQ(picture.pixelColor(203, 201), QColor(Qt::black));
    }
}

TEST(DrawingWindow, ADragWithCtrlAndAltMovesTheViewAndDrawsNothing) {
    Driver app;
    TDrawform& form = FormOf(app);
    const CurrentViewVars& view = form.Shown().Vars().view;
    const double before = view.originX;
    // The drag goes from x = 101 to 151, which is 50 pixels, and the release comes without the
    // keys that were held at the press.
    QTest::mousePress(&form, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, {101, 100});
    QTest::mouseMove(&form, {131, 100});
    QTest::mouseMove(&form, {151, 100});
    QTest::mouseRelease(&form, Qt::LeftButton, {}, {151, 100});
    // The origin is in drawing units, and the zoom turns its shift into pixels. It decreases
    // because the drawing follows the mouse to the right.
    EXPECT_NEAR((before - view.originX) * view.zoom, 50, 1e-6);
    EXPECT_THAT(app.Entities(), testing::IsEmpty());
    EXPECT_FALSE(PopViewHistory(form.Shown())) << "unless the preferences ask, no pan is remembered";
}

TEST(DrawingWindow, ADragWithCtrlAndAltIsRememberedWhenPansAreToBe) {
    Driver app;
    // The preference has to be on before the press, as the view to remember is the one the drag
    // starts from.
    const Override<bool> remembering(Prefs().RememberPanScroll, true);
    TDrawform& form = FormOf(app);
    const CurrentViewVars& view = form.Shown().Vars().view;
    const double before = view.originX;
    QTest::mousePress(&form, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, {101, 100});
    QTest::mouseMove(&form, {151, 100});
    QTest::mouseRelease(&form, Qt::LeftButton, {}, {151, 100});
    const auto remembered = PopViewHistory(form.Shown());
    ASSERT_TRUE(remembered);
    EXPECT_DOUBLE_EQ(remembered->originX, before);
}

// Forward zooms in and backward out, about the cursor, with or without Ctrl.
TEST(DrawingWindow, TheWheelZoomsAboutTheCursor) {
    Driver app;
    TDrawform& form = FormOf(app);
    const CurrentViewVars& view = form.Shown().Vars().view;
    const QPoint mouse(300, 200);
    QTest::mouseMove(&form, mouse);
    // The mapping counts y upwards and the mouse downwards, so the row is turned over: with a top
    // of 700, mouse row 200 becomes 499. The mapping is asked anew at each call, so the result
    // follows the zoom.
    const auto under = [&] { return ScreenOf().Mapping().DeviceToWorld({300.0, ScreenOf().Bounds().top - 1 - 200.0}); };
    const auto turn = [&](int notches, Qt::KeyboardModifiers held) {
        // Qt gives one notch of a common wheel as 120; a positive turn is forward.
        QWheelEvent wheel(QPointF(mouse), QPointF(form.mapToGlobal(mouse)), {}, {0, notches * 120}, Qt::NoButton, held,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form, &wheel);
        app.Settle();
    };
    // Taken once, before the first turn, so any drift adds up over the turns with and without
    // Ctrl.
    const Point before = under();
    for (const Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        const double zoom = view.zoom;
        turn(1, held);
        EXPECT_GT(view.zoom, zoom);
        EXPECT_NEAR(under().x, before.x, 1e-6 * std::abs(before.x) + 1);
        EXPECT_NEAR(under().y, before.y, 1e-6 * std::abs(before.y) + 1);
        turn(-1, held);
        // One notch out has to undo one notch in exactly, or the zoom would creep.
        EXPECT_DOUBLE_EQ(view.zoom, zoom);
    }
}

TEST(DrawingWindow, TheMiniatureShowsTheDrawing) {
    Driver app;
    const Box window = ScreenOf().Mapping().window;
    // The window is in drawing units and the line is given in inches, so the middle is divided by
    // the units of one inch. The line then crosses the middle of the view and runs out of it on
    // both sides.
    const double middle = (window.min.y + window.max.y) / 2 / Inches{1, 1}.InUnits().y;
    app.Line({-10'000, middle}, {10'000, middle});
    ASSERT_TRUE(SaveDrawingThumbnail(CurrentDrawing(), app.PathOf("plan.qaf")));

    // The thumbnail takes the drawing's name with the ending png.
    const QImage miniature(app.PathOf("plan.png").c_str());
    ASSERT_EQ(miniature.size(), QSize(152, 114));
    int inked = 0;
    // Column 76 is the middle of the 152. Exactly one inked pixel means that the line is there and
    // one pixel thick.
    for (int y = 0; y < miniature.height(); ++y) inked += miniature.pixelColor(76, y) != Qt::black;
    EXPECT_EQ(inked, 1);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Once the mouse rests near a point to snap to, its marker shows with a hint below it; leaving takes both down.
TEST(DrawingWindow, TheSnapHintShowsUnderItsPointUntilTheMouseLeaves) {
    Driver app({.settings = "[Hints]\nDynamic Snap Delay=1\n"});
    TDrawform& form = FormOf(app);
    QTest::mouseClick(&form, Qt::LeftButton, {}, {200, 200});
    QTest::mouseClick(&form, Qt::LeftButton, {}, {400, 200});
    QTest::mouseClick(&form, Qt::RightButton, {}, {600, 400});
    app.Settle();

    const auto restNear = [&](QPoint mouse) {
        // Going away first makes the mouse come to the point from elsewhere both times, not from
        // its last resting place.
        QTest::mouseMove(&form, {600, 400});
        app.Settle();
        QTest::mouseMove(&form, mouse);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible(); }));
        // QToolTip does not tell where its label is, so the label is looked for among the
        // top-level widgets by its class name.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible()) return widget->geometry().topLeft();
        }
        return QPoint();
    };
    // The line ends at (400, 200). This position is 3 pixels off it in x and y, the next one 7, so
    // both snap to the same end.
    const QPoint first = restNear({403, 203});
    const PointerHint& hint = form.Shown().Get<PointerHint>();
    ASSERT_TRUE(hint.snapPoint);
    // The tooltip is rich text, so the hint is looked for between the end of one tag and the start
    // of the next.
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr(">" + hint.text + "<"));
    EXPECT_THAT(QToolTip::text().toStdString(),
                testing::HasSubstr("font-family:'" + form.font().family().toStdString()))
        << "in the drawing window's font";
    EXPECT_GE(first.y(), form.mapToGlobal(QPoint(400, 200)).y() + 12);
    const QPoint second = restNear({407, 193});
    EXPECT_EQ(second, first);  // the hint's place is the point's, not the mouse's

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&form, &leave);
    app.Settle();
    EXPECT_FALSE(form.Shown().Get<PointerHint>().snapPoint);
    // Qt may take a tooltip down with a delay, so its going is waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

}  // namespace
}  // namespace zk::test
