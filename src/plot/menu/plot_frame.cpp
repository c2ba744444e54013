/*
 * Finds where the sheet of paper lies over a drawing and draws its outline there. Position and
 * rotation are read from the drawing's plot variables at each call, and StoreFrameCentre is the
 * function that writes the centre. Until the frame counts as placed, FrameCentre uses the middle
 * of the extents as ViewedBox projects them, so the answer then changes with the view.
 * DrawingToPlot and PlotToDrawing turn points between the two coordinate systems. SheetOutlineDrag
 * is handed finished outlines and edges and only draws them.
 */
#include "plot/menu/plot_frame.h"

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "engine/cursor/cross_hairs.h"
#include "engine/cursor/feedback.h"
#include "engine/cursor/figures.h"
#include "engine/status/coordinates.h"
#include "engine/status/status_line.h"
#include "geometry/angles.h"
#include "geometry/plan/clip.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/messages.h"

namespace zk {
namespace {

// On the drawing once its frame was placed. Older drawings and other programs know nothing of it.
constexpr std::string_view FramePlacedAttrib = "ZK-PlotFrame";

void DrawLine(Point from, Point to, Dashed dashed) {
    const Point ends[] = {from, to};
    DrawOutline(ends, dashed);  // there and back, over itself
}

}  // namespace

// Divides by the length that one drawing unit has on paper, which must not be zero. If a unit
// takes 1/48 on paper, a sheet of 11 by 8.5 covers 528 by 408.
Point SheetOnDrawing(Drawing& drawing, SheetSize sheet) {
    return Point{sheet.width, sheet.length} / ToPaperSize(drawing, 1);
}

bool IsFramePlaced(Drawing& drawing) {
    const PlotVars& plot = drawing.Vars().plot;
    // The comparison with zero is exact, and one coordinate is enough: without the mark, a centre
    // of 0, 5 counts as placed. Only the mark can tell a frame placed at the origin from one never
    // placed.
    return AtrFindInChain(drawing, FramePlacedAttrib) || plot.centreX != 0 || plot.centreY != 0;
}

Point FrameCentre(Drawing& drawing) {
    if (!IsFramePlaced(drawing)) {
        // The middle is turned into the plot's coordinates because the stored centre is in them
        // too. With no box to show, control falls through to the stored values, which are both
        // zero for a frame not yet placed.
        if (const auto shown = ViewedBox(drawing, extents_dwg(drawing))) return DrawingToPlot(drawing, shown->Centre());
    }
    const PlotVars& plot = drawing.Vars().plot;
    return {plot.centreX, plot.centreY};
}

void StoreFrameCentre(Drawing& drawing, Point centre) {
    PlotVars& plot = drawing.Vars().plot;
    plot.centreX = centre.x;
    plot.centreY = centre.y;
    // Lasts until the function returns, so it covers the writing of the mark but not the two
    // assignments before it.
    const Unrecorded pause(drawing);
    // Without room for the mark, a frame away from the origin still counts as placed.
    (void)PutAttrib(drawing, IntegerAttrib(FramePlacedAttrib, 1));
}

Box PlacedFrame(Drawing& drawing, SheetSize sheet) {
    const Point centre = FrameCentre(drawing);
    // A sheet covering 528 by 408 around 100, 100 reaches from -164, -104 to 364, 304.
    const Point half = SheetOnDrawing(drawing, sheet) / 2;
    return {centre - half, centre + half};
}

Point DrawingToPlot(Drawing& drawing, Point p) {
    const PlotVars& plot = drawing.Vars().plot;
    if (!plot.rotated) return p;
    const Point centre = AtZ(plot.rotationCentre, 0);
    // Turns the offset from the rotation centre, not the point itself. With the centre at 10, 0
    // and half a turn, 12, 0 has the offset 2, 0 and lands on 8, 0. The height becomes 0 here,
    // while an unrotated plot returns the point with its height kept.
    return centre + Turned(AtZ(p, 0) - centre, plot.rotation);
}

Point PlotToDrawing(Drawing& drawing, Point p) {
    const PlotVars& plot = drawing.Vars().plot;
    if (!plot.rotated) return p;
    const Point centre = AtZ(plot.rotationCentre, 0);
    // The negated angle undoes DrawingToPlot for x and y; a height dropped on the way there does
    // not come back.
    return centre + Turned(AtZ(p, 0) - centre, -plot.rotation);
}

SheetOutline OutlineOf(Drawing& drawing, Point size) {
    const PlotVars& plot = drawing.Vars().plot;
    // The outline is drawn in the drawing's coordinates, so it takes the negated angle, as
    // PlotToDrawing does. Column and row counts below 1 are raised to 1, which means an undivided
    // sheet.
    return {.halfSize = size / 2,
            .columns = std::max(plot.columns, 1),
            .rows = std::max(plot.rows, 1),
            .angle = plot.rotated ? -plot.rotation : 0,
            .marks = TheFrameOptions().paneMarks};
}

void ShowPaperSize(Drawing& drawing, SheetSize sheet) {
    const bool metric = IsMetric(drawing.Vars().units.distance.unitSystem);
    const DistanceFormat format{.unitSystem = metric ? UnitSystem::Millimetres : UnitSystem::DecimalInches,
                                .fixedDecimals = true,
                                .decimalPlaces = 2};
    WrtReport(GetMsg(msg::PaperLength) + cvdisst(sheet.width, format) + GetMsg(msg::PaperBy) +
              cvdisst(sheet.length, format));
}

void ShowFrameScale(Drawing& drawing, int scaleIndex) {
    const ScaleList& scales = drawing.Vars().lists.scales;
    // The index counts from 1 and the entries from 0, so index 1 reads entry 0. An index outside
    // the list leaves both displays as they were.
    if (scaleIndex < 1 || scaleIndex > scales.count) return;
    ShowScaleField(scaleIndex);
    ShowCoordText(GetMsg(msg::FrameScale) + std::string(TrimRight(scales.entries[scaleIndex - 1].name)));
}

void DrawSheetOutline(Point centre, const SheetOutline& outline, Dashed dashed) {
    for (const auto& [from, to] : OutlineEdges(centre, outline)) DrawLine(from, to, dashed);
}

std::vector<Edge> ViewedBoxEdges(Drawing& drawing, const Box& box) {
    const View view = CurrentView(drawing);
    if (box.IsEmpty() || view.IsPerspective()) return {};
    const Point& low = box.min;
    const Point& high = box.max;
    if (view.IsPlan()) {
        const Point corners[] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
        return {{corners[0], corners[1]}, {corners[1], corners[2]}, {corners[2], corners[3]}, {corners[3], corners[0]}};
    }
    // The bottom face counts round from the low corner, the top face lies over it in the same order.
    std::array<Point, 8> corners;
    // The order matters to the loop below: neighbours in this list share a side, and corner i + 4
    // lies straight above corner i.
    const Point face[] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    for (int i = 0; i < 4; ++i) {
        corners[i] = xform_pnt(AtZ(face[i], low.z), view.matrices.full);
        corners[i + 4] = xform_pnt(AtZ(face[i], high.z), view.matrices.full);
    }
    std::vector<Edge> edges;
    for (int i = 0; i < 4; ++i) {
        // The remainder closes the ring by joining corner 3 to corner 0. Each of the four passes
        // adds a bottom, a top and an upright edge, twelve in all.
        const int next = (i + 1) % 4;
        edges.push_back({corners[i], corners[next]});
        edges.push_back({corners[i + 4], corners[next + 4]});
        edges.push_back({corners[i], corners[i + 4]});
    }
    return edges;
}

std::optional<Box> ViewedBox(Drawing& drawing, const Box& extents) {
    if (extents.IsEmpty()) return std::nullopt;
    const View view = CurrentView(drawing);
    if (view.IsPlan()) return Box{AtZ(extents.min, 0), AtZ(extents.max, 0)};
    std::array<Point, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose low or high: 1 for x, 2 for y, 4 for z. Corner 5 is thus high x,
        // low y, high z, and corners whose numbers differ in one bit share an edge.
        corners[i] = {i & 1 ? extents.max.x : extents.min.x, i & 2 ? extents.max.y : extents.min.y,
                      i & 4 ? extents.max.z : extents.min.z};
    }
    Box seen;
    if (!view.IsPerspective()) {
        for (const Point corner : corners) seen.Grow(AtZ(xform_pnt(corner, view.matrices.full), 0));
        return seen;
    }
    for (int from = 0; from < 8; ++from) {
        for (const int along : {1, 2, 4}) {  // each edge once, from the corner where that coordinate is low
            // Drops half of the 24 pairs. Corner 1 goes on to 3 and 5, but not back to 0.
            if (from & along) continue;
            // Clipping comes before the division by weight, since a point behind the eye would
            // otherwise be projected to a false place.
            const PlaneClip kept = clip_zplane(xform_hom({corners[from]}, view.matrices.full),
                                               xform_hom({corners[from | along]}, view.matrices.full), view.perspNear);
            if (kept.outcome == PlaneClip::Outcome::Hidden) continue;
            // Taken from the clipped ends, so it is the middle of the part that is kept. Points
            // and weights are averaged first and divided only after the last transformation.
            const WeightedPoint middle{(kept.from.point + kept.to.point) / 2, (kept.from.weight + kept.to.weight) / 2};
            const WeightedPoint shown = xform_hom(middle, view.matrices.clip);
            // A weight of zero has no finite image, so that middle is left out of the box.
            if (shown.weight != 0) seen.Grow(AtZ(shown.point / shown.weight, 0));
        }
    }
    if (seen.IsEmpty()) return std::nullopt;
    return seen;
}

void SheetOutlineDrag::Draw(Point cursor) const {
    DrawSheetOutline(placed_, outline_, Dashed::Yes);
    for (const auto& [from, to] : extents_) DrawLine(from, to, Dashed::No);
    for (const auto& [from, to] : others_) DrawLine(from, to, Dashed::Yes);
    if (follows_ == Follows::No) return;
    // The shift keeps the sheet at a fixed offset from the cursor: with a shift of 3, 0 and the
    // cursor at 10, 5, its middle is at 13, 5.
    DrawSheetOutline(cursor + shift_, outline_, Dashed::No);
    if (outline_.columns <= 1 && outline_.rows <= 1 && !UsesArrowPointer()) DrawCrossHairs(CurrentDrawing(), cursor);
}

}  // namespace zk
