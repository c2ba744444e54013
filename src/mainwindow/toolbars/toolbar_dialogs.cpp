/*
 * Runs two modal dialogs: one assigns a toolbar file to each named context, the other shows and
 * hides toolbars. The first parses the caller's table into sorted rows, and on OK puts each choice
 * back on the line it came from and writes the whole table to disk. The second pairs each list
 * entry with a widget by index, and one closure serves both its Apply button and OK. The pad
 * settings reach it as an optional pointer and leave through a callback, which stores them and
 * updates the key panel.
 */
#include "mainwindow/toolbars/toolbar_dialogs.h"

#include <fmt/format.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/files/safe_writer.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/toolbars/messages.h"
#include "mainwindow/toolbars/toolbar_file.h"
#include "mainwindow/toolbars/user_toolbar.h"
#include "mainwindow/views/multi_views.h"
#include "platform/desktop.h"
#include "widgets/dialog.h"

namespace zk {
namespace {

// In this order, then the multi-view windows.
constexpr const char* SwitchedWindows[] = {
    "TBStandard",  "TBIconA",  "TBIconB",      "TBContext",    "TBView",          "TBProjection", "TBNavigation",
    "TBRendering", "TBStatus", "TBCoordinate", "TBSwothludfb", "TBSymbolBrowser", "TBTypes",
};

// One table line taken apart: "003|Wall=walls.txt" as the third line gives name "Wall", file
// "walls.txt" and position 2.
struct ContextRow {
    std::string name, file;
    std::size_t position;  // of its line in the table
};

// Makes exactly one row for each line, blank ones included, so every position is a valid index
// into the table. The text up to the first '|' is dropped, and the rest is split at the first '=';
// without an '=' the whole rest is the name and the file is empty.
std::vector<ContextRow> ContextRows(const std::vector<std::string>& table) {
    std::vector<ContextRow> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::string_view line = Trim(table[i]);
        if (const auto bar = line.find('|'); bar != std::string_view::npos) line = line.substr(bar + 1);
        const auto equals = line.find('=');
        rows.push_back({std::string(line.substr(0, equals)),
                        equals == std::string_view::npos ? std::string() : std::string(line.substr(equals + 1)), i});
    }
    // Only the rows are reordered, not the table, and names that differ only in case keep their
    // table order.
    std::ranges::stable_sort(rows, LessNoCase{}, &ContextRow::name);
    return rows;
}

void SaveContextTable(const std::vector<std::string>& table) {
    const FilePath file = ContextTableFileName();
    std::error_code ignored;
    // A read-only file is made writable first. An error here is ignored, since a write that then
    // fails is reported below.
    if (std::filesystem::exists(file, ignored)) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                     ignored);
    }
    std::string text;
    for (const std::string& line : table) text += line + "\r\n";
    if (const Result<> written = WriteFile(file, text); !written)
        wrterr(GetMsg(msg::ContextNotSaved) + written.error().text);
}

// The order here becomes the order of the dialog's list. Toolbars the window does not have as
// direct children are skipped, and without multi-views none of their windows are added.
std::vector<QWidget*> SwitchedToolbars(QMainWindow& window) {
    std::vector<QWidget*> bars;
    for (const char* name : SwitchedWindows) {
        if (auto* bar = window.findChild<QToolBar*>(name, Qt::FindDirectChildrenOnly)) bars.push_back(bar);
    }
    for (int index = 0; MultiViews() && index < MultiViewCount; ++index)
        bars.push_back(MultiViews()->WindowForList(index));
    return bars;
}

}  // namespace

// Returns false on Cancel, with the table and the file untouched. True means the table was
// changed, even if saving it failed, as that is only reported to the user.
bool EditContextTable(std::vector<std::string>& table) {
    std::vector<ContextRow> rows = ContextRows(table);
    // The empty first entry lets a context be left without a file.
    QStringList files{QString()};
    for (const std::string& name : ListToolbarFiles(ToolbarFolder())) files << ToQString(name);

    Dialog dialog("FConfigureCST", msg::ContextTitle, {.resizable = true});
    SetCaption(dialog.OkButton(), msg::ContextOk);
    SetCaption(dialog.CancelButton(), msg::ContextCancel);
    auto* grid = new QTableWidget(static_cast<int>(rows.size()), 2);
    grid->setHorizontalHeaderLabels({ToQString(GetMsg(msg::ContextNames)), ToQString(GetMsg(msg::ContextFiles))});
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    grid->setMinimumSize(420, 360);
    grid->setTabKeyNavigation(false);  // Tab goes on to each row's file, and to OK and Cancel
    // Runs parallel to rows, so the grid must keep the order it is filled in.
    std::vector<QComboBox*> choices;
    for (int i = 0; i < std::ssize(rows); ++i) {
        auto* name = new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].name));
        // Enabled but neither editable nor selectable, so only the file column can be changed.
        name->setFlags(Qt::ItemIsEnabled);
        grid->setItem(i, 0, name);
        auto* choice = new QComboBox;
        choice->setObjectName(QStringLiteral("ContextFile%1").arg(i + 1));
        choice->setEditable(true);
        choice->addItems(files);
        choice->setCurrentText(ToQString(rows[static_cast<std::size_t>(i)].file));
        grid->setCellWidget(i, 1, choice);
        choices.push_back(choice);
    }
    dialog.Body().addWidget(grid);
    if (!dialog.Run()) return false;

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string file(Trim(FromQString(choices[i]->currentText())));
        // The number prefix is made anew from the line's place, whatever it was before: position 2
        // is written as "003|".
        table[rows[i].position] = fmt::format("{:03}|{}={}", rows[i].position + 1, rows[i].name, file);
    }
    SaveContextTable(table);
    return true;
}

// Without pads the group of check boxes is left out and layOut is never called.
void RunToolbarSwitchDialog(QMainWindow& window, const ClassicPads* pads,
                            std::function<void(const ClassicPads&)> layOut) {
    const std::vector<QWidget*> bars = SwitchedToolbars(window);
    Dialog dialog("FToolbarOnOff", msg::SwitchTitle);
    SetCaption(dialog.OkButton(), msg::SwitchOk);
    SetCaption(dialog.CancelButton(), msg::SwitchCancel);

    auto* list = new QListWidget;
    for (QWidget* bar : bars) {
        auto* entry = new QListWidgetItem(bar->windowTitle(), list);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(bar->isVisible() ? Qt::Checked : Qt::Unchecked);
    }
    // Room for at most 14 rows, plus 8 pixels; a longer list scrolls.
    list->setMinimumHeight(list->sizeHintForRow(0) * std::min<int>(std::ssize(bars), 14) + 8);
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [](QListWidgetItem* entry) {
        entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    dialog.Body().addWidget(list);

    // These stay null without pads, so apply must return before it reads them.
    QCheckBox *navigation = nullptr, *projection = nullptr, *status = nullptr;
    if (pads) {
        auto* group = new QGroupBox;
        SetCaption(*group, msg::ClassicPads);
        auto* column = new QVBoxLayout(group);
        // Each tuple holds the address of one of the pointers above, so that the box made here can
        // be read later by apply.
        for (auto [box, caption, on] : {std::tuple{&navigation, msg::ClassicNavigation, pads->navigation},
                                        std::tuple{&projection, msg::ClassicProjection, pads->projection},
                                        std::tuple{&status, msg::ClassicStatus, pads->status}}) {
            *box = new QCheckBox;
            SetCaption(**box, caption);
            (*box)->setChecked(on);
            column->addWidget(*box);
        }
        dialog.Body().addWidget(group);
    }

    // The pads as last laid out, which starts with the caller's values and follows each Apply.
    ClassicPads shown = pads ? *pads : ClassicPads{};
    // Entry i of the list stands for bars[i], so the list must never be sorted. What Apply has
    // changed stays changed if the dialog is then cancelled.
    const auto apply = [&] {
        for (int i = 0; i < list->count(); ++i)
            bars[static_cast<std::size_t>(i)]->setVisible(list->item(i)->checkState() == Qt::Checked);
        if (!pads) return;
        const ClassicPads chosen{navigation->isChecked(), projection->isChecked(), status->isChecked()};
        // The exchange stores the new choice and returns the previous one, so pressing Apply and
        // then OK with no change between them lays the pads out once, not twice.
        if (chosen != std::exchange(shown, chosen)) layOut(chosen);
    };
    SetCaption(dialog.AddButton(msg::SwitchApply, apply), msg::SwitchApply);
    if (dialog.Run()) apply();
}

void ManageToolbars(QMainWindow& window) {
    // The panel declares no meta-object of its own, so it is found by its type.
    KeyPanel* keys = nullptr;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Assigned on each pass, so it ends null when no child is a key panel.
        if ((keys = dynamic_cast<KeyPanel*>(widget))) break;
    }
    std::optional<ClassicPads> pads;
    if (keys) pads = ClassicPads{keys->Look().navigationShown, keys->Look().projectionShown, keys->Look().statusShown};
    // The callback uses keys without a check: pads are passed only when a panel was found, and
    // without them it is not called.
    RunToolbarSwitchDialog(window, pads ? &*pads : nullptr, [keys](const ClassicPads& chosen) {
        Write_Ini_Bool("Classic Interface", "Navigation", chosen.navigation);
        Write_Ini_Bool("Classic Interface", "Projection", chosen.projection);
        Write_Ini_Bool("Classic Interface", "Status", chosen.status);
        keys->ShowClassicPads(chosen.navigation, chosen.projection, chosen.status);
    });
}

}  // namespace zk
