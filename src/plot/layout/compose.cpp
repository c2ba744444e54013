/*
 * Composes a sheet inside one transaction: the sheet's layer is found and emptied or made, then
 * each detail is drawn onto it, and the step is committed only if the drawing had room for
 * everything. For a detail, its saved view and layers are made current, references to other
 * drawings and entities that depend on the scale are copied one by one, and the rest becomes one
 * symbol placed by the detail's matrix. The passes depend on the current layer, the scale index
 * and the marks on entities already handled, which are set for one detail and put back after it.
 */
#include "plot/layout/compose.h"

#include <cstdint>
#include <set>

#include "base/scoped.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/formats.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/drawing.h"
#include "kernel/store/messages.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/messages.h"
#include "plot/layout/sheets.h"
#include "plot/messages.h"
#include "symbols/create/create_symbol.h"
#include "symbols/explode/symbol_explode.h"

namespace zk {
namespace {

// Marks the symbols that a composition made, with the sheet's name, so that the next one can take them away.
constexpr std::string_view ComposedAttrib = "ZK-COMPOSED";

// An attribute of the right name but of another kind counts as missing.
Point PointAttribOr(const SavedViewRec& detail, std::string_view name, Point fallback) {
    const auto stored = AtrFindInChain(detail, name);
    return stored && stored->kind == AttribKind::Point ? stored->point : fallback;
}

std::string SheetLayerName(std::string_view sheetName) {
    return LblGetText(lbl::Layout) + " " + std::string(sheetName);
}

// "Detail Kitchen on Layout1", or, where that is taken, "Kitchen(1)".
std::string DetailSymbolName(Drawing& drawing, std::string_view detail, std::string_view sheetName) {
    const std::string trimmed(Trim(detail));
    std::string name =
        GetMsg(msg::DetailSymbolName) + trimmed + " " + GetMsg(msg::SymbolOnSheet) + std::string(sheetName);
    // The number goes on the bare detail name, not on the long one. With the long name and
    // "Kitchen(1)" both taken, the result is "Kitchen(2)".
    for (int n = 1; FindSymbolByName(drawing, name); ++n) name = trimmed + "(" + std::to_string(n) + ")";
    return name;
}

std::string ReferenceSymbolName(Drawing& drawing, const TEntityRec& xref, std::string_view sheetName) {
    // Only the stem is used: "plans/site.qaf" gives "site".
    const FilePath shown(GetXRefDisplayName(xref));
    std::string name = GetMsg(msg::ReferenceSymbolName) + shown.stem().string() + " " + GetMsg(msg::SymbolOnSheet) +
                       std::string(sheetName);
    // Each try starts from the unnumbered name, so that a second clash gives "(2)" and not
    // "(1)(2)".
    const std::string base = name;
    for (int n = 1; FindSymbolByName(drawing, name); ++n) name = base + "(" + std::to_string(n) + ")";
    return name;
}

// The symbols that some reference uses, in the drawing or within another symbol.
std::set<lgl_addr> UsedSymbols(Drawing& drawing) {
    // Layers that are off count too, and so do references inside symbols; a symbol missed here
    // could be deleted while something still refers to it.
    std::set<lgl_addr> used;
    const auto note = [&used](const TEntityRec& ent) {
        if (ent.kind == EntityKind::SymbolRef) used.insert(ent.symbolRef.symbol);
    };
    TModeRec all = mode_init(drawing);
    mode_lyr(all, Scan::AllLayers);
    for (const TEntityRec& ent : Entities(all)) note(ent);
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        for (const TEntityRec& ent : SymbolEntities(symbol)) note(ent);
    }
    return used;
}

void DeleteUnusedComposedSymbols(Drawing& drawing, std::string_view sheetName) {
    const std::set<lgl_addr> used = UsedSymbols(drawing);
    // Collected first, so that nothing is deleted while the symbols are being walked. The used set
    // is taken once, so a symbol that only another doomed symbol refers to stays for this pass.
    std::vector<TSymbolRec> doomed;
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        const auto mark = AtrFindInChain(symbol, ComposedAttrib);
        if (mark && mark->text.view() == sheetName && !used.contains(symbol.addr)) doomed.push_back(symbol);
    }
    for (const TSymbolRec& symbol : doomed) DeleteSymbol(symbol);
}

// A reference with a clip of its own passes in any case. Others are judged by their insertion
// point alone, edges included: with a clip from (0,0) to (10,10), one inserted at (10,3) is in and
// one at (11,3) is out, however far it reaches.
bool InsideClip(const SavedViewRec& detail, const TEntityRec& ent) {
    if (!detail.clipOn || IsXClipOn(ent)) return true;
    const Point at = mat_origin(ent.matrix);
    return at.x >= detail.clipMin.x && at.x <= detail.clipMax.x && at.y >= detail.clipMin.y && at.y <= detail.clipMax.y;
}

// Draws the details of one sheet onto its layer, one call of Detail for each. The layer and the
// sheet's scale value stay the same throughout, and a lack of room noted for one detail stays
// noted for the whole sheet.
class Composer {
public:
    Composer(Drawing& drawing, int sheet, double sheetScaleValue, const TLayerRec& layer)
        : drawing_(drawing), sheetName_(GetSheetName(drawing, sheet)), scaleValue_(sheetScaleValue), layer_(layer) {}

    void Detail(const SavedViewRec& detail) {
        const DetailComposition placed = ComposeTransform(FrameOf(detail), scaleValue_);
        ApplySavedView(detail, WithPlotScale::No);
        ViewRestoreLayers(detail);
        // The search takes layers that are on, and the sheet's layer already holds the details
        // composed before. Left on, it would be copied into this one. This has to follow
        // ViewRestoreLayers, which may switch it on.
        SwitchOff(layer_.addr);
        TDrawingVars& vars = drawing_.Vars();
        // Until the end of this detail, what depends on the scale is worked out at the detail's
        // scale, and what is made on the current layer lands on the sheet's.
        const Override scale(vars.plot.scaleIndex, detail.scaleIndex);
        const Override current(vars.layers.current, layer_.addr);
        const Finally unmark([this] { ResetUnusedEntities(drawing_); });

        for (const TEntityRec& ent : Searched(detail)) {
            if (ent.kind == EntityKind::XRef) {
                // Marked even when it is not loaded or lies outside the clip, so that it does not
                // end up in the symbol below either.
                ent_setunused(ent);
                if (IsEntityDrawingLoaded(ent) && InsideClip(detail, ent)) XRef(detail, ent, placed);
            } else if (FollowsTheScale(ent)) {
                ent_setunused(ent);
                ExplodeScaled(ent, placed.matrix);
            }
        }
        // The same search again, now for what was not marked above.
        TModeRec rest = ModeOf(detail);
        mode_ignore(rest);
        const std::string name = DetailSymbolName(drawing_, detail.name.view(), sheetName_);
        const std::optional<MadeSymbol> made = MakeSymbolFromEntities(rest, {}, name);
        // A symbol that is not whole is still placed; the caller refuses the sheet afterwards if
        // room was the cause.
        if (!made || !made->whole) NoteShortfall();
        if (!made) return;
        const TSymbolRec& symbol = made->symbol;
        // Nothing was left for the symbol, for instance in a detail that shows only references.
        if (SymbolEntities(symbol).begin() == SymbolEntities(symbol).end()) return DeleteSymbol(symbol);
        Place(symbol, placed, detail.clipOn ? &detail : nullptr);
    }

    // Whether a detail found too little room in the drawing to be copied whole.
    bool RanOutOfRoom() const { return outOfRoom_; }

private:
    // A copy that failed where the drawing has no room for one more entity failed for want of room.
    void NoteShortfall() {
        constexpr int RoomForAnEntity = 16;  // blocks, more than any one entity that composing adds takes
        // Only ever set, never cleared. A copy that fails while 16 blocks are still free had
        // another cause and does not count.
        if (!drawing_.Store().HasRoomFor(RoomForAnEntity)) outOfRoom_ = true;
    }

    // Relies on the detail's layers having been restored, since it takes what is on. The clip box
    // narrows the search only where the detail is clipped.
    TModeRec ModeOf(const SavedViewRec& detail) const {
        TModeRec mode = mode_init(drawing_);
        mode_lyr(mode, Scan::LayersOn);
        if (detail.clipOn) mode_box_pt(mode, detail.clipMin, detail.clipMax);
        return mode;
    }

    // Gathered into a list before any work, because the loop over it adds entities to the drawing.
    std::vector<TEntityRec> Searched(const SavedViewRec& detail) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : Entities(ModeOf(detail))) found.push_back(ent);
        return found;
    }

    // What such a symbol shows depends on the scale, through its layers with a least or greatest
    // scale. It has to be taken apart while the detail's scale is in force and cannot go into the
    // common symbol.
    static bool FollowsTheScale(const TEntityRec& ent) {
        if (ent.kind == EntityKind::SymbolRef) return SymbolHasMinScaleLayer(ent) || SymbolHasMaxScaleLayer(ent);
        return ent.plotSized;
    }

    void SwitchOff(lgl_addr layer) {
        TLayerRec record = GetLayerChecked(drawing_, layer);
        if (!record.on) return;
        record.on = false;
        DbPutLayer(record);
    }

    // Copies onto the sheet's layer, turned by the matrix; a symbol reference as the entities it is made of.
    void ExplodeScaled(const TEntityRec& ent, const Matrix& matrix) {
        std::optional<TEntityRec> copy = DbCopyEntity(layer_, ent);
        if (!copy) return NoteShortfall();
        if (copy->kind == EntityKind::SymbolRef) {
            // The reference is moved before it is taken apart, so that its entities come out in
            // their place on the sheet.
            copy->matrix = copy->matrix * matrix;
            ent_update(*copy);
            // The current layer is the sheet's here, by the override in Detail.
            ExplodeSymbolReference(*copy, {.layer = ExplodedLayer::Current});
            return;
        }
        TransformEntity(*copy, matrix);
        ent_update(*copy);
    }

    void XRef(const SavedViewRec& detail, const TEntityRec& xref, const DetailComposition& placed) {
        if (IsSelfXRef(xref)) return SelfReference(detail, xref, placed);
        std::optional<TEntityRec> copy = DbCopyEntity(layer_, xref);
        if (!copy) return NoteShortfall();
        copy->spacing *= placed.factor;
        TransformEntity(*copy, placed.matrix);
        ent_update(*copy);
        // A clip of the reference's own goes along with it and wins over the detail's; the
        // detail's box is written only where there is none.
        if (IsXClipOn(*copy)) {
            TransformXClip(*copy, *copy, placed.matrix);
        } else if (detail.clipOn) {
            WriteDetailClip(detail, placed.matrix, *copy);
            ent_update(*copy);
        }
    }

    // A reference to the drawing itself becomes a symbol of what it shows.
    void SelfReference(const SavedViewRec& detail, const TEntityRec& xref, const DetailComposition& placed) {
        Drawing* referenced = GetEntityDrawing(xref);
        if (!referenced) return;
        (void)CopyMissingSymbols(*referenced, drawing_);
        TEntityRec unplaced = xref;
        // The symbol is made with the reference at the identity matrix, so that its contents are
        // in their own coordinates. The reference's matrix is then applied once, in placing the
        // symbol. This changes the stored entity for a while, and the guard below puts its matrix
        // back on every way out.
        const Matrix own = xref.matrix;
        unplaced.matrix = Matrix{};
        ent_update(unplaced);
        const Finally replace([&unplaced, own] {
            unplaced.matrix = own;
            ent_update(unplaced);
        });
        TModeRec only = mode_init(drawing_);
        ModeSetSingleEntity(only, unplaced);
        const std::optional<TSymbolRec> symbol =
            CreateSymbolFromEntities(only, {}, ReferenceSymbolName(drawing_, xref, sheetName_));
        if (!symbol) return NoteShortfall();
        // The reference's own matrix comes first, then the detail's. No clip is passed, as the
        // reference's own is carried over below.
        const std::optional<TEntityRec> reference = Place(*symbol, {own * placed.matrix, placed.factor}, nullptr);
        if (!reference) return;
        TEntityRec clipped = *reference;
        TransformXClip(xref, clipped, placed.matrix);
        (void)detail;
    }

    std::optional<TEntityRec> Place(const TSymbolRec& symbol, const DetailComposition& placed,
                                    const SavedViewRec* clip) {
        TSymbolRec marked = symbol;
        // The mark is what DeleteUnusedComposedSymbols looks for when the sheet is composed again.
        if (AddAtrToChain(marked, TextAttrib(ComposedAttrib, sheetName_))) sym_update(marked);
        TEntityRec reference = InitEntity(EntityKind::SymbolRef);
        reference.symbolRef.name = symbol.name.view();
        reference.symbolRef.symbol = symbol.addr;
        reference.matrix = placed.matrix;
        TEntityStyleRec style = drawing_.Vars().style;
        // Works on a copy of the style, so that the drawing's current spacing stays as it is.
        style.spacing *= placed.factor;
        if (!AddEntityToLayer(drawing_, reference, style, layer_.addr)) {
            NoteShortfall();
            return std::nullopt;
        }
        // Comes after the reference has been added; WriteDetailClip changes only attributes, so
        // the record is stored after it.
        if (clip) {
            WriteDetailClip(*clip, placed.matrix, reference);
            ent_update(reference);
        }
        return reference;
    }

    Drawing& drawing_;
    std::string sheetName_;
    double scaleValue_;
    TLayerRec layer_;
    bool outOfRoom_ = false;
};

// The sheet's layer: the one of its name, emptied, or a new one like the current layer.
// A drawing that is full says so, rather than that it has all the layers that it may have.
Msg SheetLayerRefusal(LayerError error) {
    switch (error) {
    case LayerError::TooMany: return msg::SheetLayerNotMade;
    case LayerError::NoRoom: return msg::DrawingFull;
    }
    return msg::SheetLayerNotMade;  // a value that is none of them
}

Result<TLayerRec> SheetLayer(Drawing& drawing, std::string_view sheetName) {
    const std::string name = SheetLayerName(sheetName);
    if (std::optional<TLayerRec> existing = FindLayerByName(drawing, name)) {
        // Emptying comes first: until then the layer's own references would keep the old symbols
        // in use.
        lyr_clear(*existing);
        DeleteUnusedComposedSymbols(drawing, sheetName);
        return *existing;
    }
    Result<TLayerRec, LayerError> made = CreateLayer(drawing);
    if (!made) return Error{GetMsg(SheetLayerRefusal(made.error()))};
    CopyLayerSettings(CurrentLayerRec(drawing), *made);
    // Off whatever the current layer was; ComposeSheetLayer switches it on.
    made->on = false;
    DbPutLayer(*made);
    if (!StoreLayerNameAt(drawing, made->addr, name)) return Error{GetMsg(msg::DrawingFull)};
    // Read again, since `made` was filled before the name was stored.
    return GetLayerChecked(drawing, made->addr);
}

}  // namespace

DetailComposition ComposeTransform(const DetailFrame& frame, double sheetScaleValue) {
    // With scale values 0.64 for the detail and 0.32 for the sheet, s is 2. A sheet value of zero
    // or less leaves the detail at its own size.
    const double s = sheetScaleValue > 0 ? frame.scaleValue / sheetScaleValue : 1;
    Matrix matrix = setrot_about(frame.centre, Axis::Z, frame.angle) * frame.view;
    matrix = catscale(matrix, Point{s, s, s});
    // The move comes after the enlargement, so the origin has to be enlarged too: with s = 2 and
    // an origin of (10,5), that corner is at (20,10) by now and moves by (-20,-10) to (0,0).
    matrix = cattran(matrix, Point{-s * frame.origin.x, -s * frame.origin.y, 0});
    return {matrix, s};
}

DetailFrame FrameOf(const SavedViewRec& detail) {
    // Without a stored angle or centre the detail is not turned, and the centre is the zero point.
    // A clipped detail uses the view matrix kept with its clip.
    return {.angle = DetailAngle(detail).value_or(0),
            .centre = PointAttribOr(detail, "ZK-PLOT_CENT", {}),
            .view = detail.clipOn ? detail.clipViewMatrix : detail.entityMatrix,
            .scaleValue = ScaleValue(detail.drawing->Vars().lists.scales, detail.scaleIndex),
            .origin = {detail.originX, detail.originY}};
}

void WriteDetailClip(const SavedViewRec& detail, const Matrix& matrix, TEntityRec& ent) {
    for (const std::string_view name : {XClipMinAttrib, XClipMaxAttrib, XClipOnAttrib, XClipNoZAttrib}) {
        DelAtrsNamed(ent, name);
    }
    // The numbered corner points of an older clip go as well, from 0 up to the first number that
    // has none.
    for (int n = 0; DelAtrsNamed(ent, XClipPointAttrName(n)); ++n) {
    }
    Box box;
    // Grown from both corners, because a turn can swap them: a half turn about zero takes (0,0)
    // and (4,2) to (0,0) and (-4,-2), and the box then runs from (-4,-2) to (0,0).
    box.Grow(xform_pnt(detail.clipMin, matrix));
    box.Grow(xform_pnt(detail.clipMax, matrix));
    AddAtrToChain(ent, PointAttrib(XClipMinAttrib, box.min));
    AddAtrToChain(ent, PointAttrib(XClipMaxAttrib, box.max));
    AddAtrToChain(ent, IntegerAttrib(XClipOnAttrib, 1));
    if (detail.clipIgnoresZ) AddAtrToChain(ent, IntegerAttrib(XClipNoZAttrib, 1));
}

Result<> ComposeSheetLayer(Drawing& drawing, int sheet, double sheetScaleValue) {
    const std::string sheetName = GetSheetName(drawing, sheet);
    TDrawingVars& vars = drawing.Vars();
    const CurrentViewVars view = vars.view;
    const LayerChoice layers = CurrentLayerChoice(drawing);
    const Override quiet(vars.layers.redrawOnSwitch, false);
    WrtReport(GetMsg(msg::ComposingBefore) + sheetName + GetMsg(msg::ComposingAfter), Repaint::Now);

    Transaction step(drawing);
    // Compared again after the last detail, so that a refusal also counts where no caller looked
    // at the result, as with the clip attributes.
    const std::uint64_t refusedBefore = drawing.Store().AllocationsRefused();
    const Result<TLayerRec> layer = SheetLayer(drawing, sheetName);
    if (!layer) return layer.error();
    // Set up before the first layer is switched, so that every return from here on brings back the
    // view and the layers.
    const Finally restore([&] {
        vars.view = view;
        ApplyLayerChoice(drawing, layers);
    });
    for (TLayerRec each : Layers(drawing)) {
        each.on = each.addr == layer->addr;
        DbPutLayer(each);
    }
    SetCurrentLayer(drawing, layer->addr);

    Composer composer(drawing, sheet, sheetScaleValue, *layer);
    for (const SavedViewRec& detail : SheetDetails(drawing, sheet)) composer.Detail(detail);
    // A detail that found no room in the drawing is not on the sheet whole, so that the step is taken back.
    if (composer.RanOutOfRoom() || drawing.Store().AllocationsRefused() != refusedBefore) {
        return Error{GetMsg(msg::DrawingFull)};
    }
    // The returns above leave without this, which takes back the layer, its symbols and its copies
    // together.
    step.Commit();
    return {};
}

}  // namespace zk
