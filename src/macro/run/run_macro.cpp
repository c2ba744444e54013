#include "macro/run/run_macro.h"

#include <filesystem>
#include <memory>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "engine/machine/state.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/drawing.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/library/macro_library.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "platform/boxes.h"

namespace zk {
namespace {

MacroSession& Session() { return CurrentDrawing().Get<MacroSession>(); }

constexpr std::string_view LibrarySignature =
    "\x7F"
    "ELF";

// A queued name, in the program's text as the menus and macros queue it: a full path as it stands, any other in the
// macro folder.
FilePath QueuedPath(const std::string& queued) {
    const std::string name = ToUtf8(queued);
    return WithMacroExtension(IsAbsoluteName(name) || name.starts_with('\\') ? FilePath(WithSlashes(name))
                                                                             : GetPathDir(PathEntry::Macros) / name);
}

// Runs the machine of the drawing's macro; each time it asks for a service, starts that and runs on after it.
class MacroContinueState final : public State {
    Next Enter() override { return Run(); }
    Next Resume() override { return Run(); }

    Next Run() {
        MacroSession& session = Session();
        if (!session.MacroIsActive()) {
            return Next::Return();
        }
        const StateId next = session.Machine().MacroRun();
        if (next == StateId::None) {
            return Next::Return();
        }
        if (!HasState(next)) {
            // Going on would leave the macro's stack without the answer that it expects.
            session.Machine().MacroError(msg::MacroServiceMissing);
            return Next::Return();
        }
        return Next::Start(next);
    }
};

// Copying to the clipboard may leave these behind in a drawing; a macro starts without them.
constexpr std::string_view ClipCopyLayerAttrib = "clipcpylyr";
constexpr std::string_view ClipTempLayerAttrib = "cliptmplyr";

void RemoveClipAttributes(Drawing& drawing) {
    for (const std::string_view name : {ClipCopyLayerAttrib, ClipTempLayerAttrib}) {
        DelAtrsNamed(AttribOwner(drawing), name);
    }
}

bool IsLibraryFile(std::string_view bytes) { return bytes.starts_with(LibrarySignature); }

class RunMacroState final : public State {
public:
    ~RunMacroState() override {
        if (FindCurrentDrawing()) {
            Session().MacroEnd();
        }
    }

private:
    Next Enter() override {
        if (!CurrentLayerUnlocked()) {
            wrterri(msg::MacroLayerLocked);
            return Next::Return();
        }
        Session().MacroEnd();
        RemoveClipAttributes(CurrentDrawing());
        return Choose();
    }

    Next Resume() override { return Next::Return(); }

    void Leave() override { Session().MacroEnd(); }

    Next Choose() {
        Lblsinit();
        wrtlvli(lbl::Macros);
        const std::string queued = macroQueuePop();
        if (!queued.empty()) {
            fromQueue_ = true;
            return Load(QueuedPath(queued));
        }
        if (fromQueue_) {
            return Next::Return();  // the queue has run dry
        }
        FileNameArgs question{.use = FileUse::Open,
                              .folder = PathEntry::Macros,
                              .filter = msg::MacroFileFilter,
                              .title = msg::ChooseMacro};
        const std::string& last = CurrentDrawing().Vars().project.lastMacro;
        if (!last.empty()) {
            // Only the name is offered: a drawing never says where a macro is to be run from.
            question.name = FilePath(last).filename();
        }
        wrtmsgi(msg::ChooseMacro);
        return Ask(StateId::GetFileName, std::move(question),
                   [this](const FileNameArgs& answer) -> std::optional<Next> {
                       if (!answer.name) {
                           return Next::Return();
                       }
                       return Load(*answer.name);
                   });
    }

    // A library from the queue must lie in the macro folder: a name that a macro or a button gave runs no code from
    // elsewhere. One that the user chose in the dialog may lie anywhere.
    Next LoadLibrary(const FilePath& path) {
        if (fromQueue_ && !InMacroFolder(path)) {
            wrterr(GetMsg(msg::MacroLibraryOutside) + FromUtf8(path.native()));
            return Choose();
        }
        auto library = MacroLibrary::Load(path);
        if (!library) {
            wrterr(library.error().text);
            return fromQueue_ ? Choose() : Next::Return();
        }
        Session().OpenLibrary(std::move(*library), path.filename().string());
        Next next = Next::Start(StateId::FirstLibraryState);
        next.then = []() -> std::optional<Next> {
            Session().MacroEnd();
            return Next::Return();
        };
        return next;
    }

    static bool InMacroFolder(const FilePath& path) {
        std::error_code error;
        const FilePath folder = std::filesystem::weakly_canonical(GetPathDir(PathEntry::Macros), error);
        const FilePath parent = std::filesystem::weakly_canonical(path, error).parent_path();
        return !error && parent == folder;
    }

    // Opens the file as a compiled macro and runs it; anything that cannot be run sends the user back to choose.
    Next Load(const FilePath& path) {
        Session().MacroEnd();
        CurrentDrawing().Vars().project.lastMacro = path.filename().string();
        if (!FileExists(path)) {
            // The user chose from the dialog and may choose again; a name from the queue came from a macro or a
            // button, whose user is told what did not run.
            if (fromQueue_) {
                wrterr(GetMsg(msg::MacroQueuedMissing) + FromUtf8(path.native()));
            }
            return Choose();
        }
        // The signature decides first, because a library may be larger than the memory of a macro.
        const auto bytes = ReadFile(path);
        if (!bytes) {
            return Unreadable(path);
        }
        if (IsLibraryFile(*bytes)) {
            return LoadLibrary(path);
        }
        if (auto opened = Session().MacroOpenFile(path); !opened) {
            wrterr(opened.error().text);
            return Choose();
        }
        Lblsinit();
        lblson();
        Next next = Next::Start(StateId::MacroContinue);
        next.then = []() -> std::optional<Next> {
            Session().MacroEnd();
            return Next::Return();
        };
        return next;
    }

    // A file that is there but cannot be read ends a run from the queue; the user chooses again.
    Next Unreadable(const FilePath& path) {
        ShowMsgDlg(FromUtf8(path.native()) + GetMsg(msg::MacroUnreadable) + "\n" + GetMsg(msg::MacroUnreadableHelp),
                   BoxKind::Error);
        if (fromQueue_) {
            return Next::Return();
        }
        RemoveClipAttributes(CurrentDrawing());
        return Choose();
    }

    bool fromQueue_ = false;
};

}  // namespace

FilePath WithMacroExtension(FilePath path) {
    if (path.has_extension()) return path;
    FilePath first = path;
    first += GetMsg(msg::MacroExtension);
    FilePath second = std::move(path);
    second += GetMsg(msg::CompiledMacroExtension);
    return !FileExists(first) && FileExists(second) ? second : first;
}

void RegisterRunMacro() {
    RegisterState<RunMacroState>(StateId::RunMacro);
    RegisterState<MacroContinueState>(StateId::MacroContinue);
    Hooks().runningMacro = []() -> std::optional<std::string> {
        const Drawing* drawing = FindCurrentDrawing();
        const MacroSession* session = drawing ? drawing->Find<MacroSession>() : nullptr;
        if (!session || !session->MacroIsRunning()) {
            return std::nullopt;
        }
        return session->FileName();
    };
}

}  // namespace zk
