// What input means while long work runs. The window's break source takes one pending event and asks here; view keys
// that interrupt the work are buffered, and carried out after it.
#pragma once

#include "engine/keys.h"
#include "geometry/point.h"
#include "platform/break_poll.h"

namespace zk {

class Drawing;

// A key that was pressed in a dialog interrupts too, but is not buffered.
enum class KeyWindow : bool { Main, Dialog };
Break BreakForKey(Drawing& drawing, Key key, KeyWindow window = KeyWindow::Main);

// While it holds, Esc and Ctrl+C break the work as Delete does, and so does closing a window, whose closing follows:
// a macro's instructions do nothing else that the user could stop. Hold it with an Override.
bool& CancelKeysBreak();

// Whether the wheel zooms only while Ctrl is held ([General] "CTRL_SCROLL_WHEEL_ZOOM"). Off at first, so that the wheel
// zooms about the cursor as in other drawing programs.
inline constexpr bool CtrlWheelZoomAtFirst = false;

// The key that a notch of the wheel stands for; nothing when it needs Ctrl, and Ctrl is up.
enum class Wheel : bool { Backward, Forward };
std::optional<Key> WheelKey(Wheel turn);
Break BreakForWheel(Wheel turn);

// While the view is being dragged, drawing stops as soon as the mouse has left the place where the drag began.
Break BreakForPan(Drawing& drawing, Point start, Point mouse);

// For macros that watch the keyboard as they run. The first puts a pending key in front of the buffer.
bool keypress();
bool EndKeyPressed();

}  // namespace zk
