/*
 * Opens DXF files, samples as well as ones written on the spot, and checks the entities, messages
 * and files that an import leaves. Where a test works the import dialog, its handler is set before
 * Open, because the dialog runs within that call. An import that is cancelled or fails makes Open
 * throw, and the test then checks that no drawing is left. The last test saves the colour table
 * from its own dialog and reads the settings file back.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "fileio/dxf/dxf_files.h"
#include "fileio/import/colour_map.h"
#include "fileio/import/import_settings.h"

namespace zk::test {
namespace {

using namespace testing;

// Drawing units in a millimetre, at 32 units to the inch: about 1.26.
constexpr double Mm = 32 / 25.4;

// Looks at the end of a line and not at its start, within a tolerance that takes up the rounding
// of the conversion from millimetres.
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
    // With an enlargement of 2, a line that ends at (10, 5) in the file must end at 20 and 10
    // millimetres, about 25.2 and 12.6 units.
    EXPECT_TRUE(HasLineTo(app.Entities(), {20 * Mm, 10 * Mm, 0}));  // the file is in millimetres
    EXPECT_THAT(app.MessageLine(), HasSubstr("complete"));
}

// A safe write replaces a file, so a file that keeps its inode was not written: an import whose dialog changes no
// setting writes neither the settings file nor the dialog's place again.
TEST(DxfImport, WritesNoSettingsThatItLeavesAsTheyWere) {
    Driver app({.newDrawing = false});
    // Gives 0 for a file that is not there. The two assertions after the first import rule this
    // out, as two missing files would otherwise count as unchanged.
    const auto inode = [](const FilePath& name) {
        struct stat status {};
        return ::stat(name.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    const auto openAs = [&](std::string_view name) {
        const FilePath file = app.PathOf(name);
        std::filesystem::copy_file(DxfTestFolder() / "all_r2018.dxf", file);
        app.InDialog([](OpenDialog& dialog) { dialog.Ok(); });
        app.Open(file);
    };
    openAs("first.dxf");
    const auto settings = inode(ImportSettingsPath()), placements = inode(GetDialogsGuiFileName());
    ASSERT_NE(settings, 0u);
    ASSERT_NE(placements, 0u);
    openAs("second.dxf");
    EXPECT_EQ(inode(ImportSettingsPath()), settings);
    EXPECT_EQ(inode(GetDialogsGuiFileName()), placements);
    // Shows that the second import did take place; without it, unchanged files would prove
    // nothing.
    EXPECT_THAT(app.Title(), HasSubstr("second"));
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
    // The word "ten" where a number belongs is the eighth line of the file, counting group codes
    // and values alike.
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("line 8")));
    EXPECT_THAT(app.Title(), Not(HasSubstr("damaged")));
}

// A text of more than 65536 characters is left out with a word, so that its strokes cannot fill the memory; the
// texts of usual length come in as they are.
TEST(DxfImport, LeavesOutATextTooLongToShowAndSaysSo) {
    Driver app({.newDrawing = false});
    // Builds an MTEXT entity as DXF splits a long text: pieces of 250 characters in group 3 and
    // the rest in group 1. For 65,537 characters that is 262 pieces and a rest of 37; the 200
    // characters of the short text fit into group 1 alone. Every eleventh character is a blank,
    // which makes words of ten letters.
    const auto mtext = [](std::size_t characters, double y) {
        std::string entity = "0\nMTEXT\n8\n0\n10\n0\n20\n" + std::to_string(y) + "\n30\n0\n40\n2.5\n";
        std::string text(characters, 'x');
        for (std::size_t n = 10; n < characters; n += 11) text[n] = ' ';
        for (; text.size() > 250; text.erase(0, 250)) entity += "3\n" + text.substr(0, 250) + "\n";
        return entity + "1\n" + text + "\n";
    };
    const FilePath file = app.PathOf("notes.dxf");
    // The second text is one character over the limit, so it tests the limit itself.
    std::ofstream(file) << "0\nSECTION\n2\nENTITIES\n" << mtext(200, 0) << mtext(65'537, 100) << "0\nENDSEC\n0\nEOF\n";
    app.Open(file);
    const std::vector<TEntityRec> entities = app.Entities();
    ASSERT_THAT(entities, SizeIs(1));
    EXPECT_EQ(entities[0].kind, EntityKind::RichText);
    EXPECT_EQ(app.ErrorLine(), "Texts of more than 65536 characters are not imported. Texts left out: 1");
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
    // Ties the number in the key to the index in the table, which the count of keys alone would
    // not show.
    EXPECT_EQ(file->ReadInteger("Import", "A_Color_1", 0), LoadColorMapTable(ColourDirection::FromFile, true)[1]);
}

}  // namespace
}  // namespace zk::test
