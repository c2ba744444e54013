/*
 * Drives the weld command with simulated picks and checks what is left in the drawing. The fixture
 * adds plain lines and reads them back as segments. Each test begins the weld state once and then
 * picks entities in pairs, so one run of the state can serve several pairs. Refused pairs must
 * leave the entities as they were.
 */
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/support/sketch.h"
#include "tools2d/corners/messages.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Weld : public EditTest {
protected:
    TEntityRec LineFrom(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        ent_add(line);
        return line;
    }

    // Reads the line ends of every entity without looking at its kind, so it suits only drawings
    // that hold nothing but lines.
    std::vector<Segment> Lines() const {
        std::vector<Segment> lines;
        for (const TEntityRec& ent : AllEntities()) lines.push_back({ent.line.from, ent.line.to});
        return lines;
    }
};

TEST_F(Weld, TwoLinesBecomeOneFromFarEndToFarEnd) {
    const struct {
        Segment first, second, welded;
    } cases[] = {
        {{{100, 100}, {200, 100}}, {{250, 100}, {400, 100}}, {{100, 100}, {400, 100}}},
        {{{100, 200}, {300, 200}}, {{250, 200}, {400, 200}}, {{100, 200}, {400, 200}}},
        {{{100, 300}, {200, 300}}, {{210, 310}, {300, 400}}, {{100, 300}, {300, 400}}},
    };
    Begin(StateId::WeldLine);
    for (const auto& c : cases) {
        LineFrom(c.first.from, c.first.to);
        LineFrom(c.second.from, c.second.to);
        // The second pick is the middle of the second line. Where the lines overlap that is x =
        // 325, beyond the first line's end at 300, so the pick can't hit the wrong one.
        Picks({{150, c.first.from.y}, {(c.second.from.x + c.second.to.x) / 2, (c.second.from.y + c.second.to.y) / 2}});
        ASSERT_THAT(Lines(), SizeIs(1));
        EXPECT_EQ(Lines()[0], c.welded);
        TEntityRec left = AllEntities()[0];
        // Empties the drawing, because the next round again expects exactly one line.
        ent_del(left);
    }
}

TEST_F(Weld, TheSameLineTwiceOrALinkedWallLineStaysAsItWas) {
    TEntityRec line = LineFrom({100, 100}, {200, 100});
    Begin(StateId::WeldLine);
    Picks({{150, 100}, {160, 100}});
    EXPECT_THAT(Lines(), ElementsAre(Segment{{100, 100}, {200, 100}}));

    line.group.kind = GroupWords::LinkedWall;
    ent_update(line);
    LineFrom({250, 100}, {300, 100});
    Picks({{150, 100}, {280, 100}});
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::LinkedWallLine));
    EXPECT_THAT(Lines(), SizeIs(2));
}

TEST_F(Weld, TwoWallsBecomeOne) {
    RegisterArch();
    Vars().objects.joinWalls = false;
    ASSERT_TRUE(AddWall(*drawing, {.points = {{100, 100}, {400, 100}}}));
    ASSERT_TRUE(AddWall(*drawing, {.points = {{500, 100}, {800, 100}, {800, 400}}}));
    RebuildChangedArches(*drawing);
    Begin(StateId::WeldLine);
    // Both picks lie 72 units off the line y = 100 through the points. The facing ends at x = 400
    // and x = 500 vanish, while the corner at (800, 100) stays.
    Picks({{250, 172}, {650, 172}});
    ASSERT_THAT(AllEntities(), SizeIs(1));
    EXPECT_THAT(ObjectOf(AllEntities()[0])->Points().ToVector(),
                ElementsAre(Point{100, 100}, Point{800, 100}, Point{800, 400}));
}

}  // namespace
}  // namespace zk::test
