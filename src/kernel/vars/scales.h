// The zooms that show the scales of the list at their true size on this screen.
#pragma once

#include <optional>
#include <string>

#include "kernel/vars/drawing_vars.h"

namespace zk {

class Drawing;

// The real length of one pixel, in drawing units. That of a 96 dpi screen until the screen is calibrated.
double& ScreenUnitSize();

// `scale` is length on paper over length in the drawing: 1/48 for a quarter inch to the foot. An index outside 1 to
// MaxListEntries changes nothing.
void SetScaleEntry(ScaleList& scales, int index, double scale);

// Nothing for an index that is not in use.
std::optional<double> ListedZoom(const ScaleList& scales, int index);

// An entry's name as it reads, without the blanks that fill its place; empty for an index that is not in use.
std::string ScaleName(const ScaleList& scales, int index);

// Whether an entry in use suits a drawing in those units: a metric drawing passes over the scales named in inches, and
// one in feet and inches over those named as ratios, so that a view that a zoom fits is named 1:50 in the one and 1/4"
// in the other, however near the other kind lies. A name of neither kind, as "Full size", suits both.
bool ScaleSuitsUnits(const ScaleList& scales, int index, UnitSystem units);

// The first of the entries that suit the units and are closest to a zoom; 0 when none does.
int ClosestScaleIndex(const ScaleList& scales, double zoom, UnitSystem units);

// The entry that the view is at, or the closest while its zoom is free.
int ViewScaleIndex(const TDrawingVars& vars);

// After the screen has changed, or the drawing has come from another. A view at a listed scale follows its entry.
void UpdateScaleFactors(TDrawingVars& vars);

// Chooses the entry that sizes on paper refer to.
void SetPlotScaleIndex(Drawing& drawing, int index);

}  // namespace zk
