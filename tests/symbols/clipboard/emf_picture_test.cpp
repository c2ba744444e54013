/*
 * Tests how the bytes of a metafile become a Picture through ReadEmf, and how PasteMetafile turns
 * that into entities. EmfWriter builds the input: its constructor puts the header, further calls
 * append records, and Bytes closes the file, so it has to come last. The EmfReader tests examine
 * the shapes, including those read from files with damaged records or odd counts. The PicturePaste
 * tests go on into the drawing and compare places, holes, fills and colours.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/support/command_test.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "symbols/clipboard/emf_reader.h"
#include "symbols/clipboard/picture_entities.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Writes small metafiles record by record, as another program would put them on the clipboard.
class EmfWriter {
public:
    // The header takes 8 + 4 * 17 = 76 bytes. Its count of records stays 0 whatever is added
    // later, so most tests here already rely on the reader not trusting that count.
    EmfWriter() { Record(1, {0, 0, 100, 100, 0, 0, 2540, 2540, 0x464D4520, 0x10000, 0, 0, 0, 0, 0, 0, 0}); }

    // Appends one record: its type, its size in bytes and its words. The size includes the 8 bytes
    // of type and size, so 4 words make 24. The reader finds the next record by it. Returning the
    // writer lets calls be chained.
    EmfWriter& Record(std::uint32_t type, std::vector<std::int32_t> words) {
        Put(type);
        Put(static_cast<std::uint32_t>(8 + 4 * words.size()));
        for (const std::int32_t w : words) Put(static_cast<std::uint32_t>(w));
        return *this;
    }

    // Points of 16 bits, two to a word.
    EmfWriter& Points16(std::uint32_t type, const std::vector<std::pair<int, int>>& points) {
        std::vector<std::int32_t> words{0, 0, 0, 0, static_cast<std::int32_t>(points.size())};
        // The x goes into the low half of the word and y into the high half, so (10, 10) becomes
        // 0x000A000A. The masks keep the sign bits of a negative x from spilling into y.
        for (auto [x, y] : points) words.push_back(static_cast<std::int32_t>((y & 0xFFFF) << 16 | (x & 0xFFFF)));
        return Record(type, words);
    }

    // Appends a text record whose letters start 76 bytes into it, after the 8 bytes of type and
    // size and 17 words. The length is stored before an odd text gets its zero letter, so that
    // this filler, needed to complete the last word, is not counted as text.
    EmfWriter& TextW(int x, int y, std::u16string text) {
        std::vector<std::int32_t> words{0,  0, 0, 0, 1, 0, 0, x, y, static_cast<std::int32_t>(text.size()),
                                        76, 0, 0, 0, 0, 0, 0};
        if (text.size() % 2) text.push_back(0);
        for (std::size_t i = 0; i < text.size(); i += 2) words.push_back(text[i] | text[i + 1] << 16);
        return Record(84, words);
    }

    // Adds the closing record and returns a copy, which outlives the writer. Call it once for each
    // writer, as a second call would add another closing record.
    std::vector<std::byte> Bytes() {
        Record(14, {0, 0, 0});
        return bytes_;
    }

private:
    // Copies the word in the byte order of the machine, which has to be little-endian to match the
    // metafile format.
    void Put(std::uint32_t word) {
        std::byte b[4];
        std::memcpy(b, &word, 4);
        bytes_.insert(bytes_.end(), b, b + 4);
    }

    std::vector<std::byte> bytes_;
};

constexpr std::uint32_t Polyline16 = 87, Polygon16 = 86, PolyPolygon16 = 91, Ellipse = 42;
constexpr std::uint32_t CreateBrush = 39, SelectObject = 37, CreatePen = 38, MoveToEx = 27, LineTo = 54;

Picture Read(EmfWriter& emf) {
    // An ASSERT cannot be used in a function that returns a value. After a failed read the caller
    // gets an empty picture instead, and its own check of the shapes then stops the test.
    std::optional<Picture> picture = ReadEmf(emf.Bytes());
    EXPECT_TRUE(picture);
    return picture.value_or(Picture{});
}

TEST(EmfReader, TurnsFiguresIntoLinesPolylinesCirclesAndEllipses) {
    EmfWriter emf;
    emf.Points16(Polyline16, {{0, 0}, {10, 0}})
        .Points16(Polyline16, {{0, 0}, {10, 0}, {10, 10}})
        .Record(Ellipse, {0, 0, 20, 20})
        .Record(Ellipse, {0, 0, 40, 20});
    const Picture picture = Read(emf);
    // Two points make a shape of lines and three a polyline; an ellipse in a square box becomes a
    // circle.
    ASSERT_THAT(picture.shapes, SizeIs(4));
    EXPECT_EQ(picture.shapes[0].kind, PictureShapeKind::Lines);
    EXPECT_EQ(picture.shapes[1].kind, PictureShapeKind::Polyline);
    EXPECT_FALSE(picture.shapes[1].closed);
    EXPECT_EQ(picture.shapes[2].kind, PictureShapeKind::Circle);
    // The radius is half a unit more than half of the box's 20.
    EXPECT_DOUBLE_EQ(picture.shapes[2].radii.x, 10.5);
    EXPECT_EQ(picture.shapes[3].kind, PictureShapeKind::Ellipse);
    EXPECT_EQ(picture.shapes[3].centre, (Point{20, 10, 0}));
}

TEST(EmfReader, FillsWithTheSelectedBrushAndCutsHolesOfAPolygonSet) {
    EmfWriter emf;
    // The brush is made under number 1 and takes effect only once that number is selected. Its
    // colour has red in the lowest byte, so 0x0000FF is read as (255, 0, 0).
    emf.Record(CreateBrush, {1, 0, 0x0000FF, 0}).Record(SelectObject, {1});
    emf.Points16(Polygon16, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // An outline of 4 points and two holes of 3.
    std::vector<std::int32_t> set{0, 0, 0, 0, 3, 10, 4, 3, 3};
    // The words so far give 3 figures, 10 points in all and then the points of each, 4 + 3 + 3.
    // The points follow in that order without marks between them.
    for (auto [x, y] : std::vector<std::pair<int, int>>{
             {0, 0}, {100, 0}, {100, 100}, {0, 100}, {10, 10}, {20, 10}, {10, 20}, {50, 50}, {60, 50}, {50, 60}}) {
        set.push_back(y << 16 | x);
    }
    emf.Record(PolyPolygon16, set);
    const Picture picture = Read(emf);
    // The set counts as one shape: its first figure is the outline and the other two become holes,
    // so there are two shapes and not four.
    ASSERT_THAT(picture.shapes, SizeIs(2));
    EXPECT_TRUE(picture.shapes[0].closed);
    EXPECT_EQ(picture.shapes[0].fill, (PictureColour{255, 0, 0}));
    EXPECT_THAT(picture.shapes[1].holes, SizeIs(2));
}

TEST(EmfReader, PassesOverEmptyFiguresOfAPolygonSet) {
    // A set of an empty figure and a triangle, alone and after a square that it must not cut.
    std::vector<std::int32_t> set{0, 0, 0, 0, 2, 3, 0, 3};
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {100, 0}, {0, 100}}) set.push_back(y << 16 | x);
    for (const bool afterSquare : {false, true}) {
        SCOPED_TRACE(afterSquare);
        EmfWriter emf;
        if (afterSquare) emf.Points16(Polygon16, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        emf.Record(PolyPolygon16, set);
        const Picture picture = Read(emf);
        ASSERT_THAT(picture.shapes, SizeIs(afterSquare ? 2 : 1));
        // Alone, the triangle is both the first and the last shape. After the square, the first
        // shape is the square, and a hole in it would mean that the triangle was taken for a part
        // of it.
        EXPECT_THAT(picture.shapes.front().holes, IsEmpty());
        EXPECT_TRUE(picture.shapes.back().closed);
        EXPECT_THAT(picture.shapes.back().points, SizeIs(3));
    }
}

TEST(EmfReader, StraightensCurlyQuotesAndKeepsWideLettersOfTheCodePage) {
    EmfWriter emf;
    // The curly quote becomes a plain one and the euro sign the byte 0x80, while the control
    // character and the spaces at the end are dropped.
    emf.TextW(0, 0, u"It\u2019s \u20AC5\u0001  ");
    const Picture picture = Read(emf);
    ASSERT_THAT(picture.shapes, SizeIs(1));
    // The literal is split because \x805 would be read as a single escape with three digits.
    EXPECT_EQ(picture.shapes[0].text,
              "It's \x80"
              "5");
}

TEST(EmfReader, SkipsRecordsWhoseCountsRunPastThemAndRefusesWhatIsNoMetafile) {
    EmfWriter emf;
    emf.Record(Polyline16, {0, 0, 0, 0, 1000, 0x00010001});   // claims 1000 points, holds one
    emf.Record(PolyPolygon16, {0, 0, 0, 0, 2, 3, 2, 99, 0});  // the counts add up to more than the points
    // The red pen and the line after the two bad records show that the reader skips by the size of
    // a record and stays in step.
    emf.Record(CreatePen, {2, 0, 1, 0, 0x0000FF}).Record(SelectObject, {2});
    emf.Points16(Polyline16, {{0, 0}, {5, 5}});
    const Picture picture = Read(emf);
    ASSERT_THAT(picture.shapes, SizeIs(1));
    EXPECT_EQ(picture.shapes[0].pen, (PictureColour{255, 0, 0}));

    const std::vector<std::byte> noise(64, std::byte{7});
    EXPECT_FALSE(ReadEmf(noise));
    std::vector<std::byte> cut = EmfWriter().Points16(Polyline16, {{0, 0}, {5, 5}}).Bytes();
    cut.resize(cut.size() - 30);  // the last records run past the end
    ASSERT_TRUE(ReadEmf(cut));
}

// The header's count of records only sizes the room for the shapes: a count of none or of far more than the file holds
// reads the same shapes.
TEST(EmfReader, ReadsTheSameShapesWhateverTheHeaderCountsOfRecords) {
    const std::vector<std::byte> bytes = EmfWriter()
                                             .Points16(Polyline16, {{0, 0}, {10, 0}})
                                             .Points16(Polygon16, {{0, 0}, {10, 0}, {10, 10}})
                                             .Record(Ellipse, {0, 0, 40, 20})
                                             .Bytes();
    const auto pointsOf = [](std::vector<std::byte> file, std::uint32_t records) {
        // The file is passed by value, so each call changes its own copy. The count of records
        // lies 52 bytes into the header.
        std::memcpy(file.data() + 52, &records, sizeof records);
        std::vector<std::vector<Point>> points;
        for (const PictureShape& shape : ReadEmf(file).value_or(Picture{}).shapes) points.push_back(shape.points);
        return points;
    };
    // The true count is 5: the header, three figures and the closing record.
    const auto counted = pointsOf(bytes, 5);
    ASSERT_THAT(counted, SizeIs(3));
    EXPECT_EQ(pointsOf(bytes, 0), counted);
    EXPECT_EQ(pointsOf(bytes, 0xFFFFFFFF), counted);
}

class PicturePaste : public test::CommandTest {};

TEST_F(PicturePaste, CentresTheExtentsOnThePointWithYUpAndKeepsHolesAndFill) {
    EmfWriter emf;
    emf.Record(CreateBrush, {1, 0, 0x00FF00, 0}).Record(SelectObject, {1});
    // Two figures with 7 points in all, an outline of 4 and a hole of 3.
    std::vector<std::int32_t> set{0, 0, 0, 0, 2, 7, 4, 3};
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {100, 0}, {100, 50}, {0, 50}, {10, 10}, {20, 10}, {10, 20}}) {
        set.push_back(y << 16 | x);
    }
    emf.Record(PolyPolygon16, set);
    emf.Points16(Polyline16, {{0, 0}, {100, 50}});
    const Picture picture = Read(emf);

    const PastedPicture pasted = PasteMetafile(picture, {.at = {1000, 1000, 0}, .scale = 2});
    EXPECT_EQ(pasted.entities, 2);
    const std::vector<TEntityRec> ents = AllEntities();
    ASSERT_THAT(ents, SizeIs(2));
    ASSERT_EQ(ents[0].kind, EntityKind::Polyline);
    EXPECT_EQ(void_count(ents[0]), 1);
    EXPECT_TRUE(FindFillAttribute(ents[0]));
    // The picture's top left corner (0, 0) lies above and left of the centre (50, 25).
    ASSERT_EQ(ents[1].kind, EntityKind::Line);
    // The scale of 2 applies to the distance from the centre: x is 1000 + (0 - 50) * 2 = 900, and
    // y, turned to point up, is 1000 + (25 - 0) * 2 = 1050.
    EXPECT_DOUBLE_EQ(ents[1].line.from.x, 900);
    EXPECT_DOUBLE_EQ(ents[1].line.from.y, 1050);
    EXPECT_DOUBLE_EQ(ents[1].line.to.x, 1100);
    EXPECT_DOUBLE_EQ(ents[1].line.to.y, 950);
}

// A program writes a run of lines as lines from the pen's place: they read as one shape while the run and its pen last,
// and paste as the same lines as a shape for each line would.
TEST_F(PicturePaste, ReadsARunOfLinesFromThePensPlaceAsOneShapeOfTheSameLines) {
    EmfWriter emf;
    emf.Record(MoveToEx, {0, 0}).Record(LineTo, {100, 0}).Record(LineTo, {100, 50}).Record(LineTo, {0, 50});
    // A change of pen ends the shape, as a shape has one colour. The next line still starts from
    // the place reached, (0, 50).
    emf.Record(CreatePen, {1, 0, 1, 0, 0x0000FF}).Record(SelectObject, {1}).Record(LineTo, {0, 0});
    // The polyline starts at (20, 20), just where the run ended, and so continues the same shape.
    emf.Record(MoveToEx, {10, 10}).Record(LineTo, {20, 20}).Points16(Polyline16, {{20, 20}, {5, 5}});
    // This one starts at (0, 0) while the shape before it ends at (5, 5), so it becomes a shape of
    // its own.
    emf.Points16(Polyline16, {{0, 0}, {5, 5}});
    const Picture picture = Read(emf);
    std::vector<std::vector<Point>> points;
    for (const PictureShape& shape : picture.shapes) points.push_back(shape.points);
    EXPECT_THAT(points, ElementsAre(ElementsAre(Point{0, 0, 0}, Point{100, 0, 0}, Point{100, 50, 0}, Point{0, 50, 0}),
                                    ElementsAre(Point{0, 50, 0}, Point{0, 0, 0}),
                                    ElementsAre(Point{10, 10, 0}, Point{20, 20, 0}, Point{5, 5, 0}),
                                    ElementsAre(Point{0, 0, 0}, Point{5, 5, 0})));
    ASSERT_THAT(picture.shapes, SizeIs(4));
    // Before a pen is selected, lines are black.
    EXPECT_EQ(picture.shapes[0].pen, (PictureColour{0, 0, 0}));
    EXPECT_EQ(picture.shapes[1].pen, (PictureColour{255, 0, 0}));

    Picture apart = picture;
    // Only the shapes are replaced, so both pictures agree in everything else that the paste may
    // use.
    apart.shapes.clear();
    for (const PictureShape& shape : picture.shapes) {
        // A shape of n points gives n - 1 lines, here 3 + 1 + 2 + 1 = 7. Each is a copy of its
        // shape and so keeps the pen.
        for (std::size_t end = 1; end < shape.points.size(); ++end) {
            PictureShape line = shape;
            line.points = {shape.points[end - 1], shape.points[end]};
            apart.shapes.push_back(std::move(line));
        }
    }
    const PicturePlacement placement{.at = {1000, 1000, 0}, .scale = 2};
    constexpr int Lines = 7;
    EXPECT_EQ(PasteMetafile(picture, placement).entities, Lines);
    EXPECT_EQ(PasteMetafile(apart, placement).entities, Lines);
    const std::vector<TEntityRec> ents = AllEntities();
    ASSERT_THAT(ents, SizeIs(2 * Lines));
    // Both pastes use the same placement, so line n of the first must match line n + 7 of the
    // second in ends and colour.
    for (std::size_t n = 0; n < Lines; ++n) {
        EXPECT_EQ(ents[n].kind, EntityKind::Line);
        EXPECT_EQ(ents[n].line.from, ents[n + Lines].line.from);
        EXPECT_EQ(ents[n].line.to, ents[n + Lines].line.to);
        EXPECT_EQ(ents[n].colour, ents[n + Lines].colour);
    }
}

}  // namespace
}  // namespace zk
