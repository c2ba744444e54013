/*
 * Manages a drawing's symbols, which are held in three places: the chain of records, the count in
 * the table head and the SymbolIndex. LinkLast adds a symbol to all three and DeleteSymbol takes
 * it out of all three, so code that changes the chain by other means has to keep the count and the
 * index right itself. Changes to a single record go through sym_update, which preserves the stored
 * links and tells the index of a new name.
 */
#include "kernel/model/symbols/symbols.h"

#include <set>

#include "base/settings/messages.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/relink.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbol_index.h"
#include "kernel/records/hooks.h"
#include "kernel/store/chains.h"
#include "kernel/store/links.h"

namespace zk {
namespace {

// The record, named, becomes the last of the chain.
void LinkLast(const TSymbolRec& symbol) {
    Drawing& drawing = *symbol.drawing;
    SymbolTableHead& table = drawing.Store().heads.symbolTable;
    // The record goes in without its links, which WriteSymbolRecord does not write; linking it to
    // its predecessor is left to the next step.
    WriteSymbolRecord(symbol);
    LinkRecordAfter(drawing.Store(), table.symbols, symbol.prev, symbol.addr);
    ++table.count;
    drawing.Get<SymbolIndex>().Put(symbol);
}

}  // namespace

TSymbolRec InitSymbolRecord(Drawing& drawing) {
    TSymbolRec symbol;
    symbol.drawing = drawing;
    return symbol;
}

std::optional<TSymbolRec> ReadRelinkedSymbol(Drawing& drawing, lgl_addr address) {
    const std::optional<TSymbolRec> symbol = ReadSymbolRecord(drawing, address);
    if (symbol) RelinkSymbolSmartEntities(*symbol, LiveObjects::Drop);
    return symbol;
}

// For callers that cannot go on without the record: where ReadSymbolRecord gives nothing, this
// raises an error.
TSymbolRec GetSymbolOrFail(Drawing& drawing, lgl_addr address) {
    const std::optional<TSymbolRec> symbol = ReadSymbolRecord(drawing, address);
    if (!symbol) RaiseDbError(DbError::SymbolUnreadable);
    return *symbol;
}

std::optional<TSymbolRec> SymbolOf(const TEntityRec& reference) {
    if (reference.kind != EntityKind::SymbolRef) return std::nullopt;
    Drawing& drawing = *reference.drawing;
    // The index is asked first, so that an address which is not that of a symbol is not read as if
    // it were one.
    if (!drawing.Get<SymbolIndex>().Contains(reference.symbolRef.symbol)) return std::nullopt;
    return ReadSymbolRecord(drawing, reference.symbolRef.symbol);
}

ChainRange<TSymbolRec> Symbols(Drawing& drawing) {
    return {drawing, drawing.Store().heads.symbolTable.symbols.first, ReadSymbolRecord, &TSymbolRec::next};
}

ChainRange<TEntityRec> SymbolEntities(const TSymbolRec& symbol) {
    return EntityChain(*symbol.drawing, symbol.entities.first);
}

// One record is filled again for each entity, so a visitor must copy what it wants to keep. The
// walk stops when the visitor returns false or an entity cannot be read.
void ReadSymbolEntitiesOver(const TSymbolRec& symbol, FunctionRef<bool(const TEntityRec&)> visit) {
    Drawing& drawing = *symbol.drawing;
    ChainGuard guard(drawing.Store());
    TEntityRec ent;
    for (lgl_addr at = symbol.entities.first; at; at = ent.next) {
        guard.Visit(at);
        if (!DbGetEntityOver(drawing, at, ent) || !visit(ent)) return;
    }
}

// The links and the name's address come from the store, since the caller's copy may be older than
// the last change to the chain. When a new name cannot be stored, the old one is kept, the other
// fields are written all the same, and the result is false.
bool sym_update(TSymbolRec& symbol) {
    Drawing& drawing = *symbol.drawing;
    const TSymbolRec stored = GetSymbolOrFail(drawing, symbol.addr);
    symbol.next = stored.next;
    symbol.prev = stored.prev;
    symbol.nameAddr = stored.nameAddr;
    symbol.name = StripSymbolFileExt(symbol.name);

    const bool named = symbol.name == stored.name || WriteSymbolName(symbol);
    if (!named) symbol.name = stored.name;
    WriteSymbolRecord(symbol);
    // Put drops the entry under the old name, so the symbol is found only by its new one.
    if (symbol.name != stored.name) drawing.Get<SymbolIndex>().Put(symbol);
    return named;
}

std::optional<TSymbolRec> AddSymbolToDrawing(Drawing& drawing, std::string_view name) {
    TDrawingStore& store = drawing.Store();
    SymbolTableHead& table = store.heads.symbolTable;
    TSymbolRec symbol = InitSymbolRecord(drawing);
    symbol.name = StripSymbolFileExt(name);
    if (!table.symbols.empty()) {
        // Read only as a test, before anything is allocated or linked: a new symbol must not be
        // hung on a damaged one.
        if (!ReadSymbolRecord(drawing, table.symbols.last)) RaiseDbError(DbError::LastSymbolUnreadable);
        symbol.prev = table.symbols.last;
    }

    const std::optional<lgl_addr> address = AllocBlockChain(store, SymbolBlockCount);
    if (!address) return std::nullopt;
    // Nothing has been linked yet, so giving the blocks back is enough to undo the attempt.
    if (!WriteSymbolName(symbol)) {
        FreeBlockChain(store, *address);
        return std::nullopt;
    }
    symbol.addr = *address;
    LinkLast(symbol);
    return symbol;
}

// Appends the record to the chain again, in the blocks it has at symbol.addr, as an empty symbol
// with a name. It must not be in the chain at the time, or it would be linked and counted twice.
// When the name cannot be stored, the chain is left as it was.
bool RelinkSymbolAt(TSymbolRec& symbol) {
    const SymbolTableHead& table = symbol.drawing->Store().heads.symbolTable;
    symbol.prev = table.symbols.last;
    symbol.next = {};
    symbol.nameAddr = {};
    symbol.entities = {};
    symbol.attributes = {};
    symbol.entCount = 0;
    if (!WriteSymbolName(symbol)) return false;
    LinkLast(symbol);
    return true;
}

void DeleteSymbol(const TSymbolRec& symbol) {
    Drawing& drawing = *symbol.drawing;
    TDrawingStore& store = drawing.Store();
    SymbolTableHead& table = store.heads.symbolTable;
    const Unrecorded pause(drawing);
    const BusyCursor busy;

    TSymbolRec doomed = symbol;
    // The name's address is read afresh, because the chain freed below must be the one the store
    // has now, not the one in the caller's copy.
    doomed.nameAddr = GetSymbolOrFail(drawing, symbol.addr).nameAddr;
    drawing.Journal().NoteSymbolDeleted(doomed.addr);
    // Unlinking comes before the blocks are freed, while the record's own links are still there to
    // join its neighbours.
    UnlinkRecord(store, table.symbols, doomed.addr, {DbError::SymbolNotFirst, DbError::SymbolNotLast});
    --table.count;
    drawing.Get<SymbolIndex>().Remove(doomed.addr);

    DelAtrChain(doomed);
    FreeChainChecked(store, doomed.nameAddr);
    FreeBlockChain(store, doomed.addr);
    // The walk starts from the chain ends in `doomed`, a copy in memory, so it works although the
    // symbol's blocks have been freed.
    for (TEntityRec ent : SymbolEntities(doomed)) {
        SsForgetMember(ent);
        ReleaseEntityStorage(ent);
    }
}

// Only the one older extension is dropped, in upper or lower case, so "Door 2.10" stays whole. The
// result is a view into the argument and lasts no longer than it does.
std::string_view StripSymbolFileExt(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const bool hasIt = dot != name.npos && EqualNoCase(name.substr(dot), GetMsg(msg::OlderSymbolExtension));
    return hasIt ? name.substr(0, dot) : name;
}

bool SymbolNamesMatch(std::string_view a, std::string_view b) {
    return EqualNoCase(StripSymbolFileExt(a), StripSymbolFileExt(b));
}

lgl_addr FindSymbolAddr(Drawing& drawing, std::string_view name) { return drawing.Get<SymbolIndex>().Find(name); }

std::optional<TSymbolRec> FindSymbolByName(Drawing& drawing, std::string_view name) {
    return ReadSymbolRecord(drawing, FindSymbolAddr(drawing, name));
}

void RelinkSymbols(Drawing& drawing) {
    ChainEnds& chain = drawing.Store().heads.symbolTable.symbols;
    lgl_addr previous;
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        // Restores the backward links and the chain ends from the forward links. The exchange
        // hands over the previous address and keeps the present one: A, B, C are joined as nothing
        // and A, A and B, B and C, and the call after the loop closes C with nothing.
        JoinRecords(drawing.Store(), chain, std::exchange(previous, symbol.addr), symbol.addr);
    }
    JoinRecords(drawing.Store(), chain, previous, {});
}

std::string SymbolCaption(const TSymbolRec& symbol) {
    // Only the first text attribute counts. If it is blank, the name is used, even when a later
    // one has text.
    const auto text = Attributes(symbol).Find([](const TAttribRec& each) { return each.kind == AttribKind::Text; });
    return text && !Trim(text->text).empty() ? text->text.str() : symbol.name.str();
}

bool RemoveDuplicateSymbolAttribs(TSymbolRec& symbol) {
    std::set<std::string, LessNoCase> names;
    bool removed = false;
    for (const TAttribRec& attribute : Attributes(symbol)) {
        // The first attribute of a name stays and later ones go, without regard to case: of "Cost"
        // and "COST" the second is deleted.
        if (names.insert(attribute.name.str()).second) continue;
        DelAtrFromChain(symbol, attribute);
        removed = true;
    }
    // One update after the loop stores the record for all the deletions, and none is made when
    // nothing was removed.
    if (removed) sym_update(symbol);
    return removed;
}

}  // namespace zk
