#include "widgets/image_save.h"

#include <QImageReader>

#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"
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
    const Result<> gif = SaveImageFile(picture, profile / "f.gif", quality);
    ASSERT_FALSE(gif);
    EXPECT_EQ(gif.error().text, GetMsg(msg::ImageNotWritten));
}

}  // namespace
}  // namespace zk::test
