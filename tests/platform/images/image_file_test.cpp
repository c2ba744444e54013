/*
 * Runs the PCX decoder on small files put together in memory, and the general image reader on
 * files in a temporary folder. Pcx builds the PCX files for both, and ColoursOf strips the opacity
 * bits so that the results compare with plain RGB literals.
 */
#include "platform/images/image_file.h"

#include <gmock/gmock.h>

#include <QImage>

#include "platform/images/pcx.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

// Three pixels in one row, packed in runs. Of its sixteen colours, number n is the grey n.
std::string Pcx(char bitsPerPlane, char planes, char bytesPerLine, const std::string& data) {
    std::string header(128, 0);
    header.replace(0, 4, {10, 5, 1, bitsPerPlane});
    // The last column is 2 and the first stays 0, which makes three columns; first and last row
    // both stay 0.
    header[8] = 2;
    for (int i = 0; i < 48; ++i) header[16 + i] = static_cast<char>(i / 3);
    header[65] = planes;
    header[66] = bytesPerLine;
    return header + data;
}

std::vector<Pixel> ColoursOf(const Image& image) {
    std::vector<Pixel> colours;
    for (const Pixel pixel : image.Pixels()) colours.push_back(pixel & ~OpaqueBits);
    return colours;
}

TEST(Pcx, ReadsEveryLayout) {
    const std::string palette = "\x0C\0\0\0\x11\x22\x33"s + std::string(762, 0);
    // With four planes, each gives one bit of the colour number: the first pixel is set in the
    // first and last plane, so 1 + 8 = 9. With three, the run of four FF fills the red line and
    // goes on into green.
    const std::vector<std::pair<std::string, std::vector<Pixel>>> cases{
        {Pcx(1, 1, 2, "\xA0\0"s), {0xFFFFFF, 0, 0xFFFFFF}},
        {Pcx(1, 4, 1, "\x80\x40\x20\xA0"), {0x090909, 0x020202, 0x0C0C0C}},
        {Pcx(4, 1, 2, "\x12\x30"), {0x010101, 0x020202, 0x030303}},
        {Pcx(8, 1, 4, "\xC2\x01\xC2\0"s + palette), {0x112233, 0x112233, 0}},
        {Pcx(8, 3, 3, "\xC4\xFF\xC4\x00\x07"s), {0xFFFF00, 0xFF0000, 0xFF0007}},
    };
    for (const auto& [file, colours] : cases) EXPECT_EQ(ColoursOf(DecodePcx(file).value()), colours);
}

TEST(Pcx, RefusesWhatDoesNotAddUp) {
    EXPECT_FALSE(DecodePcx(Pcx(8, 1, 4, "\x01\xC3")));
    EXPECT_FALSE(DecodePcx(Pcx(8, 1, 2, "\x01\x02\x03")));
    EXPECT_FALSE(DecodePcx(Pcx(0, 1, 2, "\x01\x02")));
}

TEST(ImageFile, GoesByContentAndSaysWhatIsWrong) {
    const test::TempDir folder;
    QImage clear(2, 1, QImage::Format_ARGB32);
    clear.setPixel(0, 0, 0xFF102030);
    clear.setPixel(1, 0, 0);
    ASSERT_TRUE(clear.save((folder / "photo.jpg").c_str(), "png"));
    // PNG content under a .jpg name, asked for in capitals, is still read, and the transparent
    // pixel comes out white.
    EXPECT_THAT(ColoursOf(*ReadImage(folder / "PHOTO.JPG")), ElementsAre(0x102030, 0xFFFFFF));
    EXPECT_EQ(GetImageSize(folder / "photo.jpg"), (ImageSize{2, 1}));
    EXPECT_EQ(GetImageSize(folder.Write("scan.pcx", Pcx(4, 1, 2, "\x12\x30"))), (ImageSize{3, 1}));

    EXPECT_EQ(ReadImage(folder / "gone.png").error(), ImageTrouble::Missing);
    EXPECT_EQ(ReadImage(folder.Write("notes.bmp", "no picture")).error(), ImageTrouble::Unreadable);
}

}  // namespace
}  // namespace zk
