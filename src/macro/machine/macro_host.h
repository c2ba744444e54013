// What the machine asks of the program around it. The run state gives it the real one; tests give it their own.
#pragma once

#include <string>
#include <string_view>

#include "macro/dialog/dialog_ops.h"
#include "macro/files/file_ops.h"

namespace zk {

class MacroHost {
public:
    virtual ~MacroHost() = default;

    // A stop, already worded with its position, for the error line.
    virtual void ReportError(std::string_view text) = 0;
    // A box the macro shows and the user closes; the machine then goes on.
    virtual void ShowBox(std::string_view text) = 0;
    // A key for the commands that follow the macro: a character, or an extended key's code + 256.
    virtual void TypeKey(int code) = 0;
    // -1 for an interrupt, 1 for the End key, 0 for none.
    virtual int BreakRequested() = 0;

    virtual void Beep() {}
    virtual void ClearKeyLabels() {}
    virtual void ShowKeyLabels() {}
    // Flags as the display takes them: 0x80 regenerates all, 0x40 the scale field and grid, 0x200 the saved view.
    virtual void UpdateDisplay(int /*flags*/) {}
    virtual void RegenView() {}
    enum class StatusField { Layer, Scale, LineType, Fields, SelectionSet };
    virtual void WriteStatus(StatusField /*field*/) {}
    virtual bool IsForceExitKey(int /*code*/) { return false; }
    virtual void SetReplayGuard(int /*count*/) {}
    virtual void SetWorkLayerMode(int /*mode*/) {}
    virtual void ClearSymbolReferences() {}
    enum class FileDialog { Open, Save };
    virtual void AskFileNameWith(FileDialog /*dialog*/) {}
    virtual void BeginTransaction() {}
    virtual void EndTransaction() {}
    // 0 for a polygon, 1 for a slab; the 3D commands read it when they start.
    virtual void SetPolygonOrSlab(int /*flag*/) {}
    virtual double DrawingVersion() { return 0; }
    // The macro folder, where macros keep their own files.
    virtual std::string MacroFolder() { return {}; }

    // The dialog that the macro has made, from op 253 until op 254 or the end of the macro.
    MacroDialogSession dialog;
    // The files that the macro has open, and its folder searches.
    MacroFileSession files;
};

}  // namespace zk
