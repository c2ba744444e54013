/*
 * Checks text objects by the entities that they generate when drawn, by their corners, widths and
 * points, and by how a search judges them. One helper adds each text at {100, 200}; tests then
 * change the object behind the entity and draw it to see the effect. The expected positions follow
 * from a margin of 5 and letters 21 high, so a frame around one line is 5 + 21 + 5 = 31 high.
 */
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/search/filter.h"
#include "kernel/model/texts/plot_sized.h"
#include "kernel/model/texts/true_type.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;
using enum EntityKind;

class TextObject : public TextTest {
protected:
    // 100 wide, with a margin of 5.
    static TEntityRec Add(std::string content, EntityKind kind = PlainText) {
        return AddParagraph(kind, std::move(content), {100, 200}, [](TZKRTFText& text) {
            text.Parameters().margin = 5;
            // Only the x of this point counts, and only by its distance: from 100 to 0 is a width
            // of 100. The frame still runs to the right of the first point, and the 777 has no
            // effect.
            text.AddPoint({0, 777});
        });
    }

    static TZKRTFText& Of(const TEntityRec& ent) { return dynamic_cast<TZKRTFText&>(*ObjectOf(ent)); }

    std::vector<TEntityRec> Drawn(const TEntityRec& ent, const Matrix& matrix = {}) {
        std::vector<TEntityRec> all;
        DrawObject(ent, pipe, DrawMode::Draw, matrix,
                   [&](const TEntityRec& part, const TWalkContext&) { all.push_back(part); });
        return all;
    }

    DrawPipe pipe;
};

TEST_F(TextObject, ComesBackFromItsFileAndGeneratesItsFormats) {
    const lgl_addr address = Add(R"(\C4;\T2;\f|b1;\LI)", RichText).addr;
    // The entity must be fetched again by its address, so that the test sees what the file gave
    // back.
    Reopen();
    const TEntityRec ent = ent_get(address).value();
    EXPECT_EQ(Of(ent).Width(), 100);

    const TEntityRec text = Drawn(ent).at(0);
    // In by the margin, 100 + 5, and down by the margin and one letter, 200 - 5 - 21 = 174.
    EXPECT_THAT(text.text.position, IsPoint({105, 174}));
    // Colour 4 comes from \C4, spacing 2 from \T2, and weight 3 from the bold b1. The unary plus
    // passes values instead of references to the fields.
    EXPECT_THAT(std::tuple(+text.colour, +text.weight, GetTTFCharSpacing(text)), FieldsAre(4, 3, 2));
    EXPECT_TRUE(text.text.trueType && text.text.content.underline);
}

TEST_F(TextObject, ACentredFrameSpansTheWidthOnEachSideAndTurnsAboutThePoint) {
    const TEntityRec ent = Add("I");
    TextObjectParameters& parameters = Of(ent).Parameters();
    parameters.flags.horizontal = HorizontalAlign::Centre;
    parameters.angle = HalfPi;
    parameters.frame = true;
    const TEntityRec frame = Drawn(ent).at(0);
    // Before the turn the frame reaches from x 0 to 200 and from y 169 to 200. A quarter turn
    // about {100, 200} takes the corner {0, 169} to {131, 100}, which comes first.
    EXPECT_THAT(frame.polygon.Vertices(),
                ElementsAre(IsPoint({131, 100}), IsPoint({131, 300}), IsPoint({100, 300}), IsPoint({100, 100})));
}

TEST_F(TextObject, MirroredItFillsTheMirroredFrameAndStaysReadable) {
    TEntityRec ent = Add("I");
    Of(ent).Transform(settran({50, 0}));
    TransformTextEntity(ent, setscale({-1, 1, 1}));
    // The move puts the frame at x 150 to 250, and the mirror at -250 to -150. The start stays on
    // the left, so the text still reads forwards, and the lower edge is 200 - 31 = 169.
    EXPECT_THAT(Of(ent).GetTextCorners().topStart, IsPoint({-250, 200}));
    EXPECT_THAT(Of(ent).GetTextCorners().baseEnd, IsPoint({-150, 169}));
}

TEST_F(TextObject, ItsLinesKeepTheirOrderWhenKeptReadableOrLevel) {
    const Matrix halfTurn = setrotate(Pi, Axis::Z);
    for (bool TEntityRec::*flag : {&TEntityRec::keepReadable, &TEntityRec::fixedText}) {
        TEntityRec ent = Add(R"(I\PI)");
        // Draws it once beforehand, so that the flag must also work on a text that has been drawn
        // already.
        Drawn(ent);
        ent.*flag = true;
        const auto lines = Drawn(ent, halfTurn);
        // The parts are positioned before the matrix is applied, so it is applied here to compare
        // where the lines end up.
        EXPECT_GT(xform_pnt(lines.at(0).text.position, halfTurn).y, xform_pnt(lines.at(1).text.position, halfTurn).y);
    }
}

TEST_F(TextObject, SizesOnPaperLookTheSameOnceConverted) {
    Vars().lists.scales.count = Vars().plot.scaleIndex = 1;
    // Scale number 1 is held at index 0. With 32 units to the inch, its factor enlarges by 4.
    Vars().lists.scales.entries[0] = {.zoom = 1, .factor = 4 * 32};
    TEntityRec ent = Add("I");
    ent.plotSized = true;
    // The point stays put while margin and letters grow by 4: 100 + 20 = 120, and 200 - 4 * (5 +
    // 21) = 96.
    EXPECT_THAT(Drawn(ent).at(0).text.position, IsPoint({120, 96}));
    ASSERT_TRUE(ApplyPlotScaleToEnt(drawing, ent, ScaleOf::Plot));
    EXPECT_THAT(Drawn(ent).at(0).text.position, IsPoint({120, 96}));
    EXPECT_EQ(Of(ent).Width(), 400);
}

TEST_F(TextObject, TheFirstVersionGivesUpItsSecondPointAndItsMatrix) {
    TEntityRec ent = Add("I");
    TZKRTFText& text = Of(ent);
    text.Points().Add({100, 230});
    text.Transform(setscale({2, 2, 1}));
    Bytes snapshot = text.SaveToStream();
    // The first byte holds the version.
    snapshot[0] = std::byte{1};
    text.LoadFromStream(snapshot);

    ASSERT_TRUE(text.HeaderOutdated() && text.ResetHeader(ent));
    EXPECT_THAT(text.Points().ToVector(), ElementsAre(IsPoint({200, 400})));
    // The second point is 30 straight above the first, which gives the angle, and the matrix
    // doubles lengths: width 60, letters 2 * 21 = 42.
    EXPECT_THAT(std::tuple(text.Width(), +text.Lettering().size, +text.Parameters().angle), FieldsAre(60, 42, HalfPi));
    EXPECT_TRUE(text.Placement() == Matrix() && !text.HeaderOutdated());
}

TEST_F(TextObject, ASearchLooksAtItsContentAndAtThePlainSize) {
    TEntityFilterRec filter;
    filter.active = filter.byText = true;
    filter.text = "hall";
    EXPECT_TRUE(EntPassesFilter(Add("Main Hall"), &filter));
    EXPECT_FALSE(EntPassesFilter(Add("Kitchen"), &filter));

    Vars().textSearch.bySize = true;
    // The letters are 21 high, so the plain text fails on size. The rich text passes, as its size
    // is not looked at.
    Vars().textSearch.size = 1;
    EXPECT_FALSE(EntPassesFilter(Add("Hall"), &filter));
    EXPECT_TRUE(EntPassesFilter(Add("Hall", RichText), &filter));
}

}  // namespace
}  // namespace zk::test
