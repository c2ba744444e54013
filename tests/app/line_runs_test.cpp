// A run of plain lines drawn by clicks, and Undo and Redo in the middle of it.
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

class LineRun : public Test {
protected:
    LineRun() {
        CurrentDrawing().Vars().input.ortho = false;
        app.Key("Escape");  // so that the drawing mode starts afresh
    }

    Driver app;
};

TEST_F(LineRun, GoesOnFromTheEndOfTheLastLineThatUndoLeft) {
    app.Pick({0, 0}).Pick({96, 0}).Pick({96, 48}).Pick({0, 48}).Undo().Undo();
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {96, 0})));

    app.Pick({48, 96}).Key("Shift+F10");
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {96, 0}), IsLine({96, 0}, {48, 96})));
}

TEST_F(LineRun, GoesOnFromItsFirstPointOnceEveryLineIsUndoneAndFromTheRedoneEnd) {
    app.Pick({0, 0}).Pick({96, 0}).Undo();
    EXPECT_THAT(app.Entities(), IsEmpty());
    app.Pick({0, 48});
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {0, 48})));

    app.Undo().Redo().Pick({48, 48}).Key("Shift+F10");
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {0, 48}), IsLine({0, 48}, {48, 48})));
}

}  // namespace
}  // namespace zk::test
