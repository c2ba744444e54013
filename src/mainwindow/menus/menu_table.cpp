#include "mainwindow/menus/menu_table.h"

#include "drawwindow/window_image.h"
#include "engine/input/feed.h"
#include "fileio/documents.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/drawing.h"
#include "mainwindow/menus/messages.h"

namespace zk {
namespace {

MenuItem Separator() { return {}; }

MenuItem CommandItem(std::string_view name, MenuText text, ToolCode code) {
    return {name, text, [code] { PostCommand(code); }};
}

// Does nothing without a drawing.
MenuItem DrawingItem(std::string_view name, MenuText text, std::function<void(Drawing&)> act) {
    return {name, text, [act = std::move(act)] {
                if (Drawing* drawing = FindCurrentDrawing()) act(*drawing);
            }};
}

void New() { OpenDrawingDialog(OpenIntent::New); }
void Open() { OpenDrawingDialog(OpenIntent::Open); }

std::vector<MenuItem> StartFileMenu(QWidget& window) {
    return {
        {"mStartNew", mnu::New, New},
        {"mStartOpen", mnu::Open, Open},
        Separator(),
        {"mStartExit", mnu::Exit, [&window] { window.close(); }},
    };
}

std::vector<MenuItem> FileMenu(QWidget& window) {
    return {
        {"mNew", mnu::New, New},
        {"mOpen", mnu::Open, Open},
        DrawingItem("mClose", mnu::Close, CloseDrawing),
        {"mCloseall", mnu::CloseAll, CloseAllDrawings},
        Separator(),
        DrawingItem("mSave", mnu::Save, [](Drawing& drawing) { SaveDrawing(drawing); }),
        DrawingItem("mSaveAs", mnu::SaveAs, [](Drawing& drawing) { SaveDrawingAs(drawing); }),
        {"mSaveAll", mnu::SaveAll, SaveAllDrawings},
        DrawingItem("mSaveAsBitmap", mnu::SaveAsBitmap,
                    [&window](Drawing& drawing) { SaveWindowImageAs(drawing, &window); }),
        Separator(),
        {"mExit", mnu::Exit, [&window] { window.close(); }},
    };
}

std::vector<MenuItem> EditMenu() {
    return {
        CommandItem("mEditUndo", mnu::Undo, ToolCode::Undo),
        CommandItem("mEditRedo", mnu::Redo, ToolCode::Redo),
    };
}

}  // namespace

std::vector<TopMenu> MainMenus(QWidget& mainWindow) {
    return {
        {"mStartFile", mnu::File, MenuMode::NoDrawing, StartFileMenu(mainWindow)},
        {"mFile", mnu::File, MenuMode::Drawing, FileMenu(mainWindow)},
        {"mEdit", mnu::Edit, MenuMode::Drawing, EditMenu()},
    };
}

}  // namespace zk
