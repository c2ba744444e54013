// A button of the function-key panel. A click never changes how it looks; whoever owns it does.
#pragma once

#include <QAbstractButton>
#include <functional>

#include "mainwindow/appearance.h"

namespace zk {

class PanelButton : public QAbstractButton {
public:
    PanelButton(const Appearance& look, Qt::Alignment alignment, QWidget* parent = nullptr);

    void SetColours(const ButtonColours& colours);
    // The font and the frame; the colours follow with the next label.
    void SetLook(const Appearance& look);
    // Shows it as switched on.
    void SetLit(bool lit);
    bool IsLit() const { return lit_; }
    // Whether it was last painted as the face under the pointer.
    bool LooksHot() const { return litAsHot_; }
    // Shown beside the button, and in the coordinate bar.
    void SetHint(std::string_view hint);

    // Told when the mouse comes to rest on the button (true) and when it leaves.
    std::function<void(bool)> hovered;

    // Between the caption and each side.
    static constexpr int Padding = 5;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void ShowHint();
    bool PointerIsOver(QPoint global) const;
    void FollowPointer(QPoint global);

    ButtonColours colours_;
    Qt::Alignment alignment_;
    bool flat_;
    bool lit_ = false;
    bool litAsHot_ = false;  // as last painted, for the pointer over it
};

// Not without a drawing, and not while it is being plotted.
bool PanelTakesClicks();

}  // namespace zk
