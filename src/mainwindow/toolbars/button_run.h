// One widget for a run of toolbar buttons and separators: it lays them out as the toolbar's layout would lay out the
// toolkit's buttons, draws each with the style's own tool-button drawing, and gives each the hover, press, click, menu,
// tips and accessibility that such a button has.
#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QWidget>
#include <functional>
#include <vector>

class QHelpEvent;
class QMenu;

namespace zk {

class PaintedToolbar;

class ButtonRun final : public QWidget {
public:
    explicit ButtonRun(PaintedToolbar& toolbar);

    void Insert(std::size_t index, QAction& action);
    void Remove(const QAction& action);
    // Moves the buttons from `index` on into `other`, at its end.
    void MoveTail(std::size_t index, ButtonRun& other);
    std::size_t IndexOf(const QAction* action) const;  // Count() where it is none of them
    std::size_t Count() const { return buttons_.size(); }
    QAction* ActionAt(std::size_t index) const { return buttons_[index].action; }
    bool AnyShown() const;

    // The action changed, or the toolbar's look: its size and its state are read again.
    void Follow(const QAction& action);
    void FollowToolbar();

    // In the run's coordinates; empty for a hidden action.
    QRect ButtonRect(const QAction* action) const;
    QAction* ButtonAt(QPoint point) const;
    QAction* Hovered() const;
    QAction* Pressed() const;
    // As the toolkit's button fills it for its paint, in the run's coordinates.
    QStyleOptionToolButton OptionOf(const QAction& action) const;
    // Opens the button's menu beneath it, as a press of a menu button does; returns once the menu is closed.
    void OpenMenu(QAction& action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Button {
        QAction* action;
        QSize hint;  // as its layout item would give it: the size hint within its minimum and maximum
        QRect rect;  // empty while hidden
    };

    QSize HintOf(const QAction& action) const;
    QStyleOption SeparatorOption(const QRect& rect) const;
    QSize MaximumOf(const QAction& action) const;
    QSize LeastOf(const Button& button) const;
    void Place();
    // How many of the first buttons are the toolbar's pad; the breadth of each of its columns and the height of each of
    // its rows, as its grid would take them; and what they take together.
    std::size_t PadCount() const;
    std::pair<std::vector<int>, std::vector<int>> Cells() const;
    QSize PadSize() const;
    Button* Find(const QAction* action);
    const Button* Find(const QAction* action) const;
    Button* At(QPoint point);
    void Hover(QPoint point);
    void HoverNone();
    void SetDown(bool down);
    void Release();
    void ShowTip(const QAction* action, bool entering);
    void Repaint(const QAction* action);
    QStyle::SubControl ControlAt(const Button& button, QPoint point) const;
    bool Explain(QHelpEvent& help, QString (QAction::*text)() const,
                 const std::function<void(QPoint, const QString&, QRect)>& show);

    PaintedToolbar& toolbar_;
    std::vector<Button> buttons_;
    QPointer<QAction> hovered_;
    QStyle::SubControl hoverControl_ = QStyle::SC_None;
    QPointer<QAction> pressed_;  // held by the left button, down while the pointer is over it
    bool down_ = false;
    QPointer<QAction> menuOpen_;
    QPointer<QMenu> shownMenu_;
    QBasicTimer popupTimer_;
};

}  // namespace zk
