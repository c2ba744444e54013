#include "commands/code_table.h"

#include <algorithm>

#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"

namespace zk {

CodeTable::CodeTable(std::initializer_list<Rows> topics) {
    for (const Rows& rows : topics) rows_.insert(rows_.end(), rows.begin(), rows.end());
}

CodeTable::Row::Row(int code, StateId state, std::string_view what)
    : Row(code, [state, what]() -> std::optional<Next> {
          if (HasState(state)) return Next::Start(state);
          NotAvailable(what);
          return std::nullopt;
      }) {}

std::optional<Next> CodeTable::CarryOut(int code) const {
    const auto row = std::ranges::find_if(rows_, [code](const Row& r) { return code >= r.first && code <= r.last; });
    return row == rows_.end() ? std::nullopt : row->action(code - row->first);
}

CodeTable::Row Switch(int code, std::function<void(bool on)> set) {
    return {code, code + 1, [set](int second) {
                set(!second);
                Events().settingsChanged(CurrentDrawing());
            }};
}

}  // namespace zk
