/*
 * Draws a cross in a circle over the view and lets the user place it with two clicks, the centre
 * and the edge. The marker is stored as fractions of the window, so it keeps its place when the
 * view is zoomed or moved. It is drawn in XOR mode, where drawing the same lines again erases
 * them; a flag for each drawing therefore records whether the marks are on the screen, and showing
 * and hiding go through ShowViewMarker to keep the two in step.
 */
#include "view3d/views/view_marker.h"

#include <cmath>

#include "display/lines.h"
#include "display/screen.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "view3d/messages.h"
#include "view3d/navigation/view_command.h"

namespace zk {
namespace {

constexpr double SmallestRadius = 0.05;  // of the window; a smaller circle leaves the marker as it was
constexpr int CircleChords = 16;
constexpr ViewMarkerVars StartingMarker{.x = 0.175, .y = 0.8, .radius = 0.12};

// A drawing's slot.
struct MarkerOnScreen {
    bool shown = false;
    Subscription cleared;  // a redraw takes the marks away
};

// In a window from (100, 50) to (300, 150), the fractions 0.175 and 0.8 give the point (135, 130).
Point ToWindow(const Box& window, double x, double y) {
    return {window.min.x + x * (window.max.x - window.min.x), window.min.y + y * (window.max.y - window.min.y), 0};
}

// The reverse of ToWindow. A side without length gives 0 instead of a division by zero.
Point ToFraction(const Box& window, Point p) {
    const Point size = window.Size();
    return {size.x == 0 ? 0 : (p.x - window.min.x) / size.x, size.y == 0 ? 0 : (p.y - window.min.y) / size.y, 0};
}

// Both draws and erases. To erase, it must be called with the same marker and window as when the
// lines were drawn.
void DrawMarker(Drawing& drawing) {
    const ViewMarkerVars& marker = drawing.Vars().viewMarker;
    const Box window = CurrentView(drawing).window;
    const Point centre = ToWindow(window, marker.x, marker.y);
    // The radius is a share of the width in both directions, so the circle is round in a window of
    // any shape. A share of 0.12 in a window 200 wide gives 24.
    const double radius = marker.radius * window.Size().x;
    const int colour = drawing.Vars().style.colour;
    DrawXorLine(colour, DrawMode::Drag, centre - Point{radius, 0, 0}, centre + Point{radius, 0, 0});
    DrawXorLine(colour, DrawMode::Drag, centre - Point{0, radius, 0}, centre + Point{0, radius, 0});
    for (int chord = 0; chord < CircleChords; ++chord) {
        const double a = TwoPi * chord / CircleChords;
        // The last chord ends at the full turn, which closes the circle.
        const double b = TwoPi * (chord + 1) / CircleChords;
        DrawXorLine(colour, DrawMode::Drag, centre + Point{std::cos(a), std::sin(a), 0} * radius,
                    centre + Point{std::cos(b), std::sin(b), 0} * radius);
    }
}

// The circle that the cursor stretches from the centre.
class DragMarkerCircle final : public Drag {
public:
    static constexpr DragMode MarkerCircle{35};

    explicit DragMarkerCircle(Point centre) : Drag(MarkerCircle), centre_(centre) {}

    void Draw(Point cursor) const override {
        const double radius = std::hypot(cursor.x - centre_.x, cursor.y - centre_.y);
        for (int chord = 0; chord < CircleChords; ++chord) {
            const double a = TwoPi * chord / CircleChords;
            const double b = TwoPi * (chord + 1) / CircleChords;
            dragRubLine(centre_ + Point{std::cos(a), std::sin(a), 0} * radius,
                        centre_ + Point{std::cos(b), std::sin(b), 0} * radius);
        }
    }

private:
    Point centre_;
};

// Asks for the centre while centre_ is empty and for the edge once it is set. After the edge the
// centre is empty again, so the user can go on placing the marker until leaving.
class ViewMarkerState final : public ViewCommand {
    Next Prompt() override {
        wrtlvli(lbl::ViewMarker);
        Drawing& drawing = CurrentDrawing();
        const Box window = CurrentView(drawing).window;
        if (!centre_) {
            // Leaving at this question ends the command and takes the marker off the screen; at
            // the second question it merely gives up the centre.
            const Menu menu = Menu().On(Key::F1, [] { ResetViewMarker(CurrentDrawing()); }).Exit([] {
                ShowViewMarker(CurrentDrawing(), false);
                return Next::Return();
            });
            return AskPoint(menu, msg::ClickMarkerCentre, [this, window](Point p) { centre_ = ToFraction(window, p); });
        }
        // Worked out afresh from the fractions at each prompt, so the centre fits the window as it
        // is now.
        const Point centre = ToWindow(window, centre_->x, centre_->y);
        if (drawing.Vars().input.dynamicDrag) {
            SetDrag<DragMarkerCircle>(centre);
        } else {
            SetRubberLine(centre);
        }
        const Menu menu = Menu()
                              .On(Key::F1,
                                  [this] {
                                      ResetViewMarker(CurrentDrawing());
                                      centre_.reset();
                                  })
                              .Exit([this] { centre_.reset(); });
        return AskPoint(menu, msg::ClickMarkerEdge, [this, window](Point p) { Place(ToFraction(window, p)); });
    }

    void Place(Point edge) {
        // Emptied before the radius is tested, so a circle that is too small also leads back to
        // the first question.
        const Point centre = *std::exchange(centre_, std::nullopt);
        const double radius = std::hypot(edge.x - centre.x, edge.y - centre.y);
        if (radius <= SmallestRadius) return;
        Drawing& drawing = CurrentDrawing();
        // The old marker must go while its values are still stored, since it is erased by drawing
        // it once more in the same place.
        ShowViewMarker(drawing, false);
        drawing.Vars().viewMarker = {.x = centre.x, .y = centre.y, .radius = radius};
        ShowViewMarker(drawing, true);
    }

    std::optional<Point> centre_;  // as fractions of the window
};

}  // namespace

void ShowViewMarker(Drawing& drawing, bool show) {
    MarkerOnScreen& marker = drawing.Get<MarkerOnScreen>();
    // Without this test, a second call to show the marker would erase it.
    if (marker.shown == show) return;
    DrawMarker(drawing);
    marker.shown = show;
    // Listens from the first change on, and once per drawing. After a redraw the marks are gone
    // already, so the flag alone is reset; otherwise the next call to hide them would draw them.
    if (!marker.cleared) {
        marker.cleared = ScreenOf(drawing).regenerated.Listen([&marker] { marker.shown = false; });
    }
}

bool ViewMarkerShown(Drawing& drawing) { return drawing.Get<MarkerOnScreen>().shown; }

void ResetViewMarker(Drawing& drawing) {
    // The same order as in Place: hide with the old values, then store, then show. The marker ends
    // up on the screen even if it was hidden before.
    ShowViewMarker(drawing, false);
    drawing.Vars().viewMarker = StartingMarker;
    ShowViewMarker(drawing, true);
}

void RegisterViewMarker() { RegisterState<ViewMarkerState>(StateId::ViewMarker); }

}  // namespace zk
