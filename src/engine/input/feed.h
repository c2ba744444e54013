// How input reaches the current drawing's command. Without a drawing it is dropped; while the machine is busy it
// waits its turn. Afterwards, Events().waitingForInput says that the screen and the panels may need refreshing.
#pragma once

#include <span>

#include "engine/input/command_code.h"
#include "engine/machine/input.h"

namespace zk {

// An event of the drawing window, at the cursor as MoveCursor left it.
void FeedDrawInput(Key key, InputKind kind);
inline void FeedPick(InputKind kind = InputKind::Pick) { FeedDrawInput(Key::None, kind); }

// A key or command code from the keyboard, a menu or a button, followed by the keys that it buffers.
void SendMenuKey(Key key);

// Posts a tool, or sends any other code as SendMenuKey does.
void SendCommand(CommandCode code);

// The same without the buffered keys.
void DeliverKey(Key key);

// Runs a tool on top of the command in progress. The keys answer its first questions. Other codes are ignored.
void PostCommandKeys(CommandCode code, std::span<const Key> keys);
inline void PostCommand(CommandCode code) { PostCommandKeys(code, {}); }

// The keys that are down at this moment.
Modifiers HeldModifiers();
inline bool ShiftDown() { return HeldModifiers().shift; }
inline bool CtrlDown() { return HeldModifiers().ctrl; }
inline bool AltDown() { return HeldModifiers().alt; }
inline bool CtrlAltDown() { return CtrlDown() && AltDown(); }

// The held keys that switch something as the mouse moves, as the mirror of a symbol that is being placed. A key that
// is still down from the shortcut that began the work (the Ctrl of Ctrl+V) counts only once it has been let go.
Modifiers SwitchKeys();

// What the program is busy with. Change it with an Override.
enum class Activity { Idle = 0, DeliveringKey = 1, Dialog = 3, Import = 10 };
Activity& ActivityMode();

}  // namespace zk
