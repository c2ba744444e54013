/*
 * Places, changes and deletes paragraph and rich text objects through the text menu, and checks
 * the stored content, width and parameters. A handler for the editor is queued first, and the pick
 * or command that follows opens the dialog and runs it. The fixture clears the template that new
 * text objects start from, because it outlasts a single test. A second fixture adds a dictionary
 * for the tests of spelling.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "base/settings/program_ini.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "text/objects/text_object.h"
#include "text/objects/text_object_template.h"
#include "text/spelling/speller.h"

namespace zk::test {
namespace {

using namespace testing;

// A cast to a reference throws std::bad_cast if the object is of another class, so a wrong entity
// ends the test instead of being read as text.
const TZKRTFText& TextOf(const TEntityRec& ent) { return dynamic_cast<const TZKRTFText&>(*ObjectOf(ent)); }

// Leaves out other entities, such as the line in the deletion test, and keeps the order of the
// drawing.
std::vector<TEntityRec> Paragraphs(const Driver& app) {
    std::vector<TEntityRec> texts;
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::PlainText || ent.kind == EntityKind::RichText) texts.push_back(ent);
    }
    return texts;
}

// The template of text objects lasts as long as the program.
class TextObjects : public Test {
protected:
    // Without this, the frame, margin and justification set in one test would carry over into the
    // next.
    TextObjects() { TextObjectTemplate() = {}; }
    Driver app;
};

QTextEdit& EditorOf(OpenDialog& dialog) { return dynamic_cast<QTextEdit&>(dialog.Control("Editor")); }

// Has to come before the pick that opens the editor. The handler runs later, so it holds its own
// copy of the text; the view's characters may be gone by then.
void TypeInEditor(Driver& app, std::string_view text) {
    app.InDialog([text = std::string(text)](OpenDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("OK"));  // nothing to confirm yet
        EditorOf(dialog).insertPlainText(QString::fromStdString(text));
    });
}

TEST_F(TextObjects, PlacesAParagraphAtItsPointWithTheWidthOfTheSecond) {
    app.Press("Text").Press("Paragraph Text");
    TypeInEditor(app, "Kitchen\nand dining");
    app.Pick({1, 1}).Pick({5, 3});
    const auto texts = Paragraphs(app);
    ASSERT_THAT(texts, SizeIs(1));
    // The line break is stored as \P, and the whole content stands in braces.
    EXPECT_EQ(TextOf(texts[0]).GetContent(), "{Kitchen\\Pand dining}");
    // The points are 5 - 1 = 4 apart along x, at 32 drawing units each, which makes 128. The
    // height of the second point plays no part.
    EXPECT_DOUBLE_EQ(TextOf(texts[0]).Width(), 4 * 32);

    app.Undo();
    EXPECT_THAT(Paragraphs(app), IsEmpty());
}

TEST_F(TextObjects, ACancelledEditorPlacesNothingAndWidthModeOffPlacesAtOnce) {
    app.Press("Text").Press("Paragraph Text");
    // Cancelling does not end the command: it asks for a starting point again, and the next
    // handler serves the next editor.
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    app.Pick({1, 1});
    EXPECT_THAT(Paragraphs(app), IsEmpty());
    EXPECT_EQ(app.MessageLine(), "Click where the text is to start, or choose a setting to change.");

    TypeInEditor(app, "Hall");
    app.Pick({1, 1});
    app.Press("Width by Point");  // waiting for its width, the text is placed without one
    const auto texts = Paragraphs(app);
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(TextOf(texts[0]).Width(), 0);
    EXPECT_FALSE(TextOf(texts[0]).Parameters().wrap);
}

TEST_F(TextObjects, TheNextObjectStartsFromTheLastFrameMarginAndJustification) {
    // The settings are made in one run of the command and the text is placed in the next, which
    // shows that they outlast the run.
    app.Press("Text").Press("Paragraph Text").Press("Frame").Press("Frame Margin").Type("0.25");
    app.Press("Justification").Press("Centre").Key("Shift+F10").Key("Shift+F10");
    app.Press("Paragraph Text");
    TypeInEditor(app, "Store");
    app.Pick({1, 1}).Pick({3, 1});
    const auto texts = Paragraphs(app);
    ASSERT_THAT(texts, SizeIs(1));
    const TextObjectParameters& placed = TextOf(texts[0]).Parameters();
    EXPECT_TRUE(placed.frame);
    EXPECT_EQ(placed.margin, 800);  // 0.25 at the drawing's scale
    EXPECT_EQ(placed.flags.horizontal, HorizontalAlign::Centre);
}

TEST_F(TextObjects, WidensAPlacedTextOrKeepsItsWidthOnExit) {
    app.Press("Text").Press("Paragraph Text");
    TypeInEditor(app, "Bath");
    app.Pick({1, 1}).Pick({3, 1});
    // The exit key ends this change at the old width, (3 - 1) * 32 = 64, but not the command, so
    // the text can be picked again below.
    app.Press("Change Width").Pick({1.1, 0.9}).Key("Shift+F10");
    EXPECT_DOUBLE_EQ(TextOf(Paragraphs(app).at(0)).Width(), 64);
    app.Pick({1.1, 0.9}).Pick({6, 2});
    // Measured from the start of the text at x = 1, not from the pick at 1.1: (6 - 1) * 32 = 160.
    EXPECT_DOUBLE_EQ(TextOf(Paragraphs(app).at(0)).Width(), 5 * 32);

    app.Undo();
    EXPECT_DOUBLE_EQ(TextOf(Paragraphs(app).at(0)).Width(), 64);
}

TEST_F(TextObjects, DeletesOnlyTheTextObjectsOfASelectionAndCountsThem) {
    app.Line({0, 0}, {4, 0});
    app.Press("Text").Press("Paragraph Text");
    TypeInEditor(app, "Porch");
    app.Pick({1, 1}).Pick({3, 1});
    // The area takes in the line as well. It must stay, and not be counted in the message.
    app.Press("Delete Texts").Key("F3").Pick({-40, -40}).Pick({40, 80});
    EXPECT_THAT(Paragraphs(app), IsEmpty());
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.ErrorLine(), "1 text objects were deleted.");
}

TEST_F(TextObjects, TheEditorsStyleButtonsShowTheirGlyphs) {
    app.Press("Text").Press("Rich Text");
    app.InDialog([](OpenDialog& dialog) {
        for (const char* style : {"B", "I", "U", "O"}) {
            const auto& button = dynamic_cast<QToolButton&>(dialog.Control(style));
            EXPECT_FALSE(button.icon().pixmap(16).isNull()) << style;
        }
        // Cancelled, so that the pick which opened the editor places no text.
        dialog.Cancel();
    });
    app.Pick({1, 1});
}

TEST_F(TextObjects, TheEditorWritesBoldHeightsAndOverlineAsCodes) {
    app.Press("Text").Press("Rich Text");
    app.InDialog([](OpenDialog& dialog) {
        QTextEdit& editor = EditorOf(dialog);
        editor.insertPlainText("Big ");
        // Selects "Big " alone, so that bold, overline and height apply to that word and not to
        // what is typed at the end.
        editor.moveCursor(QTextCursor::Start);
        editor.moveCursor(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        dialog.Click("B").Click("O").Set("Height", "0.9");
        QTest::keyClick(&dialog.Control("Height"), Qt::Key_Return);  // takes the height, and leaves the dialog open
        EXPECT_TRUE(dialog.IsOpen());
        editor.moveCursor(QTextCursor::End);
        editor.insertPlainText("plain {x}");
    });
    app.Pick({1, 1}).Pick({4, 1});
    const auto texts = Paragraphs(app);
    ASSERT_THAT(texts, SizeIs(1));
    const std::string& content = TextOf(texts[0]).GetContent();
    EXPECT_THAT(content, HasSubstr("|b1|i0|c0|p0;\\O\\H"));
    // Braces enclose formatted parts of the content, so typed ones are escaped: {x} is stored as
    // \{x\}. The last brace closes the content.
    EXPECT_THAT(content, HasSubstr("plain \\{x\\}}"));
}

// A text that follows the drawing scale keeps its sizes on paper, so that the scale is applied once, when it is drawn.
TEST_F(TextObjects, AParagraphThatFollowsTheScaleKeepsItsSizesOnPaper) {
    Drawing& drawing = CurrentDrawing();
    SetPlotScaleIndex(drawing, 2);
    const double enlargement = ScaleByDrawingScale(drawing, 1);
    // At an enlargement of 1, sizes on paper and in the drawing would be equal, and the checks
    // below would prove nothing.
    ASSERT_NE(enlargement, 1);
    drawing.Vars().text.sizeOnPaper = true;
    drawing.Vars().text.scaleDependent = true;
    const double paperSize = drawing.Vars().text.size;

    app.Press("Text").Press("Paragraph Text");
    TypeInEditor(app, "Plant");
    app.Pick({1, 1}).Pick({5, 1});
    const auto texts = Paragraphs(app);
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_TRUE(texts[0].plotSized);
    EXPECT_DOUBLE_EQ(TextOf(texts[0]).Lettering().size, paperSize);
    // The picks are 128 units apart in the drawing, and the stored width is that divided by the
    // enlargement: at 2 it would be 64.
    EXPECT_DOUBLE_EQ(TextOf(texts[0]).Width() * enlargement, 4 * 32);
}

class TextObjectSpelling : public TextObjects {
protected:
    // The base class has constructed app by now, so the entry goes into the settings of the
    // running program.
    TextObjectSpelling() { Write_Ini_String("SSCE USer", "Dictionary", "en_GB"); }
    ~TextObjectSpelling() override { FreeSpeller(); }
};

TEST_F(TextObjectSpelling, TheEditorChangesAMisspeltWordInItsOwnFormat) {
    app.Press("Text").Press("Rich Text");
    app.InDialog([](OpenDialog& dialog) {
        QTextEdit& editor = EditorOf(dialog);
        editor.insertPlainText("The recieve hall");
        editor.selectAll();
        // Opens the spelling dialog while the editor is still open. The second handler below
        // serves it, as handlers are used in the order in which they were given.
        dialog.Click("B").Click("Spelling");
        EXPECT_TRUE(dialog.IsOpen());
    });
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("Not in the dictionary"), "recieve");
        dialog.Click("Change");
    });
    app.Pick({1, 1}).Pick({6, 1});
    const auto texts = Paragraphs(app);
    ASSERT_THAT(texts, SizeIs(1));
    // The corrected word stands in the same bold run as its neighbours, so the exchange has not
    // split the formatting.
    EXPECT_THAT(TextOf(texts[0]).GetContent(), EndsWith("|b1|i0|c0|p0;The receive hall}"));
}

TEST_F(TextObjectSpelling, InSpellCheckModeTheEditorOpensOnlyForAMisspeltWordAndClosesAfterIt) {
    app.Press("Text").Press("Paragraph Text");
    TypeInEditor(app, "Store");
    app.Pick({1, 1}).Pick({4, 1});
    TZKRTFText& text = dynamic_cast<TZKRTFText&>(*ObjectOf(Paragraphs(app).at(0)));
    EXPECT_FALSE(text.EditEmptyCheck());  // no dialog is queued: none may open

    // Set directly, past the editor, and therefore in the stored form with its braces. The check
    // returned false for "Store"; for this word it must return true once the correction is made.
    text.SetContent("{Bathrom}");
    // The editor, which opens the spelling dialog within it at once.
    app.InDialog([](OpenDialog&) {});
    app.InDialog([](OpenDialog& dialog) { dialog.Set("Change to", "Bathroom").Click("Change"); });
    EXPECT_TRUE(text.EditEmptyCheck());
    EXPECT_EQ(text.GetContent(), "{Bathroom}");
}

}  // namespace
}  // namespace zk::test
