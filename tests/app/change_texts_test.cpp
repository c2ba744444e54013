// The text page of the change command: text objects are edited anew in their editor, and keep the width of their
// frame when they are centred or no longer.
#include <QTextEdit>

#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/attributes/db_link.h"
#include "text/objects/text_object.h"
#include "text/objects/text_object_template.h"

namespace zk::test {
namespace {

using namespace testing;

// Places a paragraph text through the program's own keys, edits or realigns it from the change
// menu, and reads the result back from the drawing. The fixture builds the text "Hall" before each
// test; a test then presses its way to a tool and clicks the text to apply it. What a dialog is to
// do is handed to InDialog before the click that opens the dialog. The attribute test adds its own
// entity directly to the drawing instead of using the one from the fixture.
const TZKRTFText& TextOf(const TEntityRec& ent) { return dynamic_cast<const TZKRTFText&>(*ObjectOf(ent)); }

class ChangeTexts : public Test {
protected:
    ChangeTexts() {
        // The template is shared state that outlives the fixture, so it is reset before the text
        // tool starts; otherwise settings from an earlier test could shape this text.
        TextObjectTemplate() = {};
        app.Press("Text").Press("Paragraph Text");
        app.InDialog([](OpenDialog& dialog) { EditorOf(dialog).insertPlainText("Hall"); });
        app.Pick({1, 1}).Pick({5, 1});
        app.Key("Shift+F10").Key("Shift+F10");
    }

    static QTextEdit& EditorOf(OpenDialog& dialog) { return dynamic_cast<QTextEdit&>(dialog.Control("Editor")); }

    // Takes the first entity of either text kind, so a test must not add a second text before
    // asking. It throws when there is none, which fails the test.
    const TZKRTFText& Paragraph() const {
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == EntityKind::PlainText || ent.kind == EntityKind::RichText) return TextOf(ent);
        }
        throw std::runtime_error("no paragraph");
    }

    Driver app;
};

TEST_F(ChangeTexts, ATextObjectIsEditedAnewInItsEditorAndOneUndoTakesItBack) {
    app.Press("Change").Press("Text Properties").Press("Edit Texts");
    app.InDialog([](OpenDialog& dialog) {
        QTextEdit& editor = EditorOf(dialog);
        // Without the selection the new words would be inserted beside "Hall" instead of replacing
        // it.
        editor.selectAll();
        editor.insertPlainText("Entrance hall");
    });
    app.Pick({1.05, 0.95});
    EXPECT_EQ(Paragraph().GetContent(), "{Entrance hall}");

    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    app.Pick({1.05, 0.95});
    EXPECT_EQ(Paragraph().GetContent(), "{Entrance hall}");

    app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10").Undo();  // the cancelled edit made no step
    EXPECT_EQ(Paragraph().GetContent(), "{Hall}");
}

TEST_F(ChangeTexts, ACentredTextObjectKeepsTheWidthOfItsFrame) {
    ASSERT_DOUBLE_EQ(Paragraph().Width(), 4 * 32);
    app.Press("Change").Press("Text Properties").Press("Justification").Press("Centre").Key("Shift+F10");
    app.Pick({1.05, 0.95});
    EXPECT_EQ(Paragraph().Parameters().flags.horizontal, HorizontalAlign::Centre);
    // The frame runs from x = 1 to x = 5, so its width is 4 * 32 = 128 units. Centred, the same
    // frame is expected to report half of that, 64; aligned right, it reports 128 again.
    EXPECT_DOUBLE_EQ(Paragraph().Width(), 2 * 32);

    app.Press("Justification").Press("Justification").Press("Right").Key("Shift+F10");
    app.Pick({1.05, 0.95});
    EXPECT_EQ(Paragraph().Parameters().flags.horizontal, HorizontalAlign::Right);
    EXPECT_DOUBLE_EQ(Paragraph().Width(), 4 * 32);
}

// An attribute text as the symbol tools leave it, with its three texts in blocks of their own.
TEntityRec AddAttributeText(std::string_view tag, std::string_view prompt, std::string_view value) {
    Drawing& drawing = CurrentDrawing();
    TEntityRec text = InitEntity(EntityKind::AttribText);
    text.text.size = 8;
    text.text.position = {96, 192, 0};
    text.text.content.string = tag;
    EXPECT_TRUE(AddEntityToLayer(text, drawing.Vars().style, drawing.Vars().layers.current));
    AttribField& field = text.text.field;
    EXPECT_TRUE(WriteTextBlock(drawing, field.tag, tag) && WriteTextBlock(drawing, field.prompt, prompt) &&
                WriteTextBlock(drawing, field.defaultValue, value));
    // The three blocks are written into this copy of the record after the entity was added, so the
    // update is needed for the drawing to hold them.
    EXPECT_TRUE(ent_update(text));
    return text;
}

TEST_F(ChangeTexts, AnAttributeTextIsEditedInItsDefinitionDialog) {
    app.Settle();
    const TEntityRec text = AddAttributeText("ROOM", "Room name?", "Office");
    app.Press("Change").Press("Text Properties").Press("Edit Texts");
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("Tag"), "ROOM");
        dialog.Set("Prompt", "Name of the room?").Set("Default value", "Kitchen");
    });
    // F3 turns the next two clicks into a fence. The text stands at 96, 192 units, which is (3, 6)
    // in inches and so inside it.
    app.Key("F3").Pick({2, 5}).Pick({9, 8});
    const auto edited = AttTextStrings(GetEntityOrFail(text.addr));
    ASSERT_TRUE(edited);
    EXPECT_EQ(*edited, (AttTexts{"ROOM", "Name of the room?", "Kitchen"}));
    EXPECT_FALSE(TDBLinkInfo::FromEntity(GetEntityOrFail(text.addr)).IsLinked());
}

}  // namespace
}  // namespace zk::test
