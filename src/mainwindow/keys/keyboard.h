// Takes the keys of the main window to the command, wherever the focus is. Boxes, dialogs and open menus keep theirs.
#pragma once

#include <QObject>

#include "engine/keys.h"

namespace zk {

class MessageLine;
class Workspace;

class Keyboard : public QObject {
public:
    // The input field is the prompts line's.
    Keyboard(Workspace& workspace, MessageLine& prompts);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool IsMeantForCommand(const QObject* target) const;

    // Each answers whether it has used the event up.
    bool OnShortcutOverride(QKeyEvent& event) const;
    bool OnKeyPress(const QKeyEvent& event);
    bool OnKeyPressInField(const QKeyEvent& event);
    bool OnMiddleButton();

    Workspace& workspace_;
    MessageLine& prompts_;
};

}  // namespace zk
