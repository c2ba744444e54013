// The question for the corners of a polygon: what is refused, what closes it, and what the caller gets back.
#include "engine/prompts/model/polygon_input.h"

#include "base/text/lines.h"
#include "engine/prompts/model/messages.h"
#include "engine/support/command_test.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// The last argument of AddCorner is the fuzz, and count is the size afterwards: of these verdicts
// only Taken adds the corner. In the crossing case the edge from (10, 10) to (5, -5) meets y = 0
// at x of about 6.7, inside the first edge. In the fuzz case the point is 0.5 off on each axis,
// under the fuzz of 1.
TEST(PolygonCorners, RefuseRepeatsAndCrossingsAndCloseOnTheFirstAtTheThird) {
    const struct {
        const char* name;
        std::vector<Point> given;
        Point next;
        CornerVerdict verdict;
        std::size_t count;
    } cases[] = {
        {"second on the first", {{0, 0}}, {0, 0}, CornerVerdict::Repeats, 1},
        {"third on the first", {{0, 0}, {10, 0}}, {0, 0}, CornerVerdict::ClosedOnFirst, 2},
        {"third on the second", {{0, 0}, {10, 0}}, {10, 0}, CornerVerdict::Repeats, 2},
        {"fourth on the second", {{0, 0}, {10, 0}, {10, 10}}, {10, 0}, CornerVerdict::Repeats, 3},
        {"an edge across the first", {{0, 0}, {10, 0}, {10, 10}}, {5, -5}, CornerVerdict::Crosses, 3},
        {"a fourth that is free", {{0, 0}, {10, 0}, {10, 10}}, {0, 10}, CornerVerdict::Taken, 4},
        {"within the fuzz", {{0, 0}, {10, 0}, {10, 10}}, {10.5, 0.5}, CornerVerdict::Repeats, 3},
    };
    for (const auto& [name, given, next, verdict, count] : cases) {
        SCOPED_TRACE(name);
        std::vector<Point> corners = given;
        EXPECT_EQ(AddCorner(corners, next, 1), verdict);
        EXPECT_EQ(corners.size(), count);
    }
}

TEST(PolygonCorners, TheLastCornerClosesTheOutlineUnlessItsClosingEdgeCrosses) {
    std::vector<Point> corners;
    // Makes 35 corners, one short of the limit, zigzagging from (0, 0) to (340, 0) between y = 0
    // and y = 10.
    for (int n = 0; n < MaxPolygonCorners - 1; ++n) corners.push_back({n * 10.0, n % 2 ? 10.0 : 0.0});
    std::vector<Point> zigzag = corners;
    // From (340, 0) down to (170, -50) and back to (0, 0) both edges stay below the zigzag, so the
    // last corner is added and reported as Full.
    EXPECT_EQ(AddCorner(zigzag, {170, -50}, 0), CornerVerdict::Full);
    EXPECT_EQ(zigzag.size(), 36u);
    // The edge out to (400, 5) is free, but the closing edge back to (0, 0) rises only 5 over 400
    // and cuts through the zigzag. The corner is refused and the list stays at 35.
    EXPECT_EQ(AddCorner(corners, {400, 5}, 0), CornerVerdict::Crosses);
    EXPECT_EQ(corners.size(), 35u);
}

TEST(PolygonCorners, ThePromptCountsWithOrdinals) {
    EXPECT_EQ(CornerPrompt(1, "slab"), "Click the 1st point of the slab.");
    EXPECT_EQ(CornerPrompt(2, "slab"), "Click the 2nd point of the slab.");
    EXPECT_EQ(CornerPrompt(3, "slab"), "Click the 3rd point of the slab.");
    // The teens take "th" although 12 ends in 2, while 23 goes back to "rd".
    EXPECT_EQ(CornerPrompt(12, "slab"), "Click the 12th point of the slab.");
    EXPECT_EQ(CornerPrompt(23, "slab"), "Click the 23rd point of the slab.");
}

// The question works directly on corners, so a test can look at them between clicks; closed takes
// a copy at each closing, and keys shows which of the caller's handlers ran.
class PolygonInput : public CommandTest {
protected:
    void Ask() {
        Run([this] {
            const Menu menu =
                Menu().On(Key::F2, [this] { keys.push_back(Key::F2); }).Exit([this] { keys.push_back(Key::ShiftF10); });
            return AskPolygon(menu, "outline", corners, [this] { closed.push_back(corners); });
        });
    }

    std::vector<Point> corners;
    std::vector<std::vector<Point>> closed;
    std::vector<Key> keys;
};

TEST_F(PolygonInput, CloseByKeyKeepsTheCornersAndTheCallersKeysComeBack) {
    Ask();
    Pick({0, 0});
    Pick({100, 0});
    Press(Key::F2);
    EXPECT_THAT(keys, ElementsAre(Key::F2));
    EXPECT_EQ(corners.size(), 2u);
    Pick({100, 100});
    // The edge from (100, 100) to (50, -50) would cut the first edge at x of about 67, so the
    // corner is refused and the next click still starts from (100, 100).
    Pick({50, -50});
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::EdgeCrosses)));
    Pick({0, 100});
    // Takes back the fourth corner, (0, 100), which is why the closed outline ends at (100, 100).
    Press(Key::ShiftF7);
    EXPECT_EQ(corners.size(), 3u);
    Press(Key::ShiftF10);
    ASSERT_THAT(closed, SizeIs(1));
    EXPECT_THAT(closed[0], ElementsAre(IsPoint({0, 0}), IsPoint({100, 0}), IsPoint({100, 100})));
}

// The last click is one unit off the first corner on each axis, near enough to count as it. It
// closes the outline without being added, so three corners remain.
TEST_F(PolygonInput, AClickOnTheFirstCornerClosesTheOutline) {
    Ask();
    for (const Point p : {Point{0, 0}, Point{100, 0}, Point{100, 100}, Point{1, 1}}) Pick(p);
    ASSERT_THAT(closed, SizeIs(1));
    EXPECT_THAT(closed[0], SizeIs(3));
}

// With two corners Shift+F10 throws them away and stays in the question, without calling the
// caller's exit. Only the second press, with nothing left to drop, reaches it.
TEST_F(PolygonInput, ExitUnderThreeCornersEmptiesThemAndWithNoneGoesBack) {
    Ask();
    Pick({0, 0});
    Pick({100, 0});
    Press(Key::ShiftF10);
    EXPECT_THAT(corners, IsEmpty());
    EXPECT_THAT(closed, IsEmpty());
    EXPECT_THAT(keys, IsEmpty());
    Press(Key::ShiftF10);
    EXPECT_THAT(keys, ElementsAre(Key::ShiftF10));
}

}  // namespace
}  // namespace zk::test
