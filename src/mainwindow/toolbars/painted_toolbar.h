// A toolbar whose buttons are no widgets: each run of plain actions and separators between its widgets is drawn and
// handled by one widget of the toolbar (`ButtonRun`), which looks and acts as the toolkit's own buttons would. Only a
// toolbar that has less room than its buttons shows them as the toolkit's buttons, since only those can go to its
// chevron; it paints them again once they all fit.
#pragma once

#include <QEvent>
#include <QToolBar>
#include <QToolButton>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zk {

class ButtonRun;

// How a button differs from the others of its toolbar.
struct ButtonLook {
    // While none, a button whose action has a menu as it joins is a split button, as the toolkit's button makes it.
    std::optional<QToolButton::ToolButtonPopupMode> popup;
    std::optional<Qt::ToolButtonStyle> style;  // the toolbar's while none
    QSize minimum{0, 0};                       // as QWidget::setMinimumSize
    std::optional<QSize> fixed;                // as QWidget::setFixedSize

    QToolButton::ToolButtonPopupMode Popup() const { return popup.value_or(QToolButton::DelayedPopup); }
};

class PaintedToolbar : public QToolBar {
public:
    PaintedToolbar(const QString& title, QWidget* parent);
    ~PaintedToolbar() override;

    // Kept while the action stays in the toolbar; given to its button at once.
    void SetLook(const QAction& action, const ButtonLook& look);
    ButtonLook LookOf(const QAction& action) const;

    // Where the action's button lies in the toolbar, or an empty rectangle where it has none or is not shown. This and
    // the next hold whether the buttons are painted or widgets.
    QRect ButtonGeometry(const QAction* action) const;
    QAction* ButtonAt(QPoint inToolbar) const;

    // Its first `buttons` buttons are a pad: placed in rows of `columns`, as a grid of the toolkit's buttons without
    // spacing would place them, whatever the toolbar's orientation, and followed by the rest as the toolbar would
    // follow such a grid with them. A toolbar with a pad never shows its buttons as the toolkit's, which would line
    // them up.
    void SetPad(int columns, int buttons);
    struct Pad {
        int columns = 0;  // none: no pad
        int buttons = 0;
    };
    Pad PadShape() const { return pad_; }

    // True while the toolbar shows its buttons as the toolkit's, having too little room for them.
    bool ShowsButtonWidgets() const { return asWidgets_; }
    const std::vector<ButtonRun*>& Runs() const { return runs_; }
    // The toolkit's toolbar keeps room for its chevron in its least length where it has more than one item.
    bool IsOnlyItem(const ButtonRun& run) const { return items_.size() == 1 && items_.front().run == &run; }

protected:
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // An item of the toolbar's layout: a run of painted buttons and separators, or a widget that the toolbar shows.
    struct Item {
        QAction* shown;  // the run's stand-in, or the action
        ButtonRun* run = nullptr;
    };

    static bool IsPainted(const QAction& action);
    void Join(QAction& action);
    void Leave(QAction& action);
    void JoinNative(QAction& action);
    void LeaveNative(QAction& action);
    // Its stand-in goes into the layout before `before`, or before the item now at `item`.
    ButtonRun& NewRun(std::size_t item, QAction* before = nullptr);
    void ShowRun(ButtonRun& run);
    void TellToolbarOfTrigger(QAction& action, bool on);
    void DropRun(std::size_t item);
    void MergeAt(std::size_t item);
    std::size_t ItemOfRun(const ButtonRun& run) const;
    ButtonRun* RunOf(const QAction* action) const;
    QAction* ShownBefore(std::size_t item) const;
    void SendToLayout(QEvent::Type type, QAction* action, QAction* before = nullptr);
    void GiveLook(const QAction& action);
    void ShowAsWidgets(bool on);
    void KeepWithinRoom();
    void FitRoom();

    std::vector<Item> items_;       // in the layout's order, while the buttons are painted
    std::vector<ButtonRun*> runs_;  // the same runs, in order
    std::unordered_map<const QAction*, ButtonLook> looks_;
    bool asWidgets_ = false;
    Pad pad_;
    QObject triggers_;  // the receiver of the actions' triggers, so that only those connections go with a button
    bool switching_ = false;
    bool roomPending_ = false;
};

// For any toolbar: painted, it keeps the look; otherwise its button widget takes it.
void SetButtonLook(QToolBar& toolbar, QAction& action, const ButtonLook& look);
void SetButtonPopupMode(QToolBar& toolbar, QAction& action, QToolButton::ToolButtonPopupMode mode);

}  // namespace zk
