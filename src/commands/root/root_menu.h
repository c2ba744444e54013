// The menu at the bottom of every drawing's commands. It has two pages.
#pragma once

#include <optional>
#include <vector>

#include "engine/command.h"

namespace zk {

class RootMenuState final : public Command {
public:
    RootMenuState();

private:
    enum class Page { Edit, Utility };

    Next Prompt() override;
    Menu EditPage();
    Menu UtilityPage();

    Page page_ = Page::Edit;
};

// The keys that lead from the root's first page to the command, as its menus offer it; none if they do not.
std::optional<std::vector<Key>> RootKeysTo(StateId state);

}  // namespace zk
