#include "plot/menu/plot_frame.h"

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "engine/cursor/figures.h"
#include "engine/status/status_line.h"
#include "kernel/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/views/plot_sizes.h"
#include "plot/messages.h"

namespace zk {
namespace {

bool MeasuresInMetric(UnitSystem system) {
    using enum UnitSystem;
    return system == Metres || system == Centimetres || system == Millimetres || system == AutomaticMetric ||
           system == MetresMillimetres || system == GroupedMillimetres;
}

void DrawLine(Point from, Point to, Dashed dashed) {
    const Point ends[] = {from, to};
    DrawOutline(ends, dashed);  // there and back, over itself
}

}  // namespace

Point SheetOnDrawing(Drawing& drawing, SheetSize sheet) {
    return Point{sheet.width, sheet.length} / ToPaperSize(drawing, 1);
}

Box PlacedFrame(Drawing& drawing, SheetSize sheet) {
    const PlotVars& plot = drawing.Vars().plot;
    const Point centre{plot.centreX, plot.centreY};
    const Point half = SheetOnDrawing(drawing, sheet) / 2;
    return {centre - half, centre + half};
}

void ShowPaperSize(Drawing& drawing, SheetSize sheet) {
    const bool metric = MeasuresInMetric(drawing.Vars().units.distance.unitSystem);
    const DistanceFormat format{.unitSystem = metric ? UnitSystem::Millimetres : UnitSystem::DecimalInches,
                                .fixedDecimals = true,
                                .decimalPlaces = 2};
    wrterr(GetMsg(msg::PaperLength) + cvdisst(sheet.width, format) + GetMsg(msg::PaperBy) +
           cvdisst(sheet.length, format));
}

void ShowFrameScale(Drawing& drawing, int scaleIndex) {
    const ScaleList& scales = drawing.Vars().lists.scales;
    if (scaleIndex < 1 || scaleIndex > scales.count) return;
    ShowScaleField(scaleIndex);
    wrtmsg(GetMsg(msg::FrameScale) + std::string(TrimRight(scales.entries[scaleIndex - 1].name)));
}

void DrawSheetOutline(Point centre, const SheetOutline& outline, Dashed dashed) {
    const Point low = AtZ(centre - outline.halfSize, 0);
    const Point high = AtZ(centre + outline.halfSize, 0);
    const Point corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    DrawOutline(corners, dashed);

    const Point size = high - low;
    for (int column = 1; column < outline.columns; ++column) {
        const double x = low.x + size.x * column / outline.columns;
        DrawLine({x, low.y}, {x, high.y}, dashed);
    }
    for (int row = 1; row < outline.rows; ++row) {
        const double y = low.y + size.y * row / outline.rows;
        DrawLine({low.x, y}, {high.x, y}, dashed);
    }
}

void SheetOutlineDrag::Draw(Point cursor) const {
    DrawSheetOutline(placed_, outline_, Dashed::Yes);
    if (extents_) {
        const Point corners[] = {
            extents_->min, {extents_->max.x, extents_->min.y}, extents_->max, {extents_->min.x, extents_->max.y}};
        DrawOutline(corners);
    }
    if (follows_ == Follows::Yes) DrawSheetOutline(cursor, outline_, Dashed::No);
}

}  // namespace zk
