#include <filesystem>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "text/styles/style_library.h"

namespace zk::test {
namespace {

using namespace testing;

TextVars& Settings() { return CurrentDrawing().Vars().text; }

std::vector<std::string> Kept() {
    std::vector<std::string> names;
    for (const LibraryStyle& style : ParseTextStyleLibrary(ReadFile(StyleFileName()).value_or({})))
        names.push_back(style.nameLine);
    return names;
}

// Without the library that the program comes with.
void NoLibrary() { std::filesystem::remove(StyleFileName()); }

TEST(TextStyleLibrary, KeepsUsesShowsAndDeletesNamedLettering) {
    Driver app;
    NoLibrary();
    app.Press("Text").Press("Text Styles");
    EXPECT_EQ(app.MessageLine(), "Make a new, empty text style library?");
    app.Press("Yes");
    EXPECT_TRUE(FileExists(StyleFileName()));

    Settings().size = 144;
    Settings().lineFactor = 1.5;
    app.Press("Keep Style").Type("Labels");
    EXPECT_THAT(Kept(), ElementsAre("*Labels"));
    EXPECT_EQ(app.ErrorLine(), "The current lettering was kept in the library as the text style: Labels");

    Settings().size = 48;
    Settings().lineFactor = 1;
    app.Press("Use Style").Press("Labels");
    EXPECT_EQ(Settings().size, 144);
    EXPECT_EQ(Settings().lineFactor, 1.5);

    // Keeping it again under the same name in other letters asks first, and replaces it.
    Settings().size = 96;
    app.Press("Keep Style").Type("LABELS");
    EXPECT_EQ(app.MessageLine(), "Replace it with the current lettering?");
    app.Press("Yes");
    EXPECT_THAT(Kept(), ElementsAre("*LABELS"));
    // The warning that the name was taken is answered, and gone.
    EXPECT_EQ(app.ErrorLine(), "The current lettering was kept in the library as the text style: LABELS");

    app.Press("Show Style").Press("LABELS");
    EXPECT_THAT(app.ErrorLine(), AllOf(HasSubstr("Line spacing: 1"), HasSubstr("ROMANS")));
    app.Key("Shift+F10");

    app.Press("Use Style").Type("Titles");
    EXPECT_EQ(app.ErrorLine(), "There is no \"Titles\" text style. Nothing was changed.");
    app.Key("Shift+F10");

    app.Press("Delete Style").Press("LABELS");
    EXPECT_THAT(Kept(), IsEmpty());
}

constexpr double Inch = 32;  // drawing units

// The entry of the scale list at that many drawing inches to an inch of paper.
int ScaleIndex(double enlargement) {
    const ScaleList& scales = CurrentDrawing().Vars().lists.scales;
    for (int index = 1; index <= scales.count; ++index) {
        if (std::abs(scales.entries[index - 1].factor - enlargement * Inch) < 1e-9) return index;
    }
    ADD_FAILURE() << "no scale 1:" << enlargement;
    return 0;
}

TEST(TextStyleLibrary, KeepsAndUsesASizeOnPaperByTheFactorsOfTheScaleList) {
    Driver app;
    NoLibrary();
    TextVars& text = Settings();
    SetPlotScaleIndex(CurrentDrawing(), ScaleIndex(48));
    app.Press("Text").Press("Text Styles");
    EXPECT_EQ(app.ErrorLine(), "There is no text style library yet.");
    app.Press("Yes");
    text.sizeOnPaper = true;
    text.size = 4;
    app.Press("Keep Style").Type("notes");
    const std::vector<LibraryStyle> kept = ParseTextStyleLibrary(ReadFile(StyleFileName()).value_or(""));
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_EQ(ReadStyleRecord(kept[0]).scaleFactor, 48 * Inch);

    // Kept at 1:24 and used at 1:48, the size on paper stays and the size in the drawing doubles.
    ASSERT_TRUE(WriteFile(StyleFileName(), "*TITLES\r\n6\r\n0\r\n1\r\n0\r\n1\r\n1\r\nRomanS\r\n1\r\n768\r\n"));
    app.Key("Shift+F10").Press("Text Styles").Press("Use Style").Press("TITLES");
    EXPECT_NEAR(text.size, 12, 1e-9);
    EXPECT_TRUE(text.sizeOnPaper);
}

}  // namespace
}  // namespace zk::test
