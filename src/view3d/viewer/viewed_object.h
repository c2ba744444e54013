// What the 3D viewer is asked to show: the whole drawing, one entity, or one symbol of a drawing. Each keeps the
// camera that the viewer last looked at it with.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/records/entity.h"
#include "view3d/viewer/face_model.h"
#include "view3d/viewer/orbit_camera.h"

namespace zk {

struct ViewedObject {
    enum class Kind { Drawing, Entity, Symbol };

    Kind kind = Kind::Drawing;
    lgl_addr address;  // of the entity or the symbol

    static ViewedObject WholeDrawing() { return {}; }
    static ViewedObject Entity(lgl_addr address) { return {Kind::Entity, address}; }
    static ViewedObject Symbol(lgl_addr address) { return {Kind::Symbol, address}; }

    bool operator==(const ViewedObject&) const = default;
};

// Nothing when the entity or the symbol is gone.
std::optional<std::vector<TEntityRec>> EntitiesOf(Drawing& drawing, const ViewedObject& object);
// What the viewer's title names: the drawing's name, the entity's kind, or the symbol's name.
std::string NameOf(Drawing& drawing, const ViewedObject& object);

std::optional<OrbitCamera> CameraOf(Drawing& drawing, const ViewedObject& object);
// Neither recorded for undo nor counted as a change to save, but saved with the drawing. False when the owner is gone
// or the store is full.
[[nodiscard]] bool KeepCamera(Drawing& drawing, const ViewedObject& object, const OrbitCamera& camera);

}  // namespace zk
