/*
 * Works out which symbols of a drawing are in use, moves references from one symbol to another,
 * and reads symbols again from their files. The two changing functions first collect addresses or
 * names and only then alter the drawing, so no scan runs over records that are being rewritten.
 */
#include "symbols/attributes/symbol_compare.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {

std::vector<ListedSymbol> ListSymbolsForCompare(Drawing& drawing) {
    TModeRec everything = mode_init(drawing);
    mode_lyr(everything, Scan::AllLayers);
    // The used marks are kept in the symbol records, so old ones must go before sym_ref sets them
    // anew; otherwise a symbol that has lost its last reference would still count as used.
    sym_clearRef(drawing);
    sym_ref(everything);
    std::vector<ListedSymbol> listed;
    for (const TSymbolRec& symbol : Symbols(drawing)) listed.push_back({symbol.name.str(), !symbol.used});
    return listed;
}

int ReplaceSymbolReferences(Drawing& drawing, std::string_view oldName, std::string_view newName) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::AllLayers);
    mode.kinds = KindSet{EntityKind::SymbolRef};
    std::vector<lgl_addr> references;
    for (const TEntityRec& ent : Entities(mode)) {
        if (SymbolNamesMatch(ent.symbolRef.name, oldName) && DbLayerUnlocked(drawing, ent.layer)) {
            references.push_back(ent.addr);
        }
    }
    // Looked up once for all references, so the new symbol must be in the drawing before the call.
    const lgl_addr symbol = FindSymbolAddr(drawing, newName);
    int replaced = 0;
    for (lgl_addr address : references) {
        TEntityRec reference = DbGetEntityOrFail(drawing, address);
        const Redraw shown{DbLayerIsOn(drawing, reference.layer)};
        // Erased while the record still names the old symbol, since afterwards its old shape could
        // no longer be worked out from it.
        EraseFromScreen(reference, shown);
        reference.symbolRef.name = std::string(newName);
        reference.symbolRef.symbol = symbol;
        // Only stored changes count, so the result can be lower than the number of references
        // found.
        if (ent_update(reference)) ++replaced;
        DrawOnScreen(reference, shown);
    }
    return replaced;
}

int ReloadSymbolsFromFiles(Drawing& drawing) {
    std::vector<std::string> names;
    for (const TSymbolRec& symbol : Symbols(drawing)) names.push_back(symbol.name.str());
    int read = 0;
    for (const std::string& name : names) {
        // A symbol without a file keeps the definition it has in the drawing.
        if (!FindSymbolFile(name)) continue;
        if (ReadSymbolFile(drawing, name, name, Redefine::Yes)) ++read;
    }
    return read;
}

}  // namespace zk
