/*
 * Builds a two-column dialog and runs the parts of it that do not depend on the kind of entry. The
 * constructor wires each button and both lists' selection signals to virtual methods, so a derived
 * class supplies the data and the actions while this code supplies the questions and the list
 * handling. Selection drives the display: a change in a list calls ShowInternal or ShowExternal,
 * which bring sample and buttons up to date. Loading runs from the library list through
 * TakeFromLibrary to ListInternal, which rebuilds the drawing's list from EntryNames.
 */
#include "text/ui/library_manager.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/text/code_page.h"
#include "kernel/model/messages.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "text/messages.h"
#include "text/ui/pattern_sample.h"
#include "widgets/form.h"

namespace zk {
namespace {

// A box of the frame: its list, its sample, the rows of its kind and its buttons, one above the other.
QGroupBox* Column(Msg caption, QListWidget* list, QLabel* sample, QGridLayout* rows, QHBoxLayout* buttons) {
    // The caption has to be set before the list is named, because the list takes the box's title
    // as its object name.
    auto* box = new QGroupBox;
    SetCaption(*box, caption);
    list->setObjectName(box->title());
    auto* column = new QVBoxLayout(box);
    column->addWidget(list);
    column->addWidget(sample, 0, Qt::AlignCenter);
    column->addLayout(rows);
    column->addLayout(buttons);
    return box;
}

}  // namespace

// No virtual method runs in here: the lists are still empty and the lambdas wait for a click or a
// selection. The derived constructor therefore has to fill both lists itself once its own members
// exist.
LibraryManager::LibraryManager(std::string dialogName, Msg title, const LibraryWords& words, int sampleWidth,
                               int sampleHeight)
    : dialog_(std::move(dialogName), title),
      internal_(new QListWidget),
      external_(new QListWidget),
      internalSample_(NewPatternSample(sampleWidth, sampleHeight)),
      externalSample_(NewPatternSample(sampleWidth, sampleHeight)),
      words_(words),
      drawingRows_(new QGridLayout),
      libraryRows_(new QGridLayout) {
    auto* columns = new QHBoxLayout;
    dialog_.Body().addLayout(columns);

    auto* drawingButtons = new QHBoxLayout;
    reload_ = NewButton(words.reload, [this] { Reload(); });
    save_ = NewButton(words.save, [this] { Save(); });
    saveAs_ = NewButton(words.saveAs, [this] { SaveAs(); });
    purge_ = NewButton(words.purge, [this] { Purge(); });
    for (QPushButton* button : {reload_, save_, saveAs_, purge_}) drawingButtons->addWidget(button);
    columns->addWidget(Column(words.drawingList, internal_, internalSample_, drawingRows_, drawingButtons));

    auto* libraryButtons = new QHBoxLayout;
    load_ = NewButton(words.load, [this] { Load(); });
    libraryButtons->addWidget(NewButton(words.convert, [this] { Convert(); }));
    libraryButtons->addWidget(load_);
    // Several files can be loaded at once, so ShowExternal has to cope with none, one or many
    // selected items.
    external_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    columns->addWidget(Column(words.libraryList, external_, externalSample_, libraryRows_, libraryButtons));

    SetCaption(dialog_.OkButton(), words.ok);
    SetCaption(dialog_.CancelButton(), words.cancel);
    dialog_.AddButton(words.apply, [this] { Apply(); });
    QObject::connect(internal_, &QListWidget::itemSelectionChanged, [this] { ShowInternal(true); });
    QObject::connect(external_, &QListWidget::itemSelectionChanged, [this] { ShowExternal(true); });
}

void LibraryManager::Run() {
    // OK goes through Accept, not straight to Apply, so that a kind can add to it. The answer is
    // true whatever Accept did.
    dialog_.mayAccept = [this] {
        Accept();
        return true;
    };
    dialog_.Run();
}

void LibraryManager::ListInternal(const std::string& select) {
    {
        // Clearing, filling and selecting would each signal a selection change while the list is
        // half built. The inner scope ends the blocking, and ShowInternal then runs once for the
        // finished list.
        const QSignalBlocker quiet(internal_);
        internal_->clear();
        for (const std::string& name : EntryNames()) internal_->addItem(ToQString(name));
        // The match ignores case but needs the whole name. Without a match nothing is current, and
        // SelectedName gives an empty string.
        const auto found = internal_->findItems(ToQString(select), Qt::MatchFixedString);
        internal_->setCurrentItem(found.empty() ? nullptr : found.front());
    }
    ShowInternal(true);
}

std::string LibraryManager::SelectedName() const {
    const QListWidgetItem* current = internal_->currentItem();
    return current && current->isSelected() ? FromQString(current->text()) : std::string();
}

void LibraryManager::Load() {
    std::string last;
    for (QListWidgetItem* item : external_->selectedItems()) {
        const std::string name = FromQString(item->text());
        const bool known = Holds(name);
        if (known) {
            const std::string question =
                GetMsg(words_.theEntry) + name + GetMsg(msg::LoadReplaces) + "\n" + GetMsg(msg::OverwriteIt);
            // A refusal skips this file alone. With A, B and C chosen and C refused, A and B are
            // taken and B ends up selected; if all are refused, the list is not rebuilt.
            if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) continue;
        }
        TakeFromLibrary(name, known);
        last = name;
    }
    if (!last.empty()) ListInternal(last);
}

bool LibraryManager::MayReplaceFile(const std::string& shown) const {
    const std::string question =
        GetMsg(words_.theFile) + shown + GetMsg(msg::ExistsAlready) + "\n" + GetMsg(msg::OverwriteIt);
    return ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::Yes;
}

bool LibraryManager::MayPurge() const {
    const std::string question = GetMsg(words_.reallyPurge) + "\n\n" + GetMsg(msg::PurgeCannotBeUndone);
    return ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) == Button::Yes;
}

void LibraryManager::EnableSaving(bool savable, bool anyUnused) {
    save_->setEnabled(savable);
    saveAs_->setEnabled(savable);
    // Purging concerns the whole drawing, so its button does not depend on the selected entry.
    purge_->setEnabled(anyUnused);
}

}  // namespace zk
