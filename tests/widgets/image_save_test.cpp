#include "widgets/image_save.h"

#include <QImageReader>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/program_ini.h"
#include "platform/desktop.h"
#include "platform/images/image_file.h"
#include "platform/messages.h"
#include "support/box_recorder.h"
#include "support/fresh_profile.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

TEST(ImageQuality, TakesTheSetAskedForAndMendsWhatIsOutOfRange) {
    const FreshProfile profile;
    EXPECT_EQ(LoadImageQuality(QualitySet::Low).jpegQuality, 70);
    Write_Ini_Integer("ImageQuality", "HighJPEGQuality", 150);
    Write_Ini_Integer("ImageQuality", "LowJPEGQuality", 0);
    Write_Ini_String("ImageQuality", "HighPNGInterlace", "true");
    EXPECT_EQ(LoadImageQuality(QualitySet::High).jpegQuality, 90);
    EXPECT_EQ(LoadImageQuality(QualitySet::Low).jpegQuality, 90);
    EXPECT_TRUE(LoadImageQuality(QualitySet::High).pngInterlace);

    for (const auto& [word, compression] : {std::pair{"none", TiffCompression::None},
                                            {" PackBits", TiffCompression::PackBits},
                                            {"lzw", TiffCompression::Lzw},
                                            {"", TiffCompression::Lzw},
                                            {"zip", TiffCompression::Lzw},
                                            {"FaxCCITT4", TiffCompression::Fax4}}) {
        EXPECT_EQ(TiffCompressionOf(word), compression) << word;
    }
}

TEST(SaveImageFile, WritesTheFormatThatTheNameAsksForAndRefusesOthers) {
    const FreshProfile profile;
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 100, 50));
    const ImageQuality quality = LoadImageQuality(QualitySet::High);

    for (const auto& [name, format] :
         {std::pair{"a", "png"}, {"b.JPG", "jpeg"}, {"c.bmp", "bmp"}, {"d.tif", "tiff"}, {"e.tga", "tga"}}) {
        ASSERT_TRUE(SaveImageFile(picture, profile / name, quality)) << name;
        QImageReader reader(
            QString::fromStdString((profile / name).native() + (std::string(name) == "a" ? ".png" : "")));
        EXPECT_EQ(reader.format(), format) << name;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), picture.size()) << name;
        EXPECT_EQ(back.pixelColor(29, 0), QColor(200, 100, 50)) << name;
    }
    // Qt reads neither of these; PCX comes back through our own reader, and EPS is read by its words.
    ASSERT_TRUE(SaveImageFile(picture, profile / "g.pcx", quality));
    const auto pcx = ReadImage(profile / "g.pcx");
    ASSERT_TRUE(pcx);
    EXPECT_EQ(ViewAsQImage(*pcx).size(), picture.size());
    EXPECT_EQ(ViewAsQImage(*pcx).pixelColor(29, 19), QColor(200, 100, 50));
    ASSERT_TRUE(SaveImageFile(picture, profile / "h.eps", quality));
    const std::string eps = ReadFile(profile / "h.eps").value_or("");
    EXPECT_TRUE(eps.starts_with("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 30 20\n"));
    EXPECT_THAT(eps, testing::HasSubstr("colorimage\nc86432c86432"));

    const Result<> gif = SaveImageFile(picture, profile / "f.gif", quality);
    ASSERT_FALSE(gif);
    EXPECT_EQ(gif.error().text, GetMsg(msg::ImageNotWritten));
}

TEST(TImageSaveDialog, PutsABareNameInItsFolderAndAsksBeforeReplacing) {
    const FreshProfile profile;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    TImageSaveDialog dialog = TImageSaveDialog::CreateForBitmap(picture);
    dialog.SetInitialFolder(profile / "views/");
    const ScopedFileChooser chooser([](const FileRequest& request) {
        EXPECT_EQ(request.filterIndex, 3);  // the kind of the pictures beside drawings
        EXPECT_EQ(request.extension, "png");
        EXPECT_NE(request.preview, nullptr);
        return FileChoice{{"front"}};
    });
    ASSERT_TRUE(ForceDirs(profile / "views"));
    ASSERT_TRUE(dialog.Execute());
    ASSERT_TRUE(dialog.SaveToFile(AskUser::Yes, AskUser::Yes));
    EXPECT_EQ(dialog.FileName(), profile / "views/front.png");
    EXPECT_TRUE(FileExists(profile / "views/front.png"));

    BoxRecorder boxes{Button::No};
    ASSERT_TRUE(WriteFile(profile / "views/front.png", "kept"));
    EXPECT_FALSE(dialog.SaveToFile(AskUser::Yes, AskUser::Yes));
    EXPECT_EQ(ReadFile(profile / "views/front.png").value_or(""), "kept");
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(GetMsg(msg::TheFile) + "front.png" + GetMsg(msg::IsThereAlready) +
                                                    "\n" + GetMsg(msg::ReplaceIt)));
    EXPECT_TRUE(dialog.SaveToFile(AskUser::No, AskUser::Yes));
    EXPECT_NE(ReadFile(profile / "views/front.png").value_or(""), "kept");
}

}  // namespace
}  // namespace zk::test
