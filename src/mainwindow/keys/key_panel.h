// The function keys on the screen: the menu's title, and a row for each of the twenty keys.
#pragma once

#include <QWidget>
#include <array>

#include "base/signal.h"
#include "mainwindow/appearance.h"

namespace zk {

class KeyName;
class KeyTitle;
class PanelButton;
class RowsRoom;

class KeyPanel : public QWidget {
public:
    // Between the keys and the sides of the panel.
    static constexpr int Margin = 4;

    KeyPanel(const Appearance& look, QWidget* parent);

    QString Title() const;
    // Of key 1 to 20. It is hidden while the key has no caption. The rows are made when a key is first shown or asked
    // for: a start without a drawing shows none.
    PanelButton& ButtonOf(int key);

    // The navigation, projection and status panels below the keys.
    const Appearance& Look() const { return look_; }
    void ShowClassicPads(bool navigation, bool projection, bool status);
    // After the settings have changed: fonts, colours, sizes and the pads below.
    void ApplyLook(const Appearance& look);

private:
    struct Row {
        KeyName* name;
        PanelButton* button;
    };

    // What every row has alike: the width of the key's name, and the size of its button.
    struct RowSizes {
        int name;
        QSize button;
    };
    RowSizes SizesOfRows(QSize button) const;

    bool RowsMade() const { return room_ == nullptr; }
    void MakeRows();
    Row MakeRow(int key);
    void StyleRow(const Row& row) const;
    // What the rows take in the column, made or not.
    QSize RoomOfRows() const;
    void ShowLabels();
    void ShowLabel(const Row& row, const KeyLabel& label) const;

    Appearance look_;
    RowSizes sizes_;
    KeyTitle* title_;
    RowsRoom* room_;  // in the rows' place until they are made; owned by the column
    QWidget* classic_ = nullptr;
    std::array<Row, FunctionKeyCount> rows_{};
    Subscription labelsChanged_, drawingActivated_;
};

}  // namespace zk
