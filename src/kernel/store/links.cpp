/*
 * Relinks records in doubly linked chains whose two ends the caller holds. Linking and unlinking
 * both come down to JoinRecords, where a nil neighbour means that the chain's own end is set
 * instead.
 */
#include "kernel/store/links.h"

namespace zk {
namespace {

constexpr std::size_t NextPosition = 8;
constexpr std::size_t PreviousPosition = 16;

}  // namespace

lgl_addr NextRecord(TDrawingStore& store, lgl_addr record) {
    return store.GetBlockPtr(record)->Get<lgl_addr>(NextPosition);
}

lgl_addr PreviousRecord(TDrawingStore& store, lgl_addr record) {
    return store.GetBlockPtr(record)->Get<lgl_addr>(PreviousPosition);
}

void JoinRecords(TDrawingStore& store, ChainEnds& chain, lgl_addr earlier, lgl_addr later) {
    if (earlier) {
        store.GetBlockPtr(earlier, ForWriting)->Put(NextPosition, later);
    } else {
        chain.first = later;
    }
    if (later) {
        store.GetBlockPtr(later, ForWriting)->Put(PreviousPosition, earlier);
    } else {
        chain.last = earlier;
    }
}

void LinkRecordAfter(TDrawingStore& store, ChainEnds& chain, lgl_addr previous, lgl_addr record) {
    // Read before the first join overwrites it: adding X after A in A, B finds B, then joins A to
    // X and X to B.
    const lgl_addr next = previous ? NextRecord(store, previous) : chain.first;
    JoinRecords(store, chain, previous, record);
    JoinRecords(store, chain, record, next);
}

void UnlinkRecord(TDrawingStore& store, ChainEnds& chain, lgl_addr record, ChainErrors errors) {
    const lgl_addr previous = PreviousRecord(store, record);
    const lgl_addr next = NextRecord(store, record);
    // Both checks come before any write, so an error leaves the chain as it was.
    if (!previous && chain.first != record) RaiseDbError(errors.notFirst);
    if (!next && chain.last != record) RaiseDbError(errors.notLast);
    // The record's own links keep their old values.
    JoinRecords(store, chain, previous, next);
}

}  // namespace zk
