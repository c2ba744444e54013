/*
 * Turns a click on a cell of the template pane or the browser into a running placement. The state
 * finds the symbol behind the cell, works out the point to hold it by, and hands both to the
 * place-symbol state. It stays alive below that state, so a scale setting read from a browser
 * folder holds for the whole placement and is undone afterwards. A missing name, symbol or snap
 * point ends it without placing anything.
 */
#include "symbols/insert/prepare_symbol.h"

#include <cmath>
#include <utility>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/snaps/object_snap.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/current_vars.h"
#include "symbols/insert/choose_symbol.h"
#include "symbols/insert/place_symbol.h"
#include "symbols/messages.h"
#include "symbols/states.h"
#include "symbols/templates/template_display.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"

namespace zk {
namespace {

// Extents of 30 by 40 by 0 have a diagonal of 50, so geometry within 5 units of the click is
// found.
constexpr double SnapShare = 0.1;  // of the diagonal of the symbol's extents

// A folder of the browser may say, in a settings file of its own, whether its symbols follow the plot scale.
void ReadFolderSymbolScale(const FilePath& symbol, bool& scaleByPlotScale) {
    // A folder without the file, or a file without the key, leaves the flag as it was.
    const FilePath settings = symbol.parent_path() / GetMsg(msg::FolderSettingsFile);
    if (!FileExists(settings)) return;
    if (const auto ini = TZKIniFile::Load(settings)) {
        scaleByPlotScale = ini->ReadBool("Scaling", "Symbol Scale", scaleByPlotScale);
    }
}

class PrepareSymbolState final : public State {
public:
    // Started bare, by the browser's posted command.
    PrepareSymbolState() : PrepareSymbolState(bare_) {}
    // The flag is overridden with its own value, so nothing changes yet, but what Enter may read
    // from a folder's settings is undone when the state ends.
    explicit PrepareSymbolState(PrepareSymbolArgs& args)
        : args_(TakeBrowserClick(args)),
          scale_(CurrentDrawing().Vars().symbols.scaleByPlotScale, CurrentDrawing().Vars().symbols.scaleByPlotScale) {}

private:
    static PrepareSymbolArgs& TakeBrowserClick(PrepareSymbolArgs& args) {
        auto& pending = CurrentDrawing().Get<PendingBrowserClick>().args;
        // The exchange empties the drawing's slot, so a browser click is used once and can't be
        // taken up by a later start. A record that already names a cell or a browser symbol is
        // left as it is.
        if (args.cell < 0 && !args.fromBrowser && pending) args = *std::exchange(pending, std::nullopt);
        return args;
    }

    Next Enter() override {
        const auto name = args_.fromBrowser ? std::optional(args_.browserSymbol) : FindTemplateEntryAt(args_.cell);
        if (!name || name->empty()) return Next::Return();
        // Has to come before the placing is asked for, which works with the flag as it then
        // stands.
        if (args_.fromBrowser && args_.folderMode && Read_Ini_Bool("SymbolBrowser", "Symbol Scale by Folder", false)) {
            ReadFolderSymbolScale(FilePath(*name), CurrentDrawing().Vars().symbols.scaleByPlotScale);
        }
        const auto symbol = SymbolNamed(FilePath(*name));
        if (!symbol) return Next::Return();
        const auto base = BasePoint(*symbol);
        if (!base) return Next::Return();
        // The source decides who sets the scale: for a template the placing state may read the
        // template's own INI, for the browser it keeps the flag as set here.
        const SymbolSource source = args_.fromBrowser ? SymbolSource::Browser : SymbolSource::Template;
        return Ask(StateId::PlaceSymbol,
                   PlaceSymbolArgs{.symbol = *symbol,
                                   .basePoint = *base,
                                   .source = source,
                                   .warning = OwnSymbolWarning(*symbol, FilePath(*name))},
                   [](const PlaceSymbolArgs&) { return Next::Return(); });
    }
    Next Resume() override { return Next::Return(); }

    // Gives the point in the symbol's coordinates, or nothing when the click can't be mapped to
    // the symbol or has no geometry within reach.
    std::optional<Point> BasePoint(const TSymbolRec& symbol) const {
        if (args_.base == BaseFrom::Origin) return Point{};
        const auto inSymbol = args_.inBrowser
                                  ? CellPixelToSymbol(args_.inBrowser->page, args_.inBrowser->cell,
                                                      args_.inBrowser->layout, symbol, args_.inBrowser->pixel)
                                  : PanePixelToSymbol(CurrentDrawing(), args_.cell, symbol, args_.point);
        if (!inSymbol) return std::nullopt;
        const Point diagonal = symbol.maxPnt - symbol.minPnt;
        const double reach =
            SnapShare * std::sqrt(diagonal.x * diagonal.x + diagonal.y * diagonal.y + diagonal.z * diagonal.z);
        // The search runs in the drawing that holds the symbol, which need not be the current one,
        // and follows only the symbol's own chain of entities.
        TModeRec search = mode_init(*symbol.drawing);
        mode_lyr(search, Scan::Chain);
        search.chainStart = symbol.entities.first;
        const auto snapped = FindSnapPoint(search, *inSymbol, reach, {.strict = true});
        if (!snapped) return std::nullopt;
        Point base = snapped->point;
        // In an isometric browser view the snapped point may lie at any height, so the base is
        // brought down to 0.
        if (CurrentDrawing().Vars().browser.isometric) base.z = 0;
        return base;
    }

    PrepareSymbolArgs bare_;  // before args_, which may refer to it
    PrepareSymbolArgs& args_;
    Override<bool> scale_;
};

}  // namespace

Next StartPreparedSymbol(PrepareSymbolArgs args) {
    // The record is moved into the state, and nothing is left to do when it returns.
    return Ask(StateId::PrepareTemplateSymbol, std::move(args), [](const PrepareSymbolArgs&) {});
}

void RegisterPrepareSymbol() {
    RegisterState<PrepareSymbolState, PrepareSymbolArgs>(StateId::PrepareTemplateSymbol);
    ConnectTemplatePane();
}

}  // namespace zk
