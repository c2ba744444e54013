// The materials of a drawing. Entities, layers and styles refer to them by number. Changes are not journalled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/material.h"

namespace zk {

// In the order in which they were added.
std::vector<TMaterialRec> Materials(Drawing& drawing);
std::optional<TMaterialRec> FindMaterialByIndex(Drawing& drawing, MaterialNumber number);
std::optional<TMaterialRec> FindMaterialByName(Drawing& drawing, std::string_view name);

struct MaterialListOptions {
    bool sorted = false;
    bool withNone = false;  // a first entry that stands for no material
};

// Their names, for a list to choose from.
std::vector<std::string> GetLoadedMaterials(Drawing& drawing, MaterialListOptions options = {});

// What becomes of a material of the same name. It keeps its number either way.
enum class SameMaterial { Keep, Replace };

// The material's number in the drawing; NoMaterial when there is no room for it.
MaterialNumber AddMaterial(Drawing& drawing, TMaterialRec material, SameMaterial same = SameMaterial::Keep);
// It keeps its number, whatever its name. False when there is no such material.
bool ReplaceMaterial(Drawing& drawing, MaterialNumber number, const TMaterialRec& material);
// False when there is no such material.
bool RemoveMaterial(Drawing& drawing, MaterialNumber number);

// The target's number for a material of the source, which is added if need be; NoMaterial when the source lacks it.
MaterialNumber TranslateMaterialIndex(Drawing& source, Drawing& target, MaterialNumber number,
                                      SameMaterial same = SameMaterial::Keep);
// False when not all of them found room.
bool CopyMaterialsBetweenDrawings(Drawing& source, Drawing& target, SameMaterial same = SameMaterial::Keep);

// Where the block chain of each begins.
std::vector<lgl_addr> MaterialChains(Drawing& drawing);

}  // namespace zk
