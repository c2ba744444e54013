/*
 * Lets a macro build, show and query one dialog. The dialog, the last event and the addresses of
 * the event variables live in a session on the host, so they last from one operation to the next.
 * A macro creates the dialog, adds entries and shows it, then asks for events, which a callback
 * writes straight into its variables. Texts change code page on the way in and again on the way
 * out.
 */
#include "macro/dialog/dialog_ops.h"

#include "macro/dialog/oem_text.h"
#include "macro/machine/macro_machine.h"

namespace zk {
namespace {

constexpr std::size_t DialogTextLength = 80;

struct TextArgument {
    MacroAddr address;
    std::string text;  // in the program's code page
};

// A text takes three places on the stack: its address on top and two integers beneath, which are
// popped to keep the stack in step but not used here.
TextArgument PopText(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    m.Stack().PopInt();
    m.Stack().PopInt();
    return {address, OemToProgram(m.Memory().MacroGetStr(address, DialogTextLength))};
}

MacroDialogSession& Session(MacroMachine& m) { return m.Host().dialog; }

// The event's numbers are narrowed to 16 bits, the size of the macro's integers, and the flag
// takes a single byte.
void WriteEvent(MacroMemory& memory, const MacroDialogSession::EventVariables& vars, const DialogEvent& event) {
    memory.PutInt(vars.control, static_cast<std::int16_t>(event.control));
    memory.PutInt(vars.value, static_cast<std::int16_t>(event.value));
    memory.PutInt(vars.code, static_cast<std::int16_t>(event.code));
    memory.PutByte(vars.flag, event.flag);
}

}  // namespace

// A dialog that is still in the session is replaced and destroyed. The event variables stay set.
void MacroDialogCreate(MacroMachine& m) { Session(m).dialog = MakeMacroDialog(); }

void MacroDialogAdd(MacroMachine& m) {
    DialogEntryRequest request;
    request.text1 = PopText(m).text;
    request.text2 = PopText(m).text;
    request.left = m.Stack().PopInt();
    request.top = m.Stack().PopInt();
    request.width = m.Stack().PopInt();
    request.height = m.Stack().PopInt();
    // The addresses of these two texts are kept as well, because both are written back after the
    // entry is added.
    const TextArgument text3 = PopText(m);
    const TextArgument text4 = PopText(m);
    request.text3 = text3.text;
    request.text4 = text4.text;
    request.parent = m.Stack().PopInt();
    request.kind = m.Stack().PopInt();
    MacroDialog* dialog = Session(m).dialog.get();
    // Without a dialog the entry number is -1, and the two texts still go back to their variables.
    const int entry = dialog ? dialog->Add(request) : -1;
    m.Memory().PutStr(text3.address, ProgramToOem(request.text3));
    m.Memory().PutStr(text4.address, ProgramToOem(request.text4));
    m.Stack().PushInt(static_cast<std::int16_t>(entry));
}

void MacroDialogGet(MacroMachine& m) {
    const MacroAddr variable = m.Stack().PopAddr();
    const int first = m.Stack().PopInt();
    const int second = m.Stack().PopInt();
    const int entry = m.Stack().PopInt();
    MacroDialog* dialog = Session(m).dialog.get();
    const std::optional<std::string> value = dialog ? dialog->Value(entry) : std::nullopt;
    const std::string text = ProgramToOem(value.value_or(std::string()));
    // The room is the difference of the two numbers, held between 0 and 255: 10 and 50 allow 40
    // characters, 50 and 10 allow none.
    const auto capacity = static_cast<std::size_t>(std::clamp(second - first, 0, 255));
    m.Memory().PutStr(variable, std::string_view(text).substr(0, capacity));
    // Looks at the whole text, not the part that fitted, so a value cut to nothing still answers
    // true. An empty value answers false, just as a missing one does.
    m.Stack().PushBool(!text.empty());
}

void MacroDialogSet(MacroMachine& m) {
    const std::string text = PopText(m).text;
    const int entry = m.Stack().PopInt();
    MacroDialog* dialog = Session(m).dialog.get();
    m.Stack().PushBool(dialog && dialog->SetValue(entry, text));
}

void MacroDialogShow(MacroMachine& m) {
    MacroDialogSession& session = Session(m);
    if (!session.dialog) {
        m.Stack().PushBool(false);
        return;
    }
    MacroMemory& memory = m.Memory();
    // The callback holds the session and the memory by reference and can run after this function
    // has returned, so both have to outlive the dialog.
    const bool shown = session.dialog->Show([&session, &memory](const DialogEvent& event) {
        // Kept even when the macro has named no variables yet.
        session.last = event;
        if (session.variables) {
            WriteEvent(memory, *session.variables, event);
        }
    });
    if (shown) {
        session.dialog->ProcessEvents(std::chrono::milliseconds{0});
    }
    m.Stack().PushBool(shown);
}

void MacroDialogFree(MacroMachine& m) {
    MacroDialogSession& session = Session(m);
    session.dialog.reset();
    // The addresses are forgotten with the dialog, so events of a later one are not written to
    // variables of the earlier.
    session.variables.reset();
}

void MacroDialogEvents(MacroMachine& m) {
    MacroDialogSession& session = Session(m);
    MacroDialogSession::EventVariables vars;
    vars.flag = m.Stack().PopAddr();
    vars.code = m.Stack().PopAddr();
    vars.value = m.Stack().PopAddr();
    vars.control = m.Stack().PopAddr();
    // Set before the events are processed below, so that those arriving during the wait already
    // reach the macro's variables.
    session.variables = vars;
    MacroMemory& memory = m.Memory();
    // The last event starts as what the variables hold now, and remains so if none arrives during
    // the wait.
    session.last = {.control = memory.GetInt(vars.control),
                    .value = memory.GetInt(vars.value),
                    .code = memory.GetInt(vars.code),
                    .flag = memory.GetByte(vars.flag)};
    if (session.dialog) {
        session.dialog->ProcessEvents(DialogEventWait);
    }
    m.NotePause();
}

}  // namespace zk
