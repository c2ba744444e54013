/*
 * Measures what the entities of a symbol reach, stores such extents as attributes, carries
 * attributes from one symbol to another, and recognises a symbol made of a drawing's xref to
 * itself. The functions work independently of each other, on symbols that may belong to different
 * drawings. Those that alter a target write its record back themselves, so the caller's copy and
 * the drawing agree afterwards.
 */
#include "symbols/create/symbol_extents.h"

#include <set>

#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view_limits.h"

namespace zk {
namespace {

// The order matters: SetSymbolExtentAttribs picks the names by index, 0 and 1 for the plan
// corners, 2 and 3 for the 3D ones.
constexpr std::string_view ExtentAttribs[] = {"*MinExt2D", "*MaxExt2D", "*MinExt3D", "*MaxExt3D"};
constexpr int MostNesting = 64;  // a symbol file may hold references that lead in a circle

void Measure(const TSymbolRec& symbol, bool mode3d, Box& extents, double scale, int depth) {
    if (depth > MostNesting) return;
    Drawing& drawing = *symbol.drawing;
    const bool skipMarkers = Prefs().newSymbolExtents;
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        if (skipMarkers && ent.kind == EntityKind::Marker) continue;
        if (ent.kind == EntityKind::SymbolRef) {
            if (const auto nested = SymbolOf(ent))
                Measure(*nested, mode3d, extents, mat_avgscale(ent.matrix), depth + 1);
            continue;
        }
        if (!DbGetLayer(drawing, ent.layer)) continue;
        if (!LayerVisibleInView(CurrentDrawing(), ent, mode3d ? Seen::In3d : Seen::InPlan)) continue;
        if (const auto box = ent_extent(ent)) extents.Grow(*box);
    }
    // An empty box has no real corners to multiply, so it is handed back as it came.
    if (extents.IsEmpty()) return;
    extents.min = extents.min * scale;
    extents.max = extents.max * scale;
}

}  // namespace

void MeasureSymbolExtents(const TSymbolRec& symbol, bool mode3d, Box& extents, double scale) {
    Measure(symbol, mode3d, extents, scale, 0);
}

void SetSymbolExtentAttribs(const TSymbolRec& source, TSymbolRec& target) {
    // The old attributes go first and the removal is written at once, so a symbol whose entities
    // no longer lie on such layers ends up without them instead of with outdated values.
    for (const std::string_view name : ExtentAttribs) DelAtrsNamed(target, name);
    sym_update(target);

    Box plan;
    Box model;
    const bool skipMarkers = Prefs().newSymbolExtents;
    for (const TEntityRec& ent : SymbolEntities(source)) {
        if (skipMarkers && ent.kind == EntityKind::Marker) continue;
        const auto layer = DbGetLayer(*source.drawing, ent.layer);
        if (!layer) continue;
        const LayerViews views = GetLayerShow2D3DOnly(*layer);
        const auto box = ent_extent(ent);
        if (!box) continue;
        // A layer limited to neither kind of view adds to neither box. If only plan layers hold
        // entities, just the two plan attributes are written.
        if (views.only2d) plan.Grow(*box);
        if (views.only3d) model.Grow(*box);
    }
    const auto add = [&target](std::string_view name, Point corner) {
        if (AddAtrToChain(target, PointAttrib(name, corner))) sym_update(target);
    };
    if (!plan.IsEmpty()) {
        add(ExtentAttribs[0], plan.min);
        add(ExtentAttribs[1], plan.max);
    }
    if (!model.IsEmpty()) {
        add(ExtentAttribs[2], model.min);
        add(ExtentAttribs[3], model.max);
    }
}

// Entities are paired by position, so both symbols must hold them in the same order; pairing stops
// at the end of the shorter one.
void CopySymbolAttribsAndLayerAttribs(TSymbolRec& target, const TSymbolRec& source) {
    if (CopyAtrChain(source, target)) sym_update(target);

    std::set<lgl_addr> done;
    auto from = SymbolEntities(source).begin();
    const auto fromEnd = SymbolEntities(source).end();
    for (const TEntityRec& ent : SymbolEntities(target)) {
        if (from == fromEnd) break;
        const TEntityRec& twin = *from;
        ++from;
        // The first entity on a target layer decides for that layer. With target layers A, A, B
        // against source layers X, Y, Z, A takes the attributes of X and B those of Z.
        if (!done.insert(ent.layer).second) continue;
        auto layer = DbGetLayer(*target.drawing, ent.layer);
        const auto sourceLayer = DbGetLayer(*source.drawing, twin.layer);
        if (!layer || !sourceLayer) continue;
        // Cleared first because copying appends: unlike the symbol's own attributes, those of a
        // layer are replaced.
        DelAtrChain(*layer);
        CopyAtrChain(*sourceLayer, *layer);
        DbPutLayer(*layer);
    }
}

// Looks for the text that PlaceSelfMarker leaves in the symbol, comparing its value without regard
// to case. Only the symbol's direct entities are searched, not those of references within it.
bool IsSelfXRefSymbol(const TEntityRec& ent) {
    if (ent.kind != EntityKind::SymbolRef) return false;
    const auto symbol = ReadRelinkedSymbol(*ent.drawing, ent.symbolRef.symbol);
    if (!symbol) return false;
    for (const TEntityRec& text : SymbolEntities(*symbol)) {
        if (text.kind == EntityKind::AttribText && EqualNoCase(ReadAttTexts(text, ent).value, SelfXRefMarker)) {
            return true;
        }
    }
    return false;
}

}  // namespace zk
