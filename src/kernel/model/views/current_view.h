// Changing the current view. Each projection remembers where the user left it, in a stored view of its own.
#pragma once

#include <optional>

#include "kernel/model/views/view.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/hooks.h"

namespace zk {

// Puts a transformation into the half that the view's clip switch calls for.
void SetViewMatrix(SavedViewRec& view, const Matrix& matrix);

// These two move the transformation to its other half when the cube is switched.
ClipCube ClipCubeOf(const SavedViewRec& view);
void SetViewClip(SavedViewRec& view, const ClipCube& cube);
void SetClipCube(Drawing& drawing, const ClipCube& cube);

// Fills in all that decides the picture, and leaves the record's name, links and layers alone.
void CaptureCurrentView(SavedViewRec& view);
SavedViewRec view_getcurr(Drawing& drawing = CurrentDrawing());

// The current view, stored in no chain. Nothing when the store is full.
std::optional<SavedViewRec> NewViewFromCurrent(Drawing& drawing);

// Makes the record the current view and no more. A view can bring its plot scale along, if the preference allows.
enum class WithPlotScale : bool { No, Yes };
void ApplySavedView(const SavedViewRec& view, WithPlotScale plotScale);

// Also keeps the projections' stored views up to date, and reports the view's angles. It does nothing for a kind that
// has no stored view.
void view_setcurr(const SavedViewRec& view, Redraw redraw);

// The same as a step that the user can take back, with the view's layers if asked.
enum class RestoreLayers : bool { No, Yes };
void view_display(const SavedViewRec& view, RestoreLayers layers, Redraw redraw);

// By its place among the visible saved views, from 1. False, with a word on the error line, when there is none.
bool GotoViewNumber(Drawing& drawing, int number);
lgl_addr LastViewGoneTo(Drawing& drawing);
void SetLastViewGoneTo(Drawing& drawing, lgl_addr view);

// Lets a stored view bring the present plot scale along, and writes it back. False when the store is full.
bool StorePlotScale(SavedViewRec& view);

// Gives a new drawing the stored views of its projections. False when the store is full.
[[nodiscard]] bool CreateProjectionViews(Drawing& drawing);

// Writes the current view into the stored view of its projection. The other two do that first.
void StoreViewKindParams(Drawing& drawing);
SavedViewRec LoadViewKindRecord(Drawing& drawing, ProjectionKind kind);
void CopyPlanViewScale(SavedViewRec& view);

// Goes to a projection as the user left it. With a redraw, it counts as set up from then on.
void SetViewProjection(Drawing& drawing, ProjectionKind kind, Redraw redraw);

// Right, Left, Front or Back, turned about the centre of the parallel view and in its window.
void SetSideView(Drawing& drawing, ProjectionKind kind);

// The command of the projection menu. One that is not set up yet is not drawn. Isometric is no projection of its own:
// it asks for LeaveDistortedView.
void ChangeViewMode(Drawing& drawing, ProjectionKind kind);

// From an oblique or a perspective, in which no point can be entered, back to the last plan or parallel view.
void LeaveDistortedView(Drawing& drawing);

// The view before the last change of view, with its layers. Show goes there unless the user is there; Back returns.
void RememberPreviousView(Drawing& drawing);
void SwapPreviousView(Drawing& drawing);
void PreviousViewShow(Drawing& drawing);
void PreviousViewBack(Drawing& drawing);

}  // namespace zk
