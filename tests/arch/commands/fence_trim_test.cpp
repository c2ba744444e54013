// The fence trim, which closes the gap in the lines of a wall where an opening was.
#include "arch/commands/fence_trim.h"
#include "arch/register.h"
#include "arch/walls/messages.h"
#include "arch/walls/new_wall.h"
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/sketch.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

// A two-line wall along y = 300 and y = 444, with a gap from x = 400 to x = 500.
constexpr Point FenceFrom{380, 250}, FenceTo{520, 500};

class FenceTrim : public CommandTest {
protected:
    // Selecting on all layers lets the fence reach a line that is not on the current layer, as the
    // test with the locked layer needs.
    FenceTrim() {
        RegisterArch();
        Vars().input.ortho = false;
        Vars().selection.allLayers = true;
    }

    // The arguments are copied into the member because the command goes on through the picks after
    // this returns, when the parameter is gone. The stop point makes one undo take back the trim
    // but not the lines drawn before.
    void Begin(FenceTrimArgs given) {
        args = given;
        Run([this] {
            return AskPoint(Menu().On(Key::F1, [this] { return Next::Start(StateId::FenceTrim, args); }), {}, {});
        });
        GetUndoBuf().PlaceStopPoint();
        Press(Key::F1);
    }

    // The line is added first and then updated, as the tag and layer wanted are put in after
    // ent_add has given it its defaults. A layer of zero leaves it on the one it got there.
    TEntityRec WallLine(Point from, Point to, std::uint8_t tag = TwoLineWallTag, lgl_addr layer = {}) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        ent_add(line);
        line.tag = tag;  // the current style gave it its own
        if (layer) line.layer = layer;
        ent_update(line);
        return line;
    }

    // The last line is drawn from right to left, so that joining is also tried on two halves that
    // run towards each other.
    void GappedWall(std::uint8_t tag = TwoLineWallTag) {
        WallLine({100, 300}, {400, 300}, tag);
        WallLine({500, 300}, {800, 300}, tag);
        WallLine({100, 444}, {400, 444}, tag);
        WallLine({800, 444}, {500, 444}, tag);
    }

    void Fence() {
        Pick(FenceFrom);
        Pick(FenceTo);
    }

    // Counts only plain lines, not wall objects, and keeps the direction in which each one is
    // stored.
    std::vector<Segment> Lines() const {
        std::vector<Segment> lines;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Line) lines.push_back({ent.line.from, ent.line.to});
        }
        return lines;
    }

    FenceTrimArgs args;
};

// Four lines become two. The lower runs from 100 to 800 like both its halves, and the upper from
// 800 to 100, the direction of its right half.
TEST_F(FenceTrim, JoinsTheLinesOfAWallAcrossTheGap) {
    GappedWall();
    Begin({.eraseInside = false, .wallsToo = true});
    Fence();
    EXPECT_THAT(Lines(), UnorderedElementsAre(IsSegment({100, 300}, {800, 300}), IsSegment({800, 444}, {100, 444})));
    EXPECT_EQ(GetMsgLineText(), msg::FenceFirstCorner.text);

    GetUndoBuf().Undo();
    EXPECT_THAT(Lines(), SizeIs(4));
}

TEST_F(FenceTrim, TakesOutWhatLiesInsideOnceTheWallIsClosed) {
    GappedWall();
    // Lies wholly within the fence and has another tag than the wall lines, so it has no part in
    // closing the gap and is simply erased.
    WallLine({420, 300}, {480, 360}, 0);  // a door leaf in the gap
    Begin({.eraseInside = true, .wallsToo = false});
    EXPECT_EQ(GetMsgLineText(), msg::FenceEraseFirstCorner.text);
    Fence();
    EXPECT_THAT(Lines(), UnorderedElementsAre(IsSegment({100, 300}, {800, 300}), IsSegment({800, 444}, {100, 444})));
}

// Stored lines carry the mark of two-line walls unless they have another, as hatch lines do.
TEST_F(FenceTrim, LeavesWhatLiesInsideWhenTheWallCannotBeClosed) {
    // With a tag that is not a wall's, the lines are refused. The four of them and the leaf make
    // the five still there, so the erasing does not go ahead when the closing fails.
    GappedWall(HatchLineTag);
    WallLine({420, 300}, {480, 360}, 0);
    Begin({.eraseInside = true, .wallsToo = false});
    Fence();
    EXPECT_EQ(GetErrLineText(), msg::NotAWallLine.text);
    EXPECT_THAT(Lines(), SizeIs(5));
}

// One case of the refusals: what is drawn, and the message that has to appear with nothing
// changed.
struct Refusal {
    const char* name;
    std::vector<Segment> lines;  // wall lines besides the gapped wall, or instead of it
    bool withWall;
    Msg said;
};

// PrintToStringParamName makes the test's name from what is printed here, so each name has to be
// unique and made up of letters, digits or underscores.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class FenceTrimRefusals : public FenceTrim, public WithParamInterface<Refusal> {};

TEST_P(FenceTrimRefusals, ChangeNothing) {
    const Refusal& refusal = GetParam();
    if (refusal.withWall) GappedWall();
    for (const Segment& line : refusal.lines) WallLine(line.from, line.to);
    // Counted before the command starts, because the cases draw different numbers of lines.
    const std::size_t before = Lines().size();
    Begin({.eraseInside = false, .wallsToo = true});
    Fence();
    EXPECT_EQ(GetErrLineText(), refusal.said.text);
    EXPECT_EQ(Lines().size(), before);
}

// The first case has three lines where closing the wall takes four, and the second adds five to
// the wall's four. The third adds one with both ends in the fence, from x = 420 to 480. In the
// last, four lines slope in different directions, so no two of them lie on one straight line.
const Refusal Refusals[] = {
    {"ThreeLines",
     {{{100, 300}, {400, 300}}, {{500, 300}, {800, 300}}, {{100, 444}, {400, 444}}},
     false,
     msg::TooFewFencedLines},
    {"NineLines",
     {{{100, 350}, {400, 350}},
      {{500, 350}, {800, 350}},
      {{100, 400}, {400, 400}},
      {{500, 400}, {800, 400}},
      {{100, 320}, {400, 320}}},
     true,
     msg::TooManyFencedLines},
    {"ALineWhollyInside", {{{420, 320}, {480, 320}}}, true, msg::LineInsideFence},
    {"NoneInLine",
     {{{100, 100}, {400, 300}}, {{500, 300}, {800, 100}}, {{100, 600}, {400, 444}}, {{500, 444}, {800, 700}}},
     false,
     msg::NoCollinearLines},
};

INSTANTIATE_TEST_SUITE_P(FenceTrim, FenceTrimRefusals, ValuesIn(Refusals), PrintToStringParamName());

// Each pair is judged by itself: the lower one, with its right half on the locked layer, stays in
// two pieces, while the upper one is still joined into 100 to 800.
TEST_F(FenceTrim, LeavesAPairAloneOfWhichOneLineIsLocked) {
    const lgl_addr locked = AddLayer();
    WallLine({100, 300}, {400, 300});
    WallLine({500, 300}, {800, 300}, TwoLineWallTag, locked);
    WallLine({100, 444}, {400, 444});
    WallLine({500, 444}, {800, 444});
    // Locked only after the line has been stored on it, so that drawing the line is not what the
    // lock affects.
    DbLockLayer(drawing, locked);
    Begin({.eraseInside = false, .wallsToo = true});
    Fence();
    EXPECT_EQ(GetErrLineText(), msg::PairOnLockedLayer.text);
    EXPECT_THAT(Lines(), UnorderedElementsAre(IsSegment({100, 300}, {400, 300}), IsSegment({500, 300}, {800, 300}),
                                              IsSegment({100, 444}, {800, 444})));
}

TEST_F(FenceTrim, LeavesASingleWallEndAloneWithoutAWord) {
    AddWall(*drawing, {.points = {{100, 300}, {450, 300}}});
    Begin({.eraseInside = false, .wallsToo = true});
    // Empties the error line first, so that anything found there afterwards was written by the
    // trim.
    wrterr("");
    Fence();
    EXPECT_THAT(GetErrLineText(), IsEmpty());
}

// The loose ends, x = 420 and 480 at y = 380, are both inside the fence. They vanish from the
// welded wall, since they would lie within the straight run from (800, 380) to (100, 380).
TEST_F(FenceTrim, WeldsTwoWallsWhoseEndsLieInsideIntoOne) {
    AddWall(*drawing, {.points = {{100, 100}, {100, 380}, {420, 380}}});
    AddWall(*drawing, {.points = {{480, 380}, {800, 380}, {800, 100}}});
    Begin({.eraseInside = false, .wallsToo = true});
    Fence();
    std::vector<TEntityRec> walls;
    for (const TEntityRec& ent : AllEntities()) {
        if (ent.kind == EntityKind::Wall) walls.push_back(ent);
    }
    ASSERT_THAT(walls, SizeIs(1));
    std::vector<Point> points = ObjectOf(walls[0])->Points().ToVector();
    EXPECT_THAT(points,
                ElementsAre(IsPoint({800, 100}), IsPoint({800, 380}), IsPoint({100, 380}), IsPoint({100, 100})));
}

TEST_F(FenceTrim, ReturnsToTheFirstCornerAndThenEnds) {
    Begin({.eraseInside = false, .wallsToo = true});
    Pick(FenceFrom);
    EXPECT_EQ(GetMsgLineText(), msg::FenceSecondCorner.text);
    // The first press gives up only the corner already picked, and the second ends the command.
    Press(Key::ShiftF10);
    EXPECT_EQ(GetMsgLineText(), msg::FenceFirstCorner.text);
    // The label of F6 tells whether the command is still running: the menu that started it has
    // nothing but F1, so the label is empty once the command has ended.
    EXPECT_EQ(ShownLabels().Key(6).caption, lbl::LayerSearch.longCaption);
    Press(Key::ShiftF10);
    EXPECT_THAT(ShownLabels().Key(6).caption, IsEmpty());
}

}  // namespace
}  // namespace zk::test
