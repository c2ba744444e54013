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
                const TEntityRec dimension = BuildDimensionRecord(drawing, {100, 100}, {300, 100}, {200, 150});
                return Ask(StateId::DimLeader, dimension, [this](TEntityRec& answer) { result = answer; });
            };
            return AskPoint(Menu().On(F1, start), {}, {});
        });
    }

    std::vector<Point> LeaderPoints() const {
        const auto points = result.dim.LeaderPoints();
        return {points.begin(), points.end()};
    }

    TEntityRec result;
};

TEST_F(DimLeader, TakesNinePointsAtMostAndStoresNothing) {
    Press(F1);
    for (int n = 0; n < MostLeaderPoints; ++n) Pick({400.0 + 10 * n, 200.0 + 10 * n});
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    ASSERT_THAT(LeaderPoints(), SizeIs(MostLeaderPoints));
    EXPECT_TRUE(result.dim.dmleader);
    EXPECT_EQ(LeaderPoints().back(), (Point{480, 280}));
    EXPECT_THAT(AllEntities(), IsEmpty());
}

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

}  // namespace
}  // namespace zk::test
