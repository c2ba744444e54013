/*
 * Checks how a text's box is measured, justified and fitted, and how TrueType lettering is sized,
 * spaced, exploded and kept with the drawing. The box tests build an entity, change its text
 * fields and compare the corners from txt_corners with worked numbers; one goes straight to
 * text_box and compares bits. UpdateTextFit writes its result back into the entity, so the entity
 * is looked at again after it. The TrueType tests stand on a desktop, and a text that is to be
 * exploded or given attributes is added to the drawing first.
 */
#include <fmt/format.h>

#include <bit>

#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/texts/explode_text.h"
#include "kernel/model/texts/glyphs.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/records/hooks.h"
#include "kernel/support/lettering.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

using enum HorizontalAlign;
using TextBox = test::LetteringTest;

// The box is 16 wide and 21 high and hangs from the origin. Centre moves it back by 16 / 2 = 8,
// while Middle centres it both ways, by 8 and 21 / 2 = 10.5. Mirroring turns it over about the
// insertion point, so a backwards text ends at -16.
TEST_F(TextBox, HangsFromItsInsertionPointAsJustifiedAndMirrored) {
    const struct {
        TTextFlags flags;
        Point baseStart, topEnd;
    } cases[] = {
        {{}, {0, 0}, {16, 21}},
        {{.horizontal = Centre}, {-8, 0}, {8, 21}},
        {{.horizontal = Right, .vertical = VerticalAlign::Top}, {-16, -21}, {0, 0}},
        {{.horizontal = Middle}, {-8, -10.5}, {8, 10.5}},
        {{.backwards = true}, {0, 0}, {-16, 21}},
        {{.upsideDown = true}, {0, 0}, {16, -21}},
        {{.backwards = true, .upsideDown = true}, {0, 0}, {-16, -21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        TEntityRec ent = Text("II");
        ent.text.flags = c.flags;
        EXPECT_THAT(txt_corners(ent).baseStart, IsPoint(c.baseStart));
        EXPECT_THAT(txt_corners(ent).topEnd, IsPoint(c.topEnd));
        // None of these alignments is fitted between two points, so the update must leave the
        // corners where they were.
        UpdateTextFit(ent);
        EXPECT_THAT(txt_corners(ent).topEnd, IsPoint(c.topEnd));
    }
}

TEST_F(TextBox, TurnsAndLeansAboutTheJustifiedPoint) {
    TEntityRec ent = Text("II", {100, 0});
    ent.text.flags.vertical = VerticalAlign::Top;
    ent.text.angle = HalfPi;
    ent.text.slant = radians(30);
    ent.text.aspect = 2;
    ent.text.baseZ = 5;
    // An aspect of 2 halves the width to 8, so the top end lies 8 from the insertion point along
    // 90 degrees. The upward side is taken from 90 - 30 = 60 degrees and is 21 long along the
    // lean, which puts the base start 21 * sin 60 = 10.5 * sqrt(3) to the right and 21 * cos 60 =
    // 10.5 down.
    EXPECT_THAT(txt_corners(ent).topEnd, IsPoint({100, 8, 5}));
    EXPECT_THAT(txt_corners(ent).baseStart, IsPoint({100 + 10.5 * std::sqrt(3), -10.5, 5}));
    EXPECT_THAT(txt_corners(ent, {.zeroAngle = true}).topEnd, IsPoint({108, 0, 5}));
}

// An upright box takes its upward side from the sines of its own angle; each corner is, to the bit, where the lean
// of the angle less the slant would put it, a slant or an angle of -0 included (which shows at an insertion point of
// -0, where a box that hangs from it adds nothing to it).
TEST_F(TextBox, UprightOrLeaningHasTheCornersOfItsLeanToTheBit) {
    // Comparing bit patterns tells -0 from 0, which == on doubles takes as equal.
    const auto bits = [](Point p) {
        return std::array{std::bit_cast<std::uint64_t>(p.x), std::bit_cast<std::uint64_t>(p.y)};
    };
    const struct {
        Point insertion;
        TTextFlags flags;
        Point anchor;
    } placings[] = {{{-0.0, -0.0}, {}, {0, 0}}, {{3, 4}, {.horizontal = Middle}, {8, 10.5}}};
    for (const auto& [insertion, flags, anchor] : placings) {
        for (const double angle : {0.0, -0.0, 0.3, -2.1, Pi, 1e-310}) {
            for (const double slant : {0.0, -0.0, radians(15), 1e-310}) {
                SCOPED_TRACE(fmt::format("{} {} {}", insertion.x, angle, slant));
                const Point along{std::cos(angle), std::sin(angle)};
                const Point up{-std::sin(angle - slant), std::cos(angle - slant)};
                // The order of the operations counts here: grouping them otherwise could change
                // the last bit of a corner.
                const Point start = insertion - along * anchor.x - up * anchor.y;
                const Point end = start + along * 16;
                const TextCorners box =
                    text_box(insertion, {.width = 16, .height = 21, .angle = angle, .slant = slant, .flags = flags});
                EXPECT_EQ(bits(box.baseStart), bits(start));
                EXPECT_EQ(bits(box.baseEnd), bits(end));
                EXPECT_EQ(bits(box.topStart), bits(start + up * 21));
                EXPECT_EQ(bits(box.topEnd), bits(end + up * 21));
            }
        }
    }
}

// The points are 32 apart and the text is 16 wide. Aligned keeps the aspect and takes the size to
// 21 * 32 / 16 = 42; Fit keeps the size and sets the aspect to 16 / 32 = 0.5. UpdateTextFit
// returns whether it changed the entity: not before a second point is given, and not on a repeat.
TEST_F(TextBox, FitsBetweenTwoPointsBySizeOrByAspect) {
    for (const auto& [align, size, aspect] : {std::tuple{Aligned, 42.0, 1.0}, {Fit, 21.0, 0.5}}) {
        TEntityRec ent = Text("II");
        ent.text.flags.horizontal = align;
        EXPECT_FALSE(UpdateTextFit(ent));

        ent.text.second = {0, 32};
        EXPECT_TRUE(UpdateTextFit(ent));
        EXPECT_FALSE(UpdateTextFit(ent));
        EXPECT_EQ(+ent.text.size, size);
        EXPECT_EQ(+ent.text.aspect, aspect);
        EXPECT_THAT(txt_corners(ent).baseEnd, IsPoint({0, 32}));
    }
}

TEST_F(TextBox, FrameIsTheFittedBoxThroughTheMatrix) {
    for (const auto& [align, backwards, upsideDown] :
         {std::tuple{Left, false, false}, {Aligned, true, false}, {Fit, false, true}, {Middle, true, true}}) {
        SCOPED_TRACE(static_cast<int>(align));
        TEntityRec ent = Text("II", {3, 4});
        ent.text.flags.horizontal = align;
        ent.text.flags.backwards = backwards;
        ent.text.flags.upsideDown = upsideDown;
        ent.text.second = {30, 20};
        ent.text.slant = radians(15);
        ent.matrix = cattran(setrotate(radians(40), Axis::Z), {7, -2, 1});
        // No UpdateTextFit comes first, so both sides must reach the same fit from the second
        // point by themselves.
        EXPECT_EQ(TextFrame(*ent.drawing, {}, ent), txt_corners(ent, {.applyMatrix = true}).Ring());
    }
}

TEST_F(TextBox, IsAsWideAsWhatItsTokensStandFor) {
    // The replacement answers "III" whatever it is given; three letters of 8 make the 24 expected
    // below, which shows that the expansion is measured and not the stored text.
    const Override hook(Hooks().expandTextTokens,
                        [](Drawing&, std::string_view, StampContext, bool) { return std::string("III"); });
    EXPECT_THAT(txt_corners(Text("token")).baseEnd, IsPoint({24, 0}));
}

class TrueType : public test::LetteringTest {
    test::TestDesktop desktop_;
};

TEST_F(TrueType, IsSizedByItsCapitalAndFallsBackToTheDefaultFamily) {
    // In Liberation Sans the capital A is 1409 units tall and advances by 1366.
    const double advance = 100.0 * 1366 / 1409;
    // The size of 100 is the height of the capital, so one A advances by 100 * 1366 / 1409 =
    // 96.95. Two letters with a fourth argument of 2 come out as wide as one letter with 1.
    EXPECT_NEAR(TTFStringWidth("Arial", "AA", 1, 2, 100), advance, 0.01);
    EXPECT_NEAR(TTFStringWidth("No such family", "A", 1, 1, 100), advance, 0.01);
    EXPECT_GT((*FindTTFFont("arial", 3))['A'].advance, (*FindTTFFont("arial", 2))['A'].advance);
}

TEST_F(TrueType, HasOneItalicAndBoundedSpacing) {
    TEntityRec ent = TrueTypeText("I");
    ASSERT_TRUE(ent_add(ent));
    const auto outlineAt = [&](double slant) {
        ent.text.slant = radians(slant);
        return TrueTypeSetup::PrepareTTFText(ent)->Outline('I', {});
    };
    // Whether there is a slant decides the outline, not how large it is: 2 and 30 degrees agree, 0
    // differs.
    EXPECT_EQ(outlineAt(2), outlineAt(30));
    EXPECT_NE(outlineAt(2), outlineAt(0));

    // A stored 10 is used as 4 and a stored 0.5 as 0.75, so the value in the attribute may lie
    // outside the bounds of the one used.
    for (const auto& [stored, used] : {std::pair{10.0, 4.0}, {0.5, 0.75}}) {
        ASSERT_TRUE(PutAttrib(ent, RealAttrib(CharSpacingAttrib, stored)));
        EXPECT_EQ(GetTTFCharSpacing(ent), used);
    }
}

TEST_F(TrueType, ExplodesIntoOneFilledPolylineWithVoids) {
    TEntityRec vector = Text("B"), blank = TrueTypeText(" "), letter = TrueTypeText("B");
    letter.text.ttf.fillColour = 5;
    ASSERT_TRUE(ent_add(vector) && ent_add(blank) && ent_add(letter));
    EXPECT_FALSE(ExplodeTTFText(vector));
    EXPECT_FALSE(ExplodeTTFText(blank));

    // A B has two holes, hence the two voids below, and the polyline's colour is the text's fill
    // colour. The letter's address is empty afterwards, so its record no longer stands for a
    // stored entity.
    const auto made = ExplodeTTFText(letter, {.joinSet = SelectionSet::Exploded});
    ASSERT_TRUE(made);
    const TEntityRec polyline = GetEntityOrFail(made->addr);
    EXPECT_EQ(void_count(polyline), 2);
    EXPECT_EQ(+polyline.colour, 5);
    EXPECT_TRUE(FindFillAttribute(polyline));
    EXPECT_TRUE(ssMember(SelectionSet::Exploded, polyline));
    EXPECT_FALSE(letter.addr);
}

TEST_F(TrueType, TheDrawingKeepsItsFamiliesAsAttributes) {
    const TTFProperties paint{.outline = true, .filled = false, .outlineColour = 4, .fillColour = 6};
    Vars().text.trueType = paint;
    Vars().dims.text = {.font = "Liberation Serif", .fontKind = FontKind::TrueType};
    Reopen();
    EXPECT_EQ(Vars().text.trueType, paint);
    EXPECT_EQ(AtrFindInChain(*drawing, "WFDFontName").value().text, "Liberation Serif");

    // Going back to the default must outlast a reopening too: a font name kept by the save before
    // must not make the dimension text TrueType again.
    Vars().dims.text = {};
    Reopen();
    EXPECT_EQ(Vars().dims.text.fontKind, FontKind::Shx);
}

}  // namespace
}  // namespace zk
