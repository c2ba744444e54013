// What each command code does, and whether the program can do it now.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "base/text/lines.h"
#include "engine/input/command_code.h"
#include "engine/menu/action.h"

namespace zk {

// Whether a code can be carried out now, and, when it cannot, the words that say what is missing.
struct Availability {
    bool available = true;
    std::string what;  // after "Not available in this version: "; empty when the table does not name the command
};

// An action that is done returns nothing. One that returns a question or a state is done when that has returned.
class CodeTable {
public:
    struct Row {
        Row(CommandCode code, Action<> action)
            : Row(code, code, [action = std::move(action)](int) { return action(); }) {}
        // Starts the state, or names the command on the error line while nothing serves it.
        Row(CommandCode code, StateId state, std::string_view what = {});
        // A range of codes. The action is told how far into it the code lies.
        Row(CommandCode first, CommandCode last, Action<int> action)
            : first(first), last(last), action(std::move(action)) {}

        // The code is there only while these states are registered.
        Row Needs(std::vector<StateId> states, std::string_view what = {}) &&;

        CommandCode first, last;
        Action<int> action;
        std::vector<StateId> needs;
        std::string_view what;
        bool built = true;         // false for what the program cannot do at all
        bool codeIsState = false;  // each code of the range starts the state of its own number
        bool startsState = false;  // the code starts the last state that it needs; else it may or may not
    };
    using Rows = std::vector<Row>;

    // The rows of each topic are moved in, in order.
    template <std::same_as<Rows>... Topics>
    explicit CodeTable(Topics... topics) {
        rows_.reserve((topics.size() + ...));
        (Take(std::move(topics)), ...);
    }

    // A code without a row does nothing. One whose states are missing says so and does nothing.
    std::optional<Next> CarryOut(CommandCode code) const;
    // A code without a row is not available: it would do nothing.
    Availability Check(CommandCode code) const;
    bool Has(CommandCode code) const { return Find(code) != nullptr; }
    // The states that the code needs.
    std::vector<StateId> Needs(CommandCode code) const;
    // The state that the code always starts; nothing for an action, which may start one or not.
    std::optional<StateId> Starts(CommandCode code) const;

    // Every code that a row names, each range whole.
    std::vector<CommandCode> Codes() const;

private:
    void Take(Rows&& topic);
    const Row* Find(CommandCode code) const;

    Rows rows_;
};

// The code switches a setting on, and the next one off.
CodeTable::Row Switch(CommandCode code, std::function<void(bool on)> set);

// For what the program cannot do: the code keeps its meaning, and says so.
CodeTable::Row Unavailable(CommandCode code, std::string_view what);
CodeTable::Row Unavailable(CommandCode first, CommandCode last, std::string_view what);

}  // namespace zk
