/*
 * Lists the undo journal of the current drawing, one line to a record, and lets the user step back
 * and forward or clear it. The widgets and the event subscriptions are made at the first need;
 * from then on written records, state changes and drawing switches update the list, but only while
 * the window is visible. What happened while it was hidden is caught up by FillHistory when it is
 * shown. shown_ holds the journal whose records are listed, and events of other journals are
 * ignored. A line's row is its record's index.
 */
#include "mainwindow/history/undo_history.h"

#include <fmt/format.h>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/input/feed.h"
#include "kernel/journal/address_changes.h"
#include "kernel/journal/journal.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "mainwindow/history/messages.h"
#include "platform/desktop.h"

namespace zk {
namespace {

// With more records than this FillHistory leaves the list empty instead of describing each one.
constexpr int MostListedRecords = 32000;
constexpr QSize HistorySize{597, 374}, AddressChangesSize{435, 381};

// The window that was made last, or null when there is none. It is not owned here; the constructor
// sets it and the destructor clears it.
TfUndoHistory* instance = nullptr;

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

bool IsCurrent(const Drawing& drawing) { return FindCurrentDrawing() == &drawing; }

}  // namespace

TfUndoHistory::TfUndoHistory(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName("fUndoHistory");
    setWindowTitle("Undo History");
    resize(HistorySize);
    instance = this;
}

TfUndoHistory::~TfUndoHistory() {
    // A later window may have taken the place already, and then its entry must stay.
    if (instance == this) instance = nullptr;
}

TfUndoHistory* TfUndoHistory::Instance() { return instance; }

// Only those who work on the program ever show it, so a start does without its contents.
void TfUndoHistory::MakeContents() {
    // Runs once. A second pass would make a second set of widgets and subscribe twice to each
    // event.
    if (undoHistory_) return;
    undoHistory_ = new QListWidget(this);
    undoHistory_->setObjectName("UndoHistory");
    auto* refresh = Button("bRefreshHistory", "Refresh History", this);
    auto* clearHistory = Button("bClearHistory", "ClearHistory", this);
    // These two stay out of the layout and hidden, but they are connected below and can be found
    // by their object names.
    refresh->hide();
    clearHistory->hide();

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* back = Button("bBack", "Back", panel);
    auto* forward = Button("bForward", "Forward", panel);
    auto* addressChanges = Button("bAddressChanges", "Address Changes", panel);
    auto* close = Button("CloseButton", "Close", panel);
    auto* clearBuffer = Button("ClearBufferButton", "Clear Undo Buffer", panel);
    close->setDefault(true);
    for (QPushButton* button : {back, forward, addressChanges, close, clearBuffer}) row->addWidget(button);
    row->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(undoHistory_, 1);
    column->addWidget(panel);
    setTabOrder(back, forward);
    setTabOrder(forward, addressChanges);
    setTabOrder(addressChanges, close);
    setTabOrder(close, clearBuffer);

    connect(refresh, &QPushButton::clicked, this, &TfUndoHistory::FillHistory);
    connect(clearHistory, &QPushButton::clicked, this, &TfUndoHistory::bClearHistoryClick);
    connect(back, &QPushButton::clicked, this, &TfUndoHistory::bBackClick);
    connect(forward, &QPushButton::clicked, this, &TfUndoHistory::bForwardClick);
    connect(addressChanges, &QPushButton::clicked, this, &TfUndoHistory::bAddressChangesClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(clearBuffer, &QPushButton::clicked, this, &TfUndoHistory::ClearBufferButtonClick);

    // The journal is compared as well as the drawing: the rows belong to shown_, and an index from
    // another journal would overwrite the wrong line.
    subscriptions_.push_back(Events().undoRecordWritten.Listen([this](Drawing& drawing, int index) {
        if (isVisible() && IsCurrent(drawing) && shown_ == &drawing.Journal()) ShowRecord(drawing.Journal(), index);
    }));
    subscriptions_.push_back(Events().undoStateChanged.Listen([this](Drawing& drawing) {
        if (isVisible() && IsCurrent(drawing) && shown_ == &drawing.Journal()) FollowJournal(drawing.Journal());
    }));
    // Refills for the drawing that is now current, or empties the list when there is none. A
    // hidden window waits for showEvent.
    subscriptions_.push_back(Events().drawingActivated.Listen([this](Drawing*) {
        if (isVisible()) FillHistory();
    }));
}

void TfUndoHistory::setVisible(bool visible) {
    // QWidget::show() ends up here too, so the contents exist before the window appears, and
    // hiding a window that was never shown makes none.
    if (visible) MakeContents();
    QWidget::setVisible(visible);
}

QListWidget& TfUndoHistory::List() {
    // Lets a caller have the list even when the window has never been shown.
    MakeContents();
    return *undoHistory_;
}

void TfUndoHistory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Events are ignored while the window is hidden, so the list may be behind by now.
    FillHistory();
}

void TfUndoHistory::FillHistory() {
    MakeContents();
    const Drawing* drawing = FindCurrentDrawing();
    if (!drawing) {
        // Forgotten together with the lines, so that no later event is matched against a journal
        // that may be gone.
        shown_ = nullptr;
        return undoHistory_->clear();
    }
    const TZKUndoBuf& journal = drawing->Journal();
    // The same journal with as many lines as records is taken as listed already, which spares
    // describing them all again.
    if (shown_ == &journal && undoHistory_->count() == journal.Count()) return;

    shown_ = &journal;
    undoHistory_->clear();
    if (journal.Count() > MostListedRecords) return;
    const BusyCursor busy;
    for (int index = 0; index < journal.Count(); ++index) ShowRecord(journal, index);
    FollowJournal(journal);
}

// Line n is the record at index n; lines that it skips stay empty until their records are written.
void TfUndoHistory::ShowRecord(const TZKUndoBuf& journal, int index) {
    // The journal may hold fewer records than the index says; there is nothing to describe then.
    if (index >= journal.Count()) return;
    while (undoHistory_->count() <= index) undoHistory_->addItem(QString());
    // With three lines in the list and index 5, rows 3 to 5 have just been added; row 5 gets its
    // text, while 3 and 4 stay empty.
    undoHistory_->item(index)->setText(ToQString(fmt::format("{}: {}", index, journal.Describe(index))));
    FollowJournal(journal);
}

// Records that the journal has dropped lose their lines, and the line of the record in force is selected.
void TfUndoHistory::FollowJournal(const TZKUndoBuf& journal) {
    while (undoHistory_->count() > journal.Count()) delete undoHistory_->takeItem(undoHistory_->count() - 1);
    // The current index can lie beyond the lines, as in an empty list; the selection is then left
    // as it is.
    if (journal.CurrentIndex() < undoHistory_->count()) undoHistory_->setCurrentRow(journal.CurrentIndex());
}

// Through the command machine, exactly as the Undo and Redo items.
void TfUndoHistory::bBackClick() { PostCommand(tool::Undo); }
void TfUndoHistory::bForwardClick() { PostCommand(tool::Redo); }

// Clears at once and without a question, unlike ClearBufferButtonClick.
void TfUndoHistory::bClearHistoryClick() {
    if (Drawing* drawing = FindCurrentDrawing()) drawing->Journal().Clear();
}

void TfUndoHistory::ClearBufferButtonClick() {
    if (Drawing* drawing = FindCurrentDrawing()) {
        (void)drawing->Journal().ConfirmClear(msg::ClearUndoBufferCaption, TZKUndoBuf::Asking::Always);
    }
}

void TfUndoHistory::bAddressChangesClick() { ShowUndoAddressChanges(); }

void ShowUndoHistory() {
    // Does nothing until a window has been constructed; this function never makes one.
    if (!instance) return;
    instance->show();
    instance->raise();
}

void ShowUndoAddressChanges() {
    // Lives on the stack for the length of exec() and takes its child widgets with it. Without a
    // history window the owner is null, which QDialog accepts.
    QDialog window(instance);
    window.setObjectName("fUndoAddressChanges");
    window.setWindowTitle("UndoAddressChanges");
    window.resize(AddressChangesSize);
    auto* list = new QListWidget(&window);
    list->setObjectName("AddressChanges");
    auto* panel = new QWidget(&window);
    panel->setObjectName("Panel1");
    auto* label = new QLabel("Label1", panel);
    label->setObjectName("Label1");
    (new QHBoxLayout(panel))->addWidget(label);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(list, 1);
    column->addWidget(panel);

    if (const Drawing* drawing = FindCurrentDrawing()) {
        // Read in full before exec() starts its event loop: the list is a snapshot, and the
        // reference into the journal is not used afterwards.
        const TAddressChanges& changes = drawing->Journal().AddressChanges();
        for (const std::string& line : changes.List()) list->addItem(ToQString(line));
        label->setText(ToQString(changes.Summary()));
    }
    window.exec();
}

}  // namespace zk
