// From an entity's coordinates to the view's: through its matrix, past the clip region, through the projection.
#pragma once

#include <optional>
#include <span>

#include "geometry/shapes.h"
#include "kernel/model/pipe/pipe.h"

namespace zk {

// Whether z is projected too, or passes through.
enum class Depth : bool { Unchanged, Projected };

// What is left of a segment within the clip cube, or beyond the near plane of a perspective. The plot transformation
// is applied only while the cube is on.
std::optional<Segment> pipe_clipline(const DrawPipe& pipe, Segment segment, const Matrix& xform,
                                     Depth depth = Depth::Unchanged);

// The same for a point; and for one that must not be clipped away.
std::optional<Point> pipe_xformpnt(const DrawPipe& pipe, Point point, const Matrix& xform,
                                   Depth depth = Depth::Unchanged);
Point ProjectUnclipped(const DrawPipe& pipe, Point point, const Matrix& xform, Depth depth = Depth::Unchanged);

// Whether a point of the drawing lies in the clip region, be that on or off.
bool pipe_pointinclip(const DrawPipe& pipe, Point point);

// Whether pipe_emit clips what it is given to the clip polygon, which may cut a stroke into several.
bool pipe_clipstopolygon(const DrawPipe& pipe);

// The one way out of a pipe: hands the output target the parts of a stroke that lie within the clip polygon.
void pipe_emit(const DrawPipe& pipe, const Stroke& stroke);
void pipe_emit(const DrawPipe& pipe, std::span<const Stroke> strokes);

}  // namespace zk
