// Snap points and coordinate labels.
#include <cstring>

#include "arch/register.h"
#include "base/text/lines.h"
#include "dims/measures/messages.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/messages.h"
#include "engine/support/command_test.h"
#include "kernel/model/attributes/attributes.h"
#include "support/geometry_matchers.h"
#include "text/register.h"
#include "tools2d/figures/messages.h"
#include "tools2d/figures/register.h"
#include "tools2d/register.h"

namespace zk::test {
namespace {

using namespace testing;

class Markers : public CommandTest {
protected:
    Markers() {
        RegisterArch();
        RegisterText();
        RegisterTools2d();
        Vars().input.ortho = false;
        Run([] {
            return AskKey(Menu()
                              .Start(Key::F1, lbl::SnapPoints, StateId::SnapPoints)
                              .Start(Key::F2, lbl::LabelCoordinates, StateId::LabelCoordinates));
        });
    }
};

// The clicks carry no height of their own, so the 12 in the marker can come only from the base
// height.
TEST_F(Markers, SnapPointsAreMarkersAtTheBaseHeight) {
    Vars().z.base = 12;
    Press(Key::F1);
    Pick({100, 200});
    Pick({300, 200});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_EQ(all[0].kind, EntityKind::Marker);
    EXPECT_THAT(all[1].marker.position, IsPoint({300, 200, 12}));
}

// The second argument chooses the coordinates: 1 is x, 2 is y, 3 is z and 4 is all three,
// separated by spaces. The last one adds the prefix. A zero has no sign.
TEST_F(Markers, CoordinateTextsHaveTheirSignsAndPrefixes) {
    const Point p{-12, 5, 0};
    const std::string twelve = CoordinateText({12, 0, 0}, 1, false);
    EXPECT_EQ(CoordinateText(p, 1, true), "X: -" + twelve);
    EXPECT_EQ(CoordinateText(p, 4, false),
              "-" + twelve + " " + CoordinateText({5, 0, 0}, 1, false) + " " + CoordinateText({}, 1, false));
}

TEST_F(Markers, ACoordinateLabelRecordsItsPoint) {
    Press(Key::F2);
    Pick({100, 200});
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsgText(msg::XIs)));
    Press(Key::F6);  // y
    // The second click only places the text. What it says still belongs to the first point, so its
    // y is 200 and not 300.
    Pick({300, 300});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(1));
    EXPECT_EQ(all[0].kind, EntityKind::Text);
    EXPECT_EQ(all[0].text.content.string.view(), CoordinateText({100, 200, 0}, 2, false));
    const auto attribute = AtrFindInChain(*drawing, all[0].attributes.first, "ZK_COORD_ID");
    ASSERT_TRUE(attribute);
    std::int32_t selector = 0;
    // The attribute holds plain bytes, so the selector is copied out rather than read through a
    // cast pointer. It is the same 2 that chose y for the text.
    std::memcpy(&selector, attribute->value.data(), sizeof selector);
    EXPECT_EQ(selector, 2);
}

TEST_F(Markers, WithPointsIn3dTheLabelledPointIsTypedInSpace) {
    constexpr double Foot = 384;  // a typed distance of 1
    Vars().input.style3d = InputStyle3d::AbsoluteCartesian;
    Press(Key::F2);
    Press(Key::F1);
    EXPECT_EQ(GetErrLineText(), GetMsgText(msg::PointsIn3dOn));
    Press(Key::Space);
    // Each return ends one coordinate. In feet they make the point (384, 768, 1152), and since F7
    // chooses z, the label must show 1152 as a distance.
    Type("1\r2\r3\r");
    Press(Key::F7);  // z
    Pick({300, 300});
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(1));
    EXPECT_EQ(all[0].text.content.string.view(), CoordinateText(Point{1, 2, 3} * Foot, 3, false));
}

}  // namespace
}  // namespace zk::test
