// The Toolbox page of the settings dialog: which macros the Toolbox menu offers, and in what order.
#pragma once

#include <QWidget>

#include "drawwindow/ui/settings_model.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zk {

class ToolboxPage final : public QWidget {
public:
    explicit ToolboxPage(ToolboxSettings& settings);

    // The menu's list emptied; nothing is written until OK.
    void Reset();
    // Writes the menu's list to the program INI; the menu follows when it is next opened.
    void Write() const;

private:
    void ChooseFolder();
    void Add();
    void Remove();
    void Move(int by);
    void FillAvailable();
    void FillMenu();
    void FollowSelection();

    ToolboxSettings& settings_;
    QLabel* folder_;
    QListWidget* available_;
    QListWidget* menu_;
    QPushButton *add_, *remove_, *up_, *down_;
};

}  // namespace zk
