#include <gmock/gmock.h>

#include <fstream>

#include "base/settings/ini_file.h"
#include "driver/driver.h"
#include "fileio/dxf/dxf_files.h"
#include "fileio/import/colour_map.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Mm = 32 / 25.4;

bool HasLineTo(const std::vector<TEntityRec>& entities, Point to) {
    return std::any_of(entities.begin(), entities.end(), [&](const TEntityRec& ent) {
        return ent.kind == EntityKind::Line && vec_len(ent.line.to - to) < 1e-6;
    });
}

TEST(DxfImport, OpensAFileWithTheChosenSettingsAsADrawingOfItsOwn) {
    Driver app({.newDrawing = false});
    const FilePath file = app.PathOf("walls.dxf");
    std::filesystem::copy_file(DxfTestFolder() / "all_r2018.dxf", file);
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_THAT(dialog.Title(), HasSubstr("DXF/DWG Import"));
        dialog.Set("Enlargement", "2");
    });
    app.Open(file);
    EXPECT_EQ(app.Title().substr(0, 9), "walls.qaf");
    EXPECT_TRUE(HasLineTo(app.Entities(), {20 * Mm, 10 * Mm, 0}));  // the file is in millimetres
    EXPECT_THAT(app.MessageLine(), HasSubstr("complete"));
}

TEST(DxfImport, LeavesNoDrawingWhenTheDialogIsCancelledOrTheFileIsDamaged) {
    Driver app({.newDrawing = false});
    const FilePath file = app.PathOf("walls.dxf");
    std::filesystem::copy_file(DxfTestFolder() / "all_r12.dxf", file);
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    EXPECT_ANY_THROW(app.Open(file));  // no drawing opens
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(app.PathOf("walls.qaf")));

    const FilePath damaged = app.PathOf("damaged.dxf");
    std::ofstream(damaged) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nten\n";
    EXPECT_ANY_THROW(app.Open(damaged));
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("line 8")));
    EXPECT_THAT(app.Title(), Not(HasSubstr("damaged")));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(ColourMapping, SavesEveryKeyOfBothDirections) {
    Driver app;
    app.InDialog([](OpenDialog& dialog) { dialog.Click("Save"); });
    app.Menu("mTbl");
    const auto file = TZKIniFile::Load(ColourTableFile());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Keys("Export").size(), 256u);
    EXPECT_EQ(file->Keys("Import").size(), 255u);
    EXPECT_EQ(file->ReadInteger("Import", "A_Color_1", 0), LoadColorMapTable(ColourDirection::FromFile, true)[1]);
}

}  // namespace
}  // namespace zk::test
