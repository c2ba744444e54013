// What the modelling tools share of their settings: heights, reports, facet counts and the facing of polygons.
#pragma once

#include <span>

#include "engine/command.h"
#include "engine/menu/menu.h"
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

// Keys shared by several tools: the height of a round base, and the facets round and across.
void AddArcHeightKeys(Menu& menu, Key base, Key top);
void AddFacetKeys(Menu& menu, Key around, Key across);

// New polygons face up, or down with the flip, unless the old rule keeps the order in which they were entered.
void OrientNewPolygon(TEntityRec& polygon);
bool FacingIsShown();

// No point can be clicked in an oblique or a perspective view, so the tools go back to the last that allows it.
void LeaveDistortedProjection();

// A line to show while a figure is built; it is never stored.
TEntityRec TemporaryEdge(Point from, Point to);

// A polygon or slab of these corners, every edge visible.
TEntityRec MakePolygonEntity(std::span<const Point> corners, bool slab);

}  // namespace zk
