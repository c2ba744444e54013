/*
 * Draws the template pane beside the drawing's view and turns points in it into cells and symbol
 * coordinates. ConnectTemplatePane installs the hooks through which the display, the symbol
 * commands and the engine get here. Both drawing functions paint a canvas of the pane's size whose
 * origin is 0, 0, then copy it to the pane's place in the edit picture. The divisions come from
 * the drawing's TemplatePane, where DrawTemplatePane also leaves the captions that describe a cell
 * later.
 */
#include "symbols/templates/template_display.h"

#include "display/hooks.h"
#include "display/output/device_mapping.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/hooks.h"
#include "engine/machine/state_id.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/canvas/image_canvas.h"
#include "symbols/hooks.h"
#include "symbols/insert/prepare_symbol.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"
#include "symbols/templates/template_pane.h"

namespace zk {
namespace {

constexpr double ViewShare = 0.75;  // of the window, while a template is shown

PageLayout LayoutOf(Drawing& drawing) {
    // Drawing and PanePixelToSymbol both take their layout from here, so a point is converted with
    // the grid and the view in which its cell was drawn.
    const TemplatePane& pane = TemplatePaneOf(drawing);
    return {.columns = pane.divisionsX,
            .rows = pane.divisionsY,
            .isometric = drawing.Vars().browser.isometric,
            .paper = ScreenBackground()};
}

// What the cells show: the display part of each entry that names a file.
std::vector<std::string> ShownNames(Drawing& drawing) {
    std::vector<std::string> names;
    const auto file = ReadTemplateFile(FilePath(drawing.Vars().templates.path));
    // Without a readable template there are no names, and the page shows its grid alone.
    if (!file) return names;
    for (const std::string& line : file->entries) {
        const TemplateEntry entry = ParseTemplateEntry(line);
        // An entry whose file is not found still adds an empty name, because the position in the
        // list is the cell number. Without it, the third entry would move into the second cell.
        names.push_back(entry.displayFound ? entry.display : std::string());
    }
    return names;
}

}  // namespace

void ShowTemplatePane(Drawing& drawing, bool shown) {
    Screen& screen = ScreenOf(drawing);
    const DeviceRect bounds = screen.Bounds();
    // The split is the pixel column where the view ends: a window 1200 wide is split at 900. No
    // value takes the split away.
    screen.SetSplit(shown ? std::optional(static_cast<int>(bounds.right * ViewShare)) : std::nullopt);
    UpdateDisplay(drawing, UpdatePanes | UpdateView);
}

void DrawTemplatePane(Drawing& drawing) {
    Screen& screen = ScreenOf(drawing);
    const auto area = screen.TemplateArea();
    TemplatePane& pane = TemplatePaneOf(drawing);
    if (!area || area->IsEmpty() || !pane.shown) return;
    const int width = area->right - area->left;
    const int height = area->top - area->bottom;
    pane.widthPixels = width;
    pane.heightPixels = height;
    ImageCanvas canvas(width, height, ScreenBackground());
    // The captions are replaced at each drawing, so they belong to the page last drawn.
    pane.captions = DrawPage(canvas, LayoutOf(drawing), drawing, ShownNames(drawing));
    Canvas& picture = screen.EditPicture();
    const Confinement inPane(picture, *area);
    picture.DrawImage(canvas.Picture(), {.lowerLeft = {area->left, area->bottom},
                                         .lowerRight = {area->right, area->bottom},
                                         .upperLeft = {area->left, area->top}});
}

bool DrawPaneCell(Drawing& drawing, DrawCellArgs& cell) {
    Screen& screen = ScreenOf(drawing);
    const auto area = screen.TemplateArea();
    if (!area || area->IsEmpty() || !TemplatePaneOf(drawing).shown) return false;
    const PageLayout layout = LayoutOf(drawing);
    ImageCanvas canvas(area->right - area->left, area->top - area->bottom, ScreenBackground());
    // In any other mode the canvas stays blank paper, and copying it below wipes the cell.
    if (cell.mode == DrawMode::Draw) {
        const auto symbol = ReadRelinkedSymbol(drawing, cell.symbol);
        cell.drawn = symbol && DrawSymbolInCell(canvas, cell.cell, layout, drawing, *symbol);
    }
    DeviceRect inner = InnerCellRect(canvas.Bounds(), cell.cell, layout);
    // Moves the rectangle from the canvas to the screen. In a pane that begins at 900, a left edge
    // of 30 becomes 930.
    inner = {inner.left + area->left, inner.bottom + area->bottom, inner.right + area->left, inner.top + area->bottom};
    Canvas& picture = screen.EditPicture();
    // The whole canvas is copied although only one cell of it was drawn, so this confinement is
    // what keeps the other cells and the grid lines on the screen.
    const Confinement inCell(picture, inner);
    picture.DrawImage(canvas.Picture(), {.lowerLeft = {area->left, area->bottom},
                                         .lowerRight = {area->right, area->bottom},
                                         .upperLeft = {area->left, area->top}});
    return cell.drawn;
}

int TemplateCellAtPoint(Drawing& drawing, Point at) {
    const Screen& screen = ScreenOf(drawing);
    const auto area = screen.TemplateArea();
    if (!area || area->IsEmpty() || !TemplatePaneOf(drawing).shown) return -1;
    const Point pixel = screen.Mapping().WorldToDevice(at);
    // The point as a share of the pane, y up: in a pane from 900 to 1200, pixel 1050 gives 0.5. A
    // point in the view left of the split comes out negative, which TemplateCellAt answers with
    // -1.
    const Point inPane{(pixel.x - area->left) / (area->right - area->left),
                       (pixel.y - area->bottom) / (area->top - area->bottom), 0};
    const TemplatePane& pane = TemplatePaneOf(drawing);
    return TemplateCellAt(inPane, pane.divisionsX, pane.divisionsY);
}

std::optional<Point> PanePixelToSymbol(Drawing& drawing, int cell, const TSymbolRec& symbol, Point at) {
    const Screen& screen = ScreenOf(drawing);
    const auto area = screen.TemplateArea();
    if (!area) return std::nullopt;
    const Point pixel = screen.Mapping().WorldToDevice(at);
    // The page starts at 0, 0 as the canvas did in drawing, so the pixel is shifted by the pane's
    // corner to match.
    const DeviceRect page{0, 0, area->right - area->left, area->top - area->bottom};
    return CellPixelToSymbol(page, cell, LayoutOf(drawing), symbol, {pixel.x - area->left, pixel.y - area->bottom, 0});
}

void ConnectTemplatePane() {
    TheDisplayHooks().drawTemplatePane = DrawTemplatePane;
    SymbolHooks().templateChanged = [](Drawing& drawing) { ShowTemplatePane(drawing, TemplatePaneOf(drawing).shown); };
    EngineHooks().paneClicked = [](Drawing& drawing, Point at, InputKind kind) -> std::optional<Next> {
        const int cell = TemplateCellAtPoint(drawing, at);
        if (cell < 0) return std::nullopt;
        // A snap pick takes the clicked point of the symbol as its base; other clicks take the
        // symbol's origin.
        const BaseFrom base = kind == InputKind::SnapPick ? BaseFrom::PointInCell : BaseFrom::Origin;
        return StartPreparedSymbol({.cell = cell, .point = at, .base = base});
    };
    EngineHooks().describePaneCell = [](Drawing& drawing, Point at) {
        const int cell = TemplateCellAtPoint(drawing, at);
        const std::vector<std::string>& captions = TemplatePaneOf(drawing).captions;
        // There can be fewer captions than cells, when the template has fewer entries or a break
        // ended the drawing, so the cell is tested against their number.
        return cell >= 0 && cell < std::ssize(captions) ? captions[static_cast<std::size_t>(cell)] : std::string();
    };
}

}  // namespace zk
