// A list of any length on the first ten function keys.
#pragma once

#include <span>
#include <string>

#include "engine/menu/menu.h"

namespace zk {

// Adds the names of one page, and Shift+F1 and Shift+F2 to turn it. `choose` gets a place in the list, from 0.
Menu& AddPagedList(Menu& menu, std::span<const std::string> names, int& page, const Action<int>& choose);

}  // namespace zk
