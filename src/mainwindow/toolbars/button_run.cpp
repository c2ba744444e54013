#include "mainwindow/toolbars/button_run.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStylePainter>
#include <QToolTip>
#include <QWhatsThis>
#include <algorithm>
#include <numeric>

#include "mainwindow/toolbars/button_run_accessible.h"
#include "mainwindow/toolbars/painted_toolbar.h"

namespace zk {

namespace {

int Along(Qt::Orientation orientation, QSize size) {
    return orientation == Qt::Horizontal ? size.width() : size.height();
}
int Across(Qt::Orientation orientation, QSize size) {
    return orientation == Qt::Horizontal ? size.height() : size.width();
}

// An action's icon text made from its text keeps the ampersands of the text that stand for themselves.
QString ButtonText(const QAction& action) {
    QString text = action.iconText();
    if (!text.contains('&')) return text;
    QString made = action.text();
    made.replace(QLatin1String("..."), QString());
    for (qsizetype i = 0; i < made.size(); ++i) {
        if (made[i] == '&') made.remove(i, 1);
    }
    if (text == made.trimmed()) text.replace('&', QLatin1String("&&"));
    return text;
}

}  // namespace

ButtonRun::ButtonRun(PaintedToolbar& toolbar) : QWidget(&toolbar), toolbar_(toolbar) {
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::ToolButton));
    setFocusPolicy(Qt::NoFocus);
}

void ButtonRun::Insert(std::size_t index, QAction& action) {
    buttons_.insert(buttons_.begin() + static_cast<std::ptrdiff_t>(std::min(index, buttons_.size())),
                    Button{&action, HintOf(action), {}});
    Place();
    updateGeometry();
    update();
}

void ButtonRun::Remove(const QAction& action) {
    const auto found = std::ranges::find(buttons_, &action, &Button::action);
    if (found == buttons_.end()) return;
    if (hovered_ == &action) HoverNone();
    if (pressed_ == &action) Release();
    buttons_.erase(found);
    Place();
    updateGeometry();
    update();
}

void ButtonRun::MoveTail(std::size_t index, ButtonRun& other) {
    for (std::size_t i = index; i < buttons_.size(); ++i) {
        QAction& moved = *buttons_[i].action;
        if (hovered_ == &moved) HoverNone();
        if (pressed_ == &moved) Release();
        other.buttons_.push_back(Button{&moved, other.HintOf(moved), {}});
    }
    buttons_.erase(buttons_.begin() + static_cast<std::ptrdiff_t>(std::min(index, buttons_.size())), buttons_.end());
    for (ButtonRun* run : {this, &other}) {
        run->Place();
        run->updateGeometry();
        run->update();
    }
}

std::size_t ButtonRun::IndexOf(const QAction* action) const {
    return static_cast<std::size_t>(std::ranges::find(buttons_, action, &Button::action) - buttons_.begin());
}

bool ButtonRun::AnyShown() const {
    return std::ranges::any_of(buttons_, [](const Button& button) { return button.action->isVisible(); });
}

void ButtonRun::Follow(const QAction& action) {
    Button* button = Find(&action);
    if (!button) return;
    if (!action.isVisible() && hovered_ == &action) HoverNone();
    // A button that is disabled or hidden while it is held lets go without a click.
    if (pressed_ == &action && (!action.isEnabled() || !action.isVisible())) Release();
    const QSize hint = action.isVisible() ? HintOf(action) : QSize();
    const bool moved = hint != button->hint || action.isVisible() != button->rect.isValid();
    button->hint = hint;
    TellReaderOfButton(*this, action);
    if (moved) {
        Place();
        updateGeometry();
        update();
    } else {
        Repaint(&action);
    }
}

void ButtonRun::FollowToolbar() {
    for (Button& button : buttons_) button.hint = button.action->isVisible() ? HintOf(*button.action) : QSize();
    Place();
    updateGeometry();
    update();
}

QRect ButtonRun::ButtonRect(const QAction* action) const {
    const Button* button = Find(action);
    return button ? button->rect : QRect();
}

QAction* ButtonRun::ButtonAt(QPoint point) const {
    for (const Button& button : buttons_) {
        if (button.rect.contains(point)) return button.action->isSeparator() ? nullptr : button.action;
    }
    return nullptr;
}

QAction* ButtonRun::Hovered() const { return hovered_; }
QAction* ButtonRun::Pressed() const { return down_ ? pressed_.data() : nullptr; }

// As the toolkit's button in a toolbar fills it: the toolbar's icon size and button style, raised only under the
// pointer, and sunken while held or while its menu is open.
QStyleOptionToolButton ButtonRun::OptionOf(const QAction& action) const {
    QStyleOptionToolButton option;
    option.initFrom(this);
    const Button* button = Find(&action);
    option.rect = button ? button->rect : QRect();
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    // A disabled widget's palette speaks for its disabled colours.
    if (!action.isEnabled()) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    const bool over = hovered_ == &action && testAttribute(Qt::WA_UnderMouse);
    if (over) option.state |= QStyle::State_MouseOver;

    const ButtonLook look = toolbar_.LookOf(action);
    option.iconSize = toolbar_.iconSize();
    option.text = ButtonText(action);
    option.icon = action.icon();
    option.arrowType = Qt::NoArrow;
    const bool down = (pressed_ == &action && down_);
    const bool checked = action.isCheckable() && action.isChecked();
    const bool menuDown = menuOpen_ == &action;
    if (down) option.state |= QStyle::State_Sunken;
    if (checked) option.state |= QStyle::State_On;
    option.state |= QStyle::State_AutoRaise;
    if (!checked && !down) option.state |= QStyle::State_Raised;

    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    if (look.Popup() == QToolButton::MenuButtonPopup) {
        option.subControls |= QStyle::SC_ToolButtonMenu;
        option.features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    if (over) option.activeSubControls = hoverControl_;
    if (menuDown) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls |= QStyle::SC_ToolButtonMenu;
    }
    if (down) {
        option.state |= QStyle::State_Sunken;
        option.activeSubControls |= QStyle::SC_ToolButton;
    }
    if (look.Popup() == QToolButton::DelayedPopup) option.features |= QStyleOptionToolButton::PopupDelay;
    if (action.menu()) option.features |= QStyleOptionToolButton::HasMenu;

    const Qt::ToolButtonStyle style = look.style.value_or(toolbar_.toolButtonStyle());
    option.toolButtonStyle =
        style == Qt::ToolButtonFollowStyle
            ? Qt::ToolButtonStyle(this->style()->styleHint(QStyle::SH_ToolButtonStyle, &option, this))
            : style;
    if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon && action.priority() < QAction::NormalPriority)
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
    if (option.icon.isNull()) {
        if (!option.text.isEmpty()) {
            option.toolButtonStyle = Qt::ToolButtonTextOnly;
        } else if (option.toolButtonStyle != Qt::ToolButtonTextOnly) {
            option.toolButtonStyle = Qt::ToolButtonIconOnly;
        }
    }
    option.pos = pos() + option.rect.topLeft();
    option.font = font();
    return option;
}

QStyleOption ButtonRun::SeparatorOption(const QRect& rect) const {
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect;
    if (toolbar_.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return option;
}

// The toolkit's button measures its icon and text, and the style adds its frame; a separator is as long and as broad
// as the style's extent.
QSize ButtonRun::HintOf(const QAction& action) const {
    if (action.isSeparator()) {
        const QStyleOption option = SeparatorOption({});
        const int extent = style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, &option, &toolbar_);
        return {extent, extent};
    }
    QStyleOptionToolButton option = OptionOf(action);
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    int height = 0;
    if (option.toolButtonStyle != Qt::ToolButtonTextOnly) {
        width = option.iconSize.width();
        height = option.iconSize.height();
    }
    if (option.toolButtonStyle != Qt::ToolButtonIconOnly) {
        QSize text = metrics.size(Qt::TextShowMnemonic, option.text);
        text.setWidth(text.width() + metrics.horizontalAdvance(QLatin1Char(' ')) * 2);
        if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            height += 4 + text.height();
            width = std::max(width, text.width());
        } else if (option.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
            width += 4 + text.width();
            height = std::max(height, text.height());
        } else {
            width = text.width();
            height = text.height();
        }
    }
    option.rect.setSize(QSize(width, height));
    const ButtonLook look = toolbar_.LookOf(action);
    if (look.Popup() == QToolButton::MenuButtonPopup)
        width += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    const QSize hint = style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(width, height), this);
    return hint.expandedTo(look.minimum).boundedTo(MaximumOf(action)).expandedTo(look.fixed.value_or(look.minimum));
}

QSize ButtonRun::MaximumOf(const QAction& action) const {
    const ButtonLook look = toolbar_.LookOf(action);
    return look.fixed.value_or(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// A pad's buttons each take their cell's corner, no larger than their hint. Each button after them takes its length
// along the run, and within the run's breadth what the toolkit's layout gives its button: no more than its hint,
// centred.
void ButtonRun::Place() {
    const Qt::Orientation orientation = toolbar_.orientation();
    const int spacing = toolbar_.layout() ? toolbar_.layout()->spacing() : 0;
    const int breadth = Across(orientation, size());
    const std::size_t pad = PadCount();
    int at = 0;
    if (pad > 0) {
        const auto [widths, heights] = Cells();
        const std::size_t columns = widths.size();
        for (std::size_t i = 0; i < pad; ++i) {
            Button& button = buttons_[i];
            if (!button.action->isVisible()) {
                button.rect = {};
                continue;
            }
            const auto column = static_cast<std::ptrdiff_t>(i % columns);
            const auto row = static_cast<std::ptrdiff_t>(i / columns);
            const QPoint corner(std::accumulate(widths.begin(), widths.begin() + column, 0),
                                std::accumulate(heights.begin(), heights.begin() + row, 0));
            button.rect = QRect(corner, button.hint.boundedTo(QSize(widths[i % columns], heights[i / columns])));
        }
        if (const int along = Along(orientation, PadSize()); along > 0) at = along + spacing;
    }
    for (std::size_t i = pad; i < buttons_.size(); ++i) {
        Button& button = buttons_[i];
        if (!button.action->isVisible()) {
            button.rect = {};
            continue;
        }
        const int length = Along(orientation, button.hint);
        const QRect given =
            orientation == Qt::Horizontal ? QRect(at, 0, length, breadth) : QRect(0, at, breadth, length);
        // A separator takes the breadth of the run.
        const QSize placed = button.action->isSeparator() ? given.size() : given.size().boundedTo(button.hint);
        button.rect = QRect(given.x() + (given.width() - placed.width()) / 2,
                            given.y() + (given.height() - placed.height()) / 2, placed.width(), placed.height());
        at += length + spacing;
    }
    if (layoutDirection() == Qt::RightToLeft) {
        // A pad's grid is mirrored in either orientation, a row of buttons only across the run.
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            Button& button = buttons_[i];
            if (button.rect.isValid() && (i < pad || orientation == Qt::Horizontal))
                button.rect = QStyle::visualRect(Qt::RightToLeft, rect(), button.rect);
        }
    }
}

std::size_t ButtonRun::PadCount() const {
    const PaintedToolbar::Pad pad = toolbar_.PadShape();
    if (pad.columns <= 0 || toolbar_.Runs().empty() || toolbar_.Runs().front() != this) return 0;
    return std::min(buttons_.size(), static_cast<std::size_t>(pad.buttons));
}

// A button's cell is fixed by its order; a hidden one leaves its cell empty, and a row or column of hidden buttons
// takes no room.
std::pair<std::vector<int>, std::vector<int>> ButtonRun::Cells() const {
    const auto columns = static_cast<std::size_t>(toolbar_.PadShape().columns);
    const std::size_t pad = PadCount();
    std::vector<int> widths(columns, 0);
    std::vector<int> heights((pad + columns - 1) / columns, 0);
    for (std::size_t i = 0; i < pad; ++i) {
        if (!buttons_[i].action->isVisible()) continue;
        widths[i % columns] = std::max(widths[i % columns], buttons_[i].hint.width());
        heights[i / columns] = std::max(heights[i / columns], buttons_[i].hint.height());
    }
    return {std::move(widths), std::move(heights)};
}

QSize ButtonRun::PadSize() const {
    if (PadCount() == 0) return {0, 0};
    const auto [widths, heights] = Cells();
    return {std::accumulate(widths.begin(), widths.end(), 0), std::accumulate(heights.begin(), heights.end(), 0)};
}

QSize ButtonRun::sizeHint() const {
    const Qt::Orientation orientation = toolbar_.orientation();
    const int spacing = toolbar_.layout() ? toolbar_.layout()->spacing() : 0;
    const std::size_t pad = PadCount();
    const QSize padSize = PadSize();
    int along = Along(orientation, padSize);
    int across = Across(orientation, padSize);
    int shown = along > 0 ? 1 : 0;
    for (std::size_t i = pad; i < buttons_.size(); ++i) {
        const Button& button = buttons_[i];
        if (!button.action->isVisible()) continue;
        along += Along(orientation, button.hint);
        across = std::max(across, Across(orientation, button.hint));
        ++shown;
    }
    along += spacing * std::max(0, shown - 1);
    return orientation == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

// The toolkit's layout takes a widget's minimum where one is set, and its hint otherwise.
QSize ButtonRun::LeastOf(const Button& button) const {
    const ButtonLook look = toolbar_.LookOf(*button.action);
    if (look.fixed) return *look.fixed;
    if (button.action->isSeparator()) return {0, 0};
    return {look.minimum.width() > 0 ? look.minimum.width() : button.hint.width(),
            look.minimum.height() > 0 ? look.minimum.height() : button.hint.height()};
}

// The first button, as the toolkit's toolbar measures its least length by its first item, with room for its chevron
// where more follow, and the least breadth of them all; where the run has less room than its buttons, the toolbar shows
// them as widgets.
QSize ButtonRun::minimumSizeHint() const {
    const Qt::Orientation orientation = toolbar_.orientation();
    const QSize whole = sizeHint();
    if (PadCount() > 0) return whole;  // a pad keeps its rows and columns
    int along = -1;
    int across = 0;
    int shown = 0;
    for (const Button& button : buttons_) {
        if (!button.action->isVisible()) continue;
        const QSize least = LeastOf(button);
        if (along < 0) along = Along(orientation, least);
        across = std::max(across, Across(orientation, least));
        ++shown;
    }
    if (along < 0) return whole;
    if (shown > 1 && toolbar_.IsOnlyItem(*this)) {
        const int spacing = toolbar_.layout() ? toolbar_.layout()->spacing() : 0;
        along += spacing + style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, &toolbar_);
        // Its layout item would take no less than this as its hint too.
        along = std::min(along, Along(orientation, whole));
    }
    return orientation == Qt::Horizontal ? QSize(along, across) : QSize(across, along);
}

ButtonRun::Button* ButtonRun::Find(const QAction* action) {
    const auto found = std::ranges::find(buttons_, action, &Button::action);
    return found == buttons_.end() ? nullptr : &*found;
}

const ButtonRun::Button* ButtonRun::Find(const QAction* action) const {
    const auto found = std::ranges::find(buttons_, action, &Button::action);
    return found == buttons_.end() ? nullptr : &*found;
}

// A separator, as the toolkit's, takes no press, hover or tip: they go to the toolbar.
ButtonRun::Button* ButtonRun::At(QPoint point) {
    for (Button& button : buttons_) {
        if (button.rect.contains(point)) return button.action->isSeparator() ? nullptr : &button;
    }
    return nullptr;
}

QStyle::SubControl ButtonRun::ControlAt(const Button& button, QPoint point) const {
    const QStyleOptionToolButton option = OptionOf(*button.action);
    return style()->hitTestComplexControl(QStyle::CC_ToolButton, &option, point, this);
}

// Entering a button raises it, shows its status tip and tells its action, as the pointer entering a button does. A
// button that is held keeps the pointer until it is let go, as the toolkit's button keeps it.
void ButtonRun::Hover(QPoint point) {
    if (pressed_) return;
    Button* button = At(point);
    QAction* now = button ? button->action : nullptr;
    const QStyle::SubControl control = button ? ControlAt(*button, point) : QStyle::SC_None;
    if (now == hovered_) {
        if (now && control != hoverControl_) {
            hoverControl_ = control;
            Repaint(now);
        }
        return;
    }
    QAction* before = hovered_;
    ShowTip(before, false);
    hovered_ = now;
    hoverControl_ = control;
    Repaint(before);
    if (!now) return;
    Repaint(now);
    // A disabled button stays unraised and quiet, but for its status tip, as a disabled widget does.
    ShowTip(now, true);
    if (now->isEnabled()) now->hover();
}

void ButtonRun::HoverNone() {
    QAction* before = hovered_;
    hovered_ = nullptr;
    hoverControl_ = QStyle::SC_None;
    ShowTip(before, false);
    Repaint(before);
}

void ButtonRun::ShowTip(const QAction* action, bool entering) {
    if (!action || action->statusTip().isEmpty()) return;
    QStatusTipEvent tip(entering ? action->statusTip() : QString());
    QApplication::sendEvent(this, &tip);
}

void ButtonRun::Repaint(const QAction* action) {
    if (const Button* button = Find(action); button && button->rect.isValid()) update(button->rect);
}

void ButtonRun::SetDown(bool down) {
    if (down == down_) return;
    down_ = down;
    if (!down) popupTimer_.stop();
    Repaint(pressed_);
    if (pressed_) TellReaderOfButton(*this, *pressed_);
}

void ButtonRun::Release() {
    SetDown(false);
    pressed_ = nullptr;
    popupTimer_.stop();
}

bool ButtonRun::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: Hover(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
    case QEvent::Enter: Hover(static_cast<QEnterEvent*>(event)->position().toPoint()); break;
    case QEvent::Leave:
    case QEvent::HoverLeave: HoverNone(); break;
    case QEvent::ToolTip:
        return Explain(
            *static_cast<QHelpEvent*>(event), &QAction::toolTip,
            [this](QPoint at, const QString& text, QRect rect) { QToolTip::showText(at, text, this, rect); });
    case QEvent::QueryWhatsThis: {
        const Button* button = At(static_cast<QHelpEvent*>(event)->pos());
        event->setAccepted(button && !button->action->whatsThis().isEmpty());
        return true;
    }
    case QEvent::WhatsThis:
        return Explain(*static_cast<QHelpEvent*>(event), &QAction::whatsThis,
                       [this](QPoint at, const QString& text, QRect) { QWhatsThis::showText(at, text, this); });
    default: break;
    }
    return QWidget::event(event);
}

// The tip or the What's This of the button under the pointer, as its widget would show them; where it has none, the
// toolbar is asked.
bool ButtonRun::Explain(QHelpEvent& help, QString (QAction::*text)() const,
                        const std::function<void(QPoint, const QString&, QRect)>& show) {
    const Button* button = At(help.pos());
    const QString said = button ? (button->action->*text)() : QString();
    if (said.isEmpty()) {
        help.ignore();
        return true;
    }
    show(help.globalPos(), said, button->rect);
    return true;
}

// Each is drawn as in a widget of its own, at its origin and within its bounds: a button with the painter that the
// toolkit's button paints with, which smooths an icon scaled to the screen, a separator with a plain one.
void ButtonRun::paintEvent(QPaintEvent* event) {
    QStylePainter painter(this);
    for (const Button& button : buttons_) {
        if (!button.rect.isValid() || !event->rect().intersects(button.rect)) continue;
        painter.save();
        painter.translate(button.rect.topLeft());
        const QRect bounds(QPoint(), button.rect.size());
        painter.setClipRect(bounds);
        if (button.action->isSeparator()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            const QStyleOption option = SeparatorOption(bounds);
            style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, &toolbar_);
        } else {
            QStyleOptionToolButton option = OptionOf(*button.action);
            option.rect = bounds;
            painter.drawComplexControl(QStyle::CC_ToolButton, option);
        }
        painter.restore();
    }
}

void ButtonRun::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

// A press on a disabled button, or between the buttons, is the toolbar's, as it would be under a disabled widget.
void ButtonRun::mousePressEvent(QMouseEvent* event) {
    Button* button = event->button() == Qt::LeftButton ? At(event->position().toPoint()) : nullptr;
    if (!button || !button->action->isEnabled()) {
        event->ignore();
        return;
    }
    QAction& action = *button->action;
    const ButtonLook look = toolbar_.LookOf(action);
    if (look.Popup() == QToolButton::MenuButtonPopup && action.menu()) {
        QStyleOptionToolButton option = OptionOf(action);
        const QRect arrow = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
        if (arrow.isValid() && arrow.contains(event->position().toPoint())) {
            OpenMenu(action);
            return;
        }
    }
    pressed_ = &action;
    SetDown(true);
    repaint(button->rect);
    event->accept();
    if (!action.menu()) return;
    if (look.Popup() == QToolButton::InstantPopup) {
        OpenMenu(action);
    } else if (look.Popup() == QToolButton::DelayedPopup) {
        popupTimer_.start(style()->styleHint(QStyle::SH_ToolButton_PopupDelay, nullptr, this), this);
    }
}

// A press dragged off its button lets it up, and dragged back presses it again; only a release over it clicks.
void ButtonRun::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || !pressed_) {
        event->ignore();
        return;
    }
    const bool over = ButtonRect(pressed_).contains(event->position().toPoint());
    if (over != down_) {
        SetDown(over);
        repaint(ButtonRect(pressed_));
    } else if (!over) {
        event->ignore();
    }
}

void ButtonRun::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QPointer<QAction> held = pressed_;
    const bool click = down_ && held && ButtonRect(held).contains(event->position().toPoint());
    Release();
    if (rect().contains(event->position().toPoint())) {
        Hover(event->position().toPoint());
    } else {
        HoverNone();
    }
    if (!click) {
        event->ignore();
        return;
    }
    event->accept();
    if (held->isEnabled()) held->trigger();
}

void ButtonRun::timerEvent(QTimerEvent* event) {
    if (event->timerId() != popupTimer_.timerId()) return QWidget::timerEvent(event);
    popupTimer_.stop();
    if (pressed_ && down_) OpenMenu(*pressed_);
}

void ButtonRun::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange: FollowToolbar(); break;
    case QEvent::EnabledChange:
        if (!isEnabled()) Release();
        update();
        break;
    default: break;
    }
}

// Beneath a button of a horizontal toolbar, beside one of a vertical toolbar, or above or before it where the screen
// has no room; a press on the button closes the menu and is not passed on, so that it does not open it again.
void ButtonRun::OpenMenu(QAction& action) {
    const QPointer<QMenu> menu = action.menu();
    if (!menu || menuOpen_) return;
    popupTimer_.stop();
    const QPointer<ButtonRun> alive(this);
    const QPointer<QAction> shown(&action);
    menuOpen_ = &action;
    shownMenu_ = menu;
    Repaint(&action);

    const QRect button = ButtonRect(&action);
    const QPoint topLeft = mapToGlobal(button.topLeft());
    const QRect global(topLeft, button.size());
    const QScreen* screen = QGuiApplication::screenAt(global.center());
    const QRect room = (screen ? screen : this->screen())->availableGeometry();
    const QSize size = menu->sizeHint();
    QPoint at;
    if (toolbar_.orientation() == Qt::Horizontal) {
        const bool below = global.bottom() + size.height() <= room.bottom();
        if (isRightToLeft()) {
            at = below ? global.bottomRight() : global.topRight() - QPoint(0, size.height());
            at.rx() -= size.width();
        } else {
            at = below ? global.bottomLeft() : global.topLeft() - QPoint(0, size.height());
        }
    } else if (isRightToLeft()) {
        at = global.left() - size.width() <= room.x() ? global.topRight() : global.topLeft() - QPoint(size.width(), 0);
    } else {
        at = global.right() + size.width() <= room.right() ? global.topRight()
                                                           : global.topLeft() - QPoint(size.width(), 0);
    }
    at.rx() = std::max(room.left(), std::min(at.x(), room.right() - size.width()));
    at.ry() += 1;

    menu->setAttribute(Qt::WA_NoMouseReplay, false);
    menu->installEventFilter(this);
    const QMetaObject::Connection picked =
        connect(menu.data(), &QMenu::triggered, this, [this](QAction* entry) { emit toolbar_.actionTriggered(entry); });
    menu->exec(at);
    if (menu) {
        menu->removeEventFilter(this);
        disconnect(picked);
    }
    if (!alive) return;
    menuOpen_ = nullptr;
    shownMenu_ = nullptr;
    Release();
    if (shown) Repaint(shown);
}

bool ButtonRun::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shownMenu_ && event->type() == QEvent::MouseButtonPress && menuOpen_) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QRect button(mapToGlobal(ButtonRect(menuOpen_).topLeft()), ButtonRect(menuOpen_).size());
        if (button.contains(global)) shownMenu_->setAttribute(Qt::WA_NoMouseReplay);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zk
