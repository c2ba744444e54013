/*
 * Shows the ToolboxSettings that the dialog lends it as two lists, the macros of a folder and the
 * menu, with buttons that act on the selection. Each action changes the settings first and then
 * refills the list from them, so the widgets hold no state of their own except the selection. Row
 * numbers double as indexes into the vectors, which holds as long as the lists are filled in order
 * and not sorted by the widget. A refill drops the selection, and FollowSelection then sets the
 * buttons again. The INI is touched only by Write.
 */
#include "drawwindow/ui/toolbox_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "drawwindow/ui/messages.h"
#include "platform/desktop.h"
#include "widgets/caption.h"
#include "widgets/conversions.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// The lists show the model's order: sorted for the folder, the menu's own for the menu.
QListWidget* MakeList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// The layout makes the group the parent of the content. The group itself has no parent until the
// caller adds it to a layout.
QWidget* InGroup(Msg caption, QWidget* content) {
    auto* group = new QGroupBox(ToQString(GetMsg(caption)));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

QPushButton* MakeButton(const char* name, Msg caption) {
    const Caption words(caption);
    auto* button = new QPushButton(words.text);
    button->setToolTip(words.hint);
    button->setObjectName(name);
    return button;
}

}  // namespace

// Keeps a reference, so the settings must outlive the page. The widgets are created without a
// parent and get one through the layouts, which makes the page their owner. The lists and buttons
// all exist before the first fill, because FollowSelection uses them together.
ToolboxPage::ToolboxPage(ToolboxSettings& settings)
    : settings_(settings),
      folder_(new QLabel),
      available_(MakeList("ListAvail")),
      menu_(MakeList("ListMenu")),
      add_(MakeButton("BtnToolAdd", msg::AddToToolbox)),
      remove_(MakeButton("BtnToolRemove", msg::RemoveFromToolbox)),
      up_(MakeButton("BtnMoveMacroUP", msg::MoveMacroUp)),
      down_(MakeButton("BtnMoveMacroDOWN", msg::MoveMacroDown)) {
    setObjectName("TabSheet5");
    folder_->setObjectName("LblToolPath");
    auto* browse = new QToolButton;
    browse->setObjectName("BtnMacroBrowse");
    const Caption ellipsis(msg::BrowseEllipsis);
    browse->setText(ellipsis.text);
    browse->setToolTip(ellipsis.hint);
    SetBrowseGlyph(*browse);
    connect(browse, &QToolButton::clicked, this, [this] { ChooseFolder(); });

    connect(add_, &QPushButton::clicked, this, [this] { Add(); });
    connect(remove_, &QPushButton::clicked, this, [this] { Remove(); });
    connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { Move(+1); });
    connect(available_, &QListWidget::itemDoubleClicked, this, [this] { Add(); });
    for (QListWidget* list : {available_, menu_}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { FollowSelection(); });
    }

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add_);
    middle->addWidget(remove_);
    middle->addSpacing(12);
    middle->addWidget(up_);
    middle->addWidget(down_);
    middle->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addLayout(folderRow, 0, 0, 1, 3);
    layout->addWidget(InGroup(msg::MacrosInFolderGroup, available_), 1, 0);
    layout->addLayout(middle, 1, 1);
    layout->addWidget(InGroup(msg::MacrosInToolboxGroup, menu_), 1, 2);
    layout->setColumnStretch(0, 1);
    // The menu column holds full file names and takes two thirds of the spare width. The button
    // column has no stretch and keeps its natural width.
    layout->setColumnStretch(2, 2);

    FillAvailable();
    FillMenu();
}

// A button is offered only where it would act: a single entry moves, and not past the end.
void ToolboxPage::FollowSelection() {
    add_->setEnabled(!available_->selectedItems().isEmpty());
    const QList<QListWidgetItem*> selected = menu_->selectedItems();
    remove_->setEnabled(!selected.isEmpty());
    // -1 stands for no entry or several, and turns off both moves. With three entries and row 2
    // selected, up is on, and down is off because 2 + 1 is not below 3.
    const int row = selected.size() == 1 ? menu_->row(selected.front()) : -1;
    up_->setEnabled(row > 0);
    down_->setEnabled(row >= 0 && row + 1 < menu_->count());
}

void ToolboxPage::Reset() {
    settings_.menu.clear();
    FillMenu();
}

void ToolboxPage::Write() const {
    EditProgramIni([&](TZKIniFile& ini) { WriteToolboxMacros(ini, settings_.menu); });
}

void ToolboxPage::ChooseFolder() {
    // The dialog works on a copy, so cancelling leaves the folder and its list as they were. The
    // menu is not affected by a new folder.
    FilePath folder = settings_.folder;
    if (!BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseMacroFolder, folder)) return;
    settings_.folder = folder;
    settings_.available = MacrosInFolder(folder);
    FillAvailable();
}

void ToolboxPage::Add() {
    std::vector<std::string> chosen;
    for (int row = 0; row < available_->count(); ++row) {
        // The widget's row picks the name from the settings, not from the displayed text.
        if (available_->item(row)->isSelected()) chosen.push_back(settings_.available[std::size_t(row)]);
    }
    AddToToolbox(settings_, chosen);
    FillMenu();
}

void ToolboxPage::Remove() {
    // Goes from the last row to the first, because erasing shifts the entries behind it. With rows
    // 1 and 3 selected, 3 goes first and 1 still fits; the other way round, the old row 3 would
    // sit at 2. The widget stays unchanged until the refill, so its rows keep matching.
    for (int row = menu_->count() - 1; row >= 0; --row) {
        if (menu_->item(row)->isSelected()) settings_.menu.erase(settings_.menu.begin() + row);
    }
    FillMenu();
}

// Only a single entry moves, and it stays selected.
void ToolboxPage::Move(int by) {
    const QList<QListWidgetItem*> selected = menu_->selectedItems();
    if (selected.size() != 1) return;
    // The row is taken now because FillMenu deletes the items that `selected` points to.
    const int row = menu_->row(selected.front());
    if (!MoveToolboxEntry(settings_, std::size_t(row), by)) return;
    FillMenu();
    // The refill lost the selection. Restoring it on the new row lets the same button be pressed
    // again to move the entry further.
    menu_->item(row + by)->setSelected(true);
    menu_->setCurrentRow(row + by);
}

void ToolboxPage::FillAvailable() {
    folder_->setText(ToQtName(settings_.folder));
    available_->clear();
    for (const std::string& name : settings_.available) available_->addItem(ToQString(name));
    FollowSelection();
}

void ToolboxPage::FillMenu() {
    menu_->clear();
    for (const std::string& macro : settings_.menu) menu_->addItem(ToQString(macro));
    FollowSelection();
}

}  // namespace zk
