#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "driver/driver.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/status/coordinates.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tool_windows.h"
#include "symbols/browser/browser_source.h"
#include "symbols/browser/messages.h"
#include "symbols/create/create_symbol.h"
#include "symbols/hooks.h"
#include "symbols/messages.h"
#include "symbols/support/symbol_fixture.h"
#include "view3d/ui/object_viewer.h"

namespace zk::test {
namespace {

using namespace testing;

// A folder of symbol files, each a square of its own size, named from "s000" on.
FilePath WriteSymbolFolder(const FilePath& folder, int count) {
    std::filesystem::create_directories(folder);
    for (int n = 0; n < count; ++n) {
        const double side = 96 + 8 * (n % 12);
        const Point corners[] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
        for (int k = 0; k < 4; ++k) {
            TEntityRec line = InitEntity(EntityKind::Line);
            line.line = {corners[k], corners[(k + 1) % 4]};
            EXPECT_TRUE(ent_add(line));
        }
        TModeRec all = mode_init();
        mode_lyr(all, Scan::AllLayers);
        const std::string name = fmt::format("s{:03d}", n);
        const TSymbolRec symbol = CreateSymbolFromEntities(all, {}, name, {.deleteSources = true}).value();
        EXPECT_EQ(WriteSymbolFile(symbol, folder / (name + ".zsy")), WriteOutcome::Written);
        DeleteSymbol(symbol);
    }
    return folder;
}

class Browser : public Test {
protected:
    QWidget& Frame() const { return *app.Window().findChild<QWidget*>("SymbolBrowserFrame"); }
    QToolBar& Window() const { return *app.Window().findChild<QToolBar*>(SymbolBrowserName); }
    QWidget& Panel() const { return *Frame().findChild<QWidget*>("BrowserPanel"); }
    QScrollBar& Scroll() const { return *Frame().findChild<QScrollBar*>("BrowserScroll"); }
    QString Combo(const char* name) const { return Frame().findChild<QComboBox*>(name)->currentText(); }

    // Opens the folder as a user's settings would name it, and shows the browser.
    void Show(const FilePath& folder) {
        CurrentDrawing().Vars().browser.folder = folder.string() + "/";
        CurrentDrawing().Vars().browser.rememberInDrawing = true;
        PostCommand(tool::SymbolBrowser);
        app.Settle();
    }

    void Release(QPoint at, Qt::MouseButton button) {
        QMouseEvent up(QEvent::MouseButtonRelease, at, Panel().mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Panel(), &up);
        app.Settle();
    }

    // The middle of a cell of the page, in pixels of the panel.
    QPoint CellMiddle(int cell, int columns, int rows) const {
        const int width = Panel().width(), height = Panel().height();
        return {(2 * (cell % columns) + 1) * width / (2 * columns), (2 * (cell / columns) + 1) * height / (2 * rows)};
    }

    Driver app;
};

TEST_F(Browser, ShowsAFolderOf95FilesOnPagesOf3By15AndPlacesTheOneClicked) {
    const FilePath folder = WriteSymbolFolder(app.PathOf("library"), 95);
    Show(folder);
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Combo("DivisionsAcross"), "3");
    EXPECT_EQ(Combo("DivisionsDown"), "15");
    EXPECT_TRUE(Scroll().isEnabled());
    EXPECT_EQ(Scroll().maximum(), 17);  // ceil(95 / 3) - 15 rows

    Scroll().setValue(2);  // two rows down: the first cell shows the seventh file
    app.Settle();
    Release(CellMiddle(1, 3, 15), Qt::LeftButton);
    app.Pick({10, 10}).Key("Shift+F10");
    const std::vector<TEntityRec> placed = app.Entities();
    ASSERT_THAT(placed, SizeIs(1));
    EXPECT_EQ(placed[0].kind, EntityKind::SymbolRef);
    EXPECT_EQ(placed[0].symbolRef.name.str(), "s007");

    PostCommand(tool::SymbolBrowserAgain);
    app.Settle();
    EXPECT_FALSE(Window().isVisible());
}

// A folder is named as the file system spells it: in the hint of the folder's item, and among the favourites.
TEST_F(Browser, NamesAFolderWithAccentsAndOtherLettersAsItIsSpelt) {
    Show(WriteSymbolFolder(app.PathOf("M\xC3\xB6"
                                      "bel \xCE\x94"),
                           1));
    const QList<QAction*> actions = Frame().findChildren<QAction*>();
    const auto named = [&](const QString& caption) {
        return *std::ranges::find_if(actions, [&](const QAction* action) { return action->text() == caption; });
    };
    const std::string spelt = app.PathOf(
                                     "M\xC3\xB6"
                                     "bel \xCE\x94")
                                  .native() +
                              "/";
    EXPECT_EQ(named("Folder...")->toolTip().toStdString(), spelt);
    named("Add Current Folder to Favourites")->trigger();
    const QList<QMenu*> menus = Frame().findChildren<QMenu*>();
    const QMenu* favourites =
        *std::ranges::find_if(menus, [](const QMenu* menu) { return menu->title() == "Favourite Folders"; });
    ASSERT_FALSE(favourites->actions().empty());
    EXPECT_EQ(favourites->actions().front()->text().toStdString(), spelt);
}

// A deleted symbol is no step of the journal, so the browser's purge clears the undo steps once the user agreed: an
// undo of the erase of the symbol's last reference brought that reference back, to a symbol that was gone.
TEST_F(Browser, APurgeLeavesNoUndoThatBringsBackAReferenceToAGoneSymbol) {
    Show(WriteSymbolFolder(app.PathOf("library"), 1));
    Drawing& drawing = CurrentDrawing();
    TEntityRec placed = PlaceReference(MakeSymbol(drawing, "Spare"));
    drawing.Journal().PlaceStopPoint();
    ASSERT_TRUE(ent_del(placed));
    drawing.Journal().PlaceStopPoint();

    app.Answer(Button::Yes).Answer(Button::Yes);
    const QList<QAction*> actions = Frame().findChildren<QAction*>();
    (*std::ranges::find_if(actions, [](const QAction* action) {
        return action->text() == "Purge Unused Symbols";
    }))->trigger();
    app.Settle();
    EXPECT_FALSE(FindSymbolByName(drawing, "Spare"));
    EXPECT_THAT(app.TakeBoxes(), SizeIs(2));

    drawing.Journal().PlaceStopPoint();
    drawing.Journal().Undo();
    for (const TEntityRec& ent : app.Entities()) {
        EXPECT_TRUE(ent.kind != EntityKind::SymbolRef || FindSymbolByName(drawing, ent.symbolRef.name.str()))
            << ent.symbolRef.name.str();
    }
}

// A right click offers the cell's own commands; deleting its file asks first, and the page loses it.
TEST_F(Browser, DeletesTheFileOfACellAfterAsking) {
    const FilePath folder = WriteSymbolFolder(app.PathOf("few"), 4);
    Show(folder);
    const auto chooseDelete = [] {
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction* action : menu->actions()) {
                if (action->text() != "Delete") continue;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
            menu->close();
        });
    };
    for (const Button answer : {Button::No, Button::Yes}) {
        app.Answer(answer);
        chooseDelete();
        Release(CellMiddle(0, 1, 4), Qt::RightButton);
        EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("s000.zsy")));
        EXPECT_EQ(std::filesystem::exists(folder / "s000.zsy"), answer == Button::No);
    }
    EXPECT_EQ(Combo("DivisionsDown"), "3");
}

// Divisions that the folder cannot keep are refused with the system's reason, which names the settings file.
TEST_F(Browser, SaysWhyAFolderCannotKeepItsDivisions) {
    const FilePath folder = WriteSymbolFolder(app.PathOf("Entw\xC3\xBCrfe"), 4);
    std::filesystem::create_directory(FolderSettingsPath(folder));  // a folder where the file would be
    CurrentDrawing().Vars().browser.autoDivisions = false;
    Show(folder);
    Frame().findChild<QComboBox*>("DivisionsAcross")->setCurrentIndex(1);
    app.Settle();
    const std::string shown = ShownCoordinates().Get().text;
    EXPECT_THAT(shown, StartsWith(GetMsg(msg::DivisionsNotSaved)));
    EXPECT_THAT(shown, HasSubstr("Entw\xFCrfe/" + std::string(GetMsg(msg::FolderSettingsFile))));
    EXPECT_THAT(shown, HasSubstr(std::make_error_code(std::errc::file_exists).message()));
}

// The cell's 3D view shows the symbol of a file that the drawing does not hold, and one that it holds.
TEST_F(Browser, ShowsTheSymbolOfACellInThe3dViewer) {
    const FilePath folder = app.PathOf("solids");
    std::filesystem::create_directories(folder);
    TEntityRec block = InitEntity(EntityKind::Block);
    block.block = {{Point{0, 0, 0}, Point{96, 0, 0}, Point{0, 96, 0}, Point{0, 0, 96}}};
    ASSERT_TRUE(ent_add(block));
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    const TSymbolRec cube = CreateSymbolFromEntities(all, {}, "cube", {.deleteSources = true}).value();
    ASSERT_EQ(WriteSymbolFile(cube, folder / "cube.zsy"), WriteOutcome::Written);
    DeleteSymbol(cube);
    Show(folder);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() != "3D View") continue;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        menu->close();
    });
    Release(CellMiddle(0, 1, 1), Qt::RightButton);
    ASSERT_TRUE(ObjectViewerShown()) << app.ErrorLine();
    QWidget* viewer = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "ObjectViewer" && widget->isVisible()) viewer = widget;
    }
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle().toStdString(), "3D Viewer - cube");
    (void)viewer->grab();
    EXPECT_EQ(ObjectViewerCamera()->target, (Point{48, 48, 48}));
    CloseObjectViewer();
}

// Hidden at the start, the browser is made when it is first asked for: to open a source, or to be shown, as a layout
// that was left with it shown asks at the next start.
TEST(BrowserWindow, IsMadeWhenFirstAskedFor) {
    Driver app({.newDrawing = false});
    const auto made = [](const QMainWindow& window) { return window.findChild<QWidget*>("SymbolBrowserFrame"); };
    QToolBar& window = *app.Window().findChild<QToolBar*>(SymbolBrowserName);
    EXPECT_FALSE(made(app.Window()));
    EXPECT_TRUE(OpenInBrowser("Nowhere"));
    EXPECT_TRUE(made(app.Window()));
    EXPECT_FALSE(window.isVisible()) << "without a drawing there is nothing to show";

    window.show();
    app.Menu("mStartExit");
    const TfVastel again;
    EXPECT_TRUE(made(again));
    EXPECT_FALSE(again.findChild<QToolBar*>(SymbolBrowserName)->isHidden());
}

}  // namespace
}  // namespace zk::test
