// The toolbars whose buttons the program fixes: standard, view, switches, navigation, projection and rendering.
#pragma once

#include <QToolBar>
#include <array>
#include <optional>

#include "base/message.h"
#include "base/signal.h"
#include "kernel/records/projection.h"
#include "mainwindow/toolbars/made_when_shown.h"
#include "mainwindow/toolbars/user_toolbar.h"

namespace zk {

class MenuBar;

// Files, clipboard, undo, inserts, drawing order and help, then the buttons of the [KeyFile] "Standard" file.
class TStandardToolbar : public TUserDefinedToolbar {
public:
    static constexpr int ButtonCount = 21;

    TStandardToolbar(QMainWindow& window, MenuBar& menus);

    // Buttons 2 to 14 need a drawing.
    void EnableDrawingButtons(bool on);
    // With a text, it becomes the hint.
    void SetButtonEnabled(int id, bool on, std::string_view hint = {});
    QAction* Button(int id) const { return buttons_.at(static_cast<std::size_t>(id)); }  // null until made

protected:
    // The fixed buttons, then the file's.
    void Fill() override;

private:
    void ShowArrangeEntries(QAction& arrange);
    void Follow(int id);
    void KeepSpellCheckWhileSpeller();

    MenuBar& menus_;
    std::array<QAction*, ButtonCount> buttons_{};
    bool drawingOpen_ = false;
    std::optional<bool> madeFor_;  // the drawing state that the buttons were made in, until it is next shown
};

// A row of buttons, each sending its code to the current drawing, made when it is first shown.
class CodeToolbar : public MadeWhenShown {
public:
    CodeToolbar(QMainWindow& window, const char* name, MenuText title);

protected:
    // Disabled when the program has no command for it.
    // Enabled while the program can carry the code out; disabled, its hint says that it is not available.
    QAction* AddCode(CommandCode code, Msg hint, std::string_view icon);

    TUserImageList images_;
};

// Follows the projection: turning buttons for the parallel views, walking ones for the perspective.
class TContextViewToolbar : public CodeToolbar {
public:
    explicit TContextViewToolbar(QMainWindow& window);
    void RebuildViewButtons();
    void RefreshClipButton();

protected:
    // The buttons are made as the program waits for input, for the projection of the drawing then.
    void Fill() override {}

private:
    void Send(CommandCode code, Key then);

    std::optional<ProjectionKind> builtFor_;
    QAction* clipButton_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

// Ten switches in letters, upper case while on.
class TContextSwothludfbToolbar : public MadeWhenShown {
public:
    explicit TContextSwothludfbToolbar(QMainWindow& window);
    void RefreshToggles();

protected:
    void Fill() override;

private:
    std::vector<QAction*> buttons_;
    std::vector<QString> captions_;
    QString objectWalls_;  // of the walls button while walls are drawn in a style
    std::vector<Subscription> subscriptions_;
};

class TNavigationToolbar : public CodeToolbar {
public:
    explicit TNavigationToolbar(QMainWindow& window);

protected:
    void Fill() override;
};

class TProjectionToolbar : public CodeToolbar {
public:
    explicit TProjectionToolbar(QMainWindow& window);
    void ShowProjection();

protected:
    void Fill() override;

private:
    std::vector<std::pair<ProjectionKind, QAction*>> buttons_;
    std::vector<Subscription> subscriptions_;
};

class TRenderingToolbar : public CodeToolbar {
public:
    explicit TRenderingToolbar(QMainWindow& window);

protected:
    void Fill() override;
};

}  // namespace zk
