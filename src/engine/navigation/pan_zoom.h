// Moving the window over the view. Each of these redraws, and the cursor stays under the mouse.
#pragma once

#include "geometry/box.h"
#include "kernel/records/drawing.h"

namespace zk {

enum class Pan { Left, Right, Up, Down };
enum class Zoom : bool { Out, In };

// The steps of a walk through a perspective, which the keys that pan and zoom take there while the drawing's Keys Pan
// is off: the arrows walk and turn, with Shift they look up and down and step aside, and the zoom steps raise and
// lower the eye. The walk moves by the drawing's own steps.
enum class WalkStep { Forward, Back, TurnLeft, TurnRight, Up, Down, Left, Right, LookUp, LookDown };

// By the drawing's pan step; `shifted` is for the arrows held with Shift, which differ only in a perspective.
void PanByKey(Drawing& drawing, Pan direction, bool shifted = false);
void CentreOn(Drawing& drawing, Point centre);

// To the neighbouring scale of the drawing's list, about the centre.
void ZoomStep(Drawing& drawing, Zoom direction);
// Nothing happens for an index that is not listed.
void ZoomToScale(Drawing& drawing, int index);

// Freely, about the mouse.
void WheelZoom(Drawing& drawing, Zoom direction);

// To the largest listed scale that shows it all, or freely when none does.
void ZoomToBox(Drawing& drawing, const Box& box);
enum class Remeasure : bool { No, Yes };
void ZoomToExtents(Drawing& drawing, Remeasure remeasure = Remeasure::No);

// Back to the newest window of the history.
void PreviousView(Drawing& drawing);

// Steps the plot scale through the list, as far as its ends.
void SetScaleRelative(Drawing& drawing, int offset);

}  // namespace zk
