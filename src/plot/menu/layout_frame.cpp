// The layout frame: the sheet at a detail's scale, which the user places over the drawing to choose what the detail
// shows. Page Up and Page Down change the scale, the arrow keys the edge or middle that the cursor holds, and the
// sheet's other details show where they lie.
#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/units/formats.h"
#include "display/output/screen_output.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "edit2d/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/selection_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/navigation/pan_zoom.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/status/coordinates.h"
#include "geometry/angles.h"
#include "geometry/plan/clip.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/sheet_view.h"
#include "plot/layout/sheets.h"
#include "plot/menu/messages.h"
#include "plot/menu/plot_frame.h"
#include "plot/menu/states.h"
#include "plot/messages.h"
#include "plot/plotting.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

constexpr int Centre = 2;  // of either anchor: the middle of the frame

// Left and Right move the held point along the frame, Up and Down across it: from an edge to the middle, and from
// the middle or the other edge to that edge.
int Nudged(int code, int towards) { return code == 1 - towards ? Centre : towards; }

// The view, the layers and the plot's turn from before a detail's own were shown, put back when the frame is left.
class KeptView {
public:
    explicit KeptView(Drawing& drawing)
        : drawing_(drawing),
          view_(drawing.Vars().view),
          matrices_(CurrentMatrices(drawing)),
          layers_(CurrentLayerChoice(drawing)),
          plot_(drawing.Vars().plot) {}
    ~KeptView() {
        PlotVars& plot = drawing_.Vars().plot;
        plot.rotated = plot_.rotated;
        plot.rotation = plot_.rotation;
        plot.rotationCentre = plot_.rotationCentre;
        drawing_.Vars().view = view_;
        CurrentMatrices(drawing_) = matrices_;
        const Override quiet(drawing_.Vars().layers.redrawOnSwitch, false);
        ApplyLayerChoice(drawing_, layers_);
        Events().viewChanged(drawing_);
        ClearAndRegen(drawing_);
    }
    KeptView(const KeptView&) = delete;
    KeptView& operator=(const KeptView&) = delete;

private:
    Drawing& drawing_;
    CurrentViewVars view_;
    ViewMatrices matrices_;
    LayerChoice layers_;
    PlotVars plot_;
};

// The drawing follows the cursor under the frame, which stays where it lies.
class DrawingUnderFrameDrag final : public Drag {
public:
    DrawingUnderFrameDrag(TModeRec drawing, Point held, SheetOutline outline, Point centre, std::vector<Edge> others)
        : Drag(DragMode::PlotDetail),
          entities_(std::move(drawing), held),
          frame_(outline, centre, {}, SheetOutlineDrag::Follows::No, {}, std::move(others)) {}
    void Draw(Point cursor) const override {
        entities_.Draw(cursor);
        frame_.Draw(cursor);
    }

private:
    MoveSelectionDrag entities_;
    SheetOutlineDrag frame_;
};

class LayoutFrameState final : public Command {
public:
    explicit LayoutFrameState(LayoutFrameArgs& args) : args_(args), drawing_(CurrentDrawing()) {
        detail_ = args.detail ? ReadSavedView(drawing_, args.detail) : std::nullopt;
        scale_ = detail_ ? detail_->scaleIndex : drawing_.Vars().plot.scaleIndex;
        if (detail_) anchor_ = AnchorOf(*detail_, {Centre, Centre});
        if (drawing_.Vars().plot.frameFromExtents) extents_ = ViewedBox(drawing_, extents_dwg(drawing_));
    }

private:
    Next Prompt() override {
        if (!std::exchange(shown_, true)) ShowTheSheetHere();
        ShowFrameScale(drawing_, scale_);
        const SheetOutline outline = OutlineOf(drawing_, FrameSize());
        if (DragsDrawing()) {
            SetDrag<DrawingUnderFrameDrag>(AllLayersOn(drawing_), StillHeldPoint(), outline, StillCentre(),
                                           std::vector<Edge>{});
        } else {
            const Point shift = FrameSize() / 2 - HeldOffset();
            SetDrag<SheetOutlineDrag>(outline, extents_ || detail_ ? StillCentre() : Point{}, std::vector<Edge>{},
                                      SheetOutlineDrag::Follows::Yes, Turned(AtZ(shift, 0), outline.angle));
        }

        PlotVars& plot = drawing_.Vars().plot;
        FrameOptions& options = TheFrameOptions();
        bool& clipExtents = ClipSwitch(ClipSetting::Extents);
        const auto clipTo = [&clipExtents](bool on) {
            clipExtents = on;
            SaveClipSetting(ClipSetting::Extents);
            WrtReport(GetMsg(on ? msg::ClipExtentsOn : msg::ClipExtentsOff));
        };
        Menu keys(lbl::LayoutTitle);
        if (!plot.frameFromExtents) keys.Act(Key::F1, lbl::Remeasure, [this] { FrameFromExtents(); });
        keys.Act(
                Key::F2, lbl::FrameFromExtents,
                [this] {
                    PlotVars& vars = drawing_.Vars().plot;
                    ToggleWithMsg(vars.frameFromExtents, msg::FrameFromExtentsOn, msg::FrameFromExtentsOff);
                    if (vars.frameFromExtents) return FrameFromExtents();
                    extents_.reset();
                },
                SwitchLook(plot.frameFromExtents))
            .Act(
                Key::F3, lbl::InsertionPoint, [this] { return ToggleInsertionPoint(); },
                SwitchLook(anchor_.insertion.has_value()))
            .Toggle(Key::F4, lbl::PaneSnap, options.paneSnap, msg::PaneSnapOn, msg::PaneSnapOff);
        if (plot.columns > 1 || plot.rows > 1) {
            keys.Choice(Key::F6, lbl::PaneLines, options.paneMarks, PaneMarks::Lines)
                .Choice(Key::F7, lbl::PaneCrosses, options.paneMarks, PaneMarks::Crosses);
        }
        keys.Act(
                Key::F9, lbl::ClipExtents, [clipTo] { clipTo(true); }, SwitchLook(clipExtents))
            .Act(
                Key::F10, lbl::AllExtents, [clipTo] { clipTo(false); }, SwitchLook(!clipExtents))
            .Act(
                Key::ShiftF2, lbl::RotatePlot, [this] { return ToggleRotation(); }, SwitchLook(plot.rotated))
            .Act(
                Key::ShiftF5, lbl::DragFrame,
                [this] {
                    bool& drags = drawing_.Vars().plot.dragEntities;
                    drags = !drags;
                    WrtReport(GetMsg(drags ? msg::DrawingDragged : msg::FrameOutlineDragged));
                },
                SwitchLook(!plot.dragEntities))
            .On(Key::PageUp, [this] { ChangeScale(+1); })
            .On(Key::PageDown, [this] { ChangeScale(-1); })
            .On(Key::WheelForward, [this] { ChangeScale(+1); })
            .On(Key::WheelBackward, [this] { ChangeScale(-1); })
            .Exit([this] {
                KeepScale();
                return Next::Return();
            });
        if (!anchor_.insertion) {
            keys.On(Key::Left, [this] { anchor_.horizontal = Nudged(anchor_.horizontal, 0); })
                .On(Key::Right, [this] { anchor_.horizontal = Nudged(anchor_.horizontal, 1); })
                .On(Key::Up, [this] { anchor_.vertical = Nudged(anchor_.vertical, 0); })
                .On(Key::Down, [this] { anchor_.vertical = Nudged(anchor_.vertical, 1); });
        }
        return AskPoint(keys, msg::PlaceDetailFrame, [this](Point at) {
            Place(at);
            return Next::Return();
        });
    }

    // The sheet's printable area at the scale, in the drawing, or the drawing's extents as the view shows them.
    Point FrameSize() const { return extents_ ? extents_->Size() : SheetWindowSize(drawing_, scale_); }

    void FrameFromExtents() {
        extents_ = ViewedBox(drawing_, extents_dwg(drawing_));
        if (!extents_) wrterri(msg::NoExtentsForFrame);
    }

    // A perspective has no plan in which the drawing could follow the cursor.
    bool DragsDrawing() const { return drawing_.Vars().plot.dragEntities && !CurrentView(drawing_).IsPerspective(); }

    // Where the frame stays while the drawing follows the cursor: where the detail lies, over the drawing's extents,
    // or in the middle of the window.
    Point StillCentre() const {
        if (detail_) return Point{detail_->originX, detail_->originY} + FrameSize() / 2;
        if (extents_) return extents_->Centre();
        return AtZ(CurrentView(drawing_).window.Centre(), 0);
    }
    Point StillHeldPoint() const { return StillCentre() - FrameSize() / 2 + HeldOffset(); }

    // Leaving an edited detail, it keeps the scale that Page Up and Page Down chose.
    void KeepScale() {
        if (!detail_ || scale_ == detail_->scaleIndex) return;
        std::optional<SavedViewRec> view = ReadSavedView(drawing_, detail_->addr);
        if (!view) return;
        view->scaleIndex = scale_;
        if (view_update(*view)) AddDetailRect(drawing_, view->addr);
    }

    void ChangeScale(int by) {
        const int next = scale_ + by;
        if (next >= 1 && next <= drawing_.Vars().lists.scales.count) scale_ = next;
    }

    // From the window's lower left corner to what the cursor holds: an edge or the middle of the frame, or the
    // insertion point where it lies in the detail's window now. A new detail's window lies about the origin.
    Point HeldOffset() const {
        if (!anchor_.insertion) return AnchorOffset(anchor_, FrameSize());
        const Point origin = detail_ ? Point{detail_->originX, detail_->originY} : Point{} - FrameSize() / 2;
        return *anchor_.insertion - origin;
    }

    // Turned on, the whole drawing shows, and the point picked in it is held from then on.
    Next ToggleInsertionPoint() {
        if (anchor_.insertion) {
            anchor_.insertion.reset();
            return Prompt();
        }
        ClearRubberBand();
        ZoomToExtents(drawing_);
        return AskPoint(Menu(lbl::InsertionPoint).Exit([] {}), msg::PickInsertionPoint, [this](Point at) {
            anchor_.insertion = Point{at.x, at.y};
        });
    }

    // Turned on, the plot takes an angle; turned off, the frame lies square again.
    Next ToggleRotation() {
        PlotVars& plot = drawing_.Vars().plot;
        plot.rotated = !plot.rotated;
        WrtReport(GetMsg(plot.rotated ? msg::PlotRotationOn : msg::PlotRotationOff));
        if (!plot.rotated) return Prompt();
        return AskAngle(msg::EnterRotateAngle, plot.rotation,
                        [this](double angle) { drawing_.Vars().plot.rotation = angle; });
    }

    // An edited detail shows in its own view, layers and turn, zoomed so that its window fills the screen as the sheet
    // does; the sheet's other details are drawn where they lie on it, or on a new detail's frame in the middle.
    void ShowTheSheetHere() {
        if (detail_) {
            kept_.emplace(drawing_);
            PlotVars& plot = drawing_.Vars().plot;
            const std::optional<double> angle = DetailAngle(*detail_);
            plot.rotated = angle.has_value();
            plot.rotation = angle.value_or(0);
            plot.rotationCentre = DetailRotationCentre(*detail_);
            ApplySavedView(*detail_, WithPlotScale::No);
            {
                const Override quiet(drawing_.Vars().layers.redrawOnSwitch, false);
                ViewRestoreLayers(*detail_);
            }
            const Box window = DetailWindow(drawing_, *detail_);
            const SheetFit fit = FitSheet(drawing_.Get<Viewport>().SizeAt(1), window.Size(), MultiLayoutPercentage());
            const Point origin = DetailWindowCentre(drawing_, *detail_) + fit.origin;
            CurrentViewVars& view = drawing_.Vars().view;
            view.originX = origin.x;
            view.originY = origin.y;
            view.zoom = fit.zoom;
            view.scaleIndex = 0;
            Events().viewChanged(drawing_);
            ClearAndRegen(drawing_);
        }
        if (!drawing_.Vars().plot.showOtherDetails) return;
        const Point half = FrameSize() / 2;
        const Box sheet = detail_ ? DetailWindow(drawing_, *detail_) : Box{StillCentre() - half, StillCentre() + half};
        for (const SavedViewRec& other : SheetDetails(drawing_, drawing_.Vars().plot.currentSheet)) {
            if (detail_ && other.addr == detail_->addr) continue;
            if (!DrawDetailContents(drawing_, other, sheet, ScreenOf(drawing_).Output())) break;
        }
    }

    // With pane snap, the held point lands on the sheet's columns and rows, counted from the detail's window.
    Point Snapped(Point at) const {
        const PlotVars& plot = drawing_.Vars().plot;
        if (!TheFrameOptions().paneSnap || (plot.columns <= 1 && plot.rows <= 1)) return at;
        const Point pane{FrameSize().x / std::max(plot.columns, 1), FrameSize().y / std::max(plot.rows, 1)};
        const Point from = detail_ ? Point{detail_->originX, detail_->originY} : Point{};
        const auto step = [](double value, double start, double size) {
            return size > 0 ? start + std::round((value - start) / size) * size : value;
        };
        return {step(at.x, from.x, pane.x), step(at.y, from.y, pane.y), at.z};
    }

    // With the drawing following the cursor, the point that the still frame holds has moved by as much as the cursor
    // from the frame's held point, the other way.
    void Place(Point at) {
        const Point held = DragsDrawing() ? StillHeldPoint() * 2 - AtZ(at, 0) : at;
        const Point origin = Snapped(held) - HeldOffset();
        args_.origin = Point{origin.x, origin.y};
        args_.scaleIndex = scale_;
        args_.anchor = anchor_;
        if (!detail_) return;
        PlaceDetail(drawing_, detail_->addr, {.origin = *args_.origin, .scaleIndex = scale_, .anchor = anchor_});
    }

    LayoutFrameArgs& args_;
    Drawing& drawing_;
    std::optional<SavedViewRec> detail_;
    int scale_ = 1;
    DetailAnchor anchor_{Centre, Centre};
    std::optional<Box> extents_;  // the frame is theirs, in place of the paper's
    bool shown_ = false;
    std::optional<KeptView> kept_;  // while an edited detail's view is shown
    Finally<void (*)()> clear_{[] { ClearRubberBand(); }};
    Finally<void (*)()> scaleShown_{[] { ShowCoordText({}); }};  // by ShowFrameScale
};

}  // namespace

void RegisterLayoutFrame() { RegisterState<LayoutFrameState, LayoutFrameArgs>(StateId::LayoutFrame); }

}  // namespace zk
