// A drawing exported to DXF in any unit comes back at its size when imported with the unit that the file proposes.
#include <gmock/gmock.h>

#include "base/settings/program_ini.h"
#include "fileio/export/dxf_export.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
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

}  // namespace
}  // namespace zk
