// Symbols as blocks and their references, the layers of their entities, and references to other drawings.
#include "base/settings/preferences.h"
#include "base/text/strings.h"
#include "fileio/export/entity_export_state.h"
#include "fileio/messages.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/ocs.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/model/walks/contents.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"

namespace zk {

// The folder part is cut off and a number is added while the name is taken: "lib/door" becomes
// DOOR, then DOOR0, then DOOR1. The number is put after the base each time, not after the last
// attempt.
std::string EntityExport::State::MakeBlockName(std::string_view symbolName) {
    std::string base = UpperCase(Trim(symbolName));
    if (const auto cut = base.find_last_of(":\\/"); cut != std::string::npos) base.erase(0, cut + 1);
    base = CleanName(base);
    // A name that ends in a separator has nothing left after the cut.
    if (base.empty()) base = "SYMBOL";
    std::string name = base;
    for (int number = 0; run.dxf.BlockExists(name); ++number) name = fmt::format("{}{}", base, number);
    return name;
}

// A symbol is written once, and later references get the name kept under its address. No name
// comes back when the symbol contains itself, lies too deep or its block cannot be opened; such a
// failure is not remembered, so a later reference tries again.
std::optional<std::string> EntityExport::State::ExportSymbolBlock(const TSymbolRec& symbol) {
    if (const auto known = blockOfSymbol.find(symbol.addr); known != blockOfSymbol.end()) return known->second;
    if (symbolsInProgress.contains(symbol.addr) || nesting >= MaxNesting) return std::nullopt;
    const std::string wanted = MakeBlockName(symbol.name.view());
    const std::optional<std::string> name = run.dxf.OpenBlock(wanted);
    if (!name) return std::nullopt;
    symbolsInProgress.insert(symbol.addr);
    // While the contents go out, the raised depth also tells ExportSymbolReference that it stands
    // inside a symbol, which changes the placement it asks for.
    const Override deeper(nesting, nesting + 1);
    int flags = 0;
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        if (!ShownInBlock(ent)) continue;
        // One attribute text that is not constant is enough to mark the whole block, and the mark
        // is passed on when the block is closed.
        if (ent.kind == EntityKind::AttribText && !(ent.text.field.flags & AttribField::Constant))
            flags = DxfBlockWithAttributes;
        EmitEntity(ent);
    }
    run.dxf.CloseBlock(flags);
    symbolsInProgress.erase(symbol.addr);
    // The name that the writer gave back is kept, not the one asked for.
    blockOfSymbol[symbol.addr] = *name;
    return name;
}

// Walks the entities of a symbol and, through nested references, those of the symbols inside it.
// The names seen are shared by the whole walk and compared in upper case, so a symbol or a layer
// is handled once, and a symbol that contains itself ends the walk.
void EntityExport::State::AddSymbolLayers(const TEntityRec& reference, SeenNames& seen, bool force2D, bool force3D,
                                          int depth) {
    const auto symbol = SymbolOf(reference);
    if (!symbol || depth >= MaxNesting || !seen.symbols.insert(UpperCase(symbol->name.view())).second) return;
    const Preferences& prefs = Prefs();
    for (const TEntityRec& ent : SymbolEntities(*symbol)) {
        const auto layer = DbGetLayer(run.drawing, ent.layer);
        if (!layer) continue;
        const std::string fullName = GetFullLayerName(*layer);
        if (!seen.layers.insert(UpperCase(fullName)).second) continue;
        const LayerViews views = GetLayerShow2D3DOnly(*layer);
        const bool split = (views.only2d || views.only3d) && (prefs.autoExtract2DSymbol || prefs.autoExtract3DSymbol);
        const auto add = [&](std::string_view suffix, bool nested2D, bool nested3D) {
            const std::string name = WriterLayerName(fullName, run.versionCode, suffix);
            run.dxf.AddLayer({.name = name,
                              .colour = MapColour(layer->colour),
                              .on = true,
                              .locked = layer->lock == LayerLock::Locked});
            // The first name stays: a layer that is added both as "_2D" and as "_3D" is known by
            // its 2D name afterwards.
            layerNames.try_emplace(layer->addr, name);
            // Below a suffixed layer the same suffix is forced on the layers of the nested symbol,
            // whatever their own 2D or 3D setting.
            if (ent.kind == EntityKind::SymbolRef) AddSymbolLayers(ent, seen, nested2D, nested3D, depth + 1);
        };
        if ((views.only2d && prefs.autoExtract2DSymbol) || force2D) add("_2D", true, false);
        if ((views.only3d && prefs.autoExtract3DSymbol) || force3D) add("_3D", false, true);
        // A layer for 2D only, while just the 3D extraction is on, gets no layer at all unless a
        // suffix is forced. ShownInBlock leaves its entities out under the same settings, so the
        // two must be changed together.
        if (!split && !force2D && !force3D) add("", false, false);
    }
}

// With both extractions off everything is shown, and so it is with both on. With only the 2D one
// on, the entities on layers for 3D only drop out, and the other way round. An entity whose layer
// is not found is kept.
bool EntityExport::State::ShownInBlock(const TEntityRec& ent) {
    const auto layer = DbGetLayer(run.drawing, ent.layer);
    if (!layer) return true;
    const bool only2D = AtrFindInChain(AttribChain(*layer), "*Show2DOnly").has_value();
    const bool only3D = AtrFindInChain(AttribChain(*layer), "*Show3DOnly").has_value();
    const Preferences& prefs = Prefs();
    if (!prefs.autoExtract2DSymbol && !prefs.autoExtract3DSymbol) return true;
    return (only2D && prefs.autoExtract2DSymbol) || (only3D && prefs.autoExtract3DSymbol) || (!only2D && !only3D);
}

// Finds the curve of a symbol that does nothing but wrap it: the symbol has a curve tag and one
// entity, and that entity is of the tagged kind. ExportSymbolReference then writes the curve
// itself and makes no block.
std::optional<TEntityRec> EntityExport::State::TaggedSymbolCurve(const TSymbolRec& symbol) {
    const Tags tags(*symbol.drawing, symbol.attributes.first);
    const std::optional<EntityKind> tag = tags.FindCurveTag();
    if (!tag || symbol.entCount != 1) return std::nullopt;
    for (const TEntityRec& ent : SymbolEntities(symbol))
        if (ent.kind == *tag) return ent;
    return std::nullopt;
}

void EntityExport::State::ExportTaggedSymbolCurve(TEntityRec curve, const TEntityRec& reference, const Matrix& matrix) {
    curve.layer = reference.layer;
    const OcsPlacement placement = MatrixToOcs(matrix);
    DxfCommon common = Common(curve);
    common.extrusion = placement.normal;
    // Circles, arcs and flat polylines are stored in the coordinates of their own plane, which the
    // extrusion defines. Each point is therefore placed first and then turned into that plane.
    const auto inPlane = [&](Point p) { return Out(ToObjectCoordinates(xform_pnt(p, matrix), placement.normal)); };
    // A mirrored placement can have a negative scale, but a radius cannot be negative: a radius of
    // 3 under a scale of -2 becomes 6.
    const double scale = std::abs(placement.scales.x);
    if (IsArcKind(curve.kind)) {
        const Point centre = inPlane(AtZ(curve.arc.centre, curve.arc.baseZ));
        const double radius = Out(std::abs(curve.arc.radius) * scale);
        // An arc over a full turn goes out as a circle, as its start and end would fall together.
        if (curve.kind == EntityKind::Circle || IsFullTurn(curve.arc.startAngle, curve.arc.endAngle))
            return run.dxf.Add(common, DxfCircle{centre, radius});
        return run.dxf.Add(common, DxfArc{centre, radius, curve.arc.startAngle + placement.rotation,
                                          curve.arc.endAngle + placement.rotation});
    }
    if (curve.kind == EntityKind::Polyline && curve.polyline.voids.empty()) {
        DxfPolyline outline{.closed = curve.polyline.closed};
        const bool mirrors = mat_mirrors(matrix);
        for (const TPolyvertRec& vertex : Vertices(curve)) {
            const double bulge = vertex.segment == SegmentKind::Arc ? vertex.bulge : 0;
            outline.vertices.push_back(
                {.at = inPlane(AtZ(vertex.point, curve.polyline.baseZ)), .bulge = mirrors ? -bulge : bulge});
        }
        // In the coordinates of their plane all vertices have the same z, so the first can speak
        // for all.
        if (!outline.vertices.empty()) outline.elevation = outline.vertices.front().at.z;
        return run.dxf.Add(common, std::move(outline));
    }
    DrawAsLines(curve, matrix);
}

void EntityExport::State::ExportSymbolReference(const TEntityRec& ent) {
    const auto symbol = SymbolOf(ent);
    if (!symbol) return;
    if (const std::optional<TEntityRec> curve = TaggedSymbolCurve(*symbol))
        return ExportTaggedSymbolCurve(*curve, ent,
                                       SymbolPlacement(run.drawing, ent, nesting > 0 ? InSymbol::Yes : InSymbol::No));
    const auto block = ExportSymbolBlock(*symbol);
    // Without a block there is nothing to insert, so the reference is dropped; this is also what
    // ends a symbol that contains itself.
    if (!block) return;
    const Matrix matrix = SymbolPlacement(run.drawing, ent, nesting > 0 ? InSymbol::Yes : InSymbol::No);
    const OcsPlacement placement = MatrixToInsert(matrix);
    DxfCommon common = Common(ent);
    if (placement.normal != Point{0, 0, 1}) common.extrusion = placement.normal;
    DxfInsert insert{
        .block = *block, .at = Out(placement.insertion), .scale = placement.scales, .rotation = placement.rotation};
    // The block holds the definitions of the attributes, while their values belong to the
    // reference and go out with the insert. Constant ones have no value of their own here and stay
    // in the block.
    for (const TEntityRec& field : SymbolEntities(*symbol)) {
        if (field.kind != EntityKind::AttribText || (field.text.field.flags & AttribField::Constant)) continue;
        TEntityRec bound = field;
        // The field has to be bound to this reference before its value is read below, or the value
        // would not be that of the reference.
        BindToReference(bound, ent);
        // An attribute of an insert is written where it finally stands, not relative to the block,
        // so the placement of the reference is added to its own matrix.
        bound.matrix = bound.matrix * matrix;
        Point normal;
        const std::string value =
            ExpandStamps(*bound.drawing, GetAttTextValue(bound, HiddenValues::Show), StampContext::Export);
        DxfAttribute attribute{.common = Common(bound),
                               .text = FillWriterTextStyle(bound, value, normal),
                               .tag = ReadTextBlock(*field.drawing, field.text.field.tag),
                               .flags = static_cast<int>(field.text.field.flags & 1)};
        if (normal != Point{0, 0, 1}) attribute.common.extrusion = normal;
        insert.attributes.push_back(std::move(attribute));
    }
    run.dxf.Add(common, std::move(insert));
}

void EntityExport::State::ExportXRefReference(const TEntityRec& ent) {
    if (!run.options.xrefExport || !run.references || IsSelfXRef(ent)) return;
    Drawing* referenced = GetEntityDrawing(ent);
    const std::optional<FilePath> file = GetXRefFileName(ent);
    if (!referenced || !file) return;
    const std::string name = FilePath(*file).stem().string();
    // A referenced drawing with the name of the output would be written over the file being
    // exported, so it is passed over.
    if (name.empty() || EqualNoCase(name, run.outputName)) return;
    auto queued =
        std::ranges::find_if(*run.references, [&](const ReferenceFile& r) { return EqualNoCase(r.name, name); });
    // References whose names differ only in case share one entry, which keeps the drawing of the
    // first. The layers of later ones are added to the same set, so one reference that shows a
    // layer is enough.
    if (queued == run.references->end()) queued = run.references->insert(queued, {name, referenced});
    for (const TLayerRec& layer : Layers(*referenced))
        if (FindXRefLayerAttr(ent, layer)) queued->shownLayers.insert(GetFullLayerNameStr(layer));

    // The counter rises with each reference, so two to the file "plan" get blocks of their own
    // even though they point to the same file.
    const std::string block = fmt::format("{}{}", CleanName(name), ++referenceCounter);
    if (!run.dxf.AddExternalBlock(block, name + std::string(GetMsg(msg::DxfExtension)))) return;
    const OcsPlacement placement = MatrixToInsert(ent.matrix);
    DxfCommon common = Common(ent);
    if (placement.normal != Point{0, 0, 1}) common.extrusion = placement.normal;
    run.dxf.Add(
        common,
        DxfInsert{
            .block = block, .at = Out(placement.insertion), .scale = placement.scales, .rotation = placement.rotation});
}

}  // namespace zk
