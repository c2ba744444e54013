// Looking at the drawing from another side.
#pragma once

#include "engine/machine/state.h"
#include "geometry/space/transforms.h"
#include "kernel/records/drawing.h"
#include "kernel/records/projection.h"

namespace zk {

// As the user left it. An oblique or a perspective that was never set up starts the command that does so.
std::optional<Next> ShowProjection(Drawing& drawing, ProjectionKind kind);

// Right, Left, Front or Back. The result is a parallel view like any other.
void ShowElevation(Drawing& drawing, ProjectionKind side);

// About the centre of the drawing's extents.
void SetIsometricView(Drawing& drawing);

// About an axis of the view through the centre of the window, by the drawing's rotation step.
enum class Sense : bool { Positive, Negative };
void RotateView(Drawing& drawing, Axis axis, Sense sense);

// A perspective takes no notice of the cube, and stays as it is.
void SwitchClipCube(Drawing& drawing, bool on);

}  // namespace zk
