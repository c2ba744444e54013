#include "display/output/picture_sink.h"

#include <array>
#include <cstddef>
#include <memory>

#include "base/settings/preferences.h"
#include "display/list/display_list.h"
#include "display/output/dashes.h"
#include "display/output/mark_shapes.h"
#include "display/output/picture_output.h"
#include "geometry/plan/clip.h"
#include "geometry/plan/distance.h"
#include "geometry/scalar.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/pipe/clipping.h"

namespace zk {
namespace {

// In pixels: a finer pattern is drawn solid. What the display list keeps may be seen from closer later, but never
// from closer than its reach, beyond which it is drawn anew.
constexpr double FinestPeriod = 3;
constexpr double FinestKeptPeriod = FinestPeriod / DisplayListReach;

// How far beyond the window, in its widths on each side, the display list keeps the pattern of a line at least: a
// coarse pattern as far as a zoom out can go before it turns too fine to see.
constexpr double KeptDashWindows = 2;

constexpr int MostPeriodsOnScreen = 5'000;
constexpr int MostPeriodsOnPaper = 1'000'000;
// Of one entity, in all its segments together: a curve or a circle is drawn in thousands of chords.
constexpr double EntityPeriodsPerLine = 50;

constexpr int MaxWeight = 255;
constexpr double PaperOvershootFactor = 32.0 / 12;

// A weight is 2 * layers - 1 strokes side by side.
struct Thickness {
    int layers = 1;
    double offset = 0;  // between them
    int width = 1;      // of each
};

// While the cube is on, clipping has done this already.
Point OnSheet(const DrawPipe& pipe, Point p) {
    return pipe.UsesPlotTransform() && !pipe.view.clip.on ? xform_2d(p, pipe.view.plot.matrix) : p;
}

// Where the points of a run go while nothing can clip them: through the entity's matrix, unless the plain plan needs
// none, and onto the sheet for a plot. The same steps, in the same order, as the clipping takes for each of them when
// it has nothing to clip, decided once for the run.
class RunPlacing {
public:
    static bool PlacesWithoutClipping(const DrawPipe& pipe) { return !pipe.view.IsPerspective() && !pipe.view.clip.on; }

    static std::optional<RunPlacing> Of(const DrawPipe& pipe, const Matrix& xform) {
        if (!PlacesWithoutClipping(pipe)) return std::nullopt;
        return RunPlacing(EntityMatrix(pipe, xform), pipe.UsesPlotTransform() ? &pipe.view.plot.matrix : nullptr);
    }

    // The plain plan on the screen moves no point, and its points go on without a call for each.
    Point Place(Point p) const { return entity_ || sheet_ ? PlacedThrough(entity_, sheet_, p) : p; }

    // Where the entity's matrix, if any, and then the sheet's, if any, take a point. Inline: each end of each part of
    // an object comes this way, and the call cost nearly a fifth of placing the stroke.
    [[gnu::always_inline]] static Point PlacedThrough(const Matrix* entity, const Matrix* sheet, Point p) {
        if (entity) p = xform_xy(p, *entity);
        return sheet ? xform_2d(p, *sheet) : p;
    }

    // The entity's matrix, where the view needs it.
    static const Matrix* EntityMatrix(const DrawPipe& pipe, const Matrix& xform) {
        return !pipe.view.IsPlan() || pipe.xformDepth != 0 ? &xform : nullptr;
    }

    // For each placement of a run of characters, one matrix that takes a point as the placement and then Place would,
    // for points with no z of their own. The placements differ mostly in where they stand: a row of a product comes
    // from the same row of its first factor alone, so one that shares its first three rows with the last placement
    // shares them folded too, and only its last row is worked out, in the same steps as the product takes.
    class Folding {
    public:
        explicit Folding(const RunPlacing& placing)
            : entity_(placing.entity_ ? std::optional(PassingZ(*placing.entity_)) : std::nullopt),
              sheet_(placing.sheet_ ? std::optional(Flattening(*placing.sheet_)) : std::nullopt) {}

        const Matrix& Of(const Matrix& placement) {
            if (!last_ || !SharesLinearRows(placement, *last_)) {
                last_ = Affine(placement);
                folded_ = *last_;
                if (entity_) folded_ = folded_ * *entity_;
                if (sheet_) folded_ = folded_ * *sheet_;
                return folded_;
            }
            Vector4 row{placement.cell[3][0], placement.cell[3][1], placement.cell[3][2], 1};
            if (entity_) row = vec4_xform(row, *entity_);
            if (sheet_) row = vec4_xform(row, *sheet_);
            for (int column = 0; column < 4; ++column) folded_.cell[3][column] = row[column];
            return folded_;
        }

    private:
        // The last column has no part in the affine map, and the placement is compared without making that of it.
        static bool SharesLinearRows(const Matrix& placement, const Matrix& affine) {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (placement.cell[row][column] != affine.cell[row][column]) return false;
                }
            }
            return true;
        }

        std::optional<Matrix> entity_;
        std::optional<Matrix> sheet_;
        std::optional<Matrix> last_;  // affine, as the last placement was folded
        Matrix folded_;
    };

private:
    // As xform_pnt reads a matrix: its last column plays no part.
    static Matrix Affine(Matrix m) {
        for (int row = 0; row < 4; ++row) m.cell[row][3] = row == 3 ? 1 : 0;
        return m;
    }
    // xform_xy as a matrix: z goes through as it was.
    static Matrix PassingZ(const Matrix& m) {
        Matrix passing = Affine(m);
        for (int row = 0; row < 4; ++row) passing.cell[row][2] = row == 2 ? 1 : 0;
        return passing;
    }
    // xform_2d as a matrix: z goes through, and has no part in x and y.
    static Matrix Flattening(const Matrix& m) {
        Matrix flat = PassingZ(m);
        flat.cell[2][0] = flat.cell[2][1] = 0;
        return flat;
    }

    RunPlacing(const Matrix* entity, const Matrix* sheet) : entity_(entity), sheet_(sheet) {}

    const Matrix* entity_;
    const Matrix* sheet_;
};

// A segment where the view, or a plot's sheet, shows it. Most segments have nothing that could clip them, and are
// placed without the clipping's calls for each end.
std::optional<Segment> Project(const DrawPipe& pipe, Segment segment, const Matrix& xform, const PenStyle& pen) {
    if (!pipe.PassesColour(pen.colour)) return std::nullopt;
    if (const std::optional<RunPlacing> placing = RunPlacing::Of(pipe, xform))
        return Segment{placing->Place(segment.from), placing->Place(segment.to)};
    std::optional<Segment> seen = pipe_clipline(pipe, segment, xform);
    if (seen && pipe.UsesPlotTransform()) seen = {OnSheet(pipe, seen->from), OnSheet(pipe, seen->to)};
    return seen;
}

void Overshoot(const DrawPipe& pipe, const PenStyle& pen, Segment& segment) {
    double by = pipe.fixedExtendOn ? pipe.fixedExtend : pen.overshoot;
    if (pipe.extendInPoints) by *= PaperOvershootFactor / pipe.view.scale;
    const double length = distance2(segment.from, segment.to);
    if (by <= pipe.view.pixelSize || length < pipe.view.pixelSize) return;
    const Point beyond = AtZ(segment.to - segment.from, 0) * (by / length);
    segment = {segment.from - beyond, segment.to + beyond};
}

int WeightDrawn(const DrawPipe& pipe, int weight) { return pipe.lineWeightsOn ? std::clamp(weight, 1, MaxWeight) : 1; }

Thickness ThicknessOf(DrawPipe& pipe, const PenStyle& pen) {
    const int weight = WeightDrawn(pipe, pen.weight);
    if (pipe.plotOutput) return {.width = PlotPenWidth(pipe, weight)};
    if (pipe.clipboardOutput) {
        if (pipe.weightAsStrokes && weight > 1) return {weight, pipe.strokeOffset};
        if (pipe.widthFromWeight) pipe.clipboardPenWidth = 2 * weight - 1;
        return {.width = pipe.clipboardPenWidth};
    }
    if (weight == 1) return {};
    if (pipe.weightAsStrokes) return {weight, pipe.strokeOffset};
    if (Prefs().oldLineWeights) return {weight > 3 ? weight - 1 : weight, pipe.view.pixelSize};
    return {.width = weight};
}

// The periods of a segment that the display list keeps: those that a pan or a zoom out can bring onto the screen while
// they can still be seen. Beyond, it is solid, and the list serves no view that reaches there, or a drawing of long
// dashed lines would hold thousands of periods for each line wherever it lies.
DashLimit KeptDashLimit(DrawPipe& pipe, const Stroke& stroke, double spacing, double left) {
    const Box& window = pipe.view.window;
    const Point size = window.Size();
    const double zoomOut = spacing / (FinestPeriod * pipe.view.pixelSize);  // before the pattern is too fine
    const double beyond = PictureOf(pipe).HasRoomBeyondWindow() ? std::max(KeptDashWindows, zoomOut / 2) : 0;
    const Box reach = window.Inflated(beyond * std::max(size.x, size.y));
    if (!reach.ContainsInPlan(stroke.from) || !reach.ContainsInPlan(stroke.to))
        PictureOf(pipe).KeepsPatternsOnlyWithin(reach);
    const std::optional<Segment> near = clip({stroke.from, stroke.to}, reach);
    if (!near) return {0, window.Centre()};
    const double periods = std::ceil(distance2(near->from, near->to) / spacing) + 1;
    return {static_cast<int>(std::min(left, periods)), pnt_mean(near->from, near->to)};
}

// Whether pipe_drawstyled emits a segment as the one stroke that it makes of it.
bool IsOneStroke(const DrawPipe& pipe, const PenStyle& pen, Thickness thickness) {
    return thickness.layers == 1 && (!pipe.lineTypesOn || pen.lineType == SolidLineType);
}

// Draws a segment that needs several strokes or a pattern. `stroke` is what it would be without them.
void DrawInPieces(DrawPipe& pipe, const Stroke& stroke, Thickness thickness, const PenStyle& pen, Drawing& drawing) {
    const bool kept = PictureOf(pipe).KeepsEntity();
    const double pixel = pipe.view.pixelSize;
    const bool patterned = pipe.lineTypesOn && pen.spacing >= (kept ? FinestKeptPeriod : FinestPeriod) * pixel;
    const line_desc& type = LineTypeOfDrawing(drawing, patterned ? pen.lineType : SolidLineType);
    const double length = distance2(stroke.from, stroke.to);
    if ((thickness.layers == 1 && type.slot == SolidLineType) || length < pixel || !std::isfinite(length))
        return pipe_emit(pipe, stroke);
    if (!kept && !SegInWindow(stroke.from, stroke.to, pipe.view.window)) return;

    const double most = MostDashPeriods(pipe);
    const double left =
        pipe.dashPeriodsDrawn ? std::clamp(EntityPeriodsPerLine * most - *pipe.dashPeriodsDrawn, 0.0, most) : most;
    const DashLimit limit = kept ? KeptDashLimit(pipe, stroke, pen.spacing, left)
                                 : DashLimit{static_cast<int>(left), pipe.view.window.Centre()};
    if (pipe.dashPeriodsDrawn && type.slot != SolidLineType) {
        *pipe.dashPeriodsDrawn +=
            (2 * thickness.layers - 1) * std::min<double>(limit.most, std::ceil(length / pen.spacing));
    }
    const Point run = stroke.to - stroke.from;
    const Point step = Point{-run.y, run.x} * (thickness.offset / length);
    const auto emit = [&](Segment piece) {
        pipe_emit(pipe, {piece.from, piece.to, stroke.mode, stroke.width, stroke.colour});
    };
    for (int k = 1 - thickness.layers; k < thickness.layers && !pipe.Stopped(); ++k) {
        CutIntoDashes({stroke.from + step * k, stroke.to + step * k}, type, pen.spacing, limit, emit,
                      [&] { return pipe.KeepGoing(); });
    }
}

void pipe_outmark(const DrawPipe& pipe, Point at, MarkStyle style, DrawMode mode, int colour) {
    PictureOutput& picture = PictureOf(pipe);
    if (!picture.KeepsEntity() && !SegInWindow(at, at, pipe.view.window)) return;
    if (!pipe.plotOutput && picture.AddMark(at, style, colour)) return;
    BuildMarkShape(style, at, pipe.view.pixelSize, [&](Segment segment) {
        pipe_emit(pipe, {segment.from, segment.to, mode, 1, colour});
    });
}

class MarkingSink : public PipeSink {
    void AddMark(DrawPipe& pipe, Point at, MarkStyle style, const Matrix& xform, const PenStyle& pen,
                 DrawMode mode) final {
        pipe_drawmark(pipe, at, style, xform, pen, mode);
    }
};

// Plain strokes of one pen, gathered on the stack and emitted in batches. Unless told otherwise, each overshoots as
// pipe_drawstyled makes it.
class StrokeBatch {
public:
    StrokeBatch(DrawPipe& pipe, const PenStyle& pen, DrawMode mode, int width, bool overshoots = true)
        : pipe_(pipe), pen_(pen), mode_(mode), width_(width), overshoots_(overshoots && pipe.endExtendOn) {}
    StrokeBatch(const StrokeBatch&) = delete;
    StrokeBatch& operator=(const StrokeBatch&) = delete;
    ~StrokeBatch() { pipe_emit(pipe_, std::span(Strokes(), filled_)); }

    void Add(Segment segment) {
        if (overshoots_) Overshoot(pipe_, pen_, segment);
        std::construct_at(Strokes() + filled_++, segment.from, segment.to, mode_, width_, pen_.colour);
        if (filled_ == StrokesPerBatch) pipe_emit(pipe_, std::span(Strokes(), std::exchange(filled_, 0)));
    }

private:
    static constexpr std::size_t StrokesPerBatch = 64;

    Stroke* Strokes() { return reinterpret_cast<Stroke*>(room_.data()); }

    DrawPipe& pipe_;
    const PenStyle& pen_;
    DrawMode mode_;
    int width_;
    bool overshoots_;
    // Left unmade until each stroke is put in its place: a character's run holds a handful of strokes, and making all
    // of the batch first would cost more than they do.
    alignas(Stroke) std::array<std::byte, sizeof(Stroke) * StrokesPerBatch> room_;
    std::size_t filled_ = 0;
};

// Each segment where Project places it, for a pen whose colour passes: what Project decides alike for all of them is
// decided once.
void AddProjected(StrokeBatch& batch, const DrawPipe& pipe, std::span<const Segment> segments, const Matrix& xform,
                  const PenStyle& pen) {
    if (const auto placing = RunPlacing::Of(pipe, xform)) {
        for (const Segment& given : segments) batch.Add({placing->Place(given.from), placing->Place(given.to)});
        return;
    }
    for (const Segment& given : segments) {
        if (const std::optional<Segment> segment = Project(pipe, given, xform, pen)) batch.Add(*segment);
    }
}

// Whether a pen draws each segment as one stroke.
bool DrawsPlainStrokes(const DrawPipe& pipe, const PenStyle& pen, Thickness thickness) {
    return thickness.layers == 1 && !(pipe.lineTypesOn && pen.lineType != SolidLineType);
}

// What `pipe_drawstyled` does for each segment, with what all of them share worked out once. A pen that needs several
// strokes or a pattern draws them one by one.
void DrawStyledRun(DrawPipe& pipe, std::span<const Segment> segments, const Matrix& xform, const PenStyle& pen,
                   DrawMode mode, Drawing& drawing) {
    if (!pipe.PassesColour(pen.colour)) return;
    const Thickness thickness = ThicknessOf(pipe, pen);
    if (!DrawsPlainStrokes(pipe, pen, thickness)) {
        for (const Segment& segment : segments)
            pipe_drawstyled(pipe, segment.from, segment.to, xform, pen, mode, drawing);
        return;
    }
    StrokeBatch batch(pipe, pen, mode, thickness.width);
    AddProjected(batch, pipe, segments, xform, pen);
}

// Glyphs whose points nothing can clip go from their font units to the view, or the sheet, through one matrix for each
// placement. Folding the matrices may move the last bits of a coordinate, which no pixel shows.
bool DrawGlyphsAtOnce(DrawPipe& pipe, std::span<const PlacedGlyph> glyphs, const Matrix& xform, const PenStyle& pen,
                      DrawMode mode) {
    if (!pipe.PassesColour(pen.colour)) return true;
    const Thickness thickness = ThicknessOf(pipe, pen);
    const std::optional<RunPlacing> placing = RunPlacing::Of(pipe, xform);
    if (!placing || !DrawsPlainStrokes(pipe, pen, thickness)) return false;
    StrokeBatch batch(pipe, pen, mode, thickness.width);
    RunPlacing::Folding folding(*placing);
    for (const PlacedGlyph& glyph : glyphs) {
        for (const Matrix& placement : glyph.placements) {
            // A copy, which no stroke put into the batch can change under the loop, so that its cells stay at hand.
            const Matrix folded = folding.Of(placement);
            // Most strokes of a glyph run on from where the one before ended, whose end is placed already.
            const Segment* before = nullptr;
            Point placedEnd;
            for (const Segment& stroke : glyph.strokes) {
                const bool runsOn = before && before->to == stroke.from;
                const Point placedStart = runsOn ? placedEnd : xform_pnt(stroke.from, folded);
                placedEnd = xform_pnt(stroke.to, folded);
                before = &stroke;
                batch.Add({placedStart, placedEnd});
            }
        }
    }
    return true;
}

class Styled final : public MarkingSink {
    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                    Drawing& drawing) override {
        pipe_drawstyled(pipe, from, to, xform, pen, mode, drawing);
    }
    void AddSegments(DrawPipe& pipe, std::span<const Segment> segments, const Matrix& xform, const PenStyle& pen,
                     DrawMode mode, Drawing& drawing) override {
        DrawStyledRun(pipe, segments, xform, pen, mode, drawing);
    }
    void AddGlyph(DrawPipe& pipe, std::span<const Segment> strokes, std::span<const Matrix> placements,
                  const Matrix& xform, const PenStyle& pen, DrawMode mode, Drawing& drawing) override {
        const PlacedGlyph glyph{strokes, placements};
        if (!DrawGlyphsAtOnce(pipe, {&glyph, 1}, xform, pen, mode))
            PipeSink::AddGlyph(pipe, strokes, placements, xform, pen, mode, drawing);
    }
    void AddGlyphs(DrawPipe& pipe, std::span<const PlacedGlyph> glyphs, const Matrix& xform, const PenStyle& pen,
                   DrawMode mode, Drawing& drawing) override {
        if (!DrawGlyphsAtOnce(pipe, glyphs, xform, pen, mode))
            PipeSink::AddGlyphs(pipe, glyphs, xform, pen, mode, drawing);
    }
};

class Unstyled final : public MarkingSink {
    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                    Drawing&) override {
        pipe_drawseg(pipe, from, to, xform, pen, mode);
    }
    // Each as pipe_drawseg draws it, handed on together.
    void AddSegments(DrawPipe& pipe, std::span<const Segment> segments, const Matrix& xform, const PenStyle& pen,
                     DrawMode mode, Drawing&) override {
        if (!pipe.PassesColour(pen.colour)) return;
        StrokeBatch batch(pipe, pen, mode, 1, false);
        AddProjected(batch, pipe, segments, xform, pen);
    }
};

}  // namespace

// On a plot, ThicknessOf gives every weight one stroke, so only a line type can make more of a line; IsOneStroke
// tells that by the line type alone.
std::optional<PlotLineStrokes> PlotLineStrokes::Of(const DrawPipe& pipe, const Matrix& xform) {
    if (!pipe.plotOutput || !pipe.output || pipe.endExtendOn || pipe_clipstopolygon(pipe) ||
        !RunPlacing::PlacesWithoutClipping(pipe))
        return std::nullopt;
    return PlotLineStrokes(pipe, RunPlacing::EntityMatrix(pipe, xform));
}

bool PlotLineStrokes::IsSolid(int lineType) const { return !pipe_->lineTypesOn || lineType == SolidLineType; }

std::optional<Stroke> PlotLineStrokes::StrokeOf(const LinePart& line, int colour, int weight) const {
    if (!pipe_->PassesColour(colour)) return std::nullopt;
    const Matrix& sheet = pipe_->view.plot.matrix;
    return Stroke{RunPlacing::PlacedThrough(entity_, &sheet, line.from),
                  RunPlacing::PlacedThrough(entity_, &sheet, line.to), DrawMode::Draw,
                  PlotPenWidth(*pipe_, WeightDrawn(*pipe_, weight)), colour};
}

int MostDashPeriods(const DrawPipe& pipe) {
    const bool onScreen = pipe.visibleOutput && !pipe.plotOutput && !pipe.clipboardOutput;
    return onScreen ? MostPeriodsOnScreen : MostPeriodsOnPaper;
}

void pipe_drawstyled(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                     Drawing& drawing) {
    std::optional<Segment> segment = Project(pipe, {from, to}, xform, pen);
    if (!segment) return;
    if (pipe.endExtendOn) Overshoot(pipe, pen, *segment);

    const Thickness thickness = ThicknessOf(pipe, pen);
    const Stroke stroke{segment->from, segment->to, mode, thickness.width, pen.colour};
    if (IsOneStroke(pipe, pen, thickness)) return pipe_emit(pipe, stroke);
    DrawInPieces(pipe, stroke, thickness, pen, drawing);
}

StyledStroke pipe_styledstroke(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen,
                               DrawMode mode) {
    using enum StyledStroke::Outcome;
    if (const std::optional<StyledStrokes> strokes = StyledStrokes::Of(pipe, xform, pen, mode))
        return strokes->StrokeOf(from, to);
    std::optional<Segment> segment = Project(pipe, {from, to}, xform, pen);
    if (!segment || !pipe.output) return {};
    if (pipe.endExtendOn) Overshoot(pipe, pen, *segment);

    const Thickness thickness = ThicknessOf(pipe, pen);
    if (!IsOneStroke(pipe, pen, thickness) || pipe_clipstopolygon(pipe)) return {.outcome = More};
    return {One, {segment->from, segment->to, mode, thickness.width, pen.colour}};
}

// As pipe_styledstroke decides for each segment: the colour filter and the output leave out all or none, and the pen
// draws each as one stroke or more. ThicknessOf changes the pipe only for the clipboard.
std::optional<StyledStrokes> StyledStrokes::Of(DrawPipe& pipe, const Matrix& xform, const PenStyle& pen,
                                               DrawMode mode) {
    using enum StyledStroke::Outcome;
    if (!RunPlacing::PlacesWithoutClipping(pipe) || pipe.plotOutput || pipe.clipboardOutput) return std::nullopt;
    const Matrix* sheet = pipe.UsesPlotTransform() ? &pipe.view.plot.matrix : nullptr;
    StyledStrokes strokes(pipe, RunPlacing::EntityMatrix(pipe, xform), sheet, pen);
    if (!pipe.PassesColour(pen.colour) || !pipe.output) return strokes;
    const Thickness thickness = ThicknessOf(pipe, pen);
    if (!IsOneStroke(pipe, pen, thickness) || pipe_clipstopolygon(pipe)) {
        strokes.outcome_ = More;
        return strokes;
    }
    strokes.outcome_ = One;
    strokes.stroke_ = {{}, {}, mode, thickness.width, pen.colour};
    return strokes;
}

StyledStroke StyledStrokes::StrokeOf(const Point& from, const Point& to) const {
    using enum StyledStroke::Outcome;
    if (outcome_ != One) return {.outcome = outcome_};
    Segment segment{RunPlacing::PlacedThrough(entity_, sheet_, from), RunPlacing::PlacedThrough(entity_, sheet_, to)};
    if (pipe_->endExtendOn) Overshoot(*pipe_, pen_, segment);
    StyledStroke styled{One, stroke_};
    styled.stroke.from = segment.from;
    styled.stroke.to = segment.to;
    return styled;
}

void pipe_drawseg(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode) {
    if (const auto segment = Project(pipe, {from, to}, xform, pen))
        pipe_emit(pipe, {segment->from, segment->to, mode, 1, pen.colour});
}

void pipe_drawmark(DrawPipe& pipe, Point at, MarkStyle style, const Matrix& xform, const PenStyle& pen, DrawMode mode) {
    if (const auto seen = pipe_markpoint(pipe, at, xform, pen)) pipe_outmark(pipe, *seen, style, mode, pen.colour);
}

std::optional<Point> pipe_markpoint(const DrawPipe& pipe, Point at, const Matrix& xform, const PenStyle& pen) {
    if (!pipe.PassesColour(pen.colour)) return std::nullopt;
    const std::optional<Point> seen = pipe_xformpnt(pipe, at, xform);
    return seen ? std::optional(OnSheet(pipe, *seen)) : std::nullopt;
}

PipeSink& StyledSink() {
    static Styled sink;
    return sink;
}

PipeSink& UnstyledSink() {
    static Unstyled sink;
    return sink;
}

int PlotPenWidth(const DrawPipe& pipe, int weight) {
    return std::max<int>(real_to_int16((weight - 1) * pipe.strokeOffset * pipe.deviceScale), 0) * 2 + 1;
}

bool SegInWindow(Point from, Point to, const Box& window) { return window.OverlapsInPlan(Box::Around({from, to})); }

}  // namespace zk
