/*
 * Turns an xref of the current drawing into entities of that drawing, in one of two ways. BindXRef
 * checks the xref, then runs either Binder, which walks the layers of the referenced drawing and
 * copies their entities through the combined matrix, or AsSymbol, which makes a symbol of what the
 * xref shows and may place a reference to it. Binder calls BindXRef again for nested xrefs, hands
 * its combined matrix down and folds their results into its own. Shortfalls and new addresses
 * gather in BindOutcome, and the outermost call deletes the xref only if nothing fell short.
 */
#include "layers/xrefs/binding.h"

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/store/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/create/create_symbol.h"

namespace zk {
namespace {

constexpr double XRefSpacing = 384;  // the spacing at which an xref draws line types as its drawing does
constexpr std::size_t FullNameLength = 81;

// The cut comes after trimming, so two names that differ only beyond the 81st character count as
// the same layer.
std::string NameKey(std::string_view name) { return UpperCase(Trim(name)).substr(0, FullNameLength); }

// The kinds whose copies take over the xref's keepReadable in CopyEntities; copies of other kinds
// keep the value they came with.
bool TakesTextFlag(EntityKind kind) {
    return kind == EntityKind::Text || kind == EntityKind::SymbolRef || kind == EntityKind::AttribText;
}

// A layer of the current drawing like the xref's, on when it is to be shown.
std::optional<TLayerRec> CreateBoundLayer(const TLayerRec& source, bool on) {
    Drawing& host = CurrentDrawing();
    auto created = CreateLayer(host);
    if (!created) return std::nullopt;
    TLayerRec layer = *created;
    CopyLayerSettings(source, layer);
    // From here on the new layer departs from its source, so these lines follow CopyLayerSettings.
    // The count and chain start empty because the source's describe entities stored in another
    // drawing.
    layer.lock = LayerLock::Unlocked;
    layer.on = on;
    layer.entCount = 0;
    layer.entities = {};
    // A material index holds within one drawing only, so it is translated for the host.
    layer.material = TranslateMaterialIndex(*source.drawing, host, source.material);
    lyr_put(layer);
    if (!StoreLayerName(layer, GetFullLayerName(source))) return std::nullopt;
    return GetLayerChecked(CurrentDrawing(), layer.addr);
}

// The attributes of the xref's layer replace those of the same names.
void CopyLayerAttributes(const TLayerRec& source, TLayerRec& target) {
    // Deleting before the chain is appended keeps a name from occurring twice. Attributes that
    // only the target has stay.
    for (const TAttribRec& attribute : Attributes(source)) DelAtrsNamed(target, attribute.name.str());
    (void)CopyAtrChain(source, target);
    lyr_put(target);
}

// How an entity that no matrix transforms whole comes onto the host: transformed by its kind, or scaled, rotated and
// moved by the parts of the matrix, as binds once were.
enum class KindBind : bool { ByKind, ByParts };

KindBind KindBindOfSettings() {
    return Read_Ini_Bool("General", "XREF_OLDBIND", false) ? KindBind::ByParts : KindBind::ByKind;
}

void TransformCopy(TEntityRec& copy, const Matrix& matrix, const MatrixParts& parts, double spacing,
                   KindBind kindBind) {
    if (EntKindTranOk(copy.kind)) {
        // The hatch stays out of the transform here and in the branch by parts, because
        // TransformHatchDefByXRef then adapts it from the xref's angle and spacing; otherwise it
        // would change twice.
        TransformEntity(copy, matrix, {.hatch = Hatch::Stays});
        TransformHatchDefByXRef(copy, matrix, parts.angle, spacing);
    } else if (kindBind == KindBind::ByParts) {
        // The move comes last, or the offset would be scaled and turned too. With scale 2, a
        // quarter turn and origin (10, 0), the point (1, 0) goes to (2, 0), then (0, 2), then (10,
        // 2).
        EnlargeEntity(copy, {}, parts.scales, Hatch::Stays);
        RotateEntity(copy, {}, parts.angle, Hatch::Stays);
        MoveEntity(copy, parts.origin, Hatch::Stays);
        TransformHatchDefByXRef(copy, matrix, parts.angle, spacing);
    } else {
        TransformEntityByKind(copy, matrix, {.keepReadable = copy.keepReadable});
    }
}

class Binder {
public:
    // The xref's drawing must be loaded, since shown_ dereferences it; BindXRef checks that first.
    // The arguments are kept by reference and have to outlive the Binder.
    Binder(const TEntityRec& xref, const BindOptions& options, BindOutcome& outcome)
        : xref_(xref),
          options_(options),
          outcome_(outcome),
          shown_(*GetEntityDrawing(xref)),
          kindBind_(KindBindOfSettings()) {}

    void OntoLayers() {
        // The xref's own matrix acts first, then the one handed in, which for a nested xref is
        // that of its holder. A nested xref moved by (5, 0) inside one moved by (100, 0) thus
        // lands at (105, 0).
        const Matrix combined = xref_.matrix * options_.matrix;
        if (!xref_.nestingOff) BindNested(combined);
        (void)CopyMissingSymbols(shown_, CurrentDrawing());
        const MatrixParts parts = MatrixScaleRotation(combined);
        for (const TLayerRec& layer : Layers(shown_)) {
            // A layer is listed when the xref has an attribute for it. Without listedOnly the
            // unlisted layers come across too, but those created for them are off.
            const bool listed = FindXRefLayerAttr(xref_, layer).has_value();
            if (options_.listedOnly && !listed) continue;
            auto target = TargetFor(layer, options_.listedOnly || listed);
            // A layer that can't be made spoils the outcome, yet the remaining layers are still
            // copied.
            if (!target) {
                outcome_.whole = false;
                continue;
            }
            if (!layer.attributes.empty()) CopyLayerAttributes(layer, *target);
            CopyEntities(layer, *target, combined, parts);
        }
    }

private:
    void BindNested(const Matrix& combined) {
        for (TEntityRec nested : XRefsOf(shown_)) {
            // Passing over an xref to its own drawing keeps the recursion from running without
            // end.
            if (nested.xref.space < 1 || IsSelfXRef(nested)) continue;
            if (options_.listedOnly && !FindXRefLayerAttr(xref_, GetLayerChecked(shown_, nested.layer))) continue;
            // With nested set, BindXRef neither deletes this xref, which belongs to the referenced
            // drawing, nor reports a shortfall. Both are left to the outermost call.
            const BindOutcome inner = BindXRef(
                nested, {.listedOnly = options_.listedOnly, .matrix = combined, .deleteXRef = true, .nested = true});
            outcome_.whole = outcome_.whole && inner.whole;
            outcome_.added.insert(outcome_.added.end(), inner.added.begin(), inner.added.end());
        }
    }

    // A layer that already has the full name is reused as it stands, so `on` matters only for a
    // new one.
    std::optional<TLayerRec> TargetFor(const TLayerRec& source, bool on) const {
        if (const auto found = FindCurrentLayerByFullName(GetFullLayerName(source)))
            return GetLayerChecked(CurrentDrawing(), *found);
        return CreateBoundLayer(source, on);
    }

    void CopyEntities(const TLayerRec& source, TLayerRec& target, const Matrix& combined, const MatrixParts& parts) {
        for (const TEntityRec& ent : EntityChain(shown_, source.entities.first)) {
            // The next is asked for while this one is copied: by now the drawing of a large xref has left the caches.
            PrefetchEntity(shown_.Store(), ent.next);
            // Nested xrefs are the business of BindNested; with nestingOff they are left out
            // altogether.
            if (ent.kind == EntityKind::XRef) continue;
            auto copy = DbCopyEntity(target, ent);
            if (!copy) {
                outcome_.whole = false;
                continue;
            }
            if (TakesTextFlag(copy->kind)) copy->keepReadable = xref_.keepReadable;
            // The layer is stored after each copy and read again at the end of the round, so that
            // the record in hand agrees with the stored one when the next entity is added.
            lyr_put(target);
            // At an xref spacing of 768 the copy's spacing doubles, 768 / 384 = 2; at 384 it
            // stays.
            copy->spacing *= xref_.spacing / XRefSpacing;
            TransformCopy(*copy, combined, parts, xref_.spacing, kindBind_);
            if (!ent_update(*copy)) outcome_.whole = false;
            // A group that ends in the source ends on the target layer too, so that later copies
            // don't join it.
            if (ent.groupEnd) StopGroupOnLayer(target.addr);
            target = GetLayerChecked(CurrentDrawing(), target.addr);
            // Copies on a layer that is off are made but not listed for drawing.
            if (target.on) outcome_.added.push_back(copy->addr);
        }
    }

    const TEntityRec& xref_;
    const BindOptions& options_;
    BindOutcome& outcome_;
    Drawing& shown_;
    // Read once for the bind rather than for each of its entities: nothing changes the settings while it runs.
    const KindBind kindBind_;
};

void AsSymbol(TEntityRec& xref, const BindOptions& options, BindOutcome& outcome) {
    CopySymbolsForBind(xref);
    const Matrix combined = xref.matrix * options.matrix;
    xref = GetEntityOrFail(xref.addr);
    // The symbol is made while the stored xref has the identity matrix. Otherwise the placement
    // would count twice, in the symbol's entities and again in the reference.
    xref.matrix = {};
    StoreEntityRecord(xref);
    const auto symbol = BindXRefAsSymbol(xref);
    // The matrix goes back before the result is tested, so a failure doesn't leave the xref at the
    // identity. It is the combined one, with options.matrix included.
    xref = GetEntityOrFail(xref.addr);
    xref.matrix = combined;
    StoreEntityRecord(xref);
    if (!symbol) {
        outcome.whole = false;
        return;
    }
    // Deleting the xref also calls for a reference, so that something stands in its place.
    if (options.placeInstance || options.deleteXRef) {
        const auto reference = PlaceBoundSymbol(xref, *symbol, combined);
        if (!reference) {
            outcome.whole = false;
            return;
        }
        outcome.added.push_back(reference->addr);
    }
}

}  // namespace

std::optional<TEntityRec> PlaceBoundSymbol(const TEntityRec& xref, const TSymbolRec& symbol, const Matrix& matrix) {
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = symbol.name;
    reference.symbolRef.symbol = symbol.addr;
    reference.matrix = matrix;
    reference.keepReadable = xref.keepReadable;
    if (!AddEntityToLayer(reference, CurrentDrawing().Vars().style, xref.layer)) return std::nullopt;
    if (!TransformXClip(xref, reference, {})) return std::nullopt;
    return reference;
}

BindOutcome BindXRef(TEntityRec& xref, const BindOptions& options) {
    BindOutcome outcome;
    if (xref.kind != EntityKind::XRef || !IsEntityDrawingLoaded(xref)) return outcome;
    // Emptiness stops only the bind as a symbol; onto layers, an empty xref still counts as bound
    // and its layers are brought over.
    if (options.asSymbol && XRefIsEmpty(xref)) return outcome;
    outcome.bound = true;
    if (options.asSymbol) {
        AsSymbol(xref, options, outcome);
    } else {
        Binder(xref, options, outcome).OntoLayers();
    }
    if (options.deleteXRef && !options.nested) {
        if (outcome.whole) {
            // The record is read afresh, because the bind may have stored changes since the caller
            // read its own.
            TEntityRec stored = GetEntityOrFail(xref.addr);
            ent_del(stored);
        } else {
            wrterri(msg::DrawingFull);
        }
    }
    return outcome;
}

std::optional<TSymbolRec> BindXRefAsSymbol(const TEntityRec& xref) {
    Drawing& host = CurrentDrawing();
    TModeRec mode = mode_init(host);
    // Narrows the search to this one xref, so that nothing else of the host enters the symbol.
    ModeSetSingleEntity(mode, xref);
    return CreateSymbolFromEntities(mode, {}, XRefSymbolName(host, xref));
}

void CopySymbolsForBind(const TEntityRec& xref) {
    Drawing* shown = GetEntityDrawing(xref);
    if (!shown) return;
    (void)CopyMissingSymbols(*shown, CurrentDrawing());
    if (xref.nestingOff) return;
    for (const TEntityRec& nested : XRefsOf(*shown)) {
        if (!IsEntityDrawingLoaded(nested) || IsSelfXRef(nested)) continue;
        // A nested xref on an unlisted layer is passed over with everything inside it.
        if (FindXRefLayerAttr(xref, GetLayerChecked(*shown, nested.layer))) CopySymbolsForBind(nested);
    }
}

std::optional<lgl_addr> FindCurrentLayerByFullName(std::string_view name) {
    const std::string wanted = NameKey(name);
    // Layers made earlier in the same bind are found as well, so xrefs whose layers share a full
    // name end up on one layer.
    for (const TLayerRec& layer : Layers(CurrentDrawing())) {
        if (NameKey(GetFullLayerName(layer)) == wanted) return layer.addr;
    }
    return std::nullopt;
}

// For an xref of spacing 768 turned by 30 degrees, a hatch of scale 1 and angle 15 becomes one of
// scale 2 and angle 45, and its origin moves with the matrix. An entity without a hatch is left
// alone.
void TransformHatchDefByXRef(TEntityRec& ent, const Matrix& matrix, double rotation, double xrefSpacing) {
    auto hatch = GetHatchDefinition(ent);
    if (!hatch) return;
    hatch->scale *= xrefSpacing / XRefSpacing;
    hatch->angle += rotation;
    hatch->origin = xform_2d(hatch->origin, matrix);
    (void)ReplaceHatchDefinition(ent, *hatch);
}

}  // namespace zk
