// What reading, adding, writing and deleting an object entity do about its object. The records are of object kinds.
#pragma once

#include <memory>

#include "kernel/model/objects/entity_object.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {

// Gives the record of a stored entity the object that its drawing keeps for it.
void CreateObjectForEntity(TEntityRec& ent, ObjectLoad load = ObjectLoad::Cached);

// Gives the record an object that belongs to the caller, with the parameters as they are stored.
[[nodiscard]] std::unique_ptr<TZKEntityObj> LoadDetachedObject(TEntityRec& ent);

// For a record that has just got its address: stamps it, and stores a copy of the object that it came with, which
// becomes its object. False, with nothing stored, when the store is full.
[[nodiscard]] bool AddObjectOfEntity(TEntityRec& ent);

// Stores the record's object. When that is not the drawing's own, the drawing's takes its parameters and its place.
[[nodiscard]] bool StoreObjectOfEntity(TEntityRec& ent);

// Frees the stored header and parameters. The live object stays in the index.
void FreeObjectChains(TEntityRec& ent);

}  // namespace zk
