/*
 * Shows the label texts in two lists, those of the current menu and the whole set, and edits the
 * chosen one. Choosing a row loads its texts into the fields; Update stores them among the
 * program's labels, and a separate save writes both label files. Changes come back through two
 * subscriptions, which refresh the lists. The enabled state of the save button doubles as the mark
 * of unsaved changes. One window exists at a time: it is made on the first request, survives being
 * closed by the user, and is destroyed when the program quits.
 */
#include "symbols/labels/ui/label_editor.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "engine/menu/function_keys.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/placement.h"

namespace zk {

namespace {

// The texts of this window are the maintainers' own, and not in the message files that it edits.
constexpr const char* Title = "Label File Editor";
constexpr const char* TrimQuestion = "Are you sure you want to trim the length of fields?";
constexpr const char* UnsavedQuestion =
    "You made changes to the label file, but did not save the changes. Do you want to save the file now?";
constexpr const char* SavedTo = "Label file saved to";
constexpr const char* NotSavedTo = "ERROR - Unable to save label file to";
constexpr int MostColumnWidth = 255;
constexpr int LeastShortWidth = 8;
constexpr int DefaultWidth = 720;
constexpr int DefaultHeight = 560;

// The values are column indexes of the tree, so their order must match the header labels set in
// the constructor.
enum ListColumn { NumberColumn, ShortColumn, LongColumn, HintColumn };

// 1, 2, ... before -1, -2, ...
bool LabelNumberBefore(int a, int b) {
    // Zero counts with the negative numbers and comes before -1. So 2 precedes 10, 10 precedes 0,
    // and -1 precedes -2.
    if ((a > 0) != (b > 0)) return a > 0;
    return std::abs(a) < std::abs(b);
}

// The tree sorts its rows with this operator<. Plain items would compare numbers as text and put
// 10 before 9.
class NumberItem final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : NumberColumn;
        if (column != NumberColumn) return text(column).left(255) < other.text(column).left(255);
        return LabelNumberBefore(text(NumberColumn).toInt(), other.text(NumberColumn).toInt());
    }
};

class LabelEditor final : public QWidget {
public:
    LabelEditor() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
        setObjectName("SupFileEditorForm");
        setWindowTitle(Title);
        auto* column = new QVBoxLayout(this);
        pages_.addTab(&inUse_, "Labels Used on Current Menu Only");
        pages_.addTab(&all_, "All Labels");
        for (QTreeWidget* list : {&inUse_, &all_}) {
            list->setHeaderLabels({"Number", "Classic Text", "Wide Text", "Hint"});
            list->setRootIsDecorated(false);
            list->setColumnWidth(LongColumn, 100);
            QObject::connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { LoadSelected(); });
        }
        // Only the full list is sorted; the menu's list keeps the order of its title and keys, in
        // which FillInUse adds them.
        all_.setSortingEnabled(true);
        all_.sortByColumn(NumberColumn, Qt::AscendingOrder);
        QObject::connect(&pages_, &QTabWidget::currentChanged, this, [this] { LoadSelected(); });
        column->addWidget(&pages_, 1);

        auto* fields = new QFormLayout(&editing_);
        number_.setStyleSheet("font-weight: bold");
        fields->addRow("Number", &number_);
        fields->addRow("Classic text", &shortEdit_);
        fields->addRow("Wide text", &longEdit_);
        fields->addRow("Hint", &hintEdit_);
        for (QLineEdit* edit : {&shortEdit_, &longEdit_, &hintEdit_}) {
            // textEdited follows typing but not setText, so loading a label into the fields does
            // not enable Update.
            QObject::connect(edit, &QLineEdit::textEdited, this, [this] { update_.setEnabled(true); });
        }
        shortSpin_.setRange(LeastShortWidth, MostColumnWidth);
        longSpin_.setRange(0, MostColumnWidth);
        fields->addRow("Classic width", &shortSpin_);
        fields->addRow("Wide width", &longSpin_);
        // editingFinished comes with Enter or the loss of focus, so a half-typed width such as the
        // 1 of 12 is not applied.
        QObject::connect(&shortSpin_, &QSpinBox::editingFinished, this,
                         [this] { Resize(LabelColumn::ShortCaption, shortSpin_); });
        QObject::connect(&longSpin_, &QSpinBox::editingFinished, this,
                         [this] { Resize(LabelColumn::LongCaption, longSpin_); });
        editing_.setEnabled(false);
        column->addWidget(&editing_);

        auto* buttons = new QHBoxLayout;
        update_.setText("Update");
        update_.setDefault(true);
        update_.setEnabled(false);
        save_.setText("Save To LBL File");
        save_.setEnabled(false);
        QObject::connect(&update_, &QPushButton::clicked, this, [this] { StoreCurrent(); });
        QObject::connect(&save_, &QPushButton::clicked, this, [this] { Save(); });
        buttons->addStretch();
        buttons->addWidget(&update_);
        buttons->addWidget(&save_);
        column->addLayout(buttons);

        FillAll();
        ShowWidths();
        shownChanged_ = ShownLabelsChanged().Listen([this] { FillInUse(); });
        labelChanged_ = LabelTextChanged().Listen([this](int number) { ShowTexts(number); });
        resize(DefaultWidth, DefaultHeight);
        RestorePlacement(*this, "LabelFileEditor", WithSize::Yes);
    }

    void ShowAt(int label) {
        show();
        raise();
        QApplication::processEvents();
        FillInUse();
        for (QTreeWidget* list : {&inUse_, &all_}) {
            list->clearSelection();
            if (label == 0) continue;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = list->topLevelItem(i);
                if (item->text(NumberColumn).toInt() != label) continue;
                item->setSelected(true);
                list->scrollToItem(item);
                break;
            }
        }
        // Called outright, since no selection signal comes when the selection stays as it was, for
        // example with label 0 and nothing chosen before.
        LoadSelected();
    }

    void AskToSave() {
        if (save_.isEnabled() && ConfirmYesNo(UnsavedQuestion)) Save();
    }

private:
    // The new item has no owner until the caller adds it to a list, which then deletes it.
    QTreeWidgetItem* MakeItem(int number, const QString& menuTitle = {}) const {
        auto* item = new NumberItem;
        item->setText(NumberColumn, QString::number(number));
        item->setData(NumberColumn, Qt::UserRole, menuTitle);
        FillTexts(*item, number);
        return item;
    }

    static void FillTexts(QTreeWidgetItem& item, int number) {
        const LabelRow row = LabelRowOf(number);
        item.setText(ShortColumn, ToQString(row.shortCaption));
        item.setText(LongColumn, ToQString(row.longCaption));
        item.setText(HintColumn, ToQString(row.hint));
    }

    void FillAll() {
        all_.clear();
        for (const LabelRow& row : AllLabelRows()) all_.addTopLevelItem(MakeItem(row.number));
    }

    // Both lists show the label as it now is.
    void ShowTexts(int number) {
        for (QTreeWidget* list : {&inUse_, &all_}) {
            // Runs through the whole list, because a label used on two keys has two rows.
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = list->topLevelItem(i);
                if (item->text(NumberColumn).toInt() == number) FillTexts(*item, number);
            }
        }
    }

    void FillInUse() {
        inUse_.clear();
        const TSavedLabels& shown = ShownLabels();
        const QString title = ToQString(shown.title);
        // A tag or key number of 0 gets no row; 0 means no label throughout this window.
        if (shown.titleTag != 0) inUse_.addTopLevelItem(MakeItem(shown.titleTag, title));
        for (const KeyLabel& key : shown.keys) {
            if (key.labelNumber != 0) inUse_.addTopLevelItem(MakeItem(key.labelNumber, title));
        }
        // The menu is shown again after each change of a label; the one being edited stays chosen.
        const QSignalBlocker quiet(inUse_);
        for (int i = 0; i < inUse_.topLevelItemCount(); ++i) {
            if (current_ != 0 && inUse_.topLevelItem(i)->text(NumberColumn).toInt() == current_) {
                inUse_.topLevelItem(i)->setSelected(true);
            }
        }
    }

    QTreeWidget& ActiveList() { return pages_.currentIndex() == 0 ? inUse_ : all_; }

    // Takes the first selected row of the visible list; with none, current_ becomes 0, and the
    // fields show a default row and are disabled.
    void LoadSelected() {
        const QList<QTreeWidgetItem*> selected = ActiveList().selectedItems();
        current_ = selected.empty() ? 0 : selected.front()->text(NumberColumn).toInt();
        const LabelRow row = current_ != 0 ? LabelRowOf(current_) : LabelRow{};
        number_.setText(current_ != 0 ? QString::number(current_) : QString());
        shortEdit_.setText(ToQString(row.shortCaption));
        longEdit_.setText(ToQString(row.longCaption));
        hintEdit_.setText(ToQString(row.hint));
        editing_.setEnabled(current_ != 0);
        update_.setEnabled(false);
    }

    // Stores in memory and leaves the files alone, which is why saving is enabled here. The rows
    // are not touched; ShowTexts refreshes them when the label change is announced.
    void StoreCurrent() {
        if (current_ == 0) return;
        SetLabelText(current_, FromQString(shortEdit_.text()), FromQString(longEdit_.text()),
                     FromQString(hintEdit_.text()));
        update_.setEnabled(false);
        save_.setEnabled(true);
    }

    void Resize(LabelColumn column, QSpinBox& spin) {
        const int now = LabelColumnWidth(column);
        const int wanted = spin.value();
        // Leaving the box without a change also ends an edit, and stops here before a question or
        // a refill.
        if (wanted == now) return;
        // Narrowing cuts texts and needs consent: from 20 to 12 asks, from 12 to 20 does not. A
        // refusal puts the old width back.
        if (wanted < now && !ConfirmYesNo(TrimQuestion)) {
            spin.setValue(now);
            return;
        }
        if (SetLabelColumnWidth(column, wanted)) update_.setEnabled(true);
        ShowWidths();
        FillAll();
        FillInUse();
    }

    void ShowWidths() {
        shortSpin_.setValue(LabelColumnWidth(LabelColumn::ShortCaption));
        longSpin_.setValue(LabelColumnWidth(LabelColumn::LongCaption));
        shortEdit_.setMaxLength(LabelColumnWidth(LabelColumn::ShortCaption));
        longEdit_.setMaxLength(LabelColumnWidth(LabelColumn::LongCaption));
    }

    void Save() {
        const LabelFilesWritten written = WriteLabelFiles();
        const auto tell = [](const Result<>& outcome, const FilePath& name) {
            ShowMsgDlg(std::string(outcome ? SavedTo : NotSavedTo) + " " + FromUtf8(name.native()),
                       outcome ? BoxKind::Information : BoxKind::Error);
        };
        tell(written.first, GetLabelFileName());
        tell(written.second, GetLabelFile2Name());
        // Unless the writing was whole, saving stays enabled, so the button can be pressed again
        // and the question at the end still comes.
        save_.setEnabled(!written.Whole());
    }

    // Closing hides the window without destroying it, so the stored changes and the save button's
    // state last until the program ends.
    void closeEvent(QCloseEvent* event) override {
        SavePlacement(*this, "LabelFileEditor", WithSize::Yes);
        QWidget::closeEvent(event);
    }

    int current_ = 0;
    // Order matters from here on: members are destroyed in reverse, so the lists go before the tab
    // widget that is their Qt parent, and the fields before editing_. A parent destroyed first
    // would delete members that were not made with new.
    QTabWidget pages_;
    QTreeWidget inUse_;
    QTreeWidget all_;
    QWidget editing_;
    QLabel number_;
    QLineEdit shortEdit_;
    QLineEdit longEdit_;
    QLineEdit hintEdit_;
    QSpinBox shortSpin_;
    QSpinBox longSpin_;
    QPushButton update_;
    QPushButton save_;
    Subscription shownChanged_;
    Subscription labelChanged_;
};

std::unique_ptr<LabelEditor>& Editor() {
    // Static, so it could outlive the application object; CloseLabelEditor empties it before that,
    // as widgets need a living QApplication.
    static std::unique_ptr<LabelEditor> editor;
    return editor;
}

}  // namespace

bool LabelEditorEnabled() {
    static const bool enabled = InHouseTestingOn() || ReadDebugFlag("LabelFileEditor", false);
    return enabled;
}

void ShowLabelEditorAt(int label) {
    if (!LabelEditorEnabled()) return;
    if (!Editor()) {
        Editor() = std::make_unique<LabelEditor>();
        // Reopening after a close connects again; the extra call finds no editor and returns.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { CloseLabelEditor(); });
    }
    Editor()->ShowAt(label);
}

void CloseLabelEditor() {
    if (!Editor()) return;
    // Must come before the reset, since the unsaved mark lives in the window.
    Editor()->AskToSave();
    Editor().reset();
}

}  // namespace zk
