/*
 * Turns a symbol reference into placed copies of the entities of its symbol.
 * ExplodeSymbolReference() drives the work: for each entity LayerAdmits() decides whether it takes
 * part, TargetLayer() where it goes, CopyOnto() adds it and Place() moves it to where the
 * reference showed it. The first copy that fails ends the loop; the copies already made stay, and
 * so does the reference. The reference is deleted only after a whole explosion, and only when the
 * options ask for it.
 */
#include "symbols/explode/symbol_explode.h"

#include "base/settings/preferences.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/walks/contents.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

namespace {

// Whether the entity's layer lets it into copies for the views asked.
bool LayerAdmits(Drawing& drawing, const TEntityRec& ent, const SymbolExplodeOptions& options) {
    const std::optional<TLayerRec> layer = DbGetLayer(*ent.drawing, ent.layer);
    if (!layer) return true;
    if (!ZoomWithinRange(drawing.Vars(), GetLayerScaleRange(*layer))) return false;
    // With the limits switched off, or with both views or neither asked for, the views do not
    // filter.
    if (!drawing.Vars().display.layerViewLimits || options.plan == options.in3d) return true;
    const LayerViews views = GetLayerShow2D3DOnly(*layer);
    // The two views are not mirror images: plan alone takes every layer except those limited to
    // 3D, while 3D alone takes just the layers limited to 3D. An entity on an unlimited layer
    // therefore counts as plan.
    return options.plan ? !views.only3d : views.only3d;
}

// The layer by view of 1.113's explode: named for the view that the entity's layer is limited to, if any.
lgl_addr ViewLayer(Drawing& drawing, const TEntityRec& ent, const SymbolExplodeOptions& options) {
    const std::optional<TLayerRec> own = DbGetLayer(*ent.drawing, ent.layer);
    if (!own) return drawing.Vars().layers.current;
    const LayerViews views = GetLayerShow2D3DOnly(*own);
    // A layer "Doors" limited to plan gives "2d_Doors" when the plan is asked for. A layer without
    // a matching limit gets no prefix and keeps its own name rule below.
    const char* prefix = views.only2d && options.plan ? "2d_" : views.only3d && options.in3d ? "3d_" : nullptr;
    if (!prefix) return CopyEntityLayerToCurrent(drawing, ent).addr;
    const std::string name = prefix + GetFullLayerName(*own);
    // A layer of that name is used again, so repeated explosions gather on it instead of making
    // numbered ones.
    if (const lgl_addr found = DbFindLayer(drawing, name)) return found;
    std::optional<TLayerRec> made = DbCopyLayerRec(drawing, *own);
    if (!made) return drawing.Vars().layers.current;
    DbLinkLayerLast(*made, EndsOf(drawing, LayerChain::OfDrawing));
    if (!StoreLayerName(*made, name)) return drawing.Vars().layers.current;
    return made->addr;
}

// The layer of the drawing that a copy of the symbol's entity goes to by the layer rule.
lgl_addr RuleLayer(Drawing& drawing, const TEntityRec& reference, const TEntityRec& ent, ExplodedLayer layer) {
    const lgl_addr current = drawing.Vars().layers.current;
    switch (layer) {
    case ExplodedLayer::Current: return current;
    case ExplodedLayer::OfReference: return reference.layer;
    case ExplodedLayer::ByName: {
        const TLayerRec named = CopyEntityLayerToCurrent(drawing, ent);
        // By name, a locked layer gives way to the current one. The reference's own layer is not
        // tested here; CopyOnto() asks MayChangeLayer() for whichever layer is chosen.
        return named.lock == LayerLock::Unlocked ? named.addr : current;
    }
    }
    return current;  // a setting from a damaged file
}

// A layer that is locked leaves the copy on the current layer.
lgl_addr TargetLayer(Drawing& drawing, const TEntityRec& reference, const TEntityRec& ent,
                     const SymbolExplodeOptions& options) {
    // With byViewLayers set, options.layer plays no part in the choice of layer.
    if (!options.byViewLayers) return RuleLayer(drawing, reference, ent, options.layer);
    const lgl_addr layer = ViewLayer(drawing, ent, options);
    const std::optional<TLayerRec> found = DbGetLayer(drawing, layer);
    return found && found->lock == LayerLock::Unlocked ? layer : drawing.Vars().layers.current;
}

// Gives nothing when the layer may not be changed or the copy cannot be made. The layer record is
// written back only after a copy succeeded, since adding the copy changes it.
std::optional<TEntityRec> CopyOnto(Drawing& drawing, lgl_addr layer, const TEntityRec& source) {
    if (!MayChangeLayer(drawing, layer)) return std::nullopt;
    TLayerRec home = GetLayerChecked(drawing, layer);
    std::optional<TEntityRec> copy = DbCopyEntity(home, source);
    if (copy) DbPutLayer(home);
    return copy;
}

// Kinds that can take a whole matrix are transformed and written back in one call. The others are
// transformed by kind, with the reference's flags passed along, and need the ent_update() at the
// end to be stored.
void Place(TEntityRec& copy, const TEntityRec& reference, const Matrix& placement) {
    if (EntKindTranOk(copy.kind)) {
        // Two reversals cancel out: a reversed entity in a reversed reference ends up not
        // reversed.
        if (reference.reversed) copy.reversed = !copy.reversed;
        TransformEntity(copy, placement, {.writeBack = true});
        return;
    }
    TransformEntityByKind(copy, placement, {.keepReadable = reference.keepReadable, .reversed = reference.reversed});
    (void)ent_update(copy);
}

// Outside a reference an attribute text shows its tag, so the value goes there.
void ShowValueAsTag(TEntityRec& copy, const TEntityRec& reference) {
    // The value is looked up through a scratch copy bound to the reference, so the stored copy
    // itself never becomes bound.
    TEntityRec bound = copy;
    BindToReference(bound, reference);
    const std::string value = GetAttTextValue(bound, HiddenValues::Show);
    if (WriteTextBlock(*copy.drawing, copy.text.field.tag, value)) (void)ent_update(copy);
}

}  // namespace

// A reference whose symbol cannot be found returns at once, before anything on the screen or in
// the drawing is touched.
SymbolExplosion ExplodeSymbolReference(TEntityRec& reference, const SymbolExplodeOptions& options) {
    const std::optional<TSymbolRec> symbol = SymbolOf(reference);
    if (!symbol) return {};
    Drawing& drawing = *reference.drawing;
    const TimeStampUpdate update;
    // The reference leaves the screen before its pieces appear, and is drawn again at the end if
    // it stays.
    EraseFromScreen(reference, Redraw{DbLayerIsOn(drawing, reference.layer)});
    // options.after is joined to the placement once, so Place() applies both in a single step.
    const Matrix placement = SymbolPlacement(drawing, reference, InSymbol::No) * options.after;
    // A reference that follows the plot scale widens its dashes with it.
    const double dashFactor =
        reference.plotSized && Prefs().lockScaleForSymbols ? ScaleByDrawingScale(drawing, 1) : 1.0;
    const lgl_addr current = drawing.Vars().layers.current;
    if (options.layer == ExplodedLayer::Current) StopGroupOnLayer(drawing, current);

    SymbolExplosion result{.whole = true};
    for (TEntityRec ent : SymbolEntities(*symbol)) {
        // Only entities with material 0 take the material of their layer. It is set on the loop's
        // own copy, so the symbol keeps its entities as they were, and it must happen before
        // CopyOnto() copies from it.
        if (options.materialFromLayer && ent.material == 0) {
            if (const std::optional<TLayerRec> layer = DbGetLayer(drawing, ent.layer)) ent.material = layer->material;
        }
        if (!LayerAdmits(drawing, ent, options)) continue;
        const lgl_addr layer = TargetLayer(drawing, reference, ent, options);
        std::optional<TEntityRec> copy = CopyOnto(drawing, layer, ent);
        if (!copy) {
            result.whole = false;
            break;
        }
        ++result.copied;
        // Dashes are scaled before Place(), which writes the copy back. Spacing 2 with a factor of
        // 3 gives 6, and a reference spacing of 0.5 then makes it 3. A reference spacing of zero
        // leaves the 6, because multiplying by it would wipe out the pattern.
        copy->spacing *= dashFactor;
        if (reference.spacing > 1e-12 && copy->spacing > 1e-12) copy->spacing *= reference.spacing;
        Place(*copy, reference, placement);
        if (copy->kind == EntityKind::AttribText && !options.keepAttributeTags) ShowValueAsTag(*copy, reference);
        // The end of a group is carried over one entity at a time, so the groups inside the symbol
        // survive. It is set by address after the copy was written back, and the drawing step
        // below reads the entity again.
        if (ent.groupEnd && options.keepGroups) DbSetGroupEnd(drawing, copy->addr, true);
        DrawOnScreen(DbGetEntityOrFail(drawing, copy->addr), Redraw{DbLayerIsOn(drawing, layer)});
    }
    if (options.layer == ExplodedLayer::Current) StopGroupOnLayer(drawing, current);
    if (result.whole && options.deleteReference) {
        (void)ent_del(reference);
    } else {
        DrawOnScreen(reference, Redraw{DbLayerIsOn(drawing, reference.layer)});
    }
    return result;
}

}  // namespace zk
