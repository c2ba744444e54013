// What copying and deleting an entity ask of the floors above the entities, which keep what an entity owns besides its
// record, its texts and its attributes: the vertices and voids of the polylines, an xref's drawing, an object's chains,
// the pattern of a hatch and the user's selection sets. kernel/model/floor_hooks.cpp sets every hook before the first
// drawing is made. The defaults do nothing, which is right only for a drawing that has none of these: one made by a
// program that links the lower floors alone.
#pragma once

#include "base/function_ref.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

struct PartHooks {
    // Copying. Before the copy is added, the pattern of a hatch comes into the target drawing; false when it cannot.
    bool (*copyPattern)(const TEntityRec& source, Drawing& target) = [](const TEntityRec&, Drawing&) { return true; };
    // The copy has been added with empty chains, and gets copies of the source's vertices and voids. False when the
    // store is too full for all of them.
    bool (*copyChains)(const TEntityRec& source, TEntityRec& copy) = [](const TEntityRec&, TEntityRec&) {
        return true;
    };
    // The copy of an xref gets a drawing of its own, which is loaded when `bind` is set.
    void (*fixUpXRef)(const TEntityRec& source, TEntityRec& copy, bool bind) = [](const TEntityRec&, TEntityRec&,
                                                                                  bool) {};
    // The copy joins the user's selection sets that the source is in (bit n: set n, as the source's `selectionBits`).
    void (*joinSets)(std::uint32_t sourceSets, TEntityRec& copy) = [](std::uint32_t, TEntityRec&) {};
    // Runs a copy into the target drawing. Objects keep the target's objects from rebuilding their neighbours while an
    // object is copied into a drawing that is not current, which is only being filled.
    void (*whileCopying)(const TEntityRec& source, Drawing& target, FunctionRef<void()> copy) =
        [](const TEntityRec&, Drawing&, FunctionRef<void()> copy) { copy(); };

    // Deleting, in this order: the entity leaves the selection sets that it is in; a loaded xref gives back its
    // drawing; the vertices and voids go; and the chains of an object's parameters go, and it leaves the index.
    void (*leaveSets)(TEntityRec& ent) = [](TEntityRec&) {};
    void (*releaseXRef)(TEntityRec& ent) = [](TEntityRec&) {};
    void (*releaseChains)(TEntityRec& ent) = [](TEntityRec&) {};
    void (*releaseObject)(TEntityRec& ent) = [](TEntityRec&) {};
};

inline PartHooks& PartFloorHooks() {
    static PartHooks hooks;
    return hooks;
}

}  // namespace zk
