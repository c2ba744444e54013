// Dimension texts written as loose text entities, lettered as a dimension entity letters its own, so that the texts of
// a dimension stored as loose entities look like those of one kept as a whole.
#pragma once

#include <optional>
#include <string>

#include "kernel/model/dimensions/dimension_layout.h"
#include "kernel/model/dimensions/value_text.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// What the text says: a value, with its fractions, tolerances and limits; or words typed in its place.
struct DimTextChoice {
    double value = 0;
    std::optional<std::string> words;
    std::string prefix;  // before the value: "R", or the diameter sign
};

// A dimension record that takes its text, terminators and tolerances from the drawing's dimension settings.
TEntityRec InitDimEntity(Drawing& drawing);

DimensionUnits DrawingDimUnits(const Drawing& drawing);

// In the text's own frame: x runs along its base line from its start.
ValueText LetterDimText(const DimensionPart& dim, const DimTextChoice& choice, const DimensionUnits& units);

// Takes the dimension text settings into the record anew: size, gap, weight, slant, aspect, where the text stands and
// its font. Answers the font's slot.
int FillDimTextStyle(const Drawing& drawing, DimensionPart& dim);

// `from`, moved `distance` at `angle`, at the drawing's current elevation.
Point PolarOffsetPoint(const Drawing& drawing, Point from, double distance, double angle);

// One label as a text entity on the current layer, in the dimension's text weight and colour, drawn at once. It becomes
// the drawing's last text angle. False when the layer refuses it.
bool AddDimTextEntity(Drawing& drawing, const DimensionPart& dim, const DimensionLabel& label, Point at, double angle);

// The labels as text entities on the current layer, turned by `angle` about `start`. False when the layer refuses them.
bool DrawDimensionText(Drawing& drawing, const DimensionPart& dim, const ValueText& text, Point start, double angle);

// The texts of a linear dimension whose lines were stored as loose entities, where the dimension would draw them.
bool AddLinearDimensionTexts(Drawing& drawing, const TEntityRec& dimension, const DimTextChoice& choice);

}  // namespace zk
