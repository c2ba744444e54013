/*
 * Makes one random edit at a time, on the drawing through the kernel's own functions and on the
 * plain model by hand, so that a test can compare the two. What ties them together is position:
 * the n-th layer or entity of the model is the n-th in the drawing's chain, and Pick relies on
 * that to find the record for a model entry. Each edit must therefore put things where the kernel
 * puts them, at the end of a chain or behind an anchor. Edits that find nothing suitable return
 * without a change.
 */
#include "kernel/journal/random_editor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "kernel/journal/journal.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/blob.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {

using enum EntityKind;

RandomEditor::RandomEditor(Drawing& drawing, PlainDrawing& model, std::mt19937& random)
    : drawing_(drawing), model_(model), random_(random) {
    // The layer that symbol entities are put on is set up without a record, so no Undo can take it
    // away while symbolLayer_ still refers to it.
    const Unrecorded quiet(drawing);
    symbolLayer_ = CopyLayerIntoChain(drawing, LayerChain::OfSymbols, LayerAt(0)).value().addr;
}

void RandomEditor::Edit() {
    using Self = RandomEditor;
    // An edit is as likely as the number of times it is listed: of 25 entries, AddEntity has 4,
    // EditVoids 3 and RedefineSymbol 1.
    constexpr void (Self::*Edits[])() = {
        &Self::AddEntity,      &Self::AddEntity,    &Self::AddEntity,           &Self::AddEntity,
        &Self::ChangeEntity,   &Self::ChangeEntity, &Self::DeleteEntity,        &Self::DeleteEntity,
        &Self::CopyEntity,     &Self::MoveToLayer,  &Self::MoveBehind,          &Self::EndGroup,
        &Self::ToggleSet,      &Self::ToggleSet,    &Self::EditOutline,         &Self::EditOutline,
        &Self::EditVoids,      &Self::EditVoids,    &Self::EditVoids,           &Self::EditEntityAttributes,
        &Self::AddLayer,       &Self::ChangeLayer,  &Self::EditOtherAttributes, &Self::RemoveLayer,
        &Self::RedefineSymbol,
    };
    (this->*Edits[Below(std::size(Edits))])();
}

// Entries behind the removed one move up by one, so another Picked in the same layer may hold an
// index that is now one too high; MoveBehind allows for this.
PlainEntity RandomEditor::Picked::TakeOut() const {
    PlainEntity plain = Plain();
    siblings.erase(siblings.begin() + index);
    return plain;
}

TLayerRec RandomEditor::LayerAt(int index) const { return Layers(drawing_).ToVector().at(index); }

// An empty list of kinds accepts all of them. The choice is made over all matching entities of all
// layers, so a crowded layer is picked more often. The result refers into model_.layers and must
// not be kept while layers are added or removed.
std::optional<RandomEditor::Picked> RandomEditor::Pick(std::initializer_list<EntityKind> kinds) {
    std::vector<std::pair<int, int>> places;
    for (int layer = 0; layer < std::ssize(model_.layers); ++layer) {
        for (int index = 0; const PlainEntity& plain : model_.layers[layer].entities) {
            if (std::empty(kinds) || std::ranges::count(kinds, plain.kind)) places.emplace_back(layer, index);
            ++index;
        }
    }
    if (places.empty()) return std::nullopt;
    const auto [layer, index] = places[Below(places.size())];
    return Picked{EntityChain(drawing_, LayerAt(layer).entities.first).ToVector().at(index),
                  model_.layers[layer].entities, index};
}

// Entities

TEntityRec RandomEditor::NewEntity(PlainEntity& plain, EntityKind besides) {
    EntityKind kind = Below(4) == 0 ? Polyline : None;  // they own the most
    while (!IsValidKind(kind) || kind == Void || kind == besides) kind = static_cast<EntityKind>(Below(40));

    plain = {.kind = kind, .size = Size(), .colour = drawing_.Vars().style.colour};
    TEntityRec ent = DbInitEntity(drawing_, kind);
    GiveSize(ent, plain.size);
    // Vertices are chained before the entity is stored, so the record already carries the ends of
    // its chain when it is added.
    if (ChainEnds* vertices = VertexChainOf(ent)) EditVertices(*vertices, plain.outline);
    return ent;
}

void RandomEditor::AddEntity() {
    PlainEntity plain;
    TEntityRec ent = NewEntity(plain);

    const int layer = Below(model_.layers.size());
    ASSERT_TRUE(AddEntityToLayer(drawing_, ent, drawing_.Vars().style, LayerAt(layer).addr));
    model_.layers[layer].entities.push_back(plain);

    if (ent.kind != AttribText) return;
    // These texts are not in the model; only the fingerprint reads them. The update afterwards
    // stores the addresses that writing the chains put into the record.
    for (lgl_addr* text : {&ent.text.field.tag, &ent.text.field.prompt}) {
        ASSERT_TRUE(WriteBlobChain(drawing_.Store(), *text, std::string(Below(200), 'f')));
    }
    ASSERT_TRUE(ent_update(ent));
}

void RandomEditor::ChangeEntity() {
    auto picked = Pick();
    if (!picked) return;
    TEntityRec& ent = picked->ent;
    PlainEntity& plain = picked->Plain();

    if (Below(2)) ent.colour = plain.colour = Size();
    if (Below(2)) GiveSize(ent, plain.size = Size());
    // Both kinds of line keep their size in the same field, so the model changes only the kind.
    if (IsLineKind(ent.kind) && Below(2)) ent.kind = plain.kind = ent.kind == Line ? Line3d : Line;
    if (ent.kind == SymbolRef) EditTexts(ent);
    ASSERT_TRUE(ent_update(ent));
}

void RandomEditor::EditTexts(TEntityRec& ent) {
    const std::string values(Below(200), 'v');
    // The record is made before the write, while the old text can still be read from its chain.
    // The caller's ent_update then stores the address that the write may have changed.
    drawing_.Journal().RecordEditSymAttributes(ent, ReadBlobText(drawing_.Store(), ent.symbolRef.valueBlock), values);
    ASSERT_TRUE(WriteBlobChain(drawing_.Store(), ent.symbolRef.valueBlock, values));
}

void RandomEditor::DeleteEntity() {
    if (auto picked = Pick()) {
        ASSERT_TRUE(ent_del(picked->ent));
        picked->TakeOut();
    }
}

void RandomEditor::CopyEntity() {
    if (auto picked = Pick()) {
        ASSERT_TRUE(ent_copy(picked->ent, CopyTo::OwnLayer, {.bindXRef = false}));
        // The copy goes to the end of its layer and belongs to no selection set, whatever sets the
        // original was in.
        picked->siblings.push_back(picked->Plain());
        picked->siblings.back().sets = 0;
    }
}

void RandomEditor::MoveToLayer() {
    auto picked = Pick();
    const int layer = Below(model_.layers.size());
    if (!picked || picked->ent.layer == LayerAt(layer).addr) return;
    // Updating a record whose layer has changed moves the entity to the end of the new layer,
    // which is where the model puts it.
    picked->ent.layer = LayerAt(layer).addr;
    ASSERT_TRUE(ent_update(picked->ent));
    model_.layers[layer].entities.push_back(picked->TakeOut());
}

void RandomEditor::MoveBehind() {
    auto anchor = Pick();
    auto moved = Pick();
    // Both picks choose from the same entities, so if the first finds one, the second does too and
    // needs no test of its own.
    if (!anchor || anchor->ent.addr == moved->ent.addr) return;
    ASSERT_TRUE(ent_relink(anchor->ent, moved->ent));

    // Taking out an entity that stood before the anchor in the same layer moves the anchor up by
    // one. With the anchor at 3 and the moved entity at 1, the anchor ends at 2, and inserting at
    // 3 puts the entity right behind it.
    const bool cameBefore = &anchor->siblings == &moved->siblings && moved->index < anchor->index;
    const PlainEntity plain = moved->TakeOut();
    anchor->siblings.insert(anchor->siblings.begin() + anchor->index + (cameBefore ? 0 : 1), plain);
}

void RandomEditor::EndGroup() {
    if (auto picked = Pick()) SetEntGroupEnd(picked->ent);
}

void RandomEditor::ToggleSet() {
    auto picked = Pick();
    if (!picked) return;
    // Sets 0 to 7 each have one bit in the model, so toggling set 3 flips the value 8.
    const SelectionSet set{Below(8)};
    ASSERT_TRUE((ssMember(set, picked->ent) ? ssDel : ssAdd)(set, picked->ent));
    picked->Plain().sets ^= 1U << static_cast<int>(set);
}

// What entities own

void RandomEditor::EditOutline() {
    if (auto picked = Pick({Polyline, RevSurface})) {
        EditVertices(*VertexChainOf(picked->ent), picked->Plain().outline);
        ASSERT_TRUE(ent_update(picked->ent));
    }
}

// Several edits before the owner is written, so that new vertices get the addresses of deleted ones.
void RandomEditor::EditVertices(ChainEnds& chain, PlainOutline& plain) {
    // The loop goes on past the drawn number of edits until at least two vertices exist, which
    // also fills a new, empty outline. The chain is read again in each pass because the pass
    // before may have changed it.
    for (int edits = 1 + Below(4); edits > 0 || plain.size() < 2; --edits) {
        std::vector<TPolyvertRec> vertices = Vertices(drawing_, chain.first).ToVector();
        const int at = Below(plain.size() + 1);
        // A place behind the last vertex can only take a new one. Elsewhere a third of the edits
        // insert, two ninths move a vertex and four ninths delete one.
        if (at == std::ssize(plain) || Below(3) == 0) {
            TPolyvertRec vertex = polyvert_init(drawing_);
            vertex.point.x = *plain.insert(plain.begin() + at, Size());
            // A new vertex goes behind the one before it; an empty address puts it at the head of
            // the chain.
            ASSERT_TRUE(DbPolyvertInsert(drawing_, vertex, at ? vertices.at(at - 1).addr : lgl_addr{}, chain));
        } else if (Below(3) == 0) {
            vertices.at(at).point.x = plain[at] = Size();
            polyvert_update(vertices[at]);
        } else {
            ASSERT_TRUE(polyvert_del(vertices.at(at), chain));
            plain.erase(plain.begin() + at);
        }
    }
}

void RandomEditor::EditVoids() {
    auto picked = Pick({Polyline, Polygon, Slab});
    if (!picked) return;
    TEntityRec& owner = picked->ent;
    std::vector<PlainVoid>& plain = picked->Plain().voids;

    const int at = Below(plain.size() + 1);
    TEntityRec hole = DbInitEntity(drawing_, Void);
    // A place behind the last void adds a new one, which then goes on to the lines below for its
    // outline. Any other place takes the void that is there and deletes it one time in three.
    if (at == std::ssize(plain)) {
        GiveSize(hole, Size());
        ASSERT_TRUE(owner.kind == Polyline ? plvoid_add(owner, hole) : void_add(owner, hole));
        plain.emplace_back();
    } else if (hole = Voids(owner).ToVector().at(at); Below(3) == 0) {
        void_del(owner, hole);
        plain.erase(plain.begin() + at);
        // The ends of the void chain are in the owner's record, so the owner is written after a
        // deletion.
        ASSERT_TRUE(ent_update(owner));
        return;
    }

    // The kind of the void itself decides: one kind keeps its points in its record, while the void
    // of a polyline has a vertex chain and here gets attributes too.
    if (hole.kind == Void) {
        const int size = Size();
        GiveSize(hole, size);
        plain[at].outline = {static_cast<double>(size)};
    } else {
        EditVertices(hole.polyline.vertices, plain[at].outline);
        EditAttributes(hole, plain[at].attributes);
    }
    ASSERT_TRUE(void_update(hole));
}

void RandomEditor::EditEntityAttributes() {
    if (auto picked = Pick()) {
        for (int edits = 1 + Below(3); edits > 0; --edits) EditAttributes(picked->ent, picked->Plain().attributes);
        ASSERT_TRUE(ent_update(picked->ent));
    }
}

void RandomEditor::EditOtherAttributes() {
    if (Below(2)) return EditAttributes(drawing_, model_.attributes);
    const int index = Below(model_.layers.size());
    TLayerRec layer = LayerAt(index);
    EditAttributes(layer, model_.layers[index].attributes);
    lyr_put(layer);
}

void RandomEditor::EditAttributes(AttribOwner owner, PlainAttributes& plain) {
    const int at = Below(plain.size() + 1);
    const bool isNew = at == std::ssize(plain);
    const std::string name =
        isNew ? fmt::format("{}{}", ModelledPrefix, ++names_) : plain[at].substr(0, plain[at].find('='));
    if (!isNew && Below(2)) {
        ASSERT_TRUE(DelAtrsNamed(owner, name));
        plain.erase(plain.begin() + at);
        return;
    }
    const std::string text(Below(MaxAttribText), 'a');
    ASSERT_TRUE(PutAttrib(owner, TextAttrib(name, text)));
    (isNew ? plain.emplace_back() : plain[at]) = name + "=" + text;
}

// Symbols

// As a command redefines one: the symbol of the name, of a few, is emptied and filled anew, or added, and the journal
// keeps the definition whole rather than a record of each of its parts.
void RandomEditor::RedefineSymbol() {
    const std::string name = fmt::format("S{}", Below(3));
    std::optional<TSymbolRec> symbol = ClearSymbolForRedefinition(drawing_, name, OldAttributes::Clear);
    if (!symbol) {
        symbol = AddSymbolToDrawing(drawing_, name);
        ASSERT_TRUE(symbol);
        drawing_.Journal().RecordSymbolDefinition(*symbol, SymbolChange::Added);
    }
    PlainSymbol plain{name, {}, {}};
    // Recording stops only now, after the definition has been announced; a pause any earlier would
    // swallow that record too.
    const Unrecorded quiet(drawing_);
    for (int count = Below(4); count > 0; --count) {
        TEntityRec ent = NewEntity(plain.entities.emplace_back(), XRef);  // whose drawing a copy would look for
        ASSERT_TRUE(DbAddEntity({*symbol, symbolLayer_}, ent, drawing_.Vars().style));
    }
    if (Below(2)) EditAttributes(*symbol, plain.attributes);
    sym_update(*symbol);
    // A symbol that was there keeps its place in the chain, and a new one goes to the end.
    const auto present = std::ranges::find(model_.symbols, name, &PlainSymbol::name);
    if (present == model_.symbols.end()) {
        model_.symbols.push_back(plain);
    } else {
        *present = plain;
    }
}

// Layers

void RandomEditor::AddLayer() {
    TLayerRec layer = *CreateLayer(drawing_);
    const PlainLayer plain{.name = fmt::format("L{}", ++names_), .material = layer.material = Below(4)};
    lyr_put(layer);
    ASSERT_TRUE(StoreLayerName(layer, plain.name));
    model_.layers.push_back(plain);
}

void RandomEditor::ChangeLayer() {
    const int index = Below(model_.layers.size());
    TLayerRec layer = LayerAt(index);
    PlainLayer& plain = model_.layers[index];
    // The current layer is never switched off: if it is picked, it is renamed. Another layer is,
    // half of the time, made current and renamed, and otherwise toggled. Names stay unique through
    // the counter, which matters because the model knows the current layer by its name.
    if (plain.name == model_.currentLayer || Below(2)) {
        SetCurrentLayer(drawing_, layer.addr);
        model_.currentLayer = plain.name = fmt::format("{}{}", std::string(Below(12), 'L'), ++names_);
        ASSERT_TRUE(StoreLayerNameAt(drawing_, layer.addr, plain.name));
    } else {
        layer.on = plain.on = !plain.on;
        lyr_put(layer);
    }
}

void RandomEditor::RemoveLayer() {
    const int index = Below(model_.layers.size());
    // The current layer is left standing, so at least one layer remains and Below() is not asked
    // for a number below zero layers.
    if (model_.layers[index].name == model_.currentLayer) return;
    ASSERT_TRUE(lyr_unlink(drawing_, LayerAt(index).addr, LayerStorage::Delete));
    model_.layers.erase(model_.layers.begin() + index);
}

}  // namespace zk::test
