#include "macro/library/library_states.h"

#include <vector>

#include "base/text/lines.h"
#include "engine/machine/state.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"
#include "macro/library/library_run.h"
#include "macro/library/macro_library.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "view3d/hide/view_image.h"

namespace zk {
namespace {

Next NextOf(int result) {
    if (LibraryStopRequested()) {
        return Next::Return();  // an entry failed: each state of the library ends as its Main returns
    }
    switch (static_cast<LibraryResult>(result)) {
    case LibraryResult::Return: return Next::Return();
    case LibraryResult::Wait: return Next::Wait();
    case LibraryResult::Again: return Next::Again();
    case LibraryResult::ReturnAndWait: return Next::ReturnAndWait();
    }
    // Any other number is a state, of the library's or the program's, which may take a record that an entry left.
    if (auto started = StartWithPendingRecord(StateId{result})) {
        return std::move(*started);
    }
    return Next::Start(StateId{result});
}

// One state of the library: its frame is made when the state is entered, zero-filled and of the size that the
// library asks for, and it stays in place until the state ends.
class LibraryState final : public State {
public:
    explicit LibraryState(int number) : number_(number) {}
    // A reset drops the state without Leave, and its frame with it: nothing may be written there afterwards.
    ~LibraryState() override { DropHandBack(); }

private:
    Next Enter() override {
        MacroLibrary* library = Library();
        if (!library || LibraryStopRequested()) {
            return Next::Return();
        }
        frame_.assign(library->FrameSize(number_, nullptr), std::byte{0});
        return Call(*library, LibraryAction::Enter);
    }

    Next Resume() override {
        MacroLibrary* library = Library();
        return library && !LibraryStopRequested() ? Call(*library, LibraryAction::Input) : Next::Return();
    }

    void Leave() override {
        HandBackAfterAbort();
        if (MacroLibrary* library = Library()) {
            (void)library->Main(number_, LibraryAction::Leave, frame_.data(), nullptr);
        }
    }

    // A library whose states start one another without ever waiting for input holds the program until the user
    // breaks it off, as a compiled macro's loop is broken.
    Next Call(MacroLibrary& library, LibraryAction action) {
        const int result = library.Main(number_, action, frame_.empty() ? nullptr : frame_.data(), nullptr);
        MacroSession* session = Session();
        if (!LibraryStopRequested() && session && session->BreakRequested()) {
            RequestLibraryStop();
            wrterri(msg::MacroLibraryBroken);
        }
        return NextOf(result);
    }

    static MacroSession* Session() {
        Drawing* drawing = FindCurrentDrawing();
        return drawing ? drawing->Find<MacroSession>() : nullptr;
    }
    static MacroLibrary* Library() {
        MacroSession* session = Session();
        return session ? session->Library() : nullptr;
    }

    int number_;
    std::vector<std::byte> frame_;
};

// The view flattened into lines, which the user then places: it takes no record.
class SaveImageState final : public State {
    Next Enter() override { return Next::Start(StateId::SaveImage, args_); }
    Next Resume() override { return Next::Return(); }

    SaveImageArgs args_;
};

}  // namespace

void RegisterLibraryStates() {
    RegisterState<SaveImageState>(StateId::LibrarySaveImage);
    for (int number = static_cast<int>(StateId::FirstLibraryState);
         number <= static_cast<int>(StateId::LastLibraryState); ++number) {
        RegisterState(StateId{number}, [number](const std::any&) { return std::make_unique<LibraryState>(number); });
    }
}

}  // namespace zk
