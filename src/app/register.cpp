/*
 * Calls the registration of each layer in turn and sets the hooks through which the widgets and
 * the file code reach functions of other layers, so that they need not include them. The hooks are
 * assigned, not added to, so a second call sets the same values again.
 */
#include "app/register.h"

#include "arch/register.h"
#include "commands/register.h"
#include "dims/register.h"
#include "display/register.h"
#include "drawwindow/register.h"
#include "edit2d/register.h"
#include "engine/register.h"
#include "fileio/hooks.h"
#include "fileio/messages.h"
#include "fileio/register.h"
#include "kernel/model/xrefs/xref_upkeep.h"
#include "layers/register.h"
#include "layers/ui/orphan_manager_window.h"
#include "macro/register.h"
#include "mainwindow/toolbars/toolbar_icons.h"
#include "model3d/register.h"
#include "plot/register.h"
#include "plot/setup/settings_file.h"
#include "symbols/register.h"
#include "text/register.h"
#include "tools2d/register.h"
#include "view3d/models/model_commands.h"
#include "view3d/register.h"
#include "widgets/hooks.h"
#include "widgets/register.h"

namespace zk {
// Lowest first, so that each layer hears of an event after those that it relies on.
void RegisterAll() {
    RegisterDisplay();
    RegisterEngine();
    RegisterWidgets();
    GetWidgetHooks().commandIcon = ToolbarIcon;
    RegisterText();
    RegisterSymbols();
    RegisterLayers();
    RegisterArch();
    RegisterDims();
    RegisterTools2d();
    RegisterEdit2d();
    RegisterModel3d();
    RegisterView3d();
    RegisterFileIo();
    // The file code's hooks are set straight after its registration, although the plotting layer,
    // whose function this one names, registers only later: setting a hook calls nothing.
    FileHooks().loadPrinterSettings = AutoLoadPlotSettings;
    FileHooks().importModel = ImportModelFile;
    FileHooks().offerToFindFiles = [](Drawing& drawing, Msg told) {
        // Only the message about missing images opens the page of images; whatever else was told
        // opens the one of XRefs.
        ShowOrphanManager(drawing, told.number == msg::ImagesMissing.number ? OrphanPage::Images : OrphanPage::XRefs);
    };
    FileHooks().rebaseXRefPaths = [](Drawing& drawing, const FilePath& from, const FilePath& to) {
        RepathXRefsInStore(drawing, to, from);
    };
    RegisterPlot();
    RegisterMacro();
    RegisterCommands();
    RegisterDrawWindow();
}

}  // namespace zk
