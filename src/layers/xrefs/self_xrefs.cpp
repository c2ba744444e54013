/*
 * Turns a symbol reference that bears the self-reference mark into a real xref of the drawing's
 * own file, and clears away the symbol when nothing uses it. The mark is tested first, the
 * reference converted next, and the symbol deleted last, since the reference itself counts as a
 * use until it is gone.
 */
#include "layers/xrefs/self_xrefs.h"

#include <set>

#include "display/draw_entity.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/create/symbol_extents.h"

namespace zk {
namespace {

bool IsPlainMarker(const TEntityRec& ent) {
    return ent.kind == EntityKind::Text && ent.text.content.string.view() == SelfXRefMarker;
}

bool RefersTo(const TEntityRec& ent, lgl_addr symbol) {
    return ent.kind == EntityKind::SymbolRef && ent.symbolRef.symbol == symbol;
}

}  // namespace

// The entities of the symbol are searched only when the first test fails. A symbol that cannot be
// read counts as unmarked.
bool CarriesSelfXRefMarker(const TEntityRec& reference) {
    if (IsSelfXRefSymbol(reference)) return true;
    if (reference.kind != EntityKind::SymbolRef) return false;
    const auto symbol = ReadRelinkedSymbol(*reference.drawing, reference.symbolRef.symbol);
    return symbol && SymbolEntities(*symbol).Find(IsPlainMarker).has_value();
}

void ConvertSymbolToSelfXRef(TEntityRec& reference) {
    Drawing& drawing = *reference.drawing;
    const auto symbol = ReadRelinkedSymbol(drawing, reference.symbolRef.symbol);
    if (!symbol) return;

    TEntityRec xref = DbInitEntity(drawing, EntityKind::XRef);
    xref.xref.name = drawing.Path().filename().native();
    xref.matrix = reference.matrix;
    // Up to here the symbol reference is untouched, so a failure leaves it in the drawing.
    if (!AddEntityToLayer(drawing, xref, drawing.Vars().style, reference.layer)) return;
    PutAttrib(xref, XRefFileAttribute(drawing.Path()));
    StoreEntityHeader(xref);
    (void)LoadXRef(xref, {.folder = drawing.Path().parent_path(), .self = true});

    // A set, so that each layer is listed once: five entities on two layers give two attributes.
    std::set<std::string> layers;
    for (const TEntityRec& ent : SymbolEntities(*symbol)) {
        if (const auto layer = DbGetLayer(drawing, ent.layer)) layers.insert(GetFullLayerName(*layer));
    }
    for (const std::string& layer : layers) AddXRefLayerAttr(xref, layer);
    StoreEntityHeader(xref);
    UpdateXRefExtents(xref);

    (void)TransformXClip(reference, xref, {});
    // The matrix, layer and clip all come from the reference, so it goes only after they have been
    // taken over.
    ent_draw_dl(reference, DrawMode::Erase);
    ent_del(reference);
    ent_draw_dl(*DbGetEntity(drawing, xref.addr), DrawMode::Draw);
}

// Layers are searched first, then the other symbols; the first reference found ends the search.
// The symbol's own entities are passed over, so a reference to itself does not keep it. False also
// when the symbol cannot be read.
bool DeleteSymbolIfUnused(Drawing& drawing, lgl_addr symbol) {
    for (const TLayerRec& layer : Layers(drawing)) {
        if (EntityChain(drawing, layer.entities.first).Find([&](const TEntityRec& e) { return RefersTo(e, symbol); }))
            return false;
    }
    for (const TSymbolRec& other : Symbols(drawing)) {
        if (other.addr != symbol &&
            SymbolEntities(other).Find([&](const TEntityRec& e) { return RefersTo(e, symbol); }))
            return false;
    }
    const auto record = ReadRelinkedSymbol(drawing, symbol);
    if (!record) return false;
    DeleteSymbol(*record);
    return true;
}

}  // namespace zk
