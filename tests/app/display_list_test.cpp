// The display list of a window over a run of edits without a zoom or a pan between them.
#include "display/list/display_list.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/entities/entities.h"

namespace zk::test {
namespace {

constexpr int Rows = 200;
constexpr int Columns = 400;
constexpr double Spacing = 64;

void AddRowsOfLines() {
    const BulkAdding adding(CurrentDrawing());
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            TEntityRec line = InitEntity(EntityKind::Line);
            line.line = {{column * Spacing, row * Spacing, 0}, {column * Spacing + 48, row * Spacing, 0}};
            ASSERT_TRUE(ent_add(line));
        }
    }
}

// Each move lists what it moved afresh and keeps how it looked before for an undo, as the undo does again, so that the
// list grew by all that was moved each time until a zoom drew the view anew: sixteen times what it first held after
// these eight moves and undos. Moved lines are listed as records of their own, which take more than plain lines, so
// that a list in proportion still holds three or four times as much.
TEST(DisplayList, StaysInProportionToTheViewOverMovesAndTheirUndos) {
    Driver app;
    AddRowsOfLines();
    app.Menu("mWindowInRecalc");
    const std::size_t listed = DisplayListOf(CurrentDrawing()).MemSize();
    for (int turn = 0; turn < 8; ++turn) {
        app.Menu("mZKMove").Pick({0, 0}).Pick({24, 0}).Press("Area");
        app.Pick({-Spacing, -Spacing}).Pick({Columns * Spacing, Rows * Spacing}).Key("Ctrl+C").Key(";");
        app.Undo();
    }
    EXPECT_EQ(app.Entities().size(), std::size_t{Rows * Columns});
    EXPECT_LT(DisplayListOf(CurrentDrawing()).MemSize(), listed * 4);
}

}  // namespace
}  // namespace zk::test
