// Takes the keys of the main window to the command, wherever the focus is. Boxes, dialogs and open menus keep theirs.
#pragma once

#include <QEvent>

#include "base/signal.h"
#include "engine/keys.h"

namespace zk {

class MessageLine;
class Workspace;

class Keyboard {
public:
    // The input field is the prompts line's.
    Keyboard(Workspace& workspace, MessageLine& prompts);

private:
    bool Filter(QObject* target, QEvent* event);
    bool IsMeantForCommand(const QObject* target) const;

    // Each answers whether it has used the event up.
    bool OnShortcutOverride(QKeyEvent& event) const;
    bool OnKeyPress(const QKeyEvent& event);
    bool OnKeyPressInField(const QKeyEvent& event);
    bool OnMiddleButton();

    Workspace& workspace_;
    MessageLine& prompts_;
    Subscription listening_;
};

}  // namespace zk
