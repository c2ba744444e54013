#include "mainwindow/keys/panel_button.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolTip>

#include "base/settings/preferences.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "platform/desktop.h"

namespace zk {

PanelButton::PanelButton(const Appearance& look, Qt::Alignment alignment, QWidget* parent)
    : QAbstractButton(parent), colours_(look.normal), alignment_(alignment), flat_(look.flatButtons) {
    setFont(look.menuFont);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void PanelButton::SetLook(const Appearance& look) {
    flat_ = look.flatButtons;
    setFont(look.menuFont);
    update();
}

void PanelButton::SetColours(const ButtonColours& colours) {
    colours_ = colours;
    update();
}

void PanelButton::SetLit(bool lit) {
    lit_ = lit;
    update();
}

// The coordinate line shows the hint of the row under the pointer, which the toolkit gives it only as the pointer comes
// and goes: a row that takes another key under a still pointer gives its new hint, or none, itself.
void PanelButton::SetHint(std::string_view hint) {
    const QString text = ToQString(hint);
    if (text == statusTip()) return;
    setStatusTip(text);
    if (!underMouse()) return;
    QStatusTipEvent shown(text);
    QCoreApplication::sendEvent(this, &shown);
}

QSize PanelButton::sizeHint() const { return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2 * Padding, 1); }

// The toolkit's "under the mouse" may outlast the pointer: it hears of no leave while a dialog blocks the window, nor
// when the face moves away from a still pointer as the panel is laid out again. The face is lit only while the pointer
// is over it now.
bool PanelButton::PointerIsOver(QPoint global) const { return underMouse() && rect().contains(mapFromGlobal(global)); }

// A pointer found elsewhere leaves the row as the toolkit would have left it: unlit, without its hint, and with its
// hint gone from the coordinate line.
void PanelButton::FollowPointer(QPoint global) {
    const bool over = PointerIsOver(global);
    if (!over && underMouse()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(this, &leave);
    }
    if (over != litAsHot_) update();
    if (!over && QToolTip::isVisible() && QToolTip::text() == statusTip()) QToolTip::hideText();
}

bool PanelButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        if (hovered) hovered(event->type() == QEvent::Enter);
        update();  // no style repaints it, since it draws its own face
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        if (underMouse() || litAsHot_) FollowPointer(QCursor::pos());
        break;
    case QEvent::ToolTip: ShowHint(); return true;
    default: break;
    }
    return QAbstractButton::event(event);
}

// Beside the button, where it covers no other key.
void PanelButton::ShowHint() {
    constexpr int GapRight = 5, GapLeft = 10;
    constexpr QPoint RoomForPointer(2, 16);  // Qt moves every hint by this much
    const int hintWidth = QFontMetrics(QToolTip::font()).horizontalAdvance(statusTip()) + 2 * Padding;

    QPoint corner = mapToGlobal(QPoint(width() + GapRight, 0));
    if (corner.x() + hintWidth > screen()->availableGeometry().right()) {
        corner = mapToGlobal(QPoint(-GapLeft - hintWidth, 0));
    }
    QToolTip::showText(corner - RoomForPointer, statusTip(), this, rect(), Prefs().hintHideDelay);
}

void PanelButton::paintEvent(QPaintEvent*) {
    constexpr double CornerRadius = 4;
    constexpr int LitAlpha = 40, PressedDarkness = 125, GreyedAlpha = 110;
    litAsHot_ = PointerIsOver(QCursor::pos());
    const bool hot = isEnabled() && (litAsHot_ || isDown());

    QColor face = colours_.face;
    if (hot) {
        face = isDown() ? colours_.hot.darker(PressedDarkness) : colours_.hot;
    } else if (lit_) {
        face = colours_.text;
        face.setAlpha(LitAlpha);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(flat_ ? QPen(Qt::NoPen) : QPen(palette().color(QPalette::Mid)));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);

    const int padding = alignment_ == Qt::AlignLeft ? Padding : 0;
    const QRect room = rect().adjusted(padding, 0, -padding, 0);
    QColor ink = hot ? colours_.hotText : colours_.text;
    if (!isEnabled()) ink.setAlpha(GreyedAlpha);
    painter.setPen(ink);
    painter.drawText(room, alignment_ | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

bool PanelTakesClicks() { return FindCurrentDrawing() && !CurrentDrawing().Get<PlotState>().inProgress; }

}  // namespace zk
