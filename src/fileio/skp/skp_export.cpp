#include "fileio/skp/skp_export.h"

#include <exception>

#include "base/message.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "fileio/skp/messages.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/xrefs/binding.h"

namespace zk {
namespace {

// The writer's layer scope: the layers that are on.
constexpr std::int32_t LayersOn = 1;

// Without the macro libraries the writer finds none of the program's functions, and converts nothing.
void* FindNothing(const char*) { return nullptr; }
std::int32_t WithNoFunctions(const SkpWriterCall& call) {
    static const ZkHostTable none{ZK_API_VERSION, sizeof(ZkHostTable), &FindNothing};
    return call(&none);
}

// The symbol of what the reference shows, under the name that the model is to know it by when that is free.
std::optional<TSymbolRec> BindForExport(const TEntityRec& xref, const std::string& name) {
    std::optional<TSymbolRec> symbol = BindXRefAsSymbol(xref);
    if (!symbol || symbol->name.view() == name) return symbol;
    // Names are compared without their extensions, so the symbol itself may be the one of that name.
    if (const lgl_addr taken = FindSymbolAddr(*xref.drawing, name); taken && taken != symbol->addr) return symbol;
    symbol->name = name;
    (void)sym_update(*symbol);
    return symbol;
}

}  // namespace

SkpWriterEntries& TheSkpWriter() {
    static SkpWriterEntries entries{.withHost = WithNoFunctions, .bindXRefAsSymbol = BindForExport};
    return entries;
}

void PrepareXRefSymbols(Drawing& drawing, XRefSymbols& made) {
    const SkpWriterEntries& writer = TheSkpWriter();
    if (!writer.bindXRefAsSymbol) return;
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::LayersOn);
    mode_enttype(mode, EntityKind::XRef);
    for (const TEntityRec& xref : Entities(mode).ToVector()) {
        const auto shown = AtrFindInChain(drawing, xref.attributes.first, "DISPNAME");
        const std::string name =
            shown && IsTextKind(shown->kind) ? shown->text.str() : FilePath(GetXRefDisplayName(xref)).stem().native();
        const std::optional<TSymbolRec> symbol = writer.bindXRefAsSymbol(xref, name);
        if (!symbol) continue;
        made.names.insert(symbol->name.str());
        TEntityStyleRec style = drawing.Vars().style;
        style.spacing = DefaultLineSpacing * mat_avgscale(xref.matrix);
        TEntityRec reference = InitEntity(EntityKind::SymbolRef);
        reference.symbolRef.name = symbol->name;
        reference.matrix = xref.matrix;
        reference.temporary = true;
        if (!AddEntityToLayer(drawing, reference, style, xref.layer)) continue;
        (void)UpdateEntityInPlace(reference);
        Matrix identity;
        if (TransformXClip(xref, reference, identity)) (void)UpdateEntityInPlace(reference);
        made.references.push_back(reference.addr);
    }
}

void RemoveXRefSymbols(Drawing& drawing, XRefSymbols& made) {
    for (const lgl_addr address : made.references)
        if (auto reference = DbGetEntity(drawing, address)) ent_del(*reference);
    made.references.clear();
    DeleteUnreferencedSymbols(drawing, made.names);
    made.names.clear();
}

bool ExportSketchUpFile(const FilePath& file, bool xrefsAsSymbols) {
    const SkpWriterEntries writer = TheSkpWriter();
    if (!writer.write) {
        wrterri(msg::NoSketchUpWriter);
        return false;
    }
    Drawing& drawing = CurrentDrawing();
    XRefSymbols made;
    // The conversion is undone on every path.
    const Finally undo([&] {
        if (xrefsAsSymbols) RemoveXRefSymbols(drawing, made);
    });
    if (xrefsAsSymbols) PrepareXRefSymbols(drawing, made);
    std::int32_t code = 0;
    try {
        const BusyCursor busy;
        const SkpWriterCall call = [&](const ZkHostTable* host) { return writer.write(host, LayersOn, file.c_str()); };
        code = writer.withHost ? writer.withHost(call) : WithNoFunctions(call);
    } catch (const std::exception& error) {
        wrterr(GetMsg(msg::SketchUpWriterFailed) + error.what());
        return false;
    }
    // Whatever the writer answers but 0 leaves no model; the user is told so.
    if (code == SkpNoWriterLibrary) {
        wrterri(msg::SketchUpNotHere);
        return false;
    }
    if (code != SkpWritten) {
        wrterr(GetMsg(msg::SketchUpNotWritten) + std::to_string(code));
        return false;
    }
    return true;
}

}  // namespace zk
