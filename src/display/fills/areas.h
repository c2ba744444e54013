// Filling regions through a pipe.
#pragma once

#include <span>

#include "display/dispatch/drawer.h"
#include "geometry/regions/gpc_polygon.h"
#include "kernel/model/colors/rgb.h"
#include "kernel/model/fills/fill.h"
#include "platform/canvas/canvas.h"

namespace zk {

inline constexpr Brush CheckerBrush{White, BrushPattern::Checker, Black};

// The brush with which a pipe paints a fill whose colours are all given. A highlight is a checker.
Brush CreateFillBrush(const DrawPipe& pipe, const TZKFillData& fill);

// Where a point of an entity comes out, whatever would clip it.
Point PlacedInView(const DrawPipe& pipe, Point point, const Matrix& matrix);

// What the view shows of flat contours that lie in the coordinates of an entity.
Tgpc_polygon BuildFillPolygon(const DrawPipe& pipe, std::span<const std::vector<Point>> contours, const Matrix& matrix);

// The region is in the coordinates of the view. Erasing paints the background, whatever the fill.
void FillPolygonWithBrush(const DrawPipe& pipe, DrawMode mode, const TZKFillData& fill, Tgpc_polygon region);

}  // namespace zk
