/*
 * Works out the flip along a text's own axes that keeps it readable under a matrix, and the
 * readable one of two opposite directions.
 */
#include "kernel/model/texts/readable.h"

#include "geometry/angles.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"

namespace zk {

Matrix ReadableFlip(Point pivot, double angle, const Matrix& xform) {
    const bool reversed = ang_upsidedown(vec_angle(TransformVector(sincos(1, angle), xform)));
    // A half turn needs both flips, a mirroring matrix exactly one.
    const bool overturned = reversed != mat_mirrors(xform);
    if (!reversed && !overturned) return {};

    const Point factors{reversed ? -1.0 : 1.0, overturned ? -1.0 : 1.0, 1};
    return setrot_about(pivot, Axis::Z, -angle) * setscale_about(pivot, factors) * setrot_about(pivot, Axis::Z, angle);
}

double ReadableAngle(double angle) { return WrapAngle(ang_upsidedown(angle) ? angle + Pi : angle); }

}  // namespace zk
