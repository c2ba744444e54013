/*
 * Keeps a doubly linked chain of entities in step with the first and last addresses that the
 * caller holds. When an entity leaves, RetractEnds and JoinNeighbours both read its own stored
 * links, so those must stay intact until both have run.
 */
#include "kernel/model/storage/entity_chain.h"

#include "kernel/records/drawing.h"
#include "kernel/store/entity_fields.h"

namespace zk {

void RefreshLinks(TEntityRec& ent) {
    TDrawingStore& store = ent.drawing->Store();
    const auto [prev, next] = stored::GetLinks(store, ent.addr);
    ent.next = next;
    ent.prev = prev;
    ent.groupEnd = stored::GroupEnd.Get(store, ent.addr);
}

void RetractEnds(TDrawingStore& store, ChainEnds& chain, lgl_addr entity, ChainErrors errors) {
    const auto [prev, next] = stored::GetLinks(store, entity);
    // Both checks come before the first change, so an error leaves the ends as they were. Taking
    // out a lone entity sets both ends to nil.
    if (!prev && chain.first != entity) RaiseDbError(errors.notFirst);
    if (!next && chain.last != entity) RaiseDbError(errors.notLast);
    if (!prev) chain.first = next;
    if (!next) chain.last = prev;
}

void JoinNeighbours(TDrawingStore& store, lgl_addr entity) {
    const auto [prev, next] = stored::GetLinks(store, entity);
    if (prev) stored::Next.Set(store, prev, next);
    if (next) stored::Prev.Set(store, next, prev);
}

void LinkEntityAfter(TDrawingStore& store, ChainEnds& chain, lgl_addr previous, lgl_addr entity) {
    const stored::Links links = LinksAfter(store, chain, previous);
    stored::SetLinks(store, entity, links);
    LinkNeighboursTo(store, chain, entity, links);
}

stored::Links LinksAfter(TDrawingStore& store, const ChainEnds& chain, lgl_addr previous) {
    // In a chain A, B, placing X after A gives the links A and B. In an empty chain both are nil,
    // and LinkNeighboursTo then makes X both ends.
    return {previous, previous ? stored::Next.Get(store, previous) : chain.first};
}

void LinkNeighboursTo(TDrawingStore& store, ChainEnds& chain, lgl_addr entity, stored::Links links) {
    if (links.prev) {
        stored::Next.Set(store, links.prev, entity);
    } else {
        chain.first = entity;
    }
    if (links.next) {
        stored::Prev.Set(store, links.next, entity);
    } else {
        chain.last = entity;
    }
}

}  // namespace zk
