/*
 * Looks a command code up in the rows and either runs its action or says that it is not available.
 * CarryOut asks Check first, which judges by the states registered at that moment, so the answer
 * can change while the rows stay the same. Needs and Starts answer from the same rows without
 * running anything.
 */
#include "commands/code_table.h"

#include <algorithm>
#include <iterator>

#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"

namespace zk {
namespace {

// A command that nothing names is still said to be missing, in words.
constexpr std::string_view ThisCommand = "This command";

}  // namespace

void CodeTable::Take(Rows&& topic) {
    rows_.insert(rows_.end(), std::make_move_iterator(topic.begin()), std::make_move_iterator(topic.end()));
}

CodeTable::Row::Row(CommandCode code, StateId state, std::string_view what)
    : Row(code, [state] { return Next::Start(state); }) {
    needs = {state};
    this->what = what;
    startsState = true;
}

CodeTable::Row CodeTable::Row::Needs(std::vector<StateId> states, std::string_view words) && {
    // Added at the end, and the order counts: Starts answers with the last state, so the one that
    // the code starts has to come last.
    needs.insert(needs.end(), states.begin(), states.end());
    if (!words.empty()) what = words;
    return std::move(*this);
}

const CodeTable::Row* CodeTable::Find(CommandCode code) const {
    // Where ranges overlap, the row that was taken in first wins.
    const auto row = std::ranges::find_if(rows_, [code](const Row& r) { return code >= r.first && code <= r.last; });
    return row == rows_.end() ? nullptr : &*row;
}

std::optional<Next> CodeTable::CarryOut(CommandCode code) const {
    const Row* row = Find(code);
    if (!row) return std::nullopt;
    // This also keeps the empty action of an Unavailable row from being called.
    if (const Availability now = Check(code); !now.available) {
        NotAvailable(now.what.empty() ? ThisCommand : now.what);
        return std::nullopt;
    }
    // The action gets the distance from the start of the range: code 105 in a row from 100 to 110
    // passes 5.
    std::optional<Next> next = row->action(CodeOf(code) - CodeOf(row->first));
    // An action may choose a state that its row does not list among its needs, so Check could not
    // have tested it.
    if (next && next->kind == Next::Kind::Start && !HasState(next->state)) {
        NotAvailable(row->what.empty() ? ThisCommand : row->what);
        return std::nullopt;
    }
    return next;
}

Availability CodeTable::Check(CommandCode code) const {
    const Row* row = Find(code);
    if (!row) return {false, {}};
    // A row without needs passes, as all_of is true for an empty list.
    const bool available = row->built && std::ranges::all_of(row->needs, HasState) &&
                           (!row->codeIsState || HasState(StateId{CodeOf(code)}));
    return {available, available ? std::string() : std::string(row->what)};
}

std::vector<StateId> CodeTable::Needs(CommandCode code) const {
    const Row* row = Find(code);
    if (row && row->codeIsState) return {StateId{CodeOf(code)}};
    return row ? row->needs : std::vector<StateId>{};
}

std::optional<StateId> CodeTable::Starts(CommandCode code) const {
    const Row* row = Find(code);
    if (!row || !(row->codeIsState || row->startsState)) return std::nullopt;
    // A row that sets startsState must name at least one state, as back() needs an element.
    return Needs(code).back();
}

std::vector<CommandCode> CodeTable::Codes() const {
    std::vector<CommandCode> codes;
    for (const Row& row : rows_) {
        for (int code = CodeOf(row.first); code <= CodeOf(row.last); ++code) codes.push_back(CommandCode{code});
    }
    return codes;
}

CodeTable::Row Switch(CommandCode code, std::function<void(bool on)> set) {
    // The row takes up two codes. The first passes 0 and switches on, the second passes 1 and
    // switches off. Listeners are told after the change, so that they read the new value.
    return {code, CommandCode{CodeOf(code) + 1}, [set](int second) {
                set(!second);
                Events().settingsChanged(CurrentDrawing());
            }};
}

CodeTable::Row Unavailable(CommandCode code, std::string_view what) { return Unavailable(code, code, what); }

CodeTable::Row Unavailable(CommandCode first, CommandCode last, std::string_view what) {
    CodeTable::Row row{first, last, Action<int>{}};
    row.what = what;
    row.built = false;
    return row;
}

}  // namespace zk
