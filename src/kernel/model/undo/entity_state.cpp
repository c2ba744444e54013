/*
 * Serves the undo records with images of stored entities, the flag that tells whether a polyline
 * has voids, and the selection sets an entity belongs to.
 */
#include "kernel/journal/entity_state.h"

#include "kernel/model/selection/sets.h"

namespace zk {

ChainImage ImageOf(TDrawingStore& store, lgl_addr address, Role role, int blockCount) {
    ChainImage image(store, address, blockCount);
    if (role == Role::Entity) TakeOwnedChainsAlong(store, image);
    return image;
}

void MarkHasVoids(TDrawingStore& store, lgl_addr polyline, const Shape& shape) {
    if (!shape.voids || !shape.vertices) return;
    const EntityField<std::uint8_t> flags = PolylineFlags(shape);
    const int others = flags.Get(store, polyline) & ~HasVoidsFlag;
    // The flag follows the chain of voids as stored, so the chain's ends must be written first.
    flags.Set(store, polyline, shape.voids->Get(store, polyline).empty() ? others : others | HasVoidsFlag);
}

void SelectionSetsRestore(Drawing& drawing, lgl_addr entity, std::uint32_t sets) {
    if (stored::SelectionBits.Get(drawing.Store(), entity) == sets) return;

    TEntityRec member;
    member.drawing = drawing;
    member.addr = entity;
    // With sets 5, binary 101, the entity joins sets 0 and 2 and is taken out of the rest.
    for (int set = 0; set < SelectionSetCount; ++set) {
        bittest(sets, set) ? ssAdd(SelectionSet{set}, member) : ssDel(SelectionSet{set}, member);
    }
}

}  // namespace zk
