// The state of the current drawing, in rows down the left side: layer, colour, line type, scale and input mode,
// each shown in a list that changes it.
#pragma once

#include <QComboBox>
#include <QToolBar>
#include <functional>
#include <vector>

#include "base/message.h"
#include "base/signal.h"
#include "mainwindow/toolbars/toolbar_icons.h"

class QToolButton;

namespace zk {

// A list that fills itself each time it opens.
class RowCombo : public QComboBox {
public:
    std::function<void(RowCombo&)> fill;
    std::function<void(int line)> choose;

    void showPopup() override;
};

// [StatusArea] "Max"+row: out of 1 to 255, else 15.
int VisibleListLines(int asked);

class TStatusToolbar : public QToolBar {
public:
    TStatusToolbar();

    void ShowStatus();

private:
    RowCombo* AddStatusRow(std::string_view row, QToolButton* button, Msg comboHint);

    TUserImageList images_;
    QToolButton *colourButton_, *layerSearchButton_;
    RowCombo *layers_, *colours_, *lineTypes_, *scales_, *inputModes_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace zk
