/*
 * Tests the library of text styles as text and as a list: parsing and writing its file, finding a
 * style by name, adding or replacing one within the capacity, and rescaling a stored size. Styles
 * go through the list functions by value, so each test builds its own list and compares the one it
 * gets back.
 */
#include "text/styles/style_library.h"

#include <gmock/gmock.h>

#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

class StyleLibrary : FreshProfile, public Test {};

// Fills in the settings that the tests do not look at, so that a call states just the name, kind
// or size it is about.
LibraryStyle Style(std::string name, FontKind kind = FontKind::Shx, double size = 96) {
    return MakeLibraryStyle(name, kind, {.size = size, .font = "RomanS", .onPaper = false});
}

std::vector<std::string> NameLines(const std::vector<LibraryStyle>& styles) {
    std::vector<std::string> lines;
    for (const LibraryStyle& style : styles) lines.push_back(style.nameLine);
    return lines;
}

TEST_F(StyleLibrary, ReadsItsEntriesAndFindsThemByTheNameBeforeAComma) {
    // An entry starts at a line marked * or > and takes up to nine value lines. The first entry
    // has all nine, so "stray" belongs to none; the second has two, and its "few" stands where the
    // angle is expected.
    const std::string file =
        "a note\r\n*LABELS,old\r\n96\r\n0\r\n2\r\n0\r\n1\r\n1.5\r\nRomanC\r\n1\r\n2\r\n"
        "stray\r\n>TITLE\r\n192\r\nfew\r\n";
    const auto styles = ParseTextStyleLibrary(file);
    // The name line is cut to nine characters, the marker included, so "*LABELS,old" loses its
    // last two.
    ASSERT_THAT(NameLines(styles), ElementsAre("*LABELS,o", ">TITLE"));
    EXPECT_EQ(FindStyle(styles, "labels"), 0u);
    EXPECT_EQ(FindStyle(styles, "Title"), 1u);
    EXPECT_EQ(FindStyle(styles, "LABEL"), std::nullopt);

    const LibraryLettering labels = ReadStyleRecord(styles[0]);
    EXPECT_THAT(std::tuple(*labels.size, *labels.weight, *labels.spacing, *labels.font, *labels.onPaper),
                FieldsAre(96, 2, 1.5, "RomanC", true));
    // A value that does not read, and those that are missing, leave their settings alone.
    const LibraryLettering title = ReadStyleRecord(styles[1]);
    EXPECT_EQ(title.size, 192);
    EXPECT_EQ(title.angle, std::nullopt);
    EXPECT_EQ(title.font, std::nullopt);
    EXPECT_EQ(styles[1].Kind(), FontKind::TrueType);

    // What is written reads back the same, without the lines that belong to no entry.
    const std::string written = WriteTextStyleLibrary(styles);
    EXPECT_THAT(written, Not(HasSubstr("note")));
    EXPECT_EQ(NameLines(ParseTextStyleLibrary(written)), NameLines(styles));
    EXPECT_EQ(ReadStyleRecord(ParseTextStyleLibrary(written)[0]).font, "RomanC");
}

TEST_F(StyleLibrary, ANewStyleReplacesOneOfItsNameInAnyCaseEvenInAFullLibrary) {
    std::vector<LibraryStyle> styles;
    // Numbers from 100 to 159 have equal lengths, so the names sort in the order of their numbers
    // and S159 ends up at index 59.
    for (int i = 0; i < 60; ++i) styles = *AddLibraryStyle(styles, Style("S" + std::to_string(100 + i)));
    EXPECT_THAT(styles, SizeIs(LibraryCapacity));
    EXPECT_FALSE(AddLibraryStyle(styles, Style("NEW")));

    // Replacing leaves the count at 60, so it works where a new name has just been refused.
    const auto replaced = AddLibraryStyle(styles, Style("s105", FontKind::Shx, 48));
    ASSERT_TRUE(replaced);
    EXPECT_THAT(*replaced, SizeIs(LibraryCapacity));
    EXPECT_EQ(ReadStyleRecord((*replaced)[*FindStyle(*replaced, "S105")]).size, 48);

    // The other kind of font is another style, sorted by its marker.
    const auto both = AddLibraryStyle({Style("ABC")}, Style("abc", FontKind::TrueType));
    EXPECT_THAT(NameLines(*both), ElementsAre("*ABC", ">abc"));

    // Only 59 can be listed on the keys; the sixtieth is found by typing it.
    EXPECT_THAT(LibraryStyleNames(styles), SizeIs(ListedStyles));
    EXPECT_EQ(FindStyle(styles, "S159"), 59u);
}

TEST_F(StyleLibrary, ASizeOnPaperFollowsTheRatioOfTheScalesUnlessItsFactorIsNone) {
    const struct {
        bool onPaper;
        std::optional<double> stored;
        double now, size;
    } cases[] = {{true, 2, 8, 400}, {false, 2, 8, 100}, {true, 0, 8, 100}, {true, -1, 8, 100}, {true, {}, 8, 100}};
    // On paper the size is multiplied by now / stored: 100 * 8 / 2 = 400. A factor that is zero,
    // negative or missing leaves it at 100, as does a style that is not on paper.
    for (const auto& [onPaper, stored, now, size] : cases) {
        EXPECT_EQ(RescaledLibrarySize({.size = 100, .onPaper = onPaper, .scaleFactor = stored}, now), size);
    }
}

}  // namespace
}  // namespace zk::test
