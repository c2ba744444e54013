/*
 * Puts the switches whose addresses are given on F5 and F6.
 */
#include "engine/polyline/arc_options.h"

#include "engine/polyline/messages.h"

namespace zk {

void LblsArcOptions(Menu& menu, const ArcOptions& options) {
    if (options.closed) menu.Toggle(Key::F5, lbl::Closed, *options.closed, msg::PolylinesClosed, msg::PolylinesOpen);

    // Covered is left out only while Closed is offered and off; without a Closed switch it stays.
    const bool staysOpen = options.closed && !*options.closed;
    if (options.covered && !staysOpen)
        menu.Toggle(Key::F6, lbl::Covered, *options.covered, msg::PolylinesCovered, msg::PolylinesUncovered);
}

}  // namespace zk
