/*
 * Opens and closes what a drawing's session holds: a compiled macro's memory and machine, or a
 * library. Both ways of opening go through MacroEnd first, so the two are not open together. While
 * a macro runs, its machine reaches the program through the host methods, which mostly pass the
 * call on. The queue of names at the end belongs to no session; all drawings share it.
 */
#include "macro/run/macro_session.h"

#include <array>
#include <random>

#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "engine/input/interrupts.h"
#include "engine/input/key_buffer.h"
#include "engine/menu/function_keys.h"
#include "kernel/model/switches.h"
#include "macro/builtins/shortcuts.h"
#include "macro/messages.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"
#include "platform/desktop.h"

namespace zk {

void ProgramMacroHost::ReportError(std::string_view text) { wrterr(text); }
void ProgramMacroHost::ShowBox(std::string_view text) { ShowMsgDlg(text, BoxKind::Information); }
void ProgramMacroHost::TypeKey(int code) { KeyBufferPushBack(Key{code}); }
int ProgramMacroHost::BreakRequested() {
    const Override cancelKeys(CancelKeysBreak(), true);
    // The zk:: is needed: a bare BreakRequested would name this method and call itself without
    // end.
    return static_cast<int>(zk::BreakRequested());
}
void ProgramMacroHost::Beep() { zk::Beep(); }
void ProgramMacroHost::ClearKeyLabels() { Lblsinit(); }
void ProgramMacroHost::ShowKeyLabels() { lblson(); }
// Flags count from 1 and modes from 0, so flag 1 sets mode 0 and flag 2 sets mode 1.
void ProgramMacroHost::SetPolygonOrSlab(int flag) { set_blockmode(static_cast<std::uint8_t>(flag - 1)); }
// Bit 0 lets workspace layers go to layer files and come from them, as the library entry setworklyr does.
void ProgramMacroHost::SetWorkLayerMode(int mode) { Switches().workLayers = (mode & 1) != 0; }
std::string ProgramMacroHost::MacroFolder() { return GetPathDir(PathEntry::Macros).string(); }

Result<> MacroSession::MacroOpenFile(const FilePath& path) {
    MacroEnd();
    auto memory = MacroMemory::MacroOpen(path);
    if (!memory) {
        return memory.error();
    }
    if (!MacroHeaderValid(*memory)) {
        return Error{GetMsg(msg::MacroHeaderWrong)};
    }
    // The memory moves to its lasting place before the machine is made on it, and only once its
    // header has passed.
    memory_ = std::make_unique<MacroMemory>(std::move(*memory));
    // One seed for the whole run, so that draws within one tick of the clock differ.
    machine_ = std::make_unique<MacroMachine>(*memory_, host_, std::random_device{}());
    machine_->MacroSetStack(memory_->GetAddr(StackBaseCell));
    machine_->MacroSetCode(memory_->GetAddr(StartAddressCell));
    fileName_ = path.filename().string();
    return {};
}

void MacroSession::OpenLibrary(std::unique_ptr<MacroLibrary> library, std::string fileName) {
    MacroEnd();
    library_ = std::move(library);
    fileName_ = std::move(fileName);
}

void MacroSession::MacroEnd() {
    // The dialog goes first, so that the other windows can be used again, and its events write into no memory.
    host_.dialog = {};
    host_.files.CloseAll();
    outlines_.FreeUnclaimed();
    if (memory_) {
        MacroClose();
    }
    library_.reset();
    fileName_.clear();
}

void MacroSession::MacroClose() {
    machine_.reset();  // first: it works on the memory
    memory_.reset();
}

// False for a library, which has no machine.
bool MacroSession::MacroIsRunning() const {
    return machine_ && (machine_->GetStatus() == MacroMachine::Status::Running ||
                        machine_->GetStatus() == MacroMachine::Status::EndedTyping);
}

bool MacroHeaderValid(MacroMemory& memory) {
    const int format = memory.GetInt(0);
    return (format == -2 || format == -1) && memory.GetInt(2) == 0;
}

namespace {

// The waiting names are names[0] to names[count - 1].
struct MacroQueue {
    std::array<std::string, MacroQueueLength> names;
    std::size_t count = 0;
};

MacroQueue& Queue() {
    static MacroQueue queue;
    return queue;
}

}  // namespace

// A name pushed when ten are waiting is dropped without a word. To run A and then B, push B first.
void macroQueuePush(std::string name) {
    MacroQueue& queue = Queue();
    if (queue.count < MacroQueueLength) {
        queue.names[queue.count++] = std::move(name);
    }
}

// An empty string means that nothing waits.
std::string macroQueuePop() {
    MacroQueue& queue = Queue();
    if (queue.count == 0) {
        return {};
    }
    return std::move(queue.names[--queue.count]);
}

// The old strings stay in their slots until later pushes replace them.
void macroQueueClear() { Queue().count = 0; }

}  // namespace zk
