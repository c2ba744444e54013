/*
 * Converts a dimension between plot size and drawing size by one factor, which scales both the
 * sizes and the distance of the dimension line from the measured points. The measured points
 * themselves stay put, so the line moves towards them or away from them.
 */
#include "kernel/model/dimensions/dimension_scale.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_points.h"

namespace zk {
namespace {

double Conversion(const TEntityRec& ent, Rescaling how) {
    return how.toPaper ? ToPaperSize(*ent.drawing, 1) : ScaleByDrawingScale(*ent.drawing, 1, how.scale);
}

}  // namespace

Point DimensionMeasurePoint(const TEntityRec& ent, Rescaling how) {
    const DimensionPart& dim = ent.dim;
    const auto converted = [&](Point from, Point to) { return from + AtZ(to - from, 0) * Conversion(ent, how); };
    const auto runStart = ent.plotSized ? AtrFindInChain(ent, RunPointAttribs[0]) : std::nullopt;
    const auto runLine = runStart ? AtrFindInChain(ent, RunPointAttribs[2]) : std::nullopt;
    // In a run the distance is converted at the run's first point, and this dimension's own point
    // is then projected on the resulting line. Converting from its own point could put it on
    // another line than its neighbours.
    if (runLine) {
        const Point onLine = converted(runStart->point, runLine->point);
        return ProjectOnDimensionLine(dim.pt1, dim.pt2, onLine, DimensionLineAngle(dim)).from;
    }
    const DimensionPoints points = dimlin_points(dim);
    return converted(points.first, points.firstFoot);
}

void RescaleDimension(TEntityRec& ent, Rescaling how) {
    ent.dim.pt3 = DimensionMeasurePoint(ent, how);
    ScaleDimensionSizes(ent.dim, Conversion(ent, how));
}

void ScaleDimensionSizes(DimensionPart& dim, double factor) {
    dim.dmexo1 *= factor;
    dim.dmexo2 *= factor;
    dim.dmexe *= factor;
    dim.dmdli *= factor;
    dim.dmovr *= factor;
    dim.dmtxtsz *= factor;
    dim.txtoff *= factor;
}

}  // namespace zk
