/*
 * Saves one drawing whenever its timer fires, unless work is under way; then it looks again each
 * second until it can. The interval and the retry share one timer, and overdue_ tells which of
 * them is running. Activating the drawing enables the timer again, and closing it takes the
 * handler away.
 */
#include "fileio/autosave_timer.h"

#include "base/settings/program_ini.h"
#include "engine/input/feed.h"
#include "engine/status/input_field.h"
#include "fileio/documents.h"
#include "fileio/saving.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr Milliseconds RetryDelay{1000};

// A dialog or an import may hold the store half changed while it waits, so they count as work under way.
bool Idle() {
    return !AnyDrawingBusy() && ActivityMode() == Activity::Idle && !ModalWindowShown() && !ShownInputField().visible;
}

}  // namespace

AutosaveTimer::AutosaveTimer(Drawing& drawing, std::unique_ptr<Alarm> alarm)
    : drawing_(drawing), timer_(std::move(alarm)) {
    ApplyAutosaveInterval();
    timer_.OnTimer([this] { AutoSaveTimerTimer(); });
    activated_ = Events().drawingActivated.Listen([this](Drawing* active) {
        if (active != &drawing_) return;
        // An overdue save keeps its short retry; setting the interval here would put it off by a
        // whole interval more.
        if (!overdue_) ApplyAutosaveInterval();
        timer_.SetEnabled(true);
    });
    closing_ = Events().drawingClosing.Listen([this](Drawing& closing) {
        if (&closing == &drawing_) timer_.OnTimer(nullptr);
    });
}

void AutosaveTimer::ApplyAutosaveInterval() {
    int& minutes = drawing_.Vars().project.autosaveMinutes;
    minutes = Read_Ini_Integer("General", "Autosave Interval", minutes);
    timer_.SetInterval(std::chrono::minutes(minutes));
}

void AutosaveTimer::AutoSaveTimerTimer() {
    overdue_ = !Idle();
    if (overdue_) return timer_.SetInterval(RetryDelay);

    const bool saved = AutosaveDrawing(drawing_);
    ApplyAutosaveInterval();
    // A failed save leaves the timer on, to try again after a full interval, even for a drawing
    // that is not current.
    timer_.SetEnabled(!saved || FindCurrentDrawing() == &drawing_);
}

}  // namespace zk
