// The middle of the main window: a window for each open drawing. It follows the kernel's events, so a drawing gets its
// window whoever opens it.
#pragma once

#include <QFont>
#include <QMdiArea>
#include <deque>
#include <span>

#include "base/files/file_path.h"
#include "base/signal.h"
#include "platform/timer.h"

namespace zk {

class Drawing;
class TDrawform;

class Workspace : public QMdiArea {
public:
    Workspace();
    ~Workspace() override;

    // Null when there is no such drawing.
    TDrawform* FormOf(const Drawing* drawing) const;
    TDrawform* CurrentForm() const;
    bool activeDrawingExists() const { return CurrentForm() != nullptr; }

    // Opens or creates each, as soon as no command is working and no dialog is open. Other files than drawings and
    // imports are passed over.
    void OpenNamedFiles(std::span<const FilePath> names);

    void RedrawCursorSoon();

    // In which every drawing window writes what it writes of its own, as the hints beside snap points.
    void SetDrawingFont(const QFont& font);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void ShowLoaded(Drawing& drawing);
    void Release(Drawing& drawing);
    void RemoveForm(TDrawform& form);
    void BringToFront(Drawing* drawing);
    void OnWindowActivated(QMdiSubWindow* window);
    void ShowName(Drawing& drawing);
    void OpenWaitingFiles();

    std::vector<TDrawform*> forms_;
    QFont drawingFont_;
    std::deque<FilePath> waitingFiles_;
    TZKTimer retryTimer_;
    bool opening_ = false;
    bool arranging_ = false;  // it is not the user who changes the front window
    // While a window is first shown, what it paints may find the drawing damaged and close it: its window then goes
    // when showing it is done.
    const Drawing* showing_ = nullptr;
    bool releasedWhileShown_ = false;
    std::vector<Subscription> subscriptions_;
};

// A drawing's file name as a title.
QString CaptionOf(const Drawing& drawing);

}  // namespace zk
