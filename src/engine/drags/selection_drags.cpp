/*
 * Redraws the entities of a selection under a matrix made for the cursor position. The drags
 * differ mainly in how they move or turn; InView then appends the view's own matrix, and
 * DrawPreview does the drawing. The selection is scanned anew at each draw.
 */
#include "engine/drags/selection_drags.h"

#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

Matrix InView(const DrawPipe& pipe, const Matrix& matrix) {
    // The choice depends on the pipe's clip, so a drag that sets its own clip must do so before
    // this is called.
    return matrix * (pipe.view.clip.on ? pipe.view.matrices.entity : pipe.view.matrices.full);
}

void DragModeEntities(DrawPipe pipe, const TModeRec& selection, const Matrix& matrix) {
    const Matrix inView = InView(pipe, matrix);
    for (const TEntityRec& ent : Entities(selection)) DrawPreview(pipe, ent, inView);
}

void DrawTurned(DragMode mode, const TModeRec& selection, FunctionRef<Matrix(const TEntityRec&)> rotationOf) {
    DrawPipe pipe = DragPipe(mode);
    for (TEntityRec& ent : Entities(selection)) {
        // This has to be set before DrawPreview, which reads it to decide whether a text needs a
        // twin.
        ent.keepReadable = CurrentDrawing().Vars().edit.keepTextReadable;
        DrawPreview(pipe, ent, InView(pipe, rotationOf(ent)));
    }
}

}  // namespace

void MoveSelectionDrag::Draw(Point cursor) const {
    DragModeEntities(DragPipe(Mode()), selection_, settran(AtZ(cursor - base_, 0)));
}

void RotateSelectionDrag::Draw(Point cursor) const {
    const Matrix rotation = BuildDragRotation(turning_, cursor);
    DrawTurned(Mode(), selection_, [&](const TEntityRec&) { return rotation; });
}

void RotateEachDrag::Draw(Point cursor) const {
    DrawTurned(Mode(), selection_, [&](const TEntityRec& ent) {
        Turning own = turning_;
        // An entity without extents turns about the centre given for all.
        if (const auto extents = ent_extent(ent)) own.centre = AtZ(extents->Centre(), 0);
        return BuildDragRotation(own, cursor);
    });
    dragRubLine(Rubber().anchor, cursor);
}

void MoveClippedDrag::Draw(Point cursor) const {
    // The turn is about the base point and the move follows, so that point lands on the cursor.
    const Matrix matrix = cattran(setrot_about(base_, Axis::Z, angle_), AtZ(cursor - base_, 0));
    DrawPipe pipe = DragPipe(Mode());
    pipe.textsAsFrames = true;
    ClipCube& clip = pipe.view.clip = CurrentView(CurrentDrawing()).clip.Opened();
    // Box::Around puts the moved corners in order again: a quarter turn about the origin takes (0,
    // 0) and (4, 2) to (0, 0) and (-2, 4), where the old minimum is no longer the smaller in x.
    clip.box = Box::Around({xform_2d(clip.box.min, matrix), xform_2d(clip.box.max, matrix)});
    DragModeEntities(pipe, selection_, matrix);
}

}  // namespace zk
