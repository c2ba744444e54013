#include "display/dispatch/draw_ent.h"

#include "display/output/canvas_output.h"
#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"
#include "platform/canvas/image_canvas.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Field;

class DrawEnt : public test::DrawingTest, PictureOutput {
protected:
    static constexpr int ColourWithoutPen = 7;

    DrawEnt() { pipe.output = this; }

    static TEntityRec Line(Point from, Point to) {
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {from, to};
        return ent;
    }

    std::size_t Draw(const TEntityRec& ent) {
        strokes.clear();
        draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, ent);
        return strokes.size();
    }

    void AddStroke(const Stroke& stroke) override { strokes.push_back(stroke); }
    bool Prints(int colour) const override { return colour != ColourWithoutPen; }

    DrawPipe pipe;
    std::vector<Stroke> strokes;
};

TEST_F(DrawEnt, ShowsHeightsOnlyOutsideThePlan) {
    TEntityRec cylinder = InitEntity(EntityKind::Cylinder);
    cylinder.cylinder = {.divisions = 36, .radius = 10, .height = 5};
    EXPECT_EQ(Draw(Line({}, {10, 0, 3})), 1U);
    EXPECT_EQ(Draw(cylinder), 36U);

    pipe.view.projection = ProjectionKind::Parallel;
    EXPECT_EQ(Draw(Line({}, {10, 0, 3})), 4U);
    EXPECT_EQ(Draw(Line({0, 0, 3}, {10, 0, 3})), 1U);
    EXPECT_EQ(Draw(cylinder), 3 * 36 + 1U);
}

TEST_F(DrawEnt, ClosesAnArcWithItsChordAndSurvivesAnyDivisions) {
    TEntityRec arc = InitEntity(EntityKind::Arc3d);
    arc.arc3d = {.divisions = 36, .radius = 10, .endAngle = HalfPi, .closed = true};
    ASSERT_EQ(Draw(arc), 10U);
    EXPECT_EQ(strokes.back().from, (Point{10, 0}));
    EXPECT_NEAR(strokes.back().to.y, 10, 1e-9);

    arc.arc3d.endAngle = 1e300;
    for (const int divisions : {0, -4, INT32_MAX}) {
        arc.arc3d.divisions = divisions;
        EXPECT_LE(Draw(arc), 10'001U);
    }
}

TEST_F(DrawEnt, LeavesOutWhatThePipeHides) {
    TEntityRec hatchLine = Line({}, {10, 0}), penless = hatchLine, unprinted = hatchLine;
    hatchLine.tag = HatchLineTag;
    penless.colour = ColourWithoutPen;
    unprinted.noPrint = true;
    for (const TEntityRec& ent : {hatchLine, penless, unprinted}) EXPECT_EQ(Draw(ent), 1U);

    pipe.fillsOn = false;
    pipe.plotOutput = true;
    for (const TEntityRec& ent : {hatchLine, penless, unprinted}) EXPECT_EQ(Draw(ent), 0U);
}

TEST_F(DrawEnt, PlotsADotWithItsPensWidth) {
    TEntityRec dot = InitEntity(EntityKind::Marker);
    dot.marker = {.position = {5, 5}, .style = MarkStyle::Dot};
    dot.weight = 3;
    pipe.plotOutput = pipe.lineWeightsOn = true;
    Draw(dot);
    EXPECT_THAT(strokes, ElementsAre(Stroke{{5, 5}, {5, 5}, DrawMode::Draw, 5, dot.colour}));
}

TEST_F(DrawEnt, GivesTheContentsOfAReferenceItsStyle) {
    TEntityRec line = Line({}, {100, 0});
    line.lineType = 2;
    line.spacing = 10;
    pipe.lineTypesOn = pipe.inReference = true;
    pipe.refSpacingScale = 2;
    pipe.refColour = 5;
    pipe.refLineType = 1;
    EXPECT_EQ(Draw(line), 5U);

    pipe.refHilite = true;
    Draw(line);
    EXPECT_THAT(strokes, ElementsAre(Field(&Stroke::colour, 5)));
}

// Runs out of memory while an entity is drawn, or as it ends and is listed.
class FailingOutput : public PictureOutput {
public:
    bool failDrawing = false;
    bool failEnd = false;
    std::vector<std::string> calls;

    void BeginEntity(const DrawPipe&, const TEntityRec&, DrawMode, Listing) override { calls.emplace_back("begin"); }
    void AddStroke(const Stroke&) override {
        if (failDrawing) throw std::bad_alloc();
    }
    void EndEntity() override {
        calls.emplace_back("end");
        if (failEnd) throw std::bad_alloc();
    }
    void DropEntity() override { calls.emplace_back("drop"); }
};

TEST_F(DrawEnt, PassesOnAFailureWithTheEntityClosedOnce) {
    FailingOutput output;
    pipe.output = &output;
    const TEntityRec line = Line({}, {10, 0});

    output.failEnd = true;
    EXPECT_THROW(Draw(line), std::bad_alloc);
    EXPECT_THAT(output.calls, ElementsAre("begin", "end"));

    output.failEnd = false;
    output.failDrawing = true;
    output.calls.clear();
    EXPECT_THROW(Draw(line), std::bad_alloc);
    EXPECT_THAT(output.calls, ElementsAre("begin", "drop"));
}

// A canvas whose list fails once to take an entity that has ended.
class ListFailingOnce : public CanvasOutput {
public:
    using CanvasOutput::CanvasOutput;
    bool fail = true;

protected:
    void Finish() override {
        if (std::exchange(fail, false)) throw std::bad_alloc();
        CanvasOutput::Finish();
    }
};

TEST_F(DrawEnt, DrawsTheNextEntityAfterOneThatFailedToEnd) {
    constexpr Rgb White{255, 255, 255};
    ImageCanvas canvas{20, 20, White};
    ListFailingOnce output{canvas, DeviceMapping::Between({{}, {20, 20}}, canvas.Bounds()), {.background = White}};
    pipe.output = &output;
    const auto inked = [&] { return std::ranges::count(canvas.Picture().Pixels(), ToPixel(White)) != 20 * 20; };
    EXPECT_THROW(Draw(Line({0, 5}, {20, 5})), std::bad_alloc);
    EXPECT_FALSE(inked());

    Draw(Line({0, 5}, {20, 5}));
    EXPECT_TRUE(inked());
}

}  // namespace
}  // namespace zk
