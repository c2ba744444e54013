// The menu at the bottom of every drawing's commands. It has two pages.
#pragma once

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

}  // namespace zk
