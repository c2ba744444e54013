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

// Appends a copy to a layer or symbol, whose record the caller writes back. Line types and materials are translated
// for the target drawing. Nothing is left behind by a copy that fails.
std::optional<TEntityRec> DbCopyEntity(EntityHome target, const TEntityRec& source, CopyOptions options = {});

enum class CopyTo { OwnLayer, CurrentLayer };

// A copy within the entity's drawing.
std::optional<TEntityRec> ent_copy(const TEntityRec& source, CopyTo layer = CopyTo::OwnLayer, CopyOptions options = {});

}  // namespace zk
