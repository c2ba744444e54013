/*
 * Checks that a menu's rows drive both the key labels and the handling of keys. Menus are built
 * anew by a small lambda at each use, so labels reflect the current values of the variables they
 * are bound to. Handling a key gives a next step only when the row asks for one, and otherwise an
 * empty result. The last test works on the label functions directly, with two drawings.
 */
#include "engine/menu/menu.h"

#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/menu/choices.h"
#include "kernel/records/drawing.h"

namespace zk {
namespace {

constexpr Label Move{9001, "Move", "Move", "Move things"};
constexpr Label AndCopy{9002, "AndCopy", "And Copy", "Keep what is moved"};

TEST(Menu, ShowsAndHandlesTheSameRows) {
    bool andCopy = false;
    std::vector<Key> strays;
    const auto menu = [&] {
        return Menu(Move).Toggle(Key::ShiftF2, AndCopy, andCopy).Exit().Otherwise([&](Key k) { strays.push_back(k); });
    };

    EXPECT_FALSE(menu().Handle(Key::ShiftF2));
    EXPECT_FALSE(menu().Handle(Key::F2));
    // Unlike the two keys before, the exit key yields a step for the machine.
    EXPECT_EQ(menu().Handle(Key::ShiftF10)->kind, Next::Kind::Return);
    EXPECT_THAT(strays, testing::ElementsAre(Key::F2));

    menu().Show();
    EXPECT_EQ(ShownLabels().title, "Move");
    // Shifted keys follow the ten plain ones, so ShiftF2 is label 12. It shows as switched on
    // because the toggle was handled above.
    EXPECT_EQ(ShownLabels().Key(12), (KeyLabel{"And Copy", "Keep what is moved", KeyLook::SwitchOn, false, 9002}));
    EXPECT_FALSE(ShownLabels().Key(2).IsShown());
}

TEST(Menu, AKeyWhoseCommandIsMissingIsGreyedAndSaysSoByItsCaption) {
    const auto menu = [] {
        // Neither state number is registered. Needs applies to the row just before it, so F2 is
        // greyed although its action exists, while the exit row stays available.
        return Menu().Start(Key::F1, AndCopy, StateId{9999}).Act(Key::F2, Move, [] {}).Needs(StateId{9998}).Exit();
    };
    EXPECT_FALSE(menu().Handle(Key::F1));
    EXPECT_THAT(GetErrLineText(), testing::EndsWith(": And Copy"));

    menu().Show();
    for (const int key : {1, 2}) {
        EXPECT_FALSE(ShownLabels().Key(key).available) << key;
        EXPECT_THAT(ShownLabels().Key(key).hint, testing::StartsWith(GetMsg(msg::NotAvailable))) << key;
    }
    EXPECT_TRUE(ShownLabels().Key(20).available);
}

enum class Shape { Round, Square };
constexpr Label RoundKey{9003, "Round", "Round", "Make it round"};
constexpr Label SquareKey{9004, "Square", "Square", "Make it square"};
constexpr Msg NowRound{9005, "Now round."}, NowSquare{9006, "Now square."};
// Each row joins a key and its label to the value it sets and the message that reports it.
constexpr ChoiceRow<Shape> Shapes[] = {
    {Key::F1, RoundKey, Shape::Round, NowRound},
    {Key::F2, SquareKey, Shape::Square, NowSquare},
};

TEST(Menu, AChoiceSetsItsValueReportsItWithoutAWarningAndThenGoesOn) {
    Shape shape = Shape::Round;
    int after = 0;
    std::vector<Tone> tones;
    // Notes only the tone of what goes to the error line. Reports of a choice appear there too,
    // and must not carry a warning's tone.
    const LineObserver heard([&](const LineWrite& write) {
        if (write.line == TextLine::Error) tones.push_back(write.tone);
    });
    const auto menu = [&] {
        Menu keys(Move);
        AddChoices(keys, Shapes, shape, [&] { ++after; });
        return keys;
    };

    menu().Show();
    EXPECT_EQ(ShownLabels().Key(1).look, KeyLook::SwitchOn);
    EXPECT_EQ(ShownLabels().Key(2).look, KeyLook::SwitchOff);

    EXPECT_FALSE(menu().Handle(Key::F2));
    EXPECT_EQ(shape, Shape::Square);
    EXPECT_EQ(GetErrLineText(), "Now square.");
    EXPECT_THAT(tones, testing::ElementsAre(Tone::Report));
    // The follow-up ran once, for the one key handled; showing the menu does not trigger it.
    EXPECT_EQ(after, 1);
    menu().Show();
    EXPECT_EQ(ShownLabels().Key(2).look, KeyLook::SwitchOn);
}

TEST(FunctionKeys, BelongToTheirDrawingAndChangeOnlyWhenShown) {
    Drawing first, second;
    const ScopedDrawing inFirst(first);
    Lblset(1, "Walls");
    // A blank caption does not wipe the one set before: "Walls" is what appears in the end.
    Lblset(1, "  ");
    // Beyond the 20 labels, so it has no effect, not even on the last one.
    Lblset(21, "Beyond");
    EXPECT_FALSE(ShownLabels().Key(1).IsShown());
    // Until this call the labels are only prepared, and nothing is shown.
    lblson();
    {
        const ScopedDrawing inSecond(second);
        // Resets the labels of the second drawing only; those of the first are still there when
        // its scope is current again.
        lblsinit1();
    }
    EXPECT_EQ(ShownLabels().Key(1).caption, "Walls");
    EXPECT_FALSE(ShownLabels().Key(20).IsShown());
}

}  // namespace
}  // namespace zk
