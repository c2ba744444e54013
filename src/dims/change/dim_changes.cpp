/*
 * Copies flagged settings from the drawing's dimension variables into one dimension record.
 * ApplyDimChanges is the entry: a switch for each group decides whether its helper runs, and
 * inside the helper a flag guards each property, so whatever is not flagged keeps the record's own
 * value. Rescaling a dimension sized on paper comes last, so that it works on a record that
 * already has its new values.
 */
#include "dims/change/dim_changes.h"

#include <algorithm>

#include "geometry/angles.h"
#include "kernel/model/dimensions/dimension_points.h"
#include "kernel/model/dimensions/dimension_scale.h"

namespace zk {
namespace {

void ApplyDimTextChanges(DimensionPart& dim, const DimChanges& changes, const DimensionTextVars& text) {
    using enum TextChange;
    const auto& flags = changes.textFlags;
    if (flags[Size]) dim.dmtxtsz = text.size;
    if (flags[Weight]) dim.dmtxtwt = text.weight;
    if (flags[Slant]) dim.dmslnt = text.slant;
    if (flags[Aspect]) dim.dmaspt = text.aspect;
    if (flags[HorizontalInside]) dim.dimtih = text.horizontalInside;
    if (flags[HorizontalOutside]) dim.dimtoh = text.horizontalOutside;
    if (flags[Above]) dim.dimtad = text.aboveLine;
    if (flags[Gap]) dim.txtoff = text.gap;
    if (flags[Font]) {
        dim.dimfont = text.font;
        // The record keeps the kind of font as a flag beside the font itself, so the two must
        // change together.
        dim.dmwinfont = text.fontKind == FontKind::TrueType;
    }
    if (flags[Colour]) dim.dimtxtclr = text.colour;
    // Taken from the changes, not from the drawing's settings like the rest, because the choice of
    // the font dialog travels with the flags.
    if (flags[TrueType]) dim.dmttfprops = changes.trueType;
}

// Across the dimension line, from the measured points towards it.
double StackingDirection(const DimensionPart& dim) {
    // When the two middles lie within Fuzz of each other, the vector between them has no usable
    // angle, and a quarter turn from the dimension line is taken instead.
    const DimensionPoints points = dimlin_points(dim);
    const Point across = points.lineMiddle - points.middle;
    return vec_len(across) > Fuzz ? vec_angle(across) : DimensionLineAngle(dim) + HalfPi;
}

void ApplyDimLineChanges(DimensionPart& dim, const ChangeFlags<LineChange>& flags, const DimensionVars& dims) {
    using enum LineChange;
    if (flags[SuppressFirst]) dim.dimse1 = dims.lines.suppressFirst;
    if (flags[SuppressSecond]) dim.dimse2 = dims.lines.suppressSecond;
    // Both ends take the first offset; the second one of the settings is not read here.
    if (flags[Offset]) dim.dmexo1 = dim.dmexo2 = dims.lines.firstOffset;
    if (flags[Extension]) dim.dmexe = dims.lines.extension;
    if (flags[Increment]) {
        // Place 1 stays put and each later place moves by one more difference. With an increment
        // going from 10 to 12, place 3 moves by 2 * 2 = 4. The old increment is read here, so
        // dmdli is overwritten only after the move.
        const int place = std::max(1, dim.dmrefval);  // in its run, from 1
        const Point by = sincos((place - 1) * (dims.lines.increment - dim.dmdli), StackingDirection(dim));
        dim.pt3 = dim.pt3 + by;
        dim.txtpt = dim.txtpt + by;
        dim.dmdli = dims.lines.increment;
    }
    if (flags[Overshoot]) dim.dmovr = dims.lines.overshoot;
    // Either flag writes both switches, so asking for limits alone turns tolerances off, and the
    // other way round.
    if (flags[Limits] || flags[Tolerances]) {
        dim.dimlim = flags[Limits];
        dim.dimtol = flags[Tolerances];
        dim.dmtolp = dims.tolerance.plus;
        dim.dmtolm = dims.tolerance.minus;
    }
}

void ApplyDimArrowChanges(DimensionPart& dim, const ChangeFlags<TerminatorChange>& flags,
                          const DimensionTerminatorVars& ends) {
    using enum TerminatorChange;
    if (flags[Kind]) dim.dimtic = ends.kind;
    if (flags[Size]) dim.dmarrsz = ends.size;
    // One flag serves two fields. The kind in the drawing's settings picks which: arrows take the
    // ratio, ticks the weight, and other kinds neither.
    if (flags[RatioOrWeight] && ends.kind == Terminator::Arrow) dim.arratio = ends.arrowRatio;
    if (flags[RatioOrWeight] && ends.kind == Terminator::Tick) dim.dmticwt = ends.tickWeight;
    if (flags[Colour]) dim.dimticclr = ends.colour;
    if (flags[Filled] && flags[Kind] && ends.kind != Terminator::Tick) dim.filledarrow = ends.filled;
}

}  // namespace

void ApplyDimChanges(TEntityRec& dimension, const DimChanges& changes, const TDrawingVars& vars) {
    DimensionPart& dim = dimension.dim;
    if (changes.text) ApplyDimTextChanges(dim, changes, vars.dims.text);
    if (changes.lines) ApplyDimLineChanges(dim, changes.lineFlags, vars.dims);
    if (changes.terminators) ApplyDimArrowChanges(dim, changes.terminatorFlags, vars.dims.terminators);
    if (changes.toDrawingSize && dimension.plotSized) {
        RescaleDimension(dimension);
        // Cleared so that applying changes again does not rescale the sizes a second time.
        dimension.plotSized = false;
    }
}

}  // namespace zk
