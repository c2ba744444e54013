#include "display/dispatch/draw_ent.h"

#include "display/output/picture_output.h"
#include "display/output/picture_sink.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"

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

}  // namespace
}  // namespace zk
