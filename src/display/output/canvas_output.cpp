/*
 * Strokes, marks and areas go to the recorder while an entity is open, and the end of the
 * outermost entity replays them through the painter. With none open, strokes and areas are painted
 * at once and a mark is refused.
 */
#include "display/output/canvas_output.h"

#include "display/list/replay.h"
#include "display/output/picture_sink.h"
#include "geometry/plan/clip.h"
#include "geometry/scalar.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/records/entity.h"

namespace zk {
namespace {

constexpr int HighlightPeriod = 25;
constexpr double UnitsPerInch = 32;

}  // namespace

// The result comes from a clip against the mapping's window after the drawing, so it does not hold
// the drawing back.
bool CanvasOutput::OutputSegment(const Stroke& stroke) {
    const DrawMode mode = WithoutSolidArcs(stroke.mode);
    Painter& painter = PainterFor(mode);
    painter.UsePen(mode, stroke.colour, stroke.width);
    painter.DrawSegment({stroke.from, stroke.to});
    return clip({stroke.from, stroke.to}, painter.Mapping().window).has_value();
}

void CanvasOutput::AddStroke(const Stroke& stroke) {
    if (recorder_.IsOpen()) return recorder_.AddStroke(stroke);
    OutputSegment(stroke);
}

void CanvasOutput::AddStrokes(std::span<const Stroke> strokes) {
    if (recorder_.IsOpen()) return recorder_.AddStrokes(strokes);
    for (const Stroke& stroke : strokes) OutputSegment(stroke);
}

void CanvasOutput::BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing) {
    // Entities nest: the outermost sets the mode, by which Finish later picks the painter.
    if (!recorder_.IsOpen()) recorder_.mode = WithoutSolidArcs(mode);
    recorder_.Begin(ent, LineWidthOf(pipe, ent)).pattern = PatternOf(pipe, ent);
}

void CanvasOutput::EndEntity() {
    recorder_.End();
    if (!recorder_.IsOpen()) Finish();
}

bool CanvasOutput::AddMark(Point at, MarkStyle style, int colour) {
    if (recorder_.IsOpen()) recorder_.AddMark(at, style, colour);
    return recorder_.IsOpen();
}

void CanvasOutput::AddArea(FilledArea area, DrawMode mode) {
    // The mode passed here is then unused, as the replay goes by the recorder's.
    if (recorder_.IsOpen()) return recorder_.AddArea(std::move(area));
    PainterFor(mode).Fill(area, mode);
}

void CanvasOutput::Finish() {
    Painter& painter = PainterFor(recorder_.mode);
    DLEntityReplay(recorder_.Store(), recorder_.Outermost(), painter, recorder_.mode, painter.SafeArea());
}

const LinePattern* CanvasOutput::PatternOf(const DrawPipe& pipe, const TEntityRec& ent) {
    const auto pattern = [&](int slot, int period) {
        return patterns_.AddUnique(ScaledPattern(WinLineTypeOfDrawing(*ent.drawing, slot), period));
    };
    if (!HasPattern(pipe, ent)) return nullptr;
    // Highlighting comes before the entity's own pen, and its period ignores lineTypeFactor and
    // penFactor.
    if (pipe.highlightStyle) return pattern(FineDashWinLineType, HighlightPeriod);
    // With lineTypeFactor at 100, a penFactor of 16 gives a period of 100 * 16 / 32 = 50 device
    // units.
    return pattern(ent.penStyle, real_to_int32(lineTypeFactor * ent.penFactor / UnitsPerInch));
}

}  // namespace zk
