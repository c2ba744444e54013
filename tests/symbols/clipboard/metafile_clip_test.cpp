#include <gmock/gmock.h>

#include <cstring>

#include "engine/support/command_test.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/figures.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/metafile_clip.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Field;

class MetafileClipTest : public test::CommandTest {
protected:
    TEntityRec Line(Point from, Point to, std::int32_t colour = 1, int weight = 1) {
        Vars().style.colour = colour;
        Vars().style.weight = weight;
        return Select(test::LineFigure(from, to));
    }

    TEntityRec Select(TEntityRec ent) {
        TEntityRec added = test::Added(ent);
        EXPECT_TRUE(ssAdd(SelectionSet::Highlight, added));
        return added;
    }

    std::optional<ClipPicture> Render(ClipboardSettings settings = {}) {
        TModeRec selection = mode_init(*drawing);
        mode_ss(selection, SelectionSet::Highlight);
        return MetafileClip().RenderSelectionSet(selection, settings);
    }
};

// The sizes and the ends of the marks, by hand: a margin of a fortieth of the longer side, y up from the top edge.
TEST_F(MetafileClipTest, SizesThePictureByItsExtentsWithAMarginAndMapsYUpFromTheTop) {
    Line({0, 0, 0}, {400, 100, 0});
    const std::optional<ClipPicture> picture = Render();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 421);  // 401 + 2 * 10
    EXPECT_EQ(picture->height, 121);
    ASSERT_EQ(picture->marks.size(), 1u);
    EXPECT_EQ(picture->marks[0].from, (MetafilePoint{10, -110}));
    EXPECT_EQ(picture->marks[0].to, (MetafilePoint{410, -10}));
}

TEST_F(MetafileClipTest, ASinglePointIsOnePixelWithoutAMargin) {
    Line({50, 50, 0}, {50, 50, 0});
    const std::optional<ClipPicture> picture = Render();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1);
    EXPECT_EQ(picture->height, 1);
    EXPECT_THAT(picture->marks, ElementsAre(Field(&MetafileMark::kind, MetafileMark::Kind::Pixel)));
}

TEST_F(MetafileClipTest, NothingSelectedIsNoPicture) { EXPECT_FALSE(Render()); }

TEST_F(MetafileClipTest, AWideSelectionIsScaledToAtMost32000UnitsAcross) {
    Line({0, 0, 0}, {40000, 0, 0});
    const std::optional<ClipPicture> picture = Render();
    ASSERT_TRUE(picture);
    EXPECT_LE(picture->width, MetafileClip::MostUnits);
    EXPECT_GE(picture->width, MetafileClip::MostUnits - 2);
    EXPECT_EQ(picture->marks[0].to.x - picture->marks[0].from.x, 40000 * 32000 / 42001);
}

TEST_F(MetafileClipTest, WhiteIsInkAndColourOnlyInColourMode) {
    const std::int32_t teal = RGBtoZDRKRGB({0x20, 0x80, 0x90});  // a colour of more than a byte
    Line({0, 0, 0}, {100, 0, 0}, RGBtoZDRKRGB({255, 255, 255}));
    Line({0, 10, 0}, {100, 10, 0}, teal);
    struct Case {
        bool colour;
        Rgb white, teal;
    } cases[] = {{true, {0, 0, 0}, {0x20, 0x80, 0x90}}, {false, {0, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        const std::optional<ClipPicture> picture = Render({.copyInColour = c.colour});
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->marks.size(), 2u);
        EXPECT_EQ(picture->marks[0].colour, c.white) << c.colour;
        EXPECT_EQ(picture->marks[1].colour, c.teal) << c.colour;
    }
}

TEST_F(MetafileClipTest, AWideLineIsStrokesSideBySideOrOneWidePen) {
    Line({0, 0, 0}, {1000, 0, 0}, 1, 3);
    const std::optional<ClipPicture> strokes = Render({.multiStroke = true});
    ASSERT_TRUE(strokes);
    EXPECT_EQ(strokes->marks.size(), 5u);  // 2 * 3 - 1
    EXPECT_EQ(strokes->marks[0].width, 10);

    const std::optional<ClipPicture> pen = Render({.multiStroke = false, .penWidthFactor = 4});
    ASSERT_TRUE(pen);
    ASSERT_EQ(pen->marks.size(), 1u);
    EXPECT_EQ(pen->marks[0].width, 20);  // (2 * 3 - 1) * 4
}

// A pattern is copied where the metafile's units can show it, and solid where they cannot: a line that reaches very far
// took all the memory with its dashes.
TEST_F(MetafileClipTest, APatternFinerThanTheMetafileIsCopiedSolid) {
    Vars().style.lineType = 3;
    Vars().style.spacing = 96;
    Line({0, 0, 0}, {2000, 0, 0});
    const std::optional<ClipPicture> near = Render();
    ASSERT_TRUE(near);
    EXPECT_GT(near->marks.size(), 10u) << "dashed";

    Line({0, 10, 0}, {1e12, 10, 0});
    const std::optional<ClipPicture> far = Render();
    ASSERT_TRUE(far);
    EXPECT_LT(far->marks.size(), 10u);
    EXPECT_EQ(far->width, MetafileClip::MostUnits);
}

// A solid fill is a fill of the metafile in its own colour, which stays white on white paper.
TEST_F(MetafileClipTest, FillsAnOutlineInTheFillsColourAndWhiteWithoutColour) {
    Vars().display.fills = true;
    TEntityRec square = Select(test::ChainFigure({{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}}));
    square.polyline.closed = true;
    ASSERT_TRUE(ent_update(square));
    const std::int32_t ochre = RGBtoZDRKRGB({0xC0, 0x80, 0x20});
    ASSERT_TRUE(SetEntityFill(square, InitSolidFillAttribute(*drawing, ochre, FillPattern::Solid, 0)));
    for (const bool colour : {true, false}) {
        const std::optional<ClipPicture> picture = Render({.copyInColour = colour});
        ASSERT_TRUE(picture);
        const auto fill = std::ranges::find(picture->marks, MetafileMark::Kind::Fill, &MetafileMark::kind);
        ASSERT_NE(fill, picture->marks.end());
        const Rgb expected = colour ? Rgb{0xC0, 0x80, 0x20} : Rgb{255, 255, 255};
        EXPECT_EQ(fill->colour, expected);
        ASSERT_THAT(fill->outlines, testing::SizeIs(1));
        EXPECT_GE(fill->outlines[0].size(), 4u);
        const std::optional<Picture> read = ReadEmf(picture->metafile);
        ASSERT_TRUE(read);
        const auto filled =
            std::ranges::find_if(read->shapes, [](const PictureShape& shape) { return shape.fill.has_value(); });
        ASSERT_NE(filled, read->shapes.end());
        EXPECT_EQ(*filled->fill, (PictureColour{expected.red, expected.green, expected.blue}));
    }
}

// The types of the metafile's records in their order, each checked to lie within the file.
std::vector<std::uint32_t> RecordTypes(const std::vector<std::byte>& bytes) {
    std::vector<std::uint32_t> types;
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        std::uint32_t type = 0, size = 0;
        std::memcpy(&type, bytes.data() + at, 4);
        std::memcpy(&size, bytes.data() + at + 4, 4);
        EXPECT_TRUE(size >= 8 && size % 4 == 0 && at + size <= bytes.size());
        if (size < 8) break;
        types.push_back(type);
        at += size;
    }
    return types;
}

// The metafile itself: a polyline is one path, the pen moving only to its start; our own reader takes it back as one
// run of lines.
TEST_F(MetafileClipTest, TheMetafileDrawsAPolylineAsOnePathAndReadsBack) {
    Select(test::ChainFigure({{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}, {{0, 100, 0}}}));
    const std::optional<ClipPicture> picture = Render();
    ASSERT_TRUE(picture);
    constexpr std::uint32_t Header = 1, Eof = 14, MapMode = 17, MoveTo = 27, Select = 37, Pen = 38, LineTo = 54;
    EXPECT_THAT(RecordTypes(picture->metafile),
                ElementsAre(Header, MapMode, Pen, Select, MoveTo, LineTo, LineTo, LineTo, Eof));
    const std::optional<Picture> read = ReadEmf(picture->metafile);
    ASSERT_TRUE(read);
    ASSERT_THAT(read->shapes, testing::SizeIs(1));
    EXPECT_THAT(read->shapes[0].points, testing::SizeIs(4));
}

// The metafile keeps y up in hundredths of a millimetre; read back, the picture stands the right way up.
TEST_F(MetafileClipTest, TheMetafileReadsBackTheRightWayUp) {
    Line({0, 0, 0}, {400, 0, 0});
    Line({400, 0, 0}, {400, 100, 0});
    const std::optional<ClipPicture> picture = Render();
    ASSERT_TRUE(picture);
    const std::optional<Picture> read = ReadEmf(picture->metafile);
    ASSERT_TRUE(read);
    ASSERT_THAT(read->shapes, testing::SizeIs(1));  // the second line goes on from the first
    const std::vector<Point>& run = read->shapes[0].points;
    ASSERT_EQ(run.size(), 3u);
    EXPECT_LT(run[2].y, run[1].y);  // the picture's own y points down
    EXPECT_NEAR(std::abs(run[2].y - run[1].y) * 4, std::abs(run[1].x - run[0].x), 1e-6);
}

}  // namespace
}  // namespace zk
