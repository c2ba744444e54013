// A table of keys that each give one setting its value, as a step of a menu shows them.
#pragma once

#include "engine/menu/menu.h"

namespace zk {

// One row of such a table: the key, and the report that says what the setting now is.
template <class T>
struct ChoiceRow {
    Key key;
    Label label;
    T value;
    Msg chosen;
};

void ReportChoice(Msg chosen);

// Gives the menu a key for each row; the one in force shows as on. A key that is chosen sets the value, reports it,
// and then does `then`.
template <class T, std::size_t N>
Menu& AddChoices(Menu& menu, const ChoiceRow<T> (&rows)[N], T& setting, Action<> then = {}) {
    for (const ChoiceRow<T>& row : rows) {
        const auto choose = [&setting, row, then] {
            setting = row.value;
            ReportChoice(row.chosen);
            return then();
        };
        menu.Act(row.key, row.label, choose, SwitchLook(setting == row.value));
    }
    return menu;
}

}  // namespace zk
