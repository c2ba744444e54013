// The dimension menu, which keeps the text settings neutral while its commands run.
#include "dims/support/dim_command_test.h"
#include "engine/machine/state_id.h"
#include "geometry/angles.h"

namespace zk::test {
namespace {

class DimensionMenu : public DimCommandTest {};

TEST_F(DimensionMenu, PutsBackTheTextSettingsItNeutralised) {
    Vars().text.angle = radians(30);
    Vars().text.slant = 0.2;
    Vars().text.aspect = 0.8;
    Vars().text.weight = 3;
    Vars().z = {.base = 10, .height = 400};
    Vars().dims.text.aspect = 0;

    Press(Key::F8);
    EXPECT_EQ(Vars().text.angle, 0);
    EXPECT_EQ(Vars().text.slant, 0);
    EXPECT_EQ(Vars().text.aspect, 1);
    EXPECT_EQ(Vars().text.weight, 1);
    EXPECT_EQ(Vars().z.height, 10);
    EXPECT_EQ(Vars().dims.text.aspect, 1);  // an aspect of 0 would make the texts vanish
    Vars().units.distance.unitSystem = UnitSystem::Metres;

    Press(Key::ShiftF10);
    EXPECT_NEAR(Vars().text.angle, radians(30), 1e-12);
    EXPECT_EQ(Vars().text.slant, 0.2);
    EXPECT_EQ(Vars().text.aspect, 0.8);
    EXPECT_EQ(Vars().text.weight, 3);
    EXPECT_EQ(Vars().z.height, 400);
    EXPECT_EQ(Vars().units.distance.unitSystem, UnitSystem::FeetInchesFractions);
    EXPECT_FALSE(Vars().dims.keepCurrentStyle);
}

}  // namespace
}  // namespace zk::test
