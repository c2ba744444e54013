/*
 * Checks the leader as a subcommand that another command asks for: it receives a dimension record
 * and its text, collects points, and answers with the changed record. It stores no dimension
 * itself; the one thing it may add to the drawing is the text of a loose dimension. The fixture
 * plays the caller and keeps each answer in result and lettered, which the tests read once the
 * leader has ended.
 */
#include "dims/leader/dim_leader.h"

#include "arch/register.h"
#include "dims/register.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/fonts/font_table.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

class DimLeader : FreshProfile, public CommandTest {
protected:
    DimLeader() {
        EXPECT_TRUE(CheckDefaultFont());
        RegisterArch();
        RegisterDims();
        Vars().input.ortho = false;
        Vars().dims.text.size = 20;
        Run([this] {
            const Action<> start = [this] {
                // Each F1 builds a new record, 200 long to match the text's value, so a leader
                // never starts from the previous answer.
                const TEntityRec dimension = BuildDimensionRecord(drawing, {100, 100}, {300, 100}, {200, 150});
                return Ask(StateId::DimLeader, DimLeaderArgs{.dimension = dimension, .text = {.value = 200}},
                           [this](DimLeaderArgs& answer) {
                               result = answer.dimension;
                               lettered = answer.lettered;
                           });
            };
            return AskPoint(Menu().On(F1, start), {}, {});
        });
    }

    // Copies the points out, so that the list does not depend on the record, which the next answer
    // overwrites.
    std::vector<Point> LeaderPoints() const {
        const auto points = result.dim.LeaderPoints();
        return {points.begin(), points.end()};
    }

    // Both are written when the leader answers, so they mean nothing before its end.
    TEntityRec result;
    bool lettered = false;
};

TEST_F(DimLeader, TakesNinePointsAtMostAndStoresNothing) {
    Press(F1);
    for (int n = 0; n < MostLeaderPoints; ++n) Pick({400.0 + 10 * n, 200.0 + 10 * n});
    // The ninth point ends the leader without an exit key. Counting from 0, that point is (400 +
    // 80, 200 + 80) = (480, 280).
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    ASSERT_THAT(LeaderPoints(), SizeIs(MostLeaderPoints));
    EXPECT_TRUE(result.dim.dmleader);
    EXPECT_EQ(LeaderPoints().back(), (Point{480, 280}));
    EXPECT_THAT(AllEntities(), IsEmpty());
}

// Two points in the second run must leave exactly two, with nothing kept from the first run's
// single point.
TEST_F(DimLeader, ANewLeaderReplacesTheOldAndExitEndsIt) {
    Press(F1);
    Pick({400, 200});
    Press(ShiftF10);
    EXPECT_THAT(LeaderPoints(), SizeIs(1));

    Press(F1);
    Pick({400, 200});
    Pick({500, 205});
    Press(ShiftF10);
    EXPECT_THAT(LeaderPoints(), ElementsAre(Point{400, 200}, Point{500, 205}));
}

TEST_F(DimLeader, ExitBeforeAnyPointLeavesTheDimensionWithoutALeader) {
    Press(F1);
    Press(ShiftF10);
    EXPECT_FALSE(result.dim.dmleader);
    EXPECT_THAT(LeaderPoints(), IsEmpty());
}

// With one point the leader has no segment to letter at, so lettered stays false and the caller
// still has the text to write. With two the leader writes it and says so, which keeps the caller
// from writing it again.
TEST_F(DimLeader, LettersALooseDimensionsTextOnceAtItsEndWhenItHasTwoPoints) {
    Vars().dims.associative = false;
    Press(F1);
    Pick({400, 200});
    Press(ShiftF10);
    EXPECT_FALSE(lettered);
    EXPECT_THAT(AllEntities(), IsEmpty());

    Press(F1);
    Pick({400, 200});
    Pick({500, 260});
    Press(ShiftF10);
    ASSERT_TRUE(lettered);
    const std::vector<TEntityRec> texts = AllEntities();
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(texts[0].kind, EntityKind::Text);
    // At 32 units to the inch, the value of 200 is 6.25 inches.
    EXPECT_EQ(texts[0].text.content.string.view(), "6 1/4\"");
    // It starts beyond the end of the leader, at the angle that the record keeps.
    EXPECT_GT(texts[0].text.position.x, 500);
    EXPECT_NEAR(texts[0].text.position.x, result.dim.txtpt.x, 1e-9);
    EXPECT_NEAR(texts[0].text.angle, result.dim.dmtang, 1e-9);
}

}  // namespace
}  // namespace zk::test
