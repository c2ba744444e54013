#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/message_files.h"
#include "mainwindow/history/undo_history.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {
namespace {

// For those who work on the program itself, so they are not translated.
const MenuText UndoHistory{0, "Show Undo History", "", "List the steps that can be taken back"};
const MenuText LabelFileEditor{0, "Label File Editor", "", "Change the captions of the function keys"};
const MenuText ReloadMessages{0, "Reload Messages", "", "Read the message files again"};

void ReloadMsgFiles() {
    if (const Result<> loaded = LoadMsgFiles(); !loaded) wrterr(loaded.error().text);
}

bool DebugItemWanted(std::string_view key) { return InHouseTestingOn() || ReadDebugFlag(key, false); }

MenuItem LineCleanUpMenu() {
    std::vector<MenuItem> items{
        KeyItem("m1lntrim", mnu::OneLineTrim, 585).Needs(StateId::OneLineTrim),
        CommandItem("m2lntrim", mnu::TwoLineTrim, ToolCode{51}).Needs(StateId::TwoLineTrim),
        KeyItem("mfreeTrim", mnu::FreeTrim, 587).Needs(StateId::FreeTrim),
        KeyItem("mWeldLine", mnu::WeldLine, 588).Needs(StateId::WeldLine),
    };
    return Submenu("mLineClean", mnu::LineCleanUp, std::move(items));
}

MenuItem WallCleanUpMenu() {
    std::vector<MenuItem> items{
        KeyItem("mTClean", mnu::TIntersection, 589).Needs(StateId::TIntersection),
        KeyItem("mLClean", mnu::LIntersection, 590).Needs(StateId::LIntersection),
        KeyItem("mXClean", mnu::XIntersection, 591).Needs(StateId::XIntersection),
        KeyItem("mWeldwall", mnu::WeldWall, 592).Needs(StateId::Weld),
    };
    return Submenu("mWallCleanUp", mnu::WallCleanUp, std::move(items));
}

}  // namespace

MenuItem EditMenu() {
    std::vector<MenuItem> items{
        CommandItem("mEditUndo", mnu::Undo, ToolCode::Undo),
        CommandItem("mEditRedo", mnu::Redo, ToolCode::Redo),
        MenuItem{"mEditShowUndoHistory", UndoHistory, ShowUndoHistory}.OnlyIf(DebugItemWanted("ShowUndoHistory")),
        UnavailableItem("mLabelFileEditor", LabelFileEditor).OnlyIf(DebugItemWanted("LabelFileEditor")),
        MenuItem{"mReloadMessages", ReloadMessages, ReloadMsgFiles}.OnlyIf(InHouseTestingOn()),
        Separator(),
        UnavailableItem("mEditCut", mnu::ClipboardCut),
        UnavailableItem("mEditCopy", mnu::ClipboardCopy),
        UnavailableItem("mEditPaste", mnu::Paste),
        UnavailableItem("mEditPasteSpecial", mnu::PasteSpecial),
        UnavailableItem("mEditPasteAsMenu", mnu::PasteAsMenu),
        CommandItem("mEditSelect", mnu::ClipboardSelect, ToolCode::Select).Needs(StateId::ClipboardCopy),
        Separator(),
        CommandItem("mSearchReplace", mnu::SearchReplace, ToolCode{187}).Needs(StateId::SearchReplace),
        Separator(),
        KeyItem("mZKMove", mnu::Move, 545).Needs(StateId::Move),
        KeyItem("mZKCopy", mnu::Copy, 546).Needs(StateId::Copy),
        KeyItem("mZKRotate", mnu::Rotate, 547).Needs(StateId::Rotate),
        KeyItem("mZKMirror", mnu::Mirror, 582).Needs(StateId::Mirror),
        KeyItem("mZKStretch", mnu::Stretch, 583).Needs(StateId::Stretch),
        KeyItem("mZKEnlarge", mnu::Enlarge, 584).Needs(StateId::Enlarge),
        KeyItem("mZKErase", mnu::Erase, 548).Needs(StateId::Erase),
        KeyItem("mZKChange", mnu::Change, 612).Needs(StateId::Change),
        Separator(),
        KeyItem("mErasePart", mnu::ErasePart, 613).Needs(StateId::PartialErase),
        Separator(),
        LineCleanUpMenu(),
        WallCleanUpMenu(),
    };
    return Submenu("mEdit", mnu::Edit, std::move(items));
}

}  // namespace zk
