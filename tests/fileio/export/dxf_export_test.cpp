#include <gmock/gmock.h>

#include <numbers>
#include <random>
#include <sstream>
#include <tuple>

#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/openings/opening.h"
#include "arch/openings/register.h"
#include "arch/openings/window.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/register.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "display/support/gallery.h"
#include "fileio/export/dxf_export.h"
#include "fileio/export/export_command.h"
#include "fileio/export/export_units.h"
#include "fileio/export/mesh_vertices.h"
#include "fileio/import/colour_map.h"
#include "fileio/support/dxf_samples.h"
#include "fileio/ui/prompts.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/dimensions/dimension_parts.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/storage/entity_chain.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"
#include "support/failing_files.h"
#include "text/support/gallery_drawing.h"
#include "text/support/paragraphs.h"

namespace zk::test {
namespace {

using namespace testing;

// The values of one group code, for every record of a kind.
std::vector<std::string> ValuesOf(const std::string& text, std::string_view kind, int code) {
    std::vector<std::string> values;
    std::istringstream lines(text);
    bool inside = false;
    for (std::string groupCode, value; std::getline(lines, groupCode) && std::getline(lines, value);) {
        const int number = std::stoi(groupCode);
        if (number == 0) inside = value == kind;
        if (inside && number == code) values.push_back(value);
    }
    return values;
}

int CountOf(const std::string& text, std::string_view kind) { return static_cast<int>(ValuesOf(text, kind, 0).size()); }

class DxfExport : public TextTest {
protected:
    std::string Exported(int versionCode, DxfExportOptions options = {}, std::optional<UnitSystem> units = {}) {
        const Result<> exported =
            ExportDwgDxfFile(drawing, {.file = file, .versionCode = versionCode, .options = options, .units = units});
        EXPECT_TRUE(exported) << (exported ? "" : exported.error().text);
        return ReadFile(file).value_or("");
    }

    zk::test::TempDir folder;
    FilePath file = folder / "plan.dxf";
};

TEST(DxfExportUnits, KeepInchesForImperialSystemsAndNoteTheUnitWritten) {
    using enum UnitSystem;
    const struct {
        UnitSystem system;
        DxfUnitsCode code;
        double divisor;
        const char* unit;
    } cases[] = {
        {FeetInchesFractions, DxfUnitsCode::Architectural, 32, "inches"},
        {FeetInchesHundredths, DxfUnitsCode::Engineering, 32, "inches"},
        {DecimalFeet, DxfUnitsCode::Decimal, 32, "inches"},
        {Metres, DxfUnitsCode::Decimal, 32 / 0.0254, "metres"},
        {Centimetres, DxfUnitsCode::Decimal, 32 / 2.54, "centimetres"},
        {Millimetres, DxfUnitsCode::Decimal, 32 / 25.4, "millimetres"},
        {GroupedMillimetres, DxfUnitsCode::Decimal, 32, "inches"},
    };
    for (const auto& c : cases) {
        const ExportUnits units = SetExportUnits(c.system);
        EXPECT_EQ(units.code, c.code) << c.unit;
        EXPECT_DOUBLE_EQ(units.divisor, c.divisor) << c.unit;
        EXPECT_EQ(units.lengthUnit, c.unit);
    }
}

TEST(DxfExportLayerNames, AreCleanedAsTheReleaseAllows) {
    EXPECT_EQ(WriterLayerName("Walls 1/2", 14), "WALLS_1_2");
    EXPECT_EQ(WriterLayerName("Walls 1/2", 15), "WALLS 1_2");
    EXPECT_EQ(WriterLayerName("Caf\xE9", 14), "CAF_");
    EXPECT_EQ(WriterLayerName("A", 14, "_2d"), "A_2d");
    EXPECT_EQ(WriterLayerName(std::string(100, 'x'), 14).size(), 88u);
}

TEST(MeshVertices, MergeCornersWithinTheToleranceIntoTheLowestNumber) {
    MeshVertices vertices(0.1);
    EXPECT_EQ(vertices.Add({0, 0, 0}), 0);
    EXPECT_EQ(vertices.Add({1, 0, 0}), 1);
    EXPECT_EQ(vertices.Add({0.95, 0, 0}), 1);
    EXPECT_EQ(vertices.Add({0.05, 0, 0}), 0);
    EXPECT_EQ(vertices.Add({0.5, 0, 0}), 2);
    EXPECT_EQ(vertices.Add({0.43, 0, 0}), 2);    // both 2 and nothing lower
    EXPECT_EQ(vertices.Add({0.47, 0, 0.2}), 3);  // too far up
    EXPECT_EQ(vertices.Points().size(), 4u);
}

// Points crowded about the borders of the cells, near the origin and far from it, each given the number that a search
// of every point before it gives.
TEST(MeshVertices, FindTheLowestMatchWhereverThePointLiesInItsCell) {
    constexpr double Tolerance = 0.1;
    for (const double origin : {0.0, -3.3, 1e7, -2.5e12}) {
        MeshVertices vertices(Tolerance);
        std::vector<Point> added;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> offset(-0.25, 0.25);
        for (int i = 0; i < 3000; ++i) {
            const Point p{origin + 0.2 * (i % 5) + offset(random), origin + offset(random), offset(random) / 4};
            int expected = -1;
            for (std::size_t j = 0; j < added.size() && expected < 0; ++j) {
                const Point d = added[j] - p;
                if (d.x * d.x + d.y * d.y + d.z * d.z < Tolerance * Tolerance) expected = static_cast<int>(j);
            }
            if (expected < 0) {
                expected = static_cast<int>(added.size());
                added.push_back(p);
            }
            ASSERT_EQ(vertices.Add(p), expected) << "at " << origin << ", point " << i;
        }
        EXPECT_EQ(vertices.Points().size(), added.size());
    }
}

TEST_F(DxfExport, WritesLinesInTheUnitsAskedForAndSaysWhichAtItsStart) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {254, 0, 96}};  // 7.9375 inches long, 3 inches high
    ASSERT_TRUE(ent_add(line));

    std::string text = Exported(14, {}, UnitSystem::Millimetres);
    EXPECT_THAT(text, StartsWith("999\nLengths in millimetres\n"));
    EXPECT_THAT(ValuesOf(text, "LINE", 11), ElementsAre("201.6125"));
    EXPECT_THAT(ValuesOf(text, "LINE", 39), ElementsAre("76.2"));

    text = Exported(14, {}, UnitSystem::DecimalFeet);
    EXPECT_THAT(text, StartsWith("999\nLengths in inches\n"));
    EXPECT_THAT(ValuesOf(text, "LINE", 11), ElementsAre("7.9375"));
    EXPECT_DOUBLE_EQ(Vars().units.exchangeScale, 32);
}

TEST_F(DxfExport, ClosesTheVoidsOfAPolylineInEveryRelease) {
    TEntityRec outline = AddPolyline({{0, 0, 0}, {320, 0, 0}, {320, 320, 0}, {0, 320, 0}});
    outline.polyline.closed = true;
    ASSERT_TRUE(ent_update(outline));
    AddVoid(outline, {{32, 32, 0}, {64, 32, 0}, {64, 64, 0}});

    for (const int version : {12, 13}) {
        const std::string text = Exported(version);
        EXPECT_THAT(ValuesOf(text, "POLYLINE", 70), ElementsAre("1", "1")) << version;
        EXPECT_EQ(CountOf(text, "VERTEX"), 7) << version;
    }
    const std::string text = Exported(14);
    EXPECT_THAT(ValuesOf(text, "LWPOLYLINE", 70), ElementsAre("1", "1"));
}

// A filled area is a solid hatch in the colour of its fill; one whose fill follows the entity keeps the entity's.
TEST_F(DxfExport, FillsAreasWithTheColourOfTheirFill) {
    for (const std::int32_t fillColour : {5, EntityColour}) {
        TEntityRec outline = AddPolyline({{0, 0, 0}, {320, 0, 0}, {320, 320, 0}, {0, 320, 0}});
        outline.polyline.closed = true;
        outline.colour = 1;
        ASSERT_TRUE(AddAtrToChain(outline, InitSolidFillAttribute(drawing, fillColour, FillPattern::Solid, 1)));
        ASSERT_TRUE(ent_update(outline));
    }
    const std::string text = Exported(14, {.useColorTable = false});
    EXPECT_THAT(ValuesOf(text, "HATCH", 70), ElementsAre("1", "1"));  // solid
    EXPECT_THAT(ValuesOf(text, "HATCH", 62), ElementsAre("5", "1"));
    EXPECT_THAT(ValuesOf(text, "LWPOLYLINE", 62), ElementsAre("1", "1"));
    EXPECT_EQ(CountOf(Exported(13), "HATCH"), 0);
}

// A hatched or filled circle, arc or ellipse keeps its hatch over its area, an arc's closed by its chord; where the
// release has no hatches, the hatch goes out as its lines.
TEST_F(DxfExport, HatchesCirclesArcsAndEllipsesOverTheirArea) {
    const std::string pattern = HatchPatternLibrary().Names().front();
    ASSERT_TRUE(LoadHatchPattern(drawing, pattern));
    TEntityRec hatched = Added(ArcFigure({{0, 0}, 320}, {0, 2 * std::numbers::pi}));
    const double scale = FindHatchPattern(drawing, pattern).value().defaults.scale / 6;
    ASSERT_TRUE(
        StoreHatchDefinition(hatched, {.scale = scale, .pattern = std::string_view(pattern)}, HatchFollowsOrigin));
    TEntityRec filled = Added(ArcFigure({{960, 0}, 320}, {0, std::numbers::pi}));
    ASSERT_TRUE(AddAtrToChain(filled, InitSolidFillAttribute(drawing, 5, FillPattern::Solid, 5)) && ent_update(filled));
    TEntityRec oval = InitEntity(EntityKind::Ellipse);
    oval.ellipse = {.centre = {1920, 0, 0}, .radii = {320, 160, 0}};
    ASSERT_TRUE(ent_add(oval));
    ASSERT_TRUE(AddAtrToChain(oval, InitSolidFillAttribute(drawing, 5, FillPattern::Solid, 5)) && ent_update(oval));

    const std::string text = Exported(14, {.useColorTable = false});
    EXPECT_THAT(ValuesOf(text, "HATCH", 70), ElementsAre("0", "1", "1"));  // a pattern, then solid
    EXPECT_THAT(ValuesOf(text, "HATCH", 72), ElementsAre("1", "1", "0"));  // bulges, then none
    const std::vector<std::string> corners = ValuesOf(text, "HATCH", 93);
    ASSERT_THAT(corners, SizeIs(3));
    EXPECT_EQ(corners[0], "4");   // four quarters
    EXPECT_EQ(corners[1], "3");   // two halves and the chord
    EXPECT_EQ(corners[2], "64");  // the ellipse in short steps
    EXPECT_THAT(ValuesOf(text, "HATCH", 62), Contains("5"));
    EXPECT_EQ(CountOf(text, "CIRCLE") + CountOf(text, "ARC") + CountOf(text, "ELLIPSE"), 3);

    const std::string r12 = Exported(12, {.useColorTable = false});
    EXPECT_EQ(CountOf(r12, "HATCH"), 0);
    EXPECT_GT(CountOf(r12, "LINE"), 4) << pattern;  // the pattern's lines across the circle
}

// An arrow's head keeps its own colour, and its fill too where the release has hatches.
TEST_F(DxfExport, WritesAFilledArrowheadInItsOwnColour) {
    const Override red(Vars().style.colour, 1);
    for (const ArrowStyle style : {ArrowStyle::Closed, ArrowStyle::Circle}) {
        const Arrowhead head{
            .style = style, .textSize = 32, .weight = 1, .colour = 5, .size = 1, .ratio = 3, .filled = 1, .scale = 1};
        Exhibit{.ent = WithArrowhead(ChainFigure({{{0, 0}}, {{320, 0}}, {{320, 320}}}), head)}.Add();
    }
    const std::string text = Exported(14, {.useColorTable = false});
    EXPECT_THAT(ValuesOf(text, "HATCH", 62), ElementsAre("5", "5"));
    EXPECT_THAT(ValuesOf(text, "CIRCLE", 62), ElementsAre("5"));
    EXPECT_THAT(ValuesOf(text, "LINE", 62), Each(Eq("1")));
    EXPECT_THAT(ValuesOf(text, "LINE", 62), SizeIs(4));  // the segments of both arrows

    const std::string r12 = Exported(12, {.useColorTable = false});
    EXPECT_EQ(CountOf(r12, "HATCH"), 0);
    EXPECT_THAT(ValuesOf(r12, "CIRCLE", 62), ElementsAre("5"));
}

TEST_F(DxfExport, TakesTheNearestIndexColourForAColourOfItsOwn) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {32, 0, 0}};
    line.colour = RGBtoZDRKRGB({250, 2, 3});  // nearly the first index colour, red
    ASSERT_TRUE(ent_add(line));
    EXPECT_THAT(ValuesOf(Exported(14, {.useColorTable = false}), "LINE", 62), ElementsAre("1"));
}

TEST_F(DxfExport, WritesColoursAsTheColourTableFileCorrectsThem) {
    const Override blue(Vars().style.colour, 5);
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {32, 0, 0}};
    ASSERT_TRUE(ent_add(line));
    const int computed = LoadColorMapTable(ColourDirection::ToFile, true)[5];
    EXPECT_THAT(ValuesOf(Exported(14), "LINE", 62), ElementsAre(std::to_string(computed)));

    ForceDirs(ColourTableFile().parent_path());
    ASSERT_TRUE(WriteFile(ColourTableFile(), "[Export]\nD_Color_5=42\n"));
    EXPECT_THAT(ValuesOf(Exported(14), "LINE", 62), ElementsAre("42"));
    EXPECT_THAT(ValuesOf(Exported(14, {.useColorTable = false}), "LINE", 62), ElementsAre("5"));
}

// The palette's white, which a white drawing area turns black, is the file's foreground colour, drawn white on black
// and black on white, whatever the background it was exported on: it went out as 18, a red nearly black, for the
// layers and the entities alike, and a file's 7 came in as a pale red. The other colours go out as on black.
TEST_F(DxfExport, WritesThePalettesColoursWhateverTheDrawingArea) {
    ASSERT_TRUE(LoadPaletteFile(drawing, "Default.rgb"));
    TLayerRec layer = *CreateLayer();
    ASSERT_TRUE(StoreLayerName(layer, "WALLS"));
    layer.colour = 1;
    lyr_put(layer);
    for (const int colour : {1, 3}) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{0, 0, 0}, {32, 0, 0}};
        TEntityStyleRec style = Vars().style;
        style.colour = colour;
        ASSERT_TRUE(AddEntityToLayer(line, style, layer.addr));
    }
    const std::string green = std::to_string(LoadColorMapTable(ColourDirection::ToFile, true)[3]);
    for (const Rgb background : {Rgb{255, 255, 255}, Rgb{0, 0, 0}, Rgb{255, 255, 255}}) {
        ThePalette().AdjustPaletteToBackground(background);
        for (const int version : {12, 13, 14}) {
            const std::string text = Exported(version);
            EXPECT_THAT(ValuesOf(text, "LAYER", 62), Contains("7").Times(3)) << version;  // 0, the first and WALLS
            EXPECT_THAT(ValuesOf(text, "LINE", 62), UnorderedElementsAre("7", green)) << version;
        }
        EXPECT_EQ(LoadColorMapTable(ColourDirection::FromFile, true)[7], 1);
    }
}

TEST_F(DxfExport, WritesAnImportedSplineWhereTheReleaseHasSplines) {
    TEntityRec marker = InitEntity(EntityKind::Marker);
    ASSERT_TRUE(ent_add(marker));
    for (TAttribRec tag : {IntegerAttrib("ZK_SPLINE", 1), IntegerAttrib("ZK_CONTROL", 1), IntegerAttrib("ZK_NUMPT", 4),
                           PointAttrib("ZK_SPNT_1", {0, 0, 0}), PointAttrib("ZK_SPNT_2", {32, 32, 0}),
                           PointAttrib("ZK_SPNT_3", {64, 0, 0}), PointAttrib("ZK_SPNT_4", {96, 32, 0})})
        ASSERT_TRUE(AddAtrToChain(marker, tag));
    ASSERT_TRUE(ent_update(marker));
    for (const int version : {12, 13}) {
        const std::string text = Exported(version);
        EXPECT_EQ(CountOf(text, "SPLINE") + CountOf(text, "POINT") + CountOf(text, "POLYLINE"), 0) << version;
    }
    const std::string text = Exported(14);
    EXPECT_THAT(ValuesOf(text, "SPLINE", 73), ElementsAre("4"));  // control points
    EXPECT_THAT(ValuesOf(text, "SPLINE", 20), ElementsAre("0.0", "1.0", "0.0", "1.0"));
}

// An imported leader keeps its hook line and the offsets that tie it to its text, in the file's unit.
TEST_F(DxfExport, WritesAnImportedLeaderWithItsHookLineAndOffsets) {
    TEntityRec leader = AddPolyline({{0, 0, 0}, {320, 320, 0}, {640, 320, 0}});
    for (TAttribRec tag : {IntegerAttrib("ZK_LEADER", 0), IntegerAttrib("ZK_AROHON", 0), IntegerAttrib("ZK_HXDIR", 1),
                           IntegerAttrib("ZK_HHLINE", 1), PointAttrib("ZK_TXTOFF", {64, 32, 0}),
                           PointAttrib("ZK_XDIR", {0, 2, 0}), PointAttrib("ZK_BLKOFF", {-32, 0, 0})})
        ASSERT_TRUE(AddAtrToChain(leader, tag));
    ASSERT_TRUE(ent_update(leader));

    const std::string text = Exported(14);
    EXPECT_THAT(ValuesOf(text, "LEADER", 71), ElementsAre("0"));  // no arrowhead
    EXPECT_THAT(ValuesOf(text, "LEADER", 74), ElementsAre("1"));
    EXPECT_THAT(ValuesOf(text, "LEADER", 75), ElementsAre("1"));
    EXPECT_THAT(ValuesOf(text, "LEADER", 221), ElementsAre("1.0"));  // a direction, of unit length
    EXPECT_THAT(ValuesOf(text, "LEADER", 212), ElementsAre("-1.0"));
    EXPECT_THAT(ValuesOf(text, "LEADER", 213), ElementsAre("2.0"));
    EXPECT_THAT(ValuesOf(text, "LEADER", 223), ElementsAre("1.0"));
    EXPECT_EQ(CountOf(Exported(13), "LEADER"), 0);
}

TEST_F(DxfExport, WritesAnImportedArcInItsOwnPlaneWithoutABlock) {
    TSymbolRec symbol = AddSymbolToDrawing(drawing, "ARC1").value();
    TEntityRec arc = InitEntity(EntityKind::Arc);
    arc.arc = {.centre = {0, 0, 0}, .radius = 32, .startAngle = 0, .endAngle = std::numbers::pi / 2};
    ASSERT_TRUE(DbAddEntity({symbol, Vars().layers.current}, arc, {}));
    ASSERT_TRUE(AddAtrToChain(symbol, IntegerAttrib("ZK_ARC", 1)) && sym_update(symbol));
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.symbol = symbol.addr;
    reference.symbolRef.name = "ARC1";
    reference.matrix = {{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {64, 0, 0, 1}}};  // upright, facing -y
    ASSERT_TRUE(ent_add(reference));

    const std::string text = Exported(14);
    EXPECT_EQ(CountOf(text, "INSERT"), 0);
    EXPECT_THAT(ValuesOf(text, "BLOCK", 2), Not(Contains("ARC1")));
    EXPECT_THAT(ValuesOf(text, "ARC", 40), ElementsAre("1.0"));
    EXPECT_THAT(ValuesOf(text, "ARC", 220), ElementsAre("-1.0"));
}

TEST_F(DxfExport, WritesImportedCurvesWithAHeightAsCurvesWithThickness) {
    TEntityRec cylinder = InitEntity(EntityKind::Cylinder);
    cylinder.cylinder = {.radius = 32, .height = 64, .startAngle = 0, .endAngle = std::numbers::pi};
    cylinder.matrix = {{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {64, 0, 0, 1}}};
    ASSERT_TRUE(ent_add(cylinder) && AddAtrToChain(cylinder, IntegerAttrib("ZK_ARC", 1)) && ent_update(cylinder));
    TEntityRec side = InitEntity(EntityKind::Polygon);
    side.polygon.count = 4;
    side.polygon.vertices = {Point{0, 0, 0}, {64, 0, 0}, {64, 32, 32}, {0, 32, 32}};
    ASSERT_TRUE(ent_add(side) && AddAtrToChain(side, IntegerAttrib("ZK_LINE", 1)) && ent_update(side));

    const std::string text = Exported(14);
    EXPECT_THAT(ValuesOf(text, "ARC", 39), ElementsAre("2.0"));
    EXPECT_THAT(ValuesOf(text, "ARC", 220), ElementsAre("-1.0"));
    EXPECT_THAT(ValuesOf(text, "LINE", 11), ElementsAre("2.0"));
    EXPECT_THAT(ValuesOf(text, "LINE", 39), ElementsAre(StartsWith("1.414")));
    EXPECT_EQ(CountOf(text, "POLYLINE") + CountOf(text, "3DFACE"), 0);
}

// A box, such as the jambs and the head of each door's and window's frame, went out as the twelve lines of its edges,
// so that it came back from the file, and reached any other program, with no faces.
TEST_F(DxfExport, WritesABoxAsTheFacesOfASolid) {
    TEntityRec box = InitEntity(EntityKind::Block);
    box.block.corners = {{{0, 0, 0}, {64, 0, 0}, {0, 32, 0}, {0, 0, 96}}};
    ASSERT_TRUE(ent_add(box));

    const std::string meshed = Exported(14);
    EXPECT_EQ(CountOf(meshed, "LINE"), 0);
    EXPECT_THAT(ValuesOf(meshed, "POLYLINE", 70), ElementsAre("64"));
    EXPECT_THAT(ValuesOf(meshed, "POLYLINE", 71), ElementsAre("8"));  // corners
    EXPECT_THAT(ValuesOf(meshed, "POLYLINE", 72), ElementsAre("6"));  // faces

    const std::string faces = Exported(14, {.explode3D = true});
    EXPECT_EQ(CountOf(faces, "LINE"), 0);
    EXPECT_EQ(CountOf(faces, "3DFACE"), 6);
}

// A text in a stroke font goes out at the height and width that the font folder's height file gives the font; one in
// a TrueType font keeps its own.
TEST_F(DxfExport, FitsTheHeightOfStrokeFontTextsToTheirFont) {
    ASSERT_TRUE(WriteFile(GetPathDir(PathEntry::Fonts) / "FONTHGT.TXT", "1\nROMANS\n80 1.25\n"));
    TEntityRec stroke = Text("Hall", {64, 0, 0});
    stroke.text.fontName = "romans";
    stroke.text.size = 32;
    stroke.text.aspect = 0.625;
    ASSERT_TRUE(ent_add(stroke));
    TEntityRec trueType = TrueTypeText("Hall");
    trueType.text.fontName = "romans";
    trueType.text.size = 32;
    trueType.text.aspect = 1;
    ASSERT_TRUE(ent_add(trueType));

    const std::string text = Exported(14);
    EXPECT_THAT(ValuesOf(text, "TEXT", 40), ElementsAre("0.8", "1.0"));  // 32 x 80 % in inches
    EXPECT_THAT(ValuesOf(text, "TEXT", 41), ElementsAre("2.0"));         // 1.25 / 0.625; a width of 1 goes unsaid
}

TEST_F(DxfExport, TurnsATextToReadFromTheLeftWhenItIsToBeKeptReadable) {
    const Matrix mirrored{{{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    const Matrix turned{{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};  // a quarter turn
    const struct {
        Matrix matrix;
        bool keepReadable;
        std::vector<std::string> extrusions, angles;
    } cases[] = {
        {mirrored, true, {}, {}},
        {mirrored, false, {"-1.0"}, {}},
        {turned, true, {}, {"90.0"}},
    };
    for (const auto& c : cases) {
        for (TEntityRec& old : Entities(drawing).ToVector()) ent_del(old);
        TEntityRec text = Text("Hall", {64, 0, 0});
        text.matrix = c.matrix;
        text.keepReadable = c.keepReadable;
        ASSERT_TRUE(ent_add(text));
        const std::string written = Exported(14);
        EXPECT_EQ(ValuesOf(written, "TEXT", 230), c.extrusions) << c.keepReadable;
        EXPECT_EQ(ValuesOf(written, "TEXT", 50), c.angles) << c.keepReadable;
    }
}

// An attribute that is defined in the drawing, before a symbol is made of it, keeps its tag, prompt and default value,
// as a text of the symbol's does; its content, which the drawing keeps empty, would have dropped it.
TEST_F(DxfExport, WritesAnAttributeDefinedInTheDrawingWithItsTagPromptAndValue) {
    TEntityRec text = InitEntity(EntityKind::AttribText);
    text.text.size = 8;
    text.text.position = {96, 192, 0};
    Drawing& current = CurrentDrawing();
    ASSERT_TRUE(AddEntityToLayer(text, current.Vars().style, current.Vars().layers.current));
    AttribField& field = text.text.field;
    ASSERT_TRUE(WriteTextBlock(current, field.tag, "PROJECT") &&
                WriteTextBlock(current, field.prompt, "Project name") &&
                WriteTextBlock(current, field.defaultValue, "Maison Dupr\xE9"));
    ASSERT_TRUE(ent_update(text));

    const std::string written = Exported(14);
    EXPECT_THAT(ValuesOf(written, "ATTDEF", 2), ElementsAre("PROJECT"));
    EXPECT_THAT(ValuesOf(written, "ATTDEF", 3), ElementsAre("Project name"));
    EXPECT_THAT(ValuesOf(written, "ATTDEF", 1), ElementsAre("Maison Dupr\xE9"));
    EXPECT_EQ(CountOf(written, "TEXT"), 0);
}

TEST_F(DxfExport, WritesSymbolsOnceAsBlocksThatReferencesInsert) {
    const std::vector<GalleryItem> items = FillWithGallery(folder);
    for (const int version : {12, 14}) {
        const std::string text = Exported(version);
        const std::vector<std::string> inserted = ValuesOf(text, "INSERT", 2);
        const std::vector<std::string> blocks = ValuesOf(text, "BLOCK", 2);
        ASSERT_THAT(inserted, Not(IsEmpty()));
        for (const std::string& name : inserted) EXPECT_THAT(blocks, Contains(name)) << version;
        EXPECT_EQ(std::set<std::string>(blocks.begin(), blocks.end()).size(), blocks.size());
        // Each dimension has its block, and the definition points lie on a layer of their own.
        for (const std::string& name : ValuesOf(text, "DIMENSION", 2)) EXPECT_THAT(blocks, Contains(name));
        EXPECT_THAT(ValuesOf(text, "LAYER", 2), Contains("DEFPOINTS"));
    }
}

// Another program draws a mirrored insert where we do only when it is written with a negative x scale in the plan.
TEST_F(DxfExport, WritesAMirroredSymbolWithANegativeXScaleInThePlan) {
    TSymbolRec symbol = AddSymbolToDrawing(drawing, "CHAIR").value();
    TEntityRec seat = LineFigure({0, 0}, {32, 0});
    ASSERT_TRUE(DbAddEntity({symbol, CurrentVars().layers.current}, seat, {}));
    ASSERT_TRUE(sym_update(symbol));
    Added(ReferenceTo(symbol, setscale({-1, 1, 1}) * settran({640, 320, 0})));

    const std::string text = Exported(14, {}, UnitSystem::DecimalInches);
    EXPECT_THAT(ValuesOf(text, "INSERT", 230), IsEmpty()) << "the plan's own extrusion";
    ASSERT_THAT(ValuesOf(text, "INSERT", 41), ElementsAre(_));
    EXPECT_DOUBLE_EQ(std::stod(ValuesOf(text, "INSERT", 41)[0]), -1);
    EXPECT_DOUBLE_EQ(std::stod(ValuesOf(text, "INSERT", 10)[0]), 20);  // 640 / 32
    EXPECT_DOUBLE_EQ(std::stod(ValuesOf(text, "INSERT", 20)[0]), 10);
}

// The layers inside symbols: one limited to the plan takes a name that says so, and so do the layers of the symbols
// that lie on it; a layer shared by two symbols is written once.
TEST_F(DxfExport, NamesTheLayersOfSymbolsForThePartTheyShow) {
    const auto hiddenLayer = [&](std::string_view name, LayerViews views) {
        TLayerRec layer = NewLayer().value();
        EXPECT_TRUE(StoreLayerName(layer, name));
        SetLayerShow2D3DOnly(layer, views);
        return layer.addr;
    };
    const lgl_addr plan = hiddenLayer("Plan", {.only2d = true});
    const lgl_addr model = hiddenLayer("Model", {.only3d = true});
    const lgl_addr parts = hiddenLayer("Parts", {});
    const auto symbolOf = [&](std::string_view name, std::vector<std::pair<lgl_addr, TEntityRec>> entities) {
        TSymbolRec symbol = AddSymbolToDrawing(drawing, name).value();
        for (auto& [layer, ent] : entities) EXPECT_TRUE(DbAddEntity({symbol, layer}, ent, {}));
        EXPECT_TRUE(sym_update(symbol));
        return symbol;
    };
    const TSymbolRec knob = symbolOf("KNOB", {{parts, LineFigure({0, 0}, {8, 0})}});
    const TSymbolRec door = symbolOf(
        "DOOR", {{plan, ReferenceTo(knob)}, {plan, LineFigure({0, 0}, {32, 0})}, {model, LineFigure({0, 0}, {0, 32})}});
    const TSymbolRec frame = symbolOf("FRAME", {{plan, LineFigure({0, 0}, {64, 0})}});
    Added(ReferenceTo(door));
    Added(ReferenceTo(frame));

    const std::string text = Exported(14);
    const std::vector<std::string> layers = ValuesOf(text, "LAYER", 2);
    EXPECT_THAT(layers, IsSupersetOf({"PLAN_2D", "PARTS_2D"}));
    EXPECT_THAT(layers, Not(Contains(AnyOf("PLAN", "PARTS", "MODEL_3D"))));
    EXPECT_EQ(std::ranges::count(layers, "PLAN_2D"), 1);
    EXPECT_THAT(ValuesOf(text, "LINE", 8), ElementsAre("PARTS_2D", "PLAN_2D", "PLAN_2D"));  // block by block

    const std::string unsplit = [&] {
        const Override noPlanParts(Prefs().autoExtract2DSymbol, false);
        return Exported(14);
    }();
    EXPECT_THAT(ValuesOf(unsplit, "LINE", 8), ElementsAre("PARTS", "PLAN", "MODEL", "PLAN"));
}

// The style of a dimension carries its settings in the file's unit; equal settings share one style.
TEST_F(DxfExport, WritesTheSettingsOfDimensionsAsTheirStyles) {
    TEntityRec plain = calcdim({0, 0, 0}, {320, 0, 0}, {0, 64, 0});
    plain.dim.dmtxtsz = 8;
    plain.dim.dmarrsz = 1;
    plain.dim.arratio = 3;
    plain.dim.dimtic = Terminator::Arrow;
    plain.dim.dmexo1 = 4;
    plain.dim.dmexe = 2;
    plain.dim.dmovr = 6;
    plain.dim.dinstd = false;
    ASSERT_TRUE(ent_add(plain));
    TEntityRec same = plain;
    same.addr = {};
    ASSERT_TRUE(ent_add(same));
    TEntityRec standard = plain;
    standard.addr = {};
    standard.dim.dinstd = true;  // extension lines stop short of the dimension line by a fixed run
    ASSERT_TRUE(ent_add(standard));

    const std::string text = Exported(14, {}, UnitSystem::DecimalInches);
    // After the file's own STANDARD style.
    EXPECT_THAT(ValuesOf(text, "DIMSTYLE", 41), ElementsAre(_, "0.375", "0.375"));   // 3 x 1 x 8 / 2 / 32
    EXPECT_THAT(ValuesOf(text, "DIMSTYLE", 42), ElementsAre(_, "0.125", "1.9375"));  // (64 - 2) / 32
    EXPECT_THAT(ValuesOf(text, "DIMSTYLE", 44), ElementsAre(_, "0.0625", "0.0625"));
    EXPECT_THAT(ValuesOf(text, "DIMSTYLE", 46), ElementsAre(_, "0.1875", "0.1875"));
    EXPECT_THAT(ValuesOf(text, "DIMENSION", 3), ElementsAre("ZK_DIM", "ZK_DIM", "ZK_DIM1"));
}

// Another reader's multi-line text has no frame: it starts where our lines start, a margin inside the frame's corner
// or side that the alignment names, and wraps within the width that ours wraps in, for the paragraph to keep its lines.
TEST_F(DxfExport, WritesAParagraphWhereItsLinesStandAndAsWideAsTheyWrap) {
    const struct {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        std::string x, y, width;
    } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, "11.0", "19.0", "8.0"},
        {HorizontalAlign::Centre, VerticalAlign::Middle, "10.0", "20.0", "18.0"},
        {HorizontalAlign::Right, VerticalAlign::Bottom, "9.0", "21.0", "8.0"},
    };
    for (const auto& c : cases) {
        for (TEntityRec& old : Entities(drawing).ToVector()) ent_del(old);
        AddParagraph(EntityKind::RichText, "{Verify every dimension on site}", {320, 640, 0}, [&](TZKRTFText& text) {
            text.Parameters().wrap = true;
            text.Parameters().margin = 32;
            text.Parameters().flags.horizontal = c.horizontal;
            text.Parameters().flags.vertical = c.vertical;
            text.SetWidth(320);
        });
        const std::string written = Exported(14);
        EXPECT_THAT(ValuesOf(written, "MTEXT", 10), ElementsAre(c.x)) << static_cast<int>(c.horizontal);
        EXPECT_THAT(ValuesOf(written, "MTEXT", 20), ElementsAre(c.y)) << static_cast<int>(c.horizontal);
        EXPECT_THAT(ValuesOf(written, "MTEXT", 41), ElementsAre(c.width)) << static_cast<int>(c.horizontal);
    }
}

// Another reader stands a dimension's text on its middle point, as the text's attachment says: that point is the
// middle of the figures as the drawing lays them out, tolerances and all, where the text was moved by hand too, and
// along the dimension line where that runs aslant.
TEST_F(DxfExport, WritesTheMiddleOfADimensionsTextWhereTheDrawingShowsIt) {
    CurrentVars().dims.text.size = 8;
    const auto dimension = [](DimensionDirection direction, Point first, Point second, Point onLine) {
        const Override along(CurrentVars().dims.direction, direction);
        return calcdim(first, second, onLine);
    };
    const auto inches = [](Point p) { return Point{p.x / 32, p.y / 32, 0}; };
    TEntityRec centred = dimension(DimensionDirection::Horizontal, {0, 0, 0}, {120, 0, 0}, {0, 32, 0});
    TEntityRec toleranced = centred;
    toleranced.dim.dimtol = true;
    toleranced.dim.dmtolp = 0.5;
    toleranced.dim.dmtolm = 0.25;
    TEntityRec moved = centred;
    moved.dim.dmtxtfix = true;
    moved.dim.txtpt = {150, 70, 0};
    // 120 long, 32 off the line from the first point to the second.
    TEntityRec aslant = dimension(DimensionDirection::Aligned, {0, 0, 0}, {96, 72, 0}, {-19.2, 25.6, 0});

    std::vector<TEntityRec> cases{centred, toleranced, moved, aslant};
    for (TEntityRec& c : cases) ASSERT_TRUE(ent_add(c));
    const std::string text = Exported(14, {}, UnitSystem::DecimalInches);
    const std::vector<std::string> xs = ValuesOf(text, "DIMENSION", 11);
    const std::vector<std::string> ys = ValuesOf(text, "DIMENSION", 21);
    ASSERT_EQ(xs.size(), cases.size());
    ASSERT_EQ(ys.size(), cases.size());
    std::vector<Point> written;
    for (std::size_t i = 0; i < xs.size(); ++i) written.push_back({std::stod(xs[i]), std::stod(ys[i]), 0});

    // The box round the labels of a dimension whose text reads along x, in inches.
    const auto box = [&](const TEntityRec& dim) {
        Point low{HUGE_VAL, HUGE_VAL, 0}, high{-HUGE_VAL, -HUGE_VAL, 0};
        int labels = 0;
        for (const GeneratedPart& part : GenerateDimensionParts(drawing, dim)) {
            if (part.role != DimensionRole::Text) continue;
            ++labels;
            for (const Point p : txt_corners(part.ent, {.applyMatrix = true}).Ring()) {
                low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
                high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
            }
        }
        return std::tuple{inches(low), inches(high), labels};
    };
    const auto [low, high, labels] = box(cases[0]);
    ASSERT_EQ(labels, 1);
    const double above = (low.y + high.y) / 2 - 1;  // the dimension line, which lies an inch up
    EXPECT_GT(above, 0);
    EXPECT_NEAR((low.x + high.x) / 2, 60.0 / 32, 1e-6);
    EXPECT_NEAR(written[0].x, 60.0 / 32, 1e-6) << "centred between 0 and 120, not where the text starts";
    EXPECT_NEAR(written[0].y, above + 1, 1e-6);

    const auto [tolLow, tolHigh, tolLabels] = box(cases[1]);
    EXPECT_GT(tolLabels, 1) << "the tolerances are labels of their own";
    EXPECT_GT(tolHigh.x - tolLow.x, high.x - low.x);
    EXPECT_NEAR(written[1].x, (tolLow.x + tolHigh.x) / 2, 1e-6);
    EXPECT_NEAR(written[1].y, (tolLow.y + tolHigh.y) / 2, 1e-6);

    const auto [movedLow, movedHigh, movedLabels] = box(cases[2]);
    EXPECT_EQ(movedLabels, 1);
    EXPECT_GT(movedLow.x, high.x) << "moved off the line";
    EXPECT_NEAR(written[2].x, (movedLow.x + movedHigh.x) / 2, 1e-6);
    EXPECT_NEAR(written[2].y, (movedLow.y + movedHigh.y) / 2, 1e-6);

    // Halfway along the line and as far above it as the level text stands above its own.
    const Point along{0.8, 0.6, 0};
    const Point line = inches({-19.2, 25.6, 0});
    EXPECT_NEAR(vec_dot(written[3] - line, along), 60.0 / 32, 1e-6);
    EXPECT_NEAR(vec_dot(written[3] - line, vec_perp(along)), above, 1e-6);
}

// What another reader makes of a dimension and a pattern hatch: it letters the dimension at the drawing's text size
// from the header, measures it from its points, and fills the hatch with the pattern's own lines.
TEST_F(DxfExport, WritesDimensionsAndPatternsAsAnotherReaderDrawsThem) {
    CurrentVars().dims.text.size = 8;
    CurrentVars().dims.direction = DimensionDirection::Horizontal;
    TEntityRec horizontal = calcdim({0, 0, 0}, {320, 200, 0}, {0, -64, 0});
    ASSERT_TRUE(ent_add(horizontal));
    CurrentVars().dims.direction = DimensionDirection::Aligned;
    TEntityRec aligned = calcdim({0, 0, 0}, {0, 160, 0}, {-64, 0, 0});
    ASSERT_TRUE(ent_add(aligned));
    ASSERT_TRUE(LoadHatchPattern(drawing, "STEEL"));
    TEntityRec hatched = Added(ArcFigure({{0, 0}, 320}, {0, 2 * std::numbers::pi}));
    ASSERT_TRUE(StoreHatchDefinition(hatched, {.scale = 1, .pattern = std::string_view("STEEL")}, HatchFollowsOrigin));
    (void)Exported(14, {}, UnitSystem::DecimalInches);

    const FilePath script = folder / "read.py";
    ASSERT_TRUE(WriteFile(script,
                          "import ezdxf, sys\n"
                          "doc = ezdxf.readfile(sys.argv[1])\n"
                          "print(doc.header['$DIMTXT'], doc.header['$DIMSCALE'])\n"
                          "for d in doc.modelspace().query('DIMENSION'):\n"
                          "    aligned = d.dimtype == 1\n"
                          "    m = d.dxf.defpoint2.distance(d.dxf.defpoint3) if aligned else d.get_measurement()\n"
                          "    print(d.dimtype, round(m, 4), d.dxf.actual_measurement, d.dxf.attachment_point)\n"
                          "for h in doc.modelspace().query('HATCH'):\n"
                          "    for l in h.pattern.lines:\n"
                          "        print(h.dxf.pattern_name, round(l.angle, 4), round(l.base_point.y, 4),\n"
                          "              round(l.offset.x, 4), round(l.offset.y, 4))\n"));
    std::string read;
    FILE* pipe = popen(fmt::format("/usr/bin/python3 '{}' '{}' 2>&1", script.native(), file.native()).c_str(), "r");
    ASSERT_TRUE(pipe);
    for (int c; (c = std::fgetc(pipe)) != EOF;) read += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << read;
    // 8 / 32 inch; the dimensions measure 320 across and 160 up; the two lines of the pattern run at 45 degrees, the
    // second 67.88225 / 32 above the first, and each repeats 192 / 32 square to itself.
    EXPECT_EQ(read,
              "0.25 1.0\n"
              "0 10.0 10.0 5\n"
              "1 5.0 5.0 5\n"
              "STEEL 45.0 0.0 -4.2426 4.2426\n"
              "STEEL 45.0 2.1213 -4.2426 4.2426\n");
}

// The file dialog starts at the release chosen last time.
TEST_F(DxfExport, DialogStartsAtTheReleaseChosenLast) {
    std::vector<int> shown;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        shown.push_back(request.filterIndex);
        return FileChoice{};  // cancelled
    });
    ExportDwgDxfDialog(LayerScope::All, ExportKind::Dxf);
    Write_Ini_Integer("DXF_DWG", "Last Export", 3);
    ExportDwgDxfDialog(LayerScope::All, ExportKind::Dxf);
    EXPECT_THAT(shown, ElementsAre(1, 3));
}

TEST_F(DxfExport, StoppedByTheEndKeyLeavesTheOldFileAsItWas) {
    FillWithGallery(folder);
    ASSERT_TRUE(WriteFile(file, "old"));
    BreakSource::Time now;
    const BreakSource endKey([] { return Break::EndKey; }, [&] { return now += BreakPollInterval; });
    const Result<> exported = ExportDwgDxfFile(drawing, {.file = file});
    ASSERT_FALSE(exported);
    EXPECT_THAT(exported.error().text, HasSubstr("stopped"));
    EXPECT_EQ(ReadFile(file).value_or(""), "old");
}

// A long export counts its way through the entities on the message line, and stops where the user pressed End.
TEST_F(DxfExport, ShowsItsProgressAndStopsHalfwayWhenAsked) {
    for (int i = 0; i < 400; ++i) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{0, i * 32.0, 0}, {320, i * 32.0, 0}};
        ASSERT_TRUE(ent_add(line));
    }
    ASSERT_TRUE(WriteFile(file, "old"));
    std::vector<std::string> shown;
    const LineObserver messages([&](const LineWrite& write) {
        if (write.line == TextLine::Message && write.text.starts_with("Writing the entities: "))
            shown.emplace_back(write.text);
    });
    BreakSource::Time clock{};
    const BreakSource endKey(
        [&] { return !shown.empty() && shown.back() == "Writing the entities: 50 %" ? Break::EndKey : Break::None; },
        [&] { return clock += std::chrono::seconds(1); });  // every poll is due

    const Result<> exported = ExportDwgDxfFile(drawing, {.file = file});
    ASSERT_FALSE(exported);
    EXPECT_THAT(exported.error().text, HasSubstr("stopped"));
    EXPECT_THAT(shown, SizeIs(51));  // from 0 to 50, and no further
    EXPECT_EQ(shown.front(), "Writing the entities: 0 %");
    EXPECT_EQ(ReadFile(file).value_or(""), "old");
}

TEST_F(DxfExport, ReportsAFileThatCannotBeWritten) {
    TEntityRec line = InitEntity(EntityKind::Line);
    ASSERT_TRUE(ent_add(line));
    // The system's reason names the folder in UTF-8; the error line spells it in the code page.
    const Result<> exported = ExportDwgDxfFile(drawing, {.file = folder / "Entw\xC3\xBCrfe" / "plan.dxf"});
    ASSERT_FALSE(exported);
    EXPECT_THAT(GetErrLineText(), StartsWith("The drawing was not exported: "));
    EXPECT_THAT(GetErrLineText(), HasSubstr("Entw\xFCrfe"));
}

// A wall 3840 long and 144 thick that carries a hatch: the hatch lies over the wall's outline, on the layer of its
// plan, and goes out as its lines where the release has no hatches.
TEST_F(DxfExport, WritesTheHatchThatAWallCarriesOverItsOutline) {
    RegisterWalls();
    const std::string pattern = HatchPatternLibrary().Names().front();
    ASSERT_TRUE(LoadHatchPattern(drawing, pattern));
    const auto added = AddWall(drawing, {.points = {{0, 0, 0}, {3840, 0, 0}}});
    ASSERT_TRUE(added);
    TEntityRec wall = *ent_get(added->addr);
    const double scale = FindHatchPattern(drawing, pattern).value().defaults.scale / 6;
    ASSERT_TRUE(StoreHatchDefinition(wall, {.scale = scale, .pattern = std::string_view(pattern)}, HatchFollowsOrigin));
    const std::string plain = [&] {
        const Override no2d(Prefs().autoExtract2D, false);
        return Exported(14, {.useColorTable = false});
    }();
    EXPECT_EQ(CountOf(plain, "HATCH"), 0) << "nothing of the plan";

    const std::string text = Exported(14, {.useColorTable = false});
    ASSERT_EQ(CountOf(text, "HATCH"), 1);
    EXPECT_THAT(ValuesOf(text, "HATCH", 8), ElementsAre(EndsWith("_2d")));
    EXPECT_THAT(ValuesOf(text, "HATCH", 70), ElementsAre("0"));  // a pattern, not solid
    EXPECT_THAT(ValuesOf(text, "HATCH", 93), ElementsAre("4"));  // the corners of the outline
    std::vector<double> ys;
    for (const std::string& y : ValuesOf(text, "HATCH", 20)) ys.push_back(std::stod(y));
    ASSERT_THAT(ys, SizeIs(Ge(4U)));
    const auto [low, high] = std::ranges::minmax(std::vector(ys.begin() + 1, ys.begin() + 5));
    EXPECT_GT(high - low, 0) << "the outline has the wall's thickness";

    const std::string r12 = Exported(12, {.useColorTable = false});
    EXPECT_EQ(CountOf(r12, "HATCH"), 0);
    const std::string r12Plain = [&] {
        TEntityRec bare = *ent_get(added->addr);
        EXPECT_TRUE(RemoveHatchDefinition(bare));
        return Exported(12, {.useColorTable = false});
    }();
    EXPECT_GT(CountOf(r12, "LINE"), CountOf(r12Plain, "LINE") + 4) << "the pattern's lines across the wall";
}

// A plan of walls with a door and a window, for the independent reader to judge.
TEST_F(DxfExport, DxfSamplesOfWalls) {
    RegisterWalls();
    RegisterOpenings();
    const DxfSampleFolder samples;
    ASSERT_TRUE(AddWall(drawing, {.points = {{0, 0, 0}, {3840, 0, 0}, {3840, 2880, 0}, {0, 2880, 0}, {0, 0, 0}}}));
    ASSERT_TRUE(AddWall(drawing, {.points = {{1920, 0, 0}, {1920, 2880, 0}}}));
    TZKDoor door(ObjectOrigin{drawing, EntityKind::Door});
    door.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    door.AddPoint({480, 0, 0});
    door.AddPoint({960, -32, 0});
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Door, door);
    ASSERT_TRUE(ent_add(ent));
    TZKWindow window(ObjectOrigin{drawing, EntityKind::Window});
    window.Record() = {.placed = 1, .inWall = 1, .bySill = 1};
    window.AddPoint({2400, 2880, 0});
    window.AddPoint({3000, 2912, 0});
    TEntityRec pane = DbInitEntity(drawing, EntityKind::Window, window);
    ASSERT_TRUE(ent_add(pane));
    RebuildChangedArches(drawing);
    StoreRefittedOpenings(drawing);
    for (const int version : {12, 13, 14}) {
        const FilePath name = samples.Path() / fmt::format("walls_{}.dxf", version);
        ASSERT_TRUE(ExportDwgDxfFile(drawing, {.file = name, .versionCode = version}));
        const std::string text = ReadFile(name).value_or("");
        EXPECT_GT(CountOf(text, "LINE"), 8) << version;
        EXPECT_THAT(ValuesOf(text, "LINE", 8), Each(EndsWith("_2d"))) << version;
        EXPECT_EQ(CountOf(text, "POINT"), 0) << "the snap points of wall ends and jambs are not drawn";
    }
}

}  // namespace
}  // namespace zk::test
