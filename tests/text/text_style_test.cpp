/*
 * Follows lettering between the boxes of the font dialog, style records, style files, entities and
 * the current settings. Box entries go in as strings through Read(), which gives back a style and
 * the names of the boxes that it could not accept. Other tests write a style to a file, apply it
 * to a stored entity or confirm it for one mode of the dialog. The last two fill the key buffer
 * before they open a dialog, as the dialog takes its answer from there.
 */
#include "base/text/special_chars.h"
#include "base/units/distance_entry.h"
#include "engine/input/key_buffer.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/views/plot_sizes.h"
#include "text/fonts/font_lists.h"
#include "text/messages.h"
#include "text/styles/style_entries.h"
#include "text/support/paragraphs.h"
#include "text/ui/font_dialog.h"

namespace zk::test {
namespace {

using namespace testing;

class TextStyle : public TextTest {
protected:
    // A vector font with every box filled in.
    static StyleEntries Filled() {
        // Tests change single boxes of this set, so the rest must stay valid, or their names would
        // turn up among the invalid ones.
        return {
            .fontName = "RomanS", .height = "0.6", .aspect = "0.8", .slant = "10", .weight = "2", .lineFactor = "1.5"};
    }

    ReadStyle Read(const StyleEntries& entries, FontDialogMode mode = FontDialogMode::CurrentText) {
        // For a selection the last argument is true, and an empty box then leaves its field unset.
        // For the current text an empty box counts as wrong.
        return ReadStyleEntries(drawing, entries, GetCurrentTextStyle(drawing, true, true), mode,
                                mode == FontDialogMode::Selection);
    }
};

TEST_F(TextStyle, ReadsWhatTheBoxesHold) {
    const ReadStyle read = Read(Filled());
    EXPECT_THAT(read.invalid, IsEmpty());
    const TTextStyleRec& style = read.style;
    EXPECT_TRUE(style.fontSet && style.sizeSet && style.aspectSet && style.slantSet && style.weightSet);
    // The entry 0.6 means 6 inches of 32 units, which is 192. The slant is typed in degrees and
    // kept in radians.
    EXPECT_EQ(style.size, 192);
    EXPECT_EQ(style.aspect, 0.8);
    EXPECT_NEAR(style.slant, radians(10), 1e-12);
    EXPECT_EQ(style.weight, 2);
    EXPECT_EQ(style.lineFactor, 1.5);
    EXPECT_FALSE(style.trueTypeSet);
}

TEST_F(TextStyle, NamesEveryBoxThatHoldsSomethingWrong) {
    struct Case {
        const char* what;
        std::function<void(StyleEntries&)> change;
        std::vector<int> invalid;
    };
    // Zero is refused as a height or weight but is a valid slant, that of upright letters. A line
    // factor is judged only while its box is enabled, so the 0 passes there and the -1 does not.
    // Where two boxes are wrong, the height is named before the slant.
    const Case cases[] = {
        {"unknown font", [](StyleEntries& e) { e.fontName = "NoSuchFont"; }, {msg::FontNameCaption.number}},
        {"size 0", [](StyleEntries& e) { e.height = "0"; }, {msg::HeightCaption.number}},
        {"no number", [](StyleEntries& e) { e.aspect = "wide"; }, {msg::AspectCaption.number}},
        {"weight 0", [](StyleEntries& e) { e.weight = "0"; }, {msg::WeightName.number}},
        {"slant 0 is a slant", [](StyleEntries& e) { e.slant = "0"; }, {}},
        {"empty boxes",
         [](StyleEntries& e) { e.height = e.slant = ""; },
         {msg::HeightCaption.number, msg::SlantName.number}},
        {"line factor while disabled", [](StyleEntries& e) { e.lineFactor = "0", e.lineFactorEnabled = false; }, {}},
        {"line factor", [](StyleEntries& e) { e.lineFactor = "-1"; }, {msg::LineFactorName.number}},
        // TrueType letters take their slant and weight from the style box alone.
        {"TrueType",
         [](StyleEntries& e) {
             // For a vector font, both boxes would be reported for an entry that is no number.
             e.fontName = "Liberation Sans", e.fontKind = FontKind::TrueType, e.slant = e.weight = "x";
         },
         {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a full set of its own, so that no change carries over to the next.
        StyleEntries entries = Filled();
        c.change(entries);
        std::vector<int> numbers;
        for (const Msg name : Read(entries).invalid) numbers.push_back(name.number);
        EXPECT_EQ(numbers, c.invalid) << c.what;
    }
    // The heading comes first and then one name on each line, in the order given.
    EXPECT_EQ(InvalidEntriesText({msg::HeightCaption, msg::SlantName}),
              GetMsg(msg::FixTheseEntries) + "\n" + GetMsg(msg::HeightCaption) + "\n" + GetMsg(msg::SlantName));
}

TEST_F(TextStyle, LeavesEveryFieldBlankForASelectionWithEmptyBoxes) {
    // The texts of a selection can differ from each other, so a box left blank must not set a
    // value for all of them.
    const ReadStyle read = Read({.lineFactorEnabled = false, .paint = TrueTypePaint::Blank}, FontDialogMode::Selection);
    EXPECT_THAT(read.invalid, IsEmpty());
    const TTextStyleRec& style = read.style;
    EXPECT_FALSE(style.fontSet || style.sizeSet || style.aspectSet || style.slantSet || style.weightSet ||
                 style.lineFactorSet || style.trueTypeSet);
}

TEST_F(TextStyle, TakesTrueTypeLettersFromTheStyleBox) {
    StyleEntries entries = Filled();
    entries.fontName = "Liberation Serif";
    entries.fontKind = FontKind::TrueType;
    entries.style = LetterStyle::BoldItalic;
    entries.paint = TrueTypePaint::Outline;
    const ReadStyle read = Read(entries);
    // The box for the style overrules the weight of 2 and the slant of 10 degrees still in the
    // entries. Bold gives weight 3, and italic a slant of 0.2618, which is about 15 degrees.
    EXPECT_EQ(read.style.weight, 3);
    EXPECT_NEAR(read.style.slant, 0.2618, 1e-12);
    EXPECT_TRUE(read.trueTypeChosen && read.style.trueTypeSet);

    // The way back, from numbers to a style: a slant of 0.1 is already italic. For a weight and
    // slant of -1 the last argument decides between Blank and Normal.
    EXPECT_EQ(StyleOfLettering(3, 0.2618, false), LetterStyle::BoldItalic);
    EXPECT_EQ(StyleOfLettering(1, 0.1, false), LetterStyle::Italic);
    EXPECT_EQ(StyleOfLettering(-1, -1, true), LetterStyle::Blank);
    EXPECT_EQ(StyleOfLettering(-1, -1, false), LetterStyle::Normal);
}

TEST_F(TextStyle, ShowsASizeOnPaperAtTheDrawingScaleAndKeepsItWhenConfirmed) {
    Vars().text.sizeOnPaper = true;
    Vars().text.size = 4;
    const TTextStyleRec shown = GetCurrentTextStyle(drawing, true, true);
    StyleEntries entries = Filled();
    // The box shows the size at the drawing scale, while the style holds it on paper. Reading must
    // take the scale out again, so that confirming an untouched box keeps 4 and does not enlarge
    // the text each time.
    entries.height = tostr(ScaleByDrawingScale(drawing, shown.size), Vars().units.distance, FixedDecimals::Ignore);
    const ReadStyle read = Read(entries);
    EXPECT_NEAR(read.style.size, 4, 1e-9);
    EXPECT_TRUE(read.style.plotScale);
}

TEST_F(TextStyle, FindsTheKindOfAFontFromItsNameOrItsExtension) {
    struct Case {
        const char* typed;
        TypedFont expected;
    };
    // Blanks around the name, the folder and the extension are taken off, and the letters keep
    // their case. Without an extension an installed family is TrueType and any other name Shx, so
    // an unknown name passes here and is refused in ReadStyleEntries(). A style file is marked as
    // such, with its kind left at Shx.
    const Case cases[] = {
        {"RomanS", {"RomanS", FontKind::Shx}},
        {"RomanS.shx", {"RomanS", FontKind::Shx}},
        {" Fonts\\Liberation Sans.ttf ", {"Liberation Sans", FontKind::TrueType}},
        {"liberation mono", {"liberation mono", FontKind::TrueType}},  // installed, and no vector font
        {"Unknown", {"Unknown", FontKind::Shx}},
        {"Titles.zts", {"Titles", FontKind::Shx, true}},
    };
    for (const Case& c : cases) {
        const TypedFont choice = ParseFontName(c.typed);
        EXPECT_EQ(choice.name, c.expected.name) << c.typed;
        EXPECT_EQ(choice.kind, c.expected.kind) << c.typed;
        EXPECT_EQ(choice.styleFile, c.expected.styleFile) << c.typed;
    }
}

TEST_F(TextStyle, WritesAStyleFileThatReadsBackTheSame) {
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
    style.fontName = "Liberation Sans";
    style.fontKind = FontKind::TrueType;
    // The fractions here and below are exact in binary and short in decimal, so they can be
    // compared exactly after their way through text.
    style.size = 96.5;
    style.slant = 0.25;
    style.aspect = 0.75;
    style.weight = 3;
    style.lineFactor = 1.25;
    style.allCaps = true;
    const TTFProperties trueType{.outline = true, .filled = true, .outlineColour = 4, .fillColour = -1};

    TZKIniFile ini;
    WriteTextStyle(ini, style, trueType, TrueTypePaint::FillAndOutline);
    // The extension keeps the kind of font in the file, and ParseFontName() can tell it from
    // there.
    EXPECT_EQ(ini.ReadString("Text Style", "FontName"), "Liberation Sans.ttf");
    EXPECT_FALSE(ini.Find("Text Style", "Text Plot Scale"));  // the dialog did not offer it

    // Parses the written text afresh instead of reading from the same object, so that the written
    // form itself is tested.
    const StoredTextStyle read = ReadTextStyle(TZKIniFile::Parse(ini.Text()), {}, {}, false);
    EXPECT_EQ(read.fontName, "Liberation Sans.ttf");
    EXPECT_EQ(read.style.size, 96.5);
    EXPECT_EQ(read.style.slant, 0.25);
    EXPECT_EQ(read.style.aspect, 0.75);
    EXPECT_EQ(read.style.weight, 3);
    EXPECT_EQ(read.style.lineFactor, 1.25);
    EXPECT_TRUE(read.style.allCaps);
    EXPECT_EQ(read.paint, TrueTypePaint::FillAndOutline);
    EXPECT_EQ(read.trueType, trueType);
}

TEST_F(TextStyle, ReadsADecimalCommaAndMendsAStrangeFillStyle) {
    // The style passed in shows through where the file is silent: its size of 1 gives way to 12.5,
    // but its weight of 2 stays. A fill style of 7 becomes a plain fill, and a colour that is no
    // number becomes -1.
    const StoredTextStyle read =
        ReadTextStyle(TZKIniFile::Parse("[Text Style]\nFontName=Liberation Serif\nHeight=12,5\n"
                                        "TTF Fill Style=7\nTTF Fill Color=x\n"),
                      {.size = 1, .weight = 2}, {}, false);
    EXPECT_EQ(read.style.size, 12.5);
    EXPECT_EQ(read.style.weight, 2);  // missing, so as it was
    EXPECT_EQ(read.paint, TrueTypePaint::Fill);
    EXPECT_EQ(read.trueType.fillColour, -1);
}

TEST_F(TextStyle, CopiesLetteringOutOfATextAndBackIntoAnother) {
    TEntityRec source = Text("A");
    source.text.size = 50;
    source.text.slant = 0.1;
    source.text.aspect = 0.9;
    source.weight = 2;
    TTFProperties trueType;
    const TTextStyleRec style = TextStyleFromEntity(source, trueType);
    // A single text entity has no line factor to give, so that field stays unset and will not
    // overwrite one elsewhere.
    EXPECT_TRUE(style.sizeSet && style.fontSet && !style.lineFactorSet);
    EXPECT_EQ(style.size, 50);

    TEntityRec target = Text("B");
    // The target must be in the drawing first, as the style is applied to the stored entity.
    ASSERT_TRUE(ent_add(target));
    EXPECT_TRUE(ApplyTextStyleToEntity(style, trueType, target, false));
    // Fetched again, so that the checks see what the drawing holds and not the local copy.
    const TEntityRec stored = ent_get(target.addr).value();
    EXPECT_EQ(stored.text.size, 50);
    EXPECT_EQ(stored.text.aspect, 0.9);
    EXPECT_EQ(stored.weight, 2);

    // With no field marked as set there is nothing to apply, and the call answers false.
    TTextStyleRec nothing = GetCurrentTextStyle(drawing, false, false);
    EXPECT_FALSE(ApplyTextStyleToEntity(nothing, trueType, target, false));
}

TEST_F(TextStyle, RecodesSpecialSignsWhenATextChangesItsKindOfFont) {
    // The byte B0 is the degree sign in the Windows character set. It is first turned into the
    // code that stands for it in vector fonts.
    const std::string degrees = MapTextCharA("45\xB0", MapTowards::VectorFont);
    TEntityRec text = Text(degrees);
    ASSERT_TRUE(ent_add(text));
    TTextStyleRec style = GetCurrentTextStyle(drawing, false, false);
    // Marks the font alone as set, so the other fields of the style are not applied.
    style.fontSet = true;
    style.fontName = "Liberation Sans";
    style.fontKind = FontKind::TrueType;
    ASSERT_TRUE(ApplyTextStyleToEntity(style, {}, text, false));
    const TEntityRec stored = ent_get(text.addr).value();
    EXPECT_TRUE(stored.text.trueType);
    // The expected text comes from the same mapping, so the test does not fix the codes
    // themselves. Without the recoding the text would show a wrong sign in its new font.
    EXPECT_EQ(std::string(stored.text.content.string), MapTextCharA(degrees, MapTowards::TrueType));
}

TEST_F(TextStyle, AConfirmedDialogWritesTheSettingsOfItsMode) {
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
    style.size = 77;
    style.fontName = "Liberation Serif";
    style.fontKind = FontKind::TrueType;
    // Dimension texts have settings of their own, and those of ordinary texts must not follow.
    StoreConfirmedTextStyle(drawing, FontDialogMode::DimensionText, style, {});
    EXPECT_EQ(Vars().dims.text.size, 77);
    EXPECT_EQ(Vars().dims.text.fontKind, FontKind::TrueType);
    EXPECT_NE(Vars().text.size, 77);

    // Confirming for a selection leaves the current settings alone. This check must come before
    // the one for the current text, which sets the size to 77 for good.
    StoreConfirmedTextStyle(drawing, FontDialogMode::Selection, style, {});
    EXPECT_NE(Vars().text.size, 77);
    StoreConfirmedTextStyle(drawing, FontDialogMode::CurrentText, style, {});
    EXPECT_EQ(Vars().text.size, 77);
}

// A macro answers the dialog with a font name, which is confirmed at once; one that is wrong changes nothing, and
// the dialog says so.
TEST_F(TextStyle, TakesTheFontOfAMacroWithoutShowingTheDialog) {
    TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
    TTFProperties trueType;
    // The keys must be waiting before the dialog runs, and the return at the end confirms the
    // name.
    for (const char c : std::string("Liberation Serif.ttf\r")) KeyBufferPushBack(KeyOf(c));
    EXPECT_TRUE(RunFontDialog(FontDialogMode::CurrentText, style, trueType));
    EXPECT_EQ(Vars().text.font, "Liberation Serif");
    EXPECT_EQ(Vars().text.fontKind, FontKind::TrueType);

    for (const char c : std::string("NoSuchFont.shx\r")) KeyBufferPushBack(KeyOf(c));
    EXPECT_FALSE(RunFontDialog(FontDialogMode::CurrentText, style, trueType));
    // The refused name leaves the font of the first run in place.
    EXPECT_EQ(Vars().text.font, "Liberation Serif");
    // One box in the whole test means that the first run, with its valid name, showed none.
    EXPECT_THAT(boxes.Texts(), ElementsAre(StartsWith(GetMsg(msg::FixTheseEntries))));
}

TEST_F(TextStyle, TakesTheFontNameThatAMacroTypes) {
    // Name and kind both start with values other than the expected ones, so the dialog has to
    // write both. A folder with a forward slash is taken off like one with a backslash.
    std::string name = "RomanS";
    FontKind kind = FontKind::TrueType;
    for (const char c : std::string("fonts/RomanC.shx\r")) KeyBufferPushBack(KeyOf(c));
    EXPECT_TRUE(FontNameDialog(name, 80, kind));
    EXPECT_EQ(name, "RomanC");
    EXPECT_EQ(kind, FontKind::Shx);
}

}  // namespace
}  // namespace zk::test
