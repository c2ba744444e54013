/*
 * Tests the text command, the attribute command and the line type manager by working their menus
 * and dialogs as a user would. Handlers for dialogs and answers to questions are queued before the
 * step that opens them, and message boxes are collected afterwards with TakeBoxes. Results are
 * read from the settings of the current drawing, from its entities and, for line types, from
 * files.
 */
#include <QListWidget>
#include <fstream>

#include "base/files/file_system.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"
#include "text/messages.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using namespace testing;

// A reference into the current drawing, so it must not be called before a Driver exists, and it
// shows changes as soon as a dialog has made them.
TextVars& Settings() { return CurrentDrawing().Vars().text; }

// Reads the text part without looking at the kind, so it suits only drawings that hold nothing but
// texts.
std::vector<std::string> Strings(const Driver& app) {
    std::vector<std::string> strings;
    for (const TEntityRec& ent : app.Entities()) strings.emplace_back(ent.text.content.string);
    return strings;
}

TEST(TextCommand, ChoosesTheLetteringInTheFontDialogAndWritesWithIt) {
    Driver app;
    app.Press("Text");
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("Height"), "0.6");
        EXPECT_FALSE(dialog.IsEnabled("Style"));  // a vector font takes its slant and weight from their boxes
        dialog.Set("Font", "RomanC").Set("Height", "0.9").Set("Line weight", "2").Set("Preview", "Kitchen");
    });
    app.Press("Font");
    EXPECT_EQ(Settings().font, "RomanC");
    // The dialog shows the stored size 192 as 0.6, which is 320 units to 1, so 0.9 becomes 288.
    EXPECT_EQ(Settings().size, 288);
    EXPECT_EQ(Settings().weight, 2);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("RomanC.shx"));

    app.Pick({2, 2}).Type("Kitchen").Key("Shift+F10");
    // The lettering is copied into the text as it is written, so the entity must hold the font,
    // size and weight chosen above.
    const auto texts = app.Entities();
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(std::string(texts[0].text.fontName), "RomanC");
    EXPECT_EQ(texts[0].text.size, 288);
    EXPECT_EQ(texts[0].weight, 2);
}

TEST(TextCommand, KeepsTheDialogOpenUntilItsEntriesAreValid) {
    Driver app;
    app.Press("Text");
    app.InDialog([](OpenDialog& dialog) {
        // A height of 0 is refused: Enter brings up a box that names the field and leaves the
        // dialog open. Cancelling then keeps the old size.
        dialog.Set("Height", "0").Key("Enter");
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Cancel();
    });
    app.Press("Font");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("Height")));
    EXPECT_EQ(Settings().size, 192);
}

TEST(TextCommand, ShowsTrueTypeLettersByTheirStyle) {
    Driver app;
    app.Press("Text");
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("All").Set("Font", "Liberation Serif");
        // The reverse of a vector font: slant and weight come from the named style, so the box for
        // the slant is disabled.
        EXPECT_TRUE(dialog.IsEnabled("Style"));
        EXPECT_FALSE(dialog.IsEnabled("Slant"));
        dialog.Set("Style", "Bold Italic").Set("TrueType letters", "Outlined");
    });
    app.Press("Font");
    EXPECT_EQ(Settings().fontKind, FontKind::TrueType);
    // The weight follows from choosing "Bold Italic"; the line weight is not set here.
    EXPECT_EQ(Settings().weight, 3);
    EXPECT_TRUE(Settings().trueType.outline);
    EXPECT_FALSE(Settings().trueType.filled);
}

TEST(TextCommand, KeepsLetteringAsANamedTextStyle) {
    Driver app;
    app.Press("Text");
    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Font", "RomanD").Set("Height", "1.0").Set("Width factor", "0.8");
        dialog.Click("Add");
        EXPECT_EQ(dialog.Text("Text styles"), "Titles");
        // Cancelling discards the lettering but not the style that was added, which the next
        // dialog can still choose.
        dialog.Cancel();
    });
    // Serves the dialog that "Add" opens from within the first one, so it has to be queued before
    // the Font button is pressed.
    app.InDialog([](OpenDialog& names) { names.Set("Name of the new text style", "Titles"); });
    app.Press("Font");
    EXPECT_EQ(Settings().size, 192);  // cancelled

    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Text styles", "Titles");
        EXPECT_EQ(dialog.Text("Font"), "RomanD");
        EXPECT_EQ(dialog.Text("Height"), "1.0");
        EXPECT_EQ(dialog.Text("Width factor"), "0.8");
    });
    app.Press("Font");
    EXPECT_EQ(Settings().font, "RomanD");
    EXPECT_EQ(Settings().size, 384);

    // Answers the question that "Delete" asks while the font dialog is open, and so must be queued
    // first.
    app.Answer(Button::Yes);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("Text styles", "Titles").Click("Delete");
        EXPECT_EQ(dialog.Text("Text styles"), "(none)");
        EXPECT_FALSE(dialog.IsEnabled("Delete"));
    });
    app.Press("Font");
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(AllOf(HasSubstr("Titles.zts"), EndsWith("?"))));
}

TEST(TextCommand, TypesInTheInputLineWhenNotTypingInTheDrawing) {
    Driver app;
    // Typing in the drawing is on at the start, and this button switches it off.
    app.Press("Text").Press("Type in Drawing");
    EXPECT_FALSE(Settings().dynamicEntry);
    // One pick serves both lines: each Type enters its line, and the next becomes a text of its
    // own.
    app.Pick({2, 2}).Type("First floor").Type("Second floor").Press("Exit");
    EXPECT_THAT(Strings(app), ElementsAre("First floor", "Second floor"));
    EXPECT_EQ(app.MenuTitle(), "Text");
}

// A line takes 255 characters. The next says so, and Enter goes on in a line of its own.
TEST(TextCommand, SaysWhenTheTypedLineIsFull) {
    Driver app;
    app.Press("Text").Pick({2, 2});
    for (int typed = 0; typed < 255; ++typed) app.Key("x");
    // Checked after the 255th letter, so a warning that came one letter early would fail here. The
    // y that follows is reported and left out of the text.
    EXPECT_EQ(app.ErrorLine(), "");
    app.Key("y");
    EXPECT_EQ(app.ErrorLine(), std::string(msg::TextLineFull.text));
    app.Key("Enter").Type("z").Press("Exit");
    EXPECT_THAT(Strings(app), ElementsAre(std::string(255, 'x'), "z"));
}

// Each begins from the justification menu, which takes the first point itself.
TEST(TextCommand, FitsAndAlignsTextsBetweenTwoPoints) {
    Driver app;
    app.Press("Text").Press("Type in Drawing");
    // The picks give the start, the end and the height. At 32 units to an inch, the end (140, 20)
    // becomes (4480, 640), and the height point, 20 above the start, gives a size of 640.
    app.Press("Justification").Press("Fit").Pick({20, 20}).Pick({140, 20}).Pick({20, 40}).Type("Fitted").Press("Exit");
    app.Press("Justification").Press("Aligned").Pick({20, 60}).Pick({20, 180}).Type("Aligned").Press("Exit");
    // Left before a point is picked, so it must add no text; the count of two below confirms that.
    app.Press("Justification").Press("Fit").Press("Exit");

    const auto texts = app.Entities();
    ASSERT_THAT(texts, SizeIs(2));
    const struct {
        Point second;
        double size, angle;
    } expected[] = {{{4480, 640}, 640, 0}, {{640, 5760}, 0, HalfPi}};
    // A size of 0 means "not compared": the size of an aligned text follows from the length of its
    // line. The second one runs straight up from (20, 60) to (20, 180), hence the angle of HalfPi.
    for (std::size_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        TEntityRec text = texts[n];
        EXPECT_THAT(text.text.second, IsPoint(expected[n].second));
        // Lays the stored text out anew. Its baseline must reach from the first point to the
        // second, which shows that size and width factor together fill the distance.
        const TextCorners box = LayOutText(text, std::string(text.text.content.string));
        EXPECT_THAT(box.baseStart, IsPoint(text.text.position));
        EXPECT_THAT(box.baseEnd, IsPoint(expected[n].second, 1e-6));
        EXPECT_NEAR(text.text.angle, expected[n].angle, 1e-12);
        if (expected[n].size != 0) {
            EXPECT_NEAR(text.text.size, expected[n].size, 1e-9);  // the height point's distance
        }
    }
    EXPECT_EQ(texts[1].text.aspect, 1);  // an aligned text keeps its width factor, and changes its size
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Insert > Text > Symbol Attribute, as the symbol browser's Add Attribute Definition, places attribute definitions.
TEST(TextCommand, SymbolAttributeDefinesAnAttributeAtTheClick) {
    Driver app;
    app.Menu("mBlkAttDef");
    EXPECT_EQ(app.MenuTitle(), "Attributes");
    // The two escaped bytes are the UTF-8 form of ü. The second escape ends at the l, which is no
    // hexadecimal digit; a letter from a to f there would be read as part of it.
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Tag", "PROJECT").Set("Default value", "Maison M\xC3\xBCller"); });
    app.Pick({10, 70});
    EXPECT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::kind, EntityKind::AttribText)));
}

TEST(LineTypeManager, LoadsEditsAndPurgesLineTypes) {
    Driver app;
    app.Press("Line Type");
    EXPECT_EQ(app.Caption(13), "Line Types...");
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("Load"));
        EXPECT_FALSE(dialog.IsEnabled("Spacing"));  // no line type of the drawing is chosen yet
        dialog.Set("In the library", "Fence").Click("Load");
        EXPECT_FALSE(dialog.IsEnabled("Save"));  // not before it is in the drawing
        dialog.Set("Spacing", "2").Click("Apply");
        EXPECT_TRUE(dialog.IsEnabled("Save"));
        auto& drawings = dynamic_cast<QListWidget&>(dialog.Control("In this drawing"));
        // Clears the selection but leaves the current item as it is, so this shows that the
        // buttons follow the selection.
        drawings.currentItem()->setSelected(false);  // as Ctrl+click does
        EXPECT_FALSE(dialog.IsEnabled("Spacing"));
        EXPECT_FALSE(dialog.IsEnabled("Reload"));
        drawings.currentItem()->setSelected(true);
    });
    app.Press("Line Types...");
    const auto fence = FindLineTypeByName(CurrentDrawing(), "Fence");
    ASSERT_TRUE(fence);
    EXPECT_EQ(LineTypeOfDrawing(CurrentDrawing(), *fence).factor, 768);

    // The yes is for the question that "Purge" asks. After it Fence is gone, and with no line type
    // chosen its spacing cannot be edited.
    app.Answer(Button::Yes);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Purge");
        EXPECT_FALSE(dialog.IsEnabled("Spacing"));
    });
    app.Press("Line Types...");
    EXPECT_FALSE(FindLineTypeByName(CurrentDrawing(), "Fence"));
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr(GetMsg(msg::ReallyPurgeLineTypes))));
}

// Save As and Convert take their files from the dialog that every feature shares; Save As asks before it replaces one.
TEST(LineTypeManager, SavesAsAndConvertsFilesChosenInTheSharedDialog) {
    Driver app;
    const FilePath saved = app.PathOf("mine.zlt");
    const FilePath old = app.PathOf("old.lin");
    // The chooser's function refers to this list and to the answer below, so both must be declared
    // before it: locals are destroyed in reverse order, and the chooser has to go first.
    std::vector<FileRequest> asked;
    FilePath answer = saved;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        asked.push_back(request);
        return FileChoice{.names = {answer}};
    });
    app.Press("Line Type");
    app.InDialog([](OpenDialog& dialog) {
        dialog.Set("In the library", "Fence").Click("Load").Click("Apply").Click("Save As");
    });
    app.Press("Line Types...");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].purpose, FilePurpose::Save);
    EXPECT_THAT(asked[0].filter, HasSubstr("|*.zlt"));
    EXPECT_TRUE(FileExists(saved));

    // The temporary stream closes the file at the end of the statement, so the new content is on
    // disk before the dialog is opened.
    std::ofstream(saved) << "kept";
    app.Answer(Button::No);
    app.InDialog([](OpenDialog& dialog) { dialog.Set("In this drawing", "Fence").Click("Save As"); });
    app.Press("Line Types...");
    // The file was chosen first and the question came after it. With the answer No, the content
    // written above must survive.
    EXPECT_THAT(app.TakeBoxes(), Contains(AllOf(HasSubstr("mine.zlt"), EndsWith("?"))));
    const Result<std::string> kept = ReadFile(saved);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, "kept");

    answer = old;
    app.InDialog([](OpenDialog& dialog) { dialog.Click("Convert"); });
    app.Press("Line Types...");
    // The first two requests came from Save As, including the one that was then declined; the
    // third is from Convert. The test looks at what was asked for, not at a converted result.
    ASSERT_THAT(asked, SizeIs(3));
    EXPECT_EQ(asked[2].purpose, FilePurpose::Open);
    EXPECT_THAT(asked[2].filter, HasSubstr("|*.lin"));
}

}  // namespace
}  // namespace zk::test
