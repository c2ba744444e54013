/*
 * Checks saving a picture from the quality settings down to the bytes on disk, and then the save
 * dialog built on top of that. Files are read back through Qt, the program's own PCX reader, their
 * plain text, or the tools tiffinfo and identify, so the writer is not judged by its own word. The
 * dialog tests keep an order: Execute settles the name through the scripted chooser, and
 * SaveToFile then writes it, with a BoxRecorder answering and keeping the message boxes.
 */
#include "widgets/image_save.h"

#include <QImageReader>
#include <cstdio>
#include <tuple>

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

using testing::HasSubstr;

TEST(ImageQuality, TakesTheSetAskedForAndMendsWhatIsOutOfRange) {
    const FreshProfile profile;
    // Read before any setting is written, so 70 is the default of the low set.
    EXPECT_EQ(LoadImageQuality(QualitySet::Low).jpegQuality, 70);
    // 150 lies above the range and 0 below it. Both are mended to 90, in the low set too, although
    // that set gives 70 when nothing is written.
    Write_Ini_Integer("ImageQuality", "HighJPEGQuality", 150);
    Write_Ini_Integer("ImageQuality", "LowJPEGQuality", 0);
    Write_Ini_String("ImageQuality", "HighPNGInterlace", "true");
    EXPECT_EQ(LoadImageQuality(QualitySet::High).jpegQuality, 90);
    EXPECT_EQ(LoadImageQuality(QualitySet::Low).jpegQuality, 90);
    EXPECT_TRUE(LoadImageQuality(QualitySet::High).pngInterlace);

    // Case and a leading blank do not matter, and an empty or unknown word such as "zip" falls
    // back to LZW.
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

    // The suffix decides the format, whatever its case. The name "a" has none and is saved as
    // a.png, which is why the reader below adds the suffix for that one.
    for (const auto& [name, format] :
         {std::pair{"a", "png"}, {"b.JPG", "jpeg"}, {"c.bmp", "bmp"}, {"d.tif", "tiff"}, {"e.tga", "tga"}}) {
        ASSERT_TRUE(SaveImageFile(picture, profile / name, quality)) << name;
        QImageReader reader(
            QString::fromStdString((profile / name).native() + (std::string(name) == "a" ? ".png" : "")));
        EXPECT_EQ(reader.format(), format) << name;
        const QImage back = reader.read();
        EXPECT_EQ(back.size(), picture.size()) << name;
        // The three channels differ, so red and blue changed over would show. The picture is one
        // flat colour, which comes back exactly even from the JPEG.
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
    // Each pixel is six hex digits: 200, 100, 50 is c8, 64, 32, and the next pixel follows without
    // a gap.
    EXPECT_THAT(eps, testing::HasSubstr("colorimage\nc86432c86432"));

    const Result<> gif = SaveImageFile(picture, profile / "f.gif", quality);
    ASSERT_FALSE(gif);
    EXPECT_EQ(gif.error().text, GetMsg(msg::ImageNotWritten));
}

// What another program's reader says of a file: tiffinfo and identify.
std::string Said(const std::string& command) {
    std::string output;
    // Error output is joined to the normal output, so a tool that is not installed shows its
    // message in the failed check.
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

// Columns of one pixel, black and white, as a hatch drawn at one pixel's spacing would be.
QImage Stripes() {
    QImage picture(64, 48, QImage::Format_RGB32);
    // Even columns are white and odd ones black; the pixel checks further down rely on this.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, y, x % 2 ? Qt::black : Qt::white);
    return picture;
}

TEST(SaveImageFile, WritesTiffInEachCompressionAnInterlacedPngAndASmoothedJpeg) {
    const FreshProfile profile;
    ImageQuality quality = LoadImageQuality(QualitySet::High);
    // The three fax schemes store one bit for a sample and the others eight. The word from the
    // settings and the scheme named by tiffinfo are not always the same, as with CCITT and CCITT
    // RLE.
    for (const auto& [word, scheme, bits] : {std::tuple{"None", "None", 8},
                                             {"CCITT", "CCITT RLE", 1},
                                             {"FaxCCITT3", "CCITT Group 3", 1},
                                             {"FaxCCITT4", "CCITT Group 4", 1},
                                             {"LZW", "LZW", 8},
                                             {"PackBits", "PackBits", 8}}) {
        quality.tiff = TiffCompressionOf(word);
        const FilePath file = profile / (std::string(word) + ".tif");
        ASSERT_TRUE(SaveImageFile(Stripes(), file, quality)) << word;
        const std::string info = Said("tiffinfo " + file.native());
        EXPECT_THAT(info, HasSubstr("Compression Scheme: " + std::string(scheme))) << info;
        EXPECT_THAT(info, HasSubstr("Bits/Sample: " + std::to_string(bits))) << info;
        EXPECT_THAT(info, HasSubstr("Image Width: 64 Image Length: 48")) << info;
    }

    for (const bool interlaced : {true, false}) {
        quality.pngInterlace = interlaced;
        const FilePath file = profile / (interlaced ? "interlaced.png" : "plain.png");
        ASSERT_TRUE(SaveImageFile(Stripes(), file, quality));
        EXPECT_EQ(Said("identify -format %[interlace] " + file.native()), interlaced ? "PNG" : "None");
        // Column 1 is odd, so it must be black. Reading it back shows that the order of rows in an
        // interlaced file does not disturb the picture.
        EXPECT_EQ(QImage(QString::fromStdString(file.native())).pixelColor(1, 5), QColor(Qt::black));
    }

    // Smoothing blurs the stripes before they are compressed: the smoothed picture comes back greyer.
    quality.jpegQuality = 100;
    // Measures what is left of the step between a white column, 30, and its black neighbour, 31.
    // Lightness runs from 0 to 255, so untouched stripes give close to 255. It changes quality in
    // place, and the JPEG quality must already be 100 so that smoothing is the one thing that
    // differs between the two calls.
    const auto contrast = [&](int smoothing) {
        quality.jpegSmoothing = smoothing;
        const FilePath file = profile / ("smoothed" + std::to_string(smoothing) + ".jpg");
        EXPECT_TRUE(SaveImageFile(Stripes(), file, quality));
        // The quality found in the file must stay 100, or a loss of contrast could come from the
        // compression instead.
        EXPECT_EQ(Said("identify -format %Q " + file.native()), "100");
        const QImage back(QString::fromStdString(file.native()));
        return std::abs(back.pixelColor(30, 24).lightness() - back.pixelColor(31, 24).lightness());
    };
    const int sharp = contrast(0);
    const int smoothed = contrast(100);
    EXPECT_GT(sharp, 200);
    EXPECT_LT(smoothed, sharp - 50);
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
    // The folder has to exist before SaveToFile, since a picture is not written into a folder that
    // is missing. The chooser's bare "front" then takes this folder and the extension png.
    ASSERT_TRUE(ForceDirs(profile / "views"));
    ASSERT_TRUE(dialog.Execute());
    ASSERT_TRUE(dialog.SaveToFile(AskUser::Yes, AskUser::Yes));
    EXPECT_EQ(dialog.FileName(), profile / "views/front.png");
    EXPECT_TRUE(FileExists(profile / "views/front.png"));

    BoxRecorder boxes{Button::No};
    // Plain text in place of a picture acts as a marker: if it is still there after the refusal,
    // nothing was written over it.
    ASSERT_TRUE(WriteFile(profile / "views/front.png", "kept"));
    EXPECT_FALSE(dialog.SaveToFile(AskUser::Yes, AskUser::Yes));
    EXPECT_EQ(ReadFile(profile / "views/front.png").value_or(""), "kept");
    EXPECT_THAT(boxes.Texts(), testing::ElementsAre(GetMsg(msg::TheFile) + "front.png" + GetMsg(msg::IsThereAlready) +
                                                    "\n" + GetMsg(msg::ReplaceIt)));
    // The first argument governs the question before replacing. With No the picture is written
    // over the marker, although the recorder was given No as its answer.
    EXPECT_TRUE(dialog.SaveToFile(AskUser::No, AskUser::Yes));
    EXPECT_NE(ReadFile(profile / "views/front.png").value_or(""), "kept");
}

// A picture that cannot be written is refused with its name, spelt in the code page, and the system's reason.
TEST(TImageSaveDialog, NamesThePictureItCannotWriteAndWhy) {
    const FreshProfile profile;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    TImageSaveDialog dialog = TImageSaveDialog::CreateForBitmap(picture);
    // The folder is never created, so the write fails with "no such file or directory". Its ü is
    // two bytes of UTF-8 in the path, C3 BC, but must appear in the message as the single byte FC.
    const FilePath name = profile / "Entw\xC3\xBCrfe" / "front.png";
    const ScopedFileChooser chooser([&name](const FileRequest&) { return FileChoice{{name}}; });
    ASSERT_TRUE(dialog.Execute());
    const BoxRecorder boxes{Button::Yes};
    EXPECT_FALSE(dialog.SaveToFile(AskUser::Yes, AskUser::Yes));
    // No file of that name exists, so there is no question about replacing, and the one box is the
    // refusal.
    ASSERT_THAT(boxes.Texts(), testing::SizeIs(1));
    EXPECT_THAT(boxes.Texts().front(), testing::StartsWith(GetMsg(msg::CannotWriteFile)));
    EXPECT_THAT(boxes.Texts().front(), testing::HasSubstr("Entw\xFCrfe/front.png"));
    EXPECT_THAT(boxes.Texts().front(),
                testing::HasSubstr(std::make_error_code(std::errc::no_such_file_or_directory).message()));
    // A failed save must not leave a file behind under the chosen name.
    EXPECT_FALSE(FileExists(name));
}

}  // namespace
}  // namespace zk::test
