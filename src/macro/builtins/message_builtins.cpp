/*
 * Lets a macro talk to the user and wait for them. The built-ins pop their arguments from the
 * macro's stack, last pushed first, turn the macro's numbers into the program's own types and pass
 * them to the engine or the host. Those with an answer push it, or write it into a string variable
 * whose argument they popped with the rest. The macro's pause and the library's pause share one
 * loop, which delivers window events while it polls for a break.
 */
#include "macro/builtins/message_builtins.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "engine/input/interrupts.h"
#include "engine/input/key_buffer.h"
#include "engine/keys.h"
#include "engine/menu/function_keys.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

constexpr std::size_t CaptionLength = 8;
constexpr int FirstKey = 1;
constexpr int LastKey = 20;

// A caption of the macro's: filled with blanks to 8 characters, a longer one left whole.
std::string Caption(MacroMachine& m, const StringArgument& arg) { return strpad(ReadString(m, arg), CaptionLength); }

// Any code but 1 and 3 gives Ok and Cancel, whose answers are 4 and 3 in AnswerCode.
Buttons ButtonsOf(int code) {
    switch (code) {
    case 1: return {Button::Yes, Button::No, Button::Cancel};
    case 3: return {Button::Abort, Button::Retry, Button::Ignore};
    default: return {Button::Ok, Button::Cancel};
    }
}

// Code 2 has no case of its own and gives the error box, as does any number out of range.
BoxKind BoxKindOf(int code) {
    switch (code) {
    case 1: return BoxKind::Warning;
    case 3: return BoxKind::Information;
    case 4: return BoxKind::Confirmation;
    case 5: return BoxKind::Custom;
    default: return BoxKind::Error;
    }
}

// The answer as a macro numbers it.
int AnswerCode(Button button) {
    // Macros compare with these numbers, so they must stay as they are whatever order Button lists
    // its values in.
    switch (button) {
    case Button::Yes: return 1;
    case Button::No: return 2;
    case Button::Cancel: return 3;
    case Button::Ok: return 4;
    case Button::Abort: return 5;
    case Button::Retry: return 6;
    case Button::Ignore: return 7;
    // None of the sets in ButtonsOf holds these four, so they can share a number.
    case Button::Help:
    case Button::All:
    case Button::NoToAll:
    case Button::YesToAll: return 8;
    }
    return 8;
}

// One tick of the old timer, in milliseconds: a pause of t waits t x 100 ticks.
constexpr double TickMilliseconds = 18.2;
constexpr double TicksPerUnit = 100;
constexpr std::chrono::milliseconds PauseSlice{20};

}  // namespace

void MacroMessageNumber(MacroMachine& m) { wrtmsgi(Msg{m.Stack().PopInt(), ""}, Repaint::Now); }

void MacroErrorNumber(MacroMachine& m) { wrterri(Msg{m.Stack().PopInt(), ""}, Repaint::Now); }

void MacroTitleNumber(MacroMachine& m) { wrtlvli(Label{m.Stack().PopInt(), "", "", ""}); }

void MacroMessageText(MacroMachine& m) { wrtmsg(ReadString(m, PopStringArgument(m)), Repaint::Now); }

void MacroErrorText(MacroMachine& m) { wrterr(ReadString(m, PopStringArgument(m)), Repaint::Now); }

void MacroTitleText(MacroMachine& m) { wrtlvl(Caption(m, PopStringArgument(m))); }

void MacroShowText(MacroMachine& m) { m.Host().ShowBox(m.Memory().MacroGetStr(m.Stack().PopAddr())); }

// With kind 4 and buttons 1 the user sees a confirmation with Yes, No and Cancel, and the answer
// No pushes 2.
void MacroAsk(MacroMachine& m) {
    const int buttons = m.Stack().PopInt();
    const int kind = m.Stack().PopInt();
    std::string text = m.Memory().MacroGetStr(m.Stack().PopAddr());
    // An empty text does not stop the macro: the box appears with this message instead, and its
    // answer is pushed as usual.
    if (text.empty()) text = GetMsg(msg::MacroMissingText);
    m.Stack().PushInt(static_cast<std::int16_t>(AnswerCode(ShowMsgDlg(text, BoxKindOf(kind), ButtonsOf(buttons)))));
}

void MacroKeyLabel(MacroMachine& m) {
    const int label = m.Stack().PopInt();
    const int key = m.Stack().PopInt();
    Lblseti(key, Label{label, "", "", ""});
}

void MacroKeyCaption(MacroMachine& m) {
    // The caption lies above the key number and is popped in a statement of its own. C++ does not
    // fix the order in which the arguments of one call are evaluated, so two pops inside the
    // Lblset call could change places.
    const std::string caption = Caption(m, PopStringArgument(m));
    Lblset(m.Stack().PopInt(), caption);
}

void MacroKeyToggle(MacroMachine& m) {
    const bool on = m.Stack().PopBool();
    const std::string caption = Caption(m, PopStringArgument(m));
    Lblsett(m.Stack().PopInt(), caption, on);
}

void MacroKeyLook(MacroMachine& m) {
    const KeyLook look = LookOf(m.Stack().PopInt());
    const std::string caption = Caption(m, PopStringArgument(m));
    Lblset(m.Stack().PopInt(), caption, {}, look);
}

void MacroKeyLabelSwitch(MacroMachine& m) {
    const bool on = m.Stack().PopBool();
    const int label = m.Stack().PopInt();
    const int key = m.Stack().PopInt();
    lblsetti(key, Label{label, "", "", ""}, on);
}

void MacroKeyHint(MacroMachine& m) {
    const std::string hint = ReadString(m, PopStringArgument(m));
    LblMsg(m.Stack().PopInt(), hint);
}

void MacroGetKeyCaption(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    const int key = m.Stack().PopInt();
    // The variable is written either way: key 0 or 21 empties it, so no old caption is left in it.
    WriteString(m, dest, key >= FirstKey && key <= LastKey ? GetLblCaption(key) : std::string());
}

void MacroKeyPressed(MacroMachine& m) { m.Stack().PushBool(keypress()); }

std::chrono::milliseconds PauseLength(double units) {
    // A pause of 0.5 gives 0.5 x 100 x 18.2 = 910 ms, and -1 gives 0. The finite test comes first
    // because clamp lets NaN through, and converting that to an integer is undefined. The upper
    // limit of 1e12 ms keeps the end time in range even for a clock that counts 64-bit
    // nanoseconds.
    const double milliseconds =
        std::isfinite(units) ? std::clamp(std::round(units * TicksPerUnit * TickMilliseconds), 0.0, 1e12) : 0;
    return std::chrono::milliseconds(static_cast<long long>(milliseconds));
}

namespace {

// Waits for the pause, or until the stop says so: true when it was stopped.
template <class Stop>
bool PauseUntil(double units, Stop stop) {
    const auto end = std::chrono::steady_clock::now() + PauseLength(units);
    // The windows stay painted; what the user types meanwhile waits for the macro.
    while (std::chrono::steady_clock::now() < end) {
        DeliverPendingEvents();
        // Asked before the sleep, so a break already waiting ends the pause without a first nap. A
        // pause of length 0 never enters the loop and asks nothing.
        if (stop()) {
            return true;
        }
        // The last nap is cut to the time left. If the end has passed since the loop's test, the
        // length is negative and sleep_for returns at once.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(PauseSlice, end - std::chrono::steady_clock::now()));
    }
    return false;
}

}  // namespace

void PauseKeepingPainted(double units) {
    Break taken = Break::None;
    // The loop only learns whether to stop, so the lambda keeps the kind of break in taken for
    // HandOnBreak.
    if (PauseUntil(units, [&taken] { return (taken = BreakRequested()) != Break::None; })) HandOnBreak(taken);
}

// A break ends the pause and the macro, which may have asked to wait for days.
void MacroPause(MacroMachine& m) {
    const double units = m.Stack().PopReal();
    if (PauseUntil(units, [&m] { return m.Host().BreakRequested() != 0; })) {
        m.MacroError(msg::MacroBroken);
    }
}

void MacroPushKey(MacroMachine& m) { KeyBufferPushFront(static_cast<Key>(m.Stack().PopInt())); }

void MacroQueueClear(MacroMachine&) { macroQueueClear(); }

void MacroQueueAdd(MacroMachine& m) { macroQueuePush(ReadString(m, PopStringArgument(m))); }

void MacroQueueTake(MacroMachine& m) { WriteString(m, PopStringArgument(m), macroQueuePop()); }

// The look of a key by the number that macros and libraries give: 1 on, 2 off, 3 the active layer, 4 lit.
KeyLook LookOf(int type) {
    switch (type) {
    case 1: return KeyLook::SwitchOn;
    case 2: return KeyLook::SwitchOff;
    case 3: return KeyLook::ActiveLayer;
    case 4: return KeyLook::Highlighted;
    default: return KeyLook::Normal;
    }
}

}  // namespace zk
