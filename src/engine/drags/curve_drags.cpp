/*
 * Shows a curve or contour as it would be with the cursor added. Each Draw fills a fresh entity
 * with a copy of the points so far, so nothing piles up from one cursor position to the next.
 */
#include "engine/drags/curve_drags.h"

#include "engine/drags/preview.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int ContourDragDivisions = 4;

template <class Part>
void AddPoint(Part& part, Point p) {
    // A full part takes no more points, and the preview then shows the curve without the cursor.
    if (part.count < std::ssize(part.points)) part.points[part.count++] = p;
}

}  // namespace

void CurveDrag::Draw(Point cursor) const {
    const ElevationVars& z = CurrentDrawing().Vars().z;
    TEntityRec ent = InitEntity(kind_);
    ent.curve = soFar_;
    ent.curve.baseZ = z.base;
    ent.curve.heightZ = z.height;
    AddPoint(ent.curve, cursor);

    DrawPipe pipe = DragPipe(Mode());
    DrawPreview(pipe, ent, Matrix{});
}

void ContourDrag::Draw(Point cursor) const {
    TEntityRec ent = InitEntity(EntityKind::Contour);
    ent.contour = soFar_;
    ent.contour.divisions = ContourDragDivisions;
    if (role_ == CursorIs::EndTangent) {
        ent.contour.endTangent = cursor;
    } else {
        AddPoint(ent.contour, cursor);
    }

    const View view = CurrentView(CurrentDrawing());
    DrawPipe pipe = DragPipe(Mode());
    // A parallel view has to transform the contour's points; elsewhere the identity leaves them as
    // they are.
    DrawPreview(pipe, ent, IsParallelViewKind(view.projection) ? view.matrices.full : Matrix{});
}

}  // namespace zk
