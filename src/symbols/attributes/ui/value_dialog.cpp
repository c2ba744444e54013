/*
 * Shows prompts and values in a grid and lets the user change the values, by typing or by choosing
 * from a lookup file. The grid works on a copy of the rows, which RunAttributeValuesDialog moves
 * back to the caller on OK. Each edit goes into the copy first; choosing a key may then fill later
 * rows, and ShowValues brings the copy back into the cells. A cell with a list holds its value
 * three times, in the row, in the item below and in the box, and the three are kept equal there.
 */
#include "symbols/attributes/ui/value_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "kernel/vars/current_vars.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "widgets/dialog.h"

namespace zk {

namespace {

constexpr int PromptColumn = 0;
constexpr int ValueColumn = 1;

bool ShowAllFieldsInLookup() {
    // Read once for the run of the program. AddLookup depends on this: the choices are made and
    // later taken apart by the same setting.
    static const bool all = Read_Ini_Bool("Symbol Attributes", "ShowAllFieldsInLookup", true);
    return all;
}

LookupItems ShownLookupItems() { return ShowAllFieldsInLookup() ? LookupItems::AllFields : LookupItems::KeysOnly; }

// Converts what is typed into an edit while the drawing wants capitals.
void TypeInCapitals(QLineEdit& edit) {
    // Reacts to textEdited, which setText does not emit, so the replacement below does not call
    // the handler again.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& typed) {
        // Asked at each edit and not when connecting, so the check box takes effect in editors
        // that are already open.
        if (!CurrentVars().symbols.attributesAllCaps) return;
        const bool capsLock = Read_Ini_Bool("General", "CapsLock", false);
        const bool english = QLocale::system().language() == QLocale::English;
        std::string text = FromQString(typed);
        for (char& c : text) c = TypedForCapitals(c, capsLock, english);
        const QString converted = ToQString(text);
        if (converted == typed) return;
        // Setting the text moves the cursor to the end, which would disturb typing in the middle
        // of a value.
        const int cursor = edit.cursorPosition();
        edit.setText(converted);
        edit.setCursorPosition(cursor);
    });
}

class CapitalsDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) TypeInCapitals(*edit);
        return editor;
    }
};

class ValuesGrid {
public:
    ValuesGrid(Dialog& dialog, std::vector<AttValueRow>& rows) : rows_(rows) {
        table_.setObjectName("SGData");
        table_.setColumnCount(2);
        table_.setHorizontalHeaderLabels(
            {ToQString(GetMsg(msg::AttributePromptHeader)), ToQString(GetMsg(msg::AttributeValueHeader))});
        table_.verticalHeader()->hide();
        table_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table_.setItemDelegate(new CapitalsDelegate(&table_));
        table_.setRowCount(static_cast<int>(rows_.size()));
        for (int row = 0; row < table_.rowCount(); ++row) {
            auto* prompt = new QTableWidgetItem(ToQString(rows_[row].prompt));
            prompt->setFlags(prompt->flags() & ~Qt::ItemIsEditable);
            table_.setItem(row, PromptColumn, prompt);
            table_.setItem(row, ValueColumn, new QTableWidgetItem(ToQString(rows_[row].value)));
            AddLookup(row);
        }
        // Sends the cursor on from the prompt to the value beside it. The nested signal then
        // reports the value column and ends there.
        QObject::connect(&table_, &QTableWidget::currentCellChanged, &table_, [this](int row, int column) {
            if (column == PromptColumn && row >= 0) table_.setCurrentCell(row, ValueColumn);
        });
        // Connected after the cells are filled, so the filling does not write the values back into
        // the rows.
        QObject::connect(&table_, &QTableWidget::itemChanged, &table_, [this](QTableWidgetItem* item) {
            if (item->column() == ValueColumn) rows_[item->row()].value = FromQString(item->text());
        });
        dialog.Body().addWidget(&table_);
        // Makes room for all rows plus 40 pixels: five rows of 30 pixels ask for 190.
        table_.setMinimumHeight(table_.rowCount() * table_.verticalHeader()->defaultSectionSize() + 40);
    }

private:
    // A key field whose file offers values gets a list of them over its cell.
    void AddLookup(int row) {
        AttValueRow& field = rows_[row];
        if (!field.link.IsLookupField()) return;
        const DelimitedTable* table = field.link.EnsureLoaded();
        if (!table) return;
        const std::vector<std::string> choices = LookupChoices(*table, field.link.Column(), ShownLookupItems());
        if (choices.empty()) return;
        auto* combo = new QComboBox;
        combo->setEditable(true);
        // A typed value that is not in the file is accepted for this row but does not join the
        // list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const std::string& choice : choices) combo->addItem(ToQString(choice));
        // Filling the list selects its first entry. That is undone before the stored value is set,
        // which may not occur in the list at all.
        combo->setCurrentIndex(-1);
        combo->setEditText(ToQString(field.value));
        TypeInCapitals(*combo->lineEdit());
        QObject::connect(combo, &QComboBox::textActivated, combo, [this, row, combo](const QString& chosen) {
            const bool isItem = combo->findText(chosen) >= 0;
            // An entry may show more than the key, and only the key becomes the value. The edit
            // text is replaced by it too, otherwise editingFinished would later store the whole
            // entry.
            rows_[row].value = std::string(LookupKeyOf(FromQString(chosen), ShownLookupItems()));
            combo->setEditText(ToQString(rows_[row].value));
            // Filling starts at the row after the key and needs the new key already stored in its
            // row. A text that matches no entry fills nothing.
            if (isItem) FillFromLookups(rows_, row + 1);
            ShowValues();
        });
        // Catches values typed into the box, which covers the cell, so that itemChanged does not
        // report them.
        QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, combo,
                         [this, row, combo] { rows_[row].value = FromQString(combo->currentText()); });
        table_.setCellWidget(row, ValueColumn, combo);
    }

    void ShowValues() {
        // Only the signals of the table are held back, so itemChanged does not write each value
        // back into its row while the cells still repaint.
        const QSignalBlocker quiet(table_);
        for (int row = 0; row < table_.rowCount(); ++row) {
            table_.item(row, ValueColumn)->setText(ToQString(rows_[row].value));
            if (auto* combo = qobject_cast<QComboBox*>(table_.cellWidget(row, ValueColumn))) {
                combo->setEditText(ToQString(rows_[row].value));
            }
        }
    }

    std::vector<AttValueRow>& rows_;
    QTableWidget table_;
};

}  // namespace

// Gives the capital for one byte. With the caps lock setting on, a capital that has a small form
// turns small instead: A gives a, while a still gives A. A digit equals both its forms and stays.
// On an English desktop bytes above 128, such as 233, pass unchanged.
char TypedForCapitals(char typed, bool capsLockSetting, bool englishDesktop) {
    if (englishDesktop && static_cast<unsigned char>(typed) > 128) return typed;
    // The cast above is needed because a plain char may be signed, and such bytes would then
    // compare as negative.
    const char upper = UpperCase(std::string_view(&typed, 1)).front();
    const char lower = LowerCase(std::string_view(&typed, 1)).front();
    if (capsLockSetting && upper == typed && lower != typed) return lower;
    return upper;
}

bool RunAttributeValuesDialog(std::vector<AttValueRow>& rows) {
    // Declared before the dialog and the grid, whose handlers write into it, and dropped on
    // cancel.
    std::vector<AttValueRow> edited = rows;
    Dialog dialog("AttributeValuesForm", msg::AttributeValuesTitle, {.resizable = true});
    ValuesGrid grid(dialog, edited);
    auto* capitals = new QCheckBox(ToQString(GetMsg(msg::AttributesAllCaps)));
    capitals->setObjectName("CheckAllCaps");
    capitals->setChecked(CurrentVars().symbols.attributesAllCaps);
    // Written at once and not on OK, because the editors read this setting while the dialog is
    // open.
    QObject::connect(capitals, &QCheckBox::toggled, capitals,
                     [](bool on) { CurrentVars().symbols.attributesAllCaps = on; });
    dialog.Body().addWidget(capitals);
    if (!dialog.Run()) return false;
    rows = std::move(edited);
    return true;
}

}  // namespace zk
