/*
 * Previews a polyline edit at the cursor without changing the stored polyline. PolylineEditDrag
 * calls its sides_ function in both Draw, which draws the changed sides, and Follow, which adds
 * their measures to the readout's fixed remainder. HeightDrag draws a copy of the whole polyline
 * with one height changed, and HeightChange works out the same difference, so that an edit can
 * apply what the preview showed.
 */
#include "tools2d/polylines/edit_drags.h"

#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "display/dispatch/drawer.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/polylines/messages.h"

namespace zk {
namespace {

TPolyvertRec AsVertex(const BulgeSegment& segment) {
    TPolyvertRec vertex;
    vertex.point = segment.from;
    vertex.nextPoint = segment.to;
    vertex.bulge = segment.bulge;
    vertex.segment = segment.bulge == 0 ? SegmentKind::Straight : SegmentKind::Arc;
    return vertex;
}

Matrix ViewOf(const TEntityRec& polyline) { return polyline.matrix * CurrentView(*polyline.drawing).matrices.full; }

}  // namespace

std::string MeasureLine(bool withVoids, double length, double area) {
    TDrawingVars& vars = CurrentVars();
    std::string text =
        GetMsgText(withVoids ? msg::PerimeterWithVoids : msg::PerimeterValue) + cvdisst(length, vars.units.distance);
    // An area of 0 means there is none to show, so an open contour gets the length alone.
    if (area > 0) {
        text += GetMsgText(withVoids ? msg::NetAreaWithVoids : msg::OutlineArea) +
                unitmark_replace(cvareast(vars, area), MapTowards::TrueType, Quantity::Area);
    }
    return text;
}

void PolylineEditDrag::Draw(Point cursor) const {
    const auto sides = sides_(cursor);
    if (!sides) return;
    for (const auto& [from, to, bulge] : *sides) {
        bulge == 0 ? DrawLine(from, to) : DrawDragArc(PvertBulgeToArc(from, to, bulge).ToArc());
    }
}

void PolylineEditDrag::Follow(Point cursor) {
    if (!readout_.shown) return;
    const auto sides = sides_(cursor);
    if (!sides) return;
    double length = readout_.restLength, terms = readout_.restTerms;
    for (const BulgeSegment& side : *sides) {
        length += pvert_seglen(AsVertex(side));
        terms += pvert_segarea(AsVertex(side));
    }
    double area = 0;
    // Terms are signed, so they are summed before the absolute value is taken. With an outline of
    // 100 and a void of 20, otherArea is -20 while the outline is dragged, and terms of 110 show
    // 90.
    if (readout_.areaOn) area = readout_.otherArea + (readout_.voidDragged ? -1 : 1) * std::abs(terms);
    WrtReport(MeasureLine(readout_.withVoids, length, area));
}

HeightDrag::HeightDrag(const TEntityRec& polyline, Point reference, bool top)
    : Drag(Height),
      polyline_(polyline),
      reference_(reference),
      top_(top),
      inverse_(matinvert(ViewOf(polyline)).value_or(Matrix{})) {}

void HeightDrag::Draw(Point cursor) const {
    TEntityRec moved = polyline_;
    // Both points go back to the polyline's own coordinates, where z is the height: from 8 to 10
    // is a change of 2.
    const double change = xform_pnt(cursor, inverse_).z - xform_pnt(reference_, inverse_).z;
    (top_ ? moved.polyline.heightZ : moved.polyline.baseZ) += change;
    DrawPipe pipe = DragPipe(Mode());
    DrawPreview(pipe, moved, CurrentView(*moved.drawing).matrices.entity);
}

double HeightChange(const TEntityRec& polyline, Point from, Point to) {
    const Matrix inverse = matinvert(ViewOf(polyline)).value_or(Matrix{});
    return xform_pnt(to, inverse).z - xform_pnt(from, inverse).z;
}

}  // namespace zk
