#include "widgets/file_preview.h"

#include <QImage>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

TEST(PreviewSize, ShrinksOnlyWhatDoesNotFitTheSquare) {
    EXPECT_EQ(PreviewSize({400, 200}, 150), QSize(150, 75));
    EXPECT_EQ(PreviewSize({100, 300}, 150), QSize(50, 150));
    EXPECT_EQ(PreviewSize({156, 120}, 150), QSize(156, 120));  // within the six pixels of slack
    EXPECT_EQ(PreviewSize({20, 10}, 150), QSize(20, 10));
}

class PreviewSourceTest : public testing::Test {
protected:
    FilePath Picture(const std::string& name) const {
        const FilePath file = profile / name;
        QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(file.native()));
        return file;
    }

    FreshProfile profile;
};

TEST_F(PreviewSourceTest, ShowsAPictureItselfOrThePictureSavedBesideAFile) {
    const FilePath photo = Picture("site.jpg");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(photo)), photo);

    const FilePath plan = profile.Write("plan.qaf", "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(plan)));
    const FilePath bitmap = Picture("plan.BMP");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(plan)), bitmap);
    const FilePath companion = Picture("plan.png");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(plan)), companion);

    // A 3D object would be shown by a viewer that is not there, and never by a picture beside it.
    const FilePath object = profile.Write("plan.o2c", "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(object)));

    Write_Ini_String("File Dialog", "Extension", " gif ");
    EXPECT_EQ(CompanionImageExtension(), ".gif");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(plan)), bitmap);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(profile / "gone.qaf")));
}

TEST_F(PreviewSourceTest, ShowsAMaterialsTextureOrElseItsColour) {
    const FilePath oak = profile.Write("oak.ini", "[Material]\nName=Oak\n[Oak]\nTesttextur=<wood\\oak.jpg\n");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(oak)), GetPathDir(PathEntry::TextureBase) / "wood/oak.jpg");

    const FilePath red = profile.Write("red.ini", "[Material]\nName=Red\n[Red]\nRGBDiffus=1, 0.5\n");
    EXPECT_EQ(std::get<Rgb>(PreviewSourceOf(red)), (Rgb{255, 128, 0}));

    const FilePath lost = profile.Write("lost.ini", "[Material]\nName=Elsewhere\n");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(lost)));
}

}  // namespace
}  // namespace zk::test
