// Placing the sheet on the drawing: the view zooms out until the sheet fits, and a click puts the sheet's middle there.
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/messages.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/menu/plot_frame.h"
#include "plot/menu/states.h"
#include "plot/messages.h"
#include "plot/setup/drawing_setup.h"

namespace zk {
namespace {

constexpr int CountDigits = 3;
constexpr double Percent = 100;

// The sheet size of the last placement, for as long as the program runs: a sheet that stays the same needs no redraw.
SheetSize& RememberedSheet() {
    static SheetSize sheet;
    return sheet;
}

// Prompt shows whatever step_ names. The F1 and F2 handlers only set step_, so the question itself
// comes with the next Prompt, and Changed leads back to the sheet under the cursor.
class FramePlacementState final : public Command {
public:
    explicit FramePlacementState(FramePlacementArgs& args)
        : args_(args), drawing_(CurrentDrawing()), saved_(drawing_.Vars().view) {
        const SheetSize sheet = GetSheetSize(drawing_.Vars().plot, PrintSetupOf(drawing_));
        // Another sheet size than last time makes the frame on the screen stale; clearing
        // frameShown forces the redraw in Show.
        if (sheet != RememberedSheet()) {
            RememberedSheet() = sheet;
            args_.changed = true;
            args_.frameShown = false;
        }
        sheet_ = sheet;
    }

    ~FramePlacementState() override { ClearRubberBand(); }

private:
    enum class Step { Show, Zoom, Columns, Rows };

    Next Prompt() override {
        PlotVars& plot = drawing_.Vars().plot;
        switch (step_) {
        case Step::Zoom:
            wrtlvli(lbl::ZoomPercent);
            return AskInteger(msg::EnterZoomPercent, plot.zoomPercent, CountDigits, [this](int percent) {
                if (percent <= 0) return;  // asked again, with the value from before
                drawing_.Vars().plot.zoomPercent = percent;
                Changed();
            });
        case Step::Columns:
            wrtlvli(lbl::Divisions);
            return AskInteger(msg::EnterColumns, plot.columns, CountDigits, [this](int columns) {
                // Zero or less becomes one column. The redraw waits for the rows, so that both
                // answers share one call of Changed.
                drawing_.Vars().plot.columns = std::max(columns, 1);
                step_ = Step::Rows;
            });
        case Step::Rows:
            wrtlvli(lbl::Divisions);
            return AskInteger(msg::EnterRows, plot.rows, CountDigits, [this](int rows) {
                drawing_.Vars().plot.rows = std::max(rows, 1);
                Changed();
            });
        case Step::Show: break;
        }
        return Show();
    }

    void Leave() override { ClearRubberBand(); }

    Next Show() {
        PlotVars& plot = drawing_.Vars().plot;
        const Point size = SheetOnDrawing(drawing_, sheet_);
        // Comes before the test below, because ZoomOnto sets redraw_ when it changes the view.
        ZoomOnto(size);
        if (!args_.frameShown || redraw_) {
            Screen& screen = ScreenOf(drawing_);
            // Has to be set before ClearAndRegen. With extentsOnly on, the box of the drawing's
            // extents goes into the drag further down as edges.
            screen.skipNextRegen = plot.extentsOnly;
            ClearAndRegen(drawing_);
            // Kept in the arguments, not in the state, so it outlives this object for whoever
            // holds them.
            args_.frameShown = true;
            redraw_ = false;
        }

        Menu menu;
        menu.Act(Key::F1, lbl::ZoomPercent, [this] { step_ = Step::Zoom; })
            .Act(Key::F2, lbl::Divisions, [this] { step_ = Step::Columns; })
            .Act(
                Key::F3, lbl::ExtentsOnly,
                [this] {
                    ToggleWithMsg(drawing_.Vars().plot.extentsOnly, msg::ExtentsOnlyOn, msg::ExtentsOnlyOff);
                    Changed();
                },
                SwitchLook(plot.extentsOnly));
        // Measuring again is offered only while the extents are what the user sees.
        if (plot.extentsOnly) {
            menu.Act(Key::F4, lbl::Remeasure, [this] {
                wrtmsgi(msg::MeasuringExtents);
                minmax_fixall(drawing_);
                Changed();
            });
        }
        menu.Exit();

        ShowPaperSize(drawing_, sheet_);
        wrtlvl(GetMsg(msg::PlacingTheSheet));
        std::vector<Edge> extents;
        if (plot.extentsOnly) extents = ViewedBoxEdges(drawing_, extents_dwg(drawing_));
        // The frame's centre is stored in the plot's coordinates, while the outline and the cursor
        // work in the drawing's. It is converted here on the way out and in the click handler on
        // the way back.
        SetDrag<SheetOutlineDrag>(OutlineOf(drawing_, size), PlotToDrawing(drawing_, FrameCentre(drawing_)),
                                  std::move(extents));
        return AskPoint(menu, msg::PlaceTheSheet, [this](Point p) {
            StoreFrameCentre(drawing_, DrawingToPlot(drawing_, p));
            return Next::Return();
        });
    }

    // Back to the view of the start, which the zoom below then changes again.
    void Changed() {
        drawing_.Vars().view = saved_;
        args_.changed = true;
        // Also carries ZoomOnto past its early return, which matters because the view has just
        // been put back to saved_ and has to be fitted anew.
        redraw_ = true;
        step_ = Step::Show;
    }

    // Fits the sheet into the window, scales that by the user's percentage and centres the view on
    // the frame. Each fit starts from the window's size at zoom 1, so percentages do not build up
    // from one answer to the next.
    void ZoomOnto(Point sheet) {
        CurrentViewVars& view = drawing_.Vars().view;
        const Viewport& viewport = drawing_.Get<Viewport>();
        const Point window = viewport.SizeAt(1);
        // The tighter side decides: a window of 640 by 480 and a sheet of 320 by 320 give 2 and
        // 1.5, so 1.5 is taken, and at 80 percent the zoom becomes 1.2.
        const double fit = std::min(window.x / sheet.x, window.y / sheet.y);  // on any shape of window
        const double zoom = fit * std::max(drawing_.Vars().plot.zoomPercent, 1) / Percent;
        // An exact comparison will do, since the same sheet, window and percentage yield the same
        // number again. Without this return each prompt would announce a new view and redraw.
        if (zoom == view.zoom && !redraw_ && args_.frameShown) return;

        // Half the window, measured at the new zoom, back from the frame's centre, which puts that
        // centre in the middle of the window.
        const Point origin = PlotToDrawing(drawing_, FrameCentre(drawing_)) - viewport.SizeAt(zoom) / 2;
        view.originX = origin.x;
        view.originY = origin.y;
        view.zoom = zoom;
        // Scales of the list count from 1, so 0 says that this fitted zoom is none of them.
        view.scaleIndex = 0;
        Events().viewChanged(drawing_);
        redraw_ = true;
    }

    FramePlacementArgs& args_;
    // Must stay declared above saved_, whose initial value is read through it.
    Drawing& drawing_;
    // The view from before the first zoom. Only Changed puts it back; leaving this state, by a
    // click or by Exit, keeps the fitted view.
    CurrentViewVars saved_;
    SheetSize sheet_;
    Step step_ = Step::Show;
    bool redraw_ = false;
};

}  // namespace

// The class is local to this file, so other code reaches it through the id that is tied to it
// here.
void RegisterFramePlacement() { RegisterState<FramePlacementState, FramePlacementArgs>(StateId::FramePlacement); }

}  // namespace zk
