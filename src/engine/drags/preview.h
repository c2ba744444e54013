// What the drags draw with, in the current drawing.
#pragma once

#include <optional>
#include <span>

#include "display/dispatch/drawer.h"
#include "engine/cursor/drag.h"
#include "geometry/shapes.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

struct DragOptions {
    Ortho ortho = Ortho::No;
    std::optional<int> colour = {};  // the current colour otherwise
    bool showLine = false;           // a drag that has a guide line shows it
};

// A drag whose figure is made of plain lines and arcs, in the coordinates of the view.
class FigureDrag : public Drag {
protected:
    FigureDrag(DragMode mode, DragOptions options) : Drag(mode, options.ortho), options_(options) {}

    void DrawLine(Point from, Point to) const;
    void DrawGuide(Point from, Point to) const;
    void DrawDragArc(const Arc& arc) const;
    void DrawCircle(const Circle& circle) const;
    void DrawPolygon(std::span<const Point> vertices, bool closed, const Matrix& matrix) const;

private:
    int Colour() const;

    DragOptions options_;
};

DrawPipe DragPipe(DragMode mode);

// Draws an entity where the matrix takes it, without line types or weights. The entity is not changed, nor is the
// object behind it.
void DrawPreview(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix);

// The three axes as the view shows them, at a point of the view. Their size on the screen is fixed.
void DrawAxisTripod(Point origin);

}  // namespace zk
