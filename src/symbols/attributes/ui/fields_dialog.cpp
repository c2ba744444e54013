/*
 * Edits a working copy of a symbol's fields in a table and writes it to the symbol only after OK.
 * The rows of SymbolFields are the data, and the table is just a view of them: edits, kind
 * changes, sorting, adding and deleting first change the rows, then Show builds the cells again.
 * Row numbers therefore serve as indexes into the rows everywhere, in the delegate and in the kind
 * boxes too, and a change to the rows without a following Show would break that match.
 */
#include "symbols/attributes/ui/fields_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "base/text/code_page.h"
#include "platform/desktop.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/symbol_fields.h"
#include "widgets/dialog.h"

namespace zk {

namespace {

enum Column { NameColumn, KindColumn, ValueColumn };

// The kind boxes take their entries from this order and select by the numeric value of the kind,
// so each kind must stand at the index equal to its enumerator value.
constexpr FieldKind Kinds[] = {FieldKind::Integer, FieldKind::Real, FieldKind::Text};

std::string KindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Integer: return GetMsg(msg::IntegerField);
    case FieldKind::Real: return GetMsg(msg::RealField);
    case FieldKind::Text: return GetMsg(msg::TextField);
    }
    return {};
}

std::string ColumnText(const SymbolField& field, int column) {
    switch (column) {
    case NameColumn: return field.name;
    case KindColumn: return KindName(field.kind);
    default: return field.value;
    }
}

// Limits what can be typed into a name or a value, by the kind of its row.
class FieldDelegate final : public QStyledItemDelegate {
public:
    FieldDelegate(QObject* parent, const SymbolFields& fields) : QStyledItemDelegate(parent), fields_(fields) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = qobject_cast<QLineEdit*>(editor);
        // Editors other than a line edit and rows without a field behind them keep the standard
        // editor, which also keeps the index below in range.
        if (!edit || index.row() >= std::ssize(fields_.rows)) return editor;
        if (index.column() == NameColumn) {
            edit->setMaxLength(static_cast<int>(FieldNameLength));
            return editor;
        }
        // Read when the editor opens, so a kind changed a moment ago already sets the limits.
        const FieldKind kind = fields_.rows[index.row()].kind;
        edit->setMaxLength(static_cast<int>(FieldValueLength(kind)));
        // The star admits an empty text, so a value can be cleared. A sign is refused. The edit is
        // the parent of the validator and deletes it.
        if (kind == FieldKind::Integer)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        if (kind == FieldKind::Real)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), edit));
        return editor;
    }

private:
    const SymbolFields& fields_;
};

class FieldsTable {
public:
    FieldsTable(Dialog& dialog, SymbolFields& fields) : fields_(fields) {
        table_.setObjectName("LVEFields");
        table_.setColumnCount(3);
        table_.setHorizontalHeaderLabels({ToQString(GetMsg(msg::FieldNameColumn)),
                                          ToQString(GetMsg(msg::FieldKindColumn)),
                                          ToQString(GetMsg(msg::FieldValueColumn))});
        table_.verticalHeader()->hide();
        table_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        table_.setSelectionBehavior(QAbstractItemView::SelectRows);
        table_.setSelectionMode(QAbstractItemView::SingleSelection);
        table_.setEditTriggers(QAbstractItemView::DoubleClicked);
        // The delegate refers to the same rows as the table, not to a copy, so it sees fields that
        // are added, deleted or sorted later.
        table_.setItemDelegate(new FieldDelegate(&table_, fields_));
        QObject::connect(&table_, &QTableWidget::itemChanged, &table_,
                         [this](QTableWidgetItem* item) { Edited(*item); });
        QObject::connect(table_.horizontalHeader(), &QHeaderView::sectionClicked, &table_,
                         [this](int column) { SortBy(column); });
        dialog.Body().addWidget(&table_);
        Show();
    }

    void AddField() {
        // The new field goes to the end whatever the sorting, which is why the last row is
        // selected afterwards.
        fields_.rows.push_back({NewFieldName(fields_), FieldKind::Text, {}});
        Show();
        table_.selectRow(table_.rowCount() - 1);
        table_.scrollToItem(table_.item(table_.rowCount() - 1, NameColumn));
    }

    void DeleteField() {
        const int row = table_.currentRow();
        // The current row is -1 when no cell is current, for instance in an empty table.
        if (row < 0 || row >= std::ssize(fields_.rows)) return;
        fields_.rows.erase(fields_.rows.begin() + row);
        Show();
        // The next field has moved up into the deleted row and is selected, so repeated deleting
        // works downwards. With three rows, deleting row 2 leaves two, and the selection step is
        // skipped.
        if (row < table_.rowCount()) {
            table_.selectRow(row);
            table_.scrollToItem(table_.item(row, NameColumn));
        }
    }

private:
    // Replaces every item and kind box. Pointers or references to items taken before the call are
    // dead after it.
    void Show() {
        // Setting items emits itemChanged, which would lead back into Edited and from there into
        // Show again.
        const QSignalBlocker quiet(table_);
        table_.setRowCount(static_cast<int>(fields_.rows.size()));
        for (int row = 0; row < table_.rowCount(); ++row) {
            const SymbolField& field = fields_.rows[row];
            table_.setItem(row, NameColumn, new QTableWidgetItem(ToQString(field.name)));
            auto* kind = new QTableWidgetItem;
            // The item only lies under the kind box. Without the flag removed, a double click
            // could open a text editor for it.
            kind->setFlags(kind->flags() & ~Qt::ItemIsEditable);
            table_.setItem(row, KindColumn, kind);
            table_.setItem(row, ValueColumn, new QTableWidgetItem(ToQString(field.value)));
            auto* kinds = new QComboBox;
            for (FieldKind each : Kinds) kinds->addItem(ToQString(KindName(each)));
            kinds->setCurrentIndex(static_cast<int>(field.kind));
            // The lambda keeps the row number and not a reference to the field, because the rows
            // may move in memory when one is added. The number stays right since Show makes new
            // boxes after each change of order. The signal comes only from a choice by the user,
            // not from setCurrentIndex.
            QObject::connect(kinds, &QComboBox::activated, kinds, [this, row](int chosen) {
                ChangeFieldKind(fields_.rows[row], Kinds[chosen]);
                Show();
            });
            table_.setCellWidget(row, KindColumn, kinds);
        }
    }

    void Edited(QTableWidgetItem& item) {
        const int row = item.row();
        if (row >= std::ssize(fields_.rows)) return;
        SymbolField& field = fields_.rows[row];
        // Row and text are taken from the item first, since Show deletes it.
        const std::string typed = FromQString(item.text());
        if (item.column() == NameColumn) {
            // A name that differs only in case counts as unchanged: typing SIZE over Size shows
            // Size again.
            if (EqualNoCase(typed, field.name)) {
                Show();
                return;
            }
            if (typed.empty() || FieldNameTaken(fields_, typed, row)) {
                // A name that is taken cannot be entered: the editor stays open.
                Show();
                // Show has put the old name back in a new item, so the item to edit is fetched
                // from the table again.
                table_.editItem(table_.item(row, NameColumn));
                return;
            }
            field.name = typed;
        } else if (item.column() == ValueColumn) {
            // What is stored may differ from what was typed, and the Show below then brings the
            // stored form into the cell.
            field.value = StoredFieldValue(field.kind, typed);
        }
        Show();
    }

    void SortBy(int column) {
        if (column == sortColumn_) {
            ascending_ = !ascending_;
        }
        sortColumn_ = column;
        // Sorts the rows themselves, so the chosen order is also the one handed to
        // WriteSymbolFields. Rows that compare equal keep their order, so sorting by name and then
        // by kind leaves the names ordered within each kind. Values are compared as text, so 10
        // comes before 9 when sorting up.
        std::ranges::stable_sort(fields_.rows, [this](const SymbolField& a, const SymbolField& b) {
            const auto order = CompareNoCase(ColumnText(a, sortColumn_), ColumnText(b, sortColumn_));
            return ascending_ ? order < 0 : order > 0;
        });
        Show();
    }

    SymbolFields& fields_;
    QTableWidget table_;
    int sortColumn_ = 0;
    bool ascending_ = true;
};

}  // namespace

bool EditSymbolFields(TSymbolRec& symbol) {
    // The copy is declared before the dialog and the table, which both refer to it, and so
    // outlives them.
    SymbolFields fields = ReadSymbolFields(symbol);
    Dialog dialog("SymbolFieldsForm", msg::SymbolFieldsTitle, {.resizable = true});
    dialog.setWindowTitle(ToQString(symbol.name.str()));
    dialog.setMinimumSize(412, 218);

    auto* itemRow = new QHBoxLayout;
    auto* itemName = new QLabel(ToQString(fields.itemName));
    itemName->setObjectName("LblItemName");
    itemRow->addWidget(itemName);
    auto* description = new QLineEdit(ToQString(fields.description));
    description->setObjectName("ESymDesc");
    description->setMaxLength(static_cast<int>(DescriptionLength));
    QObject::connect(description, &QLineEdit::textChanged, description,
                     [&fields](const QString& text) { fields.description = FromQString(text); });
    itemRow->addWidget(description, 1);
    dialog.Body().addLayout(itemRow);

    // The table widget is a member of this object but gets the dialog as its parent. Being
    // declared after the dialog, it is destroyed first and leaves its parent before the dialog
    // deletes its children.
    FieldsTable table(dialog, fields);
    dialog.AddButton(msg::NewFieldButton, [&table] { table.AddField(); });
    dialog.AddButton(msg::DeleteFieldButton, [&table] { table.DeleteField(); });
    description->setFocus();
    // After a cancel the write is not reached. A failed write also gives false.
    return dialog.Run() && WriteSymbolFields(symbol, fields);
}

}  // namespace zk
