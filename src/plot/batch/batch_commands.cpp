/*
 * Reads the numbers that batch commands carry, and names the commands for the run's list and log.
 * Neither function reports an error: input that it cannot use gives 0 or an empty name.
 */
#include "plot/batch/batch_commands.h"

#include <charconv>

#include "plot/batch/messages.h"

namespace zk {

// Takes the number at the very start and ignores what follows, so "12 mm" gives 12 and "-3" gives
// -3. Blanks and a plus sign are not skipped: " 5" and "+5" give 0, as do an empty text and a
// number too large for an int. A caller cannot tell these from a written 0.
int BatchNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

std::string BatchCommandName(BatchCommand command) {
    // Without a default label, a compiler that warns of unhandled enumerators points out a command
    // added without a name.
    switch (command) {
    case BatchCommand::Open: return GetMsg(msg::BatchOpen);
    // The underscores tell it from Open, whose word it shares.
    case BatchCommand::OpenFromProject: return "_" + GetMsg(msg::BatchOpen) + "_";
    case BatchCommand::Prepare: return GetMsg(msg::BatchPrepare);
    case BatchCommand::CurrentView: return GetMsg(msg::BatchCurrentView);
    case BatchCommand::Sheet: return GetMsg(msg::BatchSheet);
    case BatchCommand::LayerFile: return GetMsg(msg::BatchLayerFile);
    case BatchCommand::ViewByName: return GetMsg(msg::BatchViewByName);
    case BatchCommand::ViewByNumber: return GetMsg(msg::BatchViewByNumber);
    case BatchCommand::View3dByName: return GetMsg(msg::BatchView3dByName);
    case BatchCommand::Plot: return GetMsg(msg::BatchPlot);
    case BatchCommand::Close: return GetMsg(msg::BatchClose);
    case BatchCommand::End: return GetMsg(msg::BatchEnd);
    case BatchCommand::DosCommand: return "DOSCommand";
    case BatchCommand::BeginDosCommands: return "BeginDOSCommands";
    case BatchCommand::EndDosCommands: return "EndDOSCommands";
    case BatchCommand::SetPlotToFile: return "SetPlotToFile";
    case BatchCommand::SetPlotToPltFile: return "SetPlotToPLTFile";
    case BatchCommand::SetPlotToPdfFile: return "SetPlotToPDFFile";
    case BatchCommand::SetPenWidth: return "SetPenWidth";
    case BatchCommand::SetOvershoot: return "SetOvershoot";
    case BatchCommand::ShowLineWeight: return "ShowLineWeight";
    case BatchCommand::ShowHatch: return "ShowHatch";
    case BatchCommand::DateTimeStamp: return "DateTimeStamp";
    case BatchCommand::Pause: return "Pause";
    case BatchCommand::KeyboardMacro: return "KeyboardMacro";
    case BatchCommand::LoadPenTable: return "LoadPenTable";
    case BatchCommand::SetPrinter: return "SetPrinter";
    case BatchCommand::SetPrinterBin: return "SetPrinterBin";
    case BatchCommand::SetOutputFolder: return "SetOutputFolder";
    case BatchCommand::GetViewsToPlot: return "GetViewsToPlot";
    }
    return {};  // a value that is none of them
}

}  // namespace zk
