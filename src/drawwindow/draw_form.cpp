/*
 * Shows one drawing's screen in a Qt widget and turns mouse events into cursor moves, clicks, pans
 * and wheel keys. Painting only copies the frame that the Screen holds; the Screen asks for it
 * through repaintNeeded. One timer puts off rebuilding the draw area until resizing rests, the
 * other puts off the search for snap points until the mouse rests. While panStart_ is set a pan is
 * under way, and mouse moves shift the view instead of the cursor. After ReleaseDrawing the widget
 * may live on, but it takes no more input.
 */
#include "drawwindow/draw_form.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "display/output/device_mapping.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "drawwindow/messages.h"
#include "engine/command_flags.h"
#include "engine/cursor/feedback.h"
#include "engine/input/feed.h"
#include "engine/input/interrupts.h"
#include "engine/machine/machine.h"
#include "engine/snaps/object_snap.h"
#include "engine/status/input_field.h"
#include "geometry/matrix.h"
#include "geometry/plan/distance.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/zoom.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "plot/layout/detail_rects.h"

namespace zk {
namespace {

constexpr Milliseconds ResizeRest{60};
constexpr int HintBelowPoint = 12;  // pixels
// In the units of the points compared, and squared before the comparison.
constexpr double SameHintTolerance = 0.1;
constexpr QSize SmallestSize{160, 100};

constexpr std::pair<Msg, PointLock> SnapPopupItems[] = {
    {msg::GetX, PointLock::X},
    {msg::GetY, PointLock::Y},
    {msg::GetAngle, PointLock::Direction},
    {msg::GetXDistance, PointLock::XDistance},
    {msg::GetYDistance, PointLock::YDistance},
    {msg::GetAngleAngle, PointLock::AngleOffset},
};

// Usually none, since the program paints its own.
Qt::CursorShape DesktopPointer() {
    if (UsesArrowPointer()) return Qt::ArrowCursor;
    return Read_Ini_Bool("General", "ShowWinCursor", false) ? Qt::CrossCursor : Qt::BlankCursor;
}

// Other buttons give nothing, and mousePressEvent then ignores the press.
std::optional<MouseButton> ButtonOf(const QMouseEvent& event) {
    switch (event.button()) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

// Moves the view so that the held point comes to lie under the mouse.
void PanViewByDrag(Drawing& drawing, Point held, Point mouse) {
    CurrentViewVars& view = drawing.Vars().view;
    // The origin moves against the mouse: held at x 10 with the mouse at 13, it drops by 3 and the
    // contents shift 3 to the right. The held point is then under the mouse again, so one held
    // point serves the whole drag.
    view.originX -= mouse.x - held.x;
    view.originY -= mouse.y - held.y;
    Events().viewChanged(drawing);
    ClearAndRegen(drawing, {.showLayers = false});
}

// A hint is the window's own text, so it is written in the window's font, which the hints of controls do not share.
QString InWindowFont(const std::string& text, const QFont& font) {
    QString style = QStringLiteral("font-family:'%1'; font-size:%2pt; white-space:pre;")
                        .arg(font.family().toHtmlEscaped())
                        .arg(font.pointSizeF());
    if (font.bold()) style += QStringLiteral(" font-weight:bold;");
    if (font.italic()) style += QStringLiteral(" font-style:italic;");
    // Both values go into one arg call, which substitutes in a single pass, so a "%1" within the
    // hint's text is left alone. Escaping makes a "<" in the text show as itself.
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, ToQString(text).toHtmlEscaped());
}

// A snap point that moves less than this keeps its marker and its hint.
bool SameHintPoint(const View& view, Point shown, Point found) {
    const double squared = view.IsPlan() ? dist2sq(shown, found) : linelen3(shown, found);
    return squared <= SameHintTolerance * SameHintTolerance;
}

}  // namespace

Modifiers ToModifiers(Qt::KeyboardModifiers held) {
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

TDrawform::TDrawform(Drawing& drawing) : drawing_(drawing) {
    // Qt does not clear the widget before painting, so paintEvent has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held, and the cursor would not
    // follow the mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(SmallestSize);
    setCursor(DesktopPointer());

    resizeTimer_.SetEnabled(false);
    resizeTimer_.SetInterval(ResizeRest);
    resizeTimer_.OnTimer([this] { RebuildDrawArea(); });
    snapTimer_.SetEnabled(false);
    snapTimer_.OnTimer([this] { SnapTimerTimer(); });
    repaintNeeded_ = ScreenOf(drawing).repaintNeeded.Listen([this] { update(); });
    // The event is raised for whichever drawing waits, so the listener picks out its own.
    waitingForInput_ = Events().waitingForInput.Listen([this](Drawing& waiting) {
        if (&waiting == &drawing_) RedrawCursor();
    });
}

// The flag is set first, so that a fit still queued by showEvent, or an event caused by hiding,
// finds the window released. The subscriptions and timer callbacks capture this window and go with
// it.
void TDrawform::ReleaseDrawing() {
    released_ = true;
    panStart_.reset();
    repaintNeeded_ = waitingForInput_ = nullptr;
    resizeTimer_.OnTimer(nullptr);
    snapTimer_.OnTimer(nullptr);
    hide();
}

// The screen

void TDrawform::paintEvent(QPaintEvent*) {
    const QImage frame = ViewAsQImage(ScreenOf(drawing_).Frame());
    // The frame is in device pixels and the painter works in logical ones: 1600 pixels at a ratio
    // of 2 cover 800.
    const QSizeF frameSize = QSizeF(frame.size()) / devicePixelRatioF();
    const Rgb background = ScreenBackground();

    QPainter painter(this);
    // Until the draw area is rebuilt after a resize, the frame can be smaller than the window, and
    // the strip beside it would otherwise keep stale pixels.
    if (frameSize != size()) painter.fillRect(rect(), QColor(background.red, background.green, background.blue));
    painter.drawImage(QRectF({}, frameSize), frame);
}

// The window is laid out only once it has been shown, so the draw area is fitted after that, where whoever showed
// the window has not fitted it already.
void TDrawform::showEvent(QShowEvent*) {
    if (fitted_) return;
    // A delay of zero runs this from the event loop, after the pending layout. Passing the widget
    // as context cancels the call if the widget is destroyed first, and both flags are tested
    // again because they may have changed meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (!fitted_ && !released_) RebuildDrawArea();
    });
}

void TDrawform::resizeEvent(QResizeEvent*) {
    // Switching off and on restarts the wait, so a run of resize events leads to one rebuild, 60
    // milliseconds after the last.
    resizeTimer_.SetEnabled(false);
    resizeTimer_.SetEnabled(true);
}

void TDrawform::RebuildDrawArea() {
    if (drawing_.Get<Machine>().IsBusy()) return;  // the timer tries again
    resizeTimer_.SetEnabled(false);

    Screen& screen = ScreenOf(drawing_);
    const QSize pixels = size() * devicePixelRatioF();
    // The first call goes on even if the size already agrees; later ones stop when there is
    // nothing to change.
    if (std::exchange(fitted_, true) && screen.Bounds() == DeviceRect{0, 0, pixels.width(), pixels.height()}) return;

    const ScopedDrawing scope(drawing_);
    screen.Resize(pixels.width(), pixels.height());
    // Holding Ctrl and Alt resizes the screen without regenerating the drawing.
    if (!CtrlAltDown()) UpdateDisplay(drawing_, UpdatePanes | UpdateView);
    RedrawCursor();
}

void TDrawform::RedrawCursor() {
    PaintFeedback(drawing_);
    DoShowHint();
}

void TDrawform::DoShowHint() {
    const PointerHint& hint = drawing_.Get<PointerHint>();
    // Remembering whether this window's hint was up means that a tooltip belonging to some other
    // control is not hidden.
    const bool wasShown = std::exchange(hintShown_, !hint.text.empty());
    if (!hintShown_) {
        if (wasShown) QToolTip::hideText();
        return;
    }
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) return HideSnapHint();

    const View view = CurrentView(drawing_);
    // An outline is marked at the midpoint of its opposite corners 0 and 2 and is used as it
    // stands; a snap point is in the drawing's coordinates and still has to go through the view's
    // matrix.
    Point at = hint.outline ? ((*hint.outline)[0] + (*hint.outline)[2]) / 2 : hint.snapPoint.value_or(Point{});
    if (!hint.outline) at = xform_pnt(at, view.matrices.full);
    const Screen& screen = ScreenOf(drawing_);
    const DevicePoint pixel = screen.Mapping().PixelAt(at);
    // Device rows count up from the bottom, Qt's down from the top: with a height of 600, row 0
    // becomes 599.
    const QPointF local = QPointF(pixel.x, screen.Bounds().top - 1 - pixel.y) / devicePixelRatioF();
    const QPoint place = mapToGlobal(local.toPoint()) + QPoint(0, HintBelowPoint);
    QToolTip::showText(place, InWindowFont(hint.text, font()), this, {}, hint.hideDelay);
}

void TDrawform::HideSnapHint() {
    if (FindCurrentDrawing() != &drawing_) return;
    // Read before the hint is cleared, since the feedback needs repainting only if a marker was on
    // the screen. PaintFeedback is called directly because RedrawCursor would lead back into
    // DoShowHint.
    const bool markerShown = drawing_.Get<PointerHint>().snapPoint || drawing_.Get<PointerHint>().outline;
    drawing_.Get<PointerHint>() = {};
    if (std::exchange(hintShown_, false)) QToolTip::hideText();
    if (markerShown) PaintFeedback(drawing_);
}

// Runs once the mouse has rested, and goes on running while the mouse rests where no hint can be shown.
void TDrawform::SnapTimerTimer() {
    const CursorState& cursor = Cursor(drawing_);
    // The timer stops here, and the next mouse move starts it again. The returns through
    // HideSnapHint below leave it running, so the place is looked at again even if the mouse stays
    // still.
    if (!TakesInput() || panStart_ || !cursor.shown) return snapTimer_.SetEnabled(false);
    const View view = CurrentView(drawing_);
    if (!view.window.ContainsInPlan(cursor.raw)) return HideSnapHint();
    if (ShiftDown() && (Flags(drawing_).pickInputActive || ShownInputField().visible)) return HideSnapHint();
    // A detail under the cursor takes precedence, and no snap point is then looked for.
    if (const auto detail = DetailHintAt(drawing_, cursor.raw)) {
        ShowDetailHighlight(drawing_, detail->corners, detail->text);
        RedrawCursor();
        return snapTimer_.SetEnabled(false);
    }

    if (Prefs().dynamicSnap || Prefs().dynamicSnapHint) {
        const std::optional<Point> shown = drawing_.Get<PointerHint>().snapPoint;
        if (const auto found = ObjectSnapAt(drawing_, cursor.raw)) {
            // A point that is already marked is left alone, so that its hint does not flicker each
            // time the mouse rests.
            if (!shown || !SameHintPoint(view, *shown, found->point)) {
                QToolTip::hideText();
                hintShown_ = false;
                ShowSnapMarker(drawing_, found->point, found->modeHint + found->linkHint);
                RedrawCursor();
            }
        } else {
            HideSnapHint();
        }
    }
    snapTimer_.SetEnabled(false);
}

// The mouse

bool TDrawform::TakesInput() const {
    // The released flag is tested first, so the drawing is not consulted once it has been
    // released.
    return !released_ && FindCurrentDrawing() == &drawing_ && !drawing_.Get<Machine>().IsBusy();
}

Point TDrawform::ViewPointAt(QPointF position) const {
    const Screen& screen = ScreenOf(drawing_);
    // From logical to device pixels, then from Qt's downward rows to the screen's upward ones;
    // DoShowHint goes the other way.
    const QPointF pixel = position * devicePixelRatioF();
    return screen.Mapping().DeviceToWorld({pixel.x(), screen.Bounds().top - 1 - pixel.y()});
}

void TDrawform::MoveTo(Point mouse) {
    if (!TakesInput()) return;
    if (panStart_) {
        PanViewByDrag(drawing_, *panStart_, mouse);
    } else if (MoveCursor(drawing_, mouse)) {
        RedrawCursor();
    }
}

void TDrawform::Press(MouseButton button, Modifiers held) {
    if (!TakesInput()) return;
    const Click click = MeaningOf(button, held, ClickContext::Of(drawing_));
    switch (click.effect) {
    case Click::Effect::None: break;
    case Click::Effect::SetReferencePoint: SetReferencePoint(); break;
    case Click::Effect::HighlightLink: drawing_.Vars().session.linkHighlighted = true; break;
    case Click::Effect::StartPan: StartPan(); break;
    // Nothing is fed for this click; the entry chosen from the menu feeds its own pick later. The
    // other effects, None included, go on to feed the click's key.
    case Click::Effect::OpenSnapPopup: return OpenSnapPopup();
    }
    FeedDrawInput(click.key, click.kind);
}

void TDrawform::mouseMoveEvent(QMouseEvent* event) {
    MoveTo(ViewPointAt(event->position()));
    snapTimer_.SetEnabled(false);
    // The delay is read at every move, so a changed preference takes effect at the next one.
    snapTimer_.SetInterval(Milliseconds(Prefs().dynamicSnapDelay));
    snapTimer_.SetEnabled(Prefs().dynamicSnap || Prefs().dynamicSnapHint);
}

void TDrawform::mousePressEvent(QMouseEvent* event) {
    const std::optional<MouseButton> button = ButtonOf(*event);
    // Further presses during a pan are ignored.
    if (!button || !TakesInput() || panStart_) return;
    // The cursor is brought to the place of the press first, so that the click counts there even
    // if no move was reported on the way.
    MoveTo(ViewPointAt(event->position()));
    Press(*button, ToModifiers(event->modifiers()));
}

void TDrawform::mouseReleaseEvent(QMouseEvent*) {
    // The release of any button ends the pan.
    if (panStart_) EndPan();
}

void TDrawform::leaveEvent(QEvent*) {
    if (!TakesInput()) return;
    HideSnapHint();
    HideScreenCursor(drawing_);
    RedrawCursor();
}

// A touch pad reports fractions of a notch.
void TDrawform::wheelEvent(QWheelEvent* event) {
    // A notch is 120, so three reports of 40 make one key. The sum starts again from zero each
    // time: a travel of 150 sends one key and drops the other 30.
    wheelTravel_ += event->angleDelta().y();
    if (std::abs(wheelTravel_) < QWheelEvent::DefaultDeltasPerStep) return;
    const std::optional<Key> key = WheelKey(std::exchange(wheelTravel_, 0) > 0 ? Wheel::Forward : Wheel::Backward);
    if (key && TakesInput()) SendMenuKey(*key);
}

void TDrawform::SetReferencePoint() {
    CursorState& cursor = Cursor(drawing_);
    SetLastPoint(drawing_, cursor.point);
    cursor.previousPoint = cursor.point;
    if (drawing_.Vars().input.markPoints) DrawPickMarker(drawing_, cursor.point);
}

void TDrawform::OpenSnapPopup() {
    auto* popup = new QMenu(this);
    // popup returns at once and the menu outlives this function, so it deletes itself when it
    // closes.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [caption, lock] : SnapPopupItems) {
        popup->addAction(ToQString(GetMsg(caption)), this, [this, lock = lock] {
            // The lock has to be in place before the pick is fed, since the pick is to be taken
            // under it.
            Cursor(drawing_).lock = lock;
            FeedPick(InputKind::LockedSnapPick);
        });
    }
    popup->popup(QCursor::pos());
}

void TDrawform::StartPan() {
    const CursorState& cursor = Cursor(drawing_);
    panStart_ = cursor.mouse.value_or(cursor.point);
    // Stored before the first move shifts the view, so a whole pan makes one step in the history.
    if (Prefs().RememberPanScroll) PushViewHistory(drawing_, CurrentViewWindow(drawing_));
    HideSnapHint();
    ScreenOf(drawing_).panning = true;
    HideScreenCursor(drawing_);
    setCursor(Qt::SizeAllCursor);
}

void TDrawform::EndPan() {
    panStart_.reset();
    ScreenOf(drawing_).panning = false;
    setCursor(DesktopPointer());
    // Moves during the pan regenerate with showLayers off; this last regeneration uses the default
    // options.
    ClearAndRegen(drawing_);
}

Break TDrawform::BreakForMove(QPointF global) const {
    // The position comes in global coordinates and is brought to view coordinates, like the held
    // point it is compared with. Without a pan there is nothing to break for.
    return panStart_ ? BreakForPan(drawing_, *panStart_, ViewPointAt(mapFromGlobal(global))) : Break::None;
}

}  // namespace zk
