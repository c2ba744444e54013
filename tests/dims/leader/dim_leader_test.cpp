#include "dims/leader/dim_leader.h"

#include "arch/register.h"
#include "dims/register.h"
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
                DimLeaderArgs args{BuildDimensionRecord(drawing, {100, 100}, {300, 100}, {200, 150})};
                return Ask(StateId::DimLeader, args, [this](DimLeaderArgs& answer) { result = answer; });
            };
            return AskPoint(Menu().On(F1, start), {}, {});
        });
    }

    std::vector<Point> LeaderPoints() const {
        const auto points = result.dimension.dim.LeaderPoints();
        return {points.begin(), points.end()};
    }

    DimLeaderArgs result;
};

TEST_F(DimLeader, TakesNinePointsAtMostAndLeavesTheTextsToTheDimension) {
    Press(F1);
    for (int n = 0; n < MostLeaderPoints; ++n) Pick({400.0 + 10 * n, 200.0 + 10 * n});
    EXPECT_EQ(WaitingState(), StateId::GetPoint);
    ASSERT_THAT(LeaderPoints(), SizeIs(MostLeaderPoints));
    EXPECT_TRUE(result.dimension.dim.dmleader);
    EXPECT_EQ(LeaderPoints().back(), (Point{480, 280}));
    EXPECT_FALSE(result.textsAdded);
    EXPECT_THAT(AllEntities(), IsEmpty());
}

TEST_F(DimLeader, AddsTheTextsOfLooseDimensionsAtTheEndOfALeader) {
    Vars().dims.associative = false;
    Press(F1);
    Pick({400, 200});
    Press(ShiftF10);  // one point is no leader to write at
    EXPECT_THAT(LeaderPoints(), SizeIs(1));
    EXPECT_FALSE(result.textsAdded);
    EXPECT_THAT(AllEntities(), IsEmpty());

    Press(F1);
    Pick({400, 200});
    Pick({500, 205});
    Press(ShiftF10);
    EXPECT_THAT(LeaderPoints(), ElementsAre(Point{400, 200}, Point{500, 205}));
    EXPECT_TRUE(result.textsAdded);
    const auto texts = AllEntities();
    ASSERT_THAT(texts, Not(IsEmpty()));
    EXPECT_EQ(texts.front().kind, EntityKind::Text);
    EXPECT_GT(texts.front().text.position.x, 500);  // right of the shoulder that leaves the last point
    EXPECT_EQ(result.dimension.dim.txtpt.x, texts.front().text.position.x);
}

TEST_F(DimLeader, ExitBeforeAnyPointLeavesTheDimensionWithoutALeader) {
    Press(F1);
    Press(ShiftF10);
    EXPECT_FALSE(result.dimension.dim.dmleader);
    EXPECT_THAT(LeaderPoints(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
