/*
 * Finds or makes the layer for an entity that moves into a symbol or out of one. A layer with the
 * same full name is used again; otherwise a copy is appended to the drawing's chain or to that of
 * the symbols. On the way in, the symbol layer is also reset and its material translated. On the
 * way out, the current layer is the last resort.
 */
#include "kernel/model/symbols/symbol_layers.h"

#include "base/text/strings.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbols.h"

namespace zk {
namespace {

constexpr std::string_view LayerZero = "0";

// The source is passed by value, so switching it on affects only the new copy. A layer that is
// found is returned as it is, even if it is off.
std::optional<TLayerRec> FindOrCopy(Drawing& target, LayerChain chain, TLayerRec source) {
    if (auto found = FindLayerByName(target, GetFullLayerName(source), chain)) return found;
    source.on = true;
    return CopyLayerIntoChain(target, chain, source);
}

// A new layer takes the settings of the current one, but is on even when the current layer is off.
std::optional<TLayerRec> FindOrCreateLayerZero(Drawing& target) {
    if (auto found = FindLayerByName(target, LayerZero)) return found;
    auto layer = CreateLayer(target);
    if (!layer) return std::nullopt;
    CopyLayerSettings(CurrentLayerRec(target), *layer);
    layer->on = true;
    DbPutLayer(*layer);
    StoreLayerName(*layer, LayerZero);
    return *layer;
}

// Stands in for a layer that is lost.
TLayerRec MakeDefaultLayer(Drawing& scratch) {
    TLayerRec layer = DbNewLayer(scratch).value();
    StoreLayerName(layer, DefaultLayerName());
    return layer;
}

std::optional<TLayerRec> SymbolLayerLike(Drawing& target, const TLayerRec& source, AlsoInDrawing also) {
    // The outcome of this step does not affect the result, which depends on the symbols' chain
    // alone.
    if (also == AlsoInDrawing::Yes) FindOrCopy(target, LayerChain::OfDrawing, source);
    std::optional<TLayerRec> layer = FindOrCopy(target, LayerChain::OfSymbols, source);
    if (!layer) return std::nullopt;
    // A material is an index that belongs to the source's drawing, so it has to be translated
    // before the target can use it.
    if (source.material != NoMaterial)
        layer->material = TranslateMaterialIndex(*source.drawing, target, source.material);
    // This reset applies to a layer that was found as well as to a fresh copy.
    layer->on = true;
    layer->lock = LayerLock::Unlocked;
    layer->entities = {};
    layer->entCount = 0;
    DbPutLayer(*layer);
    return layer;
}

// The member pointer picks the limit to test. A limit of 0 means that there is none, and the
// search ends at the first entity whose layer has one.
bool SymbolHasLimit(const TEntityRec& reference, int ScaleRange::*limit) {
    const std::optional<TSymbolRec> symbol = SymbolOf(reference);
    return symbol && SymbolEntities(*symbol).Find([&](const TEntityRec& ent) {
        const std::optional<TLayerRec> layer = DbGetLayer(*ent.drawing, ent.layer);
        return layer && GetLayerScaleRange(*layer).*limit != 0;
    });
}

}  // namespace

std::string DefaultLayerName() {
    const std::string name(Trim(GetMsg(msg::SymbolLayerName)));
    // A message that is empty or blank gives "0".
    return name.empty() ? std::string(LayerZero) : name;
}

std::optional<TLayerRec> CopyLayerIntoChain(Drawing& target, LayerChain chain, const TLayerRec& source) {
    std::optional<TLayerRec> copy = DbCopyLayerRec(target, source, {.keepName = true, .attributes = true});
    if (!copy) return std::nullopt;
    if (chain == LayerChain::OfDrawing) {
        // Only a layer in the drawing's own chain is given a new number.
        copy->number = numlayer(target);
        DbPutLayer(*copy);
    }
    DbLinkLayerLast(*copy, EndsOf(target, chain));
    return copy;
}

std::optional<TLayerRec> FindOrCopyEntityLayer(Drawing& target, const TEntityRec& ent, AlsoInDrawing also) {
    if (const auto source = DbGetLayer(*ent.drawing, ent.layer)) return SymbolLayerLike(target, *source, also);
    Drawing scratch;
    return SymbolLayerLike(target, MakeDefaultLayer(scratch), also);
}

TLayerRec CopyEntityLayerToCurrent(Drawing& target, const TEntityRec& ent) {
    std::optional<TLayerRec> layer = DbGetLayer(*ent.drawing, ent.layer);
    if (layer) {
        // An unnamed layer is not matched by its name; its entities go to layer "0".
        const bool unnamed = GetFullLayerName(*layer) == UnnamedLayer;
        layer = unnamed ? FindOrCreateLayerZero(target) : FindOrCopy(target, LayerChain::OfDrawing, *layer);
    }
    return layer ? *layer : CurrentLayerRec(target);
}

bool SymbolHasMinScaleLayer(const TEntityRec& reference) { return SymbolHasLimit(reference, &ScaleRange::minimum); }

bool SymbolHasMaxScaleLayer(const TEntityRec& reference) { return SymbolHasLimit(reference, &ScaleRange::maximum); }

}  // namespace zk
