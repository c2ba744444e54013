// Doubly linked chains of records whose first block starts with the addresses of the next record and of the previous
// one. The caller writes back whatever holds the ends of the chain.
#pragma once

#include "kernel/store/db_error.h"
#include "kernel/store/store.h"

namespace zk {

lgl_addr NextRecord(TDrawingStore& store, lgl_addr record);
lgl_addr PreviousRecord(TDrawingStore& store, lgl_addr record);

// Makes two records neighbours. Nil stands for that end of the chain.
void JoinRecords(TDrawingStore& store, ChainEnds& chain, lgl_addr earlier, lgl_addr later);

// Links a record that is in no chain behind `previous`; first of all when that is nil.
void LinkRecordAfter(TDrawingStore& store, ChainEnds& chain, lgl_addr previous, lgl_addr record);

// What to raise when a record lacks a neighbour, yet is not at that end of its chain.
struct ChainErrors {
    DbError notFirst;
    DbError notLast;
};

// The record's own links stay as they were.
void UnlinkRecord(TDrawingStore& store, ChainEnds& chain, lgl_addr record, ChainErrors errors);

}  // namespace zk
