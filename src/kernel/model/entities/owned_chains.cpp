/*
 * Selects by an entity's kind the chain-end field inside its record; the pointer returned points
 * into that record, and lives no longer than it.
 */
#include "kernel/model/entities/owned_chains.h"

#include <utility>

namespace zk {

const ChainEnds* VertexChainOf(const TEntityRec& ent) {
    switch (ent.kind) {
    case EntityKind::Polyline: return &ent.polyline.vertices;
    case EntityKind::RevSurface: return &ent.revSurface.vertices;
    default: return nullptr;
    }
}

// Without as_const the call would pick this overload again and never return.
ChainEnds* VertexChainOf(TEntityRec& ent) { return const_cast<ChainEnds*>(VertexChainOf(std::as_const(ent))); }

const ChainEnds* VoidChainOf(const TEntityRec& owner) {
    if (owner.kind == EntityKind::Polyline) return &owner.polyline.voids;
    return IsPolygonKind(owner.kind) ? &owner.polygon.voids : nullptr;
}

ChainEnds* VoidChainOf(TEntityRec& owner) { return const_cast<ChainEnds*>(VoidChainOf(std::as_const(owner))); }

}  // namespace zk
