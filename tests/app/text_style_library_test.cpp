#include "base/files/file_system.h"
#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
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

TEST(TextStyleLibrary, KeepsUsesShowsAndDeletesNamedLettering) {
    Driver app;
    app.Press("Text").Press("Text Styles");
    EXPECT_EQ(app.MessageLine(), "Make a new, empty text style library?");
    app.Press("Yes");
    EXPECT_TRUE(FileExists(StyleFileName()));

    Settings().size = 144;
    Settings().lineFactor = 1.5;
    app.Press("Keep Style").Type("Labels");
    EXPECT_THAT(Kept(), ElementsAre("*Labels"));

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

    app.Press("Show Style").Press("LABELS");
    EXPECT_THAT(app.ErrorLine(), AllOf(HasSubstr("Line spacing: 1"), HasSubstr("ROMANS")));
    app.Key("Shift+F10");

    app.Press("Use Style").Type("Titles");
    EXPECT_EQ(app.ErrorLine(), "There is no \"Titles\" text style. Nothing was changed.");
    app.Key("Shift+F10");

    app.Press("Delete Style").Press("LABELS");
    EXPECT_THAT(Kept(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
