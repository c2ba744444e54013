// The plot frame: the sheet of paper drawn on the drawing at the plot scale, where it is placed and how it is shown.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/cursor/drag.h"
#include "engine/cursor/figures.h"
#include "geometry/box.h"
#include "plot/layout/sheet_view.h"
#include "plot/setup/print_setup.h"

namespace zk {

class Drawing;

// What one sheet covers of the drawing at the plot scale: x along the sheet.
Point SheetOnDrawing(Drawing& drawing, SheetSize sheet);

// Whether the frame was placed: by the user, or by plot settings that carry a position. A drawing without the mark,
// from before it or from another program, counts its frame as placed wherever it lies but at the origin.
bool IsFramePlaced(Drawing& drawing);

// Where the middle of the frame lies, in the plot's own coordinates: where it was placed, or, until it is, over the
// middle of the drawing's extents as the view shows them, so that a first plot has the drawing on its sheet.
Point FrameCentre(Drawing& drawing);

// Places the frame around the point, in the plot's own coordinates, and marks it as placed.
void StoreFrameCentre(Drawing& drawing, Point centre);

// The frame as it lies now, around its centre: in the plot's own coordinates, which the plot's rotation turns against
// the drawing's.
Box PlacedFrame(Drawing& drawing, SheetSize sheet);

// Between the drawing and the plot's own coordinates, by the plot's rotation about its centre.
Point DrawingToPlot(Drawing& drawing, Point p);
Point PlotToDrawing(Drawing& drawing, Point p);

// "Paper: 11.00" x 8.50"", in inches or millimetres as the drawing measures.
void ShowPaperSize(Drawing& drawing, SheetSize sheet);

// "Scale 1/4"=1'-0"" on the coordinate bar, beside the prompt of the message line.
void ShowFrameScale(Drawing& drawing, int scaleIndex);

// The outline of the sheet in the drawing, for a frame in the plot's coordinates.
SheetOutline OutlineOf(Drawing& drawing, Point size);
void DrawSheetOutline(Point centre, const SheetOutline& outline, Dashed dashed);

// The edges of a box as the current view shows them: in a plan its rectangle, in a parallel 3D view all twelve. A
// perspective shows none, since it has no extents to place a sheet by.
std::vector<Edge> ViewedBoxEdges(Drawing& drawing, const Box& box);

// The box of a box of the drawing as the view shows it: in a parallel view the box of its eight corners; in a
// perspective that of the middles of its twelve edges, of what of each lies before the eye. Nothing for an empty box,
// or one that lies wholly behind the eye.
std::optional<Box> ViewedBox(Drawing& drawing, const Box& box);

// The sheet dashed where it lies now, and solid at the cursor while it is being placed; with only the extents shown,
// their box as well. A sheet without divisions has the cursor's cross hairs at its middle.
class SheetOutlineDrag final : public Drag {
public:
    enum class Follows : bool { No, Yes };

    // `shift` is from the cursor to the middle of the sheet that follows it; `others` are dashed, as the windows of
    // the details that stay where they are.
    SheetOutlineDrag(SheetOutline outline, Point placed, std::vector<Edge> extents = {}, Follows follows = Follows::Yes,
                     Point shift = {}, std::vector<Edge> others = {})
        : Drag(DragMode::PlotDetail),
          outline_(outline),
          placed_(placed),
          extents_(std::move(extents)),
          follows_(follows),
          shift_(shift),
          others_(std::move(others)) {}
    void Draw(Point cursor) const override;

private:
    SheetOutline outline_;
    Point placed_;
    std::vector<Edge> extents_;
    Follows follows_;
    Point shift_;
    std::vector<Edge> others_;
};

}  // namespace zk
