// Voids: the holes in a polygon, a slab or a polyline. Each is an entity record, of kind Void or Polyline, that is
// chained to its owner and lies on no layer's chain.
#pragma once

#include <optional>

#include "kernel/model/entities/owned_chains.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/store/chain_range.h"

namespace zk {

// The voids of any owner; other kinds have none.
ChainRange<TEntityRec> Voids(const TEntityRec& owner);
inline int void_count(const TEntityRec& owner) { return Voids(owner).Count(); }

// Nothing when the address leads to no void of that form.
std::optional<TEntityRec> void_load(Drawing& drawing, lgl_addr address);
std::optional<TEntityRec> plvoid_load(Drawing& drawing, lgl_addr address);
inline std::optional<TEntityRec> plvoid_get(lgl_addr address) { return plvoid_load(CurrentDrawing(), address); }

// The length of the chain that a void needs.
int VoidBlockCount(const TEntityRec& hole);

// Makes a record a void of the polygon or slab, with its style and extrusion. The record's vertices stay.
void void_recinit(const TEntityRec& owner, TEntityRec& hole);
// A closed void of the polyline, with its style and elevations and no vertices yet.
TEntityRec plvoid_init(const TEntityRec& owner);

// Stores `hole` as the owner's last void, and writes the owner back. The record is prepared as above first: a polygon
// void brings its vertices, and a polyline void gets them afterwards.
bool void_add(TEntityRec& owner, TEntityRec& hole);
bool plvoid_add(TEntityRec& owner, TEntityRec& hole);
// The same, but the owner's record is the caller's to write, once for all the voids that it gains: for what an object
// builds, which is stored without the journal.
bool void_append(TEntityRec& owner, TEntityRec& hole);
bool plvoid_append(TEntityRec& owner, TEntityRec& hole);

// The rest serve both forms. A void that cannot grow is left as it was.
bool void_update(TEntityRec& hole);
bool void_write(TEntityRec& hole);  // not journalled

// A void takes with it the vertices and attributes that its record refers to. The caller writes the owner back.
void void_del(TEntityRec& owner, const TEntityRec& hole);
void void_delall(TEntityRec& owner);

// Gives `target` a copy of each void of `source`, up to the first that does not fit. The caller writes it back.
[[nodiscard]] bool void_copyall(const TEntityRec& source, TEntityRec& target);

}  // namespace zk
