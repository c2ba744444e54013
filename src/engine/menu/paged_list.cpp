/*
 * Fills a menu with one page of a list; the page number stays with the caller and must outlive the
 * menu, whose turning keys change it by reference.
 */
#include "engine/menu/paged_list.h"

#include <algorithm>

#include "engine/prompts/messages.h"

namespace zk {

Menu& AddPagedList(Menu& menu, std::span<const std::string> names, int& page, const Action<int>& choose) {
    const int count = static_cast<int>(names.size());
    // With ten keys to a page, 10 names give 0, 11 names give 1, and an empty list gives 0.
    const int lastPage = std::max(count - 1, 0) / FunctionKeysPerRow;
    page = std::clamp(page, 0, lastPage);

    const int first = page * FunctionKeysPerRow;
    for (int i = first; i < std::min(first + FunctionKeysPerRow, count); ++i) {
        menu.Act(FunctionKey(i - first + 1), KeyLabel{names[i], names[i]}, [choose, i] { return choose(i); });
    }
    if (page > 0) menu.Act(Key::ShiftF1, lbl::PreviousPage, [&page] { --page; });
    if (page < lastPage) menu.Act(Key::ShiftF2, lbl::NextPage, [&page] { ++page; });
    return menu;
}

}  // namespace zk
