/*
 * Both callbacks build a new entity, put its points through the matrix that comes with them and
 * pass it to Add, which counts it or sets the stop flag. Once that flag is set they return at
 * once, so the count stays as it was.
 */
#include "macro/builtins/entity_capture.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {

void EntityCapture::Add(TEntityRec& ent) {
    if (AddEntityToLayer(*drawing_, ent, style_, layer_)) {
        ++count_;
    } else {
        stopped_ = true;
    }
}

void EntityCapture::AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                               Drawing&) {
    if (stopped_) {
        return;
    }
    TEntityRec line = DbInitEntity(*drawing_, EntityKind::Line3d);
    line.line = {xform_pnt(from, xform), xform_pnt(to, xform)};
    Add(line);
}

void EntityCapture::AddPolygon(DrawPipe&, const GeneratedPolygon& generated) {
    if (stopped_) {
        return;
    }
    const PolygonPart& source = generated.polygon.polygon;
    TEntityRec polygon = DbInitEntity(*drawing_, EntityKind::Polygon);
    // The count is set before the loop below, since Vertices() covers only the slots in use.
    polygon.polygon.count = source.count;
    polygon.polygon.slab = false;
    polygon.polygon.vertices = source.vertices;
    polygon.polygon.edgeVisible = source.edgeVisible;
    for (Point& vertex : polygon.polygon.Vertices()) {
        vertex = xform_pnt(vertex, generated.matrix);
    }
    Add(polygon);
}

}  // namespace zk
