// The window of one drawing. It shows the drawing's screen and turns the mouse into input; all that it shows, and the
// command in progress, belong to the drawing.
#pragma once

#include <QWidget>
#include <optional>

#include "base/signal.h"
#include "drawwindow/mouse_buttons.h"
#include "engine/cursor/cursor.h"
#include "platform/break_poll.h"
#include "platform/timer.h"

namespace zk {

Modifiers ToModifiers(Qt::KeyboardModifiers held);

class TDrawform : public QWidget {
public:
    explicit TDrawform(Drawing& drawing);

    Drawing& Shown() const { return drawing_; }

    // The drawing is closing; the window may outlive it for a moment.
    void ReleaseDrawing();

    // The mouse, at a point of the view. Only the current drawing heeds it.
    void MoveTo(Point mouse);
    void Press(MouseButton button, Modifiers held);

    // Paints the cursor and the rubber band afresh.
    void RedrawCursor();

    // Gives the drawing's screen the size of the window. A resize does that by itself, once the size has come to rest.
    void RebuildDrawArea();

    // Whether long work should stop, now that the mouse is at this place on the desktop.
    Break BreakForMove(QPointF global) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool TakesInput() const;
    Point ViewPointAt(QPointF position) const;
    // The hint of the snap point or the sheet detail under the resting mouse.
    void SnapTimerTimer();
    void DoShowHint();
    void HideSnapHint();

    void SetReferencePoint();
    void OpenSnapPopup();
    void StartPan();
    void EndPan();

    Drawing& drawing_;
    TZKTimer resizeTimer_;
    TZKTimer snapTimer_;             // runs out when the mouse has come to rest
    std::optional<Point> panStart_;  // the point that is being held
    int wheelTravel_ = 0;            // since the last notch, in eighths of a degree
    bool hintShown_ = false;
    bool fitted_ = false;
    bool released_ = false;
    Subscription repaintNeeded_, waitingForInput_;
};

}  // namespace zk
