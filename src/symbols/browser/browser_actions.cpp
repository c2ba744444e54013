/*
 * Redefines symbols from their files and refreshes the linked fields of references, both starting
 * from a search for symbol references on chosen layers. A reload first erases the references and
 * gathers the names they use, then reads each name once, and draws last. A refresh of fields lies
 * between two forced stop points of the journal.
 */
#include "symbols/browser/browser_actions.h"

#include <set>
#include <vector>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "display/draw_entity.h"
#include "kernel/journal/journal.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

TModeRec References(Drawing& drawing, Scan scan) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, scan);
    mode_lyrlocked(mode, LockFilter::Unlocked);
    mode_enttype(mode, EntityKind::SymbolRef);
    return mode;
}

void DrawReferences(Drawing& drawing, DrawMode how) {
    for (const TEntityRec& ent : Entities(References(drawing, Scan::AllLayers))) ent_draw_dl(ent, how);
}

}  // namespace

// No file is read while the search still runs, since the names are gathered first. The set ignores
// case, so references to "Door" and "DOOR" cost one read.
int ReloadSymbols(Drawing& drawing, ReloadScope scope) {
    const bool nested = Read_Ini_Bool("General", "Reload Nested Symbols", false);
    std::set<std::string, LessNoCase> names;
    std::vector<lgl_addr> erased;
    sym_clearRef(drawing);
    for (const TEntityRec& ent :
         Entities(References(drawing, scope == ReloadScope::AllLayers ? Scan::AllLayers : Scan::LayersOn))) {
        ent_draw_dl(ent, DrawMode::Erase);
        names.insert(ent.symbolRef.name.str());
        // The use marks keep each symbol to one visit, so a file whose symbols contain each other ends.
        if (nested) VisitSymbolUse(ent, [&](const TSymbolRec& symbol) { names.insert(symbol.name.str()); });
    }
    sym_clearRef(drawing);
    int read = 0;
    for (const std::string& name : names) {
        // A symbol without a file keeps its definition and is not counted; its erased references
        // come back with the drawing below.
        if (!FindSymbolByName(drawing, name) || !FindSymbolFile(name)) continue;
        if (ReadSymbolFile(drawing, name, name, Redefine::Yes)) ++read;
    }
    // All unlocked layers are gone over whatever the scope, because references outside it share
    // the symbols just read.
    DrawReferences(drawing, DrawMode::Draw);
    return read;
}

LinkedFieldsRefresh RefreshFieldsFromDatabases(Drawing& drawing, FieldScope scope, std::string_view stepLabel) {
    TModeRec mode = mode_init(drawing);
    switch (scope) {
    case FieldScope::ActiveLayer: mode_1lyr(mode, drawing.Vars().layers.current); break;
    case FieldScope::LayersOn: mode_lyr(mode, Scan::LayersOn); break;
    case FieldScope::AllLayers: mode_lyr(mode, Scan::AllLayers); break;
    }
    mode_enttype(mode, EntityKind::SymbolRef);
    TZKUndoBuf& journal = drawing.Journal();
    // Ends the step recorded so far, so that the label covers the refresh alone.
    journal.ForceStopPoint();
    journal.SetStopLabel(stepLabel);
    const LinkedFieldsRefresh refreshed = RefreshLinkedFields(mode, RefreshScreen::Yes);
    journal.ForceStopPoint();
    return refreshed;
}

}  // namespace zk
