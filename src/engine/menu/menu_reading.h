// Reading the menu that a state asks with, instead of showing it.
#pragma once

#include <optional>

#include "base/scoped.h"
#include "engine/menu/menu.h"

namespace zk {

// While it lives, a menu that a state asks with is kept here instead of being shown, and no prompt is shown
// either.
class MenuReading : Pinned {
public:
    MenuReading();
    ~MenuReading();

    // The menu that the state asked with on its way to returning `next`; none when it asked with none.
    std::optional<Menu> Take(const Next& next);

    // The reading that a menu goes to, if any.
    static MenuReading* Active();
    void Keep(const Menu& menu) { menu_ = menu; }

private:
    std::optional<Menu> menu_;
    MenuReading* outer_;
};

}  // namespace zk
