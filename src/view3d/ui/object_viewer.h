// The 3D viewer's window: one at a time, showing the whole drawing, one entity or one symbol, and keeping the view
// that it closes with for the next time that it shows the same.
#pragma once

#include <optional>
#include <span>

#include "view3d/viewer/face_model.h"
#include "view3d/viewer/orbit_camera.h"
#include "view3d/viewer/viewed_object.h"

class QWidget;

namespace zk {

struct TSymbolRec;

// Says on the error line why nothing was shown. Without a desktop nothing is shown, but the answer is the same.
bool ShowObjectViewer(Drawing& drawing, const ViewedObject& object);
// A symbol of a file that the drawing does not hold, read into a drawing of its own: its view is not kept.
bool ShowSymbolFileInViewer(Drawing& drawing, Drawing& file, const TSymbolRec& symbol);

// The whole drawing, or one of its entities alone.
bool ViewDrawing(Drawing& drawing);
bool ViewDrawing(Drawing& drawing, lgl_addr entity);
bool ObjectViewerShown();
// Keeps the view with what was shown.
void CloseObjectViewer();

// The viewer reads the drawing's lamps, shading options and background again.
void RefreshObjectViewer(Drawing& drawing);

// While the viewer is open.
std::optional<OrbitCamera> ObjectViewerCamera();
void SetObjectViewerCamera(const OrbitCamera& camera);

// A picture of the entities that the mouse turns as in the viewer, for a dialog; its parent owns it.
QWidget* MakeModelPreview(Drawing& drawing, std::span<const TEntityRec> entities, ModelOptions options);
// The entities again, seen as before; false when they have no faces.
bool ReloadModelPreview(QWidget& preview, Drawing& drawing, std::span<const TEntityRec> entities, ModelOptions options);

}  // namespace zk
