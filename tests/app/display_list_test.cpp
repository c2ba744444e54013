// The display list of a window over a run of edits without a zoom or a pan between them.
#include "display/list/display_list.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <string>

#include "driver/driver.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"

namespace zk::test {
namespace {

constexpr int Rows = 40;
constexpr int Columns = 100;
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

// Moves the lines of the lower quarter of the rows and undoes it.
void MoveAQuarterAndUndo(Driver& app) {
    app.Menu("mZKMove").Pick({0, 0}).Pick({24, 0}).Press("Area");
    app.Pick({-Spacing / 2, -Spacing / 2}).Pick({Columns * Spacing, Rows * Spacing / 4 - Spacing / 2});
    app.Key("Ctrl+C").Key(";").Undo();
}

// Each move lists what it moved afresh and keeps how it looked before, for its undo, as the undo keeps what the move
// listed, for a redo; the next move leaves that behind, and the list grew by all that was moved each time, until a zoom
// drew the view anew: some twenty times what one move and its undo left, after sixty of them. What no undo or redo can
// show again is let go of once it outweighs the rest, and each undo still shows again what its move kept.
TEST(DisplayList, StaysInProportionToTheViewOverMovesAndTheirUndos) {
    Driver app;
    AddRowsOfLines();
    app.Menu("mWindowInRecalc");
    const ZKDispList& list = DisplayListOf(CurrentDrawing());
    MoveAQuarterAndUndo(app);
    const std::size_t afterOne = list.MemSize();
    for (int turn = 1; turn < 60; ++turn) MoveAQuarterAndUndo(app);
    EXPECT_EQ(app.Entities().size(), std::size_t{Rows * Columns});
    EXPECT_LT(list.MemSize(), afterOne * 3);
    EXPECT_LT(list.HeldBytes(), afterOne * 6);
    // A line drawn anew would be listed as a record of its own; each undo showed again the plain line that was kept.
    std::size_t plain = 0;
    for (const TEntityRec& ent : Entities(CurrentDrawing())) {
        const std::optional<ListedEntity> listed = list.Find(ent.addr);
        plain += listed && listed->line;
    }
    EXPECT_EQ(plain, std::size_t{Rows * Columns});
}

std::string Bytes(const FilePath& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void UseMillimetres(Driver& app) {
    app.Key("x").Key("Shift+F10").Press("Settings").Press("Units").Press("Millimetres").Press("Exit").Key(";");
}

void RoundDimensions(Driver& app) {
    app.Press("Utility").Press("Dimensions").Press("Linear").Press("Dimension Lines").Key("Shift+F2");
    app.Press("Round Values").Key("Shift+F10").Key("Shift+F10").Key("Shift+F10").Key("Shift+F10").Key(";");
}

// A change of the units, or of how dimensions round, is no step of the journal: a dimension whose erase is undone after
// it reads as the drawing now says, as a regeneration draws it, and not as the list kept it from before the change.
TEST(DisplayList, ShowsADimensionGivenBackAfterAChangeOfUnitsOrRoundingAsItNowReads) {
    const struct {
        const char* change;
        bool metric;  // from the start
        void (*make)(Driver&);
    } cases[] = {{"units", false, UseMillimetres}, {"rounding", true, RoundDimensions}};
    for (const auto& [change, metric, make] : cases) {
        SCOPED_TRACE(change);
        Driver app;
        if (metric) UseMillimetres(app);
        app.Press("Utility").Press("Dimensions").Press("Linear").Press("Horizontal");
        app.Pick({0, 0}).Pick({100.1, 0}).Pick({50, 30}).Key("Shift+F10").Key("Shift+F10").Key(";");
        app.Menu("mWindowInRecalc").Shot(app.PathOf("before.png"));
        app.Press("Erase").Pick({0, 10}).Key("Shift+F10").Key(";");
        ASSERT_TRUE(app.Entities().empty());
        make(app);
        app.Undo().Shot(app.PathOf("undone.png"));
        ASSERT_EQ(app.Entities().size(), 1U);
        app.Key("u").Shot(app.PathOf("regenerated.png"));
        EXPECT_EQ(Bytes(app.PathOf("undone.png")), Bytes(app.PathOf("regenerated.png")));
        EXPECT_NE(Bytes(app.PathOf("before.png")), Bytes(app.PathOf("regenerated.png"))) << "the change shows nothing";
    }
}

}  // namespace
}  // namespace zk::test
