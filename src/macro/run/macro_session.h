// The compiled macro that runs in a drawing: its memory, its machine and what the machine asks of the program. Each
// drawing keeps its own, so a macro paused in one drawing goes on when that drawing is active again.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "macro/library/macro_library.h"
#include "macro/machine/macro_machine.h"
#include "macro/memory/macro_memory.h"
#include "macro/run/handed_outlines.h"

namespace zk {

// What the machine asks of the running program: the error line, boxes, the key buffer and break polling.
class ProgramMacroHost final : public MacroHost {
public:
    void ReportError(std::string_view text) override;
    void ShowBox(std::string_view text) override;
    void TypeKey(int code) override;
    int BreakRequested() override;
    void Beep() override;
    void ClearKeyLabels() override;
    void ShowKeyLabels() override;
    std::string MacroFolder() override;
    void AskFileNameWith(FileDialog dialog) override { nextFileDialog = dialog; }
    void SetPolygonOrSlab(int flag) override;
    void SetWorkLayerMode(int mode) override;

    FileDialog nextFileDialog = FileDialog::Open;  // for the next file-name question, which then opens again
};

class MacroSession {
public:
    // Opens the file as the memory of a compiled macro, after closing whatever was open. Its header is checked
    // first: a file that is not a compiled macro of this version leaves nothing open.
    Result<> MacroOpenFile(const FilePath& path);
    // Keeps a library that was loaded for this run; its states are 8100 to 8200.
    void OpenLibrary(std::unique_ptr<MacroLibrary> library, std::string fileName);
    // Closes whatever is open, and unloads the library. Safe at any time.
    void MacroEnd();
    // The outlines that the compiled macro's questions have stored for it, which go when it ends unless it used them.
    HandedOutlines& Outlines() { return outlines_; }

    bool MacroIsActive() const { return machine_ != nullptr || library_ != nullptr; }
    // Whether the user has broken off, by the keys that break a compiled macro. A break is reported once.
    bool BreakRequested() { return host_.BreakRequested() != 0; }
    MacroLibrary* Library() const { return library_.get(); }
    bool MacroIsRunning() const;
    const std::string& FileName() const { return fileName_; }
    MacroMachine& Machine() { return *machine_; }
    MacroMachine* FindMachine() { return machine_.get(); }  // none while no compiled macro is open
    // The dialog that the macro asked for its next file name; the one after opens again.
    MacroHost::FileDialog TakeFileDialog() { return std::exchange(host_.nextFileDialog, MacroHost::FileDialog::Open); }

private:
    // Releases the compiled macro's memory and machine.
    void MacroClose();

    std::unique_ptr<MacroMemory> memory_;
    ProgramMacroHost host_;
    std::unique_ptr<MacroMachine> machine_;
    std::unique_ptr<MacroLibrary> library_;
    std::string fileName_;
    HandedOutlines outlines_;
};

// The header of a compiled macro: the format word -2 or -1, then 0.
bool MacroHeaderValid(MacroMemory& memory);
inline constexpr MacroAddr StartAddressCell = 4;
inline constexpr MacroAddr StackBaseCell = 8;

// The names that the macro buttons, menu items and macros have asked to run next; the last pushed comes first.
void macroQueuePush(std::string name);
std::string macroQueuePop();
void macroQueueClear();
inline constexpr std::size_t MacroQueueLength = 10;

}  // namespace zk
