/*
 * Collects the drawing's units, heights and last cursor point for evaluating expressions. The
 * numbers are copied, so a context made earlier does not follow later changes.
 */
#include "engine/values/expression_context.h"

#include "engine/cursor/cursor.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

ExprContext ExprContextOf(Drawing& drawing) {
    const TDrawingVars& vars = drawing.Vars();
    const Point reference = Cursor(drawing).lastPoint;
    return {.unitSystem = vars.units.distance.unitSystem,
            .angleStyle = vars.units.angle.style,
            .referencePoint = {reference.x, reference.y, reference.z},
            .zBase = vars.z.base,
            .zHeight = vars.z.height};
}

}  // namespace zk
