/*
 * Drives the point prompt with picks, moves, typed keys and macros, and checks which points, keys
 * and quick commands come out. The fixture replaces the states that ask for distances and angles
 * by ones that answer from a list, so a typed digit leads straight to a point. Ask installs the
 * prompt as the root state, which is asked again after each answer, so a test can send several
 * inputs in a row. Results gather in the fixture's vectors until a test clears them.
 */
#include "engine/prompts/ask_point.h"
#include "engine/machine/state_id.h"

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/hooks.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/key_map.h"
#include "engine/prompts/messages.h"
#include "engine/prompts/view_link.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsAt, wanted, "") { return samepnt2(arg, wanted, 1e-9); }

// Makes a state that answers at once.
template <class Args>
void Answering(StateId id, std::function<void(Args&)> answer) {
    struct Done final : Command {
        Next Prompt() override { return Next::Return(); }
    };
    // The answer is written while the state is being made, into the asker's own args, which travel
    // as a pointer. Done then only has to return. With the wrong Args type, any_cast throws.
    RegisterState(id, [answer](const std::any& args) {
        answer(*std::any_cast<Args*>(args));
        return std::make_unique<Done>();
    });
}

class AskPointTest : public CommandTest {
protected:
    static constexpr Point Anchor{100, 100};

    AskPointTest() {
        // Takes the front value, so a test lists them in the order in which they are asked for;
        // at(0) throws when it lists too few. Waiting keys are dropped because this state does not
        // read them.
        const auto nextValue = [this](auto& args) {
            KeyBufferClear();
            args.value = values.at(0);
            values.erase(values.begin());
        };
        Answering<ValueArgs>(StateId::GetDistance, nextValue);
        Answering<AngleArgs>(StateId::GetAngle, nextValue);
        Answering<QuickCommandArgs>(StateId::QuickCommand, [this](auto& args) { quick.push_back(CodeOf(args.code)); });
        // A snap target off the base plane: its height of 7 tells a point taken in 3d from one
        // laid on the base.
        TEntityRec target = InitEntity(EntityKind::Marker);
        target.marker.position = {130, 140, 7};
        EXPECT_TRUE(ent_add(target));
        RedrawAll(drawing);
    }

    void Ask(PointOptions options = {}) {
        Run([this, options] {
            // Done at each ask, so that every input is measured from Anchor and not from the point
            // entered before it.
            SetLastPoint(drawing, Anchor);
            SetRubberLine(Anchor);
            const Menu menu = Menu().On(Key::Tab, {}).Otherwise([this](Key key) { keys.push_back(key); });
            return AskPoint(
                menu, {}, [this](Point p) { points.push_back(p); }, options);
        });
    }

    std::vector<double> values;
    std::vector<Point> points;
    std::vector<Key> keys;
    std::vector<int> quick;
};

// The first pick comes out at y 100, level with Anchor, and not at 110. The typed n finds the
// marker but lies at the base of 32; only the 3d snap keeps the marker's 7.
TEST_F(AskPointTest, PointsLieAtTheBaseUnlessSnappedIn3d) {
    Vars().z.base = 32;
    Ask();
    Pick({200, 110});
    Move({128, 141});
    Type("n");
    Ask({.in3d = true});
    Pick({128, 141}, InputKind::SnapPick);
    Press(Key::Space);
    EXPECT_THAT(points, ElementsAre(Point{200, 100, 32}, Point{130, 140, 32}, Point{130, 140, 7}));
    EXPECT_THAT(keys, ElementsAre(Key::Space));
}

// Relative styles start at Anchor, absolute ones at the origin {1, 2}. With the grid turned by 90
// degrees, {3, 4} becomes {-4, 3}, hence {96, 103}. A lone distance of 25 goes straight down to
// {100, 75}, as the cursor lies below Anchor.
TEST_F(AskPointTest, TypedCoordinatesFollowTheStyleAndTheGridAngle) {
    struct Case {
        InputStyle style;
        double gridAngle;
        std::vector<double> typed;
        Point wanted;
    };
    const Case cases[] = {
        {InputStyle::RelativePolar, 0, {10, HalfPi}, {100, 110}},   {InputStyle::AbsolutePolar, 0, {10, Pi}, {-9, 2}},
        {InputStyle::RelativeCartesian, HalfPi, {3, 4}, {96, 103}}, {InputStyle::AbsoluteCartesian, 0, {3, 4}, {4, 6}},
        {InputStyle::DirectionDistance, 0, {25}, {100, 75}},
    };
    Vars().input.origin = {1, 2};
    for (const Case& c : cases) {
        TLayerRec layer = CurrentLayerRec();
        layer.grid.angle = c.gridAngle;
        lyr_put(layer);
        Vars().input.style = c.style;
        values = c.typed;
        points.clear();
        Ask();
        HideScreenCursor(drawing);
        Move({104, 20});
        // The digit only starts the entry: the numbers come from values.
        Type("1");
        EXPECT_THAT(points, ElementsAre(IsAt(c.wanted))) << static_cast<int>(c.style);
    }
}

// Seen from Anchor the marker lies at {30, 40}, so a length of 5 that way adds {3, 4}, and turned
// by 90 degrees {-4, 3}. XDistance and YDistance add 5 to the marker's 130 or 140 and keep
// Anchor's other coordinate.
TEST_F(AskPointTest, ALockTakesOnlyPartOfTheSnappedPoint) {
    const std::tuple<PointLock, std::vector<double>, Point> cases[] = {
        {PointLock::X, {}, {130, 100}},          {PointLock::Y, {}, {100, 140}},
        {PointLock::Direction, {5}, {103, 104}}, {PointLock::XDistance, {5}, {135, 100}},
        {PointLock::YDistance, {5}, {100, 145}}, {PointLock::AngleOffset, {HalfPi, 5}, {96, 103}},
    };
    Ask();
    for (const auto& [lock, typed, wanted] : cases) {
        Cursor().lock = lock;
        values = typed;
        points.clear();
        Pick({128, 141}, InputKind::LockedSnapPick);
        EXPECT_THAT(points, ElementsAre(IsAt(wanted))) << static_cast<int>(lock);
    }
}

TEST_F(AskPointTest, OnlyKeysThatAreNotTheMenusBecomeQuickCommands) {
    Ask(InPlan);
    for (const Key key : {Key::F3, Key::Tab, Key::ParallelView, KeyOf('o'), KeyOf('-'), Key::PageUp}) Press(key);
    // Six keys give three commands: Tab, for one, stays with the menu that claims it.
    EXPECT_THAT(quick, ElementsAre(515, 537, 329));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::CommandNeedsPlan));
    EXPECT_TRUE(Rubber().line);

    const Override typesMinus(Prefs().minusKeyTogglesOvershoot, false);
    EXPECT_TRUE(StartsCoordinates(KeyOf('-')));
}

TEST_F(AskPointTest, ADigitIsNotRepeatedWhenNothingCanReadIt) {
    // Without a state nothing can read the digit. Were it left in the buffer, the point prompt,
    // asked again, would meet it again each time.
    RegisterState(StateId::GetDistance, [](const std::any&) { return nullptr; });
    Ask();
    Type("1");
    EXPECT_THAT(points, IsEmpty());
    EXPECT_FALSE(KeyBufferHasKeys());
    EXPECT_TRUE(Rubber().line);
}

TEST_F(AskPointTest, AnEntityWithoutALinkGetsOneAndEndsTheRubberBand) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line.to = {10, 0};
    ASSERT_TRUE(ent_add(line));
    RedrawAll(drawing);
    std::string savedAs;
    EngineHooks().saveViewAs = [&](Drawing&, std::string_view name) { savedAs = name; };
    Answering<StringArgs>(StateId::GetString, [](StringArgs& args) { args.text = "Hall"; });

    Ask();
    Pick({5, 0}, InputKind::EntityPick);
    // The name is padded with blanks to 8 characters, and the attribute holds the same padded
    // text.
    EXPECT_EQ(savedAs, "Hall    ");
    EXPECT_EQ(std::string(AtrFindInChain(*ent_get(line.addr), ViewLinkAttribute).value().text), savedAs);
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
    EXPECT_THAT(keys, ElementsAre(Key::ShiftF10));
}

TEST_F(AskPointTest, AMacroCommentHoldsTheKeysBehindItUntilTheUserHasAnswered) {
    PushMacroText("\xAA  Click the corner ");
    KeyBufferPushBack(Key::F2);
    Ask();
    EXPECT_EQ(ShownMacroComment().Get(), "Click the corner");
    EXPECT_FALSE(KeyBufferPushBack(Key::F3));

    // The pick releases F2, which waited behind the comment. F3 was refused and not queued, so it
    // does not follow.
    Pick({200, 100});
    EXPECT_THAT(keys, ElementsAre(Key::F2));
    EXPECT_FALSE(ShownMacroComment().Get());
}

TEST_F(AskPointTest, ACharacterComesFromTheBufferButNeverFromAFinalPause) {
    KeyBufferPushBack(KeyOf('A'));
    KeyBufferPushBack(Key::Pause);
    Run([this] { return AskChar([this](Key key) { keys.push_back(key); }); });
    // A pick is no character, so the prompt goes on waiting for the b.
    Pick({1, 1});
    Type("b");
    EXPECT_THAT(keys, ElementsAre(KeyOf('A'), KeyOf('b')));
    EXPECT_EQ(KeyBufferPeek(), Key::Pause);
}

TEST(KeyMap, GivesNoCharacterTwoMeanings) {
    std::string keys = GetMsg(msg::CommandKeys) + GetMsg(msg::SecondCommandKeys);
    // Left out of the check, so it may occur more than once. The sort is needed because
    // adjacent_find compares only neighbours.
    std::erase(keys, '\xB7');
    std::ranges::sort(keys);
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
    EXPECT_EQ(keys.find_first_of("0123456789 ,-."), keys.npos);
    EXPECT_EQ(CommandOf(KeyOf('E')), Key{584});
}

}  // namespace
}  // namespace zk::test
