/*
 * Shows the current sheet on paper in the view that otherwise shows the drawing. SheetDisplay
 * saves the view and its matrices, fits the view to the sheet and has DrawSheet draw the frame and
 * the details; its destructor puts everything back. A detail borrows the live view only while its
 * pipe is built, and DetailToSheet then carries its strokes into the sheet's box, where OnTheSheet
 * cuts them off. Refresh compares a text signature with that of the last drawing, so an unchanged
 * sheet is not drawn again.
 */
#include "plot/layout/sheet_view.h"

#include <fmt/format.h>

#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "display/dispatch/draw_ent.h"
#include "display/list/display_list.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "display/output/screen_output.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "geometry/plan/clip.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/sheets.h"
#include "plot/plotting.h"

namespace zk {
namespace {

constexpr std::string_view PrinterSection = "Printer";
constexpr std::string_view PercentageKey = "Multi-Layout Percentage";
// Both the value used when the setting is absent or below 1, and the divisor that turns a
// percentage into a part.
constexpr int FullWindow = 100;
constexpr double CrossPart = 0.02;  // of the sheet's shorter side, each arm of a cross
constexpr int FrameColour = 7;

Point Corner(const SavedViewRec& detail) { return {detail.originX, detail.originY}; }

// Passes on to the screen only what lies on the sheet, and keeps none of it in the display list: the same entity is
// drawn once for each detail that shows it.
class OnTheSheet final : public PictureOutput {
public:
    OnTheSheet(PictureOutput& screen, const Box& sheet) : screen_(screen), sheet_(sheet) {}

    // Works on a copy of the stroke, so that only its ends change and its colour and other
    // properties pass through. A stroke wholly off the sheet is dropped.
    void AddStroke(const Stroke& stroke) override {
        const std::optional<Segment> inside = clip({stroke.from, stroke.to}, sheet_);
        if (!inside) return;
        Stroke kept = stroke;
        kept.from = inside->from;
        kept.to = inside->to;
        screen_.AddStroke(kept);
    }
    void BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing) override {
        screen_.BeginEntity(pipe, ent, mode, Listing::Unlisted);
    }
    void EndEntity() override { screen_.EndEntity(); }
    void DropEntity() override { screen_.DropEntity(); }
    // A mark off the sheet counts as drawn, so that it is not drawn as strokes either.
    bool AddMark(Point at, MarkStyle style, int colour) override {
        return !sheet_.ContainsInPlan(at) || screen_.AddMark(at, style, colour);
    }
    void AddArea(FilledArea area, DrawMode mode) override {
        area.region.ClipToBox(sheet_);
        screen_.AddArea(std::move(area), mode);
    }
    void CloseHatch() override { screen_.CloseHatch(); }

private:
    // Borrowed: the screen's output must outlive this wrapper.
    PictureOutput& screen_;
    Box sheet_;
};

void AddLine(std::vector<Edge>& edges, Point from, Point to) { edges.push_back({from, to}); }

void DrawEdges(const std::vector<Edge>& edges, OutputTarget& output) {
    for (const auto& [from, to] : edges) output.AddStroke({.from = from, .to = to, .colour = FrameColour});
}

// A count of columns or rows below 1 is taken as 1, which leaves the sheet undivided in that
// direction.
SheetOutline PanedOutline(const PlotVars& plot, Point halfSize, double angle) {
    return {.halfSize = halfSize,
            .columns = std::max(plot.columns, 1),
            .rows = std::max(plot.rows, 1),
            .angle = angle,
            .marks = TheFrameOptions().paneMarks};
}

}  // namespace

FrameOptions& TheFrameOptions() {
    static FrameOptions options;
    return options;
}

// There is no upper limit: 150 makes the sheet larger than the window. The setting is asked for at
// each call, which is how SheetDisplay::Refresh notices a change.
int MultiLayoutPercentage() {
    const int percent = Read_Ini_Integer(PrinterSection, PercentageKey, FullWindow);
    return percent < 1 ? FullWindow : percent;
}

void SetMultiLayoutPercentage(int percent) { Write_Ini_Integer(PrinterSection, PercentageKey, percent); }

// Everything is laid out upright about the origin; `at` then turns each point and moves it to the
// centre, so the marks turn together with the sides.
std::vector<Edge> OutlineEdges(Point centre, const SheetOutline& outline) {
    const Point half = AtZ(outline.halfSize, 0);
    const auto at = [&](double x, double y) { return AtZ(centre, 0) + Turned({x, y, 0}, outline.angle); };
    const Point corners[] = {at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y), at(-half.x, half.y)};
    std::vector<Edge> edges;
    for (int i = 0; i < 4; ++i) AddLine(edges, corners[i], corners[(i + 1) % 4]);

    // Only the inner divisions are asked for, n from 1 to one less than the count. With a half
    // width of 10 and 4 columns they lie at -5, 0 and 5.
    const auto column = [&](int n) { return -half.x + 2 * half.x * n / outline.columns; };
    const auto row = [&](int n) { return -half.y + 2 * half.y * n / outline.rows; };
    switch (outline.marks) {
    // Crosses stand only where an inner column meets an inner row, so 3 columns and 1 row give
    // none, while Lines would give two lines. For a half size of 10 by 5 the arm is 0.02 * 2 * 5 =
    // 0.2.
    case PaneMarks::Crosses: {
        const double arm = CrossPart * 2 * std::min(half.x, half.y);
        for (int c = 1; c < outline.columns; ++c) {
            for (int r = 1; r < outline.rows; ++r) {
                AddLine(edges, at(column(c) - arm, row(r)), at(column(c) + arm, row(r)));
                AddLine(edges, at(column(c), row(r) - arm), at(column(c), row(r) + arm));
            }
        }
        break;
    }
    case PaneMarks::Lines:
        for (int c = 1; c < outline.columns; ++c) AddLine(edges, at(column(c), -half.y), at(column(c), half.y));
        for (int r = 1; r < outline.rows; ++r) AddLine(edges, at(-half.x, row(r)), at(half.x, row(r)));
        break;
    }
    return edges;
}

// The tighter direction decides the zoom. A window of 1000 by 800 and a frame of 40 by 20 give 25
// across and 40 up; at 80 percent the zoom is 25 * 0.8 = 20 and the origin (-25, -20), half of the
// 50 by 40 units that the window then shows. A frame side of zero counts as a ratio of 1. The
// window must not be zero, since its size is divided by the zoom.
SheetFit FitSheet(Point window, Point frame, int percent) {
    const double across = frame.x > 0 ? window.x / frame.x : 1;
    const double up = frame.y > 0 ? window.y / frame.y : 1;
    const double zoom = std::min(across, up) * std::max(percent, 1) / FullWindow;
    const Point half = AtZ(frame / 2, 0);
    return {.sheet = {Point{} - half, half}, .zoom = zoom, .origin = Point{} - AtZ(window / zoom / 2, 0)};
}

// The size follows from the detail's scale and the present printable area, not from the window
// corner stored in the detail's attributes, so a change of paper changes it.
Box DetailWindow(Drawing& drawing, const SavedViewRec& detail) {
    return {Corner(detail), Corner(detail) + SheetWindowSize(drawing, detail.scaleIndex)};
}

Box ShownBox(Drawing& drawing, const SavedViewRec& detail) {
    const ClipCube cube = ClipCubeOf(detail);
    const Box shown = cube.on ? cube.box : extents_dwg(drawing);
    if (shown.IsEmpty()) return shown;
    // The clip box and the drawing's extents are given in different coordinates, so each needs its
    // own matrix into the view.
    const Matrix full = cube.on ? detail.clipViewMatrix : detail.entityMatrix;
    Box seen;
    // All eight corners are carried over, as a turn can make any of them the outermost. A quarter
    // turn counterclockwise takes a plan box from (0, 0) to (4, 2) into one from (-2, 0) to (0,
    // 4), which the two extreme corners alone would not give in general.
    for (const double x : {shown.min.x, shown.max.x}) {
        for (const double y : {shown.min.y, shown.max.y}) {
            for (const double z : {shown.min.z, shown.max.z}) seen.Grow(xform_pnt({x, y, z}, full));
        }
    }
    return seen;
}

// The negative angle undoes the turn that DetailToSheet applies about the same centre.
Point DetailWindowCentre(Drawing& drawing, const SavedViewRec& detail) {
    const Point centre = AtZ(DetailWindow(drawing, detail).Centre(), 0);
    return xform_2d(centre, setrot_about(DetailRotationCentre(detail), Axis::Z, -DetailAngle(detail).value_or(0)));
}

// The factors apply from left to right: turn, bring the window's corner to the origin, scale, move
// to the sheet's corner. Without a turn, a window of 40 by 20 at (10, 20) and a sheet of 10 by 5
// at (-5, -2.5) take the point (30, 30) to (20, 10), then (5, 2.5), then (0, 0), the middle of
// both. A window side of zero leaves that direction unscaled.
Matrix DetailToSheet(const SavedViewRec& detail, const Box& window, const Box& sheet) {
    const Point size = window.Size();
    const Point factors{size.x > 0 ? sheet.Size().x / size.x : 1, size.y > 0 ? sheet.Size().y / size.y : 1, 1};
    const Matrix turn = setrot_about(DetailRotationCentre(detail), Axis::Z, DetailAngle(detail).value_or(0));
    return turn * settran(Point{} - AtZ(window.min, 0)) * setscale(factors) * settran(AtZ(sheet.min, 0));
}

namespace {

// The frame of what the detail shows, turned as the detail is, where it lands on the sheet.
void DrawDetailFrame(Drawing& drawing, const SavedViewRec& detail, const Box& sheet, OutputTarget& output) {
    const Box shown = ShownBox(drawing, detail);
    if (shown.IsEmpty()) return;
    const Box window = DetailWindow(drawing, detail);
    const Matrix onSheet = DetailToSheet(detail, window, sheet);
    // One factor serves both directions, because the window and the sheet are the same printable
    // area at two scales.
    const double factor = window.Size().x > 0 ? sheet.Size().x / window.Size().x : 1;
    const Point centre = xform_2d(AtZ(shown.Centre(), 0), onSheet);
    const double angle = DetailAngle(detail).value_or(0);
    // The size is that of the unturned box and OutlineEdges turns the sides; only the centre goes
    // through the whole matrix. With a factor of 0.25, a shown width of 16 becomes a half width of
    // 2.
    DrawEdges(OutlineEdges(centre, PanedOutline(drawing.Vars().plot, AtZ(shown.Size(), 0) * (factor / 2), angle)),
              output);
}

}  // namespace

bool DrawDetailContents(Drawing& drawing, const SavedViewRec& detail, const Box& sheet, PictureOutput& output) {
    TDrawingVars& vars = drawing.Vars();
    // Needs neither the layers nor the view of the detail, so it returns before either is touched.
    if (vars.plot.extentsOnly) {
        DrawDetailFrame(drawing, detail, sheet, output);
        return true;
    }
    // The detail shows its layers for the while, and the drawing gets its own back: no step, and nothing to save.
    const Unrecorded looking(drawing);
    const NoWorkWrites putBack(drawing.Store());
    const LayerChoice layers = CurrentLayerChoice(drawing);
    const Override quiet(vars.layers.redrawOnSwitch, false);
    // Runs before `quiet` ends, so putting the layers back causes no redraw on the switch.
    const Finally putLayersBack([&] { ApplyLayerChoice(drawing, layers); });

    // The pipe takes its matrices from the live view, so it must be built while the detail's view
    // is applied. The guard puts the view back as soon as the pipe exists, but the detail's layers
    // stay in force until the function ends, because the search for entities below depends on
    // them.
    DrawPipe pipe = [&] {
        const CurrentViewVars view = vars.view;
        const ViewMatrices matrices = CurrentMatrices(drawing);
        const Finally putViewBack([&] {
            vars.view = view;
            CurrentMatrices(drawing) = matrices;
            Events().viewChanged(drawing);
        });
        ApplySavedView(detail, WithPlotScale::No);
        ViewRestoreLayers(detail);
        return pipe_drawnotrack(drawing);
    }();
    const Box window = DetailWindow(drawing, detail);
    const Matrix onSheet = DetailToSheet(detail, window, sheet);
    // The strokes come out on the sheet, where the screen's pixels measure them.
    const View screen = CurrentView(drawing);
    pipe.view.window = sheet;
    pipe.view.scale = screen.scale;
    pipe.view.pixelSize = screen.pixelSize;
    // The matrix onto the sheet goes with its inverse, or with a default matrix if it has none.
    pipe.view.plot = {onSheet, matinvert(onSheet).value_or(Matrix{})};
    pipe.refXform = true;
    pipe.pollBreak = true;

    // The pipe only points to this local object, so the pipe must not be used beyond this
    // function.
    OnTheSheet clipped(output, sheet);
    pipe.output = &clipped;
    for (const TEntityRec& ent : Entities(AllLayersOn(drawing))) {
        draw_ent({pipe, DrawMode::Draw, pipe.view.matrices.entity, StyledSink()}, ent);
        // Leaves the loop instead of returning, so that the layer limits are forgotten after a
        // break as well.
        if (!pipe.KeepGoing()) break;
    }
    ForgetLayerLimits(drawing);
    return !pipe.Stopped();
}

void DrawSheet(Drawing& drawing, const SheetFit& fit) {
    // The display list holds the drawing, which a plan at any zoom would show again.
    DisplayListOf(drawing).Clear();
    Screen& screen = ScreenOf(drawing);
    // Must be set before ClearAndRegen, so that the call leaves the view blank for the sheet.
    screen.skipNextRegen = true;
    ClearAndRegen(drawing);

    const PlotVars& plot = drawing.Vars().plot;
    DrawEdges(OutlineEdges(fit.sheet.Centre(), PanedOutline(plot, fit.sheet.Size() / 2, 0)), screen.Output());

    // Registered before the details are drawn, so that clicks and hints find all of them even when
    // the user breaks off the drawing.
    ShowDetailsOnSheet(drawing, fit.sheet);
    for (const SavedViewRec& detail : SheetDetails(drawing, plot.currentSheet)) {
        if (!DrawDetailContents(drawing, detail, fit.sheet, screen.Output())) break;
    }
}

// The view and matrices are saved in the initialiser list, before Fit overwrites the live ones;
// Fit also reads the pan step from the saved view. The listeners are in place before the first
// Refresh.
SheetDisplay::SheetDisplay(Drawing& drawing)
    : drawing_(drawing), view_(drawing.Vars().view), matrices_(CurrentMatrices(drawing)) {
    CurrentMatrices(drawing) = {};
    Fit();
    // An undo only marks the sheet as outdated; the next Refresh draws it.
    undone_ = Events().undoWalked.Listen([this](Drawing& walked) {
        if (&walked == &drawing_) Outdate();
    });
    // A resize or a zoom has drawn the drawing itself over the sheet.
    regenerated_ = ScreenOf(drawing).regenerated.Listen([this] {
        // DrawSheet itself clears and regenerates the screen. Without this test that would lead
        // back into Refresh while the sheet is being drawn.
        if (drawingSheet_) return;
        Outdate();
        Refresh();
    });
    Refresh();
}

// Keeps the percentage, scale and window size that the fit was made from; Refresh compares them
// with the present ones to decide whether to fit again.
void SheetDisplay::Fit() {
    fitPercent_ = MultiLayoutPercentage();
    fitScale_ = drawing_.Vars().plot.scaleIndex;
    fitWindow_ = drawing_.Get<Viewport>().SizeAt(1);
    fit_ = FitSheet(drawing_.Get<Viewport>().SizeAt(1), SheetWindowSize(drawing_, fitScale_), fitPercent_);
    drawing_.Vars().view = {
        .originX = fit_.origin.x, .originY = fit_.origin.y, .zoom = fit_.zoom, .panStep = view_.panStep};
    Events().viewChanged(drawing_);
}

// The regeneration listener goes first. The ClearAndRegen at the end would otherwise reach it and
// draw the sheet again over the restored drawing, as members are destroyed only after this body.
SheetDisplay::~SheetDisplay() {
    regenerated_ = nullptr;
    drawing_.Vars().view = view_;
    CurrentMatrices(drawing_) = matrices_;
    Events().viewChanged(drawing_);
    ShowDetailsOnDrawing(drawing_);
    ClearAndRegen(drawing_);
}

// The fit comes before the signature, which holds the view's origin and zoom. Outdate works by
// emptying the kept text, which no signature equals, since a signature is never empty.
void SheetDisplay::Refresh() {
    if (fitPercent_ != MultiLayoutPercentage() || fitScale_ != drawing_.Vars().plot.scaleIndex ||
        fitWindow_ != drawing_.Get<Viewport>().SizeAt(1)) {
        Fit();
    }
    std::string now = Signature();
    if (now == shown_) return;
    const Override drawing(drawingSheet_, true);
    DrawSheet(drawing_, fit_);
    shown_ = std::move(now);
}

// Whatever is left out of this text cannot cause a redraw by itself. The entities are not in it,
// so a caller that adds some has to call Outdate. The bar starts a detail and the comma a layer,
// which keeps neighbouring numbers from running together.
std::string SheetDisplay::Signature() const {
    const TDrawingVars& vars = drawing_.Vars();
    const Viewport& viewport = drawing_.Get<Viewport>();
    std::string signature =
        fmt::format("{} {} {} {} {} {} {} {} {} {} {}", vars.plot.currentSheet, vars.plot.columns, vars.plot.rows,
                    vars.plot.extentsOnly, TheFrameOptions().paneMarks == PaneMarks::Lines, vars.view.originX,
                    vars.view.originY, vars.view.zoom, viewport.width, viewport.height, vars.lists.scales.count);
    for (const SavedViewRec& detail : SheetDetails(drawing_, vars.plot.currentSheet)) {
        const ClipCube cube = ClipCubeOf(detail);
        signature += fmt::format("|{} {} {} {} {} {} {} {} {} {} {}", detail.addr.page, detail.addr.offset,
                                 detail.originX, detail.originY, detail.scaleIndex, DetailAngle(detail).value_or(0),
                                 cube.on, cube.box.min.x, cube.box.max.x, detail.curLayer.page, detail.curLayer.offset);
        for (const lgl_addr layer : ViewLayers(detail)) signature += fmt::format(",{}.{}", layer.page, layer.offset);
    }
    return signature;
}

}  // namespace zk
