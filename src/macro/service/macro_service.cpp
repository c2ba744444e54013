/*
 * Ties each question to the macro machine that runs at entry. Enter remembers that machine before
 * Start pops anything, and MacroGone compares it with the present one before an answer is written
 * back.
 */
#include "macro/service/macro_service.h"

#include "base/text/lines.h"
#include "kernel/records/drawing.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"

namespace zk {

MacroAddr MacroCall::String() {
    const MacroAddr address = Stack().PopAddr();
    Stack().PopInt();
    Stack().PopInt();
    return address;
}

MacroCall MacroService::Call() { return MacroCall(CurrentDrawing().Get<MacroSession>().Machine()); }

Next MacroService::Enter() {
    asker_ = CurrentDrawing().Get<MacroSession>().FindMachine();
    if (!asker_) {
        return Next::Return();  // only a compiled macro asks this
    }
    MacroCall call = Call();
    return Start(call);
}

bool MacroService::MacroGone() { return !asker_ || CurrentDrawing().Get<MacroSession>().FindMachine() != asker_; }

Next MacroService::Unavailable(StateId state, const std::function<void(MacroCall&)>& unavailable) {
    MacroCall call = Call();
    if (unavailable) {
        // Start has already popped the arguments, so the result that the built-in owes is pushed
        // here, before the message.
        unavailable(call);
    }
    NotAvailable(GetMsg(msg::MacroQuestion) + std::to_string(static_cast<int>(state)));
    return Next::Return();
}

}  // namespace zk
