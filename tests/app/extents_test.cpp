// Zoom Extents after edits that leave the drawing smaller than it was.
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

struct Window {
    double x, y, zoom;
    bool operator==(const Window&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Window& w) { return out << w.x << ", " << w.y << " at " << w.zoom; }

Window Shown() {
    const auto& view = CurrentDrawing().Vars().view;
    return {view.originX, view.originY, view.zoom};
}

// The key and the pad's button take the extents as they are stored; the menu item measures them first.
TEST(Extents, AreNeverStaleAfterAMoveAnEraseOrAnUndo) {
    Driver app;
    app.Line({0, 0}, {120, 0}).Line({0, 96}, {120, 96});
    app.Menu("mWindowInRecalc");
    const Window house = Shown();

    app.Key("m").Pick({0, 0}).Pick({1200, 1200}).Pick({60, 96}).Key("Ctrl+C");
    app.Key("Ctrl+-");
    const Window moved = Shown();
    app.Menu("mWindowInRecalc");
    EXPECT_EQ(moved, Shown()) << "after a move";

    app.Undo().Key("Ctrl+-");
    EXPECT_EQ(Shown(), house) << "after an undo";

    app.Line({1200, 1200}, {1300, 1200}).Key("Ctrl+-");
    app.Key("e").Pick({1250, 1200}).Key("Ctrl+C");
    app.Key("Ctrl+-");
    EXPECT_EQ(Shown(), house) << "after an erase";
}

}  // namespace
}  // namespace zk::test
