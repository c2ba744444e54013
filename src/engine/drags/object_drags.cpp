/*
 * Previews an object by lending it the cursor as a point, letting it generate its geometry and
 * taking the point out again. The object is shared with the caller's record, so a Finally undoes
 * the change when the method leaves, after DrawObjectPreview has run. Draw picks the method by the
 * mode that the constructor derived from the cursor's role.
 */
#include "engine/drags/object_drags.h"

#include "display/dispatch/draw_ent.h"
#include "display/output/picture_sink.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

TEntityRec InCurrentStyle(TEntityRec ent) {
    SetEntityStyle(CurrentDrawing().Vars().style, ent);
    return ent;
}

// While it is being placed, a text that follows the plot scale still has its size in the drawing.
void DrawAtPaperSize(DragMode mode, TEntityRec ent, const TextPlacement& placement) {
    TextPlacement onPaper = placement;
    onPaper.size = ToPaperSize(CurrentDrawing(), placement.size);
    SetTextPlacement(ent, onPaper);
    const Finally restore([&] { SetTextPlacement(ent, placement); });
    DrawObjectPreview(mode, ent);
}

}  // namespace

// The record must have an object. Changed has to come before the drawing, and the geometry made
// for this cursor position is cleared after it.
void DrawObjectPreview(DragMode mode, const TEntityRec& ent) {
    TZKEntityObj& object = *ObjectOf(ent);
    object.Changed(ent);
    DrawPipe pipe = pipe_initdragstyled(CurrentDrawing(), static_cast<int>(mode));
    draw_ent({pipe, DrawMode::Drag, Matrix{}, StyledSink()}, ent);
    object.ClearGeometry(Clearing::Stale);
}

void ObjectDrag::Draw(Point cursor) const {
    TZKEntityObj* object = ObjectOf(ent_);
    if (!object) return;
    if (Mode() == DragMode::ObjectLastPoint) return DrawWithLastPoint(*object, cursor);
    DrawWithSecondPoint(*object, cursor);
}

void ObjectDrag::DrawWithLastPoint(TZKEntityObj& object, Point cursor) const {
    TZDRKPointList& points = object.Points();
    // Deleting down to the old count works however many points AddPoint appended, even none.
    const Finally restore([&points, count = points.Count()] {
        while (points.Count() > count) points.Delete(points.Count() - 1);
    });
    // The new point is wanted in the object's own coordinates, so the cursor goes through the
    // inverse of the placement, or stays unchanged if there is no inverse.
    object.AddPoint(xform_xy(cursor, matinvert(object.Placement()).value_or(Matrix{})));

    // A record with an address keeps its own style, and one without gets the current style.
    const TEntityRec ent = ent_.addr ? ent_ : InCurrentStyle(ent_);
    const auto text = ent.plotSized ? GetTextPlacement(ent) : std::nullopt;
    if (text) return DrawAtPaperSize(Mode(), ent, *text);
    DrawObjectPreview(Mode(), ent);
}

void ObjectDrag::DrawWithSecondPoint(TZKEntityObj& object, Point cursor) const {
    TZDRKPointList& points = object.Points();
    // The cursor can be inserted at index 1 only behind a first point.
    if (points.Count() == 0) return;
    points.Insert(1, cursor);
    const Finally restore([&points] { points.Delete(1); });
    DrawObjectPreview(Mode(), InCurrentStyle(ent_));
}

}  // namespace zk
