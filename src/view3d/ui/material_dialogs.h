// The windows that give materials: the assignment list, the material editor, and the assignment files.
#pragma once

#include <optional>
#include <string>

#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "view3d/materials/assignment_file.h"
#include "view3d/materials/material_assignment.h"

namespace zk {

// Modal. True when something was given another material.
bool ShowMaterialAssignment(Drawing& drawing, AssignMode mode, lgl_addr entity = {});
// Modal: the material for layers that the layer manager is editing, shown as one row of the subject, with the material
// that they have when they share one. The material chosen, or nothing when the user cancelled or chose none.
std::optional<MaterialNumber> ChooseLayerMaterial(Drawing& drawing, const std::string& subject,
                                                  std::optional<MaterialNumber> material);
// Modal. True when confirmed.
bool ShowMaterialEditor(Drawing& drawing);

// Through the file dialog; what became of it goes to the error line.
void LoadMaterialAssignmentFile(Drawing& drawing, AssignmentLoad how);
void SaveMaterialAssignmentFile(Drawing& drawing);

}  // namespace zk
