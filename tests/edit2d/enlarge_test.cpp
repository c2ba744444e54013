/*
 * Checks the enlarge command through its clicks and keys: what it does to a line's ends, and how
 * its menus arrive at the factors. The factors live in the drawing's settings, so a test may set
 * them before the command starts or read them after a menu has worked on them. Distances count 32
 * units to the inch.
 */
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "kernel/model/entities/groups.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

class Enlarge : public EditTest {
protected:
    Point& Factors() { return Vars().edit.enlargeFactors; }

    // About (100, 100), then the factors menu.
    void BeginFactors() {
        Begin(StateId::Enlarge);
        Pick({100, 100});
        Press(Key::F8);
    }

    // Unlike Starts, this doesn't round, so the expected ends must come out exactly.
    std::vector<Point> Ends() const {
        std::vector<Point> ends;
        for (const TEntityRec& ent : AllEntities()) ends.push_back(ent.line.to);
        return ends;
    }
};

TEST_F(Enlarge, ScalesAboutTheBasePointInXAndYAndCanCopy) {
    Line({110, 100});  // to (130, 100)
    Factors() = {2, 3, 1};
    Begin(StateId::Enlarge);
    Pick({100, 90});
    EXPECT_EQ(GetErrLineText(), "Factors: 2.0 by 3.0   Line type spacing: 1.0");
    SelectAll();
    // From the base (100, 90), x goes to 100 + 10 * 2 = 120 and y to 90 + 10 * 3 = 120.
    EXPECT_THAT(Starts(), ElementsAre(Point{120, 120}));
    EXPECT_THAT(Ends(), ElementsAre(Point{160, 120}));

    Press(Key::ShiftF2);
    SelectAll();
    // The copy is scaled from the line as already enlarged: 100 + 20 * 2 = 140 and 90 + 30 * 3 =
    // 180.
    EXPECT_THAT(Starts(), ElementsAre(Point{120, 120}, Point{140, 180}));
    EXPECT_TRUE(DbIsGroupEnd(CurrentDrawing(), AllEntities().back().addr));
}

TEST_F(Enlarge, InvertingTurnsEveryFactorOver) {
    Factors() = {2, 4, 0};
    Vars().edit.enlargeSpacingFactor = 0.5;
    Begin(StateId::Enlarge);
    Pick({100, 100});
    Press(Key::F9);
    // The factor 0 along z can't be turned over and becomes 1.
    EXPECT_EQ(Factors(), (Point{0.5, 0.25, 1}));
    EXPECT_EQ(Vars().edit.enlargeSpacingFactor, 2);

    Press(Key::ShiftF3);  // 3D asks for the base height and the factor along z
    Enter("1");
    Enter("3");
    EXPECT_EQ(Factors().z, 3);
    // The typed 1 is read as a foot, 12 * 32 = 384 units.
    EXPECT_EQ(Vars().edit.enlargeCentre.z, 384);
    EXPECT_EQ(GetErrLineText(), "Factors: 0.5 by 0.25 by 3.0   Line type spacing: 2.0");
}

TEST_F(Enlarge, ReferenceSizesGiveTheFactors) {
    Vars().units.distance.unitSystem = UnitSystem::DecimalInches;
    BeginFactors();
    Press(Key::F8);  // by length: 5 inches
    Picks({{0, 0}, {96, 128}});
    Enter("10");
    // The reference is 160 units or 5 inches long, and 10 / 5 = 2 goes to x and y but not to z.
    EXPECT_EQ(Factors(), (Point{2, 2, 1}));

    Press(Key::F9);  // by sizes
    Picks({{0, 0}, {128, 64}});
    Enter("8");
    Enter("1");
    // 128 by 64 units are 4 by 2 inches, so the factors are 8 / 4 and 1 / 2.
    EXPECT_EQ(Factors(), (Point{2, 0.5, 1}));

    Press(Key::F9);  // a vertical reference has no width
    Picks({{0, 0}, {0, 160}});
    Enter("20");
    // One size is asked for, 20 / 5 = 4, and x keeps its earlier 2.
    EXPECT_EQ(Factors(), (Point{2, 4, 1}));

    Press(Key::F8);
    Press(Key::F1);  // the new length by two points
    Picks({{0, 0}, {5, 0}, {10, 10}, {10, 20}});
    EXPECT_EQ(Factors(), (Point{2, 2, 1}));
    EXPECT_TRUE(Vars().edit.enlargeByLength);
}

TEST_F(Enlarge, ACommonFactorSetsAllFourUnlessItIsNought) {
    BeginFactors();
    Press(Key::F6);
    Enter("3");
    EXPECT_EQ(Factors(), (Point{3, 3, 3}));
    EXPECT_EQ(Vars().edit.enlargeSpacingFactor, 3);
    Press(Key::F6);
    Enter("0");
    // Nought would flatten everything, so the earlier factors stay.
    EXPECT_EQ(Factors(), (Point{3, 3, 3}));
}

}  // namespace
}  // namespace zk::test
