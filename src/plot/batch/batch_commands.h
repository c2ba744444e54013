// The commands of a batch plot run, and the list of them that a session becomes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zk {

enum class BatchCommand {
    Open,
    OpenFromProject,
    Prepare,
    CurrentView,
    Sheet,
    LayerFile,
    ViewByName,
    ViewByNumber,
    View3dByName,
    Plot,
    Close,
    End,
    DosCommand,
    BeginDosCommands,
    EndDosCommands,
    SetPlotToFile,
    SetPlotToPltFile,
    SetPlotToPdfFile,
    SetPenWidth,
    SetOvershoot,
    ShowLineWeight,
    ShowHatch,
    DateTimeStamp,
    Pause,
    KeyboardMacro,
    LoadPenTable,
    SetPrinter,
    SetPrinterBin,
    SetOutputFolder,
    GetViewsToPlot,
};

struct BatchStep {
    BatchCommand command;
    std::string argument;  // a file, a name or a number, in the program's text; empty for commands without one

    bool operator==(const BatchStep&) const = default;
};

using BatchCommandList = std::vector<BatchStep>;

// A number written in a command or an option; 0 where there is none.
int BatchNumber(std::string_view text);

// As the run's list shows it: some in the user's language, the rest fixed words.
std::string BatchCommandName(BatchCommand command);

}  // namespace zk
