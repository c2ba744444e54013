/*
 * Starts states of the machine on behalf of a caller. An entry with a record copies its arguments
 * into it and returns a Next that names the state and carries the record; nothing is run here, so
 * the caller has to return that Next. The record belongs to the caller and must outlive the state.
 * Entries without a record only name their state.
 */
#include "macro/builtins/state_entries.h"

#include "engine/machine/state_id.h"
#include "kernel/records/drawing.h"

namespace zk {

Next callSymCreate(const TModeRec& mode, Point basePoint, std::string name, SymbolCreateOptions options,
                   CreateSymbolArgs& args) {
    args.mode = mode;
    args.basePoint = basePoint;
    args.name = std::move(name);
    // The options are copied one by one; whatever else the record holds stays as the caller left
    // it.
    args.options.deleteSources = options.deleteSources;
    args.options.recordDraw = options.recordDraw;
    args.options.unhighlight = options.unhighlight;
    args.options.computeExtents = options.computeExtents;
    args.options.clearAttribs = options.clearAttribs;
    return Next::Start(StateId::CreateSymbol, args);
}

Next callSymWrite(const TSymbolRec& symbol, const FilePath& name, WriteSymbolArgs& args) {
    args.symbol = symbol;
    args.name = name;
    return Next::Start(StateId::WriteSymbol, args);
}

Next callSymRead(const FilePath& name, bool redefine, ReadSymbolArgs& args) {
    args.name = name;
    // Cleared on each call, because a record that is used again could still hold a name from
    // before.
    args.newName.clear();
    args.redefine = redefine;
    return Next::Start(StateId::ReadSymbol, args);
}

Next callState403(ChooseSymbolArgs& args) { return Next::Start(StateId::ChooseSymbol, args); }

Next callState408(TemplateFile& file, TemplateFieldsArgs& args) {
    // Only the pointer is kept, so the file must stay alive until the state has returned.
    args.file = &file;
    return Next::Start(StateId::WriteTemplateFields, args);
}

Next callState414(const TSymbolRec& symbol, int cell, bool draw, DrawCellArgs& args) {
    // The state gets the symbol's address, not the symbol's record as in callState416.
    args.symbol = symbol.addr;
    args.cell = cell;
    args.mode = draw ? DrawMode::Draw : DrawMode::Erase;
    return Next::Start(StateId::DrawTemplateCell, args);
}

Next callState415(Point at, PrepareSymbolArgs& args) {
    args.point = at;
    args.fromBrowser = false;
    return Next::Start(StateId::PrepareTemplateSymbol, args);
}

Next callState415Browser(PrepareSymbolArgs& args) {
    const std::optional<PrepareSymbolArgs>& pending = CurrentDrawing().Get<PendingBrowserClick>().args;
    if (!pending) {
        return Next::Again();
    }
    args = *pending;
    // Set after the copy, which would otherwise overwrite it with the flag of the pending record.
    args.fromBrowser = true;
    return Next::Start(StateId::PrepareTemplateSymbol, args);
}

Next callState416(const TSymbolRec& symbol, Point at, PlaceSymbolArgs& args) {
    args.symbol = symbol;
    args.basePoint = at;
    return Next::Start(StateId::PlaceSymbol, args);
}

Next callState401() { return Next::Start(StateId::OpenTemplate); }
Next callState402() { return Next::Start(StateId::CloseTemplate); }
Next callState417() { return Next::Start(StateId::EditSymbolFields); }
Next callState426() { return Next::Start(StateId::SymbolScale); }
Next callState427() { return Next::Start(StateId::TemplateOptions); }
Next callState428() { return Next::Start(StateId::SymbolRotation); }

}  // namespace zk
