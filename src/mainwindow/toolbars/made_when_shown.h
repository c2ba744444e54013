// Toolbars whose content is made when they are first shown: one that is hidden at the start costs only its frame,
// which keeps its name, its place in the saved layout and its toggle action.
#pragma once

#include "mainwindow/toolbars/painted_toolbar.h"

class QMainWindow;

namespace zk {

class MadeWhenShown : public PaintedToolbar {
public:
    // Owned by the window that docks it from the start: a toolbar without it would make a popup for its chevron, which
    // the window then deletes.
    MadeWhenShown(const QString& title, QMainWindow& window);

    // Unless it is made already. What asks for the content of a toolbar that may not have been shown calls this.
    void MakeContent();
    bool HasContent() const { return made_; }

protected:
    // Adds the buttons and lists, and begins to follow the program.
    virtual void Fill() = 0;
    void showEvent(QShowEvent* event) override;

private:
    bool made_ = false;
};

// Gives the toolbar's chevrons, and those of the rows inside it, the hint; the toolkit names those buttons. The main
// window does it for each toolbar of its own when the toolbar is polished.
void HintChevrons(QToolBar& toolbar);

// Of each toolbar of the window that is to be seen when the window is shown, so that the first layout of the window
// has them whole.
void MakeShownToolbars(QMainWindow& window);

}  // namespace zk
