// What holds for all editing commands alike.
#include "edit2d/edit_test.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/machine.h"
#include "kernel/layers/layers.h"
#include "kernel/selection/sets.h"
#include "kernel/support/sketch.h"

namespace zk::test {
namespace {

// A click, a key, or what is entered in the input field.
using Input = std::variant<Point, Key, const char*>;

// Only the last input changes the drawing.
struct Script {
    const char* name;
    StateId command;
    std::vector<Input> before;  // the selection
    std::vector<Input> after;
    std::vector<Point> result;  // of the line at (100, 100)
};

// The test library finds this by its name and argument and uses the output as the name of the
// test, so a script's name must be unique and made of letters and digits.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

// The line at (100, 100) lies 200 left of and 200 below O. East and North are 50 away from O, so a
// move between them shifts by 50, and a turn between them is a quarter.
constexpr Point O{300, 300}, East{350, 300}, North{300, 350};

// A quarter turn about (300, 300) takes (100, 100) to (500, 100); from North to East it runs the
// other way and gives (100, 500). Half a turn gives (500, 500). The drags come after the
// selection, as they need something to drag.
const Script Scripts[] = {
    {"Erase", StateId::Erase, {}, {}, {}},
    {"Move", StateId::Move, {O, East}, {}, {{150, 100}}},
    {"MoveAndCopy", StateId::Move, {O, East, Key::ShiftF2}, {}, {{100, 100}, {150, 100}}},
    {"DragMove", StateId::Move, {Key::F1}, {O, North}, {{100, 150}}},
    {"Copy", StateId::Copy, {O, North}, {}, {{100, 100}, {100, 150}}},
    {"DragCopy", StateId::Copy, {Key::F7}, {O, North}, {{100, 100}, {100, 150}}},
    {"Rotate", StateId::Rotate, {O, Key::F8, "90"}, {}, {{500, 100}}},
    {"DragRotate", StateId::Rotate, {O, Key::ShiftF3}, {North, East}, {{100, 500}}},
    {"DragRotateCopy", StateId::Rotate, {O, Key::ShiftF3, Key::ShiftF2}, {East, North}, {{100, 100}, {500, 100}}},
    {"RectArray", StateId::Copy, {Key::F1, O, East, "3", "1"}, {}, {{100, 100}, {150, 100}, {200, 100}}},
    {"CircArray", StateId::Copy, {Key::F2, O, East, "180", "0"}, {}, {{100, 100}, {500, 500}}},
};

class EveryCommand : public EditTest, public testing::WithParamInterface<Script> {
protected:
    static constexpr Point Free{100, 100}, Locked{100, 200};

    EveryCommand() : inputs(GetParam().before) {
        // The selection window goes between the two halves of the script and covers both lines, so
        // the locked one is left out by the command and not by the window.
        inputs.insert(inputs.end(), {Key::F3, Point{5, 5}, Point{1000, 700}});
        inputs.insert(inputs.end(), GetParam().after.begin(), GetParam().after.end());
        Line(Free);
        DbLockLayer(drawing, Line(Locked, AddLayer()).layer);
    }

    void Play(std::size_t count) {
        // Keys such as Shift+F2 flip a switch; without this reset a second play would flip it back
        // and run a different command.
        TheEditSwitches() = {};
        Begin(GetParam().command);
        for (const Input& input : std::span(inputs).first(count)) {
            // An input holds one of the three kinds, so just one of these tests succeeds. The
            // count may not exceed the number of inputs.
            if (const auto* point = std::get_if<Point>(&input)) Pick(*point);
            if (const auto* key = std::get_if<Key>(&input)) Press(*key);
            if (const auto* text = std::get_if<const char*>(&input)) Enter(*text);
        }
    }

    std::vector<Input> inputs;
};

TEST_P(EveryCommand, LeavesLockedLayersAloneAndUndoesAsOneStep) {
    Play(inputs.size());
    std::vector<Point> expected = GetParam().result;
    // The locked line is expected last, even after copies that were made later than it.
    expected.push_back(Locked);
    EXPECT_EQ(Starts(), expected);

    GetUndoBuf().Undo();
    EXPECT_EQ(Starts(), At({Free, Locked}));
    CurrentMachine().AbortToRoot();
    for (const TEntityRec& ent : AllEntities()) EXPECT_TRUE(ent.selectionBits == 0);
}

TEST_P(EveryCommand, LeavesNothingBehindWhenAborted) {
    // Stops short of the last input, the one that changes the drawing. All rounds work on the same
    // drawing, so anything left behind by one shows up in the next.
    for (std::size_t count = 0; count < inputs.size(); ++count) {
        SCOPED_TRACE(count);
        Play(count);
        CurrentMachine().AbortToRoot();

        EXPECT_EQ(Starts(), At({Free, Locked}));
        EXPECT_EQ(ssLength(SelectionSet::Highlight) + ssLength(SelectionSet::Scratch), 0);
        EXPECT_FALSE(Rubber().IsActive());
        EXPECT_FALSE(GetUndoBuf().GetUndoItem().enabled);
    }
}

TEST_P(EveryCommand, CanBeLeftFromEveryStepWithTheExitKey) {
    constexpr int MostPresses = 10;
    // Here the full script is played too, so leaving is also tried after the change has been made.
    for (std::size_t count = 0; count <= inputs.size(); ++count) {
        Play(count);
        // More presses than the steps should need; the surplus ones reach the waiting root and
        // must not take it down. Depth 2 is that root.
        for (int n = 0; n < MostPresses; ++n) Press(Key::ShiftF10);
        EXPECT_EQ(CurrentMachine().StateDepth(), 2U) << "after " << count << " inputs";
    }
}

INSTANTIATE_TEST_SUITE_P(Editing, EveryCommand, testing::ValuesIn(Scripts), testing::PrintToStringParamName());

}  // namespace
}  // namespace zk::test
