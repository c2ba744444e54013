// What numbered commands do.
#pragma once

#include <vector>

#include "base/text/lines.h"
#include "engine/menu/action.h"

namespace zk {

// An action that is done returns nothing. One that returns a question or a state is done when that has returned.
class CodeTable {
public:
    struct Row {
        Row(int code, Action<> action) : Row(code, code, [action](int) { return action(); }) {}
        // For codes whose items are disabled while nothing serves the state.
        Row(int code, StateId state) : Row(code, [state] { return Next::Start(state); }) {}
        // For codes that a typed key sends: starts the state, or names the command on the error line while nothing
        // serves it.
        Row(int code, StateId state, std::string_view what);
        // A range of codes. The action is told how far into it the code lies.
        Row(int first, int last, Action<int> action) : first(first), last(last), action(std::move(action)) {}

        int first, last;
        Action<int> action;
    };
    using Rows = std::vector<Row>;

    CodeTable(std::initializer_list<Rows> topics);

    // A code without a row does nothing.
    std::optional<Next> CarryOut(int code) const;

private:
    Rows rows_;
};

// The code switches a setting on, and the next one off.
CodeTable::Row Switch(int code, std::function<void(bool on)> set);

template <class... Args>
Action<Args...> Unavailable(std::string_view what) {
    return [what](Args...) { NotAvailable(what); };
}

}  // namespace zk
