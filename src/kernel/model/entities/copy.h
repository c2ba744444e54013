// Copying an entity, with all that it owns, to another layer, symbol or drawing.
#pragma once

#include <optional>

#include "kernel/model/storage/entity_storage.h"

namespace zk {

struct CopyOptions {
    bool attributes = true;
    bool selectionSets = false;  // the copy joins the user's sets that the source is in
    bool bindXRef = true;        // the copy of an xref loads its drawing
    AddOptions add = {};
};

// Whether a copy of the entity is whole as soon as it is added: it owns no chain, text or attribute that is copied
// after it, and belongs to no group. What is done to such a record before it is copied is as good as done to the copy
// and written again.
bool CopiesWhole(const TEntityRec& source);

// Appends a copy to a layer or symbol, whose record the caller writes back. Line types and materials are translated
// for the target drawing. Nothing is left behind by a copy that fails.
std::optional<TEntityRec> DbCopyEntity(EntityHome target, const TEntityRec& source, CopyOptions options = {});

// The same for an entity that CopiesWhole, whose record the caller has taken and may have changed: the record becomes
// the copy's, so that a large record is not copied again. False when the copy failed, which may have changed the
// record all the same.
[[nodiscard]] bool DbCopyWholeEntity(EntityHome target, TEntityRec& ent, CopyOptions options = {});

enum class CopyTo { OwnLayer, CurrentLayer };

// A copy within the entity's drawing.
std::optional<TEntityRec> ent_copy(const TEntityRec& source, CopyTo layer = CopyTo::OwnLayer, CopyOptions options = {});

}  // namespace zk
