/*
 * Moves and mirrors dimensions by mapping their measuring points, then their text, angles and
 * sizes. A horizontal or vertical dimension is first given an explicit line angle, read from
 * points that have not yet moved, since the mode alone could not follow a turn. Both paths end by
 * remembering the new layout. MoveDimension also tries to return to a named direction, which
 * MirrorDimension does not.
 */
#include "kernel/derived/transforms/dimension_transforms.h"

#include "base/function_ref.h"
#include "base/units/distance_text.h"
#include "kernel/derived/transforms/followers.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// All but the text's.
void MapPoints(TEntityRec& ent, FunctionRef<Point(Point)> map) {
    DimensionPart& dim = ent.dim;
    // Mapped in place through pointers, so each point must be listed only once.
    for (Point* point : {&dim.pt1, &dim.pt2, &dim.pt3, &dim.frstpt}) *point = map(*point);
    for (Point& point : dim.LeaderPoints()) point = map(point);
    // Dimensions sized for the plot keep further points in attributes, and any that are absent are
    // passed over.
    if (!ent.plotSized) return;
    for (const std::string_view name : RunPointAttribs) {
        auto kept = AtrFindInChain(ent, name);
        if (!kept) continue;
        kept->point = map(kept->point);
        atr_update(*kept);
    }
}

double LineDirection(const DimensionPart& dim) {
    const DimensionPoints points = dimlin_points(dim);
    // Two feet at the same place give no direction, so the angle comes from the dimension's
    // settings instead.
    return points.firstFoot == points.secondFoot ? DimensionLineAngle(dim) : angle(points.secondFoot, points.firstFoot);
}

// So that the line can turn with the points.
void FixLineAngle(DimensionPart& dim) {
    if (dim.dmangmode != DimensionDirection::Horizontal && dim.dmangmode != DimensionDirection::Vertical) return;
    dim.dmang = WrapAngle(LineDirection(dim));
    dim.dmangmode = DimensionDirection::Rotated;
}

// Lines have no sense of direction, so angles that differ by a multiple of Pi match: for 0 and Pi
// the remainder is 0.
bool AreParallel(double a, double b) { return std::abs(std::remainder(a - b, Pi)) < Fuzz; }

}  // namespace

void MoveDimension(TEntityRec& ent, const Motion& motion) {
    DimensionPart& dim = ent.dim;
    // Must come before MapPoints, because LineDirection reads the old points.
    if (motion.Turns()) FixLineAngle(dim);
    MapPoints(ent, [&](Point point) { return motion.InPlan(point); });
    dim.txtpt = motion.InPlan(dim.txtpt);
    dim.dmang = motion.Turned(dim.dmang);
    if (dim.dmtxtfix) dim.dmtang = motion.Turned(dim.dmtang);
    // Judged from the moved points, so a quarter turn makes a horizontal dimension vertical.
    if (motion.Turns()) DimModeFromAngles(dim);

    ScaleDimensionSizes(dim, motion.MeanFactor());
    dim.disbase = motion.InSpace({0, 0, dim.disbase}).z;
    dim.dishite = motion.InSpace({0, 0, dim.dishite}).z;
    RememberDimensionLayout(ent);
}

void MirrorDimension(TEntityRec& ent, const Matrix& matrix) {
    DimensionPart& dim = ent.dim;
    FixLineAngle(dim);
    MapPoints(ent, [&](Point point) { return xform_xy(point, matrix); });
    // Only a rotated dimension has its line angle mapped; the other modes keep theirs.
    if (dim.dmangmode == DimensionDirection::Rotated) dim.dmang = WrapAngle(TransformAngle(dim.dmang, matrix));
    if (dim.dmtxtfix) {
        DimTextTransform(ent, matrix);
    } else {
        dim.txtpt = xform_xy(dim.txtpt, matrix);
    }
    RememberDimensionLayout(ent);
}

// Builds a temporary text entity with the dimension's wording, font and placement, lets
// TransformTextEntity work on that, and copies back only the position and the angle.
void DimTextTransform(TEntityRec& ent, const Matrix& matrix) {
    DimensionPart& dim = ent.dim;
    TEntityRec label = DbInitEntity(*ent.drawing, EntityKind::Text);
    TextPart& text = label.text;
    text.content.string = cvdisst(dim.dmdis, ent.drawing->Vars().units.distance);
    text.fontName = dim.dimfont;
    text.trueType = dim.dmwinfont;
    text.slant = dim.dmslnt;
    text.aspect = dim.dmaspt;
    SetTextPlacement(label, {dim.txtpt, dim.txtpt, {}, dim.dmtxtsz, dim.dmtang, dim.disbase, dim.dishite});

    TransformTextEntity(label, matrix);
    dim.txtpt = txt_corners(label).baseStart;
    // `text` refers into the label, so this is the angle after the transform.
    dim.dmtang = text.angle;
}

void DimModeFromAngles(DimensionPart& dim) {
    const double line = LineDirection(dim);
    // The first match wins, so a level line becomes horizontal even if it is also aligned with the
    // points. If none fits, the mode stays as it was.
    if (AreParallel(line, 0)) {
        dim.dmangmode = DimensionDirection::Horizontal;
    } else if (AreParallel(line, HalfPi)) {
        dim.dmangmode = DimensionDirection::Vertical;
    } else if (AreParallel(line, angle(dim.pt2, dim.pt1))) {
        dim.dmangmode = DimensionDirection::Aligned;
    }
}

}  // namespace zk
