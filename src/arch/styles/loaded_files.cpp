/*
 * Finds line types and materials for a style, loads those that the drawing lacks and notes their
 * names. KeepUsed later goes through the noted names alone and frees what no look refers to, while
 * Clear only forgets the notes, which puts their entries beyond its reach.
 */
#include "arch/styles/loaded_files.h"

#include <algorithm>

#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/material_file.h"
#include "kernel/model/materials/materials.h"

namespace zk {

int TExternalLoadedFiles::UseLineType(std::string_view name) {
    if (const auto slot = FindLineTypeByName(*drawing_, name)) return *slot;
    lineTypes_.emplace_back(name);
    return LoadLineType(*drawing_, name);
}

MaterialNumber TExternalLoadedFiles::UseMaterial(std::string_view file) {
    const FilePath name = WithSlashes(file);
    // The drawing is searched by the file's name without folder and extension, which saves reading
    // a file whose material is already there.
    if (const auto known = FindMaterialByName(*drawing_, name.stem().string())) return known->number;
    const std::optional<TMaterialRec> material = ReadMaterialFile(name);
    if (!material) return NoMaterial;
    materials_.push_back(material->name.str());
    return AddMaterial(*drawing_, *material, SameMaterial::Replace);
}

std::uint8_t TExternalLoadedFiles::WinLineTypeIndex(std::string_view name) const {
    return static_cast<std::uint8_t>(FindWinLineTypeByName(*drawing_, name).value_or(TEntityStyleRec{}.penStyle));
}

void TExternalLoadedFiles::KeepUsed(std::span<const TEntityStyleRec> looks) {
    std::erase_if(lineTypes_, [&](const std::string& name) {
        // Notes are kept by name, so the slot is looked up afresh before it is compared.
        const auto slot = FindLineTypeByName(*drawing_, name);
        if (!slot || std::ranges::any_of(looks, [&](const auto& look) { return look.lineType == *slot; })) return false;
        LineTypes(*drawing_).Free(*slot);
        return true;
    });
    std::erase_if(materials_, [&](const std::string& name) {
        const auto material = FindMaterialByName(*drawing_, name);
        const auto hasIt = [&](const TEntityStyleRec& look) { return look.material == material->number; };
        // The test for a found material must come first, since hasIt dereferences it. The note is
        // dropped only if the removal succeeds.
        return material && std::ranges::none_of(looks, hasIt) && RemoveMaterial(*drawing_, material->number);
    });
}

void TExternalLoadedFiles::Clear() {
    lineTypes_.clear();
    materials_.clear();
}

}  // namespace zk
