/*
 * Builds two File menus, a short one from StartFileMenu and the full one from FileMenu, which adds
 * closing, saving, import, export and printing. Both share the click functions and the builders
 * for recent files and folders, but give their items different names. The recent lists are read
 * through a reference each time their entries are asked for, so they stay up to date without a
 * rebuild. Items that work on a drawing go through DrawingItem, which hands the drawing to the
 * click.
 */
#include <QWidget>

#include "base/files/file_system.h"
#include "drawwindow/window_image.h"
#include "fileio/documents.h"
#include "fileio/export/export_command.h"
#include "fileio/import/import_command.h"
#include "fileio/messages.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "fileio/skp/messages.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/recent_files.h"
#include "mainwindow/menus/top_menus.h"
#include "platform/boxes.h"
#include "plot/ui/plot_dialogs.h"
#include "view3d/models/model_commands.h"
#include "view3d/ui/shaded_window.h"

namespace zk {
namespace {

void New() { OpenDrawingDialog(OpenIntent::New); }
void Open() { OpenDrawingDialog(OpenIntent::Open); }

// Gives RecentEntries a plain function of the exact type it points to, whatever OpenDrawingFile
// returns.
void OpenRecentFile(const FilePath& name) { OpenDrawingFile(name); }

// The folder is checked again on the click, because it may have vanished since the entry was made.
void OpenRecentFolder(const FilePath& folder) {
    // The return leaves here, so the warning below is for a missing folder only.
    if (FolderExists(folder)) return OpenDrawingDialog(OpenIntent::Open, folder);
    ShowMsgDlg(GetMsg(msg::DrawingNotFound) + '\n' + GetMsg(msg::MayHaveMoved), BoxKind::Warning);
}

// What has vanished stays listed, since a drive may come back.
auto RecentEntries(const RecentList& list, bool (*exists)(const FilePath&), void (*open)(const FilePath&)) {
    // The list is captured by reference, so the RecentFiles object must outlive the menu. The two
    // function pointers are copied.
    return [&list, exists, open] {
        std::vector<FileEntry> entries;
        // Each click keeps its own copy of the name, so it still opens the right one if the list
        // changes in the meantime. The third value tells whether the name exists now; a missing
        // one gets false.
        for (const FilePath& name : list.Names()) entries.push_back({name, [open, name] { open(name); }, exists(name)});
        return entries;
    };
}

MenuItem RecentFilesMenu(std::string_view name, const RecentFiles& recent) {
    return {
        .name = name, .text = mnu::RecentFiles, .entries = RecentEntries(recent.Files(), FileExists, OpenRecentFile)};
}

// The tester and the opener must match the list: folders are tested with FolderExists and open the
// dialog in that folder, while files open straight away.
MenuItem RecentFoldersMenu(std::string_view name, const RecentFiles& recent) {
    return {.name = name,
            .text = mnu::RecentFolders,
            .entries = RecentEntries(recent.Folders(), FolderExists, OpenRecentFolder)};
}

// The program writes no DWG; DXF serves instead.
MenuItem DwgMenu() {
    // These give no message of their own, unlike the SketchUp item in ExportMenu, which passes
    // one.
    std::vector<MenuItem> items{UnavailableItem("mDwgAll", mnu::DwgAll), UnavailableItem("mDwgOn", mnu::DwgOn)};
    return Submenu("mDwg", mnu::Dwg, std::move(items));
}

// The clicks ignore the drawing they are handed; the dialog is told only the layer scope and the
// kind of file.
MenuItem DxfMenu() {
    std::vector<MenuItem> items{
        DrawingItem("mDxfAll", mnu::DxfAll, [](Drawing&) { ExportDwgDxfDialog(LayerScope::All, ExportKind::Dxf); }),
        DrawingItem("mDxfOn", mnu::DxfOn, [](Drawing&) { ExportDwgDxfDialog(LayerScope::On, ExportKind::Dxf); }),
    };
    return Submenu("mDxf", mnu::Dxf, std::move(items));
}

// Formats that can't be written keep their place in the list as unavailable items.
MenuItem ExportMenu() {
    std::vector<MenuItem> items{
        DwgMenu(),
        DxfMenu(),
        CodeItem("mTxtOut", mnu::ExportText, cmd::ExportText),
        UnavailableItem("mExporto2c", mnu::ExportO2c),
        DrawingItem("mExport3ds", mnu::Export3ds, Export3dsCommand),
        UnavailableItem("mExportskp", mnu::ExportSketchUp, msg::SketchUpNotHere),
    };
    return Submenu("mExport", mnu::Export, std::move(items));
}

}  // namespace

// Has no items that need a drawing. Exit asks the window to close, which Qt turns into a close
// event, so the window's closeEvent still takes part. The window is captured by reference and must
// outlive the menu.
MenuItem StartFileMenu(QWidget& window, const RecentFiles& recent) {
    std::vector<MenuItem> items{
        {"mStartNew", mnu::New, New},
        {"mStartOpen", mnu::Open, Open},
        RecentFilesMenu("mStartRecentFiles", recent),
        RecentFoldersMenu("mStartRecentFolders", recent),
        Separator(),
        {"mStartBatchPlot", mnu::BatchPlot, RunBatchPlot},
        Separator(),
        {"mStartExit", mnu::Exit, [&window] { window.close(); }},
    };
    return Submenu("mStartFile", mnu::File, std::move(items));
}

// The names differ from those in StartFileMenu even where text and click are the same: mNew here,
// mStartNew there.
MenuItem FileMenu(QWidget& window, const RecentFiles& recent) {
    std::vector<MenuItem> items{
        {"mNew", mnu::New, New},
        {"mOpen", mnu::Open, Open},
        RecentFilesMenu("mRecentFiles", recent),
        RecentFoldersMenu("mRecentFolders", recent),
        DrawingItem("mClose", mnu::Close, CloseDrawing),
        {"mCloseall", mnu::CloseAll, CloseAllDrawings},
        Separator(),
        DrawingItem("mSave", mnu::Save, [](Drawing& drawing) { SaveDrawing(drawing); }),
        DrawingItem("mSaveAs", mnu::SaveAs, [](Drawing& drawing) { SaveDrawingAs(drawing); }),
        {"mSaveAll", mnu::SaveAll, SaveAllDrawings},
        // The shaded picture lies over the drawing's window while it is shown: it is what the user sees.
        DrawingItem("mSaveAsBitmap", mnu::SaveAsBitmap,
                    [&window](Drawing& drawing) {
                        // Returns after saving the shaded picture, or the drawing's window would
                        // be saved as well.
                        if (ShadedPictureShown()) return SaveShadedPictureAs();
                        SaveWindowImageAs(drawing, &window);
                    }),
        Separator(),
        DrawingItem("mImport", mnu::Import, [](Drawing&) { ImportFileDialog(); }),
        ExportMenu(),
        Separator(),
        CodeItem("mPrint", mnu::Print, tool::Plotter),
        DrawingItem("mPrintSetup", mnu::PrintSetup, [](Drawing& drawing) { RunPrintSetupDialog(drawing); }),
        {"mBatchPlot", mnu::BatchPlot, RunBatchPlot},
        Separator(),
        {"mExit", mnu::Exit, [&window] { window.close(); }},
    };
    return Submenu("mFile", mnu::File, std::move(items));
}

}  // namespace zk
