// What storing, linking and naming an entity asks of the floors above the entities: the object of an object entity,
// the symbol that a reference shows, a polyline's matrix, the extents of the entity's home and the set that collects
// new entities. kernel/model/floor_hooks.cpp sets every hook before the first drawing is made. The defaults serve only
// a program that links the lower floors alone, whose drawings have none of what the hooks serve.
#pragma once

#include <string_view>

#include "kernel/model/storage/entity_storage.h"
#include "kernel/records/set_number.h"

namespace zk {

struct EntityHooks {
    // The object of an object entity. Each is called only for a record of an object kind.
    void (*readObject)(TEntityRec& ent, ObjectLoad load) = [](TEntityRec&, ObjectLoad) {};
    bool (*addObject)(TEntityRec& ent) = [](TEntityRec&) { return true; };  // false, with nothing stored, when full
    bool (*storeObject)(TEntityRec& ent) = [](TEntityRec&) { return true; };
    int (*objectBlocks)(const TEntityRec& ent) = [](const TEntityRec&) { return 0; };  // what storing it may take
    void (*regenerateObject)(const TEntityRec& ent) = [](const TEntityRec&) {};        // after a journalled change
    bool (*objectHasLength)(const TEntityRec& ent) = [](const TEntityRec&) { return true; };

    // The symbol that a reference shows: its address by name, and whether it is sized for the plot.
    lgl_addr (*findSymbol)(Drawing& drawing, std::string_view name) = [](Drawing&, std::string_view) {
        return lgl_addr{};
    };
    bool (*showsPlotSizedSymbol)(const TEntityRec& reference) = [](const TEntityRec&) { return false; };

    // Folds a polyline's matrix into its stored vertices, and leaves the identity in the record.
    void (*applyPolylineMatrix)(TEntityRec& polyline) = [](TEntityRec&) {};

    // Widens the stored extents of the entity's home by the entity's, or with `start` makes them the entity's alone.
    void (*widenExtents)(const TEntityRec&, EntityHome home, bool start) = [](const TEntityRec&, EntityHome, bool) {};
    // True when a deferral has noted the entity, whose extents it measures when it ends.
    bool (*deferExtents)(const TEntityRec& ent) = [](const TEntityRec&) { return false; };

    // Puts a new entity into the selection set that collects new entities. False when the store is full.
    bool (*joinSet)(SelectionSet set, TEntityRec& ent) = [](SelectionSet, TEntityRec&) { return true; };
};

inline EntityHooks& EntityFloorHooks() {
    static EntityHooks hooks;
    return hooks;
}

}  // namespace zk
