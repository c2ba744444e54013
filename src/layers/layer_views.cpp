/*
 * Draws the entities of one layer, or of one layer file, into the view and then gives the view its
 * former place and projection back. ViewLayerFile and ViewLayer first check that there is
 * something to show, then build a ShowingAlone, which prepares the view, and draw through a pipe
 * of the drawing. When they return, the destructor of ShowingAlone resets the view variables
 * without a redraw, so the picture keeps what was drawn.
 */
#include "layers/layer_views.h"

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/navigation/pan_zoom.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/views/current_view.h"
#include "kernel/records/events.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/messages.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

void Restore(Drawing& drawing, const SavedViewPlace& saved) {
    CurrentViewVars& view = drawing.Vars().view;
    view.originX = saved.originX;
    view.originY = saved.originY;
    view.zoom = saved.zoom;
    view.scaleIndex = saved.scaleIndex;
    Events().viewChanged(drawing);  // takes the window back without drawing it again
}

// In plan, fitted when asked, and put back as it was whatever happens; what was drawn stays in the picture.
class ShowingAlone {
public:
    ShowingAlone(Drawing& drawing, const Box& extents, bool fit, bool clear, double percentage)
        : drawing_(drawing), projection_(drawing.Vars().view.projection) {
        if (projection_ != ProjectionKind::Plan) SetViewProjection(drawing, ProjectionKind::Plan, Redraw::No);
        if (fit) saved_ = FitViewSaving(drawing, WithViewMargin(extents, percentage));
        if (clear) ScreenOf(drawing).ClearViewArea();
    }
    // Undoes the constructor's steps in reverse: the saved place was taken in plan, so it is
    // restored before the former projection comes back.
    ~ShowingAlone() {
        if (saved_) Restore(drawing_, *saved_);
        if (projection_ != ProjectionKind::Plan) SetViewProjection(drawing_, projection_, Redraw::No);
    }
    ShowingAlone(const ShowingAlone&) = delete;
    ShowingAlone& operator=(const ShowingAlone&) = delete;

private:
    Drawing& drawing_;
    const ProjectionKind projection_;
    // Empty when no fit was asked for, and then the destructor leaves the place of the view alone.
    std::optional<SavedViewPlace> saved_;
};

}  // namespace

LayerViewOptions& TheLayerViewOptions() {
    static LayerViewOptions options;
    return options;
}

Box WithViewMargin(const Box& extents, double percentage) {
    if (percentage < LeastViewPercentage || extents.IsEmpty()) return extents;
    // The cap at 100 keeps `widen` from falling below 0, which would shrink the box: 150 counts as
    // 100 and widens by nothing.
    const double widen = 1 - std::min(percentage, MostViewPercentage) / 100;
    const Point size = extents.Size();
    Box widened = extents;
    widened.min.x -= widen * size.x;
    widened.min.y -= widen * size.y;
    widened.max.x += widen * size.x;
    widened.max.y += widen * size.y;
    return widened;
}

SavedViewPlace FitViewSaving(Drawing& drawing, const Box& box) {
    // A reference to the live variables, so the four values are copied out before ZoomToBox
    // changes them.
    const CurrentViewVars& view = drawing.Vars().view;
    const SavedViewPlace saved{
        .originX = view.originX, .originY = view.originY, .zoom = view.zoom, .scaleIndex = view.scaleIndex};
    ZoomToBox(drawing, box);
    return saved;
}

void ViewLayerFile(Drawing& drawing, const FilePath& name, bool fit, bool clear, double percentage) {
    const auto file = OpenLayerFile(name);
    if (!file) return wrterr(GetMsg(file.error()) + FromUtf8(name.native()));
    const LayerFileHeader& header = file->header;
    // Checked before the view is touched, so a file without entities leaves the picture alone.
    if (!header.entities.first) return wrterri(msg::LayerFileHoldsNothing);

    // Declared before the pipe and so destroyed after it: the view goes back only once drawing has
    // ended.
    const ShowingAlone showing(drawing, {header.minPnt, header.maxPnt}, fit, clear, percentage);
    DrawPipe pipe = pipe_draw(drawing);
    pipe.pollBreak = true;
    const TimeStampUpdate update;
    // The entities come from the file's own drawing while the pipe draws into `drawing`, so `file`
    // has to live until the loop ends.
    for (const TEntityRec& ent : EntityChain(*file->drawing, header.entities.first)) {
        DrawEntRec(pipe, ent, DrawMode::Draw, Listing::Unlisted);
        if (pipe.Stopped() || BreakRequested() != Break::None) break;
    }
}

void ViewLayer(Drawing& drawing, lgl_addr address, bool fit, bool clear, double percentage) {
    const TLayerRec layer = GetLayerChecked(drawing, address);
    if (!layer.entities.first) return wrterri(msg::LayerHoldsNothing);

    const ShowingAlone showing(drawing, {layer.minPnt, layer.maxPnt}, fit, clear, percentage);
    DrawPipe pipe = pipe_draw(drawing);
    pipe.pollBreak = true;
    TModeRec search = mode_init(drawing);
    // Limits the search to this layer before the pipe draws what it finds. There is no loop here
    // to test for a break, which is left to the pipe.
    mode_1lyr(search, address);
    DrawModeEntities(pipe, search, DrawMode::Draw, Listing::Unlisted);
}

}  // namespace zk
