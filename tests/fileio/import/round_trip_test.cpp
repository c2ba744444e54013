// A drawing exported to DXF in any unit comes back at its size when imported with the unit that the file proposes.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <numbers>

#include "base/settings/program_ini.h"
#include "fileio/export/dimension_labels.h"
#include "fileio/export/dxf_export.h"
#include "fileio/import/dxf_import.h"
#include "geometry/plan/distance.h"
#include "kernel/model/dimensions/dimension_layout.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

// What a dimension says as it is drawn.
std::string Shown(const TEntityRec& dimension) {
    const TDrawingVars& vars = dimension.drawing->Vars();
    std::string text;
    for (const DimensionLabel& label : LayOutDimension(dimension.dim, {vars.units.distance, vars.dims.rounding}).labels)
        text += label.string;
    return text;
}

TEST(DxfRoundTrip, KeepsTheSizeInEveryUnit) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    for (const UnitSystem units : {UnitSystem::FeetInchesFractions, UnitSystem::DecimalFeet, UnitSystem::DecimalInches,
                                   UnitSystem::Metres, UnitSystem::Centimetres, UnitSystem::Millimetres}) {
        const FilePath file = folder / "trip.dxf";
        {
            test::TestDrawing original;
            TEntityRec line = DbInitEntity(*original, EntityKind::Line);
            line.line = {{32, 64, 0}, {32 + 384, 64, 0}};  // a foot
            ASSERT_TRUE(ent_add(line));
            ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .units = units}));
        }
        test::TestDrawing imported;
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        std::vector<TEntityRec> lines;
        for (const TEntityRec& ent : Entities(*imported))
            if (ent.kind == EntityKind::Line) lines.push_back(ent);
        ASSERT_EQ(lines.size(), 1u) << static_cast<int>(units);
        EXPECT_NEAR(lines[0].line.to.x - lines[0].line.from.x, 384, 1e-6) << static_cast<int>(units);
        EXPECT_NEAR(lines[0].line.from.y, 64, 1e-6) << static_cast<int>(units);
    }
}

// A face with a hole, as the side of a wall round its window and the top of a wall round its door, comes back as
// faces over its area at its height, with the edges of its outline and of its hole shown and those that its pieces
// share hidden: a covered outline came back as a polyline, which is only the edges, and the edges inside either were
// shown as lines across it.
TEST(DxfRoundTrip, KeepsAFaceWithAHoleWholeWithoutShowingItsPieces) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    constexpr double Side = 320, Hole = 64;
    for (const int version : {12, 14}) {
        const FilePath file = folder / "faces.dxf";
        {
            test::TestDrawing original;
            TEntityRec outline = test::AddPolyline({{0, 0, 0}, {Side, 0, 0}, {Side, Side, 0}, {0, Side, 0}});
            outline.polyline.closed = outline.polyline.surface = true;
            outline.polyline.baseZ = outline.polyline.heightZ = 96;
            ASSERT_TRUE(ent_update(outline));
            test::AddVoid(outline, {{32, 32, 0}, {32 + Hole, 32, 0}, {32 + Hole, 32 + Hole, 0}, {32, 32 + Hole, 0}});
            TEntityRec side =
                test::AddPolygon({{640, 0, 96}, {640 + Side, 0, 96}, {640 + Side, Side, 96}, {640, Side, 96}});
            test::AddVoid(side,
                          {{672, 32, 96}, {672 + Hole, 32, 96}, {672 + Hole, 32 + Hole, 96}, {672, 32 + Hole, 96}});
            ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version}));
        }
        test::TestDrawing imported;
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        double area = 0, shown = 0;
        for (const TEntityRec& ent : Entities(*imported)) {
            ASSERT_EQ(ent.kind, EntityKind::Polygon) << version;
            const std::vector<Point> corners = test::PointsOf(ent);
            double twice = 0;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point a = corners[i], b = corners[(i + 1) % corners.size()];
                EXPECT_NEAR(a.z, 96, 1e-6) << version;
                twice += a.x * b.y - b.x * a.y;
                if (ent.polygon.edgeVisible[i]) shown += distance3(a, b);
            }
            area += std::abs(twice) / 2;
        }
        EXPECT_NEAR(area, 2 * (Side * Side - Hole * Hole), 1e-6) << version;
        EXPECT_NEAR(shown, 2 * (4 * Side + 4 * Hole), 1e-6) << version;
    }
}

// A slab, as the floor between two storeys, comes back with the edges of its top, its bottom and its sides shown and
// none across them: each face of the mesh that it went out as showed the edges between the triangles that it was cut
// into, so that a line ran from corner to corner over the floor.
TEST(DxfRoundTrip, ShowsNoEdgeAcrossTheFacesOfASlab) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    constexpr double Long = 640, Wide = 320, Thick = 32;
    for (const bool singleFaces : {false, true}) {
        const FilePath file = folder / "slab.dxf";
        {
            test::TestDrawing original;
            TEntityRec slab = DbInitEntity(*original, EntityKind::Slab);
            slab.polygon.count = 4;
            slab.polygon.vertices[0] = {0, 0, 96};
            slab.polygon.vertices[1] = {Long, 0, 96};
            slab.polygon.vertices[2] = {Long, Wide, 96};
            slab.polygon.vertices[3] = {0, Wide, 96};
            slab.polygon.reference = {0, 0, 96 + Thick};
            slab.polygon.slab = true;
            ASSERT_TRUE(ent_add(slab));
            ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .options = {.explode3D = singleFaces}}));
        }
        test::TestDrawing imported;
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        double shown = 0;
        for (const TEntityRec& ent : Entities(*imported)) {
            const std::vector<Point> corners = test::PointsOf(ent);
            for (std::size_t i = 0; i < corners.size(); ++i)
                if (ent.polygon.edgeVisible[i]) shown += distance3(corners[i], corners[(i + 1) % corners.size()]);
        }
        // Each edge of the slab is shown by the two faces that meet at it.
        EXPECT_NEAR(shown, 2 * (4 * (Long + Wide) + 4 * Thick), 1e-6) << singleFaces;
    }
}

// A dimension comes back as its style in the file has it, in every version that the export writes: its terminators,
// where its text sits, its suppressed extension line and its tolerances came from the importing drawing's settings.
TEST(DxfRoundTrip, KeepsTheStyleOfADimension) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    for (const int version : {12, 13, 14}) {
        const FilePath file = folder / "dimension.dxf";
        DimensionPart written;
        {
            test::TestDrawing original;
            DimensionVars& settings = original->Vars().dims;
            settings.terminators.kind = Terminator::Arrow;
            settings.text.aboveLine = false;
            settings.text.horizontalInside = true;
            settings.lines.suppressFirst = true;
            settings.lines.overshoot = 24;
            settings.tolerance = {.show = true, .plus = 8, .minus = 4};
            settings.text.font = "Arial";
            settings.text.fontKind = FontKind::TrueType;
            TEntityRec dimension = BuildDimensionRecord(*original, {0, 0, 0}, {1200, 0, 0}, {0, 300, 0});
            ASSERT_TRUE(ent_add(dimension));
            written = dimension.dim;
            ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version}));
        }
        test::TestDrawing imported;
        ASSERT_EQ(imported->Vars().dims.terminators.kind, Terminator::Tick);
        ASSERT_TRUE(imported->Vars().dims.text.aboveLine);
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        std::optional<DimensionPart> read;
        for (const TEntityRec& ent : Entities(*imported))
            if (ent.kind == EntityKind::Dimension) read = ent.dim;
        ASSERT_TRUE(read) << version;
        EXPECT_EQ(read->dimtic, Terminator::Arrow) << version;
        EXPECT_FALSE(read->dimtad) << version;
        EXPECT_TRUE(read->dimtih) << version;
        EXPECT_TRUE(read->dimse1) << version;
        EXPECT_FALSE(read->dimse2) << version;
        EXPECT_TRUE(read->dimtol) << version;
        EXPECT_NEAR(read->dmtolp, 8, 1e-6) << version;
        EXPECT_NEAR(read->dmtolm, 4, 1e-6) << version;
        EXPECT_NEAR(read->dmovr, 24, 1e-6) << version;
        EXPECT_TRUE(read->dmwinfont || version == 12) << version;
        EXPECT_NEAR(read->dmtxtsz, written.dmtxtsz, 1e-6) << version;
        EXPECT_NEAR(read->dmarrsz * read->arratio, written.dmarrsz * written.arratio, 1e-6) << version;
    }
}

// A drawing exported in its metric units opens again in them, so that its dimensions read as they did; an import into
// a drawing that holds work already leaves that drawing's units alone.
TEST(DxfRoundTrip, OpensInTheUnitsThatTheFileGives) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    constexpr double Mm = 32 / 25.4;
    struct Case {
        UnitSystem units;
        const char* reads;
    };
    for (const Case c : {Case{UnitSystem::Millimetres, "3600"}, Case{UnitSystem::Centimetres, "360"},
                         Case{UnitSystem::Metres, "3.6"}, Case{UnitSystem::FeetInchesFractions, "11'-9"}}) {
        for (const int version : {12, 14}) {
            const FilePath file = folder / "metric.dxf";
            {
                test::TestDrawing original;
                original->Vars().units.distance.unitSystem = c.units;
                TEntityRec dimension = BuildDimensionRecord(*original, {0, 0, 0}, {3600 * Mm, 0, 0}, {0, 300, 0});
                ASSERT_TRUE(ent_add(dimension));
                ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version, .units = c.units}));
            }
            for (const bool holdsWork : {false, true}) {
                test::TestDrawing imported;
                imported->Vars().units.distance.unitSystem = UnitSystem::DecimalFeet;
                if (holdsWork) {
                    TEntityRec line = DbInitEntity(*imported, EntityKind::Line);
                    line.line = {{0, 0, 0}, {384, 0, 0}};
                    ASSERT_TRUE(ent_add(line));
                }
                ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
                const UnitSystem expected = holdsWork ? UnitSystem::DecimalFeet : c.units;
                EXPECT_EQ(imported->Vars().units.distance.unitSystem, expected) << version << holdsWork;
                if (holdsWork) continue;
                for (const TEntityRec& ent : Entities(*imported)) {
                    if (ent.kind != EntityKind::Dimension) continue;
                    EXPECT_THAT(Shown(ent), testing::StartsWith(c.reads)) << version;
                }
            }
        }
    }
}

// A dimension in units of its own comes back in them, and with their unit, whatever the units of the file and of the
// drawing: one in millimetres in a drawing in feet and inches came back reading 11'-9 23/32".
TEST(DxfRoundTrip, KeepsTheOwnUnitsOfADimension) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    constexpr double Mm = 32 / 25.4;
    const int ownMillimetres = DimensionPart::OwnUnits + static_cast<int>(UnitSystem::Millimetres);
    for (const std::optional<UnitSystem> fileUnits : {std::optional<UnitSystem>{}, std::optional{UnitSystem::Metres}})
        for (const int version : {12, 14}) {
            const FilePath file = folder / "own.dxf";
            {
                test::TestDrawing original;
                original->Vars().units.distance.unitSystem = UnitSystem::FeetInchesFractions;
                TEntityRec dimension = BuildDimensionRecord(*original, {0, 0, 0}, {3600 * Mm, 0, 0}, {0, 300, 0});
                dimension.dim.dmunits = ownMillimetres;
                dimension.dim.dmdecimals = 0;
                ASSERT_TRUE(ent_add(dimension));
                ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version, .units = fileUnits}));
            }
            test::TestDrawing imported;
            ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
            int dimensions = 0;
            for (const TEntityRec& ent : Entities(*imported)) {
                if (ent.kind != EntityKind::Dimension) continue;
                ++dimensions;
                EXPECT_EQ(ent.dim.dmunits, ownMillimetres) << version;
                EXPECT_THAT(Shown(ent), testing::AllOf(testing::StartsWith("3600"), testing::EndsWith(" mm")))
                    << version;
            }
            EXPECT_EQ(dimensions, 1) << version;
        }
}

// Every terminator, place of the text and format that a dimension's settings offer comes back as it went out, in every
// version that the export writes: dots came back as arrows.
TEST(DxfRoundTrip, KeepsEachTerminatorTextPlaceAndFormatOfADimension) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    struct Case {
        std::string what;
        Terminator terminator = Terminator::Arrow;
        bool filled = false;
        bool above = false;
        bool inside = false;   // horizontal between the extension lines
        bool outside = false;  // horizontal outside them
        int units = 0;         // a dimension's own, or 0 for the drawing's
        int decimals = 0;
        bool showDecimals = true;
        // An R12 style holds no kind of units and no count of decimals of its own (DIMUNIT and DIMDEC came with R13):
        // a format comes back there only where its length unit alone, through DIMLFAC, tells it from the drawing's.
        bool unitsInR12 = true;
    };
    const int ownMm = DimensionPart::OwnUnits + static_cast<int>(UnitSystem::Millimetres);
    const int ownInches = DimensionPart::OwnUnits + static_cast<int>(UnitSystem::DecimalInches);
    const int ownHundredths = DimensionPart::OwnUnits + static_cast<int>(UnitSystem::FeetInchesHundredths);
    const std::vector<Case> cases = {
        {.what = "open arrows", .terminator = Terminator::Arrow},
        {.what = "filled arrows", .terminator = Terminator::Arrow, .filled = true},
        {.what = "ticks", .terminator = Terminator::Tick},
        {.what = "dots", .terminator = Terminator::Dot},
        {.what = "text above the line", .above = true},
        {.what = "text horizontal inside", .inside = true},
        {.what = "text horizontal outside", .outside = true},
        {.what = "text horizontal both ways, above", .above = true, .inside = true, .outside = true},
        {.what = "millimetres of its own", .units = ownMm, .decimals = 1},
        {.what = "decimal inches without trailing zeros",
         .units = ownInches,
         .decimals = 3,
         .showDecimals = false,
         .unitsInR12 = false},
        {.what = "feet and inches to hundredths of its own", .units = ownHundredths, .unitsInR12 = false},
    };
    for (const int version : {12, 13, 14}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("R{}, {}", version, c.what));
            const FilePath file = folder / "dimension.dxf";
            DimensionPart written;
            {
                test::TestDrawing original;
                original->Vars().units.distance.unitSystem = UnitSystem::FeetInchesFractions;
                DimensionVars& settings = original->Vars().dims;
                settings.terminators.kind = c.terminator;
                settings.terminators.filled = c.filled;
                settings.text.aboveLine = c.above;
                settings.text.horizontalInside = c.inside;
                settings.text.horizontalOutside = c.outside;
                TEntityRec dimension = BuildDimensionRecord(*original, {0, 0, 0}, {1200, 0, 0}, {0, 300, 0});
                if (c.units) {
                    dimension.dim.dmunits = c.units;
                    dimension.dim.dmdecimals = c.decimals;
                    dimension.dim.dmshowdec = c.showDecimals;
                }
                ASSERT_TRUE(ent_add(dimension));
                written = dimension.dim;
                ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version}));
            }
            test::TestDrawing imported;
            ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
            std::optional<DimensionPart> read;
            for (const TEntityRec& ent : Entities(*imported))
                if (ent.kind == EntityKind::Dimension) read = ent.dim;
            ASSERT_TRUE(read);
            EXPECT_EQ(read->dimtic, written.dimtic);
            EXPECT_EQ(read->dimtad, written.dimtad);
            EXPECT_EQ(read->dimtih, written.dimtih);
            EXPECT_EQ(read->dimtoh, written.dimtoh);
            EXPECT_NEAR(read->dmtxtsz, written.dmtxtsz, 1e-6);
            const auto length = [](const DimensionPart& d) {
                return d.dmarrsz * (d.dimtic == Terminator::Arrow ? d.arratio : 1);
            };
            EXPECT_NEAR(length(*read), length(written), 1e-6);
            if (version == 12 && !c.unitsInR12) continue;
            EXPECT_EQ(read->dmunits, written.dmunits);
            if (c.units && version > 12) {
                EXPECT_EQ(read->dmdecimals, written.dmdecimals);
                EXPECT_EQ(read->dmshowdec, written.dmshowdec);
            }
        }
    }
}

// A dimension's text that its author moved aside, level or turned, comes back where it was put and turned as it was:
// it came back in its usual place, and then level.
TEST(DxfRoundTrip, KeepsTheTextOfADimensionWhereItsAuthorMovedIt) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    for (const double turn : {0.0, std::numbers::pi / 6, 2.0})
        for (const int version : {12, 13, 14}) {
            const FilePath file = folder / "moved.dxf";
            std::optional<Point> written;
            {
                test::TestDrawing original;
                TEntityRec dimension = BuildDimensionRecord(*original, {0, 0, 0}, {1200, 0, 0}, {0, 300, 0});
                dimension.dim.dmtxtfix = true;
                dimension.dim.txtpt = {1500, 600, 0};
                dimension.dim.dmtang = turn;
                ASSERT_TRUE(ent_add(dimension));
                written = DimensionLabelsMiddle(*original, dimension);
                ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version}));
            }
            ASSERT_TRUE(written);
            if (turn == 0) {
                ASSERT_GT(written->x, 1500);  // beside the extension line, where no text stands by itself
            }
            test::TestDrawing imported;
            ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
            std::optional<TEntityRec> read;
            for (const TEntityRec& ent : Entities(*imported))
                if (ent.kind == EntityKind::Dimension) read = ent;
            ASSERT_TRUE(read) << version;
            EXPECT_TRUE(read->dim.dmtxtfix) << version;
            EXPECT_NEAR(read->dim.dmtang, turn, 1e-9) << version << " " << turn;
            const std::optional<Point> middle = DimensionLabelsMiddle(*imported, *read);
            ASSERT_TRUE(middle) << version;
            EXPECT_NEAR(middle->x, written->x, 1e-6) << version << " " << turn;
            EXPECT_NEAR(middle->y, written->y, 1e-6) << version << " " << turn;
        }
}

}  // namespace
}  // namespace zk
