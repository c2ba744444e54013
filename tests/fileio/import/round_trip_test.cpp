// A drawing exported to DXF in any unit comes back at its size when imported with the unit that the file proposes.
#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "fileio/export/dxf_export.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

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

// A covered outline, as the top of a wall is, is a face in 3D: it comes back as faces over its area at its height, its
// void left open, where it came back as a polyline, which is only the edges.
TEST(DxfRoundTrip, KeepsACoveredOutlineAFace) {
    test::FreshProfile profile;
    test::TempDir folder;
    Write_Ini_String("DXF_DWG", "TBL File", "FALSE");
    for (const int version : {12, 14}) {
        const FilePath file = folder / "covered.dxf";
        {
            test::TestDrawing original;
            TEntityRec outline = test::AddPolyline({{0, 0, 0}, {320, 0, 0}, {320, 320, 0}, {0, 320, 0}});
            outline.polyline.closed = outline.polyline.surface = true;
            outline.polyline.baseZ = outline.polyline.heightZ = 96;
            ASSERT_TRUE(ent_update(outline));
            test::AddVoid(outline, {{32, 32, 0}, {96, 32, 0}, {96, 96, 0}, {32, 96, 0}});
            ASSERT_TRUE(ExportDwgDxfFile(*original, {.file = file, .versionCode = version}));
        }
        test::TestDrawing imported;
        ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
        double area = 0;
        for (const TEntityRec& ent : Entities(*imported)) {
            ASSERT_EQ(ent.kind, EntityKind::Polygon) << version;
            const std::vector<Point> corners = test::PointsOf(ent);
            double twice = 0;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Point a = corners[i], b = corners[(i + 1) % corners.size()];
                EXPECT_NEAR(a.z, 96, 1e-6) << version;
                twice += a.x * b.y - b.x * a.y;
            }
            area += std::abs(twice) / 2;
        }
        EXPECT_NEAR(area, 320 * 320 - 64 * 64, 1e-6) << version;
    }
}

}  // namespace
}  // namespace zk
