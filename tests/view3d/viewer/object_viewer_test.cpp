// The 3D viewer's window, as the user works it.
#include <gmock/gmock.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "view3d/ui/object_viewer.h"

namespace zk::test {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// The record is returned after it was added, so that callers can use its address to view this
// block alone or to find it again in the reopened drawing.
TEntityRec AddBlock(Point at, Point size) {
    TEntityRec block = InitEntity(EntityKind::Block);
    block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
    EXPECT_TRUE(ent_add(block));
    return block;
}

// Finds the drawing surface inside the viewer's window by its strong focus and its minimum width
// of 64, as the search goes by no name of its own. A change to either in the viewer makes this
// return null. Only a visible window counts, so ask again after each closing and opening instead
// of keeping the pointer.
QWidget* Canvas() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "ObjectViewer" && widget->isVisible()) {
            for (QWidget* child : widget->findChildren<QWidget*>()) {
                if (child->focusPolicy() == Qt::StrongFocus && child->minimumWidth() == 64) return child;
            }
        }
    }
    return nullptr;
}

// Sends the three events straight to the canvas, each handled before the next is sent. As Qt has
// it, a move names no button of its own but lists the one held, and a release names its button but
// no longer lists it as held.
void Drag(QWidget& canvas, Qt::MouseButton button, QPoint from, QPoint to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, canvas.mapToGlobal(from), button, button, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &press);
    QMouseEvent move(QEvent::MouseMove, to, canvas.mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, canvas.mapToGlobal(to), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &release);
}

TEST(ObjectViewer, TurnsMovesAndZoomsWithTheMouseAndReopensAsItClosed) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 480, 320});
    app.Code(CodeOf(cmd::ShowInViewer)).Settle();
    ASSERT_TRUE(ObjectViewerShown()) << app.ErrorLine();
    QWidget* canvas = Canvas();
    ASSERT_TRUE(canvas);
    (void)canvas->grab();  // painted once, and so fitted
    // Read only after the painting, since the fit depends on it; the comparisons below all start
    // from this camera.
    const OrbitCamera fitted = *ObjectViewerCamera();
    // The middle of the block's box: half of 960, 480 and 320.
    EXPECT_EQ(fitted.target, (Point{480, 240, 160}));

    Drag(*canvas, Qt::LeftButton, {100, 100}, {150, 80});
    const OrbitCamera turned = *ObjectViewerCamera();
    // A hundredth of a radian for each pixel: 50 pixels to the right turn by 0.5, and 20 pixels up
    // tilt by 0.2. Turning leaves the target alone.
    EXPECT_DOUBLE_EQ(turned.turn, fitted.turn + 0.5);
    EXPECT_DOUBLE_EQ(turned.tilt, fitted.tilt + 0.2);
    EXPECT_EQ(turned.target, fitted.target);

    // The right button moves the target and keeps the scale, where the left one turned about a
    // fixed target.
    Drag(*canvas, Qt::RightButton, {100, 100}, {130, 100});
    const OrbitCamera panned = *ObjectViewerCamera();
    EXPECT_NE(panned.target, turned.target);
    EXPECT_DOUBLE_EQ(panned.scale, turned.scale);

    // An angle delta of 120 is one notch of a usual wheel, here turned away from the user, which
    // multiplies the scale by 1.2.
    QWheelEvent wheel(QPointF(200, 150), canvas->mapToGlobal(QPointF(200, 150)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    const OrbitCamera zoomed = *ObjectViewerCamera();
    EXPECT_DOUBLE_EQ(zoomed.scale, panned.scale * 1.2);

    CloseObjectViewer();
    app.Settle();
    EXPECT_FALSE(ObjectViewerShown());
    app.Code(CodeOf(cmd::ShowInViewer)).Settle();
    ASSERT_TRUE(ObjectViewerShown());
    // The camera comes back with its turn, target and scale as they were at closing, not fitted
    // anew.
    EXPECT_EQ(*ObjectViewerCamera(), zoomed);

    // Home and a double click fit the model again, from where the camera looks.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(10, 10), Canvas()->mapToGlobal(QPointF(10, 10)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Canvas(), &twice);
    // Fitting undoes the pan and the zoom's shift, so the target is the middle of the box again,
    // while the turn made by dragging stays.
    EXPECT_EQ(ObjectViewerCamera()->target, fitted.target);
    EXPECT_EQ(ObjectViewerCamera()->turn, zoomed.turn);
    CloseObjectViewer();
}

// "Reverse Scroll Wheel Zoom" turns the viewer's wheel as it turns the drawing window's: the viewer zoomed in where
// the drawing zoomed out.
TEST(ObjectViewer, TheWheelZoomsTheWayThatThePreferencesSay) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 480, 320});
    // Set before the viewer opens, and held in a named object so that it lasts to the end of the
    // test.
    const Override reversed(Prefs().reverseWheelZoom, true);
    app.Code(CodeOf(cmd::ShowInViewer)).Settle();
    ASSERT_TRUE(ObjectViewerShown()) << app.ErrorLine();
    QWidget* canvas = Canvas();
    ASSERT_TRUE(canvas);
    (void)canvas->grab();
    const OrbitCamera fitted = *ObjectViewerCamera();
    QWheelEvent wheel(QPointF(200, 150), canvas->mapToGlobal(QPointF(200, 150)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    // The same notch that multiplies the scale by 1.2 in the test above divides it here.
    EXPECT_DOUBLE_EQ(ObjectViewerCamera()->scale, fitted.scale / 1.2);
    CloseObjectViewer();
}

// A view is how the user looked, not work: it makes no step and asks for no save, but a save keeps it.
TEST(ObjectViewer, AViewAsksForNoSaveAndNoUndoYetIsSavedWithTheDrawing) {
    Driver app;
    const TEntityRec block = AddBlock({0, 0, 0}, {960, 480, 320});
    // Parts the block from the line that follows, so that the undo below takes back the line alone
    // and leaves one entity.
    CurrentDrawing().Journal().PlaceStopPoint();
    app.Line({0, 0}, {10, 0}).Save();
    // Taken after the save and before any viewing, as the state that the viewing must leave as it
    // is.
    const UndoItem undo = CurrentDrawing().Journal().GetUndoItem();
    ASSERT_TRUE(undo.enabled);

    OrbitCamera whole, own;
    // A null address stands for the whole drawing, the other for the block alone; each round
    // stores its camera for its own owner.
    for (const auto& [address, camera] : {std::pair{lgl_addr{}, &whole}, std::pair{block.addr, &own}}) {
        ASSERT_TRUE(address ? ViewDrawing(CurrentDrawing(), address) : ViewDrawing(CurrentDrawing()));
        (void)Canvas()->grab();
        // The drag moves the camera off its fitted place, so that a view merely fitted again could
        // not pass for the stored one.
        Drag(*Canvas(), Qt::LeftButton, {100, 100}, {150, 80});
        *camera = *ObjectViewerCamera();
        CloseObjectViewer();
        app.Settle();
    }
    EXPECT_EQ(CurrentDrawing().Journal().GetUndoItem(), undo) << CurrentDrawing().Journal().GetUndoItem().caption;
    EXPECT_FALSE(DocumentOf(CurrentDrawing()).HasUnsavedChanges());
    app.Undo();
    EXPECT_THAT(app.Entities(), SizeIs(1)) << "the line is taken back";
    // The camera was stored after the line was drawn, and yet taking back the line does not take
    // it along.
    EXPECT_EQ(StoredCamera(CurrentDrawing()), whole);
    app.Redo();

    // This save writes the cameras, though they did not mark the drawing as changed; the close
    // must then ask nothing.
    app.Save().Close();
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    app.Open(app.PathOf("plan.qaf"));
    ASSERT_TRUE(ViewDrawing(CurrentDrawing()));
    EXPECT_EQ(*ObjectViewerCamera(), whole);
    // The block's address from before the close still names it in the reopened drawing, and the
    // viewer changes from the whole to the block without being closed in between.
    ASSERT_TRUE(ViewDrawing(CurrentDrawing(), block.addr));
    EXPECT_EQ(*ObjectViewerCamera(), own);
    CloseObjectViewer();
}

TEST(ObjectViewer, SavesItsPictureAndSaysWhere) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 480, 320});
    app.Code(CodeOf(cmd::ShowInViewer)).Settle();
    const FilePath file = app.PathOf("model.png");
    // The file is chosen before the button is pressed, so that the answer is ready when the press
    // asks for it.
    app.ChooseFile(file).Viewer("press Save Picture...");
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(app.ErrorLine(), "The viewer's picture was saved as " + file.native() + ".");
    CloseObjectViewer();
}

TEST(ObjectViewer, SaysWhyADrawingWithoutFacesShowsNothing) {
    Driver app;
    // The drawing is empty, so the command opens no window and gives its reason on the message
    // line.
    app.Code(CodeOf(cmd::ShowInViewer)).Settle();
    EXPECT_FALSE(ObjectViewerShown());
    EXPECT_EQ(app.ErrorLine(), "There is nothing in 3D to show: no entity here has faces. Nothing was opened.");
}

// The title names the drawing as its file is spelt: a name with an accent read as its bytes in UTF-8, "Ã©".
TEST(ObjectViewer, NamesTheDrawingAsItsFileIsSpelt) {
    Driver app;
    app.New("Maison \u00e9t\u00e9.qaf");
    AddBlock({0, 0, 0}, {960, 960, 960});
    ASSERT_TRUE(ViewDrawing(CurrentDrawing()));
    QString title;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The title stays empty if no viewer is visible, and the comparison then fails.
        if (widget->objectName() == "ObjectViewer" && widget->isVisible()) title = widget->windowTitle();
    }
    EXPECT_EQ(title.toStdString(), "3D Viewer - Maison \u00e9t\u00e9.qaf");
    CloseObjectViewer();
}

TEST(ObjectViewer, ShowsOneEntityAloneWithACameraOfItsOwn) {
    Driver app;
    AddBlock({0, 0, 0}, {960, 960, 960});
    const TEntityRec small = AddBlock({2000, 0, 0}, {96, 96, 96});
    ASSERT_TRUE(ViewDrawing(CurrentDrawing(), small.addr));
    ASSERT_TRUE(ObjectViewerShown());
    (void)Canvas()->grab();
    // The middle of the small block alone: 2000 + 96 / 2 = 2048, and 48 in y and z.
    EXPECT_EQ(ObjectViewerCamera()->target, (Point{2048, 48, 48}));
    const OrbitCamera own = *ObjectViewerCamera();
    ASSERT_TRUE(ViewDrawing(CurrentDrawing()));
    (void)Canvas()->grab();
    // Both blocks together reach from 0 to 2096 in x and to 960 in y and z, so the middle of the
    // whole lies elsewhere.
    EXPECT_NE(ObjectViewerCamera()->target, own.target);
    ASSERT_TRUE(ViewDrawing(CurrentDrawing(), small.addr));
    // Looking at the whole drawing in between has not overwritten the camera kept for the small
    // block.
    EXPECT_EQ(*ObjectViewerCamera(), own);
    CloseObjectViewer();
}

}  // namespace
}  // namespace zk::test
