/*
 * Checks how a file is turned into something to preview, and how the pane reads a picture while
 * staying open to Esc. PreviewSourceOf yields a path, a colour or nothing, and the tests look at
 * which of the three it holds. The profile is made anew for each test, so files and settings
 * written by one do not change the choice in another. The pane test reads one large picture three
 * times: to the end, stopped by Esc, and to the end again.
 */
#include "widgets/file_preview.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <algorithm>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "support/fresh_profile.h"
#include "support/test_desktop.h"
#include "widgets/conversions.h"

namespace zk::test {
namespace {

TEST(PreviewSize, ShrinksOnlyWhatDoesNotFitTheSquare) {
    // The longer side sets the scale: 400 becomes 150, so 200 becomes 75.
    EXPECT_EQ(PreviewSize({400, 200}, 150), QSize(150, 75));
    EXPECT_EQ(PreviewSize({100, 300}, 150), QSize(50, 150));
    EXPECT_EQ(PreviewSize({156, 120}, 150), QSize(156, 120));  // within the six pixels of slack
    EXPECT_EQ(PreviewSize({20, 10}, 150), QSize(20, 10));
}

class PreviewSourceTest : public testing::Test {
protected:
    FilePath Picture(const std::string& name) const {
        const FilePath file = profile / name;
        // Qt takes the format from the suffix. The pixels are left unset, since the tests using
        // this look at which path is chosen and not at the picture.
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
    // The bitmap is made before the PNG so that it is first found alone. Once plan.png exists it
    // is preferred.
    const FilePath bitmap = Picture("plan.BMP");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(plan)), bitmap);
    const FilePath companion = Picture("plan.png");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(plan)), companion);

    // A 3D object would be shown by a viewer that is not there, and never by a picture beside it.
    const FilePath object = profile.Write("plan.o2c", "");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(object)));

    // The setting is trimmed and given its dot. There is no plan.gif, so the choice falls back to
    // the bitmap, even though plan.png is still there.
    Write_Ini_String("File Dialog", "Extension", " gif ");
    EXPECT_EQ(CompanionImageExtension(), ".gif");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(plan)), bitmap);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(profile / "gone.qaf")));
}

TEST_F(PreviewSourceTest, ShowsAMaterialsTextureOrElseItsColour) {
    // Name leads to the section that holds the texture. The leading "<" is resolved to the texture
    // base folder, and the backslash becomes a slash.
    const FilePath oak = profile.Write("oak.ini", "[Material]\nName=Oak\n[Oak]\nTesttextur=<wood\\oak.jpg\n");
    EXPECT_EQ(std::get<FilePath>(PreviewSourceOf(oak)), GetPathDir(PathEntry::TextureBase) / "wood/oak.jpg");

    // Channels are fractions of one: 1 gives 255, 0.5 gives 127.5 and rounds to 128, and the blue
    // that is left out counts as 0.
    const FilePath red = profile.Write("red.ini", "[Material]\nName=Red\n[Red]\nRGBDiffus=1, 0.5\n");
    EXPECT_EQ(std::get<Rgb>(PreviewSourceOf(red)), (Rgb{255, 128, 0}));

    // Name points to a section that the file does not have, so there is neither texture nor
    // colour.
    const FilePath lost = profile.Write("lost.ini", "[Material]\nName=Elsewhere\n");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PreviewSourceOf(lost)));
}

// Noise, which compresses badly, so that the file is large and is read in many pieces.
FilePath LargePicture(const FilePath& file) {
    QImage noise(1200, 900, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(noise.scanLine(y));
        // Unsigned arithmetic wraps, and the fixed start gives the same noise on each run. The top
        // byte is set because Format_RGB32 expects it to be 0xFF; state itself keeps its unmasked
        // value.
        for (int x = 0; x < noise.width(); ++x) row[x] = (state = state * 1664525 + 1013904223) | 0xFF000000;
    }
    noise.save(ToQtName(file));
    return file;
}

TEST_F(PreviewSourceTest, ShowsHowFarAPictureIsReadAndStopsTheReadOnEscapeLeavingNothingShown) {
    const TestDesktop desktop;
    const FilePath survey = LargePicture(profile / "survey.png");
    TPreviewPane pane;
    auto* bar = pane.findChild<QProgressBar*>("FProgressBar");
    ASSERT_NE(bar, nullptr);
    std::vector<int> seen;
    QMetaObject::Connection watching = QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        // The pane is never shown here, so isVisible alone would miss the bar. isHidden turns
        // false as soon as the bar itself is told to show.
        if (bar->isVisible() || !bar->isHidden()) seen.push_back(value);
    });
    pane.UpdatePreview(ToQtName(survey));
    QObject::disconnect(watching);
    EXPECT_FALSE(pane.Picture().isNull());
    EXPECT_LE(pane.Picture().width(), 156);  // shrunk to the pane, in its proportions
    EXPECT_NEAR(double(pane.Picture().width()) / pane.Picture().height(), 4.0 / 3, 0.02);
    EXPECT_GT(seen.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_TRUE(bar->isHidden());

    // Esc comes while the picture is read: it stops the read, and the dialog stays open.
    bool dialogHeard = false;
    // A filter sees an event before the pane does, so heard would be set by a key press delivered
    // to the pane in the usual way.
    struct : QObject {
        bool* heard;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) *heard = true;
            return false;
        }
    } dialog;
    dialog.heard = &dialogHeard;
    pane.installEventFilter(&dialog);
    // Posted rather than sent, the key waits in the queue until events are processed during the
    // read. The queue owns the event and deletes it.
    QCoreApplication::postEvent(&pane, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    pane.UpdatePreview(ToQtName(survey));
    EXPECT_TRUE(pane.Picture().isNull());
    EXPECT_FALSE(dialogHeard);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_TRUE(pane.findChild<QPushButton*>("BtnCancelLoadDIB")->isHidden());

    // The next picture is read again in full.
    pane.UpdatePreview(ToQtName(survey));
    EXPECT_FALSE(pane.Picture().isNull());
}

}  // namespace
}  // namespace zk::test
