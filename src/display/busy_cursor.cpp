/*
 * Keeps one flag for the whole program and signals only real changes, so setting the same state
 * twice is silent.
 */
#include "display/busy_cursor.h"

#include <utility>

namespace zk {
namespace {

bool showing = false;

}  // namespace

bool SetBusyCursor(bool busy) {
    const bool before = std::exchange(showing, busy);
    // The flag is already set here, so a listener that asks gets the new state.
    if (before != busy) BusyCursorChanged()(busy);
    return before;
}

bool IsCursorDefault() { return !showing; }

Signal<bool>& BusyCursorChanged() {
    static Signal<bool> changed;
    return changed;
}

}  // namespace zk
