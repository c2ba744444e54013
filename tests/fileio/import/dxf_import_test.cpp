#include "fileio/import/dxf_import.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "fileio/dxf/dxf_files.h"
#include "fileio/dxf/reader.h"
#include "fileio/import/dwg_translator.h"
#include "fileio/import/messages.h"
#include "fileio/support/dwg_samples.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/events.h"
#include "kernel/support/figures.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"
#include "text/objects/text_object_template.h"
#include "text/register.h"

namespace zk {
namespace {

using namespace testing;

constexpr double Mm = 32 / 25.4;

class DxfImport : public test::DrawingTest {
protected:
    // Colour numbers are kept as they are, whatever the test's palette holds.
    DxfImport() {
        RegisterText();
        Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    }

    ImportOutcome Import(const FilePath& file) { return ImportDwgDxfFile(*drawing, file, {.interactive = false}); }
    ImportOutcome ImportText(std::string_view text) {
        const FilePath file = folder / "text.dxf";
        std::ofstream(file) << text;
        return Import(file);
    }

    std::vector<TEntityRec> Of(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : Entities(*drawing))
            if (ent.kind == kind) found.push_back(ent);
        return found;
    }

    std::optional<TEntityRec> Find(EntityKind kind, const std::function<bool(const TEntityRec&)>& test) const {
        for (const TEntityRec& ent : Entities(*drawing))
            if (ent.kind == kind && test(ent)) return ent;
        return std::nullopt;
    }
    int Count(EntityKind kind, const std::function<bool(const TEntityRec&)>& test) const {
        int count = 0;
        for (const TEntityRec& ent : Entities(*drawing)) count += ent.kind == kind && test(ent);
        return count;
    }
    static bool Near(Point a, Point b) { return vec_len(a - b) < 1e-6; }

    void ExpectLayerExtentsAsMeasured() const {
        std::vector<Box> kept;
        for (const TLayerRec& layer : Layers(*drawing)) kept.push_back(StoredExtents(layer));
        minmax_fixlayers(*drawing, ExtentsMode::Display);
        std::size_t at = 0;
        for (const TLayerRec& layer : Layers(*drawing)) {
            const Box measured = StoredExtents(layer);
            ASSERT_LT(at, kept.size());
            EXPECT_TRUE(Near(kept[at].min, measured.min) && Near(kept[at].max, measured.max))
                << GetFullLayerName(layer) << ": (" << kept[at].min.x << ", " << kept[at].min.y << ") to ("
                << kept[at].max.x << ", " << kept[at].max.y << "), measured (" << measured.min.x << ", "
                << measured.min.y << ") to (" << measured.max.x << ", " << measured.max.y << ")";
            ++at;
        }
    }

    std::string LayerName(const TEntityRec& ent) const { return GetFullLayerName(*DbGetLayer(*drawing, ent.layer)); }

    test::FreshProfile profile;
    test::TempDir folder;
};

MATCHER_P3(At, x, y, z, "") {
    return std::abs(arg.x - x) < 1e-6 && std::abs(arg.y - y) < 1e-6 && std::abs(arg.z - z) < 1e-6;
}

class EveryFile : public DxfImport, public WithParamInterface<const char*> {};

TEST_P(EveryFile, KeepsTheGeometryInDrawingUnits) {
    ASSERT_EQ(Import(DxfTestFolder() / GetParam()), ImportOutcome::Imported) << GetErrLineText();
    const bool metric = !std::string_view(GetParam()).starts_with("all_r12");
    const double unit = metric ? Mm : 32;  // the oldest files say nothing of their unit, and are taken as inches

    const auto line = Find(EntityKind::Line, [&](const TEntityRec& e) {
        return Near(e.line.to, {10 * unit, 5 * unit, 0});
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(LayerName(*line), "Walls");
    EXPECT_NE(line->lineType, 1);  // dashed
    // The top of a line with thickness is its end.
    EXPECT_TRUE(Find(EntityKind::Line, [&](const TEntityRec& e) {
        return Near(e.line.to, {4 * unit, unit, 2 * unit});
    }));

    const auto circle =
        Find(EntityKind::Circle, [&](const TEntityRec& e) { return std::abs(e.arc.radius - 2 * unit) < 1e-9; });
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->colour, 3);
    // Seen from below, the small circle is mirrored in x.
    EXPECT_TRUE(Find(EntityKind::Circle, [&](const TEntityRec& e) {
        return Near(e.arc.centre, {-5 * unit, 5 * unit, 0});
    }));

    const auto arc =
        Find(EntityKind::Arc, [&](const TEntityRec& e) { return std::abs(e.arc.radius - 3 * unit) < 1e-9; });
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->arc.endAngle - arc->arc.startAngle, Pi / 2, 1e-9);
    EXPECT_EQ(LayerName(*arc), "Hidden");
    EXPECT_FALSE(DbGetLayer(*drawing, arc->layer)->on);

    const auto point = Find(EntityKind::Marker, [&](const TEntityRec& e) {
        return Near(e.marker.position, {unit, 2 * unit, 3 * unit});
    });
    ASSERT_TRUE(point);
    EXPECT_EQ(LayerName(*point), "K@che");

    const auto text = Find(EntityKind::Text, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text.content.string.str(),
              "Hello \xD8"
              "25");
    EXPECT_NEAR(text->text.angle, Pi / 6, 1e-9);

    const auto door = FindSymbolByName(*drawing, "Door");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->entCount, 2);
    EXPECT_TRUE(FindSymbolByName(*drawing, "Outer"));
    const auto reference =
        Find(EntityKind::SymbolRef, [](const TEntityRec& e) { return e.symbolRef.name.str() == "Door"; });
    ASSERT_TRUE(reference);
    EXPECT_THAT(mat_origin(reference->matrix), At(20 * unit, 10 * unit, 0));
    EXPECT_NEAR(reference->matrix.cell[1][0], -2, 1e-9);  // turned a quarter and doubled

    // The closed 3D polyline is three lines; the open mesh of 3 by 3 eight triangles.
    EXPECT_EQ(Count(EntityKind::Line3d, [&](const TEntityRec& e) { return e.line.from.z != e.line.to.z; }), 3);
    EXPECT_GE(Count(EntityKind::Polygon, [](const TEntityRec& e) { return e.polygon.count == 3; }), 8 + 2 + 1);
    EXPECT_TRUE(Find(EntityKind::Polyline, [](const TEntityRec& e) { return e.polyline.closed; }));
    // The linear dimension is one of the drawing's own, which measures again.
    const auto dimension = Find(EntityKind::Dimension, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(dimension);
    EXPECT_THAT(dimension->dim.pt2, At(10 * unit, 0, 0));
    EXPECT_NEAR(dimension->dim.dmdis, 10 * unit, 1e-9);
    EXPECT_EQ(dimension->dim.dmangmode, DimensionDirection::Horizontal);
    // Its value, written as the file's style writes it ("10"), fits between the extension lines, along the line.
    EXPECT_FALSE(dimension->dim.dmtxtfix);
    EXPECT_NEAR(dimension->dim.dmtang, 0, 1e-9);
    if (metric) {
        // Widths that the drawing's polylines lack are kept in attributes.
        const auto widths = Find(EntityKind::Polyline,
                                 [](const TEntityRec& e) { return AtrFindInChain(e, "ZK_Widthtype").has_value(); });
        ASSERT_TRUE(widths);
        EXPECT_EQ(AtrFindInChain(*widths, "ZK_Widthtype")->integer, 2);
        EXPECT_THAT(AtrFindInChain(*widths, "ZK_Vert_2")->point, At(0.2 * unit, 0.3 * unit, 0));
        EXPECT_TRUE(Find(EntityKind::RichText, [](const TEntityRec&) { return true; }));
        EXPECT_TRUE(Find(EntityKind::Ellipse,
                         [&](const TEntityRec& e) { return std::abs(e.ellipse.radii.x - 4 * unit) < 1e-9; }));
    }
}

// The layers' extents are widened as the entities come, and must be what measuring them afresh gives.
TEST_P(EveryFile, KnowsTheExtentsOfEachLayerWithoutMeasuringThemAgain) {
    ASSERT_EQ(Import(DxfTestFolder() / GetParam()), ImportOutcome::Imported) << GetErrLineText();
    ExpectLayerExtentsAsMeasured();
}

TEST_F(DxfImport, KnowsTheExtentsOfEachLayerOfPlainEntitiesWithoutMeasuringThemAgain) {
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 40; ++i) {
        const char* kind = i % 4 == 0 ? "LINE" : i % 4 == 1 ? "ARC" : i % 4 == 2 ? "CIRCLE" : "TEXT";
        text += fmt::format("0\n{}\n8\nL{}\n10\n{}\n20\n{}\n", kind, i % 3, 7 * i, -3 * i);
        text += i % 4 == 0   ? fmt::format("11\n{}\n21\n{}\n", 5 * i, 2 * i)
                : i % 4 == 1 ? "40\n6\n50\n30\n51\n120\n"
                : i % 4 == 2 ? "40\n4\n"
                             : fmt::format("40\n2.5\n50\n{}\n1\nROOM {}\n", 10 * i, i);
    }
    ASSERT_EQ(ImportText(text + "0\nENDSEC\n0\nEOF\n"), ImportOutcome::Imported) << GetErrLineText();
    ExpectLayerExtentsAsMeasured();
}

// A multi-line text hangs from its insertion point, whatever gap the last text placed by hand kept to its frame.
TEST_F(DxfImport, PlacesAMultiLineTextAtItsInsertionPoint) {
    const Override margin(TextObjectTemplate().margin, 64.0);
    ASSERT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\nT\n10\n2\n20\n3\n40\n1\n41\n10\n71\n1\n"
                         "1\nHELLO\n0\nENDSEC\n0\nEOF\n"),
              ImportOutcome::Imported)
        << GetErrLineText();
    const std::vector<TEntityRec> texts = Of(EntityKind::RichText);
    ASSERT_THAT(texts, SizeIs(1));
    const Box box = ent_extent(texts[0]).value_or(Box{});
    EXPECT_NEAR(box.min.x, 2 * 32, 4);  // the side bearing of the first letter
    EXPECT_NEAR(box.max.y, 3 * 32, 8);  // above the capitals, the font's ascent
    EXPECT_LT(box.max.y, 3 * 32 + 1e-6);
}

// What an entity is, as one line: its kind, layer, look, box and attributes.
std::string Described(const TEntityRec& ent) {
    const Box box = ent_extent(ent).value_or(Box{});
    std::string line =
        fmt::format("{} on {} colour {} type {} from ({:.6f}, {:.6f}, {:.6f}) to ({:.6f}, {:.6f}, {:.6f})",
                    static_cast<int>(ent.kind), GetFullLayerName(*DbGetLayer(*ent.drawing, ent.layer)), ent.colour,
                    ent.lineType, box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z);
    for (const TAttribRec& attribute : Attributes(*ent.drawing, ent.attributes.first))
        line += fmt::format(" [{}={}]", attribute.name.view(), attribute.text.view());
    return line;
}

// The whole import goes and comes back in one move, and leaves every entity, attribute and layer as it was.
TEST_P(EveryFile, UndoesAndRedoesExactly) {
    drawing->Journal().PlaceStopPoint();
    const auto picture = [&] {
        std::vector<std::string> lines;
        // The box of an empty layer means nothing, and is measured afresh before it is used.
        for (const TLayerRec& layer : Layers(*drawing)) {
            const Box box = layer.entCount > 0 ? StoredExtents(layer) : Box{};
            lines.push_back(fmt::format("layer {} holds {} within ({:.6f}, {:.6f}) to ({:.6f}, {:.6f})",
                                        GetFullLayerName(layer), layer.entCount, box.min.x, box.min.y, box.max.x,
                                        box.max.y));
        }
        for (const TEntityRec& ent : Entities(*drawing)) lines.push_back(Described(ent));
        return lines;
    };
    const std::vector<std::string> before = picture();
    ASSERT_EQ(Import(DxfTestFolder() / GetParam()), ImportOutcome::Imported) << GetErrLineText();
    drawing->Journal().PlaceStopPoint();
    const std::vector<std::string> imported = picture();
    ASSERT_GT(imported.size(), before.size() + 10);

    drawing->Journal().Undo();
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(test::IsSound(*drawing));
    drawing->Journal().Redo();
    EXPECT_EQ(picture(), imported);
    EXPECT_TRUE(test::IsSound(*drawing));
    drawing->Journal().Undo();
    EXPECT_EQ(picture(), before);
}

INSTANTIATE_TEST_SUITE_P(Files, EveryFile,
                         Values("all_r12.dxf", "all_r12_binary.dxf", "all_r2000.dxf", "all_r2000_binary.dxf",
                                "all_r2018.dxf", "all_r2018_binary.dxf"));

TEST_F(DxfImport, FillsHatchesAndLaysTheirPatterns) {
    ASSERT_EQ(Import(DxfTestFolder() / "hatches.dxf"), ImportOutcome::Imported);
    std::vector<TEntityRec> outlines = Of(EntityKind::Polyline);
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(void_count(outlines[0]), 1);  // the inner path is a hole
    EXPECT_TRUE(FindFillAttribute(outlines[0]));
    const auto lines = GetHatchDefinition(outlines[1]);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->pattern.str(), "ANSI31");
    EXPECT_DOUBLE_EQ(lines->scale, 4 * 32);
    EXPECT_EQ(outlines[1].colour, 3);
    const auto bricks = GetHatchDefinition(outlines[2]);
    ASSERT_TRUE(bricks);
    EXPECT_NEAR(bricks->angle, Pi / 6, 1e-9);
    EXPECT_TRUE(FindHatchPattern(*drawing, "BRICK"));
}

TEST_F(DxfImport, ReportsAFailedReadAndADwgWithoutChangingTheDrawing) {
    for (const std::string_view section : {"TABLES\n0\nTABLE", "ENTITIES\n0\nLINE"}) {
        EXPECT_EQ(ImportText(fmt::format("0\nSECTION\n2\n{}\nx\n", section)), ImportOutcome::Failed);
        EXPECT_THAT(GetErrLineText(), AllOf(StartsWith(GetMsg(msg::ImportFailed)), HasSubstr("line 7")));
    }
    const FilePath dwg = folder / "plan.dwg";
    std::ofstream(dwg) << "AC1032";
    EXPECT_EQ(Import(dwg), ImportOutcome::Failed);
    EXPECT_THAT(GetErrLineText(), StartsWith(GetMsg(msg::DwgUnreadable)));
    EXPECT_EQ(Entities(*drawing).Count(), 0);
}

// The DWG reader writes the angles of the arcs, inserts and texts of a file before R13 in radians, and their elevation
// in group 38; the DXF that it makes of a newer file has them as every DXF has them.
TEST_F(DxfImport, TurnsAndRaisesTheArcsInsertsTextsAndPolylinesOfAnR11DwgAsItsAuthorDrewThem) {
    ASSERT_EQ(Import(DwgSampleFolder() / "r11-entities-2d.dwg"), ImportOutcome::Imported) << GetErrLineText();
    constexpr double Inch = 32;  // the file says nothing of its unit

    const auto arc = Find(EntityKind::Arc, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(arc);
    EXPECT_THAT(arc->arc.centre, At(5 * Inch, 5 * Inch, 5 * Inch));
    EXPECT_NEAR(arc->arc.startAngle, 3 * Pi / 2, 1e-9);
    EXPECT_NEAR(arc->arc.endAngle, 2 * Pi, 1e-9);

    const auto reference =
        Find(EntityKind::SymbolRef, [](const TEntityRec& e) { return e.symbolRef.name.str() == "BLOCK1"; });
    ASSERT_TRUE(reference);
    EXPECT_THAT(mat_origin(reference->matrix), At(6 * Inch, Inch, 3 * Inch));
    EXPECT_NEAR(reference->matrix.cell[0][0], 0.5 * std::cos(Pi / 6), 1e-9);  // turned 30 degrees and halved
    EXPECT_NEAR(reference->matrix.cell[0][1], 0.5 * std::sin(Pi / 6), 1e-9);

    const auto definition = Find(EntityKind::AttribText, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(definition);
    EXPECT_NEAR(definition->text.angle, Pi / 3, 1e-9);
    EXPECT_EQ(definition->text.position.z, 2 * Inch);

    // The reader writes no vertices of its polylines; they are taken from its records of the drawing.
    const auto polyline = Find(EntityKind::Polyline, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(polyline);
    std::vector<Point> points;
    for (const TPolyvertRec& vertex : Vertices(*polyline)) points.push_back(vertex.point);
    EXPECT_THAT(points, ElementsAre(At(5 * Inch, 7 * Inch, 2 * Inch), At(6 * Inch, 8 * Inch, 2 * Inch),
                                    At(7 * Inch, 7 * Inch, 2 * Inch)));
    EXPECT_EQ(polyline->polyline.baseZ, 2 * Inch);
}

TEST_F(DxfImport, LaysTheLineOfARotatedDimensionAtItsAngle) {
    ASSERT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n0\nDIMENSION\n8\n0\n70\n0\n10\n0\n20\n5\n13\n0\n23\n0\n"
                         "14\n10\n24\n0\n50\n30\n0\nENDSEC\n0\nEOF\n"),
              ImportOutcome::Imported)
        << GetErrLineText();
    const auto dimension = Find(EntityKind::Dimension, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->dim.dmangmode, DimensionDirection::Rotated);
    EXPECT_NEAR(dimension->dim.dmangl, Pi / 6, 1e-9);
    EXPECT_NEAR(dimension->dim.dmdis, 10 * std::cos(Pi / 6) * 32, 1e-6);  // the length along the line, in inches
}

// The reader's records of such a file give no polygon mesh; its vertices are taken from its objects, and the
// polylines beside it keep theirs.
TEST_F(DxfImport, MakesThePolygonMeshOfAnR11DwgAsTheDxfImportMakesOne) {
    ASSERT_EQ(Import(DwgSampleFolder() / "r11-mesh.dwg"), ImportOutcome::Imported) << GetErrLineText();
    constexpr double Inch = 32;

    const auto polyline = Find(EntityKind::Polyline, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(polyline);
    EXPECT_EQ(std::ranges::distance(Vertices(*polyline)), 3);

    // Two by two vertices span one cell, of two triangles; the drawing's solids lie elsewhere.
    std::vector<Point> corners;
    for (const TEntityRec& face : Of(EntityKind::Polygon)) {
        const Box box = ent_extent(face).value_or(Box{});
        if (face.polygon.count != 3 || box.min.x < 10 * Inch - 1e-6) continue;
        corners.push_back(box.min);
        corners.push_back(box.max);
    }
    EXPECT_THAT(corners, ElementsAre(At(10 * Inch, 0, 0), At(12 * Inch, 2 * Inch, 0), At(10 * Inch, 0, 0),
                                     At(12 * Inch, 2 * Inch, 0)));
}

// The reader writes a BLOCK's name after its layer and colour; each polyline of a block takes its vertices there, and
// those of model space keep theirs.
TEST_F(DxfImport, GivesThePolylinesOfAnR11DwgsBlocksTheirVertices) {
    ASSERT_EQ(Import(DwgSampleFolder() / "r11-block-polyline.dwg"), ImportOutcome::Imported) << GetErrLineText();
    const auto block = FindSymbolByName(*drawing, "BLOCK1");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->entCount, 2);  // its line and the polyline
    const auto polyline = Find(EntityKind::Polyline, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(polyline);
    EXPECT_EQ(std::ranges::distance(Vertices(*polyline)), 3);
}

// The reader writes every entity of such a file by block; the file gives an entity its colour where its flags say so,
// and leaves it by layer otherwise, as the same drawing saved in a later release has it.
TEST_F(DxfImport, ColoursTheEntitiesOfAnR11DwgAsItsAuthorDid) {
    ASSERT_EQ(Import(DwgSampleFolder() / "r11-colours.dwg"), ImportOutcome::Imported) << GetErrLineText();
    const std::int32_t byLayer = DbGetLayer(*drawing, DbFindLayer(*drawing, "0"))->colour;
    EXPECT_EQ(byLayer, 5);
    const auto colourOf = [&](EntityKind kind) {
        const auto found = Find(kind, [](const TEntityRec&) { return true; });
        return found ? found->colour : -1;
    };
    EXPECT_EQ(colourOf(EntityKind::Line3d), 1);
    EXPECT_EQ(colourOf(EntityKind::Circle), 7);  // by block, outside any block: the import's colour for that
    EXPECT_EQ(colourOf(EntityKind::Arc), byLayer);
    EXPECT_EQ(colourOf(EntityKind::Text), byLayer);
    EXPECT_EQ(colourOf(EntityKind::Polyline), byLayer);
}

// The reader writes the slant of a text and of a text style and the turn of a dimension's line in radians too, for
// such a file, though the turn of the dimension's text in degrees.
TEST_F(DxfImport, SlantsTheTextsAndTurnsTheDimensionsOfAnR11DwgAsItsAuthorDrewThem) {
    const FilePath file = DwgSampleFolder() / "r11-angles.dwg";
    ASSERT_EQ(Import(file), ImportOutcome::Imported) << GetErrLineText();

    const auto text = Find(EntityKind::Text, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(text);
    EXPECT_NEAR(text->text.angle, Pi / 6, 1e-9);
    EXPECT_NEAR(text->text.slant, Pi / 12, 1e-9);

    const auto dimension = Find(EntityKind::Dimension, [](const TEntityRec&) { return true; });
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->dim.dmangmode, DimensionDirection::Rotated);
    EXPECT_NEAR(dimension->dim.dmangl, Pi / 6, 1e-9);

    const auto dwg = TranslateDwg(file);
    ASSERT_TRUE(dwg);
    DxfStreamReader reader(dwg->dxf, {.anglesInRadians = dwg->anglesInRadians});
    ASSERT_TRUE(reader.ReadDefinitions());
    const auto& styles = reader.File().textStyles;
    const auto standard =
        std::find_if(styles.begin(), styles.end(), [](const DxfInTextStyle& s) { return s.name == "STANDARD"; });
    ASSERT_NE(standard, styles.end());
    EXPECT_NEAR(standard->oblique, Pi / 18, 1e-9);
}

// A DWG file whose reader makes a damaged DXF of it: the report says that the DWG could not be converted, and why.
TEST_F(DxfImport, SaysThatADwgWasNotConvertedWhenItsReaderMadeADamagedDxf) {
    const FilePath node = folder / "bin/node";
    std::filesystem::create_directories(node.parent_path());
    const FilePath dxfMade = folder / "made.dxf";
    // It turns each DWG file that it is handed, as the running reader does, by copying the DXF made.
    std::ofstream(node) << fmt::format(
        "#!/bin/bash\n[ \"$1\" = --version ] && echo v22.1.0 && exit 0\n"
        "while IFS= read -r -d '' dwg && IFS= read -r -d '' dxf; do cp '{}' \"$dxf\"; echo 0; done\n",
        dxfMade.native());
    std::filesystem::permissions(node, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    const Finally restore([&] { setenv("PATH", path.c_str(), 1); });
    setenv("PATH", (node.parent_path().native() + ":" + path).c_str(), 1);
    const FilePath dwg = folder / "plan.dwg";

    const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n";
    const struct {
        std::string made;
        ImportOutcome outcome;
        std::string said;
    } cases[] = {
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\nx\n", ImportOutcome::Failed,
         "This DWG file could not be converted, and nothing was imported: the DXF file that the DWG reader made of it "
         "is damaged. The DXF file cannot be read at line 7: "},
        {"0\nSECTION\n2\nENTITIES\n" + line + "0\nLINE\nx\n", ImportOutcome::Imported,
         "This DWG file was converted only in part, and what came before the damage was imported: the DXF file that "
         "the DWG reader made of it is damaged. The DXF file cannot be read at line 19: "},
    };
    for (std::size_t length = 200; const auto& [made, outcome, said] : cases) {
        std::ofstream(dxfMade) << made;
        // Another file each time, or the DXF that the reader made of the one before would be taken again.
        std::ofstream(dwg) << "AC1032" << std::string(length++, '\0');
        EXPECT_EQ(Import(dwg), outcome);
        EXPECT_THAT(GetErrLineText(), StartsWith(said));
    }
    EXPECT_EQ(Of(EntityKind::Line).size(), 1u);
}

// An old-style polyline gives its widths as a light one does, by its vertices or for all of them, as a file of R12
// or R13 has them: those of a vertex without its own are the polyline's.
TEST_F(DxfImport, KeepsTheWidthsOfAnOldStylePolyline) {
    const auto vertex = [](int x, std::string_view widths) {
        return fmt::format("0\nVERTEX\n8\n0\n10\n{}\n20\n0\n{}", x, widths);
    };
    const struct {
        std::string header, first, second;
        int type;
        std::vector<std::string> kept;
    } cases[] = {
        {"40\n2\n41\n2\n", "", "", 1, {"ZK_Cwidth"}},
        {"", "40\n1\n41\n3\n", "", 2, {"ZK_Vert_1", "ZK_Vert_2"}},
        {"40\n2\n41\n4\n", "40\n1\n41\n3\n", "", 2, {"ZK_Vert_1", "ZK_Vert_2"}},
    };
    for (const auto& [header, first, second, type, kept] : cases) {
        ASSERT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n66\n1\n" + header + vertex(0, first) +
                             vertex(10, second) + "0\nSEQEND\n0\nENDSEC\n0\nEOF\n"),
                  ImportOutcome::Imported);
        const auto polyline = Of(EntityKind::Polyline).back();
        const auto kind = AtrFindInChain(polyline, "ZK_Widthtype");
        ASSERT_TRUE(kind) << header << first;
        EXPECT_EQ(kind->integer, type) << header << first;
        for (const std::string& name : kept) EXPECT_TRUE(AtrFindInChain(polyline, name)) << name;
    }
    const auto last = Of(EntityKind::Polyline).back();
    const auto first = AtrFindInChain(last, "ZK_Vert_1"), second = AtrFindInChain(last, "ZK_Vert_2");
    ASSERT_TRUE(first && second);
    EXPECT_THAT(first->point, At(1 * 32, 3 * 32, 0));   // in inches, its own
    EXPECT_THAT(second->point, At(2 * 32, 4 * 32, 0));  // the polyline's
}

// The entities are converted as they are read, so damage among them keeps those before it.
TEST_F(DxfImport, KeepsWhatCameBeforeDamageAmongTheEntities) {
    const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n";
    EXPECT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n" + line + line + "0\nLINE\nx\n"), ImportOutcome::Imported);
    EXPECT_THAT(GetErrLineText(), AllOf(HasSubstr("line 31"), EndsWith(GetMsg(msg::ImportDamaged))));
    EXPECT_THAT(GetMsgLineText(), HasSubstr("2 of 2"));
    EXPECT_EQ(Of(EntityKind::Line).size(), 2u);
}

// A file that ends after an entity, or after a lone group code of the next, keeps that entity, which was read whole,
// and says that it ended early.
TEST_F(DxfImport, KeepsTheLastEntityOfAFileThatEndsEarly) {
    const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n";
    for (const std::string ending : {"", "0", "0\n", "21\n", "0\nENDSEC\n0\n"}) {
        SCOPED_TRACE(ending);
        WrtReport("");
        EXPECT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n" + line + line + ending), ImportOutcome::Imported);
        EXPECT_THAT(GetErrLineText(), AllOf(HasSubstr("the file ends"), EndsWith(GetMsg(msg::ImportDamaged))));
        EXPECT_THAT(GetMsgLineText(), HasSubstr("2 of 2"));
        std::vector<TEntityRec> lines = Of(EntityKind::Line);
        EXPECT_EQ(lines.size(), 2u);
        for (TEntityRec& ent : lines) ASSERT_TRUE(ent_del(ent));
    }
}

// A line that the file ends inside of, before its points, was not read whole: it is left out, as any other entity that
// the file ends in, where its defaults made it up at the origin with no length, counted among what came in.
TEST_F(DxfImport, LeavesOutALineThatTheFileCutsOffBeforeItsPoints) {
    const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n";
    for (const std::string cut : {"0\nLINE\n8\n0\n", "0\nLINE\n8\n0\n10\n3\n20\n4\n30\n0\n", "0\nLINE\n10\n3\n20\n",
                                  "0\nCIRCLE\n8\n0\n10\n3\n20\n4\n"}) {
        SCOPED_TRACE(cut);
        WrtReport("");
        EXPECT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n" + line + line + cut), ImportOutcome::Imported);
        EXPECT_THAT(GetErrLineText(), AllOf(HasSubstr("the file ends"), EndsWith(GetMsg(msg::ImportDamaged))));
        EXPECT_THAT(GetMsgLineText(), HasSubstr("2 of 2"));
        EXPECT_TRUE(Of(EntityKind::Circle).empty());
        std::vector<TEntityRec> lines = Of(EntityKind::Line);
        EXPECT_EQ(lines.size(), 2u);
        for (TEntityRec& ent : lines) ASSERT_TRUE(ent_del(ent));
    }
}

// A reference to a block that a later section defines waits for it, and what follows the reference with it: they too
// came before damage after that section.
TEST_F(DxfImport, KeepsWhatWaitedForALaterSectionBeforeDamage) {
    const std::string line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n";
    const std::string blocks =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n" + line + "0\nENDBLK\n0\nENDSEC\n";
    EXPECT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n" + line + "0\nINSERT\n8\n0\n2\nB\n10\n9\n20\n9\n" + line +
                         "0\nENDSEC\n" + blocks + "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\nx\n"),
              ImportOutcome::Imported);
    EXPECT_THAT(GetErrLineText(), EndsWith(GetMsg(msg::ImportDamaged)));
    EXPECT_EQ(Of(EntityKind::Line).size(), 2u);
    EXPECT_EQ(Of(EntityKind::SymbolRef).size(), 1u);
}

// In each layer, what was there stays first; then come paper space and model space, each in the order of the file.
TEST_F(DxfImport, PutsPaperSpaceBeforeModelSpaceBehindWhatTheLayerHeld) {
    const auto line = [](int x, bool paper) {
        return fmt::format("0\nLINE\n8\n0\n{}10\n{}\n20\n0\n11\n{}\n21\n1\n", paper ? "67\n1\n" : "", x, x);
    };
    const auto file = [](const std::string& entities) {
        return "999\nLengths in inches\n0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
    };
    ASSERT_EQ(ImportText(file(line(9, false))), ImportOutcome::Imported);
    ASSERT_EQ(ImportText(file(line(1, false) + line(2, true) + line(3, false) + line(4, true))),
              ImportOutcome::Imported);
    std::vector<double> order;
    for (const TEntityRec& ent : Of(EntityKind::Line)) order.push_back(ent.line.from.x / 32);
    EXPECT_THAT(order, ElementsAre(9, 2, 4, 1, 3));
}

TEST_F(DxfImport, SaysSoWhenTheFileHoldsMoreThanTheDrawingCanTake) {
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    constexpr int Lines = 150'000;  // the store's 32 MB holds some 100,000
    for (int i = 0; i < Lines; ++i) text += fmt::format("0\nLINE\n8\n0\n10\n{}\n20\n0\n11\n{}\n21\n1\n", i, i);
    text += "0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(ImportText(text), ImportOutcome::Imported);
    const int kept = static_cast<int>(Of(EntityKind::Line).size());
    EXPECT_GT(kept, 90'000);
    EXPECT_LT(kept, Lines) << kept;
    // The line that did not fit is the one after those kept, and the count is of those in the drawing.
    EXPECT_EQ(GetErrLineText(), fmt::format("The drawing became full at entity {} of the file: it and those after it "
                                            "were not imported, and what came before is kept.",
                                            kept + 1));
    EXPECT_EQ(GetMsgLineText(), fmt::format("Entities imported: {} of {}.", kept, Lines));
}

// On Open and on Import alike, the count is of what came into the drawing, and the error line says why the rest did
// not.
TEST_F(DxfImport, CountsWhatCameInAndSaysWhatWasRefused) {
    const auto line = [](double x) { return fmt::format("0\nLINE\n8\n0\n10\n{}\n20\n0\n11\n{}\n21\n1\n", x, x); };
    const auto file = [](const std::string& entities) {
        return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
    };
    struct Case {
        std::string entities;
        std::string message;
        std::string error;
    } const cases[] = {
        {line(1e30), "Entities imported: 0 of 1.", "Not imported: 1 beyond the drawing's reach."},
        {line(1) + line(1e30) + line(2), "Entities imported: 2 of 3.", "Not imported: 1 beyond the drawing's reach."},
        {line(1) + line(2), "The import is complete.", ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ImportText(file(c.entities)), ImportOutcome::Imported);
        EXPECT_EQ(GetMsgLineText(), c.message);
        EXPECT_EQ(GetErrLineText(), c.error);
    }
}

// A straight multiline of three elements, 1 above and 1 below its vertices at x = 0, 10 and 20, in a style.
std::string MLineFile(std::string_view style, int styleFlags) {
    std::string text = "0\nSECTION\n2\nENTITIES\n0\nMLINE\n8\n0\n2\n" + std::string(style) +
                       "\n40\n1\n70\n0\n71\n1\n72\n3\n73\n3\n10\n0\n20\n0\n30\n0\n";
    for (const int x : {0, 10, 20}) {
        text += fmt::format("11\n{}\n21\n0\n31\n0\n12\n1\n22\n0\n32\n0\n13\n0\n23\n1\n33\n0\n", x);
        for (const int offset : {1, 0, -1}) text += fmt::format("74\n1\n41\n{}\n75\n0\n", offset);
    }
    text += "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nMLINESTYLE\n5\n2A\n2\nCaps\n70\n" + std::to_string(styleFlags) +
            "\n62\n5\n71\n3\n49\n1\n62\n1\n6\nBYLAYER\n49\n0\n62\n256\n6\nBYLAYER\n49\n-1\n62\n3\n6\nBYLAYER\n"
            "0\nENDSEC\n0\nEOF\n";
    return text;
}

TEST_F(DxfImport, DrawsTheCapsAndJointsOfAMultilineAsItsStyleSays) {
    // Joints, a round start and a straight end; the style's colour 5 is its fill's, and no element's.
    ASSERT_EQ(ImportText(MLineFile("Caps", 2 | 64 | 256)), ImportOutcome::Imported) << GetErrLineText();
    const auto line = [&](Point from, Point to, int colour) {
        return Count(EntityKind::Line3d, [&](const TEntityRec& e) {
                   return Near(e.line.from, from * 32) && Near(e.line.to, to * 32) && e.colour == colour;
               }) == 1;
    };
    EXPECT_EQ(Of(EntityKind::Line3d).size(), 10u);
    EXPECT_TRUE(line({0, 1, 0}, {10, 1, 0}, 1));
    EXPECT_TRUE(line({10, -1, 0}, {20, -1, 0}, 3));
    EXPECT_TRUE(line({10, 1, 0}, {10, 0, 0}, 1));  // the joint
    EXPECT_TRUE(line({10, 0, 0}, {10, -1, 0}, 3));
    EXPECT_TRUE(line({20, 1, 0}, {20, 0, 0}, 1));  // the straight end
    EXPECT_TRUE(line({20, 0, 0}, {20, -1, 0}, 3));
    // The round start bulges away from the rest, each half in the colour of its element.
    const std::vector<TEntityRec> arcs = Of(EntityKind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    for (const TEntityRec& arc : arcs) {
        EXPECT_TRUE(Near(arc.arc.centre, {0, 0, 0}));
        EXPECT_NEAR(arc.arc.radius, 32, 1e-9);
    }
    const auto arc = [&](double start, double end, int colour) {
        return Count(EntityKind::Arc, [&](const TEntityRec& e) {
                   return std::abs(e.arc.startAngle - start) < 1e-9 && std::abs(e.arc.endAngle - end) < 1e-9 &&
                          e.colour == colour;
               }) == 1;
    };
    EXPECT_TRUE(arc(Pi / 2, Pi, 1));
    EXPECT_TRUE(arc(Pi, 3 * Pi / 2, 3));
}

TEST_F(DxfImport, LeavesTheEndsOfAMultilineOpenWhereItsStyleSaysSo) {
    ASSERT_EQ(ImportText(MLineFile("Caps", 0)), ImportOutcome::Imported);
    EXPECT_EQ(Of(EntityKind::Line3d).size(), 6u);

    // Inner arcs without the outer one: three elements have no inner pair, so the ends stay open.
    ASSERT_EQ(ImportText(MLineFile("Caps", 32 | 512)), ImportOutcome::Imported);
    EXPECT_EQ(Of(EntityKind::Line3d).size(), 12u);
    EXPECT_THAT(Of(EntityKind::Arc), IsEmpty());

    // A style that the file lacks: straight ends, as before the styles were read.
    ASSERT_EQ(ImportText(MLineFile("Elsewhere", 0)), ImportOutcome::Imported);
    EXPECT_EQ(Of(EntityKind::Line3d).size(), 22u);
}

TEST_F(DxfImport, TakesTheUnitOfOurOwnCommentBeforeTheHeader) {
    const std::string body = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n";
    const std::string header = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n";
    ASSERT_EQ(ImportText("999\nUnits: feet\n" + header + body), ImportOutcome::Imported);
    ASSERT_EQ(Of(EntityKind::Line).size(), 1u);
    EXPECT_NEAR(Of(EntityKind::Line)[0].line.to.x, 384, 1e-9);
}

TEST_F(DxfImport, PutsEntitiesOfUnlistedLayersOnLayersOfTheirOwn) {
    ASSERT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\nA\n10\n0\n20\n0\n0\nPOINT\n8\nB\n10\n1\n20\n0\n"
                         "0\nWIPEOUT\n8\nA\n0\nENDSEC\n0\nEOF\n"),
              ImportOutcome::Imported);
    const auto markers = Of(EntityKind::Marker);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(LayerName(markers[0]), "A");
    EXPECT_EQ(LayerName(markers[1]), "B");
    EXPECT_THAT(GetErrLineText(), HasSubstr("1 WIPEOUT"));
}

// Spellings are remembered by a place that two of these share, and "ah " is AH spelt otherwise.
TEST_F(DxfImport, PutsEachEntityOnItsLayerHoweverTheLayersTakeTurns) {
    std::string body = "0\nSECTION\n2\nENTITIES\n";
    const std::vector<std::string> spellings{"AH", "BA", "AH", "ah ", "BA", "AH"};
    for (std::size_t i = 0; i < spellings.size(); ++i)
        body += "0\nPOINT\n8\n" + spellings[i] + "\n10\n" + std::to_string(i) + "\n20\n0\n";
    ASSERT_EQ(ImportText(body + "0\nENDSEC\n0\nEOF\n"), ImportOutcome::Imported);
    std::map<double, std::string> layerAt;
    for (const TEntityRec& marker : Of(EntityKind::Marker)) layerAt[marker.marker.position.x] = LayerName(marker);
    EXPECT_THAT(layerAt, ElementsAre(Pair(0, "AH"), Pair(32, "BA"), Pair(64, "AH"), Pair(96, "AH"), Pair(128, "BA"),
                                     Pair(160, "AH")));
}

// A weight is a width in pixels of 1/96 inch: 0.50 mm is 1.9 of them, 1.00 mm 3.8 and 0.70 mm 2.6.
TEST_F(DxfImport, GivesEachLineThePenWeightOfItsOwnLineWeightOrItsLayersOrItsBlocks) {
    const auto line = [](std::string_view layer, int y, std::string_view weight) {
        return fmt::format("0\nLINE\n8\n{}\n{}10\n0\n20\n{}\n11\n9\n21\n{}\n", layer, weight, y, y);
    };
    const std::string tables =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nHEAVY\n70\n0\n62\n1\n370\n50\n"
        "0\nLAYER\n2\nPLAIN\n70\n0\n62\n2\n0\nENDTAB\n0\nENDSEC\n";
    const std::string blocks = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n" + line("HEAVY", 9, "370\n-2\n") +
                               line("HEAVY", 10, "") + "0\nENDBLK\n0\nENDSEC\n";
    const std::string entities = "0\nSECTION\n2\nENTITIES\n" + line("HEAVY", 1, "") + line("HEAVY", 2, "370\n100\n") +
                                 line("HEAVY", 3, "370\n-3\n") + line("PLAIN", 4, "") + line("PLAIN", 5, "370\n-1\n") +
                                 line("ELSEWHERE", 6, "") + "0\nINSERT\n8\nPLAIN\n370\n70\n2\nB\n10\n0\n20\n0\n" +
                                 "0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(ImportText(tables + blocks + entities), ImportOutcome::Imported) << GetErrLineText();

    std::map<double, int> weightAt;  // by the line's height
    for (const TEntityRec& ent : Of(EntityKind::Line)) weightAt[ent.line.from.y] = ent.weight;
    const auto block = FindSymbolByName(*drawing, "B");
    ASSERT_TRUE(block);
    for (const TEntityRec& ent : SymbolEntities(*block)) weightAt[ent.line.from.y] = ent.weight;
    std::vector<int> weights;
    for (const auto& [height, weight] : weightAt) weights.push_back(weight);
    EXPECT_THAT(weights, ElementsAre(2, 4, 1, 1, 1, 1, 3, 2));
}

// A door's leaf on layer "0", by layer or by block, two blocks deep in the door, shows in the colour, weight and
// line type of each door's own layer, and on it, as does a dimension's block: a block that takes nothing from its
// references stays one symbol.
TEST_F(DxfImport, DrawsABlocksEntitiesOnLayerZeroAndByBlockAsEachReferenceGivesThem) {
    const auto line = [](std::string_view layer, int y, std::string_view style) {
        return fmt::format("0\nLINE\n8\n{}\n{}10\n0\n20\n{}\n11\n9\n21\n{}\n", layer, style, y, y);
    };
    const auto insert = [](std::string_view layer, std::string_view block, int x) {
        return fmt::format("0\nINSERT\n8\n{}\n2\n{}\n10\n{}\n20\n0\n", layer, block, x);
    };
    const auto block = [](std::string_view name, const std::string& entities) {
        return fmt::format("0\nBLOCK\n2\n{}\n10\n0\n20\n0\n{}0\nENDBLK\n", name, entities);
    };
    const std::string tables =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n0\nLTYPE\n2\nDASHED\n70\n0\n3\n\n72\n65\n73\n2\n40\n0.75\n"
        "49\n0.5\n49\n-0.25\n0\nENDTAB\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n0\n70\n0\n62\n7\n"
        "0\nLAYER\n2\nGREEN\n70\n0\n62\n3\n6\nDASHED\n0\nLAYER\n2\nRED\n70\n0\n62\n1\n370\n50\n"
        "0\nLAYER\n2\nWALL\n70\n0\n62\n4\n0\nENDTAB\n0\nENDSEC\n";
    const std::string blocks = "0\nSECTION\n2\nBLOCKS\n" +
                               block("LEAF", line("0", 1, "") + line("0", 2, "6\nBYBLOCK\n62\n0\n370\n-2\n") +
                                                 line("WALL", 3, "62\n0\n") + line("WALL", 4, "")) +
                               block("FRAME", insert("0", "LEAF", 0)) + block("DOOR", insert("0", "FRAME", 0)) +
                               block("POST", line("WALL", 5, "")) +
                               block("*D1", line("0", 30, "62\n0\n") + line("0", 31, "")) + "0\nENDSEC\n";
    const std::string entities = "0\nSECTION\n2\nENTITIES\n" + insert("GREEN", "DOOR", 0) + insert("RED", "DOOR", 20) +
                                 insert("GREEN", "DOOR", 40) + insert("GREEN", "POST", 0) + insert("RED", "POST", 0) +
                                 "0\nDIMENSION\n8\nRED\n2\n*D1\n70\n2\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(ImportText(tables + blocks + entities), ImportOutcome::Imported) << GetErrLineText();

    // By the door's place (a file's unit is 32 of the drawing's): the leaf's lines by their heights, three deep.
    using Drawn = std::tuple<std::string, int, int, bool>;  // layer, colour, weight, dashed
    std::map<double, std::vector<Drawn>> leafAt;
    std::set<std::string> posts;
    for (const TEntityRec& door : Of(EntityKind::SymbolRef)) {
        if (door.symbolRef.name.view().starts_with("POST")) {
            posts.insert(door.symbolRef.name.str());
            continue;
        }
        std::string name = door.symbolRef.name.str();
        for (int depth = 0; depth < 2; ++depth) {
            const auto outer = FindSymbolByName(*drawing, name);
            ASSERT_TRUE(outer) << name;
            ASSERT_EQ(outer->entCount, 1) << name;
            name = (*SymbolEntities(*outer).begin()).symbolRef.name.str();
        }
        const auto leaf = FindSymbolByName(*drawing, name);
        ASSERT_TRUE(leaf) << name;
        std::map<double, Drawn> byHeight;
        for (const TEntityRec& ent : SymbolEntities(*leaf))
            byHeight[ent.line.from.y] = {LayerName(ent), ent.colour, ent.weight, ent.lineType != 1};
        for (const auto& [height, drawn] : byHeight) leafAt[door.matrix.cell[3][0]].push_back(drawn);
    }
    const std::vector<Drawn> green{
        {"GREEN", 3, 1, true}, {"GREEN", 3, 1, true}, {"WALL", 3, 1, false}, {"WALL", 4, 1, false}};
    const std::vector<Drawn> red{
        {"RED", 1, 2, false}, {"RED", 1, 2, false}, {"WALL", 1, 1, false}, {"WALL", 4, 1, false}};
    EXPECT_THAT(leafAt, ElementsAre(Pair(0, green), Pair(640, red), Pair(1280, green)));
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_TRUE(FindSymbolByName(*drawing, "LEAF"));  // the first placement keeps the block's name
    // A dimension's block is placed likewise.
    std::vector<Drawn> dimension;
    for (const TEntityRec& ent : Of(EntityKind::Line))
        dimension.push_back({LayerName(ent), ent.colour, ent.weight, ent.lineType != 1});
    EXPECT_THAT(dimension, ElementsAre(Drawn{"RED", 1, 2, false}, Drawn{"RED", 1, 2, false}));
}

TEST_F(DxfImport, CutsLongLayerNamesToUniqueOnesAndLocksWhatWasLocked) {
    const std::string prefix(88, 'W');
    const std::string tables = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\n" + prefix +
                               "-first\n70\n0\n62\n1\n"
                               "0\nLAYER\n2\n" +
                               prefix + "-second\n70\n4\n62\n-2\n0\nENDTAB\n0\nENDSEC\n";
    const std::string entities =
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n" + prefix + "-second\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    DbLockLayer(*drawing, CurrentLayerRec(*drawing).addr);
    ASSERT_EQ(ImportText(tables + entities), ImportOutcome::Imported);
    std::vector<std::string> names;
    for (const TLayerRec& layer : Layers(*drawing)) names.push_back(GetFullLayerName(layer));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], prefix.substr(0, 87) + "0");
    EXPECT_EQ(names[2], prefix.substr(0, 87) + "1");
    const auto second = *DbGetLayer(*drawing, DbFindLayer(*drawing, names[2]));
    EXPECT_FALSE(second.on);
    EXPECT_NE(second.lock, LayerLock::Unlocked);  // locked at the end, as the file has it
    EXPECT_EQ(second.entCount, 1);
    EXPECT_NE(CurrentLayerRec(*drawing).lock, LayerLock::Unlocked);
}

TEST_F(DxfImport, StopsABlockThatContainsItself) {
    const std::string blocks =
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nLOOP\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nINSERT\n2\nLOOP\n10\n5\n20\n0\n0\nENDBLK\n0\nENDSEC\n";
    const std::string entities = "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nLOOP\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(ImportText(blocks + entities), ImportOutcome::Imported);
    const auto loop = FindSymbolByName(*drawing, "LOOP");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->entCount, 1);
    EXPECT_THAT(GetErrLineText(), HasSubstr("LOOP"));
}

TEST_F(DxfImport, KeepsClosedMeshesAndSlopedClosedPolylinesInShape) {
    // A closed 3D polyline whose heights vary, and a mesh of 2 by 2 that is closed in both directions.
    std::string text = "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n66\n1\n70\n9\n";
    for (const char* z : {"0", "1", "2"})
        text += std::string("0\nVERTEX\n70\n32\n10\n") + z + "\n20\n" + z + "\n30\n" + z + "\n";
    text += "0\nSEQEND\n0\nPOLYLINE\n66\n1\n70\n49\n71\n2\n72\n2\n";
    for (const char* p : {"0\n20\n0", "1\n20\n0", "0\n20\n1", "1\n20\n1"})
        text += std::string("0\nVERTEX\n70\n64\n10\n") + p + "\n30\n1\n";
    text += "0\nSEQEND\n0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(ImportText(text), ImportOutcome::Imported);
    EXPECT_EQ(Of(EntityKind::Line3d).size(), 3u);  // the closing segment too
    EXPECT_EQ(Of(EntityKind::Polyline).size(), 0u);
    EXPECT_EQ(Of(EntityKind::Polygon).size(), 8u);  // four cells when both directions wrap
}

TEST_F(DxfImport, LeavesOutWhatNoDrawingCanHold) {
    ASSERT_EQ(
        ImportText("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1e300\n20\n0\n11\n1\n21\n1\n0\nCIRCLE\n10\n0\n20\n0\n40\n1\n"
                   "0\nENDSEC\n0\nEOF\n"),
        ImportOutcome::Imported);
    EXPECT_EQ(Entities(*drawing).Count(), 1);
    EXPECT_THAT(GetErrLineText(), HasSubstr("1 beyond the drawing's reach"));
}

// Every outcome is an error or a drawing; the sanitizers watch for the rest.
TEST_F(DxfImport, SurvivesMutatedFiles) {
    for (const char* name : {"all_r2018.dxf", "all_r12_binary.dxf"}) {
        const std::string bytes = DxfTestFile(name);
        ASSERT_FALSE(bytes.empty());
        std::uint32_t seed = 2024;
        for (int round = 0; round < 40; ++round) {
            std::string mutated = bytes;
            for (int i = 0; i < 6; ++i) {
                seed = seed * 1664525 + 1013904223;
                const char digits[] = "0123456789-.e9";
                mutated[seed % mutated.size()] = round % 2 ? static_cast<char>(seed >> 24) : digits[(seed >> 24) % 14];
            }
            test::TestDrawing fresh;
            const FilePath file = folder / "mutated.dxf";
            std::ofstream(file, std::ios::binary) << mutated;
            (void)ImportDwgDxfFile(*fresh, file, {.interactive = false});
        }
    }
}

// The whole import is one step: its undo leaves the layers as they were, its redo brings every entity back.
TEST_F(DxfImport, UndoesAndRedoesAsOneStep) {
    TEntityRec before = test::LineFigure({0, 0}, {64, 0});
    ASSERT_TRUE(ent_add(before));
    drawing->Journal().PlaceStopPoint();
    const auto layers = [&] {
        std::vector<TLayerRec> found;
        for (const TLayerRec& layer : Layers(*drawing)) found.push_back(layer);
        return found;
    };
    const std::vector<TLayerRec> layersBefore = layers();

    std::string entities;
    for (int i = 0; i < 40; ++i) {
        entities += fmt::format("0\nLINE\n8\nL{}\n10\n{}\n20\n0\n11\n{}\n21\n1\n", i % 3, i, i);
        if (i % 10 == 0) entities += fmt::format("0\nTEXT\n8\n0\n10\n{}\n20\n2\n40\n1\n1\nROOM {}\n", i, i);
    }
    std::vector<std::string> announced;
    const Subscription history = Events().undoRecordWritten.Listen(
        [&](Drawing&, int index) { announced.push_back(drawing->Journal().Describe(index)); });
    ASSERT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n"), ImportOutcome::Imported);
    drawing->Journal().PlaceStopPoint();
    // The entities and their attributes are one record, and one line of the history and the session log.
    EXPECT_THAT(announced, Contains(StartsWith("Add 44 Entities, from (Line at address: ")).Times(1));
    EXPECT_THAT(announced, Each(Not(AnyOf(StartsWith("Add Entity"), StartsWith("Add Attrib")))));
    const auto all = [&] {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : Entities(*drawing)) found.push_back(ent);
        return found;
    };
    const std::vector<TEntityRec> imported = all();
    ASSERT_EQ(imported.size(), 45u);

    drawing->Journal().Undo();
    const std::vector<TLayerRec> layersAfter = layers();
    ASSERT_EQ(layersAfter.size(), layersBefore.size());
    for (std::size_t i = 0; i < layersBefore.size(); ++i) {
        EXPECT_EQ(layersAfter[i].entCount, layersBefore[i].entCount);
        EXPECT_EQ(layersAfter[i].entities.first, layersBefore[i].entities.first);
        EXPECT_EQ(layersAfter[i].entities.last, layersBefore[i].entities.last);
    }
    EXPECT_THAT(all(), ElementsAre(Field(&TEntityRec::addr, before.addr)));

    drawing->Journal().Redo();
    std::vector<std::pair<EntityKind, Point>> again, first;
    for (const TEntityRec& ent : imported)
        first.emplace_back(ent.kind, ent.kind == EntityKind::Line ? ent.line.to : Point{});
    for (const TEntityRec& ent : all())
        again.emplace_back(ent.kind, ent.kind == EntityKind::Line ? ent.line.to : Point{});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(test::IsSound(*drawing));
}

// A dimension far from the origin keeps its box around itself, where its text left at the origin widened it so far
// that the extents of the drawing held the origin too.
TEST_F(DxfImport, KeepsTheBoxOfADimensionAroundItsLinesAndText) {
    ASSERT_EQ(
        ImportText("0\nSECTION\n2\nENTITIES\n0\nDIMENSION\n8\n0\n2\n*D1\n10\n5000\n20\n5018\n30\n0\n11\n5050\n21\n"
                   "5021\n31\n0\n70\n33\n13\n5000\n23\n5000\n33\n0\n14\n5100\n24\n5000\n34\n0\n0\nLINE\n8\n0\n10\n"
                   "5000\n20\n5000\n30\n0\n11\n5100\n21\n5000\n31\n0\n0\nENDSEC\n0\nEOF\n"),
        ImportOutcome::Imported);
    const auto line = Of(EntityKind::Line);
    const auto dimension = Of(EntityKind::Dimension);
    ASSERT_EQ(line.size(), 1u);
    ASSERT_EQ(dimension.size(), 1u);
    const std::optional<Box> box = ent_extent(dimension[0]);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->min.x, line[0].line.from.x, 1e-6);
    EXPECT_NEAR(box->max.x, line[0].line.to.x, 1e-6);
    EXPECT_NEAR(box->min.y, line[0].line.from.y, 1e-6);  // the points that it measures
    EXPECT_GT(dimension[0].dim.txtpt.x, line[0].line.from.x);
    EXPECT_GT(dimension[0].dim.txtpt.y, line[0].line.from.y);
    ExpectLayerExtentsAsMeasured();
}

TEST_F(DxfImport, FindsTrueColoursInThePalette) {
    ASSERT_EQ(ImportText("0\nSECTION\n2\nENTITIES\n0\nPOINT\n62\n1\n420\n16711680\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n"),
              ImportOutcome::Imported);
    const auto markers = Of(EntityKind::Marker);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_GE(markers[0].colour, 1);
    EXPECT_LE(markers[0].colour, 255);
}

// The dimensions lie on a layer of colour 4 and are of colour 5 themselves; each style gives the text a colour.
TEST_F(DxfImport, ColoursTheTextOfADimensionAsItsStyleSays) {
    struct Case {
        std::string what;
        std::string textColour;  // the style's group 178, if any
        int expected;
    };
    const std::vector<Case> cases = {
        {"a colour of its own", "178\n3\n", 3},          {"by block", "178\n0\n", 5}, {"by layer", "178\n256\n", 4},
        {"a number that is no colour", "178\n999\n", 5}, {"none given", "", 5},
    };
    std::string styles;
    std::string dimensions;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string name = fmt::format("S{}", i);
        const double y = 10.0 * static_cast<double>(i);
        styles += "0\nDIMSTYLE\n2\n" + name + "\n70\n0\n" + cases[i].textColour;
        dimensions += fmt::format(
            "0\nDIMENSION\n8\nL\n62\n5\n2\n*D{0}\n10\n0\n20\n{1}\n70\n0\n3\n{2}\n13\n0\n23\n{3}\n"
            "14\n4\n24\n{3}\n50\n0\n",
            i + 1, y + 2, name, y);
    }
    const std::string tables =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nL\n70\n0\n62\n4\n0\nENDTAB\n"
        "0\nTABLE\n2\nDIMSTYLE\n" +
        styles + "0\nENDTAB\n0\nENDSEC\n";
    ASSERT_EQ(ImportText(tables + "0\nSECTION\n2\nENTITIES\n" + dimensions + "0\nENDSEC\n0\nEOF\n"),
              ImportOutcome::Imported);

    std::map<double, TEntityRec> byPlace;
    for (const TEntityRec& dimension : Of(EntityKind::Dimension)) byPlace.emplace(dimension.dim.pt1.y, dimension);
    ASSERT_EQ(byPlace.size(), cases.size());
    auto dimension = byPlace.begin();
    for (const Case& c : cases) {
        EXPECT_EQ(dimension->second.dim.dimtxtclr, c.expected) << c.what;
        EXPECT_EQ(dimension->second.dim.dimticclr, 5) << c.what;
        ++dimension;
    }
}

// Each dimension measures 4 inches at its own height. The file holds the style S alone, and the drawing's own settings
// differ from what DXF takes for a style that says nothing: ticks rather than arrows, texts of 6 inches, above the
// line.
TEST_F(DxfImport, TakesADimensionsOwnSettingsAndTheDrawingsForAStyleThatTheFileLacks) {
    struct Case {
        std::string what;
        std::string style;
        std::string overrides;  // the settings of the DSTYLE list, each its code and then its value; or extended data
        std::function<void(const DimensionPart&)> expect;
    };
    const DimensionVars& own = drawing->Vars().dims;
    const std::vector<Case> cases = {
        {"its style's", "S", "",
         [](const DimensionPart& d) {
             EXPECT_EQ(d.dimtic, Terminator::Arrow);
             EXPECT_DOUBLE_EQ(d.dmtxtsz, 8);
             EXPECT_DOUBLE_EQ(d.dmexe, 4);
             EXPECT_FALSE(d.dimtad);
         }},
        {"its style's, beside lists of other applications", "S",
         "1001\nACAD\n1000\nNOTE\n1001\nOTHER\n1002\n{\n1070\n140\n1040\n0.9\n1002\n}\n",
         [](const DimensionPart& d) { EXPECT_DOUBLE_EQ(d.dmtxtsz, 8); }},
        {"a text height, ticks and the text above its line of its own", "S",
         "1070\n140\n1040\n0.5\n1070\n142\n1040\n0.1\n1070\n77\n1070\n1\n",
         [](const DimensionPart& d) {
             EXPECT_EQ(d.dimtic, Terminator::Tick);
             EXPECT_DOUBLE_EQ(d.dmtxtsz, 16);
             EXPECT_DOUBLE_EQ(d.dmarrsz * d.dmtxtsz / 2, 3.2);  // the tick's half length
             EXPECT_DOUBLE_EQ(d.dmexe, 4);
             EXPECT_TRUE(d.dimtad);
         }},
        {"dots of its own", "S", "1070\n5\n1000\n_DOT\n",
         [](const DimensionPart& d) {
             EXPECT_EQ(d.dimtic, Terminator::Dot);
             EXPECT_DOUBLE_EQ(d.dmarrsz * d.dmtxtsz / 2, 2);  // the dot's radius: half the style's arrow size
         }},
        {"ticks of its own, by the handle of their block's record", "S", "1070\n342\n1005\n2B\n",
         [](const DimensionPart& d) {
             EXPECT_EQ(d.dimtic, Terminator::Tick);
             EXPECT_DOUBLE_EQ(d.dmarrsz * d.dmtxtsz / 2, 4);  // the half length: the style's arrow size
         }},
        {"its style's dots, by the handle of their block's record", "R", "",
         [](const DimensionPart& d) { EXPECT_EQ(d.dimtic, Terminator::Dot); }},
        {"a format of its own", "S", "1070\n277\n1070\n2\n1070\n271\n1070\n2\n1070\n78\n1070\n8\n",
         [](const DimensionPart& d) {
             EXPECT_EQ(d.dmunits, DimensionPart::OwnUnits + static_cast<int>(UnitSystem::DecimalInches));
             EXPECT_EQ(d.dmdecimals, 2);
             EXPECT_FALSE(d.dmshowdec);
         }},
        {"a style that the file lacks", "LOST", "",
         [&](const DimensionPart& d) {
             EXPECT_EQ(d.dimtic, own.terminators.kind);
             EXPECT_DOUBLE_EQ(d.dmtxtsz, own.text.size);
             EXPECT_DOUBLE_EQ(d.dmarrsz, own.terminators.size);
             EXPECT_DOUBLE_EQ(d.dmexe, own.lines.extension);
             EXPECT_DOUBLE_EQ(d.txtoff, own.text.gap);
             EXPECT_EQ(d.dimtad, own.text.aboveLine);
             EXPECT_EQ(d.dimfont.view(), own.text.font);
         }},
        {"a text height of its own, of a style that the file lacks", "LOST", "1070\n140\n1040\n0.5\n",
         [&](const DimensionPart& d) {
             EXPECT_DOUBLE_EQ(d.dmtxtsz, 16);
             EXPECT_EQ(d.dimtic, own.terminators.kind);
             EXPECT_DOUBLE_EQ(d.dmexe, own.lines.extension);
             EXPECT_EQ(d.dimtad, own.text.aboveLine);
         }},
    };
    std::string dimensions;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double y = 10.0 * static_cast<double>(i);
        dimensions += fmt::format(
            "0\nDIMENSION\n8\n0\n2\n*D{0}\n10\n0\n20\n{1}\n70\n0\n3\n{2}\n13\n0\n23\n{3}\n14\n4\n24\n{3}\n50\n0\n",
            i + 1, y + 2, cases[i].style, y);
        if (cases[i].overrides.starts_with("1001"))
            dimensions += cases[i].overrides;
        else if (!cases[i].overrides.empty())
            dimensions += "1001\nACAD\n1000\nDSTYLE\n1002\n{\n" + cases[i].overrides + "1002\n}\n";
    }
    const std::string file =
        "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n9\n$LUNITS\n70\n4\n0\nENDSEC\n"
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nDIMSTYLE\n0\nDIMSTYLE\n2\nS\n70\n0\n140\n0.25\n41\n0.125\n44\n0.125\n"
        "77\n0\n0\nDIMSTYLE\n2\nR\n70\n0\n342\n2A\n0\nENDTAB\n0\nTABLE\n2\nBLOCK_RECORD\n0\nBLOCK_RECORD\n5\n2A\n2\n"
        "_DotSmall\n0\nBLOCK_RECORD\n5\n2B\n2\n_Oblique\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
        dimensions + "0\nENDSEC\n0\nEOF\n";
    ASSERT_EQ(ImportText(file), ImportOutcome::Imported);

    std::map<double, TEntityRec> byPlace;
    for (const TEntityRec& dimension : Of(EntityKind::Dimension)) byPlace.emplace(dimension.dim.pt1.y, dimension);
    ASSERT_EQ(byPlace.size(), cases.size());
    auto dimension = byPlace.begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.expect(dimension->second.dim);
        ++dimension;
    }
}

}  // namespace
}  // namespace zk
