/*
 * Shows the symbols of a drawing in a list, with the selected one drawn twice: as the drawing
 * holds it and as its file does. The list keeps only names, and each action looks the symbol up
 * afresh, so a reload or replacement leaves no outdated record behind. Selection and view changes
 * all lead to ShowPreviews, and a replacement rebuilds the list. The buttons save, reload or
 * replace through the symbol file functions and symbol_compare.
 */
#include "symbols/attributes/ui/compare_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/symbol_compare.h"
#include "widgets/dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"
#include "widgets/symbol_preview.h"

namespace zk {

namespace {

constexpr int PreviewSide = 240;
constexpr int PanelGap = 6;

// A symbol's name may carry a path. Its folder is proposed if it exists; a bare name like "bolt"
// or a vanished folder leads to the symbol folder of the settings.
FilePath SymbolFolder(const TSymbolRec& symbol) {
    const FilePath folder = FilePath(symbol.name.str()).parent_path();
    return !folder.empty() && FolderExists(folder) ? folder : GetPathDir(PathEntry::Symbols);
}

// Fills the dialog it is given and answers its buttons. The widgets are members, while the layout
// is handed to the dialog, and the handlers capture this object, so it has to live as long as the
// dialog runs.
class SymbolCompare {
public:
    SymbolCompare(Dialog& dialog, Drawing& drawing) : drawing_(drawing) {
        list_.setObjectName("LBSymbols");
        auto* row = new QHBoxLayout;
        row->addWidget(&list_);
        for (QLabel* panel : {&inside_, &outside_}) {
            panel->setFixedSize(PreviewSide, PreviewSide);
            panel->setAutoFillBackground(true);
            panel->setAlignment(Qt::AlignCenter);
            row->addSpacing(PanelGap);
            row->addWidget(panel);
        }
        inside_.setObjectName("ZKPanelInternal");
        outside_.setObjectName("ZKPanelExternal");
        dialog.Body().addLayout(row);
        isometric_.setText(ToQString(GetMsg(msg::CompareIsometric)));
        // The setting gives only the starting state; a click on the box changes the previews and
        // is not written back here.
        isometric_.setChecked(Read_Ini_Bool("TemplateWindow", "IsometricOn", false));
        dialog.Body().addWidget(&isometric_);
        dialog.AddButton(msg::SaveSymbolButton, [this] { SaveSelected(); });
        dialog.AddButton(msg::ReloadSymbolButton, [this] { ReloadSelected(); });
        // Works on all symbols without a question. Placements may look different afterwards, hence
        // the redrawing of the whole drawing and not just of the previews.
        dialog.AddButton(msg::ReloadAllButton, [this] {
            ReloadSymbolsFromFiles(drawing_);
            RedrawAll(drawing_);
            ShowPreviews();
        });
        dialog.AddButton(msg::ReplaceAllButton, [this] { ReplaceSelected(); });
        // The connections are made before the list is first filled; List holds the signals back
        // meanwhile.
        QObject::connect(&list_, &QListWidget::currentRowChanged, &list_, [this] { ShowPreviews(); });
        QObject::connect(&isometric_, &QCheckBox::toggled, &list_, [this] { ShowPreviews(); });
        List({});
    }

private:
    // Rebuilds the list and selects the given name if it is there, or else the first row.
    void List(const std::string& select) {
        // Clearing and filling would move the current row several times and draw previews for each
        // move. With the signals blocked they are drawn once, by the call at the end.
        const QSignalBlocker quiet(list_);
        list_.clear();
        const QColor grey = list_.palette().color(QPalette::Disabled, QPalette::Text);
        for (const ListedSymbol& symbol : ListSymbolsForCompare(drawing_)) {
            // The list is the item's parent, so it owns the item and clear() deletes it.
            auto* item = new QListWidgetItem(ToQString(symbol.name), &list_);
            if (symbol.unused) item->setForeground(grey);
            if (SymbolNamesMatch(symbol.name, select)) list_.setCurrentItem(item);
        }
        if (!list_.currentItem() && list_.count() > 0) list_.setCurrentRow(0);
        ShowPreviews();
    }

    // Empty when no row is current, and also when the drawing no longer has a symbol of that name;
    // callers must check for it.
    std::optional<TSymbolRec> Selected() const {
        if (!list_.currentItem()) return std::nullopt;
        return FindSymbolByName(drawing_, FromQString(list_.currentItem()->text()));
    }

    PreviewView View() const { return isometric_.isChecked() ? PreviewView::Isometric : PreviewView::Plan; }

    void ShowPreviews() {
        // Both panels are emptied first, so a symbol without a file shows a blank right panel and
        // not the file of the one selected before.
        inside_.clear();
        outside_.clear();
        const std::optional<TSymbolRec> symbol = Selected();
        if (!symbol) return;
        inside_.setPixmap(QPixmap::fromImage(DrawSymbolPreview(drawing_, *symbol, PreviewSide, View())));
        if (const std::optional<FilePath> file = FindSymbolFile(symbol->name.str())) {
            outside_.setPixmap(QPixmap::fromImage(DrawSymbolFilePreview(*file, PreviewSide, View())));
        }
    }

    void SaveSelected() {
        if (const std::optional<TSymbolRec> symbol = Selected()) SaveSymbolAs(*symbol);
    }

    void ReloadSelected() {
        const std::optional<TSymbolRec> symbol = Selected();
        if (!symbol) return;
        const std::string question =
            GetMsg(msg::ReloadSymbolQuestion) + symbol->name.str() + GetMsg(msg::ReloadFromFileQuestionEnd);
        if (ShowCaptionMsgDlg(GetMsg(msg::ReloadSymbolTitle), question, BoxKind::Confirmation,
                              {Button::Yes, Button::No}) != Button::Yes) {
            return;
        }
        // The symbol's name is set before the command is posted; the reading itself is left to
        // that command.
        drawing_.Vars().browser.symbol = symbol->name.str();
        KeyBufferClear();
        PostCommand(tool::ReloadSymbol);
        ShowPreviews();
    }

    void ReplaceSelected() {
        const std::optional<TSymbolRec> old = Selected();
        if (!old) return;
        // Copied now, because the name is needed after the drawing has changed.
        const std::string oldName = old->name.str();
        const FileChoice choice = ChooseFiles({.title = GetMsg(msg::ChooseReplacementTitle),
                                               .filter = GetMsg(msg::SymbolFilter),
                                               .extension = SymbolFileExtNoDot(),
                                               .folder = SymbolFolder(*old),
                                               .proposal = FilePath(oldName).filename()});
        // A cancelled file dialog gives no names.
        if (choice.names.empty()) return;
        const FilePath file = choice.names.front();
        const std::string newName = file.stem().string();
        // A symbol of that name already in the drawing is used as it is, and the file is not read.
        // Otherwise it must be read first, as ReplaceSymbolReferences looks up its address.
        if (!FindSymbolByName(drawing_, newName) && !ReadSymbolFile(drawing_, file, newName)) return;
        const std::string question = GetMsg(msg::ReplaceSymbolQuestion) + oldName + GetMsg(msg::ReplaceSymbolBy) +
                                     newName + GetMsg(msg::SymbolQuestionEnd);
        if (ShowCaptionMsgDlg(GetMsg(msg::CompareSymbolsTitle), question, BoxKind::Confirmation,
                              {Button::Yes, Button::No}) != Button::Yes) {
            return;
        }
        ReplaceSymbolReferences(drawing_, oldName, newName);
        RedrawAll(drawing_);
        // The old symbol stays in the drawing and stays selected. It turns grey if no reference is
        // left, for example on a locked layer.
        List(oldName);
    }

    Drawing& drawing_;
    QListWidget list_;
    QLabel inside_;
    QLabel outside_;
    QCheckBox isometric_;
};

}  // namespace

// False for a cancelled dialog as well as for a failed writing, but only the failure shows a
// message.
bool SaveSymbolAs(const TSymbolRec& symbol) {
    const FileChoice choice = ChooseFiles({.purpose = FilePurpose::Save,
                                           .title = GetMsg(msg::SaveSymbolTitle),
                                           .filter = GetMsg(msg::SymbolFilter),
                                           .extension = SymbolFileExtNoDot(),
                                           .folder = SymbolFolder(symbol),
                                           .proposal = FilePath(symbol.name.str()).filename(),
                                           .plain = true});
    if (choice.names.empty()) return false;
    const FilePath& name = choice.names.front();
    if (WriteSymbolFile(symbol, name) == WriteOutcome::Written) return true;
    // The path is UTF-8 and is converted to the program's own text encoding for the message.
    wrterr(GetMsg(msg::CannotCreateFile) + FromUtf8(name.native()));
    return false;
}

void RunSymbolCompare(Drawing& drawing) {
    Dialog dialog("SymbolCompareForm", msg::CompareSymbolsTitle, {.buttons = DialogButtons::OkOnly});
    // Declared after the dialog and so destroyed before it: its widgets leave the dialog in time,
    // and the dialog does not try to delete members as its children.
    SymbolCompare compare(dialog, drawing);
    dialog.Run();
}

}  // namespace zk
