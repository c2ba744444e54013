// Works a drawing through the input feed as a user would, without any window.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/input/feed.h"
#include "kernel/records/entity.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {

// The display and the engine are registered, grid snap is off, and the view shows 0 to 1024 by 0 to 768 units at a
// pixel each. A test registers the features that it needs, and then calls Start or Run. A command that throws fails the
// test.
class CommandTest : public DrawingTest {
protected:
    CommandTest();
    ~CommandTest() override;

    // With the root state that is registered, or with one that asks this again and again.
    void Start();
    void Run(std::function<Next()> prompt);

    void Move(Point to);
    void Pick(Point at, InputKind kind = InputKind::Pick);
    void Press(Key key) { SendMenuKey(key); }
    void Press(std::string_view caption);
    void Type(std::string_view keys);
    void Enter(std::string_view text);  // in the input field

    // The drawing read back from its file, with the command started again on it: no state outlives its drawing.
    void Reopen();

    StateId WaitingState() const;
    std::vector<TEntityRec> AllEntities() const;

    // A command that fails fails the test, unless the test made it fail.
    bool failureExpected = false;

private:
    Subscription failures_;
};

}  // namespace zk::test
