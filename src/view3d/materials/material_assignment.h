// Giving materials to an entity, to colours or to layers: what the material assignment dialog edits. Nothing reaches
// the drawing before Apply, which makes one step of undo.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/material.h"

namespace zk {

enum class AssignMode {
    Entity = 3,   // the entity's own material
    Colour = 4,   // the material of the entity's colour
    Layer = 5,    // the material of the entity's layer
    General = 7,  // every colour where materials follow colours, else every layer
};

struct AssignmentRow {
    std::string subject;
    MaterialNumber material = NoMaterial;
    int colour = 0;  // of a colour's row
    lgl_addr layer;  // of a layer's row
};

class MaterialAssignment {
public:
    // The entity is that of the first three modes; a mode without one has no rows.
    MaterialAssignment(Drawing& drawing, AssignMode mode, lgl_addr entity = {});
    // One row for the layers that the layer manager has selected, which keeps its edits until it applies them: the
    // material is only chosen here, and Apply leaves the drawing alone.
    MaterialAssignment(Drawing& drawing, std::string subject, MaterialNumber material);

    AssignMode Mode() const { return mode_; }
    const std::vector<AssignmentRow>& Rows() const { return rows_; }
    // Its subject and the name of its material.
    std::string RowText(int row) const;

    // The drawing's materials by name, sorted, with "(none)" first; and back.
    std::vector<std::string> MaterialNames() const;
    std::string MaterialName(MaterialNumber number) const;
    MaterialNumber MaterialNumberOf(std::string_view name) const;

    void Assign(std::span<const int> rows, MaterialNumber material);
    // Whether a material was given to any row.
    bool Assigned() const { return assigned_; }
    // Reads a material file into the drawing's materials at once, since the rows may name it. Its number, or nothing
    // when the file describes none or the drawing has no room.
    std::optional<MaterialNumber> LoadMaterial(const FilePath& file);

    // How many subjects changed; -1, with the reason on the error line, when the store is full or the entity's layer
    // is locked.
    int Apply();

private:
    void AddColourRows();
    void AddLayerRow(lgl_addr layer);
    bool Store();

    Drawing& drawing_;
    AssignMode mode_;
    lgl_addr entity_;
    std::vector<AssignmentRow> rows_;
    std::vector<AssignmentRow> loaded_;
    bool choosesOnly_ = false;
    bool assigned_ = false;
};

}  // namespace zk
