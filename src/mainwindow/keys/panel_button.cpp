#include "mainwindow/keys/panel_button.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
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

void PanelButton::SetHint(std::string_view hint) { setStatusTip(ToQString(hint)); }

QSize PanelButton::sizeHint() const { return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2 * Padding, 1); }

bool PanelButton::event(QEvent* event) {
    if (hovered && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        hovered(event->type() == QEvent::Enter);
    if (event->type() != QEvent::ToolTip) return QAbstractButton::event(event);
    ShowHint();
    return true;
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
    const bool hot = isEnabled() && (underMouse() || isDown());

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
