#include "app/register.h"

#include "arch/register.h"
#include "commands/register.h"
#include "display/register.h"
#include "drawwindow/register.h"
#include "edit2d/register.h"
#include "engine/register.h"
#include "fileio/hooks.h"
#include "fileio/register.h"
#include "fileio/ui/prompts.h"
#include "layers/register.h"
#include "macro/register.h"
#include "plot/hooks.h"
#include "plot/register.h"
#include "plot/setup/settings_file.h"
#include "text/register.h"
#include "tools2d/register.h"
#include "view3d/register.h"
#include "widgets/register.h"

namespace zk {
namespace {

std::optional<FilePath> ChoosePlotFile(const PlotFileRequest& request, FilePurpose purpose) {
    const FileChoice choice =
        ChooseFiles({purpose, request.title, request.filter, request.extension, request.folder, request.proposal});
    if (choice.names.empty()) return std::nullopt;
    if (request.chosenFilter) *request.chosenFilter = choice.filterIndex;
    return choice.names.front();
}

void WirePlotFiles() {
    PlotHooks().chooseFileToWrite = [](const PlotFileRequest& request) {
        return ChoosePlotFile(request, FilePurpose::Save);
    };
    PlotHooks().chooseFileToOpen = [](const PlotFileRequest& request) {
        return ChoosePlotFile(request, FilePurpose::Open);
    };
}

}  // namespace

// Lowest first, so that each layer hears of an event after those that it relies on.
void RegisterAll() {
    RegisterDisplay();
    RegisterEngine();
    RegisterWidgets();
    RegisterText();
    RegisterLayers();
    RegisterArch();
    RegisterTools2d();
    RegisterEdit2d();
    RegisterView3d();
    RegisterFileIo();
    FileHooks().loadPrinterSettings = AutoLoadPlotSettings;
    RegisterPlot();
    WirePlotFiles();
    RegisterMacro();
    RegisterCommands();
    RegisterDrawWindow();
}

}  // namespace zk
