/*
 * Shows the macro aliases in two modal dialogs: one to add, replace and delete them, and one to
 * pick a name from. The manager sends each change to the alias store and, if that succeeds, reads
 * the whole list again, so its rows and its own copy of the aliases keep the same order. The
 * picker reads the aliases once, when it is built. Both are opened through the functions at the
 * end, which first make sure that there is a desktop.
 */
#include "macro/ui/alias_dialogs.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include "base/settings/program_ini.h"
#include "macro/aliases/alias_file.h"
#include "macro/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

QString Text(Msg message) { return ToQString(GetMsg(message)); }

// Reports a failure to the user before returning false, so callers need only skip their refresh;
// what was typed then stays in the fields.
bool Succeeded(const Result<>& outcome) {
    if (outcome) return true;
    QApplication::beep();
    ShowMsgDlg(outcome.error().text, BoxKind::Error);
    return false;
}

bool Confirmed(std::string_view question) {
    QApplication::beep();
    return ConfirmYesNo(question);
}

// The changes are written as they are made; OK only closes it.
class TAliasForm final : public Dialog {
public:
    TAliasForm() : Dialog("AliasForm", msg::AliasManager, {.buttons = DialogButtons::OkOnly}) {
        keys_->setMaxLength(MaxKeysLength);
        keys_->setMinimumWidth(320);
        SetCaption(OkButton(), msg::CloseAliases);
        AddButton(msg::AddAlias, [this] { Add(); });
        // Must be set before the first Fill, since Show enables or disables this button.
        delete_ = &AddButton(msg::DeleteAlias, [this] { Delete(); });

        auto* form = new QFormLayout;
        AddRow(*form, msg::AliasName, *name_);
        AddRow(*form, msg::AliasComment, *comment_);
        AddRow(*form, msg::AliasKeys, *keys_);
        auto* row = new QHBoxLayout;
        row->addWidget(list_);
        row->addLayout(form, 1);
        Body().addLayout(row);

        connect(list_, &QListWidget::currentRowChanged, this, &TAliasForm::Show);
        Fill("");
    }

private:
    // The line edit cuts longer text to this length, including text that Show puts in.
    static constexpr int MaxKeysLength = 120;

    // The selected name must not point into aliases_, which is replaced here while the name is
    // still needed.
    void Fill(std::string_view selected) {
        list_->clear();
        aliases_ = ReadAliases();
        // Clears the fields explicitly, because a list that had no current row sends no change
        // signal when it is emptied.
        Show(-1);
        for (const Alias& alias : aliases_) {
            list_->addItem(ToQString(alias.name));
            // This calls Show through the signal, so aliases_ must already hold the new list.
            if (alias.name == selected) list_->setCurrentRow(list_->count() - 1);
        }
    }

    static void AddRow(QFormLayout& form, Msg caption, QLineEdit& edit) {
        auto* label = new QLabel(Text(caption));
        label->setBuddy(&edit);
        form.addRow(label, &edit);
    }

    // Row -1 means no selection: the fields are emptied and deleting is disabled, which keeps
    // Delete from looking up a row that does not exist.
    void Show(int row) {
        const Alias alias = row < 0 ? Alias{} : aliases_.at(row);
        name_->setText(ToQString(alias.name));
        comment_->setText(ToQString(alias.comment));
        keys_->setText(ToQString(alias.keys));
        delete_->setEnabled(row >= 0);
    }

    void Add() {
        const Alias alias{FromQString(name_->text().trimmed()), FromQString(comment_->text()),
                          FromQString(keys_->text())};
        // The question comes only when keys were typed and the name is taken; with empty keys
        // StoreAlias alone decides the outcome.
        const bool replaces = !alias.keys.empty() && FindAlias(alias.name);
        if (replaces && !Confirmed(GetMsg(msg::ReplaceAlias))) return;
        if (Succeeded(StoreAlias(alias))) Fill(alias.name);
    }

    void Delete() {
        // Copied, because Fill replaces the vector that holds the name.
        const std::string name = aliases_.at(list_->currentRow()).name;
        if (Confirmed(GetMsg(msg::ReallyDeleteAlias) + name + '?') && Succeeded(DeleteAlias(name))) Fill("");
    }

    std::vector<Alias> aliases_;
    QListWidget* list_ = new QListWidget;
    QLineEdit* name_ = new QLineEdit;
    QLineEdit* comment_ = new QLineEdit;
    QLineEdit* keys_ = new QLineEdit;
    QPushButton* delete_ = nullptr;
};

// Opens in the middle of the screen whatever its last place, as wide as the settings say.
class TlistForm final : public Dialog {
public:
    TlistForm() : Dialog("", msg::AliasList, {.buttons = DialogButtons::None, .resizable = true}) {
        grid_->setObjectName("AliasGrid");
        grid_->horizontalHeader()->hide();
        grid_->horizontalHeader()->setStretchLastSection(true);
        grid_->verticalHeader()->hide();
        grid_->setColumnWidth(0, NameWidth);
        grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid_->setSelectionMode(QAbstractItemView::SingleSelection);
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid_->setTabKeyNavigation(false);
        for (const Alias& alias : ReadAliases()) AddRow(alias);
        grid_->selectRow(0);
        // The dialog has no buttons, so activating a cell in either column is what accepts it.
        connect(grid_, &QTableWidget::cellActivated, this, &TlistForm::accept);

        layout()->setContentsMargins({});
        Body().addWidget(grid_);
        // Never narrower than the name column: a setting of 20 still gives 60.
        setFixedWidth(std::max(Read_Ini_Integer("Alias", "popup width", 300), NameWidth));
        setFixedHeight(Lines() * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
        // Comes after the sizes are fixed, as centring uses the dialog's own rectangle.
        move(screen()->availableGeometry().center() - rect().center());
    }

    // An empty table has no current row and therefore no item, which gives an empty name.
    std::string Picked() const {
        const QTableWidgetItem* name = grid_->item(grid_->currentRow(), 0);
        return name ? FromQString(name->text()) : "";
    }

private:
    static constexpr int NameWidth = 60;
    static constexpr int DefaultLines = 4;

    static int Lines() {
        const int lines = Read_Ini_Integer("Alias", "popup lines", DefaultLines);
        // Only negative settings fall back: -1 gives 4 lines, while 0 stays 0.
        return lines < 0 ? DefaultLines : lines;
    }

    void AddRow(const Alias& alias) {
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(ToQString(alias.name)));
        grid_->setItem(row, 1, new QTableWidgetItem(ToQString(alias.comment)));
    }

    QTableWidget* grid_ = new QTableWidget(0, 2);
};

}  // namespace

void RunAliasManager() {
    if (HasDesktop()) TAliasForm().Run();
}

// An empty result can mean no desktop, a cancelled dialog or an empty list; the caller cannot tell
// which.
std::string RunAliasList() {
    if (!HasDesktop()) return {};
    TlistForm list;
    return list.Run() ? list.Picked() : "";
}

}  // namespace zk
