#include "display/annotation/dimension_drawer.h"
#include "display/annotation/text_drawer.h"
#include "display/output/picture_output.h"
#include "geometry/space/transforms.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/support/lettering.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

struct Picture final : PipeSink, PictureOutput {
    void AddSegment(DrawPipe&, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode,
                    Drawing&) override {
        segments.push_back({xform_pnt(from, xform), xform_pnt(to, xform)});
        extents[int{pen.colour}].Grow(Box::Around({segments.back().from, segments.back().to}));
    }

    void AddArea(FilledArea area, DrawMode) override { areas.push_back(std::move(area)); }

    std::vector<Segment> segments;
    std::map<int, Box> extents;  // by colour
    std::vector<FilledArea> areas;
};

class Annotation : public test::LetteringTest {
protected:
    Annotation() { pipe.visibleOutput = true; }

    Picture Draw(const TEntityRec& ent, const Matrix& xform = {}) {
        Picture picture;
        const Override<OutputTarget*> output(pipe.output, &picture);
        const Drawer drawer = ent.kind == EntityKind::Dimension ? DrawDimension : DrawTextEntity;
        drawer({pipe, DrawMode::Draw, xform, picture}, ent);
        return picture;
    }

    DrawPipe pipe;
};

TEST_F(Annotation, MirroredTextsLeanWithTheirBoxes) {
    TEntityRec ent = Text("I");
    ent.text.slant = Pi / 4;
    EXPECT_THAT(Draw(ent).segments, ElementsAre(IsSegment({25, 21}, {4, 0})));
    ent.text.flags = {.backwards = true};
    EXPECT_THAT(Draw(ent).segments, ElementsAre(IsSegment({-25, 21}, {-4, 0})));
    ent.text.flags = {.upsideDown = true};
    EXPECT_THAT(Draw(ent).segments, ElementsAre(IsSegment({25, -21}, {4, 0})));
}

TEST_F(Annotation, RulesKeepAQuarterOfTheHeightAway) {
    TEntityRec ent = Text("I");
    ent.text.angle = HalfPi;
    ent.text.content.underline = ent.text.content.overline = true;
    EXPECT_THAT(Draw(ent).segments, Contains(IsSegment({5.25, 0}, {5.25, 8})));
    EXPECT_THAT(Draw(ent).segments, Contains(IsSegment({-26.25, 8}, {-26.25, 0})));
}

TEST_F(Annotation, ReadableTextsStayInTheirBoxes) {
    TEntityRec ent = Text("I ");
    ent.keepReadable = true;
    EXPECT_THAT(Draw(ent, setscale({-1, 1, 1})).segments, ElementsAre(IsSegment({-20, 21}, {-20, 0})));
    EXPECT_THAT(Draw(ent, setscale({1, -1, 1})).segments, ElementsAre(IsSegment({4, 0}, {4, -21})));
    EXPECT_THAT(Draw(ent, setrotate(Pi, Axis::Z)).segments, ElementsAre(IsSegment({-20, 0}, {-20, -21})));
    ent.fixedText = true;
    EXPECT_THAT(Draw(ent, setrotate(1, Axis::Z)).segments, ElementsAre(IsSegment({4, 21}, {4, 0})));
}

TEST_F(Annotation, SmallTextsAreFramesExceptOnPaper) {
    pipe.textGreekPixels = 22;
    pipe.textBoxColour = 9;
    EXPECT_THAT(Draw(Text("I")).extents, ElementsAre(Pair(9, IsBox({0, 0}, {8, 21}))));
    EXPECT_THAT(Draw(Text("I"), setscale({2, 2, 2})).segments, SizeIs(1));
    pipe.frameDiagonals = 2;
    EXPECT_THAT(Draw(Text("I")).segments, SizeIs(6));
    pipe.plotOutput = true;
    EXPECT_THAT(Draw(Text("I")).segments, SizeIs(1));
    pipe.textsAsFrames = true;
    EXPECT_THAT(Draw(Text("I")).segments, IsEmpty());
}

TEST_F(Annotation, WeightOnPaperRepeatsEachCharacter) {
    pipe.plotOutput = pipe.lineWeightsOn = true;
    pipe.strokeOffset = std::sqrt(2);
    TEntityRec ent = Text("II");
    ent.weight = 2;
    EXPECT_THAT(Draw(ent).segments, ElementsAre(IsSegment({4, 21}, {4, 0}), IsSegment({5, 22}, {5, 1}),
                                                IsSegment({12, 21}, {12, 0}), IsSegment({13, 22}, {13, 1})));
    pipe.colourFilter = ColourSet{};
    EXPECT_THAT(Draw(ent).segments, IsEmpty());
}

TEST_F(Annotation, TrueTypeGlyphsArePaintedButPickedByTheirEdges) {
    const test::TestDesktop desktop;
    TEntityRec ent = TrueTypeText("I I");
    ent.colour = 2;
    ent.text.ttf = {.outline = true, .outlineColour = 4};
    const std::vector<FilledArea> areas = Draw(ent).areas;
    ASSERT_THAT(areas, SizeIs(2));
    EXPECT_EQ(areas[0].brush.value().colour, ThePalette().ColorNumToRGB(2));
    EXPECT_EQ(areas[0].outline, ThePalette().ColorNumToRGB(4));

    pipe.visibleOutput = false;
    EXPECT_THAT(Draw(ent).segments, SizeIs(8));
}

TEST_F(Annotation, TrueTypeTextsAreRuledAsVectorTextsAre) {
    const test::TestDesktop desktop;
    TEntityRec ent = TrueTypeText("I");
    ent.text.content.underline = ent.text.content.overline = true;
    const std::vector<Segment> rules = Draw(ent).segments;
    ASSERT_THAT(rules, SizeIs(2));
    const TextCorners box = LayOutText(ent, "I");
    EXPECT_THAT(rules[0], IsSegment({box.baseStart.x, -25}, {box.baseEnd.x, -25}));
    EXPECT_THAT(rules[1], IsSegment({box.topEnd.x, box.topEnd.y + 25}, {box.topStart.x, box.topStart.y + 25}));
}

TEST_F(Annotation, ADimensionsTextStaysAboveItsLineHoweverItIsSeen) {
    const TEntityRec ent = Dimension();
    const Box upright = Draw(ent).extents.at(+ent.dim.dimtxtclr);
    for (const Point factors : {Point{-1, 1, 1}, Point{1, -1, 1}, Point{-1, -1, 1}}) {
        EXPECT_THAT(Draw(ent, setscale_about({1920, 1000}, factors)).extents.at(+ent.dim.dimtxtclr),
                    IsBox(upright.min, upright.max));
    }
}

TEST_F(Annotation, ADimensionsPartsGoWhereTheDrawingSays) {
    using enum GeneratedTarget;
    for (const auto& [target, entities] : {std::pair{Nowhere, 0}, {Drawing, 6}, {DrawingWithoutTexts, 5}}) {
        Vars().dims.target = target;
        ssClear(SelectionSet::Unused);
        EXPECT_THAT(Draw(Dimension()).segments, IsEmpty());
        EXPECT_EQ(ssLength(SelectionSet::Unused), entities);
    }
}

}  // namespace
}  // namespace zk
