/*
 * Places a saved plan, turned and moved, beside an enlarged symbol, and draws a line by snapping
 * near a point inside each.
 */
#include "display/regenerate.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "geometry/space/transforms.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

TEST(Snapping, TheMiddleButtonFindsPointsInsideReferencesAndSymbols) {
    Driver app;
    app.Line({0, 0}, {48, 0}).Save().New("site.qaf");

    // Turned and moved, the plan's line runs from (-100, 20) to (-100, 68).
    AddXRef(app.PathOf("plan.qaf"), setrotate(HalfPi, Axis::Z) * settran(Inches{-100, 20}.InUnits()));
    const TSymbolRec shelf = SymbolWith("shelf", {LineFigure({}, Inches{30, 0}.InUnits())});
    // Doubled, the shelf runs from x = 40 to 100, with its middle at 70.
    Added(ReferenceTo(shelf, setscale({2, 2, 2}) * settran(Inches{40, -50}.InUnits())));
    RedrawAll(CurrentDrawing());
    CurrentDrawing().Vars().snap.midPoint = true;

    app.Snap({-98, 65}).Snap({73, -48});
    EXPECT_THAT(app.Entities().back(), IsLine({-100, 68}, {70, -50}));
}

}  // namespace
}  // namespace zk::test
