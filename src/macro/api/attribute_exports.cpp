// The entries of symbols and attributes: walking the symbol table, finding symbols and the attributes of entities,
// layers, symbols and the drawing, and adding or removing them where the owner's layer allows it.
#include <optional>
#include <set>
#include <string>

#include "kernel/model/attributes/attribute_text.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

// Carries calls on symbols and attributes between the library's records and the kernel's. An entry
// that changes something converts the caller's record to the kernel's type, works on that local
// copy and copies the result back, so a refusal part way leaves the caller's record as it was.
// Name searches meet in FindIn, which takes the chain of an entity, a layer, a symbol or the
// drawing. A walk starts from a first address, reads the record there and follows its next link
// until nil.
constexpr std::size_t AttributeNameLength = 12;

TSymbolRec SymbolOf(const ZkSymbolRec& symbol) { return Copy<TSymbolRec>(symbol); }
TAttribRec AttribOf(const ZkAttribRec& attribute) { return Copy<TAttribRec>(attribute); }

// Writes what was found, and answers whether anything was.
ZkBool Found(const std::optional<TAttribRec>& found, ZkAttribRec* attribute) {
    // With nothing found the caller's record is left as it was, so its contents mean something
    // only after a 1.
    if (!found) return 0;
    *attribute = Copy<ZkAttribRec>(*found);
    return 1;
}

// Cuts the name before the search, so the short string and C string entries share one limit:
// ABCDEFGHIJKLMN looks for ABCDEFGHIJKL, and a shorter name passes whole.
std::optional<TAttribRec> FindIn(AttribChain chain, const std::string& name) {
    return AtrFindInChain(chain, name.substr(0, AttributeNameLength));
}

std::optional<TLayerRec> LayerAt(ZkAddr address) {
    Drawing& drawing = CurrentDrawing();
    const lgl_addr at = FromC(address);
    // The address comes from the library and may be stale or nil, so it is tested against the
    // store before DbGetLayer reads there.
    if (!drawing.Store().IsValidAddr(at)) return std::nullopt;
    return DbGetLayer(drawing, at);
}

// The symbol at the address that holds the name, or the first after it in the chain that does.
ZkBool SymbolWithAttribute(ZkSymbolRec* symbol, ZkAddr address, const std::string& name, ZkAttribRec* attribute) {
    std::set<lgl_addr> seen;  // a chain that runs in a circle ends where it began
    // Nil ends the walk, and so does an address met before, for which insert reports false. In a
    // chain A, B, A both symbols are looked at once and the second A stops the loop, giving 0.
    for (lgl_addr at = FromC(address); at && seen.insert(at).second;) {
        const auto read = zk::sym_get(at);
        // The way on lies in the record itself, so a symbol that cannot be read ends the search
        // instead of being skipped.
        if (!read) return 0;
        if (const auto found = FindIn(*read, name)) {
            *symbol = Copy<ZkSymbolRec>(*read);
            return Found(found, attribute);
        }
        at = read->next;
    }
    return 0;
}

ZkBool AddToEntity(ZkEntityRec* ent, ZkAttribRec* attribute) {
    TEntityRec record = FromC(*ent);
    if (!LayerUnlocked(record.layer)) return 0;
    TAttribRec added = AttribOf(*attribute);
    // The attribute joins the chain before the entity is stored, since the entity's record holds
    // where its chain begins. On a locked layer or a failed add neither of the caller's records is
    // rewritten.
    if (!AddAtrToChain(record, added)) return 0;
    (void)ent_update(record);
    *ent = ToC(record);
    *attribute = Copy<ZkAttribRec>(added);
    return 1;
}

}  // namespace

// Symbols.
void sym_first(ZkAddr* symbol) {
    *symbol = ToC(lgl_addr{});
    // Nil was written beforehand, so a body that ends early leaves the caller an empty walk and
    // not a stray address.
    Guard([&] { *symbol = ToC(CurrentDrawing().Store().heads.symbolTable.symbols.first); });
}
void sym_first_C(ZkAddr* symbol) { sym_first(symbol); }
void sym_next(ZkAddr* next, const ZkSymbolRec* symbol) {
    *next = ToC(lgl_addr{});
    // Follows the link in the caller's copy and not in the stored symbol, so a record read before
    // the table changed leads along the old link. As next is cleared first, it must not point into
    // the symbol record.
    Guard([&] { *next = ToC(SymbolOf(*symbol).next); });
}
ZkBool sym_get(ZkSymbolRec* symbol, ZkAddr address) {
    return Guard([&] {
        const lgl_addr at = FromC(address);
        const auto read = at ? zk::sym_get(at) : std::nullopt;
        if (!read) return ZkBool{0};
        *symbol = Copy<ZkSymbolRec>(*read);
        return ZkBool{1};
    });
}
ZkBool sym_update(ZkSymbolRec* symbol) {
    return Guard([&] {
        TSymbolRec record = SymbolOf(*symbol);
        // The record is copied back whether or not the write succeeded; only the answer tells the
        // two apart.
        const bool written = zk::sym_update(record);
        *symbol = Copy<ZkSymbolRec>(record);
        return Bool(written);
    });
}
void sym_clearRef() {
    Guard([] { zk::sym_clearRef(); });
}
void sym_ref(const ZkModeRec* mode) {
    Guard([&] { zk::sym_ref(FromC(*mode)); });
}
void sym_count(ZkModeRec* mode) {
    Guard([&] { zk::sym_count(*ModeIn(mode)); });
}
ZkBool sym_find(const ZkShortString* name, ZkSymbolRec* symbol) {
    return Guard([&] {
        const auto found = FindSymbolByName(CurrentDrawing(), In(name));
        if (!found) return ZkBool{0};
        *symbol = Copy<ZkSymbolRec>(*found);
        return ZkBool{1};
    });
}
ZkBool symfind_C(const char* name, ZkSymbolRec* symbol) {
    std::array<ZkShortString, LongestText + 1> shortName{};
    Out(shortName.data(), LongestText, InC(name));
    return sym_find(shortName.data(), symbol);
}
// The symbol is output alone here, and the search starts at the address. Passing the next link of
// the symbol found goes on to the following holder; passing its own address finds it again.
ZkBool sym_get_atr(ZkSymbolRec* symbol, ZkAddr address, const ZkShortString* name, ZkAttribRec* attribute) {
    return Guard([&] { return SymbolWithAttribute(symbol, address, In(name), attribute); });
}
ZkBool sym_get_atr_C(ZkSymbolRec* symbol, ZkAddr address, const char* name, ZkAttribRec* attribute) {
    return Guard([&] { return SymbolWithAttribute(symbol, address, InC(name), attribute); });
}

// Attribute records. A kind that is none of the attributes' makes an integer one.
void atr_init(ZkAttribRec* attribute, std::int32_t kind) {
    Guard([&] {
        const auto asKind = static_cast<AttribKind>(kind);
        *attribute = Copy<ZkAttribRec>(zk::atr_init(IsValidKind(asKind) ? asKind : AttribKind::Integer));
    });
}
ZkBool atr_get(ZkAttribRec* attribute, ZkAddr address) {
    return Guard([&] {
        const lgl_addr at = FromC(address);
        return Found(at ? zk::atr_get(at) : std::nullopt, attribute);
    });
}
void atr_next(ZkAddr* next, const ZkAttribRec* attribute) { *next = ToC(AttribOf(*attribute).next); }
void atr_next_C(ZkAttribRec attribute, ZkAddr* next) { atr_next(next, &attribute); }
ZkBool atr_update(ZkAttribRec* attribute) {
    return Guard([&] {
        TAttribRec record = AttribOf(*attribute);
        const bool written = zk::atr_update(record);
        *attribute = Copy<ZkAttribRec>(record);
        return Bool(written);
    });
}
void atr_2str(const ZkAttribRec* attribute, ZkShortString* text, std::int32_t maxLength) {
    text[0] = 0;
    Guard([&] { Out(text, maxLength, zk::atr_2str(AttribOf(*attribute), CurrentDrawing().Vars().units)); });
}
void atr_2str_C(const ZkAttribRec* attribute, char* text) {
    text[0] = '\0';
    Guard([&] { OutC(text, zk::atr_2str(AttribOf(*attribute), CurrentDrawing().Vars().units)); });
}
// Starts from an address and not from an owner, so it can also search on from the middle of a
// chain: given an attribute's next link, it looks at those after it.
ZkBool atr_find(ZkAddr first, const ZkShortString* name, ZkAttribRec* attribute) {
    return Guard([&] { return Found(FindIn({CurrentDrawing(), FromC(first)}, In(name)), attribute); });
}
ZkBool atr_find_C(ZkAddr first, const char* name, ZkAttribRec* attribute) {
    return Guard([&] { return Found(FindIn({CurrentDrawing(), FromC(first)}, InC(name)), attribute); });
}

// Adding and removing: an entity's and a layer's only while the layer is unlocked.
ZkBool atr_add2ent(ZkEntityRec* ent, ZkAttribRec* attribute) {
    return Guard([&] { return AddToEntity(ent, attribute); });
}
void atr_delent(ZkEntityRec* ent, const ZkAttribRec* attribute) {
    Guard([&] {
        TEntityRec record = FromC(*ent);
        // Both tests come before the delete, so a refusal leaves the chain and the caller's record
        // alone. Once the chain has changed, the entity has to be stored too, as its first
        // attribute may be the one that went.
        if (!LayerUnlocked(record.layer) || !MayWriteBack(record)) return;
        DelAtrFromChain(record, AttribOf(*attribute));
        (void)ent_update(record);
        *ent = ToC(record);
    });
}
void atr_add2lyr(const ZkAddr* layer, ZkAttribRec* attribute) {
    Guard([&] {
        auto found = LayerAt(*layer);
        if (!found || !LayerUnlocked(*found)) return;
        TAttribRec added = AttribOf(*attribute);
        if (!AddAtrToChain(*found, added)) return;
        // Stores the layer with its changed chain; found is a local copy read by address, and the
        // caller gets no layer record back.
        lyr_put(*found);
        *attribute = Copy<ZkAttribRec>(added);
    });
}
void atr_dellyr(const ZkAddr* layer, const ZkAttribRec* attribute) {
    Guard([&] {
        auto found = LayerAt(*layer);
        if (!found || !LayerUnlocked(*found)) return;
        DelAtrFromChain(*found, AttribOf(*attribute));
        lyr_put(*found);
    });
}
void atr_add2sym(ZkSymbolRec* symbol, ZkAttribRec* attribute) {
    Guard([&] {
        TSymbolRec record = SymbolOf(*symbol);
        TAttribRec added = AttribOf(*attribute);
        if (!AddAtrToChain(record, added)) return;
        (void)zk::sym_update(record);
        *symbol = Copy<ZkSymbolRec>(record);
        *attribute = Copy<ZkAttribRec>(added);
    });
}
void atr_delsym(ZkSymbolRec* symbol, const ZkAttribRec* attribute) {
    Guard([&] {
        TSymbolRec record = SymbolOf(*symbol);
        // Works on the chain that the caller's record names, then stores that record and hands it
        // back. Copies of the symbol made earlier still carry the old start of the chain if the
        // first attribute was removed.
        DelAtrFromChain(record, AttribOf(*attribute));
        (void)zk::sym_update(record);
        *symbol = Copy<ZkSymbolRec>(record);
    });
}
ZkBool atr_add2sys(ZkAttribRec* attribute) {
    return Guard([&] {
        TAttribRec added = AttribOf(*attribute);
        if (!AddAtrToChain(CurrentDrawing(), added)) return ZkBool{0};
        *attribute = Copy<ZkAttribRec>(added);
        return ZkBool{1};
    });
}
void atr_delsys(const ZkAttribRec* attribute) {
    Guard([&] { DelAtrFromChain(CurrentDrawing(), AttribOf(*attribute)); });
}

// Finding by name, at most 12 characters and in any case, and the first of each owner's chain.
ZkBool atr_entfind(ZkEntityRec ent, const ZkShortString* name, ZkAttribRec* attribute) {
    // Searches from the first attribute named in the caller's record, so an entity read before an
    // add or a delete may start the search in the wrong place; read it again first.
    return Guard([&] { return Found(FindIn(FromC(ent), In(name)), attribute); });
}
ZkBool atr_entfind_C(ZkEntityRec ent, const char* name, ZkAttribRec* attribute) {
    return Guard([&] { return Found(FindIn(FromC(ent), InC(name)), attribute); });
}
void atr_entfirst(ZkAddr* first, ZkEntityRec ent) { *first = ent.firstAttribute; }
void atr_entfirst_C(ZkEntityRec ent, ZkAddr* first) { *first = ent.firstAttribute; }
ZkBool atr_lyrfind(ZkAddr layer, const ZkShortString* name, ZkAttribRec* attribute) {
    return Guard([&] {
        const auto found = LayerAt(layer);
        // A layer that cannot be read and a layer without the attribute both answer 0.
        return found ? Found(FindIn(*found, In(name)), attribute) : ZkBool{0};
    });
}
ZkBool atr_lyrfind_C(ZkAddr layer, const char* name, ZkAttribRec* attribute) {
    return Guard([&] {
        const auto found = LayerAt(layer);
        return found ? Found(FindIn(*found, InC(name)), attribute) : ZkBool{0};
    });
}
// Nil where the layer cannot be read.
void atr_lyrfirst(ZkAddr* first, ZkAddr layer) {
    *first = ToC(lgl_addr{});
    Guard([&] {
        if (const auto found = LayerAt(layer)) *first = ToC(found->attributes.first);
    });
}
void atr_lyrfirst_C(ZkAddr layer, ZkAddr* first) { atr_lyrfirst(first, layer); }
ZkBool atr_symfind(ZkSymbolRec symbol, const ZkShortString* name, ZkAttribRec* attribute) {
    return Guard([&] { return Found(FindIn(SymbolOf(symbol), In(name)), attribute); });
}
ZkBool atr_symfind_C(ZkSymbolRec symbol, const char* name, ZkAttribRec* attribute) {
    return Guard([&] { return Found(FindIn(SymbolOf(symbol), InC(name)), attribute); });
}
void atr_symfirst(ZkAddr* first, ZkSymbolRec symbol) { *first = ToC(SymbolOf(symbol).attributes.first); }
void atr_symfirst_C(ZkSymbolRec symbol, ZkAddr* first) { atr_symfirst(first, symbol); }
ZkBool atr_sysfind(const ZkShortString* name, ZkAttribRec* attribute) {
    // Naming AttribChain picks the drawing's own attributes, which belong to no entity, layer or
    // symbol.
    return Guard([&] { return Found(FindIn(AttribChain(CurrentDrawing()), In(name)), attribute); });
}
ZkBool atr_sysfind_C(const char* name, ZkAttribRec* attribute) {
    return Guard([&] { return Found(FindIn(AttribChain(CurrentDrawing()), InC(name)), attribute); });
}
void atr_sysfirst(ZkAddr* first) {
    *first = ToC(lgl_addr{});
    Guard([&] { *first = ToC(CurrentDrawing().Store().heads.systemAttributes.first); });
}
void atr_sysfirst_C(ZkAddr* first) { atr_sysfirst(first); }

}  // namespace zk::api::thunks
