// The sheet as it lies on paper: its frame centred on the drawing's origin at the plot scale, filling the window by
// the multi-layout percentage, with each detail drawn where it lands on the sheet.
#pragma once

#include <array>
#include <vector>

#include "base/signal.h"
#include "geometry/box.h"
#include "geometry/matrix.h"
#include "kernel/model/views/view.h"
#include "kernel/records/saved_view.h"
#include "kernel/vars/view_vars.h"

namespace zk {

class Drawing;
class PictureOutput;

using Edge = std::array<Point, 2>;

// How the columns and rows of a sheet are marked: by lines across it, or by a cross where they meet.
enum class PaneMarks { Lines, Crosses };

// The sides of a rectangle about its centre, and the lines that divide it into columns and rows.
struct SheetOutline {
    Point halfSize;
    int columns = 1;
    int rows = 1;
    double angle = 0;  // of its sides, about its centre
    PaneMarks marks = PaneMarks::Lines;
};

// What the plot options set for every drawing, for as long as the program runs.
struct FrameOptions {
    PaneMarks paneMarks = PaneMarks::Lines;
    bool paneSnap = false;  // while a detail is placed, the grid snaps to the sheet's columns and rows
};
FrameOptions& TheFrameOptions();

// Its four sides first, then the pane marks.
std::vector<Edge> OutlineEdges(Point centre, const SheetOutline& outline);

// How much of the window a sheet fills while its details are shown, in percent: [Printer] "Multi-Layout
// Percentage". A value below 1 is taken as 100.
int MultiLayoutPercentage();
void SetMultiLayoutPercentage(int percent);

// Where the sheet lies on the screen: a plan whose window is centred on the origin.
struct SheetFit {
    Box sheet;        // the printable area at the plot scale, about the origin
    double zoom = 1;  // pixels per unit
    Point origin;     // the lower left corner of the view's window
};

// `window` is what the viewport shows at one pixel to the unit; `frame` the sheet's size.
SheetFit FitSheet(Point window, Point frame, int percent);

// From a detail's view onto the sheet: turned as the detail is about its centre, and its window scaled onto the
// sheet's box.
Matrix DetailToSheet(const SavedViewRec& detail, const Box& window, const Box& sheet);

// The detail's window in the coordinates of its own view, once that has been turned.
Box DetailWindow(Drawing& drawing, const SavedViewRec& detail);

// What the detail shows of the drawing, in the coordinates of its view: its clip box, or else the drawing's extents.
Box ShownBox(Drawing& drawing, const SavedViewRec& detail);

// The middle of that window in the drawing, turned back as the detail is turned.
Point DetailWindowCentre(Drawing& drawing, const SavedViewRec& detail);

// Draws what the detail shows, with its layers, clip box and turn, onto the sheet's box through `output`; with
// only the extents to be shown, the frame of what it shows, with the pane marks. It stops where the user breaks in;
// false then.
bool DrawDetailContents(Drawing& drawing, const SavedViewRec& detail, const Box& sheet, PictureOutput& output);

// Shows the current sheet in the current view, which the caller has made the sheet's: the view blanked, the frame
// with its pane marks, and every detail of the sheet, whose rectangles are registered for clicks and hints.
void DrawSheet(Drawing& drawing, const SheetFit& fit);

// The current sheet shown on paper for as long as this lives: the view fits the sheet, and is put back after.
class SheetDisplay {
public:
    explicit SheetDisplay(Drawing& drawing);
    ~SheetDisplay();
    SheetDisplay(const SheetDisplay&) = delete;
    SheetDisplay& operator=(const SheetDisplay&) = delete;

    // Draws the sheet again when it, a detail, the view or the window changed since it was drawn; fits it to the
    // window again after a change to the plot scale or to the part of the window that it fills.
    void Refresh();
    // Draws it again at the next refresh, as after entities were added.
    void Outdate() { shown_.clear(); }

private:
    // The view that fits the sheet, by the plot scale and the percentage.
    void Fit();
    std::string Signature() const;

    Drawing& drawing_;
    CurrentViewVars view_;
    ViewMatrices matrices_;
    SheetFit fit_;
    int fitPercent_ = 0;
    int fitScale_ = 0;
    Point fitWindow_;
    std::string shown_;
    bool drawingSheet_ = false;
    Subscription undone_;
    Subscription regenerated_;
};

}  // namespace zk
