/*
 * Checks how an attribute's mode is packed into its flag bits, how the column names of a lookup
 * file are read, and how the definition dialog edits a definition in place. The dialog test hands
 * its script to WhenDialogOpens before it calls EditAttributeDefinition, and the script leaves its
 * findings in locals that are checked after the call returns. BoxRecorder collects the message
 * that the refusal shows.
 */
#include "symbols/attributes/attribute_definition.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "kernel/records/annotation_parts.h"
#include "platform/desktop.h"
#include "support/box_recorder.h"
#include "support/temp_dir.h"
#include "symbols/attributes/instance_attributes.h"
#include "symbols/attributes/ui/definition_dialog.h"
#include "symbols/support/dialog_answer.h"
#include "widgets/controls/bound.h"

namespace zk {
namespace {

using testing::ElementsAre;

TEST(AttributeDefinition, KeepsOneModeAndTheBitsItDoesNotOwn) {
    constexpr std::uint32_t Other = 0x40;
    // The Constant bit gives way to the Preset one, Hidden is added by the last argument, and the
    // foreign bit 0x40 passes through untouched.
    EXPECT_EQ(WithMode(Other | AttribField::Constant, AttributeMode::Preset, true),
              Other | PresetAttribFlag | AttribField::Hidden);
    EXPECT_EQ(WithMode(PresetAttribFlag | AttribField::Hidden, AttributeMode::Variable, false), 0u);
    // With both mode bits set, Constant wins over Preset.
    EXPECT_EQ(ModeOf(AttribField::Constant | PresetAttribFlag), AttributeMode::Constant);
    EXPECT_EQ(ModeOf(PresetAttribFlag), AttributeMode::Preset);
    EXPECT_EQ(ModeOf(AttribField::Hidden), AttributeMode::Variable);
}

TEST(AttributeDefinition, ListsTheFieldsOfTheFirstLine) {
    const test::TempDir dir;
    // Names are numbered from 1, and the second line, which is data, adds none.
    EXPECT_THAT(LookupFieldNames(dir.Write("doors.txt", "Type\tWood\nD1\toak\n")), ElementsAre("1. Type", "2. Wood"));
    EXPECT_THAT(LookupFieldNames(dir / "none.csv"), testing::IsEmpty());
}

// Finds a button by the start of its label, so the rest of the label may change; gives null when
// none matches.
QWidget* Child(QDialog& dialog, const char* text) {
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (FromQString(button->text()).starts_with(text)) return button;
    }
    return nullptr;
}

TEST(AttributeDefinition, RefusesABlankTagAndMakesAConstantOneWithoutPromptOrLink) {
    int argc = 0;
    QApplication application(argc, nullptr);
    test::BoxRecorder boxes;
    // Prompt and link start out filled, so that the test can see them emptied.
    AttributeDefinition definition{.tag = "", .prompt = "Width?", .value = "90", .link = TDBLinkInfo("d.csv", -2)};
    bool refusedOnce = false;
    test::WhenDialogOpens([&](QDialog& window) {
        QDialog* dialog = &window;
        // The tag is still blank, so this accept has to leave the dialog open.
        dialog->accept();
        refusedOnce = dialog->isVisible();
        auto* tag = dialog->findChild<QLineEdit*>("LETag");
        QTest::keyClicks(tag, "WIDTH");
        dynamic_cast<BoundControl&>(*tag).Commit();
        qobject_cast<QAbstractButton*>(Child(*dialog, "Constant"))->click();
        qobject_cast<QAbstractButton*>(Child(*dialog, "No lookup"))->click();
        dialog->accept();
        // If the second accept is refused too, this closes the dialog, so that the test fails on
        // its checks and does not wait forever.
        if (dialog->isVisible()) dialog->reject();
    });
    const DefinitionAnswer answer = EditAttributeDefinition(DefinitionEdit::New, definition);
    EXPECT_TRUE(refusedOnce);
    EXPECT_THAT(boxes.Texts(), ElementsAre(testing::StartsWith("An attribute needs a tag.\n")));
    EXPECT_TRUE(answer.confirmed);
    EXPECT_FALSE(answer.addMore);
    EXPECT_EQ(definition.tag, "WIDTH");
    // A constant is never prompted for, so "Width?" is dropped while the value "90" stays.
    EXPECT_EQ(definition.prompt, "");
    EXPECT_EQ(definition.value, "90");
    EXPECT_EQ(definition.flags, AttribField::Constant);
    EXPECT_FALSE(definition.link.IsLinked());
}

}  // namespace
}  // namespace zk
