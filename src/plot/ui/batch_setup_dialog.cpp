// The batch plot set-up: a tree of drawings, or of the current drawing's views and sheets, to tick, and the options of
// the run that Plot starts.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/journal/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "plot/batch/batch_setup.h"
#include "plot/batch/messages.h"
#include "plot/messages.h"
#include "plot/ui/plot_dialogs.h"
#include "widgets/dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Runs a modal form over a BatchSetup and hands back the commands built from it when the user ends
// with Plot. The BatchSetup holds the ticks and says what may be done; the tree widget only
// mirrors it, through Fill after the nodes change and through ShowTicks after a click. Accepting
// the dialog builds the session, then Run stores the options for the next time and returns the
// session if Plot was the way out. The tree's signals are held while code writes to it, or a
// redraw would count as a click.
Qt::CheckState CheckStateOf(Tick tick) {
    switch (tick) {
    case Tick::Off: return Qt::Unchecked;
    case Tick::Partly: return Qt::PartiallyChecked;
    case Tick::On: return Qt::Checked;
    }
    return Qt::Unchecked;  // a value that is none of them
}

// The extension comes from one message and goes in twice, so the filter agrees with the default
// extension that Load and Save give the file dialog.
std::string SessionFilter() {
    const std::string extension = GetMsg(msg::SessionFileExtension);
    return GetMsg(msg::SessionFilterStart) + extension + GetMsg(msg::SessionFilterMiddle) + extension + "|";
}

// The button actions and conditions hold a pointer to this object, so it has to stay in one place
// while the dialog lives. The drawing may be null.
class BatchSetupForm {
public:
    BatchSetupForm(Drawing* drawing, BatchSetup setup, BatchSetupOptions options)
        : drawing_(drawing),
          setup_(std::move(setup)),
          options_(options),
          dialog_("BatchPlotSetup", msg::SetupTitle, {.resizable = true}) {
        const bool files = setup_.Mode() == BatchSetupMode::Files;
        auto* top = new QHBoxLayout;
        auto* column = new QVBoxLayout;
        tree_->setObjectName("DrawingTree");
        tree_->setHeaderHidden(true);
        tree_->setRootIsDecorated(!files);
        tree_->setMinimumSize(420, 260);
        tree_->installEventFilter(&deleteKey_);
        column->addWidget(tree_, 1);
        count_->setObjectName("CountLabel");
        column->addWidget(count_);
        top->addLayout(column, 1);

        auto* buttons = new QVBoxLayout;
        const auto button = [&](const Caption& caption, std::function<void()> action, bool shown) {
            QPushButton* made = NewButton(caption, std::move(action));
            // A button that does not suit the mode is hidden, not left out, so remove_ and saveAs_
            // point to a button in both modes and ShowButtons needs no null check.
            made->setVisible(shown);
            buttons->addWidget(made);
            return made;
        };
        button(
            msg::AddDrawings, [this] { Add(); }, files);
        remove_ = button(
            msg::RemoveDrawing, [this] { RemoveSelected(); }, files);
        clearAll_ = button(
            msg::ClearAllDrawings, [this] { ClearAll(); }, true);
        button(
            msg::PenLoad, [this] { Load(); }, files);
        saveAs_ = button(
            msg::SaveAsButton, [this] { Save(); }, files);
        buttons->addStretch(1);
        top->addLayout(buttons);
        dialog_.Body().addLayout(top, 1);

        Form form(dialog_.Body());
        form.Check(msg::IgnoreBusy, options_.ignoreBusy).setVisible(files);
        form.Check(msg::SkipRedraws, options_.skipRedraws);
        form.Check(msg::PlotToFile, options_.plotToFile);
        RadioGroup& format = form.Radio(
            msg::FileFormat, options_.format,
            {{BatchFileFormat::Plt, msg::FormatPlt}, {BatchFileFormat::Pdf, msg::FormatPdf}}, Qt::Horizontal);
        ChoiceCombo& groups =
            form.Choice(msg::PdfLayering, options_.pdfGroups,
                        {{PdfGroups::None, msg::PdfLayeringNone}, {PdfGroups::Layers, msg::PdfLayeringLayers}});
        QPushButton& folder = form.Action(msg::OutputFolderButton, [this] { ChooseOutputFolder(); });
        SetBrowseGlyph(folder);
        const std::string log = GetMsg(msg::LogResults) + " " + GetMsg(msg::NameOpens) + GetMsg(msg::BatchLogFile) +
                                GetMsg(msg::NameCloses);
        form.Check(log, options_.log);
        TZKEditInteger& copies = form.Integer(msg::CopiesGroup, options_.copies, {.min = 1, .max = MostBatchCopies});

        dialog_.EnableWhen(format, [this] { return options_.plotToFile; });
        dialog_.EnableWhen(folder, [this] { return options_.plotToFile; });
        dialog_.EnableWhen(groups, [this] { return PdfGroupsEnabled(options_); });
        dialog_.EnableWhen(copies, [this] { return CopiesEnabled(options_); });
        dialog_.OnChange([this] {
            // OutputOptionChanged can alter the copies behind their field. If they went from 3 to
            // 1, the fields are reloaded to show it; if they stayed at 3, nothing is reloaded.
            const int before = options_.copies;
            OutputOptionChanged(options_);
            if (options_.copies != before) dialog_.Reload();
        });

        plot_ = &dialog_.AddButton(lbl::Plot, [this] { Plot(); });
        plot_->setObjectName("PlotButton");
        // The session is built as the dialog is accepted, from the ticks as they stand then. Run
        // drops it unless Plot was chosen.
        dialog_.mayAccept = [this] {
            session_ = setup_.BuildSession(drawing_);
            return true;
        };

        QObject::connect(tree_, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* item, int) { Ticked(*item); });
        QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, [this] { ShowButtons(); });
        // Has to be set before the dialog runs, as calling an empty std::function throws.
        deleteKey_.onDelete = [this] { RemoveSelected(); };
        // Comes last because it ends in ShowButtons, which uses remove_, clearAll_, saveAs_ and
        // plot_; they are null until the code above has made them.
        Fill();
    }

    // The commands to run when the user chose Plot; nothing after OK or Cancel.
    std::optional<BatchCommandList> Run() {
        // Cancel leaves here, before the remembered options and files are touched.
        if (!dialog_.Run()) return std::nullopt;
        BatchSetupMemory& memory = RememberedBatchSetup();
        memory.options = options_;
        // Views and sheets are not remembered: RunBatchPlotSetup makes them anew from the drawing.
        if (setup_.Mode() == BatchSetupMode::Files) memory.files = setup_;
        if (!plotChosen_) return std::nullopt;
        return session_;
    }

private:
    // The Delete key removes the drawing chosen in the tree.
    struct DeleteKey final : QObject {
        // True swallows the key, so that the tree does not handle it as well; other events pass
        // through.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Delete) {
                return false;
            }
            onDelete();
            return true;
        }
        std::function<void()> onDelete;
    };

    // Builds the items in the order of the node numbers, so a parent needs a lower number than its
    // children, or items_.at throws. For node 2 under node 0, items_ already holds items 0 and 1,
    // and item 0 takes the new one.
    void Fill() {
        const QSignalBlocker quiet(tree_);
        tree_->clear();
        // The tree has just deleted its items, so the pointers to them must go too.
        items_.clear();
        const TickTree& tree = setup_.Tree();
        for (int node = 0; node < tree.Size(); ++node) {
            const int parent = tree.ParentOf(node);
            auto* item = parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items_.at(parent));
            item->setText(0, ToQString(setup_.TextOf(node)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setData(0, Qt::UserRole, node);
            items_.push_back(item);
        }
        tree_->expandAll();
        ShowTicks();
    }

    void ShowTicks() {
        // setCheckState emits itemChanged, which would call Ticked and click the node again. When
        // Fill calls this, the signals are held already; the blocker puts back the state it found,
        // so they stay held until Fill ends.
        const QSignalBlocker quiet(tree_);
        for (int node = 0; node < std::ssize(items_); ++node) {
            items_.at(node)->setCheckState(0, CheckStateOf(setup_.Tree().TickOf(node)));
        }
        count_->setText(ToQString(setup_.CountText()));
        ShowButtons();
    }

    void ShowButtons() {
        remove_->setEnabled(!tree_->selectedItems().isEmpty());
        clearAll_->setEnabled(setup_.MayClearAll());
        plot_->setEnabled(setup_.MayPlot());
        saveAs_->setEnabled(setup_.MayPlot());
    }

    // The state that Qt has just given the box is not read. Click works out the new ticks in
    // setup_, and ShowTicks writes them to the whole tree, so other nodes that changed with this
    // one show it.
    void Ticked(QTreeWidgetItem& item) {
        setup_.Click(item.data(0, Qt::UserRole).toInt());
        ShowTicks();
    }

    // Gives -1 when nothing is selected. A QTreeWidget selects one item at a time by default, so
    // the front one is the choice.
    int SelectedNode() const {
        const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
        return selected.isEmpty() ? -1 : selected.front()->data(0, Qt::UserRole).toInt();
    }

    void Add() {
        const FileChoice chosen = ChooseFiles({.purpose = FilePurpose::OpenSeveral,
                                               .title = GetMsg(msg::AddDrawings),
                                               .filter = GetMsg(msg::DrawingFilter),
                                               .extension = "qaf",
                                               .folder = GetPathDir(PathEntry::Drawings)});
        setup_.AddDrawings(chosen.names);
        Fill();
    }

    void RemoveSelected() {
        // The Remove button is hidden in the other mode, but the Delete key still leads here.
        if (setup_.Mode() != BatchSetupMode::Files) return;
        const int node = SelectedNode();
        if (node < 0) return;
        setup_.Remove(node);
        Fill();
    }

    void ClearAll() {
        setup_.ClearAll();
        Fill();
    }

    void Load() {
        const FileChoice chosen = ChooseFiles({.purpose = FilePurpose::Open,
                                               .title = GetMsg(msg::PenLoad),
                                               .filter = SessionFilter(),
                                               .extension = GetMsg(msg::SessionFileExtension),
                                               .folder = SessionFolder(),
                                               .plain = true});
        if (chosen.names.empty()) return;
        const FilePath& file = chosen.names.front();
        // Remembered before the file is read, so the next dialog starts in this folder even when
        // loading fails.
        RememberSessionFolder(file.parent_path());
        const Result<int> loaded = setup_.Load(file, ReadProjectSettings());
        if (loaded) {
            WrtReport(GetMsg(msg::SessionLoaded) + std::to_string(*loaded));
        } else {
            ShowMsgDlg(loaded.error().text, BoxKind::Error);
        }
        // Done after a failure too, so that the tree shows whatever setup_ holds by then.
        Fill();
    }

    void Save() {
        const FileChoice chosen = ChooseFiles({.purpose = FilePurpose::Save,
                                               .title = GetMsg(msg::SaveAsButton),
                                               .filter = SessionFilter(),
                                               .extension = GetMsg(msg::SessionFileExtension),
                                               .folder = SessionFolder(),
                                               .plain = true});
        if (chosen.names.empty()) return;
        const FilePath& file = chosen.names.front();
        RememberSessionFolder(file.parent_path());
        if (const Result<> saved = setup_.Save(file); saved) {
            WrtReport(GetMsg(msg::SessionSaved) + FromUtf8(file.native()) + ".");
        } else {
            ShowMsgDlg(saved.error().text, BoxKind::Error);
        }
    }

    void ChooseOutputFolder() {
        FilePath folder = GetPathDir(PathEntry::PlotFiles);
        if (BrowseForFolderMsg(msg::OutputFolderTitle, msg::OutputFolderPrompt, folder)) {
            // Takes effect at once: cancelling the set-up later does not bring the old folder
            // back.
            SetPathDir(folder, PathEntry::PlotFiles);
        }
    }

    void Plot() {
        // A disabled copies field can still hold a number: with 3 in it, the question is asked for
        // 1 copy. Answering No leaves the dialog open.
        if (!ConfirmYesNo(setup_.Confirmation(CopiesEnabled(options_) ? options_.copies : 1))) return;
        plotChosen_ = true;
        dialog_.accept();
        // If the dialog did not accept after all, the mark is taken back, or a later OK would
        // return commands as Plot does.
        if (dialog_.result() != QDialog::Accepted) plotChosen_ = false;
    }

    Drawing* drawing_;
    BatchSetup setup_;
    // Declared before dialog_, so it outlives the fields and conditions that use it.
    BatchSetupOptions options_;
    Dialog dialog_;
    QTreeWidget* tree_ = new QTreeWidget;
    QLabel* count_ = new QLabel;
    QPushButton* remove_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    QPushButton* plot_ = nullptr;
    DeleteKey deleteKey_;
    // The tree owns the items; these pointers hold until the next Fill.
    std::vector<QTreeWidgetItem*> items_;  // by node
    BatchCommandList session_;
    bool plotChosen_ = false;
};

}  // namespace

// Without a drawing the remembered files are shown. The form works on copies of the files and
// options, so the memory changes only when Run stores them.
std::optional<BatchCommandList> RunBatchPlotSetup(Drawing* drawing) {
    const BatchSetupMemory& memory = RememberedBatchSetup();
    BatchSetup setup = drawing ? BatchSetup::ForDrawing(*drawing, ReadBatchSetupSettings().twoDViews) : memory.files;
    BatchSetupForm form(drawing, std::move(setup), memory.options);
    return form.Run();
}

}  // namespace zk
