/*
 * Builds linear dimension records from picked points and the drawing's current settings.
 * BuildDimensionRecord copies the settings and fixes the geometry, and
 * ComputeLinearDimensionGeometry adds what a run needs and the lines to show.
 * ComputeLinearDimensionValue then measures such a record and formats its text. It relies on
 * frstpt and dmang, which the earlier steps fill in.
 */
#include "kernel/model/dimensions/new_dimension.h"

#include "base/units/distance_text.h"
#include "geometry/plan/distance.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

void CopySettings(const DimensionLineVars& lines, DimensionPart& dim) {
    dim.dimse1 = lines.suppressFirst;
    dim.dimse2 = lines.suppressSecond;
    dim.dmexo1 = lines.firstOffset;
    // Both offsets start out alike; ComputeLinearDimensionGeometry gives a dimension that
    // continues a run the second offset here.
    dim.dmexo2 = lines.firstOffset;
    dim.dmexe = lines.extension;
    dim.dmovr = lines.overshoot;
    dim.dmdli = lines.increment;
    dim.dmnoline1 = lines.increment == 0;
    dim.dinstd = lines.din;
}

void CopySettings(const DimensionTextVars& text, DimensionPart& dim) {
    dim.dimfont = text.font;
    dim.dmwinfont = text.fontKind == FontKind::TrueType;
    dim.dmtxtsz = text.size;
    dim.dmtxtwt = text.weight;
    dim.dmslnt = text.slant;
    dim.dmaspt = text.aspect;
    dim.dimtxtclr = text.colour;
    dim.txtoff = text.gap;
    dim.dimtih = text.horizontalInside;
    dim.dimtoh = text.horizontalOutside;
    dim.dimtad = text.aboveLine;
}

void CopySettings(const DimensionTerminatorVars& terminators, DimensionPart& dim) {
    dim.dimtic = terminators.kind;
    dim.dmarrsz = terminators.size;
    dim.arratio = terminators.arrowRatio;
    dim.filledarrow = terminators.filled;
    // The tick weight counts for ticks alone; the other terminators get a weight of 1.
    dim.dmticwt = terminators.kind == Terminator::Tick ? terminators.tickWeight : 1;
    dim.dimticclr = terminators.colour;
}

void CopySettings(const DimensionToleranceVars& tolerance, DimensionPart& dim) {
    dim.dimtol = tolerance.show;
    dim.dimlim = tolerance.showLimits;
    dim.dmtolp = tolerance.plus;
    dim.dmtolm = tolerance.minus;
}

LinearDimensionLines LinesOf(const DimensionPart& dim, double lineAngle) {
    const Segment line = ProjectOnDimensionLine(dim.pt1, dim.pt2, dim.pt3, lineAngle);
    // The direction is taken at the second point and used for both extension lines, which keeps
    // them parallel.
    const double outwards = angle(dim.pt2, line.to);
    return {.line = line,
            .lineAngle = angle(line.from, line.to),
            .extensionAngle = outwards,
            .firstExtension = {pnt_polar(dim.pt1, outwards, dim.dmexo2), pnt_polar(line.from, outwards, dim.dmexe)},
            .secondExtension = {pnt_polar(dim.pt2, outwards, dim.dmexo1), pnt_polar(line.to, outwards, dim.dmexe)}};
}

}  // namespace

TEntityRec BuildDimensionRecord(Drawing& drawing, Point first, Point second, Point onLine) {
    const TDrawingVars& vars = drawing.Vars();
    const DimensionVars& settings = vars.dims;
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Dimension);
    DimensionPart& dim = ent.dim;

    CopySettings(settings.lines, dim);
    CopySettings(settings.text, dim);
    CopySettings(settings.terminators, dim);
    CopySettings(settings.tolerance, dim);
    dim.dmangmode = settings.direction;
    dim.dmangl = settings.angle;
    dim.dmtoggle = settings.recordFlag;
    dim.disbase = vars.z.base;
    dim.dishite = vars.z.height;

    // frstpt starts as the dimension's own first point, so that the value counts from there unless
    // a chain replaces it.
    dim.pt1 = dim.frstpt = first;
    dim.pt2 = second;
    dim.pt3 = onLine;
    const double lineAngle = DimensionLineAngle(settings.direction, first, second, settings.angle);
    const Segment line = ProjectOnDimensionLine(first, second, onLine, lineAngle);
    // The angle is measured again between the feet, so it runs from the first to the second. For
    // an aligned dimension that is opposite to what DimensionLineAngle answers; dmangl keeps the
    // angle of the settings as it was.
    dim.dmang = angle(line.from, line.to);
    if (settings.associative) dim.dmdis = distance2(line.from, line.to);
    return ent;
}

LinearDimension ComputeLinearDimensionGeometry(Drawing& drawing, const LinearDimensionRequest& request) {
    DimensionVars& settings = drawing.Vars().dims;
    TEntityRec ent = BuildDimensionRecord(drawing, request.first, request.second, request.onLine);
    const LinearDimensionLines lines = LinesOf(ent.dim, request.lineAngle);

    // ComputeLinearDimensionValue measures from frstpt. With the base point at (0, 0) and a
    // chained dimension from (4, 0) to (7, 0) along a horizontal line, the text then shows 7,
    // while `distance` is 3.
    if (request.run == DimensionRun::Chain && settings.lines.increment == 0) ent.dim.frstpt = request.basePoint;
    if (request.run) ent.dim.dmexo2 = settings.lines.secondOffset;
    ent.dim.dmrefval = request.tag;
    settings.keepCurrentStyle = true;
    return {ent, lines};
}

LinearDimensionValue ComputeLinearDimensionValue(TEntityRec& ent) {
    const TDrawingVars& vars = ent.drawing->Vars();
    DimensionPart& dim = ent.dim;
    const double lineAngle = DimensionLineAngle(dim);
    // The share of a distance between the points that remains along the dimension line. For points
    // (0, 0) and (3, 4) and a horizontal line it is 0.6, which turns the distance 5 into 3. The
    // absolute value makes the direction of the line irrelevant.
    const double foreshortening = std::abs(std::cos(lineAngle - angle(dim.pt2, dim.pt1)));

    dim.dmdis = distance2(dim.frstpt, dim.pt2) * foreshortening;
    // Only the shown value becomes the lower limit: at a distance of 7 and a minus tolerance of
    // 0.1 the text is made from 6.9, and dmdis stays 7.
    const double shown = dim.dmdis - (vars.dims.tolerance.showLimits ? vars.dims.tolerance.minus : 0);
    return {.lines = LinesOf(dim, lineAngle),
            .distance = distance2(dim.pt1, dim.pt2) * foreshortening,
            .fromFirst = shown,
            .text = cvdisst_full(shown, vars.units.distance, vars.dims.rounding)};
}

}  // namespace zk
