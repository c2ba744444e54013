/*
 * Checks who answers a message box and how its text is shown. The newest presenter in scope
 * answers first; with neither presenter nor desktop the text goes to standard error and the answer
 * is the one that changes nothing. With a desktop a modal dialog asks, and those tests run once
 * for each look. As ShowMsgDlg returns only when the dialog is done, they queue what is to be done
 * to the dialog before they call it.
 */
#include "platform/boxes.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/box_dialogs.h"
#include "support/box_recorder.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

using testing::ElementsAre;

TEST(Boxes, TheNewestPresenterAnswersUntilItsScopeEnds) {
    test::BoxRecorder outer{Button::Yes};
    {
        // Retry comes back only if the box counts as open while its presenter is answering; Abort
        // would show that it does not.
        const ScopedBoxPresenter inner([](const BoxRequest&) { return IsBoxOpen() ? Button::Retry : Button::Abort; });
        EXPECT_EQ(ShowMsgDlg("inner", BoxKind::Error, {Button::Abort, Button::Retry}), Button::Retry);
    }
    EXPECT_FALSE(IsBoxOpen());
    EXPECT_TRUE(ConfirmYesNo("first"));
    // The recorder was given a single Yes, which the first question used up, so the second is not
    // confirmed.
    EXPECT_FALSE(ConfirmYesNo("second"));
    EXPECT_THAT(outer.Texts(), ElementsAre("first", "second"));
}

TEST(Boxes, WithoutADesktopGoToStandardErrorAndChangeNothing) {
    testing::internal::CaptureStderr();
    // The degree sign goes in as one byte of the code page and comes out as UTF-8.
    EXPECT_EQ(ShowMsgDlg("Turn by 90\xB0?", BoxKind::Warning, {Button::Yes, Button::No, Button::Cancel}),
              Button::Cancel);
    EXPECT_FALSE(ConfirmYesNo("Erase?"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: Turn by 90\u00B0?\nConfirm: Erase?\n");
}

class BoxDialogs : public testing::TestWithParam<BoxLook> {
protected:
    // The desktop, being a member, exists before this body runs and is still there when the
    // destructor puts the look back for later tests.
    BoxDialogs() { SetBoxLook(GetParam()); }
    ~BoxDialogs() override { SetBoxLook(BoxLook::Own); }

    // Must be called before the box is shown: the timer fires in the dialog's own event loop, when
    // the dialog is the active modal widget.
    static void WhenShown(std::function<void(QWidget&)> act) {
        QTimer::singleShot(0, [act] { act(*QApplication::activeModalWidget()); });
    }

    test::TestDesktop desktop_;
};

TEST_P(BoxDialogs, AnswerWithTheButtonPressed) {
    const std::pair<QString, Button> cases[] = {{"yes", Button::Yes},     {"no", Button::No},
                                                {"all", Button::All},     {"yes to all", Button::YesToAll},
                                                {"retry", Button::Retry}, {"ok", Button::Ok}};
    for (const auto& [caption, answer] : cases) {
        WhenShown([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Error");
            EXPECT_EQ(qobject_cast<QMessageBox*>(&dialog) != nullptr, GetParam() == BoxLook::Standard);
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
                // The ampersand that marks a shortcut key is dropped before the captions are
                // compared, and the loop is left at once, since the click ends the dialog.
                if (button->text().remove('&').toLower() == caption) return button->click();
            }
            // Without a matching button the dialog is closed, so that the test fails on the answer
            // instead of waiting for ever.
            dialog.close();
        });
        const Buttons buttons{Button::Yes, Button::No, Button::Ok, Button::Retry, Button::All, Button::YesToAll};
        EXPECT_EQ(ShowMsgDlg("Text", BoxKind::Error, buttons), answer) << caption.toStdString();
    }
}

TEST_P(BoxDialogs, ShowMarkupAsItIsAndAnswerCancelWhenClosed) {
    WhenShown([](QWidget& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Labels without text are let through; one with text must show its tags as characters.
            EXPECT_TRUE(label->text().isEmpty() || label->textFormat() == Qt::PlainText);
        }
        dialog.close();
    });
    // Closing answers Cancel even though only Yes and No were offered.
    EXPECT_EQ(ShowMsgDlg("<b>Erase?</b>", BoxKind::Confirmation, {Button::Yes, Button::No}), Button::Cancel);
}

TEST_P(BoxDialogs, BreakLinesWhereTheTextHasCarriageReturns) {
    QStringList shown;
    WhenShown([&](QWidget& dialog) {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) shown << label->text();
        dialog.close();
    });
    // Each carriage return breaks the line once, and one followed by a line feed still counts as a
    // single break.
    ShowMsgDlg("The file exists.\r\rReplace it?\r\nSure?", BoxKind::Warning, {Button::Yes, Button::No});
    EXPECT_TRUE(shown.contains("The file exists.\n\nReplace it?\nSure?")) << shown.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLooks, BoxDialogs, testing::Values(BoxLook::Own, BoxLook::Standard));

}  // namespace
}  // namespace zk
