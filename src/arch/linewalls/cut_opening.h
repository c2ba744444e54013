// The service that cuts an opening into a wall drawn as lines: it finds the wall's lines at two points, splits them and
// closes the cut with jambs. Doors, windows and the cut wall command start it by StateId::CutOpening.
#pragma once

#include <array>

#include "engine/machine/state.h"
#include "geometry/point.h"
#include "kernel/records/address.h"

namespace zk {

// The record that the service reads and fills.
struct CutWallArgs {
    Point point1, point2;  // the ends of the opening; once cut, where they lie on the near face
    Point side;            // chooses the near face
    Point far1, far2;      // out: where the ends lie on the far face
    bool ask = true;       // ask before cutting a wall that lies far from the first point
    bool widen = false;    // by `widening` at both ends
    double widening = 0;
    bool pocket = false;   // leave a pocket for a door that slides into the wall at point 1's end
    bool objects = false;  // a wall object nearer than any line wall takes the cut

    bool attempted = false;  // out: false when the user declined
    bool done = false;       // out: the cut was made

    // Out, in this order: the near face's pieces at point 1's and at point 2's end, the far face's likewise, and the
    // jambs at point 1's and at point 2's end.
    std::array<lgl_addr, 6> pieces{};
};

void RegisterCutOpening();

}  // namespace zk
