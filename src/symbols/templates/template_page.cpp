/*
 * Draws a page of symbols into a grid of cells, and takes a pixel of a cell back to the symbol's
 * coordinates. DrawPage paints paper and grid, then asks for each named symbol, which comes from
 * the drawing or else from a file kept in a cache shared by all callers. DrawSymbolInCell and
 * CellPixelToSymbol work out turn, window and cell area by the same steps. A change to one has to
 * be made in the other, or points would no longer meet what was drawn.
 */
#include "symbols/templates/template_page.h"

#include <filesystem>
#include <map>
#include <numbers>

#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/dispatch/draw_ent.h"
#include "display/output/canvas_output.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "platform/break_poll.h"
#include "symbols/messages.h"

namespace zk {
namespace {

constexpr Rgb GridColour{128, 128, 128};
constexpr double Inset = 0.1;  // of a cell on each side
constexpr std::size_t MostCachedFiles = 256;

// The cube's diagonal turned towards the viewer.
Matrix IsometricTurn(const Box& extents) {
    // The factors apply from left to right: the middle goes to the origin, is turned by 45 degrees
    // about z and tilted by about 54.7 about x, the angle between a cube's diagonal and its edge.
    // The last factor moves it back, so the middle of the extents stays where it was.
    const Point middle = (extents.min + extents.max) * 0.5;
    return settran(-middle) * setrotate(std::numbers::pi / 4, Axis::Z) * setrotate(-0.955316618, Axis::X) *
           settran(middle);
}

Box Turned(const Box& extents, const Matrix& turn) {
    Box turned;
    // The bits of the corner number choose the larger x, y and z: corner 5 has the largest x and z
    // and the smallest y. All eight are needed, as after a turn any of them may be the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const Point p{corner & 1 ? extents.max.x : extents.min.x, corner & 2 ? extents.max.y : extents.min.y,
                      corner & 4 ? extents.max.z : extents.min.z};
        turned.Grow(xform_pnt(p, turn));
    }
    return turned;
}

// Widens the extents to the cell's proportions, keeping their lower-left corner.
std::optional<Box> FitExtentsToCell(Box extents, double cellWidth, double cellHeight) {
    const double w = extents.max.x - extents.min.x;
    const double h = extents.max.y - extents.min.y;
    // Extents below one unit both ways are too small to show. If only one side is that small, the
    // other sets the scale, so a flat line of 50 by 0 still fits without a division by its height.
    if (w < 1 && h < 1) return std::nullopt;
    // The side that fills the cell first is kept and the other is stretched. Extents of 200 by 100
    // in a square cell have the ratios 1 and 0.5, so the height grows to 200.
    if (w >= 1 && (h < 1 || cellHeight / h > cellWidth / w)) {
        extents.max.y = extents.min.y + w * cellHeight / cellWidth;
    } else {
        extents.max.x = extents.min.x + h * cellWidth / cellHeight;
    }
    return extents;
}

// A loaded symbol file with the time and size it had on disk, by which a later change to it is
// noticed.
struct CachedFile {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    SymbolFile file;
};

std::map<std::string, CachedFile>& FileCache() {
    // Lives until the program ends. A map leaves its other entries in place when one is added, so
    // a pointer to an entry lasts until that entry is erased or loaded again.
    static std::map<std::string, CachedFile> cache;
    return cache;
}

SymbolFile* CachedSymbolFile(const FilePath& name) {
    // The name is first tried as it stands, and only then looked for as a symbol file.
    const auto found = FileExists(name) ? std::optional(name) : FindSymbolFile(name);
    if (!found) return nullptr;
    std::error_code error;
    const auto time = std::filesystem::last_write_time(*found, error);
    const auto size = std::filesystem::file_size(*found, error);
    if (error) return nullptr;
    auto& cache = FileCache();
    const auto hit = cache.find(found->string());
    // Both time and size must match; otherwise the file is loaded again over the old entry.
    if (hit != cache.end() && hit->second.time == time && hit->second.size == size) return &hit->second.file;
    auto loaded = LoadSymbolFile(*found);
    if (!loaded) return nullptr;
    // Makes room by erasing the entry whose path sorts first, not the oldest. A pointer returned
    // earlier may be to that entry, so use it before the next call that loads a file. Loading
    // comes first, so a failed load costs no entry.
    if (cache.size() >= MostCachedFiles) cache.erase(cache.begin());
    CachedFile& entry = cache[found->string()];
    entry = {time, size, std::move(*loaded)};
    return &entry.file;
}

}  // namespace

DeviceRect InnerCellRect(DeviceRect page, int cell, const PageLayout& layout) {
    const int columns = std::max(layout.columns, 1);
    const int rows = std::max(layout.rows, 1);
    const int column = cell % columns;
    const int rowFromTop = cell / columns;
    const double width = 1.0 * (page.right - page.left) / columns;
    const double height = 1.0 * (page.top - page.bottom) / rows;
    // Device y grows upwards while cells count from the top. On a page of 300 by 200 with 3
    // columns and 2 rows, cell 4 begins at left 100 and top 100, and its inner part runs from 110
    // to 190 across and from 10 to 90 up.
    const double left = page.left + column * width;
    const double top = page.top - rowFromTop * height;
    return {static_cast<int>(left + Inset * width), static_cast<int>(top - (1 - Inset) * height),
            static_cast<int>(left + (1 - Inset) * width), static_cast<int>(top - Inset * height)};
}

void DrawCellGrid(Canvas& canvas, const PageLayout& layout) {
    const DeviceRect page = canvas.Bounds();
    const Pen pen{.colour = GridColour};
    // The frame is drawn one pixel inside the right and top bounds, so that these two lines fall
    // on the canvas.
    const int right = page.right - 1;
    const int top = page.top - 1;
    const DevicePoint frame[] = {
        {page.left, page.bottom}, {right, page.bottom}, {right, top}, {page.left, top}, {page.left, page.bottom}};
    canvas.DrawPolyline(frame, pen);
    const int columns = std::max(layout.columns, 1);
    const int rows = std::max(layout.rows, 1);
    for (int d = 1; d < columns; ++d) {
        // Multiplying before dividing keeps the rounding from adding up: 200 pixels in 3 columns
        // give lines at 66 and 133, where steps of 66 would put the second at 132.
        const int x = page.left + d * (page.right - page.left) / columns;
        const DevicePoint line[] = {{x, page.bottom}, {x, top}};
        canvas.DrawPolyline(line, pen);
    }
    for (int e = 1; e < rows; ++e) {
        const int y = page.bottom + e * (page.top - page.bottom) / rows;
        const DevicePoint line[] = {{page.left, y}, {right, y}};
        canvas.DrawPolyline(line, pen);
    }
}

bool DrawSymbolInCell(Canvas& canvas, int cell, const PageLayout& layout, Drawing& drawing, const TSymbolRec& symbol) {
    if (cell < 0 || cell >= std::max(layout.columns, 1) * std::max(layout.rows, 1)) return false;
    Box extents{symbol.minPnt, symbol.maxPnt};
    Matrix turn{};
    if (layout.isometric) {
        turn = IsometricTurn(extents);
        extents = Turned(extents, turn);
    }
    const DeviceRect area = InnerCellRect(canvas.Bounds(), cell, layout);
    const auto window = FitExtentsToCell(extents, area.right - area.left, area.top - area.bottom);
    if (!window || area.IsEmpty()) return false;

    CanvasOutput output(canvas, DeviceMapping::Between(*window, area), {.background = layout.paper});
    // These three last to the end of the function and are undone in reverse order, also when a
    // break ends the loop. The drawing may be that of a cached symbol file, not the one being
    // edited.
    const ScopedDrawing scope(drawing);
    const Unrecorded pause(drawing);
    const Redirection redirection(drawing, output);
    DrawPipe pipe = pipe_drawnotrack(drawing);
    pipe.view.projection = layout.isometric ? ProjectionKind::Parallel : ProjectionKind::Plan;
    pipe.view.clip.on = false;
    pipe.view.matrices.entity = pipe.view.matrices.full = turn;
    pipe.planShortcuts = !layout.isometric;
    for (const TEntityRec& ent : SymbolEntities(symbol)) {
        draw_ent({pipe, DrawMode::Draw, turn, StyledSink()}, ent);
        // A break leaves the symbol partly drawn, and the cell still counts as drawn.
        if (BreakRequested() != Break::None) break;
    }
    return true;
}

std::optional<Point> CellPixelToSymbol(DeviceRect page, int cell, const PageLayout& layout, const TSymbolRec& symbol,
                                       Point pixel) {
    Box extents{symbol.minPnt, symbol.maxPnt};
    Matrix turn{};
    if (layout.isometric) {
        turn = IsometricTurn(extents);
        extents = Turned(extents, turn);
    }
    const DeviceRect area = InnerCellRect(page, cell, layout);
    const auto window = FitExtentsToCell(extents, area.right - area.left, area.top - area.bottom);
    if (!window || area.IsEmpty()) return std::nullopt;
    // The way back starts from the mapping that drew the cell. In a plan view that is the answer;
    // in an isometric one the turn has to be undone as well.
    const Point inView = DeviceMapping::Between(*window, area).DeviceToWorld(pixel);
    if (!layout.isometric) return inView;
    const auto back = matinvert(turn);
    return back ? std::optional(xform_pnt(inView, *back)) : std::nullopt;
}

bool DrawNamedSymbolInCell(Canvas& canvas, int cell, const PageLayout& layout, Drawing& drawing, const FilePath& name) {
    // A symbol of the drawing goes before a file, and only the bare name counts: "lib/chair" finds
    // the drawing's "chair" whatever its folder.
    if (const auto symbol = FindSymbolByName(drawing, name.stem().string())) {
        return DrawSymbolInCell(canvas, cell, layout, drawing, *symbol);
    }
    SymbolFile* file = CachedSymbolFile(name);
    // The entities of a loaded symbol belong to the file's own drawing, so that one is passed on
    // instead of the caller's.
    return file && DrawSymbolInCell(canvas, cell, layout, *file->drawing, file->symbol);
}

std::optional<NamedSymbol> FindNamedSymbol(Drawing& drawing, const FilePath& name) {
    if (const auto symbol = FindSymbolByName(drawing, name.stem().string())) return NamedSymbol{&drawing, *symbol};
    SymbolFile* file = CachedSymbolFile(name);
    if (!file) return std::nullopt;
    // The drawing stays owned by the cache, so the pointer ends with its entry, through
    // DropSymbolFileCache or when room is made.
    return NamedSymbol{file->drawing.get(), file->symbol};
}

void DropSymbolFileCache(const FilePath& name) {
    auto& cache = FileCache();
    std::erase_if(cache, [&name](const auto& entry) {
        // Folder and name are compared without the extension, so "lib/chair" also drops an entry
        // cached as "lib/chair.zsy".
        return FilePath(entry.first).stem() == name.stem() && FilePath(entry.first).parent_path() == name.parent_path();
    });
}

std::vector<std::string> DrawPage(Canvas& canvas, const PageLayout& layout, Drawing& drawing,
                                  const std::vector<std::string>& names) {
    canvas.FillRect(canvas.Bounds(), {.colour = layout.paper});
    DrawCellGrid(canvas, layout);
    std::vector<std::string> captions;
    const int cells = std::max(layout.columns, 1) * std::max(layout.rows, 1);
    // Stops at the end of the shorter of grid and names: cells beyond the names stay blank, and
    // names beyond the grid are not shown.
    for (int cell = 0; cell < cells && cell < static_cast<int>(names.size()); ++cell) {
        const FilePath name(names[static_cast<std::size_t>(cell)]);
        std::string caption = name.stem().string();
        if (!names[static_cast<std::size_t>(cell)].empty()) {
            wrtmsg(GetMsg(msg::DrawingCellSymbol) + caption + GetMsg(msg::EndAfterName));
            if (const auto symbol = FindSymbolByName(drawing, name.stem().string())) caption = SymbolCaption(*symbol);
            DrawNamedSymbolInCell(canvas, cell, layout, drawing, name);
        }
        // An unnamed cell adds an empty caption too, which keeps captions and cell numbers in
        // step. As this comes before the break is tested, the cell just drawn has its caption as
        // well.
        captions.push_back(caption);
        if (BreakRequested() != Break::None) break;
    }
    return captions;
}

}  // namespace zk
