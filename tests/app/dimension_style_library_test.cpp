// The library of named dimension styles, worked from the style files of the linear command and from the Create menu:
// created when there is none, saved to under a name with a description, loaded from, overwritten and deleted from.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "dims/styles/style_library.h"
#include "driver/driver.h"
#include "engine/machine/machine.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/failing_files.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Inch = 32;  // drawing units

std::string LibraryText() { return ReadFile(DimStyleLibraryFile()).value_or("(unreadable)"); }

std::vector<StyleBlock> Library() { return ParseDimStyleLibrary(LibraryText()); }

DimensionVars& Dims() { return CurrentDrawing().Vars().dims; }

class StyleLibrary : public Test {
protected:
    StyleLibrary() { std::filesystem::remove(DimStyleLibraryFile()); }

    // The dimension menu's linear command, in its style files.
    void ToStyleFiles() { app.Press("Utility").Press("Dimensions").Press("Linear").Press("Style Files"); }

    void TextSize(const std::string& typed) {
        app.Key("Shift+F10");  // back to the linear command's first prompt
        app.Press("Dimension Text").Press("Text Size").Type(typed).Key("Shift+F10");
        app.Press("Style Files");
    }

    Driver app;
};

TEST_F(StyleLibrary, IsCreatedSavedToLoadedFromAndOverwritten) {
    ToStyleFiles();
    EXPECT_EQ(app.MessageLine(),
              "Load the dimension settings from a style file, save them in one, or open the style library.");
    app.Press("Style Library");
    EXPECT_EQ(app.ErrorLine(), "There is no dimension style library yet.");
    app.Press("No");
    EXPECT_EQ(app.MenuTitle(), "Style Files");
    EXPECT_FALSE(std::filesystem::exists(DimStyleLibraryFile()));

    app.Press("Style Library").Press("Yes");
    EXPECT_EQ(app.ErrorLine(), "The dimension style library has been created.");
    EXPECT_EQ(LibraryText(), "");
    app.Key("Shift+F10");

    TextSize("9\"");
    app.Press("Style Library").Press("Save Style").Type("arch").Type("Plans at 1:50");
    EXPECT_EQ(app.ErrorLine(), "Style saved in the library: ARCH");
    ASSERT_THAT(Library(), SizeIs(1));
    const StyleBlock saved = Library()[0];
    EXPECT_THAT(saved.lines, SizeIs(StyleBlockLines));
    EXPECT_EQ(saved.lines[0], "*ARCH");
    EXPECT_EQ(saved.lines[1], "Plans at 1:50");
    app.Press("Save Style").Type("site").Type("Site plans");
    ASSERT_THAT(StyleNames(Library()), ElementsAre("ARCH", "SITE"));  // in the order of their names
    const StyleBlock site = Library()[1];

    // Loaded by its key, or by its name typed in any case.
    app.Key("Shift+F10");
    TextSize("3\"");
    app.Press("Style Library").Press("Load Style");
    EXPECT_EQ(app.Caption(1), "ARCH");
    EXPECT_EQ(app.Caption(2), "SITE");
    CurrentDrawing().Vars().text.font = "Simplex";
    app.Press("ARCH");
    EXPECT_NEAR(Dims().text.size, 9 * Inch, 1e-9);
    EXPECT_EQ(Dims().styleDescription, "Plans at 1:50");
    EXPECT_EQ(CurrentDrawing().Vars().text.font, "Simplex");  // the font of texts is not the library's
    EXPECT_EQ(app.ErrorLine(), "Style in force: Plans at 1:50");
    Dims().text.size = 1;
    app.Press("Load Style").Type("Arch");
    EXPECT_NEAR(Dims().text.size, 9 * Inch, 1e-9);
    app.Press("Load Style").Type("none");
    EXPECT_EQ(app.ErrorLine(), "none is not a style of dimstyle.lib. Type another name, or choose one.");
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Style Library");

    // No keeps the old block and asks for another name; Yes puts the settings in force in its place.
    app.Key("Shift+F10");
    TextSize("5\"");
    app.Press("Style Library").Press("Save Style").Type("Arch");
    EXPECT_EQ(app.ErrorLine(), "The library already holds a style ARCH.");
    app.Press("No");
    EXPECT_EQ(app.MenuTitle(), "Save Style");
    app.Type("ARCH").Press("Yes");
    EXPECT_EQ(app.MenuTitle(), "Style Library");
    const std::vector<StyleBlock> after = Library();
    ASSERT_THAT(StyleNames(after), ElementsAre("ARCH", "SITE"));
    TDrawingVars loaded;
    TakeStyle(loaded, after[0]);
    EXPECT_NEAR(loaded.dims.text.size, 5 * Inch, 1e-9);
    EXPECT_EQ(loaded.dims.styleDescription, "Plans at 1:50");
    EXPECT_EQ(after[1].lines, site.lines);
}

TEST_F(StyleLibrary, DeletesAStyleAndLeavesAnEmptyFileAfterTheLast) {
    ToStyleFiles();
    app.Press("Style Library").Press("Yes");
    app.Press("Save Style").Type("one").Type("First");
    app.Press("Save Style").Type("two").Type("Second");
    app.Press("Delete Style").Press("ONE");
    EXPECT_EQ(app.ErrorLine(), "Style deleted from the library: ONE");
    EXPECT_THAT(StyleNames(Library()), ElementsAre("TWO"));
    EXPECT_EQ(app.Caption(1), "TWO");  // the list is read again, for the next one
    app.Type("two");
    EXPECT_EQ(LibraryText(), "");
    EXPECT_TRUE(std::filesystem::exists(DimStyleLibraryFile()));
}

// Fifteen names to a page; a library that holds more than sixteen styles takes no further one.
TEST_F(StyleLibrary, PagesItsNamesAndRefusesAStyleWhenFull) {
    TDrawingVars settings;
    std::vector<StyleBlock> blocks;
    for (int n = 0; n < 17; ++n) blocks.push_back(StyleOfSettings(settings, fmt::format("S{:02}", n), "Style"));
    const std::vector<StyleBlock> sixteen(blocks.begin(), blocks.begin() + 16);
    ASSERT_TRUE(WriteStyleLibrary(DimStyleLibraryFile(), sixteen));
    ToStyleFiles();
    app.Press("Style Library").Press("Load Style");
    EXPECT_EQ(app.Caption(15), "S14");
    app.Press("Scroll Forward");
    EXPECT_EQ(app.Caption(1), "S15");
    EXPECT_EQ(app.Caption(2), "");
    app.Press("Scroll Back");
    EXPECT_EQ(app.Caption(1), "S00");
    app.Key("Shift+F10");

    ASSERT_TRUE(WriteStyleLibrary(DimStyleLibraryFile(), blocks));
    const std::string full = LibraryText();
    app.Press("Save Style").Type("extra").Type("One too many");
    EXPECT_EQ(app.ErrorLine(), "The library holds as many styles as it can. Delete one first. Nothing was saved.");
    EXPECT_EQ(LibraryText(), full);
}

// Ctrl+C, Escape at the description or Exit at a name leave the library as it was; and the coordinate
// bar, which a load may hold, comes back whichever way the library is left.
TEST_F(StyleLibrary, AnAbortChangesNothing) {
    ToStyleFiles();
    app.Press("Style Library").Press("Yes");
    app.Press("Save Style").Type("arch").Type("Plans");
    const std::string before = LibraryText();
    const int bar = CurrentDrawing().Vars().input.coordinateMode;

    app.Press("Save Style").Type("new").Key("Escape");
    EXPECT_EQ(app.MessageLine(), "Type a description of the style: ");  // asked again
    EXPECT_EQ(LibraryText(), before);
    CurrentMachine().AbortToRoot();
    app.Settle();

    ToStyleFiles();
    app.Press("Style Library").Press("Save Style").Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Style Library");
    app.Press("Load, Hold Bar");
    EXPECT_EQ(CurrentDrawing().Vars().input.coordinateMode, bar);  // held only once a style is loaded
    app.Press("ARCH");
    EXPECT_EQ(CurrentDrawing().Vars().input.coordinateMode, 0);
    app.Key("Ctrl+C");
    EXPECT_EQ(app.MenuTitle(), "Edit");
    EXPECT_EQ(CurrentDrawing().Vars().input.coordinateMode, bar);
    EXPECT_EQ(LibraryText(), before);
}

// Lines that are not what they should be leave their settings alone; a library that cannot be read is named.
TEST_F(StyleLibrary, TakesWhatADamagedLibraryHolds) {
    Dims().text.size = 7;
    Dims().lines.extension = 3;
    ASSERT_TRUE(WriteFile(DimStyleLibraryFile(),
                          "stray line\r\n*BROKEN,old\r\nDamaged\r\n\r\nyes\r\n\x01\x02\r\n*SHORT\r\nShort\r\nRomans\r\n"
                          "1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n2\r\n2\r\nnot a number\r\n"));
    ToStyleFiles();
    app.Press("Style Library").Press("Load Style").Type("broken");
    EXPECT_EQ(Dims().styleDescription, "Damaged");
    EXPECT_EQ(Dims().text.size, 7);
    app.Press("Load Style").Type("short");
    EXPECT_EQ(Dims().styleDescription, "Short");
    EXPECT_EQ(Dims().lines.firstOffset, 2);
    EXPECT_EQ(Dims().lines.extension, 3);  // "not a number"
    EXPECT_EQ(Dims().text.size, 7);        // beyond the end of the block

    app.Key("Shift+F10");
    const std::string before = LibraryText();
    {
        const FailingFiles files(1);
        app.Press("Style Library");
    }
    EXPECT_EQ(app.MenuTitle(), "Style Files");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("dimstyle.lib"));
    EXPECT_EQ(LibraryText(), before);
}

// However a save fails, the library is either the old one or the new one, and the failure is said.
TEST_F(StyleLibrary, IsReplacedWholeOrNotAtAll) {
    ToStyleFiles();
    app.Press("Style Library").Press("Yes");
    app.Press("Save Style").Type("arch").Type("Plans");
    const std::string old = LibraryText();
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        app.Press("Save Style").Type("site");
        bool struck = false;
        {
            const FailingFiles files(n);
            app.Type("Site plans");
            struck = files.Struck();
        }
        const std::string now = LibraryText();
        const std::vector<std::string> names = StyleNames(Library());
        const bool whole = now == old || names == std::vector<std::string>{"ARCH", "SITE"};
        EXPECT_TRUE(whole) << now;
        if (now == old) {
            EXPECT_THAT(app.ErrorLine(), HasSubstr("dimstyle.lib"));
        } else {
            app.Press("Delete Style").Press("SITE").Key("Shift+F10");
        }
        if (!struck) break;
    }
    const auto leftOver =
        std::ranges::count_if(std::filesystem::directory_iterator(DimStyleLibraryFile().parent_path()),
                              [](const auto& entry) { return entry.path().extension() == ".tmp"; });
    EXPECT_EQ(leftOver, 0);
}

// Create > Dimensions > Style Library starts it over the command in progress.
TEST_F(StyleLibrary, OpensFromTheCreateMenu) {
    app.Menu("mDimStyleLibrary");
    EXPECT_EQ(app.ErrorLine(), "There is no dimension style library yet.");
    app.Press("Yes");
    EXPECT_EQ(app.MenuTitle(), "Style Library");
    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), "Edit");
}

}  // namespace
}  // namespace zk::test
