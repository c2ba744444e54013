#include "symbols/insert/insert_symbol.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "display/draw_entity.h"
#include "display/draw_layer.h"
#include "display/regenerate.h"
#include "engine/drags/insert_matrix.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/current_vars.h"
#include "symbols/messages.h"

#include <optional>
#include <unordered_map>

namespace zk {
namespace {

constexpr std::string_view XRefMaterialAttrib = "XREF-EMAT";
constexpr std::string_view SavedViewAttrib = "GTV-NAME";

enum ReferenceFlagBit : std::uint8_t { MarksXRef = 2, NamesSavedView = 4 };

const SymbolVars& Settings() { return CurrentVars().symbols; }

bool HasAttrib(const TSymbolRec& symbol, std::string_view name) { return AtrFindInChain(symbol, name).has_value(); }

// What a reference carries from its symbol: the marks of xrefs made symbols, and of symbols that name a saved view.
void MarkFromSymbol(TEntityRec& reference, const TSymbolRec& symbol) {
    if (HasAttrib(symbol, XRefFileAttrib)) reference.referenceFlags |= MarksXRef;
    if (HasAttrib(symbol, SavedViewAttrib)) reference.referenceFlags |= NamesSavedView;
}

void CopyXRefMaterial(TEntityRec& reference, const TSymbolRec& symbol) {
    if (!HasAttrib(symbol, XRefFileAttrib)) return;
    const auto material = GetAtrBytes(symbol, XRefMaterialAttrib);
    if (material && PutAtrBytes(reference, XRefMaterialAttrib, *material)) ent_update(reference);
}

Inserted PlaceReference(const TSymbolRec& symbol, const InsertRequest& request) {
    Drawing& drawing = CurrentDrawing();
    const SymbolVars& settings = Settings();
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = StripSymbolFileExt(symbol.name.str());
    reference.symbolRef.symbol = symbol.addr;
    reference.keepReadable = drawing.Vars().edit.keepTextReadable;
    reference.fixedText = settings.inheritTextFlag && !settings.placedByMacro;
    reference.plotSized = PlacesByPlotScale();
    reference.matrix = BuildInsertMatrix(request.basePoint, request.insertionPoint, request.angle);
    MarkFromSymbol(reference, symbol);

    TEntityStyleRec style = drawing.Vars().style;
    style.spacing *= settings.spacingFactor;
    if (symbol.extState == SymbolMode::ReferenceOnly) style.tag = UnreportedTag;

    const TimeStampUpdate update;
    if (!AddEntityToLayer(reference, style, drawing.Vars().layers.current)) return {};
    CopyXRefMaterial(reference, symbol);
    drawing.Journal().SetStopLabel(GetMsg(msg::PlaceSymbolStep));
    ent_draw_dl(reference, DrawMode::Draw);
    return {.placed = true, .reference = reference.addr};
}

// Without followers for a copy that is whole, which owns no attributes, and so no hatch, that would follow it.
void TransformCopy(TEntityRec& copy, const Matrix& matrix, ByKindOptions options) {
    if (!EntKindTranOk(copy.kind)) return TransformEntityByKind(copy, matrix, options);
    if (options.followers) return TransformEntity(copy, matrix);
    TransformEntity(copy, matrix, {.attributes = false, .hatch = Hatch::Stays});
}

// The layer may be the held record itself, so the journal is shown the change beside the record as it stands.
void SwitchOn(TLayerRec& layer, AddedEntities& drawn) {
    if (layer.on) return;
    drawn.DrawWaiting();
    TLayerRec switched = layer;
    switched.on = true;
    DbPutLayer(switched);
    layer = switched;
    DrawLayerEntities(layer.addr, DrawMode::Draw);
}

class CopyWalk {
public:
    CopyWalk(Drawing& drawing, const TSymbolRec& symbol, const InsertRequest& request)
        : drawing_(drawing),
          settings_(drawing.Vars().symbols),
          symbol_(symbol),
          request_(request),
          matrix_(CopyMatrix(request)) {}

    // False when a copy failed, which ends the walk.
    bool Place(const TEntityRec& source, AddedEntities& drawn) {
        Drawing& drawing = drawing_;
        TEntityRec ent = source;
        ent.spacing *= settings_.spacingFactor;
        if (request_.materialFromLayer && ent.material == 0) {
            if (const auto layer = DbGetLayer(*source.drawing, source.layer)) ent.material = layer->material;
        }
        TLayerRec& layer = TargetLayer(drawing, ent);
        if (!LayerUnlocked(layer)) {
            ++inserted_.refused;
            wrterri(msg::LockedTargetLayer);
            return true;
        }
        // A copy that is whole once added is put in its place before, and so written once, and the record becomes
        // the copy's; any other is copied first, since its placing changes what it owns.
        const CopyOptions options{.add = {.lockChecked = true}};
        if (CopiesWhole(ent)) {
            PutInPlace(ent, true);
            return DbCopyWholeEntity(layer, ent, options) && Added(source, layer, ent, true, drawn);
        }
        drawn.DrawWaiting();  // what it owns may be drawn as it is copied
        std::optional<TEntityRec> copy = DbCopyEntity(layer, ent, options);
        return copy && Added(source, layer, *copy, false, drawn);
    }

    Inserted Result() const { return inserted_; }

private:
    // False when the copy could not be put in its place, which ends the walk.
    bool Added(const TEntityRec& source, TLayerRec& layer, TEntityRec& copy, bool whole, AddedEntities& drawn) {
        // A held layer has taken the copy in place already.
        if (unheld_ && &layer == &*unheld_) DbPutLayer(layer);
        if (request_.showLayers) SwitchOn(layer, drawn);
        if (!whole) {
            PutInPlace(copy, whole);
            if (!ent_update(copy)) return false;
        }
        if (const auto set = drawing_.Vars().sets.AppendTarget()) ssAdd(SelectionSet{*set}, copy);
        if (KeepsGroups() && source.groupEnd) SetEntGroupEnd(copy);
        if (layer.on) drawn.Draw(copy);
        ++inserted_.copies;
        return true;
    }

    void PutInPlace(TEntityRec& ent, bool whole) const {
        TransformCopy(ent, matrix_,
                      {.keepReadable = drawing_.Vars().edit.keepTextReadable,
                       .layOutTexts = settings_.inheritTextFlag,
                       .followers = !whole});
        ent.fixedText = settings_.inheritTextFlag;
        if (symbol_.extState == SymbolMode::MarksEntities) ent.tag = UnreportedTag;
    }

    // The layer that takes the copies of a source layer's entities is found once for the whole walk, by the
    // source layer's name, and then changed in place in the layers' hold, which writes it back when the walk ends.
    TLayerRec& TargetLayer(Drawing& drawing, const TEntityRec& ent) {
        const lgl_addr source = request_.layers == ExplodedLayer::ByName ? ent.layer : lgl_addr{};
        const auto known = targets_.find(source);
        if (known != targets_.end()) {
            if (TLayerRec* held = HeldLayer(drawing, known->second)) return *held;
        }
        TLayerRec found = request_.layers == ExplodedLayer::ByName ? CopyEntityLayerToCurrent(drawing, ent)
                                                                   : CurrentLayerRec(drawing);
        targets_.insert_or_assign(source, found.addr);
        if (TLayerRec* held = HeldLayer(drawing, found.addr)) return *held;
        unheld_ = found;
        return *unheld_;
    }

    bool KeepsGroups() const {
        const TDrawingVars& vars = drawing_.Vars();
        return request_.paste ? vars.clipboard.keepGroups : vars.explode.keepGroups;
    }

    Drawing& drawing_;
    const SymbolVars& settings_;
    const TSymbolRec& symbol_;
    const InsertRequest& request_;
    const Matrix matrix_;
    Inserted inserted_{.placed = true};
    std::unordered_map<lgl_addr, lgl_addr> targets_;
    std::optional<TLayerRec> unheld_;  // a layer outside any hold, written back after each copy as ever
};

// What one entity of a definition shows: its kind, its box, and the words of a text or an attribute text.
struct DrawnPart {
    EntityKind kind;
    Box box;
    std::string words;
};

std::vector<DrawnPart> DrawnParts(const TSymbolRec& symbol) {
    std::vector<DrawnPart> parts;
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        DrawnPart part{ent.kind, ent_extent(ent).value_or(Box{}), {}};
        if (ent.kind == EntityKind::Text) part.words = ent.text.content.string.str();
        if (const auto texts = AttTextStrings(ent))
            part.words = texts->tag + '\0' + texts->prompt + '\0' + texts->value;
        parts.push_back(std::move(part));
    }
    return parts;
}

// The symbols that the clipboard brings, besides its own, whose names the drawing already gives to others: the pasted
// entities show the drawing's.
std::vector<std::string> SymbolsShownOtherwise(const TSymbolRec& clipboard, Drawing& drawing) {
    std::vector<std::string> names;
    for (const TSymbolRec& brought : Symbols(*clipboard.drawing)) {
        if (brought.addr == clipboard.addr) continue;
        const auto own = FindSymbolByName(drawing, brought.name);
        if (own && !DrawAlike(brought, *own)) names.emplace_back(Trim(brought.name.str()));
    }
    return names;
}

void ReportPaste(const Inserted& inserted, const std::vector<std::string>& shownOtherwise) {
    const int total = inserted.copies + inserted.refused;
    std::string line = GetMsg(msg::Pasted) + std::to_string(inserted.copies);
    if (inserted.refused > 0) line += GetMsg(msg::ProgressOf) + std::to_string(total);
    line += GetMsg(total == 1 ? msg::PastedEntity : msg::PastedEntities);
    if (shownOtherwise.empty()) {
        WrtReport(line);
        return;
    }
    line += GetMsg(msg::PastedShowOwnSymbols);
    for (std::size_t i = 0; i < shownOtherwise.size(); ++i) line += (i > 0 ? ", " : "") + shownOtherwise[i];
    wrterr(line + GetMsg(msg::EndAfterName));
}

Inserted PlaceCopies(const TSymbolRec& symbol, const InsertRequest& request) {
    Drawing& drawing = CurrentDrawing();
    const std::vector<std::string> shownOtherwise =
        request.paste ? SymbolsShownOtherwise(symbol, drawing) : std::vector<std::string>{};
    // The clipboard's own symbol only carries what is pasted; the symbols that its entities show come along, but for
    // those that the drawing has by name already.
    if (request.paste && !CopyMissingSymbols(*symbol.drawing, drawing, symbol.addr)) return {};

    CopyWalk walk(drawing, symbol, request);
    bool whole = true;
    {
        // However many there are, the copies are one step of the history, each made whole before the next is added.
        const BulkAdding bulk(drawing);
        const TimeStampUpdate update;
        DrawWhileAdding(drawing, [&](AddedEntities& drawn) {
            ReadSymbolEntitiesOver(symbol, [&](const TEntityRec& ent) {
                whole = walk.Place(ent, drawn);
                return whole;
            });
        });
    }
    if (whole) StopGroupAllLayers(drawing);
    // The copies were drawn as they came; a walk that brings them back draws the picture again once for all of them.
    if (walk.Result().copies > 0) drawing.Journal().RecordLayoutRedraw(UpdateList);
    drawing.Journal().SetStopLabel(GetMsg(msg::PlaceSymbolStep));
    if (request.paste) ReportPaste(walk.Result(), shownOtherwise);
    return walk.Result();
}

}  // namespace

bool DrawAlike(const TSymbolRec& one, const TSymbolRec& other) {
    constexpr double Tolerance = 0.01;  // of a unit, far below what a drawing shows
    const auto near = [](Point a, Point b) {
        return std::abs(a.x - b.x) < Tolerance && std::abs(a.y - b.y) < Tolerance && std::abs(a.z - b.z) < Tolerance;
    };
    return std::ranges::equal(DrawnParts(one), DrawnParts(other), [&](const DrawnPart& a, const DrawnPart& b) {
        return a.kind == b.kind && a.words == b.words && near(a.box.min, b.box.min) && near(a.box.max, b.box.max);
    });
}

Matrix CopyMatrix(const InsertRequest& request) {
    const SymbolVars& settings = Settings();
    Point base = request.basePoint;
    Footing footing;
    if (settings.onPolygon) {
        base.z = 0;
        footing = FindPolygonUnderPoint(request.insertionPoint - request.basePoint).value_or(Footing{DefaultInsertZ()});
    } else if (request.zAtZero || (request.paste && CurrentVars().clipboard.atOrigin)) {
        footing.z = 0;
    } else {
        footing.z = DefaultInsertZ();
    }

    Matrix matrix = settran(-base) * setscale(settings.scale);
    if (settings.mirrorWithKeys) matrix *= MirrorByKeys();
    if (PlacesByPlotScale()) matrix *= setscale(setpoint(ScaleByDrawingScale(CurrentDrawing(), 1)));
    matrix *= setrotate(request.angle, Axis::Z) * footing.tilt;
    return matrix * settran(AtZ(request.insertionPoint, footing.z));
}

Inserted InsertSymbol(const TSymbolRec& symbol, const InsertRequest& request) {
    const bool referenceOnly = symbol.extState == SymbolMode::ReferenceOnly;
    if (referenceOnly && request.explode) wrterri(msg::ReferenceOnlySymbol);

    Drawing& drawing = CurrentDrawing();
    Inserted inserted;
    if (referenceOnly || (!request.explode && !request.paste)) {
        inserted = PlaceReference(symbol, request);
    } else if (drawing.Vars().view.projection != ProjectionKind::Plan) {
        wrterri(request.paste ? msg::PasteOnlyInPlan : msg::ExplodeOnlyInPlan);
    } else {
        inserted = PlaceCopies(symbol, request);
    }
    StopGroupOnLayer(drawing, drawing.Vars().layers.current);
    return inserted;
}

}  // namespace zk
