/*
 * Draws a symbol's entities into an off-screen image, either in plan or turned for an isometric
 * view. The extents are turned first where needed, then squared about their middle and mapped onto
 * the canvas inside its margin, so that the symbol keeps its proportions. A symbol file is loaded
 * first and then goes the same way.
 */
#include "widgets/symbol_preview.h"

#include <numbers>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/dispatch/draw_ent.h"
#include "display/output/canvas_output.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "platform/canvas/image_canvas.h"
#include "platform/desktop.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr Rgb Paper{255, 255, 255};
constexpr int Margin = 5;

// Corner to corner along the cube's diagonal: a quarter turn about z by half, then the angle whose cosine is 1/sqrt 3.
Matrix IsometricTurn(const Box& extents) {
    const Point middle = (extents.min + extents.max) * 0.5;
    return settran(-middle) * setrotate(std::numbers::pi / 4, Axis::Z) * setrotate(-0.955316618, Axis::X) *
           settran(middle);
}

}  // namespace

// A box from (0, 0) to (100, 20) becomes (0, -40) to (100, 60): the longer side, 100, is taken
// both ways about the middle (50, 10). One side of at least a unit is enough, so a level line
// still gets a window.
std::optional<Box> FitPreviewBox(Box box) {
    const Point size = box.max - box.min;
    const bool wide = size.x >= 1, high = size.y >= 1;
    if (!wide && !high) return std::nullopt;
    const double side = std::max(size.x, size.y);
    const Point middle = (box.min + box.max) * 0.5;
    const Point half{side / 2, side / 2, 0};
    return Box{middle - half, middle + half};
}

QImage DrawSymbolFilePreview(const FilePath& file, int side, PreviewView view) {
    Result<SymbolFile> loaded = LoadSymbolFile(file);
    if (!loaded) {
        wrterr(GetMsg(msg::SymbolNotShown) + file.string() + GetMsg(msg::EndAfterName));
        return {};
    }
    // The loaded file stays alive until the picture is made, so the references into it hold.
    return DrawSymbolPreview(*loaded->drawing, loaded->symbol, side, view);
}

QImage DrawSymbolPreview(Drawing& drawing, const TSymbolRec& symbol, int side, PreviewView view) {
    Box extents{symbol.minPnt, symbol.maxPnt};
    Matrix turn{};
    if (view == PreviewView::Isometric) {
        turn = IsometricTurn(extents);
        std::vector<Point> corners;
        // The three bits of the number choose the greater x, y and z: corner 5 is the greatest x,
        // the least y and the greatest z. All eight are turned, since the two extreme corners need
        // not be extreme afterwards.
        for (int corner = 0; corner < 8; ++corner) {
            const Point p{corner & 1 ? extents.max.x : extents.min.x, corner & 2 ? extents.max.y : extents.min.y,
                          corner & 4 ? extents.max.z : extents.min.z};
            corners.push_back(xform_pnt(p, turn));
        }
        extents = Box::Around(corners);
    }
    const std::optional<Box> window = FitPreviewBox(extents);
    if (!window) return {};

    ImageCanvas canvas(side, side, Paper);
    DeviceRect area = canvas.Bounds();
    area.left += Margin;
    area.bottom += Margin;
    area.right -= Margin;
    area.top -= Margin;
    CanvasOutput output(canvas, DeviceMapping::Between(*window, area), {.background = Paper});
    {
        // The block ends the redirection before the picture is read from the canvas.
        const ScopedDrawing scope(drawing);
        const Unrecorded pause(drawing);
        const Redirection redirection(drawing, output);
        DrawPipe pipe = pipe_drawnotrack(drawing);
        pipe.view.projection = view == PreviewView::Plan ? ProjectionKind::Plan : ProjectionKind::Parallel;
        pipe.view.clip.on = false;
        pipe.view.matrices.entity = pipe.view.matrices.full = turn;
        pipe.planShortcuts = view == PreviewView::Plan;
        for (const TEntityRec& ent : SymbolEntities(symbol)) draw_ent({pipe, DrawMode::Draw, turn, StyledSink()}, ent);
    }
    return ViewAsQImage(canvas.Picture()).copy();  // the canvas goes, and its pixels with it
}

}  // namespace zk
