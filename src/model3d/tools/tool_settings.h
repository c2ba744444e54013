// What the modelling tools share of their settings: heights, reports, facet counts and the facing of polygons.
#pragma once

#include <span>

#include "engine/command.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

inline TDrawingVars& ModelSettings() { return CurrentDrawing().Vars(); }

double HeightOf(HeightChoice choice);
// Raising or lowering the current height writes it back where it came from.
void SetHeightOf(HeightChoice choice, double height);

// On the error line, with their distances.
void ReportPolygonHeight();
void ReportSlabMode();
void ReportVerticalSpan();
void ReportLineHeights();
void ReportBaseOrTop(bool top);

// Where a slab's bottom lies and how thick it is, by the slab mode.
struct SlabSpan {
    double base = 0;
    double thickness = 0;
};
SlabSpan SlabSpanOf(SlabMode mode);

// Within the drawing's least count and 36.
int ClampDivisions(int divisions);
Next AskDivisions(Msg prompt, int& divisions);
Next AskLength(Msg prompt, double& length, Action<> after = {});

// New polygons face up, or down with the flip, unless the old rule keeps the order in which they were entered.
void OrientNewPolygon(TEntityRec& polygon);
bool FacingIsShown();

// A polygon or slab of these corners, every edge visible.
TEntityRec MakePolygonEntity(std::span<const Point> corners, bool slab);

}  // namespace zk
