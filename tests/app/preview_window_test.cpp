/*
 * Checks the small window that draws the line type or hatch pattern named on the key under the
 * mouse. A test brings the window up by a command or by SetPreviewMode, sends a key made-up enter
 * and leave events, and reads the caption and the picture back. The preview mode belongs to the
 * drawing: it goes when the listing ends or another drawing comes forward, and returns with its
 * drawing. The last test covers the window's size and its place in the settings.
 */
#include <gmock/gmock.h>

#include <QEnterEvent>
#include <QImage>
#include <QPixmap>
#include <QtWidgets/QApplication>

#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/main_window.h"
#include "mainwindow/preview_window.h"

namespace zk::test {
namespace {

using namespace testing;

// The colours of a picture beyond its first: none when it is blank.
int InkedPixels(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    int inked = 0;
    // The top left pixel stands for the background. A null pixmap gives an image of 0 by 0, so the
    // loops do not run and the count is 0.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != image.pixel(0, 0);
    return inked;
}

// sendEvent delivers before it returns, so the caller can read the preview on the next line and
// the events can live on the stack.
void Hover(PanelButton& button, bool entered) {
    if (entered) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
    }
}

TEST(PreviewWindow, ShowsTheLineTypeOnTheKeyUnderTheMouseWhileTheyAreListed) {
    Driver app;
    PreviewWindow* preview = PreviewWindow::Instance();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->isVisible());
    KeyPanel* keys = &app.Window().Keys();

    app.Press("Line Type");
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->Picture().width(), PreviewWindow::DefaultSize);
    PanelButton& batt = keys->ButtonOf(5);
    const QString name = batt.text().trimmed();
    // An empty key would let the caption check below pass with nothing previewed.
    ASSERT_FALSE(name.isEmpty());
    Hover(batt, true);
    EXPECT_EQ(preview->Caption(), name);
    EXPECT_GT(InkedPixels(preview->Picture().pixmap()), 20);

    Hover(batt, false);
    EXPECT_EQ(InkedPixels(preview->Picture().pixmap()), 0);

    app.Press(name.toStdString());  // chosen: the line types stay on the keys for the next choice
    EXPECT_TRUE(preview->isVisible());
    app.Key("Shift+F10");
    EXPECT_FALSE(preview->isVisible());
}

// As a command that lists hatch patterns on the keys sets it.
TEST(PreviewWindow, ShowsTheHatchPatternOnAKeyWithItsScale) {
    Driver app;
    PreviewWindow& preview = *PreviewWindow::Instance();
    SetPreviewMode(PreviewMode::HatchPattern);
    ASSERT_TRUE(preview.isVisible());
    PanelButton& key = app.Window().Keys().ButtonOf(3);
    // The caption expected below has one blank before the @, so the blank that ends the key's text
    // must not reach it.
    key.setText("brick ");
    Hover(key, true);
    EXPECT_THAT(preview.Caption().toStdString(), StartsWith("brick @ "));
    EXPECT_GT(InkedPixels(preview.Picture().pixmap()), 100);

    SetPreviewMode(PreviewMode::Off);
    EXPECT_FALSE(preview.isVisible());
    Hover(key, true);  // nothing is previewed while no command lists names
    EXPECT_EQ(InkedPixels(preview.Picture().pixmap()), 0);
}

TEST(PreviewWindow, ShowsThePatternsThatTheHatchCommandLists) {
    Driver app;
    PreviewWindow& preview = *PreviewWindow::Instance();
    app.Menu("mHatch").Key("Shift+F1");
    ASSERT_TRUE(preview.isVisible());
    PanelButton& first = app.Window().Keys().ButtonOf(1);
    Hover(first, true);
    EXPECT_THAT(preview.Caption().toStdString(), StartsWith(first.text().trimmed().toStdString() + " @ "));
    EXPECT_GT(InkedPixels(preview.Picture().pixmap()), 0);

    app.Key("Shift+F10");
    EXPECT_FALSE(preview.isVisible());
}

TEST(PreviewWindow, EachDrawingWindowKeepsItsOwnPreview) {
    Driver app;
    PreviewWindow& preview = *PreviewWindow::Instance();
    // Kept before New makes another drawing the current one; ActivateDrawing needs it to come
    // back.
    Drawing& plan = CurrentDrawing();
    app.Press("Line Type");
    ASSERT_TRUE(preview.isVisible());

    app.New("second.qaf");
    EXPECT_FALSE(preview.isVisible()) << "the new drawing lists no line types";
    ActivateDrawing(&plan);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(GetPreviewMode(), PreviewMode::LineType);
    app.Key("Shift+F10");
    EXPECT_FALSE(preview.isVisible());
}

TEST(PreviewWindow, KeepsItsSizeWithinBoundsAndInTheSettings) {
    Driver app({.settings = "[Hatch/Linetype Preview]\nSize=20\n"});
    PreviewWindow& preview = *PreviewWindow::Instance();
    EXPECT_EQ(preview.Size(), PreviewWindow::SmallestSize);
    preview.SetSize(900);
    EXPECT_EQ(preview.Size(), PreviewWindow::LargestSize);
    preview.SetSize(50);
    preview.SetSize(180);
    // The size is taken from the settings again: had SetSize not stored 180 there, the 20 from the
    // start would come back as SmallestSize.
    preview.ApplySettings();
    EXPECT_EQ(preview.Size(), 180);
}

}  // namespace
}  // namespace zk::test
