// The toolbars whose buttons the user defines in toolbar files: "Draw", "Edit", the context toolbar that follows the
// command in progress, and the standard toolbar's own part.
#pragma once

#include <QToolBar>
#include <string>
#include <vector>

#include "base/signal.h"
#include "commands/code_table.h"
#include "mainwindow/menus/menu_texts.h"
#include "mainwindow/toolbars/made_when_shown.h"
#include "mainwindow/toolbars/toolbar_file.h"
#include "mainwindow/toolbars/toolbar_icons.h"

namespace zk {

// Where the toolbar files lie: the toolbar folder, created when it is missing.
FilePath ToolbarFolder();

// The context ids' toolbar files, one line for each id from 1: "001|Move=Edit".
FilePath ContextTableFileName();
std::vector<std::string>& ContextTable();
void LoadContextTable();

class TUserDefinedToolbar : public MadeWhenShown {
public:
    enum class Role { Commands, Context, Standard };

    // A command toolbar remembers its file in [KeyFile] under its key; the default stands in for none.
    TUserDefinedToolbar(QMainWindow& window, const char* name, MenuText title, Role role, std::string iniKey = {},
                        std::string defaultFile = {});

    // By its name without folder and extension. Nothing happens while the toolbar is hidden or not yet made, when the
    // file is the one shown, or while keys wait in the key buffer.
    void LoadToolbarFile(std::string_view name, Appending appending = Appending::No, std::string_view defaultName = {});
    // Also remembers the choice.
    void ChangeToolbarFile(std::string_view name);
    // Or the one that it loads when it is shown again.
    const std::string& CurrentToolbarFile() const { return hasPending_ ? pending_ : current_; }

    void SetContextId(int id) { contextId_ = id; }
    void ShowContextToolbar();
    void ConfigureContextToolbars();

    // What a button does, by its tag. Exposed for the driver.
    void Click(int tag);
    const std::vector<ToolbarCommand>& Commands() const { return commands_; }

protected:
    // The standard toolbar's fixed buttons stay in front of the file's.
    void KeepFixedButtons() { fixedCount_ = actions().size(); }
    TUserImageList& Images() { return images_; }
    // The file that was asked for while the toolbar was hidden.
    void Fill() override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LoadPendingFile();
    void ClearItems();
    void Place(const ToolbarLayout& layout);
    std::function<void()> ClickOf(int tag);
    // Disabled, with a hint that says so, when the program cannot do what the button asks.
    ItemState StateOf(int tag, std::string_view hint) const;
    void ShowPlaceholder();
    void ShowCaption();

    const MenuText title_;
    const Role role_;
    const std::string iniKey_;
    std::string current_ = "$$$";
    std::string pending_;  // asked for while hidden
    Appending pendingAppending_ = Appending::No;
    bool hasPending_ = false;
    int contextId_ = 0;
    qsizetype fixedCount_ = 0;
    TUserImageList images_;
    std::vector<ToolbarCommand> commands_;  // a button's tag is its index here
    std::vector<Subscription> subscriptions_;
};

// Runs a toolbar button's command on the current drawing. A switch to another toolbar file goes to the toolbar.
void RunToolbarCommand(const ToolbarCommand& command, TUserDefinedToolbar& toolbar);

// True while a drawing is open to take a button's command; otherwise the error line says that one is needed, where the
// click did nothing without a word.
bool DrawingTakesButtons();

// Whether the program can do what a button asks: a tool whose command is there, or a letter that it knows.
Availability ToolbarCommandAvailability(const ToolbarCommand& command);

}  // namespace zk
