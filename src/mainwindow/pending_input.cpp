/*
 * Catches input for the application's windows while a command works. The break source calls
 * PollUserInput, which has waiting events delivered; Filter sees them first and either records a
 * Break in found_ or puts a copy into held_. When the work is over, the timer runs Release, which
 * sends the copies to their windows in order. TakeKey can draw a key from the queue before that.
 */
#include "mainwindow/pending_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include "drawwindow/draw_form.h"
#include "engine/input/interrupts.h"
#include "mainwindow/keys/key_translation.h"
#include "mainwindow/workspace.h"
#include "plot/batch/batch_run.h"
#include "widgets/application_events.h"

namespace zk {
namespace {

// Events of other types, such as painting, never reach the filter and aren't held up.
constexpr std::initializer_list<QEvent::Type> InputTypes = {
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::MouseMove,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::Wheel,
    QEvent::Leave,
    QEvent::Close,
    QEvent::ShortcutOverride,
};

Key CodeOfEvent(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return Key::None;
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Key command = TranslateCommandKey(key.keyCombination());
    // A command key wins over the text that the same press would type.
    return command != Key::None ? command : TranslateTypedKey(key.keyCombination(), key.text());
}

}  // namespace

PendingInput::PendingInput(Workspace& workspace) : workspace_(workspace) {
    releaseTimer_.SetEnabled(false);
    releaseTimer_.SetInterval(Milliseconds{1});
    releaseTimer_.OnTimer([this] { Release(); });
    listening_ =
        ListenToApplicationEvents(InputTypes, [this](QObject* target, QEvent* event) { return Filter(target, event); });
}

// The Stop of a batch run, which its window's button asks, stops whatever command runs.
Break PendingInput::PollUserInput() {
    const Override polling(polling_, true);
    DeliverPendingEvents();
    // Taking the break also clears it, so it is reported once and Filter can look for the next.
    const Break found = std::exchange(found_, Break::None);
    if (found == Break::None && IsBatchRunning() && RunningBatch()->BreaksForStop()) return Break::Interrupt;
    return found;
}

std::optional<Key> PendingInput::TakeKey() {
    const Break interruption = PollUserInput();
    // A key press that caused a break isn't queued, so it is returned here.
    if (interruption == Break::EndKey) return Key::End;
    const auto first =
        std::ranges::find_if(held_, [](const Held& held) { return CodeOfEvent(*held.event) != Key::None; });
    if (first == held_.end()) return std::nullopt;
    const Key key = CodeOfEvent(*first->event);
    held_.erase(first);
    return key;
}

// Events are caught at their window, before Qt has chosen a widget or a shortcut for them.
bool PendingInput::Filter(QObject* target, QEvent* event) {
    // The event that Release is sending must pass, or it would be queued again.
    if (!target->isWindowType() || event == releasing_) return false;
    if (polling_ && found_ == Break::None) {
        found_ = BreakFor(*event, target == workspace_.window()->windowHandle());
        // A window that is closed closes when the work has stopped.
        const bool kept = event->type() == QEvent::MouseMove || event->type() == QEvent::Close;
        if (found_ != Break::None && !kept) return true;
    }
    if (!MustWait(target)) return false;

    // An ignored close event leaves the window open for now.
    event->setAccepted(event->type() != QEvent::Close);
    if (event->type() == QEvent::ShortcutOverride) return true;  // its key press follows
    // Moves in a row shrink to the last one; a click between two moves keeps both.
    if (event->type() == QEvent::MouseMove && !held_.empty() && held_.back().event->type() == QEvent::MouseMove) {
        held_.pop_back();
    }
    // Qt destroys its event after delivery, so a clone is kept.
    held_.push_back({target, std::unique_ptr<QEvent>(event->clone())});
    releaseTimer_.SetEnabled(true);
    return true;
}

// A dialog that is open during the work stays usable, for its Cancel button.
bool PendingInput::MustWait(const QObject* window) const {
    const QWidget* dialog = QApplication::activeModalWidget();
    if (dialog && dialog->windowHandle() == window) return false;
    // After the work, new input still lines up behind what is held. Outside a poll it passes while
    // Release is sending an event, so that a dialog opened by that event can be used.
    return polling_ || (!held_.empty() && !releasing_);
}

Break PendingInput::BreakFor(const QEvent& event, bool inMainWindow) const {
    const TDrawform* form = workspace_.CurrentForm();
    if (!form) return Break::None;
    switch (event.type()) {
    case QEvent::KeyPress:
        return BreakForKey(form->Shown(), CodeOfEvent(event), inMainWindow ? KeyWindow::Main : KeyWindow::Dialog);
    case QEvent::Wheel:
        return BreakForWheel(static_cast<const QWheelEvent&>(event).angleDelta().y() > 0 ? Wheel::Forward
                                                                                         : Wheel::Backward);
    case QEvent::MouseMove: return form->BreakForMove(static_cast<const QMouseEvent&>(event).globalPosition());
    case QEvent::Close: return CancelKeysBreak() ? Break::Interrupt : Break::None;
    default: return Break::None;
    }
}

void PendingInput::Release() {
    releaseTimer_.SetEnabled(false);
    while (!held_.empty()) {
        // Taken out before it is sent, since its handler may run work that adds to the queue; the
        // loop then sends that too. Events whose window is gone are dropped.
        const Held next = std::move(held_.front());
        held_.pop_front();
        const Override releasing(releasing_, next.event.get());
        if (next.window) QApplication::sendEvent(next.window, next.event.get());
    }
}

}  // namespace zk
