/*
 * Holds the rows of a material assignment, for one entity, one colour, one layer or a whole list,
 * and writes the changed ones back. The constructors fill rows_ and keep a copy in loaded_; Assign
 * changes only rows_. Apply compares the two row by row, lets Store write to the drawing and then
 * makes the new state the basis of the next comparison. Both lists therefore have to keep the same
 * length and order.
 */
#include "view3d/materials/material_assignment.h"

#include <algorithm>

#include "base/text/lines.h"
#include "engine/selection/editing.h"
#include "kernel/derived/reports.h"
#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/materials/material_file.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/materials/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/materials/messages.h"

namespace zk {

MaterialAssignment::MaterialAssignment(Drawing& drawing, AssignMode mode, lgl_addr entity)
    : drawing_(drawing), mode_(mode), entity_(entity) {
    // Without an entity, or with one that cannot be read, the three single-subject modes end up
    // with no rows, and Apply then has nothing to do.
    const std::optional<TEntityRec> ent = entity ? ent_get(entity) : std::nullopt;
    switch (mode) {
    case AssignMode::Entity:
        if (ent) rows_.push_back({GetMsg(msg::OwnMaterialSubject), ent->material, ent->colour, ent->layer});
        break;
    case AssignMode::Colour:
        // The colour is used as an index into the table below, so an entity whose colour is not a
        // palette colour gets no row.
        if (ent && IsPaletteColor(ent->colour)) {
            const MaterialsByColour table = DrawingMaterialsByColour(drawing);
            rows_.push_back(
                {GetMsg(msg::ColourSubject) + std::to_string(ent->colour) + " " + GetColorNameStr(ent->colour),
                 table[ent->colour],
                 ent->colour,
                 {}});
        }
        break;
    case AssignMode::Layer:
        if (ent) AddLayerRow(ent->layer);
        break;
    case AssignMode::General:
        // The viewer setting decides what the list is about: colours when objects take their
        // material by colour, layers otherwise.
        if (drawing.Vars().viewer.objectsByMaterial) {
            AddColourRows();
        } else {
            for (const TLayerRec& layer : Layers(drawing)) AddLayerRow(layer.addr);
        }
        break;
    }
    loaded_ = rows_;
}

// Serves a caller that only wants a material chosen: the single row has neither a layer nor a real
// colour, and choosesOnly_ keeps Apply from storing it.
MaterialAssignment::MaterialAssignment(Drawing& drawing, std::string subject, MaterialNumber material)
    : drawing_(drawing), mode_(AssignMode::Layer), choosesOnly_(true) {
    rows_.push_back({std::move(subject), material, 0, {}});
    loaded_ = rows_;
}

void MaterialAssignment::AddColourRows() {
    const MaterialsByColour table = DrawingMaterialsByColour(drawing_);
    for (int colour = 1; colour < PaletteSize; ++colour) {
        rows_.push_back({GetMsg(msg::ColourSubject) + std::to_string(colour) + " " + GetColorNameStr(colour),
                         table[colour],
                         colour,
                         {}});
    }
}

void MaterialAssignment::AddLayerRow(lgl_addr layer) {
    if (const auto record = DbGetLayer(drawing_, layer)) {
        rows_.push_back({GetLayerNameAt(drawing_, layer), record->material, record->colour, layer});
    }
}

std::string MaterialAssignment::RowText(int row) const {
    const AssignmentRow& shown = rows_.at(row);
    return shown.subject + ": " + MaterialName(shown.material);
}

std::vector<std::string> MaterialAssignment::MaterialNames() const {
    return GetLoadedMaterials(drawing_, {.sorted = true, .withNone = true});
}

std::string MaterialAssignment::MaterialName(MaterialNumber number) const {
    // A number that no longer leads to a material reads the same as no material.
    const auto material = number == NoMaterial ? std::nullopt : FindMaterialByIndex(drawing_, number);
    return material ? material->name.str() : GetMsg(msg::NoMaterialEntry);
}

MaterialNumber MaterialAssignment::MaterialNumberOf(std::string_view name) const {
    const auto material = FindMaterialByName(drawing_, name);
    return material ? material->number : NoMaterial;
}

void MaterialAssignment::Assign(std::span<const int> rows, MaterialNumber material) {
    for (const int row : rows) {
        // Rows outside the list are ignored, such as the -1 of an empty choice. std::ssize is
        // signed, so the comparison with an int holds for negative values too.
        if (row < 0 || row >= std::ssize(rows_)) continue;
        rows_[row].material = material;
        // Set even when the row already had this material; Apply does not rely on it but compares
        // the rows.
        assigned_ = true;
    }
}

std::optional<MaterialNumber> MaterialAssignment::LoadMaterial(const FilePath& file) {
    const auto material = ReadMaterialFile(file);
    if (!material) return std::nullopt;
    // The drawing gets the material at once, before any Apply. No row uses it until the returned
    // number is passed to Assign.
    const MaterialNumber number = AddMaterial(drawing_, *material, SameMaterial::Replace);
    if (number == NoMaterial) return std::nullopt;
    return number;
}

int MaterialAssignment::Apply() {
    // Without this return, Store would take the row without a layer for a colour row and write to
    // entry 0 of the colour table.
    if (choosesOnly_) return 0;
    int changed = 0;
    // Each comparison adds 0 or 1. With three rows of which one was changed and another changed
    // and set back, the sum is 1.
    for (std::size_t i = 0; i < rows_.size(); ++i) changed += rows_[i].material != loaded_[i].material;
    // Also covers an empty list, which Store must not see because it reads the first row.
    if (changed == 0) return 0;
    // After a failure loaded_ stays as it was, so the next Apply finds the same changes and tries
    // again.
    if (!Store()) return -1;
    loaded_ = rows_;
    WrtReport(GetMsg(msg::MaterialsAssigned) + std::to_string(changed));
    return changed;
}

bool MaterialAssignment::Store() {
    // Has to come before the layer test: an entity's row carries its layer too and would otherwise
    // change the material of that layer.
    if (mode_ == AssignMode::Entity) {
        const MaterialNumber material = rows_.front().material;
        return Modify(entity_, [&](TEntityRec& ent) { ent.material = material; });
    }
    // Rows are either all colours or all layers, so the first one tells which; colour rows have no
    // layer address.
    if (!rows_.front().layer) {
        // The table is read afresh and only the entries of the rows are set, so in the mode for a
        // single colour the others keep their materials.
        MaterialsByColour table = DrawingMaterialsByColour(drawing_);
        for (const AssignmentRow& row : rows_) table[row.colour] = row.material;
        if (SetDrawingMaterialsByColour(drawing_, table)) return true;
        wrterri(msg::NoRoomForAssignment);
        return false;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].material == loaded_[i].material) continue;
        // The layer is read again at this point, so that only its material changes and other edits
        // made since the rows were filled survive. A layer that is gone is passed over.
        if (auto layer = DbGetLayer(drawing_, rows_[i].layer)) {
            layer->material = rows_[i].material;
            lyr_put(*layer);
        }
    }
    return true;
}

}  // namespace zk
