// On which side of a face the eye lies.
#pragma once

#include "geometry/matrix.h"
#include "kernel/records/projection.h"

namespace zk {

// How a triangle runs as the eye sees it.
enum class Winding { Anticlockwise = -2, BarelyAnticlockwise = -1, EdgeOn = 0, BarelyClockwise = 1, Clockwise = 2 };

// The matrix leads into the view. An isometric view decides nothing, so all its faces count as seen edge on.
Winding face_code(ProjectionKind projection, Point p, Point q, Point r, const Matrix& matrix);

}  // namespace zk
