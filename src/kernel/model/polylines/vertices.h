// The vertex chains of polylines, their voids and surfaces of revolution. The owner's record holds the ends of the
// chain, so write it back after adding, inserting or deleting.
#pragma once

#include <optional>
#include <span>

#include "kernel/model/entities/owned_chains.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/records/vertex.h"
#include "kernel/store/chain_range.h"

namespace zk {

inline TPolyvertRec polyvert_init(Drawing& drawing = CurrentDrawing()) {
    TPolyvertRec vertex;
    vertex.drawing = drawing;
    return vertex;
}

// The segment of the last vertex ends at `first`; without that it has no length.
std::optional<TPolyvertRec> DbPolyvertGet(Drawing& drawing, lgl_addr address, lgl_addr first = {});
inline std::optional<TPolyvertRec> polyvert_get(lgl_addr address, lgl_addr first = {}) {
    return DbPolyvertGet(CurrentDrawing(), address, first);
}

// For a vertex that must exist: anything else is a database error.
TPolyvertRec DbPolyvertGetOrFail(Drawing& drawing, lgl_addr address, lgl_addr first = {});

// Reads the vertices of one chain.
struct VertexReader {
    lgl_addr first;

    std::optional<TPolyvertRec> operator()(Drawing& drawing, lgl_addr address) const {
        return DbPolyvertGet(drawing, address, first);
    }
};
using VertexRange = ChainRange<TPolyvertRec, VertexReader>;

// The last vertex always leads back to the first, whether its owner is closed or not.
inline VertexRange Vertices(Drawing& drawing, lgl_addr first) { return {drawing, first, {first}, &TPolyvertRec::next}; }
// The outline of a polyline or the profile of a surface of revolution; other kinds have none.
VertexRange Vertices(const TEntityRec& ent);

inline int polyvert_count(Drawing& drawing, lgl_addr first) { return Vertices(drawing, first).Count(); }

// Writes the record back, links included.
void polyvert_update(const TPolyvertRec& vertex);

// These store the record as a new vertex: at the end, or behind `previous`, which is nil for the start. False when the
// store is full.
bool DbPolyvertAdd(Drawing& drawing, TPolyvertRec& vertex, ChainEnds& chain);
bool DbPolyvertInsert(Drawing& drawing, TPolyvertRec& vertex, lgl_addr previous, ChainEnds& chain);
// Adds them at the end in their order, as DbPolyvertAdd would add each in turn. False when the store is full: those
// added until then stay.
bool DbPolyvertAddAll(Drawing& drawing, std::span<TPolyvertRec> vertices, ChainEnds& chain);
inline bool polyvert_add(TPolyvertRec& vertex, ChainEnds& chain) {
    return DbPolyvertAdd(CurrentDrawing(), vertex, chain);
}
inline bool polyvert_ins(TPolyvertRec& vertex, lgl_addr previous, ChainEnds& chain) {
    return DbPolyvertInsert(CurrentDrawing(), vertex, previous, chain);
}

// False when the vertex is not in the store.
bool polyvert_del(const TPolyvertRec& vertex, ChainEnds& chain);
void DbPolyvertClear(Drawing& drawing, ChainEnds& chain);

// A new chain in `target` like the one that begins at `first`. A full store keeps no part of it.
[[nodiscard]] std::optional<ChainEnds> DbPolyvertCopy(Drawing& source, lgl_addr first, Drawing& target);

}  // namespace zk
