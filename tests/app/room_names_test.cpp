// Room names and notes as an architect writes them, and what the files that go out make of them.
#include "base/text/code_page.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// What a text must keep on its way through a file. The strings are copies, since the drawing they
// come from is closed before the comparison.
struct Written {
    std::string content;
    Point at;
    double size;
    double angle;
    double aspect;
    double slant;
    TTextFlags flags;
    std::string font;
};

std::vector<Written> Texts(const Driver& app) {
    std::vector<Written> texts;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind != EntityKind::Text) continue;
        texts.push_back({std::string(ent.text.content.string), ent.text.position, ent.text.size, ent.text.angle,
                         ent.text.aspect, ent.text.slant, ent.text.flags, std::string(ent.text.fontName)});
    }
    return texts;
}

// Leaves four texts, in this order: LIVING; the two typed lines CAFÉ ±2° and m² Straße ø, centred
// on the middle; and BEDROOM, right and top, at 30 degrees. A setting holds for the picks after
// it, so the size counts for all four and the angle, set last, for BEDROOM alone.
void WriteRoomNames(Driver& app) {
    app.Press("Text").Press("Text Size").Press("1'-0\"").Key("Enter");
    app.Pick({100, 100}).Type("LIVING").Press("Exit");
    app.Press("Justification").Press("Centre").Press("Middle").Press("Exit");
    app.Pick({100, 200}).Type(FromUtf8("CAFÉ ±2°")).Type(FromUtf8("m² Straße ø")).Press("Exit");
    app.Press("Justification").Press("Right").Press("Top").Press("Exit");
    app.Press("Text Angle").Type("30");
    app.Pick({100, 300}).Type("BEDROOM").Press("Exit").Key("Ctrl+C");
}

TEST(RoomNames, ComeBackFromDxfAsTheyWereWritten) {
    Driver app;
    WriteRoomNames(app);
    const std::vector<Written> written = Texts(app);
    ASSERT_THAT(written, SizeIs(4));
    const FilePath file = app.PathOf("names.dxf");
    // Answering No closes the drawing without saving it, so what is read next comes from the DXF
    // file.
    app.Export(file).Answer(Button::No).Close();
    app.Open(file);
    const std::vector<Written> read = Texts(app);
    // Asserted, because the loop uses one index for both lists.
    ASSERT_THAT(read, SizeIs(written.size()));
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(written[i].content);
        EXPECT_EQ(read[i].content, written[i].content);
        EXPECT_NEAR(vec_len(read[i].at - written[i].at), 0, 1e-6);
        EXPECT_NEAR(read[i].size, written[i].size, 1e-6);
        EXPECT_NEAR(read[i].angle, written[i].angle, 1e-9);
        EXPECT_NEAR(read[i].aspect, written[i].aspect, 1e-6);
        EXPECT_NEAR(read[i].slant, written[i].slant, 1e-6);
        EXPECT_EQ(read[i].flags, written[i].flags);
        // The name of a font may come back in other capitals, as long as it is the same name.
        EXPECT_TRUE(EqualNoCase(read[i].font, written[i].font)) << read[i].font;
    }
}

TEST(RoomNames, KeepEveryStrokeFontThroughDxf) {
    for (const char* font : {"ItalicC", "RomanC", "RomanD", "RomanS", "RomanT", "ScriptS"}) {
        SCOPED_TRACE(font);
        // A new Driver for each font, so that no text setting carries over from the font before.
        Driver app;
        app.Press("Text");
        app.InDialog([&](OpenDialog& dialog) {
            dialog.Set("Font", font).Set("Height", "1.0").Set("Width factor", "0.8").Set("Slant", "15");
        });
        app.Press("Font");
        app.Pick({100, 100}).Type("HALL").Press("Exit").Key("Ctrl+C");
        // Read back from the drawing, so the checks do not depend on how the window's 1.0, 0.8 and
        // 15 are stored.
        const std::vector<Written> written = Texts(app);
        const FilePath file = app.PathOf("hall.dxf");
        app.Export(file).Answer(Button::No).Close();
        app.Open(file);
        const std::vector<Written> read = Texts(app);
        ASSERT_THAT(read, SizeIs(1));
        EXPECT_TRUE(EqualNoCase(read[0].font, written[0].font)) << read[0].font;
        EXPECT_NEAR(read[0].size, written[0].size, 1e-6);
        EXPECT_NEAR(read[0].aspect, written[0].aspect, 1e-6);
        EXPECT_NEAR(read[0].slant, written[0].slant, 1e-6);
    }
}

TEST(RoomNames, KeepTheirTrueTypeFamilyThroughDxf) {
    Driver app;
    app.Press("Text");
    app.InDialog([](OpenDialog& dialog) { dialog.Click("All").Set("Font", "Liberation Serif"); });
    app.Press("Font");
    app.Pick({100, 100}).Type("KITCHEN").Press("Exit").Key("Ctrl+C");
    const FilePath file = app.PathOf("kitchen.dxf");
    app.Export(file).Answer(Button::No).Close();
    app.Open(file);  // its style names the font file "liberation serif.ttf"
    const std::vector<TEntityRec> read = app.Entities();
    ASSERT_THAT(read, SizeIs(1));
    EXPECT_TRUE(read[0].text.trueType);
    // Compared exactly, unlike the stroke fonts: the family has to be found again from the lower
    // case file name, without its .ttf and with its capitals.
    EXPECT_EQ(std::string(read[0].text.fontName), "Liberation Serif");
}

}  // namespace
}  // namespace zk::test
