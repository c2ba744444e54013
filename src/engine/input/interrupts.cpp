/*
 * Turns a key, a wheel notch or a drag of the view into a Break for the work in progress. A view
 * key from the main window, like a notch, goes to the back of the key buffer before the work is
 * told to stop, so that it can be read afterwards. The polls for macros take a pending key through
 * an engine hook and find none while no hook is set.
 */
#include "engine/input/interrupts.h"

#include "base/settings/program_ini.h"
#include "engine/hooks.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "geometry/plan/distance.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

bool ChangesView(const TDrawingVars& vars, Key key) {
    switch (key) {
    // Scale indices run from 1 to the count, so with 20 scales PageUp at index 20 would change
    // nothing and does not stop the work.
    case Key::PageUp: return vars.view.scaleIndex != vars.lists.scales.count;
    case Key::PageDown: return vars.view.scaleIndex != 1;
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down: return true;
    default: return false;
    }
}

std::optional<Key> TakePendingKey() {
    return EngineHooks().takePendingKey ? EngineHooks().takePendingKey() : std::nullopt;
}

}  // namespace

bool& CancelKeysBreak() {
    static bool breaks = false;
    return breaks;
}

Break BreakForKey(Drawing& drawing, Key key, KeyWindow window) {
    if (key == Key::End) return Break::EndKey;
    if (key == Key::Delete) return Break::Interrupt;
    if ((key == Key::Escape || key == Key::Abort) && CancelKeysBreak()) return Break::Interrupt;
    if (!ChangesView(drawing.Vars(), key)) return Break::None;
    if (window == KeyWindow::Main) KeyBufferPushBack(key);
    return Break::Interrupt;
}

std::optional<Key> WheelKey(Wheel turn) {
    if (!CtrlDown() && Read_Ini_Bool("General", "CTRL_SCROLL_WHEEL_ZOOM", CtrlWheelZoomAtFirst)) return std::nullopt;
    return turn == Wheel::Forward ? Key::WheelForward : Key::WheelBackward;
}

Break BreakForWheel(Wheel turn) {
    const auto key = WheelKey(turn);
    if (!key) return Break::None;
    KeyBufferPushBack(*key);
    return Break::Interrupt;
}

Break BreakForPan(Drawing& drawing, Point start, Point mouse) {
    // The tolerance is the size of a pixel in the current view, so it follows the zoom.
    return samepnt2(start, mouse, CurrentView(drawing).pixelSize) ? Break::None : Break::Interrupt;
}

bool keypress() {
    const auto key = TakePendingKey();
    if (key) KeyBufferPushFront(*key);
    return key.has_value();
}

// Takes the pending key whatever it is; one other than End is not put into the buffer.
bool EndKeyPressed() { return TakePendingKey() == Key::End; }

}  // namespace zk
