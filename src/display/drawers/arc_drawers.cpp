#include "display/drawers/arc_drawers.h"

#include <algorithm>
#include <cmath>

#include "base/in_place_row.h"
#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "display/drawers/chord_steps.h"
#include "display/drawers/pipe_copy.h"
#include "display/drawers/simple_drawers.h"
#include "display/list/display_list.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "geometry/curves/curves.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/model/linetypes/line_type_source.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/outlines/round_outline.h"
#include "kernel/records/entity.h"

namespace zk {
namespace {

// One repeat of a built-in pattern, in fractions of its length.
struct Repeat {
    double dash = 0;
    std::optional<double> dot = {};
};

constexpr Repeat RepeatOf(int lineType) {
    constexpr Repeat Repeats[] = {{.dot = 0}, {.dash = 1 / 1.7}, {.dash = 0.6, .dot = 0.8}};
    return Repeats[lineType - DottedLineType];
}

constexpr double MinuteOfArc = Pi / 10'800;
constexpr double LeastPatternPixels = 3;
constexpr double MostRepeats = 1e6;

double UsableStep(double step) { return std::abs(step) > MinuteOfArc ? std::abs(step) : MinuteOfArc; }

double PlanScale(const Matrix& matrix) {
    const double scale = mat_scalefactor(matrix, Measured::InPlan);
    return scale > Fuzz ? scale : 1;
}

// How much larger than its own size a curve is drawn: inside a symbol, by the scale of the symbol's placement.
double NestedScale(const DrawPipe& pipe, const Matrix& matrix) { return pipe.nestDepth > 0 ? PlanScale(matrix) : 1; }

bool HasHeight(const ArcPart& arc) { return std::abs(arc.heightZ - arc.baseZ) > Fuzz; }

// Kept on each thread from one arc to the next, up to the chords of a large circle on the screen.
thread_local KeptChordEnds keptChordEnds;

// An arc in plan, drawn piece by piece.
class ArcTracer {
public:
    ArcTracer(const Stylus& stylus, const ArcPart& arc, double step)
        : stylus_(stylus),
          arc_(arc),
          step_(UsableStep(step)),
          showsTop_(HasHeight(arc) && ShowsHeights(stylus)),
          inRuns_(&stylus.sink == &UnstyledSink()) {}

    void ArcSegments(Sweep piece) const {
        DrawChords(piece, arc_.baseZ);
        if (showsTop_) DrawChords(piece, arc_.heightZ);
    }

    // The period is an angle.
    void DrawPattern(Sweep sweep, Repeat repeat, double period) const {
        const double repeats = (sweep.end - sweep.start) / period;
        for (int i = 0; i < repeats && stylus_.pipe.KeepGoing(); ++i) {
            const auto angleAt = [&](double fraction) { return sweep.start + (i + fraction) * period; };
            if (repeat.dash > 0) ArcSegments({angleAt(0), std::min(angleAt(repeat.dash), sweep.end)});
            if (!repeat.dot || angleAt(*repeat.dot) >= sweep.end) continue;
            const Point dot = At(angleAt(*repeat.dot), arc_.baseZ);
            stylus_.Line(dot, dot);
        }
    }

private:
    Point At(double direction, double z) const { return pnt_polar(AtZ(arc_.centre, z), direction, arc_.radius); }

    void DrawChords(Sweep piece, double z) const {
        const Point centre = AtZ(arc_.centre, z);
        ChordEndsPlace place(keptChordEnds);
        const std::span<const Point> units = place.Ends().UnitsOf(piece, step_);
        if (inRuns_) return DrawChordRuns(centre, units);
        std::optional<Point> from;
        for (const Point unit : units) {
            if (from && stylus_.pipe.Stopped()) return;
            const Point to = ChordEnds::End(centre, arc_.radius, unit);
            if (from) stylus_.Line(*from, to);
            from = to;
        }
    }

    // The plain sink draws each chord as one stroke and never stops the pipe, so that the chords go to it in runs, as
    // many strokes in one call, where one at a time would go through every step of the way for each.
    void DrawChordRuns(Point centre, std::span<const Point> units) const {
        constexpr std::size_t ChordsPerRun = 64;
        if (units.size() < 2 || stylus_.pipe.Stopped()) return;
        InPlaceRow<Segment, ChordsPerRun> run;
        Point from = ChordEnds::End(centre, arc_.radius, units.front());
        for (const Point unit : units.subspan(1)) {
            const Point to = ChordEnds::End(centre, arc_.radius, unit);
            run.Add({from, to});
            from = to;
            if (run.IsFull()) {
                stylus_.Lines(run.Items());
                run.Clear();
            }
        }
        if (!run.IsEmpty()) stylus_.Lines(run.Items());
    }

    Stylus stylus_;
    const ArcPart& arc_;
    double step_;
    bool showsTop_;
    bool inRuns_;  // its chords go to the plain sink
};

// In a picture, chords must neither overshoot nor be dashed one by one.
Stylus ForChords(const Stylus& stylus) {
    const bool plain =
        stylus.pipe.arcPiecesPlain && stylus.pen.lineType <= DashDotLineType && &stylus.sink == &StyledSink();
    return {
        {stylus.pipe, stylus.mode, stylus.matrix, plain ? UnstyledSink() : stylus.sink}, stylus.pen, stylus.drawing};
}

int ShownLineType(const Stylus& stylus) {
    const bool tooDense = !(stylus.pen.spacing >= LeastPatternPixels * stylus.pipe.view.pixelSize);
    return stylus.pipe.lineTypesOn && !tooDense
               ? LineTypeOfDrawing(LineTypeSourceOf(stylus.drawing), stylus.pen.lineType).slot
               : SolidLineType;
}

// Each chord takes one repeat of a pattern that the sink lays out.
double PatternStep(Sweep sweep, double radius, double spacing, double chordPixels) {
    constexpr double Slack = 1.0001;
    const double extent = sweep.end - sweep.start;
    const double repeats = std::trunc(extent / (2 * arcsin(Slack * spacing / (2 * radius))));
    if (repeats >= 3) return extent / repeats;
    if (extent < HalfPi) return extent / 2;
    return chordPixels < Fuzz ? extent : extent / chordPixels;
}

// The part of the sweep that is `extent` long and lies nearest to the middle of the window, which the drawer's matrix
// may place anywhere.
Sweep PartNearestTheWindow(const Stylus& stylus, const ArcPart& arc, Sweep sweep, double extent) {
    const std::optional<Matrix> back = matinvert(stylus.matrix);
    if (!back) return {sweep.start, sweep.start + extent};
    const Point middle = xform_2d(stylus.pipe.view.window.Centre(), *back);
    double at = sweep.start + WrapAngle(angle(arc.centre, middle) - sweep.start);
    if (at > sweep.end) at = at - sweep.end < sweep.start + TwoPi - at ? sweep.end : sweep.start;
    const double from = std::clamp(at - extent / 2, sweep.start, sweep.end - extent);
    return {from, from + extent};
}

// A pattern that each chord lays out for itself, as a custom one or any on an ellipse, takes no more periods of the
// whole arc than a line would: they go nearest to the middle of the window, and the rest of the arc is solid.
// `spacing` is the pattern's length in the arc's units.
void DrawChordPatterned(const Stylus& stylus, const ArcPart& arc, Sweep sweep, double spacing, double patternStep,
                        double solidStep) {
    const ArcTracer patterned(stylus, arc, patternStep);
    const double extent = MostDashPeriods(stylus.pipe) * spacing / arc.radius;
    if (!(sweep.end - sweep.start > extent)) return patterned.ArcSegments(sweep);

    Stylus solid = stylus;
    solid.pen.lineType = SolidLineType;
    const ArcTracer plain(ForChords(solid), arc, solidStep);
    const Sweep part = PartNearestTheWindow(stylus, arc, sweep, extent);
    if (part.start > sweep.start) plain.ArcSegments({sweep.start, part.start});
    patterned.ArcSegments(part);
    if (part.end < sweep.end) plain.ArcSegments({part.end, sweep.end});
}

bool IsSpeck(const Stylus& stylus, double radius) {
    const double pixel = stylus.pipe.view.pixelSize / PlanScale(stylus.matrix);
    return radius < std::min(pixel, std::sqrt(pixel)) && !stylus.pipe.plotOutput &&
           !PictureOf(stylus.pipe).KeepsEntity();
}

void DrawInPlan(Stylus stylus, const ArcPart& arc) {
    const DrawPipe& pipe = stylus.pipe;
    const Point centre = AtZ(arc.centre, arc.baseZ);
    if (pipe.centreMarksOn) stylus.Mark(centre);
    if (IsSpeck(stylus, arc.radius)) return stylus.Line(centre, centre);
    if (pipe.plotOutput) stylus.pen.weight = 1;

    const Sweep sweep = fixangs({arc.startAngle, arc.endAngle});
    const double scale = NestedScale(pipe, stylus.matrix);
    const double spacing = stylus.pen.spacing / scale;
    const double radiusInPixels = arc.radius * scale / pipe.view.pixelSize;
    const double step = ChordStep(pipe, radiusInPixels, pipe.divisionFactor);
    const int lineType = ShownLineType(stylus);
    if (lineType > DashDotLineType) {
        const double chord = ChordLength(radiusInPixels, pipe.divisionFactor);
        return DrawChordPatterned(stylus, arc, sweep, spacing, PatternStep(sweep, arc.radius, spacing, chord), step);
    }

    const double period = spacing / arc.radius;
    const bool patterned = lineType != SolidLineType && period > TwoPi / MostRepeats;
    if (lineType != SolidLineType) stylus.pen.lineType = SolidLineType;
    const ArcTracer tracer(ForChords(stylus), arc, step);
    if (patterned) return tracer.DrawPattern(sweep, RepeatOf(lineType), period);
    tracer.ArcSegments(sweep);
}

// The placement leads from the plane of the base, with the centre as its origin.
void DrawInSpace(const Stylus& stylus, const ArcPart& arc, const Matrix& placement, int divisions) {
    const RoundBody body{.matrix = placement,
                         .radius = arc.radius,
                         .sweep = fixangs({arc.startAngle, arc.endAngle}),
                         .divisions = divisions,
                         .drawGeometry = stylus.pipe.drawGeometry,
                         .markDefPoints = stylus.pipe.centreMarksOn};
    if (HasHeight(arc)) return CircularBody(stylus, body, arc.heightZ - arc.baseZ, PlanShortcut::Forbidden);
    FlatArcBody(stylus, body);
}

bool SeenInSpace(const DrawContext& context) {
    const DrawPipe& pipe = context.pipe;
    const auto tiltedAt = [&](int depth) { return depth > 0 && mat_tilted(context.matrix); };
    if (pipe.view.clip.on) return !pipe.view.IsPlan() || tiltedAt(pipe.nestDepth + pipe.xformDepth);
    return !pipe.planShortcuts || (pipe.dragMode == 0 && !pipe.view.IsPlan()) || tiltedAt(pipe.nestDepth);
}

// The circle is at the origin, and the placement squeezes it.
void DrawEllipseInPlan(const Stylus& outer, const ArcPart& circle, const Matrix& placement) {
    const Matrix matrix = placement * outer.matrix;
    if (outer.pipe.centreMarksOn) outer.Mark(mat_origin(placement));

    PipeCopy pipe(outer.pipe);
    ++pipe.xformDepth;
    pipe.arcPiecesPlain = pipe.endExtendOn = pipe.centreMarksOn = false;
    const Stylus stylus(pipe.For(outer, matrix), outer.pen, outer.drawing);
    if (Prefs().drawEllipseAsArc) return DrawInPlan(stylus, circle);

    // The chords are those of the circle of the major radius, which the placement squeezes.
    const double radiusInPixels = circle.radius * NestedScale(pipe, outer.matrix) / pipe.view.pixelSize;
    const double fineness = stylus.pen.lineType == SolidLineType ? pipe.divisionFactor : 1;
    const double step = ChordStep(pipe, radiusInPixels, fineness);
    const Sweep sweep = fixangs({circle.startAngle, circle.endAngle});
    if (ShownLineType(stylus) == SolidLineType) return ArcTracer(stylus, circle, step).ArcSegments(sweep);
    DrawChordPatterned(stylus, circle, sweep, stylus.pen.spacing / PlanScale(matrix), step, step);
}

}  // namespace

void DrawArc(const Stylus& stylus, const ArcPart& arc) {
    if (!HasSolidArcs(stylus.mode) && !SeenInSpace(stylus)) return DrawInPlan(stylus, arc);

    const bool patterned = stylus.pipe.lineTypesOn && stylus.pen.lineType > SolidLineType;
    DrawInSpace({stylus.In(WithoutSolidArcs(stylus.mode)), stylus.pen, stylus.drawing}, arc,
                settran(AtZ(arc.centre, arc.baseZ)), patterned ? stylus.pipe.arcDivisions : ArcChordCount(stylus.pipe));
}

void DrawArcEnt(const DrawContext& context, const TEntityRec& ent) { DrawArc({context, ent}, ent.arc); }

void DrawEllipseEnt(const DrawContext& context, const TEntityRec& ent) {
    const EllipsePart& ellipse = ent.ellipse;
    const Point radii{std::abs(ellipse.radii.x), std::abs(ellipse.radii.y)};
    if (radii.x <= Fuzz || radii.y <= Fuzz) return;

    const double radius = std::max(radii.x, radii.y);
    const ArcPart circle{{}, radius, ellipse.startAngle, ellipse.endAngle, 0, ellipse.heightZ - ellipse.baseZ};
    Matrix placement = setscale(AtZ(radii / radius, 1)) * setrotate(ellipse.rotation, Axis::Z) *
                       settran(AtZ(ellipse.centre, ellipse.baseZ));
    if (mat_mirrors(ent.matrix)) placement *= ent.matrix;

    const Stylus stylus(context, ent);
    if (SeenInSpace(context)) return DrawInSpace(stylus, circle, placement, context.pipe.arcDivisions);
    DrawEllipseInPlan(stylus, circle, placement);
}

}  // namespace zk
