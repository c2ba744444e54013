/*
 * Draws a stored view into an ImageCanvas by lending it to the drawing. A ViewLoan makes it the
 * current view, in a viewport of the picture's size; ordinary regeneration, shading or entity
 * drawing then runs, and the loan's destructor puts the drawing's own state back. The loan must
 * therefore exist before the current view is read and last until the drawing is done.
 */
#include "display/view_picture.h"

#include <algorithm>

#include "display/draw_entity.h"
#include "display/output/canvas_output.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "display/shading/shade_view.h"
#include "kernel/journal/journal.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/view.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

// Makes the stored view the drawing's for as long as it lives, in a viewport of the picture's size, with every pipe
// of the drawing leading into the picture.
class ViewLoan : Pinned {
public:
    // The initialisers copy the view, layers, plot scale and viewport before the body changes any
    // of them; the destructor restores from these copies.
    ViewLoan(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture)
        : drawing_(*view.drawing),
          scope_(drawing_),
          pause_(drawing_),
          before_(view_getcurr(drawing_)),
          layers_(CurrentLayerChoice(drawing_)),
          plotScale_(drawing_.Vars().plot.scaleIndex),
          viewport_(drawing_.Get<Viewport>()) {
        // The picture shows what the framing area would, at the zoom that makes it fit.
        Viewport& viewport = drawing_.Get<Viewport>();
        viewport.width = picture.Bounds().right;
        viewport.height = picture.Bounds().top;
        // A picture 512 wide for a framing of 1024 gives 0.5, so a view at zoom 2 and factor 1 is
        // lent at scale 1. Only the width counts, and a framing width of zero is taken as 1.
        const double fit = double(picture.Bounds().right) / std::max(1, framing.width);

        SavedViewRec lent = view;
        // The scale worked out below already includes the listed zoom, so the index into the list
        // is cleared in the copy.
        lent.scaleIndex = 0;
        lent.scale = ZoomOf(view) * framing.scaleFactor * fit;
        ApplySavedView(lent, WithPlotScale::No);
        // A view that lists no layers leaves the current ones as they are.
        if (view.layers.first) ViewRestoreLayers(view);
        drawing_.Vars().plot.scaleIndex = plotScale_;

        // As the screen maps its view; the picture is the viewport now.
        const View shown = CurrentView(drawing_);
        const Box window{shown.window.min, shown.scr_to_drw({double(viewport.width), double(viewport.height)})};
        const Point origin = shown.drw_to_scr({});
        const DeviceMapping mapping{window,   picture.Bounds(), shown.scale, shown.scale * shown.viewport.aspect,
                                    origin.x, origin.y};
        output_.emplace(picture, mapping, PaintStyle{.background = ScreenBackground()});
        // Made after the output that it leads to, and taken down before it.
        redirection_.emplace(drawing_, *output_);
    }

    ~ViewLoan() {
        redirection_.reset();
        output_.reset();
        // The viewport goes back before the view, so that the view is applied at the window's own
        // size. The scope and the pause are members and still hold here, which keeps the restoring
        // out of the journal too.
        drawing_.Get<Viewport>() = viewport_;
        ApplySavedView(before_, WithPlotScale::No);
        ApplyLayerChoice(drawing_, layers_);
        drawing_.Vars().plot.scaleIndex = plotScale_;
        if (Screen* screen = drawing_.Find<Screen>()) screen->RecalcViewWindow();
    }

private:
    // As applying the view would make it.
    double ZoomOf(const SavedViewRec& view) const {
        // A listed zoom wins, then the view's own scale if positive, then the drawing's zoom,
        // which is still the one from before the loan because this runs ahead of ApplySavedView.
        const std::optional<double> listed = ListedZoom(drawing_.Vars().lists.scales, view.scaleIndex);
        return listed.value_or(view.scale > 0 ? view.scale : drawing_.Vars().view.zoom);
    }

    Drawing& drawing_;
    ScopedDrawing scope_;
    Unrecorded pause_;
    SavedViewRec before_;
    LayerChoice layers_;
    int plotScale_;
    Viewport viewport_;
    std::optional<CanvasOutput> output_;
    std::optional<Redirection> redirection_;
};

}  // namespace

void DrawViewPicture(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture) {
    picture.FillRect(picture.Bounds(), {.colour = ScreenBackground()});
    const ViewLoan loan(view, framing, picture);
    RegenView(*view.drawing, {.showLayers = false});
}

void ShadeViewPicture(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture) {
    const ViewLoan loan(view, framing, picture);
    Drawing& drawing = *view.drawing;
    const View shown = CurrentView(drawing);
    // The loan has set the viewport to the picture's size, so the pixels correspond one to one.
    // The buffer starts in the background colour, and the picture needs no filling first.
    ZBuffer buffer = ViewBuffer(shown);
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, Scan::LayersOn);
    // An interrupted shading is copied as far as it got.
    static_cast<void>(ShadeView(drawing, shown, mode, buffer));
    const auto from = buffer.Picture().Pixels();
    const auto to = picture.Pixels();
    // The buffer has at least one pixel each way, so for an empty picture the smaller count keeps
    // the copy from writing anything.
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

void DrawEntityInViewPicture(const SavedViewRec& view, const ViewFraming& framing, ImageCanvas& picture,
                             const TEntityRec& ent, DrawMode mode) {
    // The picture is not cleared, so the entity lands over what is there.
    const ViewLoan loan(view, framing, picture);
    DrawPipe pipe = pipe_drawnotrack(*view.drawing);
    DrawEntRec(pipe, ent, mode, Listing::Unlisted);
}

}  // namespace zk
