/*
 * Copies symbols between drawings in two phases. CopySymbols first has CopyOrder plan the whole
 * copy, symbols that are used before those that use them, and a cycle stops it there with the
 * target untouched. CopyOne then carries out the plan one symbol at a time, building a replacement
 * beside the old symbol and swapping the contents by TakeContents. The public functions differ
 * mainly in how they choose the symbols, how deep they follow nested ones, and what they do with
 * old attributes and used marks.
 */
#include "kernel/model/symbols/symbol_copy.h"

#include <map>
#include <vector>

#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/stamps.h"

namespace zk {
namespace {

// Names are compared without the extension of symbol files, so that a reference that carries it
// meets the symbol that does not.
std::string KeyOf(std::string_view name) { return std::string(StripSymbolFileExt(name)); }

// An entity can use a symbol in three ways: as a reference, as the arrowhead named in its arrow
// attribute, or through its object.
void AddNamesUsedBy(const TEntityRec& ent, SymbolNames& names) {
    if (ent.kind == EntityKind::SymbolRef) names.insert(KeyOf(ent.symbolRef.name));
    if (const auto arrow = FindArrowAttrib(ent); arrow && ArrowheadOf(*arrow).style == ArrowStyle::Symbol) {
        names.insert(KeyOf(arrow->text));
    }
    if (TZKEntityObj* object = ObjectOf(ent)) {
        object->EnumSymbols([&](const TSymbolRec& symbol) { names.insert(KeyOf(symbol.name)); });
    }
}

// Follows names as they will be bound in the target, to put each symbol after those that it uses. It keeps a list in
// place of recursion, since symbols nest to any depth.
class CopyOrder {
public:
    CopyOrder(const std::vector<TSymbolRec>& wanted, Drawing& source, Drawing& target, Nested nested)
        : source_(source), target_(target), nested_(nested) {
        for (const TSymbolRec& symbol : wanted) wanted_.emplace(KeyOf(symbol.name), symbol);
    }

    // False when the symbol would contain itself, or one that does.
    bool Add(std::string_view name) {
        // After a refusal path_ still holds the unfinished visits, so the order is of no further
        // use; CopySymbols gives up at the first one.
        if (!Enter(KeyOf(name))) return false;
        while (!path_.empty()) {
            SymbolNames& toVisit = path_.back().toVisit;
            if (toVisit.empty()) {
                Leave();
            } else if (!Enter(toVisit.extract(toVisit.begin()).value())) {
                return false;
            }
        }
        return true;
    }

    const std::vector<TSymbolRec>& ToCopy() const { return toCopy_; }

private:
    struct Visit {
        std::string name;
        std::optional<TSymbolRec> symbol;
        // True when the definition comes from the wanted list or the source, false when the
        // target's own one stays in use. It implies that symbol is set, on which Leave relies.
        bool copied = false;
        SymbolNames toVisit;
    };

    // A wanted symbol comes first under any setting. Otherwise None takes what the target has,
    // Missing turns to the source for what the target lacks, and All prefers the source but falls
    // back on the target. A name that neither offers gets no symbol.
    Visit Resolve(const std::string& name) const {
        if (const auto found = wanted_.find(name); found != wanted_.end()) return {name, found->second, true};
        const auto present = FindSymbolByName(target_, name);
        const bool replaced = nested_ == Nested::All || (nested_ == Nested::Missing && !present);
        const auto offered = replaced ? FindSymbolByName(source_, name) : std::nullopt;
        return {name, offered ? offered : present, offered.has_value()};
    }

    // The flag in finished_ is false while a name is on the path and true once it is done. If A
    // uses B and C, and C uses B, then B is done when C asks for it, and the order is B, C, A. If
    // B uses A instead, A is met again while its flag is false, and the answer is a refusal.
    bool Enter(const std::string& name) {
        const auto [state, isNew] = finished_.emplace(name, false);
        if (!isNew) return state->second;
        Visit& visit = path_.emplace_back(Resolve(name));
        // An unknown name is no error: its visit has nothing to follow and is closed in the next
        // round.
        if (!visit.symbol) return true;
        for (const TEntityRec& ent : SymbolEntities(*visit.symbol)) AddNamesUsedBy(ent, visit.toVisit);
        return true;
    }

    void Leave() {
        finished_[path_.back().name] = true;
        if (path_.back().copied) toCopy_.push_back(*path_.back().symbol);
        path_.pop_back();
    }

    Drawing& source_;
    Drawing& target_;
    Nested nested_;
    std::map<std::string, TSymbolRec, LessNoCase> wanted_;
    std::map<std::string, bool, LessNoCase> finished_;
    std::vector<Visit> path_;
    std::vector<TSymbolRec> toCopy_;
};

void ReleaseEntities(const TSymbolRec& symbol) {
    for (TEntityRec ent : SymbolEntities(symbol)) {
        SsForgetMember(ent);
        ReleaseEntityStorage(ent);
    }
}

// The symbol takes the entities, the attributes and the extents of the other, which is taken away.
void TakeContents(TSymbolRec& symbol, const TSymbolRec& from) {
    // The journal is paused, so a caller that wants an undo must record the old definition before
    // this. The symbol's record is not written here either.
    const Unrecorded pause(*symbol.drawing);
    ReleaseEntities(symbol);
    DelAtrChain(symbol);
    symbol.entities = from.entities;
    symbol.entCount = from.entCount;
    symbol.attributes = from.attributes;
    symbol.minPnt = from.minPnt;
    symbol.maxPnt = from.maxPnt;
    symbol.extState = from.extState;
    // The chains now belong to the symbol. Deleting the other record with its heads still set
    // would take them along.
    TSymbolRec emptied = from;
    emptied.entities = {};
    emptied.attributes = {};
    DeleteSymbol(emptied);
}

// What the journal keeps of the symbols that a copy adds: those that come with a redefinition go on its undo.
enum class Additions : bool { Unrecorded, Recorded };

// A symbol that lacks some of its entities would be found by its name and placed as though it were whole, so a copy
// that replaces one is made whole beside it first: a full drawing keeps the old symbol as it was.
bool CopyOne(const TSymbolRec& source, Drawing& target, OldAttributes old, Additions additions) {
    // The symbol is already the target's own record, so there is nothing to copy.
    if (source.drawing.get() == &target && FindSymbolAddr(target, source.name) == source.addr) return true;
    std::optional<TSymbolRec> present = FindSymbolByName(target, source.name);
    // A replacement is built without a name, so that a search by name still finds the old symbol
    // until the swap.
    std::optional<TSymbolRec> copy = present ? AddSymbolToDrawing(target) : AddSymbolToDrawing(target, source.name);
    if (!copy) return false;
    if (!present && additions == Additions::Recorded) {
        target.Journal().RecordSymbolDefinition(*copy, SymbolChange::Added);
    }
    const bool keeps = present && old == OldAttributes::Keep;
    // Kept attributes go in first, and CopySymbolContents then overwrites those of the same name:
    // old A=1, B=2 and new B=3 give A=1, B=3.
    const bool whole = (!keeps || CopyAtrChain(*present, *copy)) && CopySymbolContents(source, *copy);
    if (!whole) {
        DeleteSymbol(*copy);
        return false;
    }
    // Must be read before TakeContents releases the old fields, as must the journal's record be
    // made.
    const FieldTags before = present ? SymbolFieldTags(*present) : FieldTags{};
    if (present) {
        target.Journal().RecordSymbolDefinition(*present, SymbolChange::Redefined);
        TakeContents(*present, *copy);
        // From here on the work is on the record at the old address, to which the references
        // point.
        copy = present;
    }
    copy->name = source.name;
    if (!sym_update(*copy)) return false;
    if (present) RenumberValuesByTag(target, *copy, before);
    return true;
}

// All the wanted symbols must come from one drawing, since the first one's drawing serves as the
// source for nested ones.
bool CopySymbols(const std::vector<TSymbolRec>& wanted, Drawing& target, Nested nested, OldAttributes old) {
    if (wanted.empty()) return true;
    CopyOrder order(wanted, *wanted.front().drawing, target, nested);
    if (!std::ranges::all_of(wanted, [&](const TSymbolRec& symbol) { return order.Add(symbol.name); })) return false;
    // Asked before the first copy, because afterwards the added names would be found too. One
    // replaced symbol is enough to have the added ones recorded: with one replaced and two new,
    // the undo covers all three.
    const bool redefines = std::ranges::any_of(order.ToCopy(), [&](const TSymbolRec& symbol) {
        return static_cast<bool>(FindSymbolAddr(target, symbol.name));
    });
    const Additions additions = redefines ? Additions::Recorded : Additions::Unrecorded;
    return std::ranges::all_of(order.ToCopy(),
                               [&](const TSymbolRec& symbol) { return CopyOne(symbol, target, old, additions); });
}

std::vector<TSymbolRec> SymbolsWhere(Drawing& drawing, const auto& test) {
    std::vector<TSymbolRec> symbols = Symbols(drawing).ToVector();
    std::erase_if(symbols, std::not_fn(test));
    return symbols;
}

}  // namespace

std::optional<TSymbolRec> CopySymbolToDrawing(const TSymbolRec& source, Drawing& target, Nested nested,
                                              OldAttributes old) {
    return CopySymbols({source}, target, nested, old) ? FindSymbolByName(target, source.name) : std::nullopt;
}

std::optional<int> CopyMissingSymbols(Drawing& source, Drawing& target, lgl_addr besides) {
    const auto missing = SymbolsWhere(
        source, [&](const TSymbolRec& each) { return each.addr != besides && !FindSymbolAddr(target, each.name); });
    // Done even when nothing is missing, so that no older marks remain in the target.
    sym_clearRef(target);
    if (!CopySymbols(missing, target, Nested::None, OldAttributes::Clear)) return std::nullopt;
    for (const TSymbolRec& symbol : missing) {
        if (const auto copy = FindSymbolByName(target, symbol.name)) MarkSymbolUsed(*copy);
    }
    return static_cast<int>(missing.size());
}

bool CopyUsedSymbols(Drawing& source, Drawing& target, Redefine redefine) {
    const auto used = SymbolsWhere(source, [&](const TSymbolRec& each) {
        return each.used && (redefine == Redefine::Yes || !FindSymbolAddr(target, each.name));
    });
    const bool whole = CopySymbols(used, target, Nested::None, OldAttributes::Keep);
    // Runs after a failure as well, so that references inside the symbols that did arrive are
    // bound.
    RelinkSymbolReferences(target);
    return whole;
}

bool CopySymbolsOfMode(const TModeRec& mode, Drawing& target, Redefine redefine) {
    // The marks that the mode's drawing had before are lost.
    sym_clearRef(*mode.drawing);
    sym_ref(mode);
    return CopyUsedSymbols(*mode.drawing, target, redefine);
}

// Goes by names gathered from the entities instead of marks. These give the first level, and
// Nested::Missing brings in what lies deeper.
bool CopyMissingSymbolsOfMode(const TModeRec& mode, Drawing& target) {
    SymbolNames names;
    for (const TEntityRec& ent : Entities(mode)) AddNamesUsedBy(ent, names);
    const auto missing = SymbolsWhere(*mode.drawing, [&](const TSymbolRec& each) {
        return names.contains(KeyOf(each.name)) && !FindSymbolAddr(target, each.name);
    });
    return CopySymbols(missing, target, Nested::Missing, OldAttributes::Clear);
}

// On failure the entities copied so far stay in the target, so the callers here build into a fresh
// symbol and delete it.
bool CopySymbolContents(const TSymbolRec& source, TSymbolRec& target) {
    Drawing& drawing = *target.drawing;
    const Unrecorded pause(drawing);
    const TimeStampUpdate update(UpdateKind::Fixed, NewUniqueStamp());
    target.minPnt = source.minPnt;
    target.maxPnt = source.maxPnt;
    target.extState = source.extState;
    for (const TEntityRec& ent : SymbolEntities(source)) {
        const auto layer = FindOrCopyEntityLayer(drawing, ent);
        if (!layer) return false;
        auto copy = DbCopyEntity({target, layer->addr}, ent, {.bindXRef = false, .add = {.widenExtents = false}});
        if (!copy) return false;
        if (ent.groupEnd) SetEntGroupEnd(*copy);
    }
    // An empty chain holds no name to clash with, so plain adding will do.
    return CopyAtrChain(source, target, target.attributes.empty() ? SameName::Add : SameName::Overwrite);
}

// Makes no journal entry of its own. Unlike CopyOne, it leaves the old name and the values of the
// references alone.
bool ReplaceSymbolContents(TSymbolRec& symbol, const TSymbolRec& source) {
    Drawing& drawing = *symbol.drawing;
    const Unrecorded pause(drawing);
    std::optional<TSymbolRec> copy = AddSymbolToDrawing(drawing);
    if (!copy) return false;
    if (!CopySymbolContents(source, *copy)) {
        DeleteSymbol(*copy);
        return false;
    }
    TakeContents(symbol, *copy);
    return true;
}

std::optional<TSymbolRec> ClearSymbolForRedefinition(Drawing& drawing, std::string_view name, OldAttributes old) {
    std::optional<TSymbolRec> symbol = FindSymbolByName(drawing, name);
    if (!symbol) return std::nullopt;
    // Recorded before the pause begins and before the entities are released, while there is still
    // something to keep.
    drawing.Journal().RecordSymbolDefinition(*symbol, SymbolChange::Redefined);
    const Unrecorded pause(drawing);
    ReleaseEntities(*symbol);
    symbol->entities = {};
    symbol->entCount = 0;
    if (old == OldAttributes::Clear) DelAtrChain(*symbol);
    sym_update(*symbol);
    return symbol;
}

void RelinkSymbolReferences(Drawing& drawing) {
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        for (TEntityRec ent : SymbolEntities(symbol)) {
            // References that already have a symbol are not written again, and those that lie
            // directly on layers are not visited.
            if (ent.kind == EntityKind::SymbolRef && !ent.symbolRef.symbol) StoreEntityNoUndo(ent);
        }
    }
}

}  // namespace zk
