/*
 * Edits a copy of the drawing's materials and writes the result back in one pass. A record's
 * number says what has to be done with it: one with a number already stands in the drawing, one
 * without is new, and Remove keeps the numbers of those to delete until Apply.
 */
#include "view3d/materials/material_editing.h"

#include <algorithm>
#include <span>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/model/materials/materials.h"
#include "view3d/materials/messages.h"

namespace zk {

MaterialEditing::MaterialEditing(Drawing& drawing) : drawing_(drawing), materials_(zk::Materials(drawing)) {}

bool MaterialEditing::NameTaken(std::string_view name, int except) const {
    for (int i = 0; i < std::ssize(materials_); ++i) {
        // Passing -1 for except leaves no place out, since places start at 0.
        if (i != except && EqualNoCase(materials_[i].name, name)) return true;
    }
    return false;
}

int MaterialEditing::New() {
    // With materials 1, 2 and 3 and the first removed, the count gives "Material 3", which is
    // taken, so the loop goes on to 4.
    int suffix = static_cast<int>(materials_.size()) + 1;
    std::string name = GetMsg(msg::NewMaterialName) + std::to_string(suffix);
    while (NameTaken(name, -1)) name = GetMsg(msg::NewMaterialName) + std::to_string(++suffix);
    TMaterialRec material;
    material.name = name;
    materials_.push_back(material);
    return static_cast<int>(materials_.size()) - 1;
}

void MaterialEditing::Remove(int place) {
    if (place < 0 || place >= std::ssize(materials_)) return;
    // A new material has no number, so the drawing has nothing to delete for it.
    if (materials_[place].number != NoMaterial) removed_.push_back(materials_[place].number);
    materials_.erase(materials_.begin() + place);
}

std::optional<int> MaterialEditing::BadName() const {
    for (int i = 0; i < std::ssize(materials_); ++i) {
        // Comparing with the earlier ones marks the second of two equal names: Oak, Pine, Oak
        // gives 2.
        const auto earlier = std::span(materials_).first(i);
        const auto same = [&](const TMaterialRec& other) { return EqualNoCase(other.name, materials_[i].name); };
        if (materials_[i].name.empty() || std::ranges::any_of(earlier, same)) return i;
    }
    return std::nullopt;
}

bool MaterialEditing::Apply() {
    if (BadName()) {
        wrterri(msg::MaterialNameTaken);
        return false;
    }
    // Removed first, so that a new material may take the name of one that went.
    for (const MaterialNumber number : removed_) RemoveMaterial(drawing_, number);
    removed_.clear();
    for (TMaterialRec& material : materials_) {
        material.hasTexture = !material.textureFile.empty();
        if (material.number != NoMaterial && ReplaceMaterial(drawing_, material.number, material)) continue;
        // The new number stays in the record, so a later Apply replaces this material instead of
        // adding it twice.
        material.number = AddMaterial(drawing_, material);
        if (material.number == NoMaterial) {
            wrterri(msg::NoRoomForAssignment);
            return false;
        }
    }
    return true;
}

}  // namespace zk
