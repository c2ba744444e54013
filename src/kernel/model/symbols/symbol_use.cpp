/*
 * Finds the symbols in use by walking from entities into the symbols they refer to, and keeps
 * marks and reference counts in the store. UseWalk does the walking, and the visitor decides what
 * happens to each symbol. A marking pass needs sym_clearRef first, because marks are otherwise
 * only added here and a marked symbol is not entered. Deleting unused symbols and resolving nested
 * references both go by these marks.
 */
#include "kernel/model/symbols/symbol_use.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/text/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

std::optional<TSymbolRec> ArrowheadSymbol(const TEntityRec& ent) {
    const std::optional<TAttribRec> arrow = FindArrowAttrib(ent);
    // The arrow names its symbol by text, so the symbol has to be looked up by name, unlike that
    // of a reference.
    if (!arrow || ArrowheadOf(*arrow).style != ArrowStyle::Symbol) return std::nullopt;
    return FindSymbolByName(*ent.drawing, arrow->text);
}

// Keeps a list in place of recursion, since symbols nest to any depth and may contain themselves.
class UseWalk {
public:
    explicit UseWalk(SymbolVisitor visit) : visit_(visit) {}

    // May be called for one entity after another. The set of reached symbols is kept between
    // calls, so a symbol that several entities use is still visited once.
    void From(const TEntityRec& ent) {
        ReachSymbolsOf(ent);
        while (!toEnter_.empty()) {
            const TSymbolRec symbol = toEnter_.back();
            toEnter_.pop_back();
            for (const TEntityRec& inner : SymbolEntities(symbol)) ReachSymbolsOf(inner);
        }
    }

private:
    void ReachSymbolsOf(const TEntityRec& ent) {
        if (const auto symbol = SymbolOf(ent)) Reach(*symbol);
        if (const auto symbol = ArrowheadSymbol(ent)) Reach(*symbol);
        // Doors and windows know their symbols only through the live object, so one without an
        // instance contributes none.
        if (IsOneOf(ent.kind, EntityKind::Door, EntityKind::Window) && ent.object.instance) {
            ent.object.instance->EnumSymbols([this](const TSymbolRec& symbol) { Reach(symbol); });
        }
    }

    void Reach(const TSymbolRec& symbol) {
        // This ends cycles: if A holds B and B holds A, the second arrival at A goes no further.
        if (!reached_.insert(symbol.addr).second) return;
        visit_(symbol);
        // The mark tested is that of the record as it was read before the visit. A visitor that
        // marks the symbol in the store therefore does not keep the walk from entering it.
        if (!symbol.used) toEnter_.push_back(symbol);
    }

    SymbolVisitor visit_;
    std::unordered_set<lgl_addr> reached_;
    std::vector<TSymbolRec> toEnter_;
};

// Changes the caller's record along with the store, so that further deletions from the same symbol
// start from the right chain ends and count.
void DeleteFromSymbol(TSymbolRec& symbol, TEntityRec& ent) {
    RetractEnds(symbol.drawing->Store(), symbol.entities, ent.addr,
                {DbError::DeletedEntityNotFirst, DbError::DeletedEntityNotLast});
    SsForgetMember(ent);
    ReleaseEntityStorage(ent);
    --symbol.entCount;
    sym_update(symbol);
}

// False when the reference had to go.
bool ResolveSymbolReference(TSymbolRec& owner, TEntityRec reference) {
    // The name decides, and the address that the reference held before is overwritten.
    reference.symbolRef.symbol = FindSymbolAddr(*owner.drawing, reference.symbolRef.name);
    if (!reference.symbolRef.symbol) {
        DeleteFromSymbol(owner, reference);
        return false;
    }
    StoreEntityRecord(reference);
    return true;
}

}  // namespace

void VisitSymbolUse(const TEntityRec& ent, SymbolVisitor visit) { UseWalk(visit).From(ent); }

void ForEachSymbolEntity(const TSymbolRec& symbol, SymbolVisitor visit) {
    const BusyCursor busy;
    UseWalk walk(visit);
    for (const TEntityRec& ent : SymbolEntities(symbol)) walk.From(ent);
}

void MarkSymbolUsed(const TSymbolRec& symbol) { StoreSymbolUsed(symbol.drawing->Store(), symbol.addr, true); }

void sym_clearRef(Drawing& drawing) {
    for (const TSymbolRec& symbol : Symbols(drawing)) StoreSymbolUsed(drawing.Store(), symbol.addr, false);
}

void sym_ref(const TModeRec& mode) {
    const BusyCursor busy;
    // A FunctionRef does not own what it calls, so the pointer needs a variable that outlives the
    // walk.
    const auto mark = &MarkSymbolUsed;
    UseWalk walk(mark);
    for (const TEntityRec& ent : Entities(mode)) walk.From(ent);
}

void sym_count(TModeRec& mode) {
    const BusyCursor busy;
    mode_enttype(mode, EntityKind::SymbolRef);
    std::unordered_map<lgl_addr, int> counts;
    for (const TEntityRec& ent : Entities(mode)) {
        // The mode may already have asked for other kinds, so the kind is tested again here.
        if (ent.kind == EntityKind::SymbolRef) ++counts[ent.symbolRef.symbol];
    }
    for (const TSymbolRec& symbol : Symbols(*mode.drawing)) {
        // Every symbol is written, also one without references: the map yields 0 for an address it
        // has not met, which replaces an old count.
        StoreSymbolRefCount(mode.drawing->Store(), symbol.addr, counts[symbol.addr]);
    }
}

SymbolNames DeleteTemporaryReferences(Drawing& drawing, lgl_addr layer) {
    const BusyCursor busy;
    wrtmsgi(msg::Working, Repaint::Now);
    TModeRec mode = mode_init(drawing);
    mode_1lyr(mode, layer);
    mode_enttype(mode, EntityKind::SymbolRef);
    mode_ignore(mode);

    SymbolNames names;
    for (TEntityRec& reference : Entities(mode)) {
        if (!reference.temporary) continue;
        // The name is taken before the reference is deleted. Three references to one symbol leave
        // one name in the set.
        names.insert(reference.symbolRef.name.str());
        ent_del(reference);
    }
    return names;
}

void DeleteUnreferencedSymbols(Drawing& drawing, const SymbolNames& names) {
    TModeRec everything = mode_init(drawing);
    mode_lyr(everything, Scan::AllLayers);
    // The marks are cleared and set again over all layers, so a symbol still used anywhere, even
    // inside another used symbol, is kept.
    sym_clearRef(drawing);
    sym_ref(everything);
    for (const std::string& name : names) {
        // Read from the store after the marking, so that the record carries the new mark.
        const std::optional<TSymbolRec> symbol = FindSymbolByName(drawing, name);
        if (symbol && !symbol->used) DeleteSymbol(*symbol);
    }
}

int ResolveNestedSymbolReferences(Drawing& drawing) {
    const BusyCursor busy;
    int deleted = 0;
    for (TSymbolRec symbol : Symbols(drawing)) {
        // Only marked symbols are gone through, so the caller has to have marked the ones it read.
        if (!symbol.used) continue;
        for (const TEntityRec& ent : SymbolEntities(symbol)) {
            if (ent.kind == EntityKind::SymbolRef && !ResolveSymbolReference(symbol, ent)) ++deleted;
        }
    }
    return deleted;
}

}  // namespace zk
