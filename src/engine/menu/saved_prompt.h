// The menu and the message line as they are now, for a state that borrows them.
#pragma once

#include "base/text/lines.h"
#include "engine/menu/function_keys.h"

namespace zk {

class SavedPrompt {
public:
    // Switches that have changed in the meantime show their new state.
    void RestoreMenu() const {
        RestoreLblState(labels_);
        SyncToggleLbls();
    }
    void RestoreMessage() const { wrtmsg(message_); }
    void Restore() const {
        RestoreMenu();
        RestoreMessage();
    }

private:
    TSavedLabels labels_ = SaveLblState();
    std::string message_ = GetMsgLineText();
};

}  // namespace zk
