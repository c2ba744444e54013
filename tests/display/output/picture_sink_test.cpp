/*
 * Drives the pipe's drawing calls and sinks and looks at the strokes that come out. The fixture is
 * the pipe's own output, so whatever is drawn lands in its list of strokes, which has to be
 * emptied before a drawing whose strokes are to be told from the last one's. The first tests check
 * where patterns, weights and overshoots put strokes, and how much of an enormous pattern is drawn
 * at all. The later ones draw the same lines twice, once by a route that works out shared values
 * beforehand and once by the general one, and compare the results under a table of views, starting
 * each view from an unaltered pipe.
 */
#include "display/output/picture_sink.h"

#include <functional>

#include "base/settings/preferences.h"
#include "display/dispatch/draw_ent.h"
#include "display/output/line_patterns.h"
#include "display/output/picture_output.h"
#include "display/output/word_coords.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"

namespace zk {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::Pointwise;

// One unit is one pixel.
class PictureSink : public test::DrawingTest, PictureOutput {
protected:
    // The fixture is made the pipe's output here, so a copy of the pipe also reports to this same
    // list of strokes.
    PictureSink() {
        pipe.output = this;
        pipe.visibleOutput = pipe.lineTypesOn = pipe.lineWeightsOn = true;
    }

    // Draws along the x axis, so that the x coordinates alone tell the result. It empties the
    // strokes but leaves strokeCount and keptWithin as they were.
    void Draw(double from, double to, const PenStyle& pen) {
        strokes.clear();
        pipe_drawstyled(pipe, {from, 0}, {to, 0}, {}, pen, DrawMode::Draw, drawing);
    }

    // Gives two numbers for each stroke, where it starts and where it ends: 0, 10, 24, 34 is a
    // dash from 0 to 10 and one from 24 to 34, and a number that comes twice within one pair is a
    // dot.
    std::vector<double> Ends() const {
        std::vector<double> ends;
        for (const Stroke& stroke : strokes) ends.insert(ends.end(), {stroke.from.x, stroke.to.x});
        return ends;
    }

    // Counts what it no longer keeps, so a test that may pass the limit has to look at
    // strokeCount. Past the limit, the last stroke kept is not the last one drawn.
    void AddStroke(const Stroke& stroke) override {
        constexpr std::size_t MostKept = 200'000;  // enough to look at, and little enough to count a flood by
        ++strokeCount;
        if (strokes.size() < MostKept) strokes.push_back(stroke);
    }
    bool KeepsEntity() const override { return keeps; }
    // Holds on to the latest area only; it stays until the sink reports another, whatever is drawn
    // in between.
    void KeepsPatternsOnlyWithin(const Box& area) override { keptWithin = area; }
    bool HasRoomBeyondWindow() const override { return !full; }

    DrawPipe pipe;
    // Runs on from one drawing to the next until a test sets it to zero.
    long strokeCount = 0;
    bool keeps = false;  // as the display list, which draws what is out of view too
    bool full = false;   // as a display list that has no room for patterns beyond the window
    std::vector<Stroke> strokes;
    std::optional<Box> keptWithin;
};

TEST_F(PictureSink, CutsLinesIntoTheirPatterns) {
    // These two differ in end correction only. The entry of 100.5 comes out as a gap of half a
    // period: uncorrected, a spacing of 10 over a length of 24 gives 0 to 5, 10 to 15 and 20 to
    // 24.
    constexpr int Stretched = 20, Unstretched = 21;
    const std::vector<LineTypeSegment> halves{{0.5, 0}, {100.5, 0}};
    LineTypes(drawing).Put(Stretched, {.name = "a", .segments = halves});
    LineTypes(drawing).Put(Unstretched, {.endCorrection = false, .name = "b", .segments = halves});

    // With end correction a line takes whole periods: 24 at a spacing of 10 holds two, stretched
    // to 12 each, with a dot to close it at 24, while 7 holds none and stays whole. Without it, a
    // line that would end in a gap has its last dash run on to the end: at 34 over 50, the dash
    // from 34 would stop at 44 and the next begin at 58, so it goes on to 50.
    const struct {
        int type;
        double spacing, length;
        std::vector<double> ends;
    } cases[] = {
        {DottedLineType, 10, 30, {0, 0, 10, 10, 20, 20}},
        {DashedLineType, 34, 64, {0, 10, 24, 34, 34, 44, 58, 64}},
        {DashedLineType, 34, 50, {0, 10, 24, 34, 34, 50}},
        {DashDotLineType, 10, 17, {0, 6, 8, 8, 10, 17}},
        {Stretched, 10, 24, {0, 6, 12, 18, 24, 24}},
        {Stretched, 10, 7, {0, 7}},
        {Unstretched, 10, 24, {0, 5, 10, 15, 20, 24}},
        {DashedLineType, 2.9, 30, {0, 30}},  // too fine
        {DashedLineType, -5, 30, {0, 30}},
        {99, 10, 30, {0, 30}},  // no such type
    };
    for (const auto& [type, spacing, length, ends] : cases) {
        Draw(0, length, {.lineType = type, .spacing = spacing});
        EXPECT_THAT(Ends(), Pointwise(DoubleNear(1e-9), ends)) << type << " over " << length;
    }
}

// The line has two thousand million periods, so drawing them all is out of the question. The dash
// from 500 to 506 shows that the pattern keeps its phase from the line's start: -1e10 is a
// multiple of 10, so a period begins at 500, and its dash is 6 long.
TEST_F(PictureSink, DashesAnEnormousLineOnlyAroundTheWindowAndKeepsItWhole) {
    Draw(-1e10, 1e10, {.lineType = DashDotLineType, .spacing = 10});
    EXPECT_LT(strokes.size(), 20'000U);
    EXPECT_EQ(strokes.front().from.x, -1e10);
    EXPECT_EQ(strokes.back().to.x, 1e10);
    EXPECT_THAT(strokes, testing::Contains(Stroke{{500, 0}, {506, 0}}));
}

// A pattern that is laid out chord by chord: a custom one on an arc, or any on an ellipse.
TEST_F(PictureSink, DashesAnEnormousArcOnlyNearTheWindowAndKeepsItWhole) {
    keeps = true;
    constexpr double Radius = 1e6;  // 600,000 periods of 10 pixels, drawn in 21,600 chords
    // The arc's centre is put one radius above this point, so the lowest part of the curve passes
    // through the middle of the window while the rest is far out of it.
    const Point bottom = pipe.view.window.Centre();
    const int custom = LineTypes(drawing).Add({.segments = {{0.5, 0.1}, {0.5, -0.1}}}).value();
    TEntityRec arc = test::ArcFigure({bottom + Point{0, Radius}, Radius}, {0, TwoPi});
    TEntityRec ellipse = InitEntity(EntityKind::Ellipse);
    // The half axis along y is the arc's radius, so the ellipse has the same lowest point and is
    // seen in the same place.
    ellipse.ellipse = {arc.arc.centre, {2 * Radius, Radius}, 0, TwoPi, 0, 0, 0};
    // This needs its name: a temporary would be gone at the end of the statement, before anything
    // is drawn.
    const Override asEllipse(Prefs().drawEllipseAsArc, false);
    // Each start is the point at angle 0, a quarter turn from the window. The curves are closed,
    // so the first and the last stroke both have to meet it.
    const struct {
        TEntityRec ent;
        int type;
        Point start;
    } cases[] = {
        {arc, custom, arc.arc.centre + Point{Radius, 0}},
        {ellipse, custom, arc.arc.centre + Point{2 * Radius, 0}},
        {ellipse, DashedLineType, arc.arc.centre + Point{2 * Radius, 0}},
    };
    // Tells a piece of the pattern from a bare chord by its length: a chord of the arc is about 2
    // pi times 1e6 / 21,600, or 291 units, where a period is 10.
    const auto dashNearBottom = [&](const Stroke& stroke) {
        return distance2(stroke.from, bottom) < 20 && distance2(stroke.from, stroke.to) < 10;
    };
    // The binding is to a copy of the row, which is why the entity can be given its line type and
    // spacing though the table is constant.
    for (auto [ent, type, start] : cases) {
        ent.lineType = type;
        ent.spacing = 10;
        strokes.clear();
        draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, ent);
        // The 21,600 chords alone take most of this, which leaves some 8,400 strokes for the
        // pattern near the window.
        EXPECT_LT(strokes.size(), 30'000U) << type;
        ASSERT_FALSE(strokes.empty());
        EXPECT_LT(distance2(strokes.front().from, start), 1e-3) << type;
        EXPECT_LT(distance2(strokes.back().to, start), 1e-3) << type;
        EXPECT_TRUE(std::ranges::any_of(strokes, dashNearBottom)) << type << ": patterned where it is seen";
    }
}

// A curve takes up to 10,000 chords, and each would take a line's share of periods.
TEST_F(PictureSink, DashesNoMoreOfAnEntityThanFiftyLinesWhateverItsSegments) {
    keeps = true;
    TEntityRec curve = InitEntity(EntityKind::Bezier);
    // The first control point stays at the origin, where the curve has to start. It spans 4e7
    // units, so at 10 to the period it would take over four million periods if nothing held it
    // back.
    curve.curve.count = 3;
    curve.curve.points[1] = {2e7, 4e7, 0};
    curve.curve.points[2] = {4e7, 0, 0};
    curve.lineType = LineTypes(drawing).Add({.segments = {{0.5, 0.1}, {0.5, -0.1}}}).value();
    curve.spacing = 10;
    draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, curve);
    // The count is used because the list stops at 200,000. Two strokes for each of 250,000 periods
    // make 500,000, and up to 10,000 solid chords still fit below the bound.
    EXPECT_LT(strokeCount, 600'000) << "two strokes for each of 250,000 periods, and the rest solid";
    EXPECT_EQ(strokes.front().from, Point{});

    strokeCount = 0;
    keeps = false;  // which keeps its pattern only near the window
    pipe_drawstyled(pipe, {0, 0}, {1e5, 0}, {}, {.lineType = curve.lineType, .spacing = 10}, DrawMode::Draw, drawing);
    // The line has 10,000 periods: 5,000 of them are dashed at two strokes each, and one solid
    // stroke covers the rest. Fifty such shares are the 250,000 periods of the curve above.
    EXPECT_EQ(strokeCount, 10'001) << "a line outside any entity has its own share, and is solid beyond it";
}

// What the display list keeps serves pans, zooms out and zooms in up to twice without drawing again, but a pattern far
// from the screen or too fine to be seen within that reach would fill it: a drawing of a thousand long dashed lines
// took gigabytes.
TEST_F(PictureSink, KeepsThePatternOfALineOnlyWhereTheListCanShowIt) {
    keeps = true;
    const Box& window = pipe.view.window;
    const double size = std::max(window.Size().x, window.Size().y);
    const PenStyle dashed{.lineType = DashedLineType, .spacing = 10};

    // Three sizes above the window is outside the two sizes within which the pattern is kept, so
    // the whole line comes out as one solid stroke.
    const double far = window.max.y + 3 * size;
    pipe_drawstyled(pipe, {-1e7, far}, {1e7, far}, {}, dashed, DrawMode::Draw, drawing);
    EXPECT_THAT(strokes, ElementsAre(Stroke{{-1e7, far}, {1e7, far}}));
    EXPECT_EQ(keptWithin, window.Inflated(2 * size)) << "which the list is told, so that it serves no view beyond";

    Draw(-1e7, 1e7, dashed);
    // The window and two sizes on either side make five sizes. For a window 1000 wide that is 500
    // periods, and the bound is 1006 strokes.
    EXPECT_LT(strokes.size(), 2 * (5 * size / 10 + 2) + 2) << "two pieces a period across five windows, solid beyond";
    EXPECT_EQ(strokes.front().from.x, -1e7);
    EXPECT_EQ(strokes.back().to.x, 1e7);
    // The limit on length matters: without it the long solid stroke beyond the pattern could pass
    // for a dash.
    const auto dashAt = [&](double x) {  // one that starts within a period
        return std::ranges::any_of(strokes, [&](const Stroke& s) {
            return x <= s.from.x && s.from.x < x + dashed.spacing && s.to.x - s.from.x < dashed.spacing;
        });
    };
    EXPECT_TRUE(dashAt(window.min.x - 1.5 * size)) << "patterned where a pan can bring it onto the screen";
    EXPECT_TRUE(dashAt(window.max.x + 1.5 * size));
    // With three pixels as the finest period, 60 stands a zoom out of 20 times. A view 20 windows
    // wide about the same centre reaches 9.5 sizes past each edge, so a dash beyond 9 sizes must
    // still be there.
    Draw(-1e7, 1e7, {.lineType = DashedLineType, .spacing = 60});
    EXPECT_TRUE(std::ranges::any_of(strokes, [&](const Stroke& s) {
        return s.from.x > window.max.x + 9 * size && s.to.x - s.from.x < 60;
    })) << "a coarse pattern as far as a zoom out can go before it is too fine to see";

    // Zoomed in twice, 1.4 becomes 2.8 pixels and 1.6 becomes 3.2, on either side of the limit of
    // three. At 1.6 the line has about 187 periods of two dashes, hence more than 300 strokes.
    Draw(0, 300, {.lineType = DashedLineType, .spacing = 1.4});
    EXPECT_EQ(strokes.size(), 1U) << "finer than three pixels when zoomed in twice";
    Draw(0, 300, {.lineType = DashedLineType, .spacing = 1.6});
    EXPECT_GT(strokes.size(), 300U);

    full = true;  // a pan then draws anew
    Draw(-1e7, 1e7, {.lineType = DashedLineType, .spacing = 60});
    EXPECT_EQ(keptWithin, window);
    EXPECT_LT(strokes.size(), 2 * (size / 60 + 2) + 2) << "patterned only across the window";
    EXPECT_TRUE(std::ranges::any_of(strokes, [&](const Stroke& s) {
        return window.min.x < s.from.x && s.to.x < window.max.x && s.to.x - s.from.x < 60;
    })) << "and as ever on the screen";
}

TEST_F(PictureSink, ShowsWeightAndOvershoot) {
    // The pen's overshoot of 2 is added at both ends, so 0 to 10 becomes -2 to 12.
    pipe.endExtendOn = true;
    Draw(0, 10, {.weight = 3, .overshoot = 2});
    EXPECT_THAT(strokes, ElementsAre(Stroke{.from = {-2, 0}, .to = {12, 0}, .width = 3}));

    // The weight now turns into parallel strokes 4 apart about the line itself, in place of one
    // wide stroke.
    pipe.weightAsStrokes = true;
    pipe.strokeOffset = 4;
    Draw(0, 10, {.weight = 2});
    EXPECT_THAT(strokes, ElementsAre(Stroke{{0, -4}, {10, -4}}, Stroke{{0, 0}, {10, 0}}, Stroke{{0, 4}, {10, 4}}));
    // At one pixel to the unit this line is half a pixel long, and it gets a single stroke
    // whatever its weight and pattern.
    Draw(0, 0.5, {.lineType = DashedLineType, .weight = 5});
    EXPECT_EQ(strokes.size(), 1U);

    // A plot gives the weight as the width of one stroke, even though weightAsStrokes is still on.
    pipe.plotOutput = true;
    pipe.deviceScale = 0.75;
    Draw(0, 10, {.weight = 3});
    EXPECT_THAT(strokes, ElementsAre(Field(&Stroke::width, 13)));
}

// Ways of seeing what a sink draws, for the tables of views below.
void OnPaper(DrawPipe& p) {
    p.plotOutput = true;
    // Both a turn and a shift, so that a route which leaves out the plot's matrix, or applies it
    // wrongly, gives other coordinates.
    p.view.plot.matrix = setrotate(HalfPi, Axis::Z) * settran({0.75, 3});
}
// Sets the depth alone; the matrix that places the instance is passed by the tests themselves.
void InAnInstance(DrawPipe& p) { p.xformDepth = 1; }
void FromTheFront(DrawPipe& p) { p.view.projection = ProjectionKind::Front; }
// With fixedExtendOn the overshoot is the pipe's; a view that sets only endExtendOn takes the
// pen's own.
void Overshooting(DrawPipe& p) {
    p.endExtendOn = p.fixedExtendOn = true;
    p.fixedExtend = 2;  // pixels
}
void InACube(DrawPipe& p) { p.view.clip = {.on = true, .box = {{-1, -1, -5}, {5, 5, 5}}}; }

// The views and pens that a glyph is drawn in: the cube cuts into what is drawn near the origin.
struct GlyphView {
    const char* view;
    // Applied in order to a pipe that has first been put back to its plain state, so no view
    // inherits the settings of the one before.
    std::vector<std::function<void(DrawPipe&)>> settings;
    PenStyle pen;
};
std::vector<GlyphView> GlyphViews() {
    return {
        {"the plain plan", {}, {}},
        {"a placed instance", {InAnInstance}, {}},
        {"a side view", {FromTheFront}, {}},
        {"a plot of an instance", {OnPaper, InAnInstance}, {.weight = 2}},
        {"a plot of a side view", {OnPaper, FromTheFront}, {}},
        {"overshooting ends on a plot", {OnPaper, Overshooting}, {}},
        {"a clip cube on a plot", {OnPaper, InACube}, {}},
        {"a dashed pen", {InAnInstance}, {.lineType = DashedLineType, .spacing = 2}},
        {"strokes side by side", {InAnInstance, [](DrawPipe& p) { p.weightAsStrokes = true; }}, {.weight = 2}},
    };
}

// What a plot takes the short way for each solid line must be the stroke that the general way emits, bit for bit, or
// there must be no short way at all.
TEST_F(PictureSink, GivesAPlotsSolidLineTheOneStrokeThatItWouldEmit) {
    const LinePart line{{0.1, 0.2, 3}, {7.3, -1.9, 3}};
    const struct {
        const char* view;
        std::vector<std::function<void(DrawPipe&)>> settings;
        bool shortWay;
    } views[] = {
        {"a plot", {OnPaper}, true},
        {"a plot of an instance", {OnPaper, InAnInstance}, true},
        {"a plot of a side view", {OnPaper, FromTheFront}, true},
        {"a plot without weights", {OnPaper, [](DrawPipe& p) { p.lineWeightsOn = false; }}, true},
        {"a plot of some colours", {OnPaper, [](DrawPipe& p) { p.colourFilter = ColourSet().set(2); }}, true},
        {"the screen", {}, false},
        {"overshooting ends on a plot", {OnPaper, Overshooting}, false},
        {"a clip cube on a plot", {OnPaper, InACube}, false},
        {"a plot without an output", {OnPaper, [](DrawPipe& p) { p.output = nullptr; }}, false},
    };
    const Matrix tilted = setrotate(0.3, Axis::X);  // the strokes keep it
    for (const auto& [view, settings, shortWay] : views) {
        // The settings go to a copy, so the fixture's pipe needs no restoring; the copy still
        // reports to the fixture, unless a view takes its output away.
        DrawPipe seen = pipe;
        seen.deviceScale = 0.75;
        seen.strokeOffset = 1.5;
        for (const auto& setting : settings) setting(seen);
        const std::optional<PlotLineStrokes> strokesOf = PlotLineStrokes::Of(seen, tilted);
        ASSERT_EQ(strokesOf.has_value(), shortWay) << view;
        if (!strokesOf) continue;
        EXPECT_TRUE(strokesOf->IsSolid(SolidLineType)) << view;
        // A dashed line counts as solid only where line types are off. No view here turns them
        // off, so this expects false throughout.
        EXPECT_EQ(strokesOf->IsSolid(DashedLineType), !seen.lineTypesOn) << view;
        // Both colours are needed for the view with a filter, which lets 2 through and stops 1.
        for (const int colour : {1, 2})
            for (const int weight : {0, 1, 3, 255}) {
                strokes.clear();
                pipe_drawstyled(seen, line.from, line.to, tilted, {.colour = colour, .weight = weight}, DrawMode::Draw,
                                drawing);
                const std::optional<Stroke> stroke = strokesOf->StrokeOf(line, colour, weight);
                // No stroke becomes an empty list, so a line that the filter stops must be missing
                // from both ways alike.
                EXPECT_EQ(stroke ? std::vector{*stroke} : std::vector<Stroke>{}, strokes) << view << colour << weight;
            }
    }
}

// What the strokes of one pen work out once must give each segment the very stroke, bit for bit, that drawing it styled
// emits, or none where it emits none; a pen that may draw more than one stroke is left to pipe_drawstyled.
TEST_F(PictureSink, GivesEachLineOfAPenTheStrokeThatDrawingItStyledWouldEmit) {
    // The last line has no length, so the case of a single point is compared too.
    const std::vector<Segment> lines{
        {{0.1, 0.2, 3}, {7.3, -1.9, 3}}, {{7.3, -1.9, 3}, {-4.4, 2.7, -1}}, {{1, 1}, {1, 1}}};
    const struct {
        const char* view;
        std::vector<std::function<void(DrawPipe&)>> settings;
        bool worksOut;
    } views[] = {
        {"the plain plan", {}, true},
        {"a placed instance", {InAnInstance}, true},
        {"a side view", {FromTheFront}, true},
        {"an instance on a sheet", {InAnInstance, [](DrawPipe& p) { p.refXform = true; }}, true},
        {"overshooting ends", {Overshooting}, true},
        {"ends overshooting by the pen's own", {[](DrawPipe& p) { p.endExtendOn = true; }}, true},
        {"some colours", {[](DrawPipe& p) { p.colourFilter = ColourSet().set(2); }}, true},
        {"without weights", {[](DrawPipe& p) { p.lineWeightsOn = false; }}, true},
        {"without an output", {[](DrawPipe& p) { p.output = nullptr; }}, true},
        {"a clip cube", {InACube}, false},
        {"a plot", {OnPaper}, false},
        {"a copy for the clipboard", {[](DrawPipe& p) { p.clipboardOutput = true; }}, false},
    };
    const Matrix placement = setrotate(0.3, Axis::Z) * settran({2.5, -1.25, 0.5});
    const DrawPipe plain = pipe;
    for (const auto& [view, settings, worksOut] : views) {
        pipe = plain;
        for (const auto& set : settings) set(pipe);
        for (const int colour : {1, 2})
            for (const int weight : {0, 1, 3})
                for (const int lineType : {SolidLineType, DashedLineType}) {
                    // The overshoot is set for all views but counts only where the view turns on
                    // end extension without a fixed length.
                    const PenStyle pen{.colour = colour, .lineType = lineType, .weight = weight, .overshoot = 1.5};
                    const std::optional<StyledStrokes> strokesOf =
                        StyledStrokes::Of(pipe, placement, pen, DrawMode::Draw);
                    ASSERT_EQ(strokesOf.has_value(), worksOut) << view;
                    if (!strokesOf) continue;
                    for (const Segment& line : lines) {
                        strokes.clear();
                        pipe_drawstyled(pipe, line.from, line.to, placement, pen, DrawMode::Draw, drawing);
                        const StyledStroke styled = strokesOf->StrokeOf(line.from, line.to);
                        const auto where = testing::Message() << view << " colour " << colour << " weight " << weight
                                                              << " line type " << lineType;
                        // Any other outcome says nothing of the strokes, and a caller has to draw
                        // that line with pipe_drawstyled.
                        if (styled.outcome == StyledStroke::Outcome::One) {
                            EXPECT_THAT(strokes, ElementsAre(styled.stroke)) << where;
                        } else if (styled.outcome == StyledStroke::Outcome::None) {
                            EXPECT_THAT(strokes, testing::IsEmpty()) << where;
                        }
                    }
                }
    }
}

// A run works out once what each segment would: the strokes must be the very same, bit for bit, in every kind of view,
// whether the sink styles them or draws them plain.
TEST_F(PictureSink, DrawsARunAsItWouldDrawEachOfItsSegments) {
    const std::vector<Segment> run{
        {{0.1, 0.2, 3}, {7.3, -1.9, 3}}, {{7.3, -1.9, 3}, {-4.4, 2.7, -1}}, {{1, 1}, {1, 1}}};
    const Matrix placement = setrotate(0.3, Axis::Z) * settran({2.5, -1.25, 0.5});
    // Returns a copy of the list, so the strokes of one way outlive the clearing that begins the
    // other. When together is set, the loop below draws nothing.
    const auto strokesOf = [&](PipeSink& sink, bool together) {
        strokes.clear();
        if (together) sink.AddSegments(pipe, run, placement, {.weight = 2}, DrawMode::Draw, drawing);
        for (const Segment& segment : run) {
            if (!together)
                sink.AddSegment(pipe, segment.from, segment.to, placement, {.weight = 2}, DrawMode::Draw, drawing);
        }
        return strokes;
    };
    const struct {
        const char* view;
        std::vector<std::function<void(DrawPipe&)>> settings;
    } views[] = {
        {"the plain plan", {}},
        {"a placed instance", {InAnInstance}},
        {"a side view", {FromTheFront}},
        {"a plot", {OnPaper}},
        {"a plot of an instance", {OnPaper, InAnInstance}},
        {"a plot of a side view", {OnPaper, FromTheFront}},
        {"overshooting ends on a plot", {OnPaper, Overshooting}},
        {"a clip cube on a plot", {OnPaper, InACube}},
    };
    const DrawPipe plain = pipe;
    for (const auto& [view, settings] : views) {
        pipe = plain;
        for (const auto& set : settings) set(pipe);
        for (PipeSink* sink : {&StyledSink(), &UnstyledSink()}) {
            const std::vector<Stroke> alone = strokesOf(*sink, false);
            // Two empty lists would be equal, so this makes sure that there is something to
            // compare.
            EXPECT_FALSE(alone.empty()) << view;
            EXPECT_EQ(strokesOf(*sink, true), alone) << view;
        }
    }
    pipe = plain;
    // An empty set is not the same as no filter: the plain pipe has none and lets all colours
    // through.
    pipe.colourFilter.emplace();  // that lets no colour through
    for (PipeSink* sink : {&StyledSink(), &UnstyledSink()}) {
        EXPECT_THAT(strokesOf(*sink, false), testing::IsEmpty());
        EXPECT_THAT(strokesOf(*sink, true), testing::IsEmpty());
    }
}

// A glyph goes through one matrix for each placement where nothing clips it, and through the run where something may:
// either way its strokes are those of its points placed first, but for the last bits of a coordinate.
TEST_F(PictureSink, DrawsAGlyphAsItWouldDrawItsPlacedStrokes) {
    const std::vector<Segment> glyph{{{0, 0}, {3, 9}}, {{3, 9}, {6, 0}}, {{1.5, 4.5}, {4.5, 4.5}}};
    // The cube cuts the glyph's first placement and leaves the second whole.
    const std::vector<Matrix> placements{setrotate(0.2, Axis::Z) * settran({1, -2, 2}),
                                         setscale({0.25, 0.125, 1}) * settran({-2, 0.5, 2})};
    const Matrix xform = setrotate(0.3, Axis::Z) * settran({2.5, -1.25, 0.5});
    const auto strokesOf = [&](bool asGlyph, const PenStyle& pen) {
        strokes.clear();
        if (asGlyph) {
            StyledSink().AddGlyph(pipe, glyph, placements, xform, pen, DrawMode::Draw, drawing);
            return strokes;
        }
        // The reference way: each point is placed first, and the run then applies xform to it.
        std::vector<Segment> placed;
        for (const Matrix& placement : placements) {
            for (const Segment& stroke : glyph)
                placed.push_back({xform_pnt(stroke.from, placement), xform_pnt(stroke.to, placement)});
        }
        StyledSink().AddSegments(pipe, placed, xform, pen, DrawMode::Draw, drawing);
        return strokes;
    };
    // One matrix made of two rounds differently from two applied in turn, so the ends may differ
    // by 1e-12, but mode, width and colour have to be equal.
    const auto near = [](const Stroke& a, const Stroke& b) {
        constexpr double LastBits = 1e-12;
        return distance3(a.from, b.from) < LastBits && distance3(a.to, b.to) < LastBits &&
               std::tie(a.mode, a.width, a.colour) == std::tie(b.mode, b.width, b.colour);
    };
    const DrawPipe plain = pipe;
    for (const auto& [view, settings, pen] : GlyphViews()) {
        pipe = plain;
        for (const auto& set : settings) set(pipe);
        const std::vector<Stroke> placed = strokesOf(false, pen);
        EXPECT_FALSE(placed.empty()) << view;
        // Pointwise also requires as many strokes from the one way as from the other, in the same
        // order.
        EXPECT_THAT(
            strokesOf(true, pen),
            Pointwise(testing::Truly([&](const auto& pair) { return near(std::get<0>(pair), std::get<1>(pair)); }),
                      placed))
            << view;
    }
}

// What the characters of a run share is worked out once, to the last bit of each coordinate: the second and third
// characters differ from the first only in where they stand, and the last is turned.
TEST_F(PictureSink, DrawsARunOfGlyphsAsEachAlone) {
    const std::vector<Segment> glyph{{{0, 0}, {3, 9}}, {{3, 9}, {6, 0}}, {{1.5, 4.5}, {4.5, 4.5}}};
    // The part that the first three placements share; they differ in the shift after it alone. The
    // fourth has another turn and no scale, so nothing worked out for the others may be used for
    // it.
    const Matrix character = setscale({0.37, 0.41, 1}) * setrotate(0.2, Axis::Z);
    const std::vector<Matrix> placements{character * settran({1.1, -2, 2}), character * settran({7.3, -1.9, 2}),
                                         character * settran({13.7, -2.3, 2}),
                                         setrotate(0.7, Axis::Z) * settran({19.9, -2, 2})};
    const Matrix xform = setrotate(0.3, Axis::Z) * settran({2.5, -1.25, 0.5});
    const auto strokesOf = [&](bool together, const PenStyle& pen) {
        strokes.clear();
        std::vector<PlacedGlyph> run;
        // The placement is handed over as a pointer and a count of one into placements, so the
        // loop has to go by reference: a copy would be gone before the run is drawn.
        for (const Matrix& placement : placements) run.push_back({glyph, {&placement, 1}});
        if (together) StyledSink().AddGlyphs(pipe, run, xform, pen, DrawMode::Draw, drawing);
        for (const PlacedGlyph& alone : run) {
            if (!together) StyledSink().AddGlyph(pipe, glyph, alone.placements, xform, pen, DrawMode::Draw, drawing);
        }
        return strokes;
    };
    const DrawPipe plain = pipe;
    for (const auto& [view, settings, pen] : GlyphViews()) {
        pipe = plain;
        for (const auto& set : settings) set(pipe);
        const std::vector<Stroke> alone = strokesOf(false, pen);
        EXPECT_FALSE(alone.empty()) << view;
        // Equal to the last bit, unlike the test before, since here both ways take the glyph's
        // route and only the sharing between characters differs.
        EXPECT_EQ(strokesOf(true, pen), alone) << view;
    }
}

TEST_F(PictureSink, DrawsMarksThatAreInView) {
    // Indexed by the style's number, for a single mark. Two are drawn, at x of -50 and 50, so the
    // count holds only if the one to the left, out of view, adds nothing.
    const std::size_t segments[] = {4, 4, 2, 4, 1, 4, 2, 4, 4, 0};
    for (int style = 0; style < std::ssize(segments); ++style) {
        strokes.clear();
        for (const double x : {-50, 50}) pipe_drawmark(pipe, {x, 50}, MarkStyle{style}, {}, {}, DrawMode::Draw);
        EXPECT_EQ(strokes.size(), segments[style]) << style;
    }
}

TEST(LinePatterns, FillTheirPeriodExactly) {
    EXPECT_THAT(ScaledPattern({.pattern = {2, 1, 2, 0}}, 20).dashes, ElementsAre(8, 4, 8, 0));
    // A third of 25 is 8.33, and rounding each part alone would give 8, 8, 8 and lose one.
    // Rounding the running ends to 8, 17 and 25 gives 8, 9, 8, which adds up. The line above
    // divides evenly: five parts of 4.
    EXPECT_THAT(ScaledPattern({.pattern = {1, 1, 1, 0}}, 25).dashes, ElementsAre(8, 9, 8, 0));
}

TEST(WordCoords, PutTheUpperCornerOnTheExtents) {
    WordCoords words;
    words.SetWordCoordScale({{}, {200, 100}});
    // The longer side, 200, goes to 32767, the largest signed 16-bit number, and the same scale
    // serves the other axis: 100 gives 16383.5, rounded to 16384. A point at 1e9 would go far past
    // that range, so it gives no result.
    EXPECT_EQ(words.ToWordCoords({200, 100}), (Point{32767, 16384}));
    EXPECT_FALSE(words.ToWordCoords({1e9, 0}));
}

}  // namespace
}  // namespace zk
