// Runs a command to each of its steps and leaves it there, on a locked layer, and to its end followed by one undo,
// and judges that nothing is left half done and that the store stays sound.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/machine/state_id.h"
#include "engine/support/command_test.h"

namespace zk::test {

// A click at a point, or a key.
using Input = std::variant<Point, Key>;

// One row of a table: what the drawing holds first, and what a user gives the command to do it once.
struct Script {
    const char* name;
    StateId state;
    std::function<void()> draw;
    std::vector<Input> inputs;
    // Leaving before the last answer finishes what is waiting, as the command means to, rather than dropping it.
    bool leavingFinishes = false;
};

class SafetyTable : public CommandTest {
protected:
    // The features of the commands are registered by the test, before the first row runs.
    void ExpectLeavingAtAnyStepChangesNothing(const Script& script);
    void ExpectOneUndoTakesBackAllItDid(const Script& script);
    void ExpectALockedLayerIsLeftAsItIs(const Script& script);

    // What the drawing holds, as text that two states can be compared by: kind, colour, place, and the ends of groups.
    std::string Contents() const;

private:
    // From a root whose F1 starts the command, so that the command can be left at any step.
    void Begin(StateId state);
    void Give(const std::vector<Input>& inputs, std::size_t count);
    void Clear();
    void Draw(const Script& script);

    StateId state_ = StateId::Fillet;
    bool rootRunning_ = false;
};

// Adds a line to the current layer.
void Line(Point from, Point to);

}  // namespace zk::test
