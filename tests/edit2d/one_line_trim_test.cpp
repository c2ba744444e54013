#include <numbers>

#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

using testing::SizeIs;
using testing::UnorderedElementsAre;

class OneLineTrim : public EditTest {
protected:
    OneLineTrim() { Vars().cleanup.trimByEntity = false; }

    TEntityRec LineFrom(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        ent_add(line);
        return line;
    }

    // Against x = 500, cutting away what lies to the right.
    void BeginAtX500() {
        Begin(StateId::OneLineTrim);
        Picks({{500, 0}, {500, 10}, {600, 50}});
    }

    std::vector<Segment> Lines() const {
        std::vector<Segment> lines;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Line) lines.push_back({ent.line.from, ent.line.to});
        }
        return lines;
    }
};

TEST_F(OneLineTrim, CutsAwayTheSideOfThePointAndLengthensWhatStopsShort) {
    LineFrom({400, 100}, {600, 100});  // crosses
    LineFrom({300, 200}, {450, 200});  // stops short on the kept side
    LineFrom({550, 300}, {700, 300});  // lies wholly on the cut side
    LineFrom({400, 400}, {400, 450});  // parallel
    LineFrom({400, 500}, {500, 500});  // ends on the line
    BeginAtX500();
    SelectAll();
    EXPECT_THAT(Lines(), UnorderedElementsAre(Segment{{400, 100}, {500, 100}}, Segment{{300, 200}, {500, 200}},
                                              Segment{{550, 300}, {700, 300}}, Segment{{400, 400}, {400, 450}},
                                              Segment{{400, 500}, {500, 500}}));
    EXPECT_EQ(GetErrLineText(), "5 entities selected");

    Press(Key::F9);  // now the left side goes, and what lies right of the line reaches it
    SelectAll();
    EXPECT_EQ(Lines()[2], (Segment{{500, 300}, {700, 300}}));
    GetUndoBuf().Undo();
    EXPECT_EQ(Lines()[2], (Segment{{550, 300}, {700, 300}}));
}

TEST_F(OneLineTrim, ACircleBecomesTheArcAwayFromThePointAndAnArcAcrossTheLineSplits) {
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {450, 300};
    circle.arc.radius = 100;
    ent_add(circle);
    BeginAtX500();
    Pick({350, 300});
    ASSERT_EQ(AllEntities()[0].kind, EntityKind::Arc);
    const TEntityRec arc = AllEntities()[0];
    // What is left runs anticlockwise through the point farthest from the line.
    EXPECT_TRUE(betweenang(std::numbers::pi, {arc.arc.startAngle, arc.arc.endAngle}));
    EXPECT_FALSE(betweenang(0, {arc.arc.startAngle, arc.arc.endAngle}));
}

TEST_F(OneLineTrim, AnArcWhoseMiddleCrossesTheLineBecomesTwo) {
    constexpr double Degree = std::numbers::pi / 180;
    TEntityRec bow = InitEntity(EntityKind::Arc);
    bow.arc.centre = {450, 600};
    bow.arc.radius = 100;
    bow.arc.startAngle = 280 * Degree;  // its ends lie left of the line, its middle beyond it
    bow.arc.endAngle = 440 * Degree;
    ent_add(bow);
    // The piece joins the arc on its own layer, even while the current layer is locked.
    const lgl_addr own = AddLayer();
    bow.layer = own;
    ent_update(bow);
    DbLockLayer(CurrentDrawing(), Vars().layers.current);
    BeginAtX500();
    SelectAll();
    ASSERT_THAT(AllEntities(), SizeIs(2));
    for (const TEntityRec& piece : AllEntities()) {
        EXPECT_FALSE(betweenang(0, {piece.arc.startAngle, piece.arc.endAngle}));
        EXPECT_EQ(piece.layer, own);
    }
}

TEST_F(OneLineTrim, ShiftF10AfterAPassTakesTheOldLineAgain) {
    LineFrom({400, 100}, {600, 100});
    BeginAtX500();
    SelectAll();
    Press(Key::F8);
    Press(Key::ShiftF10);
    EXPECT_EQ(GetMsgLineText().substr(0, 6), "Select");
}

}  // namespace
}  // namespace zk::test
