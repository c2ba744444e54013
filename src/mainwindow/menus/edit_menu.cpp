/*
 * Builds the Edit menu: undo, the clipboard, search, the editing commands and the clean-up
 * submenus. Most items only carry a command code; a few call a function directly. EditMenu is the
 * entry point and nests the three small builders before it. The items meant for work on the
 * program are kept or left out by flags read while the menu is being built.
 */
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/message_files.h"
#include "engine/status/input_field.h"
#include "mainwindow/history/undo_history.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/ui/paste_special.h"
#include "symbols/labels/ui/label_editor.h"

namespace zk {
namespace {

// For those who work on the program itself, so they are not translated.
const MenuText UndoHistory{0, "Show Undo History", "", "List the steps that can be taken back"};
const MenuText LabelFileEditor{0, "Label File Editor", "", "Change the captions of the function keys"};
const MenuText ReloadMessages{0, "Reload Messages", "", "Read the message files again"};

// Success passes in silence; a failure is reported with the text that came with the error.
void ReloadMsgFiles() {
    if (const Result<> loaded = LoadMsgFiles(); !loaded) wrterr(loaded.error().text);
}

// In-house testing is enough by itself, and the flag is then not read at all. Otherwise the flag
// decides, with false as its fallback.
bool DebugItemWanted(std::string_view key) { return InHouseTestingOn() || ReadDebugFlag(key, false); }

// Welds lines with WeldLines; the wall submenu has a weld item of its own with the code WeldWalls.
MenuItem LineCleanUpMenu() {
    std::vector<MenuItem> items{
        CodeItem("m1lntrim", mnu::OneLineTrim, cmd::OneLineTrim),
        CodeItem("m2lntrim", mnu::TwoLineTrim, cmd::TwoLineTrim),
        CodeItem("mfreeTrim", mnu::FreeTrim, cmd::FreeTrim),
        CodeItem("mWeldLine", mnu::WeldLine, cmd::WeldLines),
    };
    return Submenu("mLineClean", mnu::LineCleanUp, std::move(items));
}

// Both arrays are tool codes, unlike most of the editing commands beside them in EditMenu.
MenuItem ArrayMenu() {
    std::vector<MenuItem> items{
        CodeItem("mZKArrayRect", mnu::ArrayRectangular, tool::ArrayRectangular),
        CodeItem("mZKArrayCirc", mnu::ArrayCircular, tool::ArrayCircular),
    };
    return Submenu("mZKArray", mnu::Array, std::move(items));
}

// The wall counterpart of LineCleanUpMenu, with one item for each shape of wall junction and one
// for welding.
MenuItem WallCleanUpMenu() {
    std::vector<MenuItem> items{
        CodeItem("mTClean", mnu::TIntersection, cmd::TIntersection),
        CodeItem("mLClean", mnu::LIntersection, cmd::LIntersection),
        CodeItem("mXClean", mnu::XIntersection, cmd::XIntersection),
        CodeItem("mWeldwall", mnu::WeldWall, cmd::WeldWalls),
    };
    return Submenu("mWallCleanUp", mnu::WallCleanUp, std::move(items));
}

}  // namespace

// OnlyIf gets a finished yes or no, worked out during this call, so a debug flag changed later has
// no effect on a menu already built. EnabledWhen gets a function that can be asked again. Two
// items are easily confused: mEditPasteSpecial calls the function PasteSpecial, while
// mEditPasteAsMenu sends the code tool::PasteSpecial.
MenuItem EditMenu() {
    std::vector<MenuItem> items{
        CodeItem("mEditUndo", mnu::Undo, tool::Undo),
        CodeItem("mEditRedo", mnu::Redo, tool::Redo),
        MenuItem{"mEditShowUndoHistory", UndoHistory, ShowUndoHistory}.OnlyIf(DebugItemWanted("ShowUndoHistory")),
        MenuItem{"mLabelFileEditor", LabelFileEditor, [] { ShowLabelEditorAt(0); }}.OnlyIf(LabelEditorEnabled()),
        MenuItem{"mReloadMessages", ReloadMessages, ReloadMsgFiles}.OnlyIf(InHouseTestingOn()),
        Separator(),
        // Cut, Copy and Paste Special have buttons and keys that do not wait for the menu to be shown, so they are
        // always there and say so when there is nothing to take.
        CodeItem("mEditCut", mnu::ClipboardCut, tool::Cut),
        CodeItem("mEditCopy", mnu::ClipboardCopy, tool::ClipboardCopy),
        CodeItem("mEditPaste", mnu::Paste, tool::ClipboardPaste),
        MenuItem{"mEditPasteSpecial", mnu::PasteSpecial, PasteSpecial},
        CodeItem("mEditPasteAsMenu", mnu::PasteAsMenu, tool::PasteSpecial).EnabledWhen([] {
            // Both parts must hold: no input field is shown, and the desktop clipboard has a clip
            // of the program's own. The field is tested first, so the clipboard is not looked at
            // while one is visible.
            return !ShownInputField().visible && OwnClipOnDesktop().has_value();
        }),
        CodeItem("mEditSelect", mnu::ClipboardSelect, tool::ClipboardSelect),
        Separator(),
        CodeItem("mSearchReplace", mnu::SearchReplace, tool::SearchReplace),
        Separator(),
        CodeItem("mZKMove", mnu::Move, cmd::Move),
        CodeItem("mZKCopy", mnu::Copy, cmd::Copy),
        CodeItem("mZKRotate", mnu::Rotate, cmd::Rotate),
        CodeItem("mZKMirror", mnu::Mirror, cmd::Mirror),
        CodeItem("mZKStretch", mnu::Stretch, cmd::Stretch),
        CodeItem("mZKEnlarge", mnu::Enlarge, cmd::Enlarge),
        CodeItem("mZKErase", mnu::Erase, cmd::Erase),
        CodeItem("mZKChange", mnu::Change, cmd::Change),
        ArrayMenu(),
        CodeItem("mZKFillet", mnu::Fillet, tool::Fillet),
        Separator(),
        CodeItem("mErasePart", mnu::ErasePart, cmd::PartialErase),
        CodeItem("mClipBoundary", mnu::ClipBoundary, cmd::ClipBoundary),
        Separator(),
        LineCleanUpMenu(),
        WallCleanUpMenu(),
    };
    return Submenu("mEdit", mnu::Edit, std::move(items));
}

}  // namespace zk
