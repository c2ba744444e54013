/*
 * Stores layer names that may be longer than the record's field, and finds layers by them. The
 * front of a name sits in the record and the rest in an attribute, so both must be read and
 * written together. Lookups go through a finder kept with each drawing, which remembers addresses
 * by upper-case name and falls back on walking the chain. Storing a name empties that memory
 * before the references are told.
 */
#include "kernel/model/layers/names.h"

#include <unordered_map>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layer_hooks.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

// A drawing's slot: where names were last seen. Undo renames and unlinks layers without telling it, so what it says
// is checked before it is believed.
class LayerFinder {
public:
    explicit LayerFinder(Drawing& drawing) : drawing_(drawing) {}

    std::optional<TLayerRec> Find(LayerChain chain, std::string_view name) {
        const std::uint64_t freed = drawing_.Store().BlocksFreed();
        // A freed block can be used again for something else, so addresses noted before the count
        // changed are all dropped. The exchange also keeps the new count for the next call.
        if (std::exchange(blocksFreed_, freed) != freed) Forget();
        const std::string key = UpperCase(name);
        if (auto layer = Recall(chain, key)) return layer;
        return Search(chain, key);
    }

    void Forget() { seen_.clear(); }

private:
    std::optional<TLayerRec> Recall(LayerChain chain, const std::string& key) {
        const auto hint = seen_[chain].find(key);
        if (hint == seen_[chain].end()) return std::nullopt;
        const std::optional<TLayerRec> layer = DbGetLayer(drawing_, hint->second);
        // The address must still give a layer, the layer must still hang in its chain, and it must
        // still bear the name. If one of these fails, other notes may be outdated too, so all go
        // and the chain is searched.
        if (layer && IsLinked(chain, *layer) && EqualNoCase(GetFullLayerName(*layer), key)) return layer;
        Forget();
        return std::nullopt;
    }

    // Notes each layer that it passes and stops at the match. An entry that exists is not
    // replaced, so the first of two layers with one name wins. A missing name is not remembered,
    // and costs a full walk each time.
    std::optional<TLayerRec> Search(LayerChain chain, const std::string& key) {
        const ChainRange<TLayerRec> layers(drawing_, EndsOf(drawing_, chain).first, DbGetLayer, &TLayerRec::next);
        return layers.Find([&](const TLayerRec& layer) {
            return seen_[chain].try_emplace(UpperCase(GetFullLayerName(layer)), layer.addr).first->first == key;
        });
    }

    // An unlinked layer can still be readable, with its old links. What counts is whether its
    // neighbour, or the chain's head when it has none before it, still points to it.
    bool IsLinked(LayerChain chain, const TLayerRec& layer) const {
        const std::optional<TLayerRec> previous = DbGetLayer(drawing_, layer.prev);
        return (previous ? previous->next : EndsOf(drawing_, chain).first) == layer.addr;
    }

    Drawing& drawing_;
    std::unordered_map<LayerChain, std::unordered_map<std::string, lgl_addr>> seen_;
    std::uint64_t blocksFreed_ = 0;
};

// An empty rest removes the attribute, or the end of an earlier, longer name would stay attached.
// A rest that is already stored is not written again.
bool StoreRestOfName(TLayerRec& layer, std::string_view rest) {
    if (rest.empty()) {
        DelAtrsNamed(layer, LayerNameRestAttrib);
        return true;
    }
    const std::optional<TAttribRec> stored = AtrFindInChain(layer, LayerNameRestAttrib);
    return (stored && stored->text == rest) || PutAttrib(layer, TextAttrib(LayerNameRestAttrib, rest));
}

}  // namespace

std::string GetFullLayerName(const TLayerRec& layer) {
    std::string name = layer.name.str();
    const std::optional<TAttribRec> rest = AtrFindInChain(layer, LayerNameRestAttrib);
    // Padding restores blanks at the split. If the field held 6 characters, "Lower floor" would be
    // "Lower " and "floor", and would come back as "Lowerfloor" without it.
    if (rest && IsTextKind(rest->kind)) name = strpad(name, ShortLayerNameLength) + rest->text.str();
    return std::string(Trim(name));
}

std::string GetLayerNameAt(Drawing& drawing, lgl_addr layer, LayerNameForm form) {
    const std::optional<TLayerRec> record = DbGetLayer(drawing, layer);
    if (!record) return {};
    return form == LayerNameForm::Full ? GetFullLayerName(*record) : std::string(Trim(record->name));
}

bool StoreLayerName(TLayerRec& layer, std::string_view name, LayerNameForm form) {
    if (!StoreLayerNameAt(*layer.drawing, layer.addr, name, form)) return false;
    // Brings the caller's copy up to date, which also drops changes in it that were never put
    // back.
    layer = GetLayerChecked(*layer.drawing, layer.addr);
    return true;
}

bool StoreLayerNameAt(Drawing& drawing, lgl_addr layer, std::string_view name, LayerNameForm form) {
    const std::size_t limit = form == LayerNameForm::Full ? MaxLayerNameLength : ShortLayerNameLength;
    // Trimmed again after the cut, which can leave a blank at the end.
    const std::string_view newName = Trim(Trim(name).substr(0, limit));
    std::optional<TLayerRec> record = DbGetLayer(drawing, layer);
    if (!record || newName.empty()) return false;

    const std::string oldName = GetFullLayerName(*record);
    // The rest goes first because storing it can fail, and the record's name is then still the old
    // one. The start is held to the name's size, as substr throws beyond it; a short name gives an
    // empty rest.
    if (!StoreRestOfName(*record, newName.substr(std::min(newName.size(), ShortLayerNameLength)))) return false;
    record->name = strpad(newName, ShortLayerNameLength);
    DbPutLayer(*record);
    drawing.Get<LayerFinder>().Forget();

    // No reference can list a layer that is only now getting its first name.
    const bool renamed = oldName != newName && oldName != UnnamedLayer;
    // The names are compared with their case, so "roof" to "Roof" is a renaming too. The lookup
    // makes sure that the layer can be found under its new name, and only the current drawing
    // passes the news on.
    if (renamed && &drawing == FindCurrentDrawing() && FindLayerByName(drawing, newName)) {
        LayerFloorHooks().renamed(drawing, oldName, newName);
    }
    return true;
}

// A reference into the store's heads, so a caller that changes it changes the chain itself.
ChainEnds& EndsOf(Drawing& drawing, LayerChain chain) {
    ChainHeads& heads = drawing.Store().heads;
    return chain == LayerChain::OfDrawing ? heads.layers : heads.symbolTable.layers;
}

std::optional<TLayerRec> FindLayerByName(Drawing& drawing, std::string_view name, LayerChain chain) {
    return drawing.Get<LayerFinder>().Find(chain, name);
}

}  // namespace zk
