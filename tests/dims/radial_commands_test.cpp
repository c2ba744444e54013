// The radius and diameter dimensions: loose lines, terminators, centre marks and texts, inside or on a leader.
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "dims/radial/messages.h"
#include "dims/support/dim_command_test.h"
#include "kernel/model/entities/groups.h"

namespace zk::test {
namespace {

using namespace testing;

class RadialDimension : public DimCommandTest {
protected:
    RadialDimension() {
        Vars().dims.terminators = {.kind = Terminator::Tick, .size = 0.2, .arrowRatio = 3};
        Vars().dims.lines.centreMark = 50;
        Vars().dims.text.placeAutomatically = true;
        AddCircle({500, 400}, 300);
        Press(Key::F8);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const TEntityRec& text : OfKind(EntityKind::Text)) texts.push_back(text.text.content.string.str());
        return texts;
    }

    std::size_t Lines() const { return OfKind(EntityKind::Line).size(); }
};

TEST_F(RadialDimension, RefusesWhatIsNeitherArcNorCircle) {
    AddLine({0, 0}, {100, 0});
    Press(Key::F4);
    Pick({50, 0});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::NotAnArcOrCircle));
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickArcToDimension));
}

TEST_F(RadialDimension, PutsARadiusThatFitsInsideAsOneGroup) {
    Press(Key::F4);
    Pick({800, 400});
    AcceptOffered();
    // The tick, the line on either side of the text, and the two arms of the centre mark.
    EXPECT_EQ(Lines(), 5U);
    ASSERT_THAT(Texts(), SizeIs(1));
    EXPECT_EQ(Texts()[0], "R" + cvdisst(300, Vars().units.distance));
    const auto all = AllEntities();
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i].kind == EntityKind::Circle) continue;
        EXPECT_FALSE(DbIsGroupEnd(*drawing, all[i].addr)) << i;
    }
    EXPECT_TRUE(DbIsGroupEnd(*drawing, all.back().addr));
}

TEST_F(RadialDimension, TakesTypedDistancesAndWordsAndAsksWhereTheyGoWhenTheToggleIsOff) {
    Vars().dims.text.placeAutomatically = false;
    Vars().units.distance.unitSystem = UnitSystem::Millimetres;
    Press(Key::F4);
    Pick({800, 400});
    Enter("100");
    EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickTextOutsideArc));
    Pick({950, 600});
    Pick({800, 400});
    Enter("Kerb");
    Pick({950, 400});  // level: no shoulder
    EXPECT_THAT(Texts(), ElementsAre(StartsWith("R100"), "Kerb"));
}

TEST_F(RadialDimension, DiametersCarryTheSignAndTerminatorsOnlyWhenTheyHaveASize) {
    Vars().dims.terminators.size = 0;
    Vars().dims.lines.centreMark = -50;
    Press(Key::F3);
    Pick({800, 400});
    AcceptOffered();
    ASSERT_THAT(Texts(), SizeIs(1));
    EXPECT_EQ(Texts()[0][0], '\xD8');
    EXPECT_EQ(Lines(), 2U);  // the two halves of the line, without ticks or a centre mark inside

    Press(Key::ShiftF10);
    Press(Key::F4);
    Pick({800, 400});
    AcceptOffered();
    // No terminator; the halves of the radius, the cross and four centre lines.
    EXPECT_EQ(Lines(), 2U + 2U + 2U + 4U);
}

}  // namespace
}  // namespace zk::test
