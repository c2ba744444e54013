// The small form in which the link of an entity is typed, chosen or cleared.
#pragma once

#include <string>
#include <vector>

#include "base/message.h"

namespace zk {

struct LinkFormModel {
    Msg title, prompt;
    bool fileButton = false;              // beside the field, to choose the linked file
    bool viewList = false;                // a list of saved views, in which a name may also be typed
    std::vector<std::string> views = {};  // for the list
    std::string text = {};                // the link as it stands, and as it was left
};

// True when it was confirmed.
bool RunLinkForm(LinkFormModel& model);

}  // namespace zk
