// Two windows for those who work on the program: the records of the current drawing's undo journal, with buttons to
// step back and forward, and the journal's log of changed addresses.
#pragma once

#include <QWidget>
#include <vector>

#include "base/signal.h"

class QListWidget;

namespace zk {

class TZKUndoBuf;

// Stays on top, and follows whichever drawing is current. The journal's news keeps its list up to date while it shows.
// Its list and buttons are made when it is first shown, or its list first asked for.
class TfUndoHistory : public QWidget {
public:
    explicit TfUndoHistory(QWidget* owner);
    ~TfUndoHistory() override;

    void setVisible(bool visible) override;

    // Lists the current journal anew, unless the list already shows all of it. A journal of more than 32000 records
    // leaves the list empty.
    void FillHistory();
    QListWidget& List();

    // The one that the main window made.
    static TfUndoHistory* Instance();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeContents();
    void ShowRecord(const TZKUndoBuf& journal, int index);
    void FollowJournal(const TZKUndoBuf& journal);

    void bBackClick();
    void bForwardClick();
    void bClearHistoryClick();
    void ClearBufferButtonClick();
    void bAddressChangesClick();

    QListWidget* undoHistory_ = nullptr;
    const TZKUndoBuf* shown_ = nullptr;  // the journal that the list holds
    std::vector<Subscription> subscriptions_;
};

// Shows the history window, modeless.
void ShowUndoHistory();

// The log of changed addresses of the current journal, modal.
void ShowUndoAddressChanges();

}  // namespace zk
