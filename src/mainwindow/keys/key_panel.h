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

class KeyPanel : public QWidget {
public:
    // Between the keys and the sides of the panel.
    static constexpr int Margin = 4;

    KeyPanel(const Appearance& look, QWidget* parent);

    QString Title() const;
    // Of key 1 to 20. It is hidden while the key has no caption.
    PanelButton& ButtonOf(int key) const { return *rows_.at(key - 1).button; }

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

    Row MakeRow(int key, RowSizes sizes);
    void StyleRow(const Row& row, RowSizes sizes) const;
    void ShowLabels();
    void ShowLabel(const Row& row, const KeyLabel& label) const;

    Appearance look_;
    KeyTitle* title_;
    QWidget* classic_ = nullptr;
    std::array<Row, FunctionKeyCount> rows_;
    Subscription labelsChanged_, drawingActivated_;
};

}  // namespace zk
