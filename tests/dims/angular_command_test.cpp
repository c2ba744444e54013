// The angular dimension between two lines: its arc, arrowheads and text as one group of loose entities.
#include "base/text/lines.h"
#include "base/units/angle_text.h"
#include "dims/support/dim_command_test.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/messages.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"

namespace zk::test {
namespace {

using namespace testing;

class AngularDimension : public DimCommandTest {
protected:
    AngularDimension() {
        Vars().dims.terminators = {.kind = Terminator::Tick, .size = 0.2, .arrowRatio = 3};
        AddLine({200, 200}, {700, 200});
        AddLine({200, 200}, {200, 700});
        Press(Key::F8);
        Press(Key::F2);
    }

    std::string Angle(double a) const { return FormatAngle(a, AngleKind::Relative, Vars().units); }
};

TEST_F(AngularDimension, MeasuresTheRightAngleBetweenTwoLinesAndPutsBackTheTerminators) {
    Pick({600, 200});
    Pick({200, 600});
    Pick({500, 500});
    AcceptOffered();
    Press(Key::ShiftF10);  // the text stays in the arc

    const auto texts = OfKind(EntityKind::Text);
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(texts[0].text.content.string, Angle(HalfPi));
    EXPECT_THAT(OfKind(EntityKind::Arc), Not(IsEmpty()));
    // Two open arrowheads of two lines each, and no extension lines: the arc lies within the lines.
    EXPECT_EQ(OfKind(EntityKind::Line).size(), 2U + 4U);
    EXPECT_EQ(Vars().dims.terminators.kind, Terminator::Arrow);

    Press(Key::ShiftF10);
    EXPECT_EQ(Vars().dims.terminators.kind, Terminator::Tick);
}

TEST_F(AngularDimension, GivesTheReflexAngleOnTheOtherSideAndLeavesOutHeadsWithoutASize) {
    Vars().dims.terminators.size = 0;
    Pick({600, 200});
    Pick({200, 600});
    Pick({-250, -250});  // farther from the corner than the ends of the lines
    AcceptOffered();
    Pick({50, 50});
    const auto texts = OfKind(EntityKind::Text);
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(texts[0].text.content.string, Angle(3 * HalfPi));
    EXPECT_NEAR(texts[0].text.position.x, 50, 1e-9);
    // The arc reaches past both lines, so each gets an extension line; there are no heads.
    EXPECT_EQ(OfKind(EntityKind::Line).size(), 2U + 2U);
}

TEST_F(AngularDimension, ReachesTheSettingsMenusAndComesBack) {
    const std::string title = ShownLabels().title;
    for (const Key key : {Key::F8, Key::F9, Key::F10}) {
        Press(key);
        EXPECT_NE(ShownLabels().title, title) << static_cast<int>(key);
        Press(Key::ShiftF10);
        EXPECT_EQ(GetMsgLineText(), GetMsgText(msg::ClickFirstLine));
    }
}

TEST_F(AngularDimension, RefusesParallelLines) {
    AddLine({200, 100}, {700, 100});
    Pick({600, 200});
    Pick({600, 100});
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::LinesAreParallel));
    EXPECT_THAT(OfKind(EntityKind::Arc), IsEmpty());
}

}  // namespace
}  // namespace zk::test
