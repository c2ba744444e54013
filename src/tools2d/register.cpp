/*
 * Registers the plan drawing tools by calling the registration functions of their groups one after
 * the other. It holds no state of its own; a further group needs its header included here and its
 * call added.
 */
#include "tools2d/register.h"

#include "tools2d/corners/register.h"
#include "tools2d/curves/states.h"
#include "tools2d/figures/register.h"
#include "tools2d/polylines/register.h"
#include "tools2d/solver/solver_state.h"

namespace zk {

void RegisterTools2d() {
    RegisterCurvesMenu();
    RegisterArcTools();
    RegisterArcEntry();
    RegisterEllipse();
    RegisterSplines();
    RegisterVerticalArc();
    RegisterTangentArcs();
    RegisterArcSolver();
    RegisterFilletAndChamfer();
    RegisterTwoLineTrim();
    RegisterPolylineEditor();
    RegisterPolylineVoids();
    RegisterPolygons();
    RegisterFreehand();
    RegisterMarkers();
    RegisterAngleSetting();
}

}  // namespace zk
