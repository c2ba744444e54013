/*
 * Checks how DXF bytes become entities, tables and errors at three depths: single groups through
 * DxfGroupReader, whole files through ReadDxf, and entities handed on one at a time through
 * DxfStreamReader. The input is a fixture from the disk or text written in the test, whose lines
 * come in pairs of a group code and its value. Tests of whole files mostly go through Read and
 * then pick one kind of entity with All. The stream tests call ReadDefinitions before
 * ReadEntities, and some look at the reader's File from within the callback to see what was known
 * at that moment.
 */
#include "fileio/dxf/reader.h"

#include <gmock/gmock.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <numbers>
#include <random>
#include <stdexcept>
#include <thread>

#include "fileio/dxf/dxf_files.h"
#include "fileio/dxf/read_entities.h"
#include "fileio/dxf/reader_groups.h"

namespace zk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr double Pi = std::numbers::pi;

std::string Fixture(std::string_view name) {
    // A fixture that cannot be opened comes back as an empty string, not as an error, so emptiness
    // is what shows that a file is missing. The check does not end the test; the caller goes on
    // with the empty bytes.
    std::string bytes = DxfTestFile(name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

template <class Shape>
std::vector<std::pair<DxfInCommon, Shape>> All(const std::vector<DxfInEntity>& entities) {
    // The shapes are copied with their common part and keep the order of the file, so lines[1] in
    // a test is the second line among the lines, whatever other entities stand between. The copies
    // stay valid when the file they came from is gone.
    std::vector<std::pair<DxfInCommon, Shape>> found;
    for (const DxfInEntity& entity : entities)
        if (const auto* shape = std::get_if<Shape>(&entity.shape)) found.emplace_back(entity.common, *shape);
    return found;
}

MATCHER_P3(NearPoint, x, y, z, "") {
    // The tolerance is absolute and applies to each coordinate by itself, which suits the small
    // numbers in these files but would be too strict for very large coordinates.
    return std::abs(arg.x - x) < 1e-9 && std::abs(arg.y - y) < 1e-9 && std::abs(arg.z - z) < 1e-9;
}

DxfInFile Read(std::string_view bytes) {
    auto read = ReadDxf(bytes);
    // A failed reading is recorded here and an empty file returned, so the calling test runs on.
    // That is why the tests assert the number of entities before they index into them: without it
    // a failed reading would end in an access past the end.
    if (!read) ADD_FAILURE() << read.error().text;
    return read ? read->file : DxfInFile{};
}

class EveryVersion : public ::testing::TestWithParam<const char*> {};
class NewerVersions : public ::testing::TestWithParam<const char*> {};  // the oldest has none of their entities

TEST_P(EveryVersion, ReadsTablesBlocksAndTheCommonEntities) {
    const DxfInFile file = Read(Fixture(GetParam()));
    // What is expected follows from the file's name: one with r12 must say AC1009, one with 2018
    // must say AC1032, and any other is taken for AC1015. A fixture of another release needs a
    // case of its own here.
    const bool r12 = std::string_view(GetParam()).find("r12") != std::string_view::npos;
    EXPECT_EQ(file.header.version, r12                                                                   ? "AC1009"
                                   : std::string_view(GetParam()).find("2018") != std::string_view::npos ? "AC1032"
                                                                                                         : "AC1015");

    // Compares names exactly, case included. A missing layer fails the test by name and then gives
    // a default layer, so the checks that follow still have something to look at.
    const auto layer = [&](std::string_view name) {
        for (const DxfInLayer& l : file.layers)
            if (l.name == name) return l;
        ADD_FAILURE() << "no layer " << name;
        return DxfInLayer{};
    };
    EXPECT_EQ(layer("Walls").colour, 1);
    EXPECT_FALSE(layer("Hidden").on);
    EXPECT_EQ(layer("Hidden").colour, 3);
    EXPECT_TRUE(layer("Fixed").locked);
    // The literal is broken after \xFC because a hex escape takes in every hex digit that follows:
    // the c of "che" would otherwise become part of the number.
    EXPECT_EQ(layer("K\xFC"
                    "che")
                  .colour,
              2);  // in the program's code page, whether the file had ANSI or UTF-8

    const auto lines = All<DxfInLine>(file.entities);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].first.layer, "Walls");
    EXPECT_EQ(lines[0].first.lineType, "DASHED");
    EXPECT_THAT(lines[0].second.end, NearPoint(10, 5, 0));
    EXPECT_EQ(lines[1].first.thickness, 2);
    EXPECT_EQ(lines[1].first.colour, 4);

    const auto circles = All<DxfInCircle>(file.entities);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].first.colour, 3);
    EXPECT_EQ(circles[0].second.radius, 2);
    EXPECT_THAT(circles[1].first.extrusion, NearPoint(0, 0, -1));
    EXPECT_THAT(circles[1].second.centre, NearPoint(5, 5, 0));  // in object coordinates, as the file has it

    const auto arcs = All<DxfInArc>(file.entities);
    ASSERT_EQ(arcs.size(), 1u);
    // DXF files write angles in degrees, while the reader gives radians, so 90 must arrive as half
    // of Pi. The rotations of texts and inserts below are converted in the same way.
    EXPECT_DOUBLE_EQ(arcs[0].second.endAngle, Pi / 2);

    const auto faces = All<DxfInFace>(file.entities);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].second.hiddenEdges, 2);
    EXPECT_THAT(faces[0].second.corners[2], NearPoint(1, 1, 2));

    const auto texts = All<DxfInText>(file.entities);
    ASSERT_EQ(texts.size(), 1u);
    // The control code %%c stays in the text as it was written; turning it into a sign is left to
    // whoever uses the text.
    EXPECT_EQ(texts[0].second.text, "Hello %%c25");
    EXPECT_EQ(texts[0].second.style, "Arch");
    EXPECT_DOUBLE_EQ(texts[0].second.rotation, Pi / 6);
    EXPECT_EQ(texts[0].second.height, 2.5);

    const auto inserts = All<DxfInInsert>(file.entities);
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(inserts[0].second.block, "Door");
    EXPECT_EQ(inserts[0].second.scale.x, 2);
    EXPECT_DOUBLE_EQ(inserts[0].second.rotation, Pi / 2);
    ASSERT_EQ(inserts[0].second.attributes.size(), 1u);
    EXPECT_EQ(inserts[0].second.attributes[0].tag, "NUMBER");
    EXPECT_EQ(inserts[0].second.attributes[0].text.text, "D7");

    // The insert above names its block Door and the lookup asks for DOOR: block names must match
    // whatever their case.
    const DxfInBlock* door = file.FindBlock("DOOR");
    ASSERT_NE(door, nullptr);
    EXPECT_THAT(door->base, NearPoint(1, 0, 0));
    ASSERT_EQ(door->entities.size(), 2u);
    // The definition inside the block and the value on the insert share one type. The definition
    // carries the prompt and the default D1, while the insert has its own value D7, so a mix-up of
    // the two would show here.
    const auto* definition = std::get_if<DxfInAttribute>(&door->entities[1].shape);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->prompt, "Door number");
    EXPECT_EQ(definition->text.text, "D1");

    const auto polylines = All<DxfInPolyline>(file.entities);
    ASSERT_EQ(polylines.size(), 4u);
    // The flags are masked before they are compared, so other bits may be set in the same number
    // without failing the test.
    EXPECT_EQ(polylines[0].second.flags & DxfInPolyline::Closed, DxfInPolyline::Closed);
    EXPECT_EQ(polylines[0].second.vertices[0].bulge, 1);
    EXPECT_EQ(polylines[1].second.flags & DxfInPolyline::Is3d, DxfInPolyline::Is3d);
    // The mesh is stored as a plain list of vertices: with 3 in the M direction, the 9 vertices
    // make 3 rows of 3.
    EXPECT_EQ(polylines[2].second.meshM, 3);
    EXPECT_EQ(polylines[2].second.vertices.size(), 9u);
    EXPECT_EQ(polylines[3].second.flags & DxfInPolyline::PolyFace, DxfInPolyline::PolyFace);

    const auto dimensions = All<DxfInDimension>(file.entities);
    ASSERT_EQ(dimensions.size(), 1u);
    // A dimension refers by name to a block that holds its drawn picture, so that block must have
    // been read from the same file.
    ASSERT_NE(file.FindBlock(dimensions[0].second.block), nullptr);
    EXPECT_THAT(dimensions[0].second.points[1], NearPoint(10, 0, 0));
    EXPECT_TRUE(file.skipped.empty());
}

TEST_P(NewerVersions, ReadTheirOwnEntities) {
    const DxfInFile file = Read(Fixture(GetParam()));
    EXPECT_EQ(file.header.insertionUnits, 4);

    const auto ellipses = All<DxfInEllipse>(file.entities);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_THAT(ellipses[0].second.majorAxis, NearPoint(4, 0, 0));
    EXPECT_EQ(ellipses[0].second.ratio, 0.5);
    EXPECT_DOUBLE_EQ(ellipses[0].second.endParameter, Pi);

    const auto mtexts = All<DxfInMText>(file.entities);
    ASSERT_EQ(mtexts.size(), 1u);
    // The paragraph mark \P is kept in the text as two characters, backslash and P; the reader
    // does not turn it into a line break.
    EXPECT_EQ(mtexts[0].second.text, "First line\\PSecond");
    EXPECT_EQ(mtexts[0].second.width, 8);

    const auto lw = All<DxfInLwPolyline>(file.entities);
    ASSERT_EQ(lw.size(), 1u);
    EXPECT_TRUE(lw[0].second.closed);
    ASSERT_EQ(lw[0].second.vertices.size(), 3u);
    // In the file bulges and widths follow the point they belong to as separate groups, so this
    // checks that they land on the second vertex and not on a neighbour.
    EXPECT_EQ(lw[0].second.vertices[1].bulge, 1);
    EXPECT_EQ(lw[0].second.vertices[1].startWidth, 0.2);

    const auto splines = All<DxfInSpline>(file.entities);
    ASSERT_EQ(splines.size(), 1u);
    EXPECT_EQ(splines[0].second.degree, 3);
    EXPECT_EQ(splines[0].second.fitPoints.size(), 4u);

    const auto leaders = All<DxfInLeader>(file.entities);
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_THAT(leaders[0].second.vertices, ElementsAre(NearPoint(0, 0, 0), NearPoint(2, 2, 0), NearPoint(4, 2, 0)));

    const auto mlines = All<DxfInMLine>(file.entities);
    ASSERT_EQ(mlines.size(), 1u);
    ASSERT_EQ(mlines[0].second.vertices.size(), 3u);
    EXPECT_EQ(mlines[0].second.vertices[0].parameters.size(), 2u);

    // The outline of a hatch comes in two forms, and the fixtures hold one of each: the first
    // hatch has a path given as a polyline of 4 points, the second a path made of 2 separate
    // edges. The reader fills the matching list of the path.
    const auto hatches = All<DxfInHatch>(file.entities);
    ASSERT_EQ(hatches.size(), 2u);
    EXPECT_TRUE(hatches[0].second.solid);
    ASSERT_EQ(hatches[0].second.paths.size(), 1u);
    EXPECT_EQ(hatches[0].second.paths[0].polyline.size(), 4u);
    EXPECT_EQ(hatches[1].second.pattern, "ANSI31");
    EXPECT_EQ(hatches[1].second.scale, 0.5);
    ASSERT_EQ(hatches[1].second.paths.size(), 1u);
    EXPECT_EQ(hatches[1].second.paths[0].edges.size(), 2u);
    EXPECT_FALSE(hatches[1].second.patternLines.empty());

    // Versions can be compared as strings since they are all AC and four digits. Of these files
    // AC1032 passes and AC1015 does not, so a true colour is asked for only in the 2018 files.
    if (file.header.version >= "AC1018") {
        const auto lines = All<DxfInLine>(file.entities);
        ASSERT_TRUE(lines.back().first.trueColour.has_value());
        EXPECT_EQ(*lines.back().first.trueColour, (Rgb{250, 10, 10}));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, EveryVersion,
                         ::testing::Values("all_r12.dxf", "all_r12_binary.dxf", "all_r2000.dxf", "all_r2000_binary.dxf",
                                           "all_r2018.dxf", "all_r2018_binary.dxf"));
INSTANTIATE_TEST_SUITE_P(Files, NewerVersions,
                         ::testing::Values("all_r2000.dxf", "all_r2000_binary.dxf", "all_r2018.dxf",
                                           "all_r2018_binary.dxf"));

TEST(DxfReader, ReadsAFileOfEntitiesAloneAndUnitComments) {
    // There is no HEADER section, so the version stays empty and the unit is known only from the
    // 999 comment ahead of the first section. The WIPEOUT is a kind that the reader does not turn
    // into an entity: it is counted by name in skipped, and leaves one entity in the list.
    const DxfInFile file = Read(
        "999\nWritten in units: feet\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n1\n20\n2\n11\n3\n21\n4\n"
        "0\nWIPEOUT\n8\nA\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(file.header.version, "");
    EXPECT_EQ(file.header.commentUnit, DxfInUnit::Feet);
    ASSERT_EQ(file.entities.size(), 1u);
    EXPECT_THAT(std::get<DxfInLine>(file.entities[0].shape).end, NearPoint(3, 4, 0));
    EXPECT_EQ(file.skipped.at("WIPEOUT"), 1);

    EXPECT_EQ(UnitOfComment("units: Millimetres"), DxfInUnit::Millimetres);
    EXPECT_EQ(UnitOfComment("Lengths in metres"), DxfInUnit::Metres);
    EXPECT_EQ(UnitOfComment("feet"), std::nullopt);  // it must speak of units or lengths
    EXPECT_EQ(UnitOfComment("units: feetish"), std::nullopt);
}

// Older files give the elevation of a planar entity in group 38, when it is not zero, rather than as the z of its
// points; the header's $ELEVATION is only what new entities would have taken.
TEST(DxfReader, PlacesPlanarEntitiesAtTheElevationOfGroup38) {
    const DxfInFile file = Read(
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$ELEVATION\n40\n1.5\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLINE\n8\n0\n38\n4\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nLINE\n8\n0\n38\n4\n10\n0\n20\n0\n30\n7\n11\n1\n21\n1\n"  // its own z stands
        "0\nPOINT\n8\n0\n38\n2\n10\n5\n20\n6\n"
        "0\nCIRCLE\n8\n0\n38\n2\n10\n3\n20\n1\n40\n1\n"
        "0\nARC\n8\n0\n38\n5\n10\n5\n20\n5\n40\n1\n50\n0\n51\n90\n"
        "0\nTEXT\n8\n0\n38\n2.5\n10\n1\n20\n4\n40\n1\n1\nA\n72\n1\n11\n3\n21\n4\n"
        "0\nSOLID\n8\n0\n38\n3\n10\n0\n20\n0\n11\n1\n21\n0\n12\n0\n22\n1\n"
        "0\nINSERT\n8\n0\n38\n6\n2\nB\n10\n1\n20\n1\n66\n1\n"
        "0\nATTRIB\n8\n0\n38\n6\n10\n1\n20\n1\n40\n1\n1\nV\n2\nT\n0\nSEQEND\n8\n0\n"
        "0\nPOLYLINE\n8\n0\n38\n8\n66\n1\n"  // without the point whose z newer files give
        "0\nVERTEX\n8\n0\n10\n0\n20\n0\n0\nVERTEX\n8\n0\n10\n1\n20\n0\n0\nSEQEND\n8\n0\n"
        "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n9\n0\nSEQEND\n8\n0\n"  // the z of its first point stands
        "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n1\n20\n1\n"
        "0\nENDSEC\n0\nEOF\n");
    const auto lines = All<DxfInLine>(file.entities);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0].second.start, NearPoint(0, 0, 4));
    EXPECT_THAT(lines[0].second.end, NearPoint(1, 1, 4));
    // This line has no group 38, so it stays at 0. A 1.5 here would mean that the header's
    // $ELEVATION had been applied to it.
    EXPECT_THAT(lines[1].second.end, NearPoint(1, 1, 0));
    // The rule works point by point: the start has a z of its own, 7, and keeps it, while the end
    // of the same line has none and takes the 4 of group 38.
    EXPECT_THAT(lines[2].second.start, NearPoint(0, 0, 7));
    EXPECT_THAT(lines[2].second.end, NearPoint(1, 1, 4));
    EXPECT_THAT(All<DxfInPoint>(file.entities).at(0).second.position, NearPoint(5, 6, 2));
    EXPECT_THAT(All<DxfInCircle>(file.entities).at(0).second.centre, NearPoint(3, 1, 2));
    EXPECT_THAT(All<DxfInArc>(file.entities).at(0).second.centre, NearPoint(5, 5, 5));
    const DxfInText text = All<DxfInText>(file.entities).at(0).second;
    EXPECT_THAT(text.insertion, NearPoint(1, 4, 2.5));
    // Without an alignment point value_or gives the origin, which fails the match, so a missing
    // point is reported as a failed check rather than by an exception.
    EXPECT_THAT(text.alignment.value_or(Point{}), NearPoint(3, 4, 2.5));
    const DxfInSolid solid = All<DxfInSolid>(file.entities).at(0).second;
    EXPECT_THAT(solid.corners[0], NearPoint(0, 0, 3));
    EXPECT_THAT(solid.corners[3], NearPoint(0, 1, 3));  // the third repeated
    const DxfInInsert insert = All<DxfInInsert>(file.entities).at(0).second;
    EXPECT_THAT(insert.insertion, NearPoint(1, 1, 6));
    ASSERT_EQ(insert.attributes.size(), 1u);
    EXPECT_THAT(insert.attributes[0].text.insertion, NearPoint(1, 1, 6));
    const auto polylines = All<DxfInPolyline>(file.entities);
    ASSERT_EQ(polylines.size(), 2u);
    // The first polyline has no point of its own and takes 8 from group 38. The second has no
    // group 38 and takes 9 from the z of its point.
    EXPECT_EQ(polylines[0].second.elevation, 8);
    EXPECT_EQ(polylines[1].second.elevation, 9);
    EXPECT_EQ(All<DxfInLwPolyline>(file.entities).at(0).second.elevation, 0);
}

// An embedded object repeats the codes of the layer and the colour with other meanings.
TEST(DxfReader, TakesTheCommonGroupsOfAnEntityFromBeforeItsEmbeddedObject) {
    // After the 101 group the codes 8 and 62 come again, as Other and 5. A reader that lets the
    // last occurrence win without stopping at 101 would give the line that layer and colour.
    const DxfInFile file = Read(
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWalls\n62\n3\n10\n0\n20\n0\n11\n1\n21\n0\n"
        "101\nEmbedded Object\n8\nOther\n62\n5\n0\nENDSEC\n0\nEOF\n");
    ASSERT_EQ(file.entities.size(), 1u);
    EXPECT_EQ(file.entities[0].common.layer, "Walls");
    EXPECT_EQ(file.entities[0].common.colour, 3);
}

// A line is read in one walk of its groups; the general reading of an entity must give the same for any groups, in any
// order: every group that a line may carry, repeated, without its points, with an embedded object and extended data.
TEST(DxfReader, ReadsALineInOneWalkAsEveryOtherEntityIsRead) {
    // Codes are repeated here on purpose, as which occurrence wins is part of what must agree.
    // Each value is valid for its code, since the body must be read without damage before the two
    // readings can be compared, and there is no code 0, which would end the entity early.
    static constexpr std::pair<std::string_view, std::string_view> Groups[] = {
        {"5", "1A"},
        {"330", "1F"},
        {"100", "AcDbEntity"},
        {"8", "Walls"},
        {"8", "L\\U+00E9"},
        {"6", "DASHED"},
        {"6", "BYLAYER"},
        {"62", "3"},
        {"62", "-300"},
        {"420", "16711935"},
        {"39", "2.5"},
        {"48", "0.5"},
        {"210", "0"},
        {"220", "0"},
        {"230", "-1"},
        {"67", "1"},
        {"60", "1"},
        {"100", "AcDbLine"},
        {"10", "1.5"},
        {"20", "2.5"},
        {"30", "0.25"},
        {"11", "10"},
        {"21", "-4.125"},
        {"31", "1e3"},
        {"38", "7.5"},
        {"38", "-2"},
        {"10", "99"},
        {"21", "77"},
        {"1001", "ACAD"},
        {"1000", "note"},
        {"1010", "5"},
        {"1020", "6"},
        {"1011", "7"},
        {"1070", "12"},
        {"102", "{ACAD_XDICT"},
        {"102", "}"},
        {"370", "-1"},
        {"440", "33554432"},
        {"101", "Embedded Object"},
        {"10", "3"},
        {"8", "Other"},
        {"41", "2"},
    };
    const DxfTextDecoder decoder("AC1021", "ANSI_1252");
    // The seed is fixed so that a failure comes back on the next run. The messages print the bytes
    // of the failing round, which are enough to repeat it alone.
    std::mt19937 random(54);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        // A count of 0 is wanted too: it gives a line with no groups at all, for which both
        // readings must come to the same defaults.
        const int count = std::uniform_int_distribution<int>(0, 24)(random);
        for (int i = 0; i < count; ++i) {
            const auto& [code, value] =
                Groups[std::uniform_int_distribution<std::size_t>(0, std::size(Groups) - 1)(random)];
            bytes += std::string(code) + "\n" + std::string(value) + "\n";
        }
        // A body runs up to the next group with code 0, so this group closes the entity. Reading
        // it must give true: value_or makes damage count as a failure just as false does.
        bytes += "0\nEOF\n";
        DxfGroupReader reader(bytes);
        std::vector<DxfGroup> body;
        ASSERT_TRUE(reader.ReadBody(body).value_or(false)) << bytes;

        const DxfInEntity walked = ReadLineEntity(body, decoder);
        const DxfInCommon common = ReadCommon(body, decoder);
        const std::optional<DxfInShape> shape = ReadShape("LINE", body, decoder);
        ASSERT_TRUE(shape && std::holds_alternative<DxfInLine>(*shape));
        // Ties the common fields together so that one comparison covers them all. A field that is
        // added to DxfInCommon has to be added here as well, or a difference in it goes unseen.
        const auto fields = [](const DxfInCommon& c) {
            return std::tie(c.layer, c.lineType, c.colour, c.trueColour, c.thickness, c.lineTypeScale, c.extrusion,
                            c.paperSpace, c.invisible, c.line);
        };
        EXPECT_EQ(fields(walked.common), fields(common)) << bytes;
        const auto& line = std::get<DxfInLine>(*shape);
        ASSERT_TRUE(std::holds_alternative<DxfInLine>(walked.shape));
        EXPECT_EQ(std::get<DxfInLine>(walked.shape).start, line.start) << bytes;
        EXPECT_EQ(std::get<DxfInLine>(walked.shape).end, line.end) << bytes;
    }
}

TEST(DxfReader, DecodesTheCodePageAndUnicodeEscapes) {
    const std::string header =
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1251\n0\nENDSEC\n";
    // Byte C4 is a Cyrillic letter in ANSI_1251. The two escapes show both outcomes for a
    // character given by number: U+00B0 exists in the program's code page and becomes the byte B0,
    // while U+2205 does not and stays as the escape that was written.
    const DxfInFile file =
        Read(header + "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n\xC4\n1\n90\\U+00B0 \\U+2205\n0\nENDSEC\n0\nEOF\n");
    ASSERT_EQ(file.entities.size(), 1u);
    EXPECT_EQ(file.entities[0].common.layer, "?");  // Cyrillic has no place in the program's code page
    EXPECT_EQ(std::get<DxfInText>(file.entities[0].shape).text, "90\xB0 \\U+2205");

    // No code page is named here: from AC1021 on the text is UTF-8, so the two bytes C3 9F are one
    // letter and become the single byte DF.
    const DxfInFile utf8 = Read(
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1021\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n"
        "Stra\xC3\x9F"
        "e\n1\nx\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(utf8.entities.at(0).common.layer,
              "Stra\xDF"
              "e");
}

// Every way of writing a real gives the double that the standard conversion gives, to the last bit.
TEST(DxfReader, ReadsRealsAsTheStandardConversionDoes) {
    // The second column differs where from_chars would refuse the text: it takes no plus sign, no
    // comma and no blanks around the number. The long numbers test the rounding: 9007199254740993
    // is 2 to the power of 53 plus 1, which no double can hold, so it must become
    // 9007199254740992.
    const struct {
        std::string_view written;
        std::string_view standard;  // the same number as from_chars takes it
    } cases[] = {
        {"1234.5678", "1234.5678"},
        {"0.1", "0.1"},
        {"0.3", "0.3"},
        {"-871.0013", "-871.0013"},
        {"-0.0", "-0.0"},
        {"+2.5", "2.5"},
        {"5.", "5."},
        {".5", ".5"},
        {"-.25", "-.25"},
        {"123456789012345", "123456789012345"},
        {"0.00000000000000000001", "0.00000000000000000001"},
        {"1234567890123456.7", "1234567890123456.7"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"9007199254740993", "9007199254740993"},
        {"1e3", "1e3"},
        {"1,5", "1.5"},
        {" 7.25 ", "7.25"},
    };
    for (const auto& c : cases) {
        const DxfInFile file =
            Read("0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n" + std::string(c.written) + "\n20\n0\n0\nENDSEC\n0\nEOF\n");
        ASSERT_EQ(file.entities.size(), 1u) << c.written;
        double expected = 0;
        std::from_chars(c.standard.data(), c.standard.data() + c.standard.size(), expected);
        const double read = std::get<DxfInPoint>(file.entities[0].shape).position.x;
        // The bits are compared because == takes -0.0 and 0.0 for equal, and would let a lost sign
        // pass.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << c.written;
    }
}

// What may follow a group's value: the end of the file, a little more of it, or enough that its lines are read without
// looking for their ends first; with either line break.
struct DxfGroupEnding {
    // The rest begins with the line break that ends the value, so a test builds its bytes as code,
    // lineBreak, value, rest. With an empty rest the file ends right at the last byte of the
    // value, where reading ahead would run past the end.
    std::string_view lineBreak, rest;
};
constexpr DxfGroupEnding DxfGroupEndings[] = {
    {"\n", ""},
    {"\n", "\n0\nENDSEC\n"},
    {"\r\n", "\r\n0\r\nENDSEC\r\n"},
    {"\n", "\n999\nand the file goes on for a while after this\n"},
    {"\r\n", "\r\n999\r\nand the file goes on for a while after this\r\n"},
};

// The group after the first: its line, and that it is read from where the first one ended.
void ExpectSecondGroup(DxfGroupReader& groups, const DxfGroupEnding& ending) {
    if (ending.rest.empty()) return;
    const auto next = groups.Next();
    // The two conditions are different things: the first fails on damage, the second when there is
    // no further group.
    ASSERT_TRUE(next && *next);
    EXPECT_EQ((*next)->line, 3);
    EXPECT_EQ((*next)->code, ending.rest.find("999") != std::string_view::npos ? 999 : 0);
}

// Reals of every length of either part, with the bytes of the file going on after them or ending at once.
TEST(DxfGroupReader, ReadsPlainDecimalsOfAnyLengthAsTheStandardConversionDoes) {
    std::mt19937 random(7);
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        // Both parts have 0 to 10 digits, so a number may have 20, more than a double can hold
        // exactly. That takes in short numbers as well as those that need careful rounding.
        const int whole = static_cast<int>(random() % 11), decimals = static_cast<int>(random() % 11);
        const bool point = random() % 4 != 0;
        std::string written = (random() % 3 == 0 ? "-" : "") + digits(whole) + (point ? "." : "") + digits(decimals);
        // Skips what has no digit at all, such as a lone point or minus sign, which is damage and
        // not a number. Without a point the decimals do not count, as they are cut off next: 3
        // whole digits and 2 decimals written as 12345 become 123.
        if (whole + (point ? decimals : 0) == 0) continue;
        if (!point) written.resize(written.size() - static_cast<std::size_t>(decimals));
        double expected = 0;
        ASSERT_EQ(std::from_chars(written.data(), written.data() + written.size(), expected).ec, std::errc())
            << written;
        const DxfGroupEnding& ending = DxfGroupEndings[random() % std::size(DxfGroupEndings)];
        const std::string bytes = "10" + std::string(ending.lineBreak) + written + std::string(ending.rest);
        DxfGroupReader groups(bytes);
        const auto group = groups.Next();
        ASSERT_TRUE(group && *group) << written;
        EXPECT_EQ(std::bit_cast<std::uint64_t>((*group)->real), std::bit_cast<std::uint64_t>(expected)) << written;
        EXPECT_EQ((*group)->text, written);
        EXPECT_EQ((*group)->line, 1);
        ExpectSecondGroup(groups, ending);
    }
}

// Every form of a real, the plain ones and those that only the general conversion takes, gives the value that the
// standard conversion gives for the number written, and what neither takes is damage.
TEST(DxfGroupReader, ReadsEveryFormOfARealAsTheStandardConversionDoes) {
    struct Case {
        std::string_view written, number;  // `number`: as the standard conversion reads it; empty for damage
    };
    // The cases with an empty number must be refused. Among them 1e999 is too large for a double,
    // and nan and inf are refused although from_chars would accept both.
    constexpr Case Cases[] = {
        {"0.0", "0.0"},
        {"-0.0", "-0.0"},
        {"12345678", "12345678"},
        {"1234.5678", "1234.5678"},
        {"1234567.8", "1234567.8"},
        {"1234567.12345678", "1234567.12345678"},
        {".5", ".5"},
        {"-.25", "-.25"},
        {"7.", "7."},
        {"+3.5", "3.5"},
        {"  42.125", "42.125"},
        {"42.125  ", "42.125"},
        {"\t-1.5\t", "-1.5"},
        {"1e3", "1e3"},
        {"-2.5E-7", "-2.5E-7"},
        {"123456789012.5", "123456789012.5"},
        {"0.12345678901234567890", "0.12345678901234567890"},
        {"3,25", "3.25"},
        {"", ""},
        {"-", ""},
        {".", ""},
        {"1.2.3", ""},
        {"12a", ""},
        {"--1", ""},
        {"1e999", ""},
        {"nan", ""},
        {"inf", ""},
    };
    for (const Case& each : Cases) {
        for (const DxfGroupEnding& ending : DxfGroupEndings) {
            // When nothing follows, a line break is still added here, so that the empty value is
            // tested as a blank line and not as a file that ends after its group code.
            const std::string bytes = "10" + std::string(ending.lineBreak) + std::string(each.written) +
                                      std::string(ending.rest.empty() ? ending.lineBreak : ending.rest);
            DxfGroupReader groups(bytes);
            const auto group = groups.Next();
            if (each.number.empty()) {
                EXPECT_FALSE(group) << each.written;
                continue;
            }
            double expected = 0;
            std::from_chars(each.number.data(), each.number.data() + each.number.size(), expected);
            ASSERT_TRUE(group && *group) << each.written;
            EXPECT_EQ(std::bit_cast<std::uint64_t>((*group)->real), std::bit_cast<std::uint64_t>(expected))
                << each.written;
        }
    }
}

TEST(DxfGroupReader, ReadsGroupCodesOfAnyLength) {
    // Leading zeros do not change a code, so 0010 is 10. The lengths go past 8 digits, to 9, to
    // cover codes longer than a word of eight bytes. The value 1 is valid as a text, an integer
    // and a real, so it suits whatever kind of value a code calls for.
    for (const std::string code : {"0", "8", "10", "0010", "370", "1071", "1234567", "99999999", "123456789"}) {
        for (const DxfGroupEnding& ending : DxfGroupEndings) {
            const std::string bytes = code + std::string(ending.lineBreak) + "1" + std::string(ending.rest);
            DxfGroupReader groups(bytes);
            const auto group = groups.Next();
            ASSERT_TRUE(group && *group) << code;
            EXPECT_EQ((*group)->code, std::stoi(code));
            EXPECT_EQ((*group)->text, "1");
            ExpectSecondGroup(groups, ending);
        }
    }
}

// Text values as long as a word and longer, with bytes of every kind, end where their line does.
TEST(DxfGroupReader, ReadsTextValuesOfAnyLength) {
    // The odd bytes lie close to a line feed, 0A: 8A is the same with its top bit set, and 0B is
    // the next one up. A search for the line's end that looks at several bytes at once could stop
    // at them by mistake. Blanks and tabs at the end of a value must be kept, as at length 6,
    // which is "Layer " with its blank.
    const std::string letters = "Layer \xE9\x8A\x0B\x09|name-1234567890";
    for (std::size_t length = 0; length <= letters.size(); ++length) {
        const std::string value = letters.substr(0, length);
        for (const DxfGroupEnding& ending : DxfGroupEndings) {
            if (value.empty() && ending.rest.empty()) continue;  // a value that is missing
            const std::string bytes = "8" + std::string(ending.lineBreak) + value + std::string(ending.rest);
            DxfGroupReader groups(bytes);
            const auto group = groups.Next();
            ASSERT_TRUE(group && *group) << value;
            EXPECT_EQ((*group)->text, value);
            ExpectSecondGroup(groups, ending);
        }
    }
}

TEST(DxfReader, NamesTheLineOfAMalformedFile) {
    const struct {
        std::string bytes;
        std::string says;
    } cases[] = {
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\nx8\nA\n", "line 7: a group code is not a number"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\none\n", "line 8: a value is not a number"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n", "line 7: the file ends early, at a group code without its value"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n", "the file ends in the middle of a section"},
        {"hello\nworld\n", "a group code is not a number"},
        {"", "This is not a DXF file"},
        {"5\nABC\n", "This is not a DXF file"},
    };
    for (const auto& c : cases) {
        const auto read = ReadDxf(c.bytes);
        ASSERT_FALSE(read) << c.bytes;
        EXPECT_THAT(read.error().text, HasSubstr(c.says)) << c.bytes;
    }
}

TEST(DxfReader, SurvivesEveryTruncationAndMutation) {
    for (const char* name : {"all_r2000.dxf", "all_r2018_binary.dxf", "all_r12_binary.dxf"}) {
        const std::string bytes = Fixture(name);
        ASSERT_FALSE(bytes.empty());
        // The results are dropped, as either an entity list or an error will do: the test is that
        // the reader returns at all. The sizes go up in steps of 97 bytes to keep the time short
        // while cutting at many different places within a group.
        for (std::size_t size = 0; size < bytes.size(); size += 97)
            (void)ReadDxf(std::string_view(bytes).substr(0, size));
        std::uint32_t seed = 12345;
        for (int round = 0; round < 200; ++round) {
            std::string mutated = bytes;
            for (int i = 0; i < 8; ++i) {
                // A small generator of its own gives the same damage on each run. The
                // multiplication wraps round at 32 bits, which is well defined for unsigned
                // numbers. The remainder picks the place and the top eight bits give the new byte.
                seed = seed * 1664525 + 1013904223;
                mutated[seed % mutated.size()] = static_cast<char>(seed >> 24);
            }
            (void)ReadDxf(mutated);
        }
    }
}

// What was read ahead before the stop is kept, and on a busy machine that may be a few thousand entities: the file is
// long enough that a stop still leaves most of it unread.
TEST(DxfReader, StopsWhenAskedAndKeepsWhatItRead) {
    constexpr std::size_t Points = 50'000;
    std::string bytes = "0\nSECTION\n2\nENTITIES\n";
    for (std::size_t i = 0; i < Points; ++i) bytes += "0\nPOINT\n10\n1\n20\n2\n";
    bytes += "0\nENDSEC\n0\nEOF\n";
    int asked = 0;
    // The callback answers true twice and false the third time, so the stop comes after some
    // reading has been done. A stop is no error: the result holds a file, with stopped set.
    const auto read = ReadDxf(bytes, {.keepGoing = [&](double fraction) {
                                  EXPECT_GE(fraction, 0.0);
                                  EXPECT_LE(fraction, 1.0);
                                  return ++asked < 3;
                              }});
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->stopped);
    EXPECT_GT(read->file.entities.size(), 0u);
    EXPECT_LT(read->file.entities.size(), Points / 2);
}

// What each entity found when the stream handed it on: its kind, whether anything was kept, the styles read so far.
struct Handed {
    // The position of the entity's type in the DxfInShape variant, as index() gives it.
    std::size_t kind;
    bool keptAny;
    std::size_t styles;
    bool operator==(const Handed&) const = default;
};

std::vector<Handed> Stream(std::string bytes) {
    // The reader takes the bytes over and is asked for its File during the callback, so each
    // record shows its state at the moment when that entity was handed on, not at the end. No
    // entity should be found in that file, as the stream passes them on instead of keeping them.
    DxfStreamReader reader(std::move(bytes));
    std::vector<Handed> handed;
    EXPECT_TRUE(reader.ReadDefinitions());
    EXPECT_TRUE(reader.ReadEntities([&](const DxfInEntity& entity) {
        handed.push_back({entity.shape.index(), !reader.File().entities.empty(), reader.File().mlineStyles.size()});
    }));
    EXPECT_EQ(reader.Entities(), static_cast<int>(handed.size()));
    return handed;
}

// Entities pass one by one in the order of the file, and only one that needs a later section waits, with all after it.
TEST(DxfStreamReader, HandsOnEachEntityAsItIsReadUnlessItNeedsALaterSection) {
    const std::string line = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n";
    const std::string mline = "0\nMLINE\n2\nCAPS\n71\n1\n73\n1\n10\n0\n20\n0\n30\n0\n";
    const std::string styles = "0\nSECTION\n2\nOBJECTS\n0\nMLINESTYLE\n2\nCAPS\n0\nENDSEC\n";
    constexpr std::size_t Line = 0, MLine = 15;
    // Guards the number 15 above: if a type is added to the variant ahead of the multiline, this
    // fails when compiling rather than as a puzzling mismatch in the test.
    static_assert(std::is_same_v<std::variant_alternative_t<MLine, DxfInShape>, DxfInMLine>);

    // Plain lines need nothing from OBJECTS, so they are handed on while no style has been read,
    // although the file has one further on.
    EXPECT_THAT(Stream("0\nSECTION\n2\nENTITIES\n" + line + line + "0\nENDSEC\n" + styles + "0\nEOF\n"),
                ElementsAre(Handed{Line, false, 0}, Handed{Line, false, 0}));
    // The multiline needs the style CAPS from the later section, so it arrives with 1 style read.
    // The line after it could have gone ahead, but waits too so that the order of the file is
    // kept; the line before it does not wait.
    EXPECT_THAT(Stream("0\nSECTION\n2\nENTITIES\n" + line + mline + line + "0\nENDSEC\n" + styles + "0\nEOF\n"),
                ElementsAre(Handed{Line, false, 0}, Handed{MLine, false, 1}, Handed{Line, false, 1}));
}

// Damage ends the reading, but every entity before it has been handed on, and none that it cut short: neither one whose
// own groups it lies in, nor a polyline whose vertices it lies in.
TEST(DxfStreamReader, HandsOnWhatCameBeforeTheDamage) {
    struct Damage {
        std::string tail;
        std::string_view where;
    };
    const Damage damages[] = {
        {"0\nPOINT\n10\nten\n", "line 608: a value is not a number"},
        {"0\nPOLYLINE\n10\n0\n20\n0\n0\nVERTEX\n10\nten\n", "line 614: a value is not a number"},
    };
    std::string bytes = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 100; ++i) bytes += "0\nPOINT\n10\n" + std::to_string(i) + "\n20\n0\n";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.where);
        DxfStreamReader reader(bytes + damage.tail);
        ASSERT_TRUE(reader.ReadDefinitions());
        std::vector<double> handed;
        // Counts whatever is not a point, which here could only be the polyline that the damage
        // cut short.
        int others = 0;
        const Result<> read = reader.ReadEntities([&](const DxfInEntity& entity) {
            if (const auto* point = std::get_if<DxfInPoint>(&entity.shape))
                handed.push_back(point->position.x);
            else
                ++others;
        });
        ASSERT_FALSE(read);
        EXPECT_THAT(read.error().text, HasSubstr(damage.where));
        ASSERT_EQ(handed.size(), 100u);
        EXPECT_EQ(handed.back(), 99);
        EXPECT_EQ(others, 0);
        EXPECT_EQ(reader.Entities(), 100);
    }
}

// However many entities a file holds, they pass in its order, and the reader says how far it has come as it goes.
TEST(DxfStreamReader, HandsOnManyEntitiesInTheirOrderWithTheirProgress) {
    std::string bytes = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 5000; ++i) bytes += "0\nPOINT\n10\n" + std::to_string(i) + "\n20\n0\n";
    bytes += "0\nMLINE\n2\nCAPS\n71\n1\n73\n1\n10\n0\n20\n0\n30\n0\n";
    for (int i = 0; i < 100; ++i) bytes += "0\nPOINT\n10\n" + std::to_string(5000 + i) + "\n20\n0\n";
    // The WIPEOUT comes after the multiline, so it is met while entities are being held back. It
    // must still be counted as skipped and not reach the callback.
    bytes += "0\nWIPEOUT\n0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nMLINESTYLE\n2\nCAPS\n0\nENDSEC\n0\nEOF\n";
    DxfStreamReader reader(bytes);
    ASSERT_TRUE(reader.ReadDefinitions());
    std::vector<double> points;
    double fraction = 0;
    int waitedForStyle = 0;
    ASSERT_TRUE(reader.ReadEntities([&](const DxfInEntity& entity) {
        // The fraction may stand still between two entities but must not go back, even where the
        // reader has gone ahead to a later section for the style.
        EXPECT_GE(reader.Fraction(), fraction);
        fraction = reader.Fraction();
        if (const auto* point = std::get_if<DxfInPoint>(&entity.shape)) {
            points.push_back(point->position.x);
            // Adds 1 for each point that arrives with the style already read. The 5000 points
            // ahead of the multiline must add nothing, so the total also shows that they were not
            // held back.
            waitedForStyle += !reader.File().mlineStyles.empty();
        }
    }));
    ASSERT_EQ(points.size(), 5100u);
    for (std::size_t i = 0; i < points.size(); ++i) ASSERT_EQ(points[i], static_cast<double>(i));
    EXPECT_EQ(waitedForStyle, 100);  // those after the multiline, which waits for its style
    EXPECT_LE(fraction, 1.0);
    EXPECT_EQ(reader.File().skipped.at("WIPEOUT"), 1);
}

// A taker that falls far behind, at its first entity or before it begins to take them, holds the reading thread back
// until it has caught up, and misses nothing; a reader that is let go before its entities were taken stops reading
// them.
TEST(DxfStreamReader, HandsOnEveryEntityWhenTheTakerFallsFarBehind) {
    constexpr int Count = 20000;  // far more than the reading thread may read ahead
    std::string bytes = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < Count; ++i) bytes += "0\nPOINT\n10\n" + std::to_string(i) + "\n20\n0\n";
    bytes += "0\nENDSEC\n0\nEOF\n";
    // Long enough for the reading thread to fill all the room that it has.
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
    for (const bool beforeTaking : {false, true}) {
        SCOPED_TRACE(beforeTaking ? "before taking" : "at the first entity");
        DxfStreamReader reader(bytes);
        ASSERT_TRUE(reader.ReadDefinitions());
        if (beforeTaking) pause();
        std::vector<double> points;
        ASSERT_TRUE(reader.ReadEntities([&](const DxfInEntity& entity) {
            if (points.empty() && !beforeTaking) pause();
            points.push_back(std::get<DxfInPoint>(entity.shape).position.x);
        }));
        ASSERT_EQ(points.size(), static_cast<std::size_t>(Count));
        for (std::size_t i = 0; i < points.size(); ++i) ASSERT_EQ(points[i], static_cast<double>(i));
        EXPECT_EQ(reader.Entities(), Count);
    }
    // Nothing is asserted after the definitions: the test is that the reader's destructor returns.
    // With the pause the reading thread has had time to fill its room and may be waiting for a
    // taker, and must be released from that wait; without it the thread may still be busy reading.
    for (const bool paused : {false, true}) {
        DxfStreamReader reader(bytes);
        ASSERT_TRUE(reader.ReadDefinitions());
        if (paused) pause();
    }
}

// What the taker throws reaches the reader's caller, and the reading stops with it.
TEST(DxfStreamReader, LetsWhatTheTakerThrowsThrough) {
    std::string bytes = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 5000; ++i) bytes += "0\nPOINT\n10\n1\n20\n0\n";
    DxfStreamReader reader(bytes + "0\nENDSEC\n0\nEOF\n");
    ASSERT_TRUE(reader.ReadDefinitions());
    int taken = 0;
    // The 50th call throws, with thousands of points still to come. That the count stays at 50
    // shows that the callback is not called again after it has thrown.
    EXPECT_THROW((void)reader.ReadEntities([&](const DxfInEntity&) {
        if (++taken == 50) throw std::runtime_error("no more");
    }),
                 std::runtime_error);
    EXPECT_EQ(taken, 50);
}

// An insert of a block that the file gives only after its entities finds that block all the same.
TEST(DxfStreamReader, AnInsertWaitsForABlockThatComesLater) {
    const std::string bytes =
        "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nLATE\n10\n0\n20\n0\n0\nENDSEC\n"
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nLATE\n10\n0\n20\n0\n0\nPOINT\n10\n1\n20\n1\n0\nENDBLK\n0\nENDSEC\n"
        "0\nEOF\n";
    DxfStreamReader reader(bytes);
    ASSERT_TRUE(reader.ReadDefinitions());
    int found = 0;
    ASSERT_TRUE(reader.ReadEntities([&](const DxfInEntity& entity) {
        // std::get throws for anything but an insert, so the point inside the block would fail the
        // test if it were handed on as an entity of the drawing. A total of 1 means that the
        // insert came once, with its block already read.
        found += reader.File().FindBlock(std::get<DxfInInsert>(entity.shape).block) != nullptr;
    }));
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace zk
