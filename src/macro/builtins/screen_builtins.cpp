#include "macro/builtins/screen_builtins.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "display/grid.h"
#include "display/lines.h"
#include "display/screen.h"
#include "engine/cursor/cross_hairs.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"
#include "macro/ui/screen_cells.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

using M = MacroMachine;

constexpr std::size_t TextLength = 80;
constexpr std::size_t ColourNameLength = 8;
constexpr int LastNamedColour = 15;
constexpr std::string_view MacroSettings = "ZKAL";
constexpr std::string_view EnableSetPath = "Enable SetPath";

MacroAddr PopVar(M& m) { return m.Stack().PopAddr(); }
double PopReal(M& m) { return m.Stack().PopReal(); }
void PutPoint(M& m, MacroAddr at, Point p) { MacroPutPnt(m.Memory(), at, p); }

std::string Cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

Screen& CurrentScreen() { return ScreenOf(CurrentDrawing()); }

// The screen's cells: a grid of 75 columns and 25 rows over the drawing area, each cell 83 by 14 pixels.
constexpr int CellWidth = 83;
constexpr int CellHeight = 14;
constexpr int CellColumns = 75;
constexpr int CellRows = 25;
constexpr int FirstColumnCells = 5;  // the columns left free at the window's left edge
constexpr int FirstRowPixels = 15;   // the pixels left free above the first row
constexpr std::size_t CellTextLength = 80;

struct Cell {
    int column = 0;
    int row = 0;
};

// The cell that the last focus went to, for every macro until the program ends.
Cell& CurrentCell() {
    static Cell cell;
    return cell;
}

// The cell's top left corner, in window pixels counted from the top.
DevicePoint CellCorner(Cell cell) {
    const WindowRect area = ScreenSize();
    const int w = area.right / CellColumns;
    const int h = area.top / CellRows;
    return {w * (cell.column + FirstColumnCells), h * cell.row + FirstRowPixels};
}

// A rectangle given from the window's top, as the screen's canvas counts from its bottom.
DeviceRect FromTop(DevicePoint corner, int width, int height) {
    const int top = CurrentScreen().Bounds().top - corner.y;
    return {corner.x, top - height, corner.x + width, top};
}

void Outline(Canvas& canvas, DeviceRect r, const Pen& pen) {
    const DevicePoint corners[] = {
        {r.left, r.bottom}, {r.right - 1, r.bottom}, {r.right - 1, r.top - 1}, {r.left, r.top - 1}, {r.left, r.bottom}};
    canvas.DrawPolyline(corners, pen);
}

DeviceRect FocusFrame(Cell cell) {
    const DevicePoint corner = CellCorner(cell);
    return FromTop({corner.x - 1, corner.y - 1}, CellWidth + 2, CellHeight + 2);
}

void CellText(M& m) {
    const bool inverse = m.Stack().PopBool();
    m.Stack().PopInt();  // taken, and not used
    const int colour = m.Stack().PopInt();
    const int row = m.Stack().PopInt();
    const int column = m.Stack().PopInt();
    const std::string text(Trim(Cut(ReadString(m, PopStringArgument(m)), CellTextLength)));
    Rgb ink = ZDRKRGBtoRGB(colour);
    Rgb paper = ScreenCellBackground();
    if (inverse) std::swap(ink, paper);
    const DeviceRect at = FromTop(CellCorner({column, row}), CellWidth, CellHeight);
    CurrentScreen().EditPicture().DrawImage(ScreenCellPicture(text, ink, paper, CellWidth, CellHeight),
                                            {{at.left, at.bottom}, {at.right, at.bottom}, {at.left, at.top}});
    // The main window's hints give way to the macro's cells while it runs.
    m.SetHintsSuppressed(true);
}

void FocusCell(M& m) {
    const int row = m.Stack().PopInt();
    const int column = m.Stack().PopInt();
    CurrentCell() = {column, row};
    const Rgb ink = ScreenBackground() ^ Rgb { 255, 255, 255 };
    Outline(CurrentScreen().EditPicture(), FocusFrame(CurrentCell()), {.colour = ink, .dashes = {1, 1}});
}

void ReleaseCell(M& m) {
    const MacroAddr row = PopVar(m);
    const MacroAddr column = PopVar(m);
    m.Memory().PutInt(row, static_cast<std::int16_t>(CurrentCell().row));
    m.Memory().PutInt(column, static_cast<std::int16_t>(CurrentCell().column));
    Outline(CurrentScreen().EditPicture(), FocusFrame(CurrentCell()), {.colour = ScreenBackground()});
}

void Segment(M& m) {
    const DrawMode mode = DrawModeFromMacro(m.Stack().PopInt());
    const int colour = m.Stack().PopInt();
    const double y2 = PopReal(m);
    const double x2 = PopReal(m);
    const double y1 = PopReal(m);
    const double x1 = PopReal(m);
    DrawLineSeg(colour, 1, mode, {x1, y1}, {x2, y2});
}

void Segments(M& m) {
    const DrawMode mode = DrawModeFromMacro(m.Stack().PopInt());
    const int colour = m.Stack().PopInt();
    const MacroPolygon points = MacroGetPoly(m.Memory(), PopVar(m));
    const bool closed = m.Stack().PopBool();
    const int end = m.Stack().PopInt();
    const int start = m.Stack().PopInt();
    drawlines(start, end, closed, points, colour, mode);
}

void ToPixels(M& m) {
    const MacroAddr vertical = PopVar(m);
    const MacroAddr horizontal = PopVar(m);
    const double y = PopReal(m);
    const double x = PopReal(m);
    Drawing& drawing = CurrentDrawing();
    const Point on = CurrentView(drawing).drw_to_scr({x, y});
    const Screen& screen = ScreenOf(drawing);
    const DeviceRect view = screen.ViewArea();
    const long column = std::lround(on.x) + view.left;
    const long rowFromTop = screen.Bounds().top - 1 - (view.bottom + std::lround(on.y));
    m.Memory().PutInt(horizontal, static_cast<std::int16_t>(column));
    m.Memory().PutInt(vertical, static_cast<std::int16_t>(rowFromTop));
}

void GridFrameOf(M& m) {
    const MacroAddr p = PopVar(m);
    const MacroAddr q = PopVar(m);
    const double angle = PopReal(m);
    const Point origin = PopPoint(m);
    const GridFrame frame = gridCalc(origin, angle);
    MacroPutMatrix(m.Memory(), q, frame.matrix);
    MacroPutMatrix(m.Memory(), p, frame.inverse);
}

void SnapToGrid(M& m) {
    const Matrix inverse = MacroGetMatrix(m.Memory(), PopVar(m));
    const Matrix matrix = MacroGetMatrix(m.Memory(), PopVar(m));
    const Point spacing = PopPoint(m);
    const MacroAddr p = PopVar(m);
    PutPoint(m, p, gridsnapto(MacroGetPnt(m.Memory(), p), spacing, {matrix, inverse}));
}

void DrawingExtents(M& m) {
    const bool recompute = m.Stack().PopBool();
    const MacroAddr high = PopVar(m);
    const MacroAddr low = PopVar(m);
    const Box box = extents_dwg(CurrentDrawing(), recompute ? Recompute::Yes : Recompute::No);
    PutPoint(m, low, box.min);
    PutPoint(m, high, box.max);
}

void ModeExtents(M& m) {
    const MacroAddr high = PopVar(m);
    const MacroAddr low = PopVar(m);
    const ModeVar mode = PopMode(m);
    const Box box = extents_mode(mode.mode);
    PutPoint(m, low, box.min);
    PutPoint(m, high, box.max);
}

void DrawingName(M& m) { WriteString(m, PopStringArgument(m), Cut(GetDrawingName(), TextLength)); }

constexpr int DrawingFolderEntry = 0;  // for 222/21: the folder of the drawing's own file

// The folder of the current drawing's file; that of the drawings while it has none.
std::string DrawingFolder() {
    const Document* document = FindDocument(CurrentDrawing());
    if (!document || !document->Path().has_parent_path()) return GetPathDir(PathEntry::Drawings).string();
    return AsFolder(document->Path().parent_path()).string();
}

void PathFolder(M& m) {
    const int entry = m.Stack().PopInt();
    const StringArgument dest = PopStringArgument(m);
    const std::string folder =
        entry == DrawingFolderEntry ? DrawingFolder() : GetPathDir(static_cast<PathEntry>(entry)).string();
    WriteString(m, dest, Cut(FromUtf8(folder), TextLength));
}

void SetPathFolder(M& m) {
    const int entry = m.Stack().PopInt();
    const std::string folder = Cut(ReadString(m, PopStringArgument(m)), TextLength);
    if (!Read_Ini_Bool(MacroSettings, EnableSetPath, false) || folder.empty()) return;
    SetPathDir(WithSlashes(FilePath(ToUtf8(folder))), static_cast<PathEntry>(entry), PathIs::Folder);
}

void FontName(M& m) { WriteString(m, PopStringArgument(m), Cut(CurrentDrawing().Vars().text.font, TextLength)); }

void SetFontName(M& m) { CurrentDrawing().Vars().text.font = Cut(ReadString(m, PopStringArgument(m)), TextLength); }

void ColourName(M& m) {
    const StringArgument dest = PopStringArgument(m);
    const int colour = m.Stack().PopInt();
    const std::string name = ThePalette().GetPaletteColorName(colour);
    WriteString(m, dest, TrimRight(Cut(name, ColourNameLength)));
}

void SetColourName(M& m) {
    const std::string name = Cut(ReadString(m, PopStringArgument(m)), TextLength);
    const int colour = m.Stack().PopInt();
    if (colour < 1 || colour > LastNamedColour) {
        m.MacroError(msg::MacroColourNotNameable);
        return;
    }
    ThePalette().SetPaletteColorName(colour, name);
}

bool IsPenColour(int colour) { return colour >= 1 && colour <= PlotColourCount; }

std::int32_t& PenOf(int colour) { return CurrentDrawing().Vars().session.pens[static_cast<std::size_t>(colour - 1)]; }

void ColourPen(M& m) {
    const int colour = m.Stack().PopInt();
    if (!IsPenColour(colour)) {
        m.MacroError(msg::MacroColourHasNoPen);
        return;
    }
    m.Stack().PushInt(static_cast<std::int16_t>(PenOf(colour) & 0xFFFF));
}

void GivePen(M& m, int colour, int pen) {
    if (!IsPenColour(colour)) {
        m.MacroError(msg::MacroColourPenUnset);
        return;
    }
    PenOf(colour) = pen;
}

void SetColourPen(M& m) {
    const int pen = m.Stack().PopInt();
    GivePen(m, m.Stack().PopInt(), pen);
}

void SetColourPenPenFirst(M& m) {
    const int colour = m.Stack().PopInt();
    GivePen(m, colour, m.Stack().PopInt());
}

void SetInputStyleValue(M& m) {
    const int style = m.Stack().PopInt();
    // A number that names no style would reach every switch over the styles.
    if (style < 0 || style > static_cast<int>(InputStyle::DirectionDistance)) return;
    CurrentDrawing().Vars().input.style = static_cast<InputStyle>(style);
}

void DimensionScale(M& m) {
    m.Memory().PutInt(PopVar(m), static_cast<std::int16_t>(CurrentDrawing().Vars().plot.scaleIndex));
    m.Stack().PushBool(ViewScaleMode());
}

// In push order: left, top, right and bottom.
void PutRect(M& m, const WindowRect& rect) {
    const MacroAddr bottom = PopVar(m);
    const MacroAddr right = PopVar(m);
    const MacroAddr top = PopVar(m);
    const MacroAddr left = PopVar(m);
    m.Memory().PutInt(left, static_cast<std::int16_t>(rect.left));
    m.Memory().PutInt(top, static_cast<std::int16_t>(rect.top));
    m.Memory().PutInt(right, static_cast<std::int16_t>(rect.right));
    m.Memory().PutInt(bottom, static_cast<std::int16_t>(rect.bottom));
}

// A sheet in drawing units, in the layout of the screen's rectangle.
WindowRect SheetRect(SheetSize sheet) {
    return {0, static_cast<int>(std::lround(sheet.length)), static_cast<int>(std::lround(sheet.width)), 0};
}

SheetSize PaperSheet() {
    const PrintSetupType& setup = PrintSetupOf(CurrentDrawing());
    const std::optional<PrinterInfo> printer = UsablePrinter(setup.Output().name);
    if (!printer) return GetPrintableArea(setup);
    return AsLaidOut(PaperOf(*printer, setup.Output().paperIndex, setup.customPaper), setup.layoutRotated);
}

// Takes a block of 40 bytes and writes it back as it was, so that a variable beyond memory stops the macro.
constexpr std::size_t KeptBlockSize = 40;
void KeepBlock(M& m) {
    const MacroAddr block = PopVar(m);
    PopVar(m);  // taken, and not used
    std::array<std::byte, KeptBlockSize> bytes;
    if (m.Memory().MacroGet(bytes.data(), block, bytes.size())) m.Memory().MacroPut(bytes.data(), block, bytes.size());
}

void TakeEight(M& m) {
    for (int i = 0; i < 6; ++i) m.Stack().PopInt();
    PopReal(m);
    PopReal(m);
}

constexpr OpTable Main = OpTable::Main;
constexpr OpTable E222 = OpTable::Escape222;
constexpr OpTable E223 = OpTable::Escape223;
constexpr OpTable E224 = OpTable::Escape224;

constexpr BuiltinOp Ops[] = {
    {E222, 159, Segment},
    {E222, 190, Segments},
    {E222, 80, CellText},
    {E222, 172, FocusCell},
    {E222, 173, ReleaseCell},
    {Main, 147, ToPixels},
    {E222, 153, [](M& m) { m.Stack().PushReal(CurrentView(CurrentDrawing()).pixelSize); }},
    {E222, 55, [](M& m) { DrawScreenCursor(CurrentDrawing(), PopPoint(m)); }},
    {E222, 196, GridFrameOf},
    {E222, 197, SnapToGrid},
    {E222, 15, [](M& m) { Cursor().lastPoint = PopPoint(m); }},
    {E222, 16, [](M& m) { PutPoint(m, PopVar(m), Cursor().lastPoint); }},
    {E222, 17, [](M& m) { Rubber().anchor = PopPoint(m); }},
    {E222, 18, [](M& m) { PutPoint(m, PopVar(m), Rubber().anchor); }},
    {E222, 144, DrawingExtents},
    {E222, 229, ModeExtents},
    {Main, 221, DrawingName},
    {E222, 21, PathFolder},
    {E222, 22, SetPathFolder},
    {E222, 84, FontName},
    {E222, 85, SetFontName},
    {E222, 142, ColourName},
    {E222, 143, SetColourName},
    {E222, 148, ColourPen},
    {E222, 149, SetColourPen},
    {E222, 243, SetColourPenPenFirst},
    {E223, 126, [](M& m) { m.Stack().PushInt(static_cast<std::int16_t>(CurrentDrawing().Vars().input.style)); }},
    {E223, 127, SetInputStyleValue},
    {E222, 246, DimensionScale},
    {E224, 182, [](M& m) { PutRect(m, ScreenSize()); }},
    {E224, 183, [](M& m) { PutRect(m, PaperRect()); }},
    {E224, 184, [](M& m) { PutRect(m, PrintableRect()); }},
    {E224, 185, [](M& m) { PutRect(m, SymbolPaperRect()); }},
    {Main, 138, KeepBlock},
    {Main, 140, KeepBlock},
    {E222, 19, TakeEight},
};

}  // namespace

void drawlines(int start, int end, bool closed, std::span<const Point> points, int colour, DrawMode mode) {
    if (start < 1 || end > static_cast<int>(points.size())) return;
    const auto at = [&](int n) { return points[static_cast<std::size_t>(n - 1)]; };
    for (int i = start; i < end; ++i) DrawLineSeg(colour, 1, mode, AtZ(at(i), 0), AtZ(at(i + 1), 0));
    if (closed) DrawLineSeg(colour, 1, mode, AtZ(at(start), 0), AtZ(at(end), 0));
}

WindowRect PaperRect() { return SheetRect(PaperSheet()); }
WindowRect PrintableRect() { return SheetRect(GetPrintableArea(PrintSetupOf(CurrentDrawing()))); }
// The paper that frames and title blocks are drawn for: the drawing's sheet.
WindowRect SymbolPaperRect() {
    Drawing& drawing = CurrentDrawing();
    return SheetRect(GetSheetSize(drawing.Vars().plot, PrintSetupOf(drawing)));
}

WindowRect ScreenSize() {
    const DeviceRect bounds = CurrentScreen().Bounds();
    return {0, bounds.top - bounds.bottom, bounds.right - bounds.left, 0};
}

std::span<const BuiltinOp> MacroScreenOps() { return Ops; }

}  // namespace zk
