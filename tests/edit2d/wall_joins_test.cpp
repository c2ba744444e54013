// The T, L and X joins of walls drawn as lines and of wall objects, worked through their fences as a user would.
#include <algorithm>

#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/messages.h"
#include "arch/walls/new_wall.h"
#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/records/style.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

// The line is added first, and its tag is stored by a second write. The joins go by the tag to
// tell which kind of wall a line belongs to, so a test of another kind has to pass its own.
void WallLine(Point from, Point to, std::uint8_t tag = TwoLineWallTag) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    ASSERT_TRUE(ent_add(line));
    line.tag = tag;
    ASSERT_TRUE(ent_update(line));
}

class WallJoins : public EditTest {
protected:
    WallJoins() {
        RegisterArch();
        Vars().objects.joinWalls = false;
    }

    void Wall(std::vector<Point> points) {
        ASSERT_TRUE(AddWall(*drawing, {.points = std::move(points)}));
        RebuildChangedArches(*drawing);
    }

    // A T join takes a third pick, on the wall to end on, after the two corners of the fence. The
    // L and X joins work from the fence alone.
    void Join(StateId join, Point corner, Point opposite, std::optional<Point> pick = {}) {
        Begin(join);
        Picks({corner, opposite});
        if (pick) Pick(*pick);
    }

    // The lines, each from its lower-left end, in any order.
    std::vector<Segment> Lines() const {
        std::vector<Segment> lines;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind != EntityKind::Line) continue;
            // Rounding to whole units takes out the tiny errors of computed crossings, so that
            // segments can be compared for equality.
            Segment s{Rounded(ent.line.from), Rounded(ent.line.to)};
            // Orders the ends by x and then by y: a line drawn from (410, 600) down to (410, 350)
            // is listed from (410, 350). The direction of drawing is thus not tested.
            if (std::tie(s.to.x, s.to.y) < std::tie(s.from.x, s.from.y)) std::swap(s.from, s.to);
            lines.push_back(s);
        }
        return lines;
    }

    // Gives the points in their stored order, unlike the lines, so the expectations also fix which
    // end of a wall comes first.
    std::vector<std::vector<Point>> Walls() const {
        std::vector<std::vector<Point>> walls;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind != EntityKind::Wall) continue;
            std::vector<Point> points = ObjectOf(ent)->Points().ToVector();
            for (Point& p : points) p = Rounded(p);
            walls.push_back(points);
        }
        return walls;
    }

    static Point Rounded(Point p) { return {std::round(p.x), std::round(p.y), std::round(p.z)}; }
};

// The face of the crossing wall runs along y = 300, its other face along y = 280.
TEST_F(WallJoins, TwoLineStemEndsOnTheFaceItMeetsWhichOpensBetweenItsLines) {
    const struct { double stemEnd; } cases[] = {{350}, {290}};  // short of the face, and past it
    for (const auto& c : cases) {
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        WallLine({100, 300}, {700, 300});
        WallLine({100, 280}, {700, 280});
        WallLine({390, c.stemEnd}, {390, 600});
        WallLine({410, 600}, {410, c.stemEnd});
        // The fence moves with the stem's end. For 290 it spans y = 275 to 305 and so also crosses
        // both faces of the other wall, but holds none of their ends. The click is one unit off
        // the face to be opened.
        Join(StateId::TIntersection, {370, c.stemEnd - 15}, {430, c.stemEnd + 15}, Point{400, 301});
        EXPECT_THAT(Lines(), UnorderedElementsAreArray(std::vector<Segment>{{{100, 300}, {390, 300}},
                                                                            {{410, 300}, {700, 300}},
                                                                            {{100, 280}, {700, 280}},
                                                                            {{390, 300}, {390, 600}},
                                                                            {{410, 300}, {410, 600}}}));
        // Two presses leave the command, so that the next case can begin it afresh.
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

// The face opens from 390 to 410, and the stem's middle line passes through the gap to end at y =
// 290. The line it meets there stays whole, as does the far face.
TEST_F(WallJoins, ThreeLineStemEndsItsMiddleLineOnTheMiddleLineItMeets) {
    for (const double y : {300, 290, 280}) WallLine({100, y}, {700, y}, ThreeLineWallTag);
    for (const double x : {390, 400, 410}) WallLine({x, 340}, {x, 600}, ThreeLineWallTag);
    Join(StateId::TIntersection, {370, 330}, {430, 350}, Point{400, 301});
    EXPECT_THAT(Lines(), UnorderedElementsAreArray(std::vector<Segment>{{{100, 300}, {390, 300}},
                                                                        {{410, 300}, {700, 300}},
                                                                        {{100, 290}, {700, 290}},
                                                                        {{100, 280}, {700, 280}},
                                                                        {{390, 300}, {390, 600}},
                                                                        {{400, 290}, {400, 600}},
                                                                        {{410, 300}, {410, 600}}}));
}

// The stem has two lines and the wall it meets three. Its lines are lengthened from y = 340 to the
// face at 300, which stays in one piece.
TEST_F(WallJoins, StemOfAnotherKindOfWallEndsOnTheFaceWithoutOpeningIt) {
    for (const double y : {300, 290, 280}) WallLine({100, y}, {700, y}, ThreeLineWallTag);
    WallLine({390, 340}, {390, 600});
    WallLine({410, 340}, {410, 600});
    Join(StateId::TIntersection, {370, 330}, {430, 350}, Point{400, 301});
    EXPECT_THAT(Lines(), UnorderedElementsAreArray(std::vector<Segment>{{{100, 300}, {700, 300}},
                                                                        {{100, 290}, {700, 290}},
                                                                        {{100, 280}, {700, 280}},
                                                                        {{390, 300}, {390, 600}},
                                                                        {{410, 300}, {410, 600}}}));
}

// The fence is the same throughout, from (370, 330) to (430, 350). The cases differ in what lies
// in it, and each must give its own message and leave the lines as they were.
TEST_F(WallJoins, TJoinRefusesWhatIsNotTheEndOfAWall) {
    const struct {
        const char* what;
        std::function<void()> draw;
        Msg error;
    } cases[] = {
        {"nothing", [] {}, msg::NothingEndsInFence},
        {"a whole line",
         [] {
             WallLine({395, 340}, {405, 345});
         },
         msg::LineInsideFence},
        {"plain lines",
         [] {
             // These lie just like a proper stem, so only the tag can cause the refusal.
             WallLine({390, 340}, {390, 600}, HatchLineTag);
             WallLine({410, 340}, {410, 600}, HatchLineTag);
         },
         msg::NotAWallLine},
        {"one line of two",
         [] {
             // The tag stands for a wall of two lines, but only one ends in the fence.
             WallLine({390, 340}, {390, 600});
         },
         msg::LinesMatchNoWall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        WallLine({100, 300}, {700, 300});
        c.draw();
        const auto before = Lines();
        Join(StateId::TIntersection, {370, 330}, {430, 350}, Point{400, 301});
        EXPECT_EQ(GetErrLineText(), GetMsg(c.error));
        EXPECT_EQ(Lines(), before);
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

// A wall is drawn from its reference line to the left, as wide as the style's 72 units; a click finds it on a face.
TEST_F(WallJoins, WallObjectEndsOnTheSegmentClickedWhichIsSplitThere) {
    Wall({{100, 100}, {500, 100}, {500, 600}});
    Wall({{700, 300}, {900, 300}});
    // The stem is lengthened past the clicked face at x = 500 - 72 = 428's far side to the
    // reference line at x = 500. The clicked wall is split there, and its first piece keeps the
    // corner at (500, 100).
    Join(StateId::TIntersection, {680, 280}, {720, 320}, Point{428, 310});  // on the face of the second segment
    EXPECT_THAT(Walls(),
                UnorderedElementsAreArray(std::vector<std::vector<Point>>{
                    {{100, 100}, {500, 100}, {500, 300}}, {{500, 300}, {500, 600}}, {{500, 300}, {900, 300}}}));
    // The points at the junction must carry the join flag: the stem's end and the two ends made by
    // the split.
    for (const TEntityRec& ent : AllEntities()) {
        const TZDRKPointList& points = ObjectOf(ent)->Points();
        for (int i = 0; i < points.Count(); ++i)
            if (points.GetPoint(i).x == 500 && points.GetPoint(i).y == 300) {
                EXPECT_TRUE(points.GetPointData(i).join);
            }
    }
}

// The stem is lengthened along x = 500 and reaches the other wall at its end, (500, 300). A split
// there would leave a piece without length, so the two walls stay two.
TEST_F(WallJoins, WallObjectEndingOnTheOthersEndSplitsNothing) {
    Wall({{100, 300}, {500, 300}});
    Wall({{500, 500}, {500, 700}});
    Join(StateId::TIntersection, {480, 480}, {520, 520}, Point{300, 372});
    EXPECT_THAT(Walls(), UnorderedElementsAreArray(
                             std::vector<std::vector<Point>>{{{100, 300}, {500, 300}}, {{500, 300}, {500, 700}}}));
}

// Wall A runs along x from the corner at (300, 300), its faces at y = 300 and 320; wall B along y, at x = 300 and 320.
TEST_F(WallJoins, TwoLineWallsMitreAtTheCornerWhetherTheyOvershootOrStopShort) {
    // A start of 290 runs 10 past the outer corner at (300, 300), and one of 340 stops 20 short of
    // the inner corner at (320, 320). Both must give the same result, outer lines meeting outer
    // and inner meeting inner.
    for (const double start : {290, 340}) {
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        WallLine({start, 300}, {700, 300});
        WallLine({700, 320}, {start, 320});
        WallLine({300, start}, {300, 700});
        WallLine({320, start}, {320, 700});
        Join(StateId::LIntersection, {270, 270}, {360, 360});
        EXPECT_THAT(Lines(), UnorderedElementsAreArray(std::vector<Segment>{{{300, 300}, {700, 300}},
                                                                            {{320, 320}, {700, 320}},
                                                                            {{300, 300}, {300, 700}},
                                                                            {{320, 320}, {320, 700}}}));
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

// The two-line wall has no line for the middle one at x = 310 to meet. It ends where it crosses
// the diagonal from (300, 300) to (320, 320), at y = 310.
TEST_F(WallJoins, TheMiddleLineOfTheWiderWallEndsOnTheCornersDiagonal) {
    WallLine({340, 300}, {700, 300});
    WallLine({340, 320}, {700, 320});
    for (const double x : {300, 310, 320}) WallLine({x, 340}, {x, 700}, ThreeLineWallTag);
    Join(StateId::LIntersection, {270, 270}, {360, 360});
    EXPECT_THAT(Lines(), UnorderedElementsAreArray(std::vector<Segment>{{{300, 300}, {700, 300}},
                                                                        {{320, 320}, {700, 320}},
                                                                        {{300, 300}, {300, 700}},
                                                                        {{310, 310}, {310, 700}},
                                                                        {{320, 320}, {320, 700}}}));
}

TEST_F(WallJoins, LJoinCountsTheLinesInTheFence) {
    // Three lines are one fewer than two two-line walls have, and nine are one more than two
    // four-line walls have.
    for (const int lines : {3, 9}) {
        for (TEntityRec ent : AllEntities()) ent_del(ent);
        for (int i = 0; i < lines; ++i) WallLine({340, 300 + 5.0 * i}, {700, 300 + 5.0 * i});
        Join(StateId::LIntersection, {270, 270}, {360, 360});
        EXPECT_EQ(GetErrLineText(), GetMsg(lines == 3 ? msg::TooFewFencedLines : msg::TooManyFencedLines));
        Press(Key::ShiftF10);
        Press(Key::ShiftF10);
    }
}

// The end segments are lengthened to their crossing at (300, 300). That changes the last point of
// the first wall and the first point of the second, and the walls stay separate.
TEST_F(WallJoins, TwoWallObjectEndsMeetWhereTheirEndSegmentsCross) {
    Wall({{700, 300}, {320, 300}});
    Wall({{300, 330}, {300, 700}});
    Join(StateId::LIntersection, {270, 270}, {360, 360});
    EXPECT_THAT(Walls(), UnorderedElementsAreArray(
                             std::vector<std::vector<Point>>{{{700, 300}, {300, 300}}, {{300, 300}, {300, 700}}}));
}

// The same wall supplies both ends. Its first point (320, 300) and its last point (300, 330) both
// move to (300, 300), so it still has five points and is closed by repeating the first.
TEST_F(WallJoins, OneWallObjectWithBothEndsInTheFenceIsClosed) {
    Wall({{320, 300}, {700, 300}, {700, 700}, {300, 700}, {300, 330}});
    Join(StateId::LIntersection, {270, 270}, {360, 360});
    EXPECT_THAT(Walls(), ElementsAre(ElementsAre(Point{300, 300}, Point{700, 300}, Point{700, 700}, Point{300, 700},
                                                 Point{300, 300})));
}

// Wall A along x, faces at y = 300 and 320; wall B along y, faces at x = 400 and 420.
TEST_F(WallJoins, CrossingTwoLineWallsAreOpenedIntoAJunction) {
    WallLine({100, 300}, {700, 300});
    WallLine({100, 320}, {700, 320});
    WallLine({400, 100}, {400, 600});
    WallLine({420, 600}, {420, 100});
    // The fence holds no line end, only the crossing. Each of the four lines is cut in two,
    // leaving out what lies inside the other wall: 400 to 420 along x and 300 to 320 along y.
    Join(StateId::XIntersection, {370, 270}, {450, 350});
    EXPECT_THAT(Lines(), UnorderedElementsAreArray(std::vector<Segment>{{{100, 300}, {400, 300}},
                                                                        {{420, 300}, {700, 300}},
                                                                        {{100, 320}, {400, 320}},
                                                                        {{420, 320}, {700, 320}},
                                                                        {{400, 100}, {400, 300}},
                                                                        {{400, 320}, {400, 600}},
                                                                        {{420, 100}, {420, 300}},
                                                                        {{420, 320}, {420, 600}}}));
}

// Eight lines are cut in two, which gives sixteen. The outer ones open as for two-line walls,
// while the inner ones run on to the other wall's inner lines: the line at y = 305 becomes 100 to
// 405 and 415 to 700.
TEST_F(WallJoins, CrossingFourLineWallsAreOpenedInTwoPasses) {
    for (const double y : {300, 305, 315, 320}) WallLine({100, y}, {700, y}, FourLineWallTag);
    for (const double x : {400, 405, 415, 420}) WallLine({x, 100}, {x, 600}, FourLineWallTag);
    Join(StateId::XIntersection, {370, 270}, {450, 350});
    EXPECT_THAT(Lines(), SizeIs(16));
    for (const Segment& s : Lines()) {
        const bool level = s.from.y == s.to.y;
        const double across = level ? s.from.y : s.from.x;
        const bool outer = across == 300 || across == 320 || across == 400 || across == 420;
        // An outer face stops at the other wall's outer faces, an inner one at its inner faces.
        const double low = level ? (outer ? 400 : 405) : (outer ? 300 : 305);
        const double high = level ? (outer ? 420 : 415) : (outer ? 320 : 315);
        const double from = level ? s.from.x : s.from.y, to = level ? s.to.x : s.to.y;
        // Lines lists the lower or left end first, so a piece before the junction must end at the
        // low limit and one beyond it must start at the high one.
        EXPECT_TRUE(to == low || from == high) << s.from.x << "," << s.from.y << " " << s.to.x << "," << s.to.y;
    }
}

// Three level lines carry the two-line tag, one too many for a wall of that kind, so the join is
// refused although the upright pair is complete.
TEST_F(WallJoins, XJoinWantsTheLinesOfTwoWholeWalls) {
    WallLine({100, 300}, {700, 300});
    WallLine({100, 320}, {700, 320});
    WallLine({100, 310}, {700, 310});
    WallLine({400, 100}, {400, 600});
    WallLine({420, 600}, {420, 100});
    const auto before = Lines();
    Join(StateId::XIntersection, {370, 270}, {450, 350});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LinesMatchNoWall));
    EXPECT_EQ(Lines(), before);
}

// The fence shows which segments cross, here the second of the first wall and the only one of the
// other, at (400, 400). The bend at (100, 400) stays with the first piece.
TEST_F(WallJoins, CrossingWallObjectsAreSplitAtTheSegmentsThatCross) {
    Wall({{100, 100}, {100, 400}, {700, 400}});
    Wall({{400, 100}, {400, 700}});
    Join(StateId::XIntersection, {370, 370}, {430, 430});
    EXPECT_THAT(Walls(), UnorderedElementsAreArray(std::vector<std::vector<Point>>{{{100, 100}, {100, 400}, {400, 400}},
                                                                                   {{400, 400}, {700, 400}},
                                                                                   {{400, 100}, {400, 400}},
                                                                                   {{400, 400}, {400, 700}}}));
}

TEST_F(WallJoins, EachJoinIsOneStepOfUndo) {
    WallLine({100, 300}, {700, 300});
    WallLine({100, 320}, {700, 320});
    WallLine({400, 100}, {400, 600});
    WallLine({420, 600}, {420, 100});
    const auto before = Lines();
    Join(StateId::XIntersection, {370, 270}, {450, 350});
    // Makes sure the join took place, as the comparison after the undo would otherwise prove
    // nothing.
    ASSERT_THAT(Lines(), SizeIs(8));
    Press(Key::ShiftF10);
    Press(Key::ShiftF10);
    GetUndoBuf().Undo();
    // One undo takes back all the cuts, and the lines must return in their earlier order too,
    // since the lists are compared element by element.
    EXPECT_EQ(Lines(), before);
}

}  // namespace
}  // namespace zk::test
