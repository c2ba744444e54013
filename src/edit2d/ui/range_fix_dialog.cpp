/*
 * Shows a CoordinateRangeFix in a modal window and passes the user's edits and button presses on
 * to it. The state of the walk lives in that object; the widgets are a picture of it. A handler
 * hands over what was typed, lets the object act, and then has Show redraw the fields, the table
 * and the enabled buttons.
 */
#include "edit2d/ui/range_fix_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "edit2d/range_fix/range_fix.h"
#include "widgets/conversions.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

constexpr int NameColumnWidth = 204;
constexpr int ValueColumnWidth = 239;

class RangeFixWindow {
public:
    explicit RangeFixWindow(Drawing& drawing) : fix_(drawing) {
        auto* grid = new QGridLayout;
        dialog_.Body().addLayout(grid);

        restart_ = Button("BtnBegin", "Re-Start", [this] {
            // Pressing a button needn't be preceded by a finished edit, so the fields are read
            // before the walk starts again.
            ReadEdits();
            fix_.Restart();
        });
        grid->addWidget(restart_, 0, 0);
        auto* defaultLabel = new QLabel("Default Value");
        grid->addWidget(defaultLabel, 0, 1, Qt::AlignRight);
        // Leaving the field hands its text over first and then lets the object react. Show follows
        // because the texts may have been changed by that.
        defaultValue_ = Edit("LE3", fix_.defaultText, [this] {
            fix_.defaultText = FromQString(defaultValue_->text());
            fix_.LeaveDefault();
            Show();
        });
        defaultLabel->setBuddy(defaultValue_);
        grid->addWidget(defaultValue_, 0, 2);

        minimum_ = Edit("LE1", fix_.minimumText, [this] {
            fix_.minimumText = FromQString(minimum_->text());
            fix_.LeaveMinimum();
            Show();
        });
        maximum_ = Edit("LE2", fix_.maximumText, [this] {
            fix_.maximumText = FromQString(maximum_->text());
            fix_.LeaveMaximum();
            Show();
        });
        // Columns 0 and 2 put the limits at the two sides of the grid, each with its caption in
        // row 1 and its field in row 2.
        for (const auto& [column, edit, caption] :
             {std::tuple{0, minimum_, "Anything below Z Min"}, {2, maximum_, "Anything above Z Max"}}) {
            auto* label = new QLabel(caption);
            label->setBuddy(edit);
            grid->addWidget(label, 1, column);
            grid->addWidget(edit, 2, column);
        }

        layer_ = new QLabel(ToQString(fix_.LayerText()));
        layer_->setObjectName("LblLayer");
        dialog_.Body().addWidget(layer_);

        // Starts without rows; Show sets their number from the object.
        table_ = new QTableWidget(0, 2);
        table_->setObjectName("VLE");
        table_->setHorizontalHeaderLabels({"Key", "Value"});
        table_->verticalHeader()->hide();
        table_->setColumnWidth(0, NameColumnWidth);
        table_->setColumnWidth(1, ValueColumnWidth);
        table_->horizontalHeader()->setStretchLastSection(true);
        table_->setMinimumSize(NameColumnWidth + ValueColumnWidth + 4, 260);
        QObject::connect(table_, &QTableWidget::itemChanged, table_, [this](QTableWidgetItem* item) {
            // Filling the table raises this signal too. Without showing_, each cell that Show sets
            // would be taken for an edit and call Show again. Column 0 holds the names, which
            // aren't edited.
            if (showing_ || item->column() != 1) return;
            // The table row serves as the index because Show lays the rows out in the order of
            // Rows(). The item is read before Show, which replaces it with a new one.
            fix_.EditCell(item->row(), FromQString(item->text()));
            Show();
        });
        dialog_.Body().addWidget(table_);

        auto* buttons = new QGridLayout;
        dialog_.Body().addLayout(buttons);
        buttons->addWidget(Button("ColorButton2", "Fix All with Default. No Questions.",
                                  [this] {
                                      ReadEdits();
                                      fix_.FixAll();
                                  }),
                           0, 0);
        buttons->addWidget(Button("ColorButton1", "Replace ALL with Default and Next",
                                  [this] {
                                      ReadEdits();
                                      fix_.ReplaceAllAndNext();
                                  }),
                           0, 1);
        next_ = Button("BtnNext", "Next", [this] { fix_.Next(); });
        // Qt reads a single ampersand as a shortcut mark, so the doubled one shows as "Delete &
        // Next".
        deleteNext_ = Button("BtnDelNext", "Delete && Next", [this] { fix_.DeleteAndNext(); });
        buttons->addWidget(next_, 1, 0);
        buttons->addWidget(deleteNext_, 1, 1);
        // In a dialog, Qt lets Enter press an auto-default button. Switched off, Enter in a field
        // just finishes the edit. This has to come after the buttons have been added to the
        // layouts, since it finds them as children of the dialog.
        for (QPushButton* button : dialog_.findChildren<QPushButton*>()) button->setAutoDefault(false);
        Show();
    }

    void Run() {
        dialog_.exec();
        // Runs after the dialog has ended, whichever way it was closed.
        fix_.Close();
    }

private:
    // The edits as they are typed; the window reads them when a button uses them.
    void ReadEdits() {
        fix_.minimumText = FromQString(minimum_->text());
        fix_.maximumText = FromQString(maximum_->text());
        fix_.defaultText = FromQString(defaultValue_->text());
    }

    // Wraps the action so that the window is redrawn after it; the actions passed in needn't call
    // Show themselves.
    QPushButton* Button(const char* name, const char* caption, std::function<void()> action) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        QObject::connect(button, &QPushButton::clicked, button, [this, action = std::move(action)] {
            action();
            Show();
        });
        return button;
    }

    QLineEdit* Edit(const char* name, const std::string& text, std::function<void()> leave) {
        auto* edit = new QLineEdit(ToQString(text));
        edit->setObjectName(name);
        // Qt sends this signal when Enter is pressed or the field loses the focus, not when
        // setText is called. Show can therefore refill the fields without setting off the leave
        // action.
        QObject::connect(edit, &QLineEdit::editingFinished, edit, std::move(leave));
        return edit;
    }

    // The window as the walk stands.
    void Show() {
        // Stays set until the table is filled, to keep the itemChanged handler quiet; a return
        // added in between must clear it.
        showing_ = true;
        dialog_.setWindowTitle(ToQString(fix_.Caption()));
        minimum_->setText(ToQString(fix_.minimumText));
        maximum_->setText(ToQString(fix_.maximumText));
        layer_->setText(ToQString(fix_.LayerText()));
        // Also drops the rows left over when the new list is shorter than the last.
        table_->setRowCount(static_cast<int>(fix_.Rows().size()));
        int at = 0;
        for (const CoordinateRangeFix::Row& row : fix_.Rows()) {
            auto* name = new QTableWidgetItem(ToQString(row.name));
            name->setFlags(Qt::ItemIsEnabled);
            auto* value = new QTableWidgetItem(ToQString(row.value));
            // The texts below the fields have nothing behind them to change.
            value->setFlags(row.readOnly ? Qt::ItemIsEnabled
                                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            if (row.readOnly) value->setForeground(table_->palette().color(QPalette::Disabled, QPalette::Text));
            // The table takes ownership of the items and deletes those they replace.
            table_->setItem(at, 0, name);
            table_->setItem(at, 1, value);
            ++at;
        }
        restart_->setEnabled(fix_.RestartEnabled());
        next_->setEnabled(fix_.NextEnabled());
        deleteNext_->setEnabled(fix_.NextEnabled());
        showing_ = false;
    }

    // Declared before the dialog and so destroyed after it: the widgets' handlers reach this
    // object through the window.
    CoordinateRangeFix fix_;
    Dialog dialog_{"FZMinMax", "FZMinMax", {.buttons = DialogButtons::None, .resizable = true}};
    QPushButton* restart_ = nullptr;
    QLineEdit* defaultValue_ = nullptr;
    QLineEdit* minimum_ = nullptr;
    QLineEdit* maximum_ = nullptr;
    QLabel* layer_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* deleteNext_ = nullptr;
    bool showing_ = false;
};

}  // namespace

void RunCoordinateRangeFix(Drawing& drawing) { RangeFixWindow(drawing).Run(); }

}  // namespace zk
