// Editing the drawing's materials: what the material editor edits. Nothing reaches the drawing before Apply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/records/drawing.h"
#include "kernel/records/material.h"

namespace zk {

class MaterialEditing {
public:
    explicit MaterialEditing(Drawing& drawing);

    // In the order of the drawing, and new ones at the end. A new one has no number yet.
    std::vector<TMaterialRec>& Materials() { return materials_; }
    const std::vector<TMaterialRec>& Materials() const { return materials_; }

    // Appended, under a name that no other has; its place.
    int New();
    void Remove(int place);

    // The first place whose name is empty or that of an earlier one.
    std::optional<int> BadName() const;
    // False, with nothing changed and the reason on the error line, when a name is bad or the drawing has no room.
    bool Apply();

private:
    bool NameTaken(std::string_view name, int except) const;

    Drawing& drawing_;
    std::vector<TMaterialRec> materials_;
    std::vector<MaterialNumber> removed_;
};

}  // namespace zk
