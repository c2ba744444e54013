/*
 * Checks that a new attribute text is stored when its dialog is accepted and that nothing is
 * stored when it is cancelled. Define prepares the entity that the dialog starts from, and Fill
 * types into an edit and commits it. The test then compares the returned answer with the entities
 * in the drawing, whose strings AttTextStrings reads back.
 */
#include "symbols/attributes/new_attribute_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "engine/support/command_test.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/symbols/instance_values.h"
#include "platform/desktop.h"
#include "symbols/support/dialog_answer.h"
#include "widgets/controls/bound.h"

namespace zk {
namespace {

using testing::SizeIs;

class NewAttributeText : public test::CommandTest {
protected:
    // Offers an attribute text at the given point with the Hidden flag set, so that the test can
    // see the flag pass through the dialog unchanged.
    AttributeDefined Define(Point at) {
        TEntityRec ent = InitEntity(EntityKind::AttribText);
        ent.text.position = at;
        ent.text.field.flags = AttribField::Hidden;
        return DefineNewAttributeText(ent, Vars().style);
    }

    int argc_ = 0;
    QApplication application_{argc_, nullptr};
};

// Typing alone is not enough here: the control is also told to commit, as it would otherwise
// depend on a change of focus.
void Fill(QLineEdit& edit, const char* text) {
    QTest::keyClicks(&edit, text);
    dynamic_cast<BoundControl&>(edit).Commit();
}

TEST_F(NewAttributeText, StoresWhatTheDialogTakesAndSaysWhetherToGoOn) {
    test::WhenDialogOpens([](QDialog& dialog) {
        const auto edits = dialog.findChildren<QLineEdit*>();
        // The edits are used by position below, as tag, prompt and value, so there must be at
        // least three.
        ASSERT_GE(edits.size(), 3);
        EXPECT_EQ(edits[0]->objectName(), "LETag");
        Fill(*edits[0], "WIDTH");
        Fill(*edits[1], "Width?");
        Fill(*edits[2], "90");
        for (auto* button : dialog.findChildren<QAbstractButton*>()) {
            // Switches on the wish for another attribute, which comes back as defined.more.
            if (FromQString(button->text()).starts_with("Prompt for more")) button->click();
        }
        dialog.accept();
    });
    const AttributeDefined defined = Define({100, 200});
    EXPECT_TRUE(defined.confirmed);
    EXPECT_TRUE(defined.stored);
    EXPECT_TRUE(defined.more);
    const auto all = AllEntities();
    ASSERT_THAT(all, SizeIs(1));
    EXPECT_EQ(all[0].text.field.flags, AttribField::Hidden);  // as offered
    const auto texts = AttTextStrings(all[0]);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->tag, "WIDTH");
    EXPECT_EQ(texts->prompt, "Width?");
    EXPECT_EQ(texts->value, "90");

    test::WhenDialogOpens([](QDialog& dialog) { dialog.reject(); });
    const AttributeDefined cancelled = Define({100, 150});
    EXPECT_FALSE(cancelled.confirmed);
    EXPECT_FALSE(cancelled.more);
    // The count is still that of the first call, so the cancelled attribute left nothing behind.
    EXPECT_THAT(AllEntities(), SizeIs(1));
}

}  // namespace
}  // namespace zk
