// The program's one main window: the menus, the drawings, and the tool windows around them.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "base/signal.h"
#include "mainwindow/appearance.h"

class QSessionManager;

namespace zk {

class CoordinateLine;
class Keyboard;
class KeyPanel;
class LinePanel;
class MenuBar;
class MessageLine;
class PendingInput;
class RecentFiles;
class TStandardToolbar;
class TUserDefinedToolbar;
class Workspace;

class TfVastel : public QMainWindow {
public:
    TfVastel();
    ~TfVastel() override;

    MenuBar& Menus() const { return *menus_; }
    Workspace& Drawings() const { return *workspace_; }
    KeyPanel& Keys() const { return *keys_; }
    MessageLine& Prompts() const { return *messageLine_; }
    LinePanel& Reports() const { return *errorLine_; }

    // For a second start of the program.
    void ComeToFront();
    // Writes the settings that wait for the event loop's next turn, before a run ends without taking the windows apart.
    void SavePendingSettings() const;

    // Reads the fonts, colours and toolbar settings again, and shows them.
    void ApplyAppearance();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateToolbars();
    void CreateCommandToolbars();
    void CreateMacroCommentLine();
    void FollowTheProgram();
    void ShowDrawingState();
    void ShowUndoItems();
    void OnEndOfSession(QSessionManager& session);
    void ServeDrawWindows();
    TUserDefinedToolbar* CommandToolbar(int which) const;
    void HideUndockedToolbars(bool programActive);

    Appearance look_;
    std::unique_ptr<RecentFiles> recentFiles_;
    MenuBar* menus_;
    TStandardToolbar* standard_;
    Workspace* workspace_;
    KeyPanel* keys_;
    MessageLine* messageLine_;
    LinePanel* errorLine_;
    CoordinateLine* coordinateLine_ = nullptr;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<PendingInput> pendingInput_;
    bool keepLayout_ = true;  // not after a database error
    std::vector<QPointer<QWidget>> hiddenWhileInactive_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace zk
