// The Interface page of the settings dialog, worked as a user works it, and what the main window makes of it.
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QSlider>
#include <QTabWidget>
#include <QToolBar>

#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "drawwindow/draw_form.h"
#include "drawwindow/ui/messages.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbars/toolbar_icons.h"
#include "mainwindow/toolbars/user_toolbar.h"
#include "mainwindow/workspace.h"
#include "platform/desktop.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::Not;

// Gives the caption of a message as the dialog shows it: the text before the first '|', without
// the '&' that marks a shortcut letter. "&Snap|more" would give "Snap". A message without '|' is
// kept whole, because find then returns npos and substr takes everything.
std::string Words(Msg message) {
    std::string text = GetMsg(message).substr(0, GetMsg(message).find('|'));
    std::erase(text, '&');
    return text;
}

// The cast is to a reference, so a name that belongs to another kind of control throws
// std::bad_cast instead of yielding a null slider.
QSlider& Bar(OpenDialog& dialog, std::string_view name) { return dynamic_cast<QSlider&>(dialog.Control(name)); }

// A dialog here is modal to the code that opens it, so what the user does in it is handed to the
// driver first and the dialog is opened afterwards. ChooseColour and OnThePage both follow that
// order, and the tests read the preferences, the ini file or the window once the menu call has
// returned.
class InterfacePage : public testing::Test {
protected:
    // The next colour dialog chooses this colour.
    void ChooseColour(QColor colour) {
        // Call this before the click that opens the colour dialog. The colour is captured by
        // value, since the handler runs after this method has returned.
        app.InDialog([colour](OpenDialog& picker) {
            dynamic_cast<QColorDialog&>(picker.Window()).setCurrentColor(colour);
            picker.Ok();
        });
    }

    // Opens the settings, turns to the Interface page and hands the dialog to the test. A handler
    // that returns without cancelling leaves the dialog to be accepted, which is why the tests can
    // look for stored values straight after this call.
    void OnThePage(std::function<void(OpenDialog&)> user) {
        app.InDialog([user = std::move(user)](OpenDialog& dialog) {
            dialog.Click(GetMsg(msg::InterfacePage));
            user(dialog);
        });
        app.Menu("mPrefOptions");
    }

    Driver app;
};

// The two bars count in different steps. The hide delay goes by 200: 2500 lies between two steps
// and shows as 12, and 13 is stored as 2600. The snap delay goes by 100: 300 shows as 3, and 7 is
// stored as 700.
TEST_F(InterfacePage, ShowsTheDelaysInStepsAndStoresTheStepsChosen) {
    Prefs().hintHideDelay = 2500;
    Prefs().dynamicSnapDelay = 300;
    Prefs().dynamicSnap = true;
    Prefs().dynamicSnapHint = false;
    OnThePage([](OpenDialog& dialog) {
        EXPECT_EQ(Bar(dialog, "HintHideDelayBar").value(), 12);
        Bar(dialog, "HintHideDelayBar").setValue(13);
        // From this choice on, HintDelayBar stands for the delay of the snap hints, so the 3 read
        // next comes from dynamicSnapDelay.
        dialog.Click(Words(msg::HintsAtSnapPoints));
        EXPECT_EQ(Bar(dialog, "HintDelayBar").value(), 3);
        Bar(dialog, "HintDelayBar").setValue(7);
        // Without the mark the snap hints keep their delays; the hint alone brings the bars back.
        dialog.Click("DynamicSnapCheck");
        // The mark started on and the hint off, so the click above leaves both off and no snap
        // hint has a delay to set.
        EXPECT_FALSE(dialog.IsEnabled("HintDelayBar"));
        EXPECT_FALSE(dialog.IsEnabled("SnapTypeRadio"));
        dialog.Click("DynamicSnapHintCheck");
        EXPECT_TRUE(dialog.IsEnabled("HintDelayBar"));
    });
    EXPECT_EQ(Prefs().hintHideDelay, 2600);
    EXPECT_EQ(Prefs().dynamicSnapDelay, 700);
    EXPECT_FALSE(Prefs().dynamicSnap);
    EXPECT_TRUE(Prefs().dynamicSnapHint);
    // The fallback of 0 differs from the expected value, so an entry that was not written fails
    // the check.
    EXPECT_EQ(Read_Ini_Integer("Hints", "Hide Delay", 0), 2600);
    EXPECT_EQ(Read_Ini_String("Hints", "Dynamic Snap"), "FALSE");
}

TEST_F(InterfacePage, GivesTheFunctionKeysTheirNewFontAndColoursOnOk) {
    OnThePage([&](OpenDialog& dialog) {
        // Each picker's handler is queued just before the click that opens that picker, while the
        // settings dialog is still open.
        ChooseColour(QColor(10, 20, 30));
        dialog.Click("FrNTextClr");
        QFont underlined("Liberation Serif", 13);
        // Underline is set on purpose although the keys do not take it: the button's caption and
        // the STYLE entry name BOLD alone, and the font in use is checked to have no underline.
        underlined.setUnderline(true);
        underlined.setBold(true);
        app.InDialog([&](OpenDialog& fonts) {
            dynamic_cast<QFontDialog&>(fonts.Window()).setCurrentFont(underlined);
            fonts.Ok();
        });
        dialog.Click("FrMenuFont");
        EXPECT_EQ(
            dialog.Control("FrMenuFont").accessibleName().toStdString(),
            GetMsg(msg::FontIs) + "Liberation Serif" + GetMsg(msg::FontSize) + "13" + GetMsg(msg::FontStyle) + "BOLD");
        dialog.Click("CSBtnN");  // only shows itself
    });
    // A colour is stored as its red, green and blue in decimal, parted by spaces.
    EXPECT_EQ(Read_Ini_String("MenuTextColor", "NormalButton"), "10 20 30");
    EXPECT_EQ(Read_Ini_String("MenuBtn", "FONTNAME"), "Liberation Serif");
    EXPECT_EQ(Read_Ini_Integer("MenuBtn", "POINT_SIZE", 0), 13);
    EXPECT_EQ(Read_Ini_String("MenuBtn", "STYLE"), "BOLD");

    // The ini file shows what was stored; the look of the key panel and the font of a button show
    // that the running window took it as well.
    const Appearance& look = app.Window().Keys().Look();
    EXPECT_EQ(look.normal.text, QColor(10, 20, 30));
    EXPECT_EQ(look.menuFont.family(), "Liberation Serif");
    EXPECT_FALSE(look.menuFont.underline());
    EXPECT_EQ(app.Window().Keys().ButtonOf(1).font().pointSize(), 13);
}

// The drawing windows take the font at once, and a window opened later takes it too.
// The menu on the panel, and that of a drawing in another window, take the other captions at once, not only from the
// next menu on.
TEST_F(InterfacePage, GivesTheKeysShownTheirShortOrLongCaptionsOnOk) {
    app.New("second.qaf");
    // Two drawings are open and this goes back to the first, so the second is in the background
    // when the captions change. The next step to the other window then checks a menu that was not
    // in front at the time.
    app.Menu("mWindowNext");
    ASSERT_EQ(app.Caption(8), "Link Entities");
    OnThePage([](OpenDialog& dialog) { dialog.Click("ChkClassicLabel"); });
    EXPECT_EQ(app.Caption(8), "LinkEnts");
    app.Menu("mWindowNext");
    EXPECT_EQ(app.Caption(8), "LinkEnts");
    // The same box is clicked again, now with the other drawing in front, and must bring the long
    // captions back.
    OnThePage([](OpenDialog& dialog) { dialog.Click("ChkClassicLabel"); });
    EXPECT_EQ(app.Caption(8), "Link Entities");
}

TEST_F(InterfacePage, GivesTheDrawingWindowsTheirFontOnOk) {
    OnThePage([&](OpenDialog& dialog) {
        // The font dialog opens from inside the page, so its handler is queued from within the
        // page's own handler.
        app.InDialog([&](OpenDialog& fonts) {
            dynamic_cast<QFontDialog&>(fonts.Window()).setCurrentFont(QFont("Liberation Mono", 11));
            fonts.Ok();
        });
        dialog.Click("FrDwgFont");
    });
    EXPECT_EQ(Read_Ini_String("DrawingArea", "FONTNAME"), "Liberation Mono");
    EXPECT_EQ(Read_Ini_Integer("DrawingArea", "POINT_SIZE", 0), 11);
    // This window was open before the font was chosen; the one made next is opened after it. Both
    // must show the new font.
    EXPECT_EQ(app.Window().Drawings().CurrentForm()->font().family(), "Liberation Mono");
    app.New("second.qaf");
    EXPECT_EQ(app.Window().Drawings().CurrentForm()->font().family(), "Liberation Mono");
}

TEST_F(InterfacePage, ChangesTheIconSizeOnlyForTheNextStart) {
    // Read before the dialog opens, so that the size in use can be compared after 24 has been
    // stored for the next start.
    const int before = ToolbarIconSize();
    OnThePage([](OpenDialog& dialog) { dialog.Click("24"); });
    // TakeBoxes also empties the list of boxes shown, so the later call sees just those of the
    // second visit to the page.
    EXPECT_THAT(app.TakeBoxes(), Contains(GetMsg(msg::IconSizeNextStart)));
    EXPECT_EQ(Read_Ini_Integer("KeyFile", "IconSize", 0), 24);
    EXPECT_EQ(ToolbarIconSize(), before);

    OnThePage([](OpenDialog& dialog) { EXPECT_TRUE(dialog.IsChecked("24")); });  // and no box for the filling
    EXPECT_THAT(app.TakeBoxes(), Not(Contains(GetMsg(msg::IconSizeNextStart))));
}

TEST_F(InterfacePage, HidesAToolbarOfCommandsAndLoadsAnotherFileIntoTheOther) {
    // The reference is taken before the dialog and read after it, so the test counts on the
    // toolbar object staying the same while its file changes.
    auto& second = *app.Window().findChild<TUserDefinedToolbar*>("TBIconB");
    OnThePage([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("CKeyFile1"), "Draw");
        dialog.Click("ChkToolbar1");
        EXPECT_FALSE(dialog.IsEnabled("CKeyFile1"));
        // The first toolbar already has "Draw" as its file; the second may take the same one.
        dialog.Set("CKeyFile2", "Draw");
    });
    EXPECT_TRUE(app.Window().findChild<TUserDefinedToolbar*>("TBIconA")->isHidden());
    EXPECT_EQ(second.CurrentToolbarFile(), "Draw");
    EXPECT_EQ(Read_Ini_String("KeyFile", "KeyFileName2"), "Draw");
}

TEST_F(InterfacePage, ResetWritesTheDefaultsAtOnceEvenWhenTheDialogIsCancelled) {
    // Values other than the defaults are written first, so that the defaults found later can only
    // come from the reset.
    Write_Ini_String("MenuTextColor", "FunctionKey", "1 2 3");
    Write_Ini_Integer("KeyFile", "IconSize", 32);
    // Reset asks before it acts. The answer has to be waiting when the button is clicked.
    app.Answer(Button::Yes);
    OnThePage([](OpenDialog& dialog) {
        dialog.Click("Reset");
        // The page is filled again after the reset, so the default size is checked before the
        // dialog closes.
        EXPECT_TRUE(dialog.IsChecked("16"));
        dialog.Cancel();
    });
    EXPECT_EQ(Read_Ini_String("MenuTextColor", "FunctionKey"), "148 148 128");
    EXPECT_EQ(Read_Ini_Integer("KeyFile", "IconSize", 0), 16);
    // Cancel does not take the reset back in the running window either: the key panel already has
    // the default colour.
    EXPECT_EQ(app.Window().Keys().Look().keyName, QColor(148, 148, 128));
    EXPECT_THAT(app.TakeBoxes(), Contains(GetMsg(msg::IconSizeNextStart)));
}

// Each page is opened once to choose it and once more to see that it comes up by itself. Both
// visits end in Cancel, so the page is remembered even when the settings are not accepted.
TEST_F(InterfacePage, IsOpenedAgainOnThePagesItClosedOnWhateverTheirPlaces) {
    for (const Msg page : {msg::InterfacePage, msg::ExchangePageCaption, msg::MiscPage}) {
        app.InDialog([page](OpenDialog& dialog) { dialog.Click(GetMsg(page)).Cancel(); });
        app.Menu("mPrefOptions");
        app.InDialog([page](OpenDialog& dialog) {
            // The tabs are compared by caption and not by index, so moving a page to another place
            // does not break the test.
            const auto& tabs = dynamic_cast<QTabWidget&>(dialog.Control("PageControl"));
            EXPECT_EQ(tabs.tabText(tabs.currentIndex()).toStdString(), GetMsg(page));
            dialog.Cancel();
        });
        app.Menu("mPrefOptions");
    }
}

// The reset is made on one page and its effect is looked for on another: the marks belong to the
// Misc page's defaults, but their boxes are on the Interface page. Both start switched off, and
// the dialog is accepted, so the preferences must be on afterwards.
TEST_F(InterfacePage, ResetOfTheMiscPageSwitchesTheSnapPointMarksBackOn) {
    Prefs().dynamicSnap = Prefs().dynamicSnapHint = false;
    app.Answer(Button::Yes);
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click(GetMsg(msg::MiscPage)).Click("Reset").Click(GetMsg(msg::InterfacePage));
        EXPECT_TRUE(dialog.IsChecked("DynamicSnapCheck"));
        EXPECT_TRUE(dialog.IsChecked("DynamicSnapHintCheck"));
    });
    app.Menu("mPrefOptions");
    EXPECT_TRUE(Prefs().dynamicSnap && Prefs().dynamicSnapHint);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// A toolbar that is not docked, as the user leaves it after dragging it away.
QToolBar& Float(Driver& app, const char* name) {
    auto& bar = *app.Window().findChild<QToolBar*>(name);
    // Changing the window flags of a widget hides it in Qt, hence the show that follows.
    bar.setWindowFlags(Qt::Tool);
    bar.show();
    return bar;
}

TEST(UndockedToolbars, StepAsideWhileAnotherProgramIsInFrontUnlessTheyMayStay) {
    Driver app;
    QToolBar& bar = Float(app, "TBIconB");
    ASSERT_TRUE(bar.isFloating());
    // The signal is emitted by hand, so no other program has to come to the front for the test.
    const auto programIs = [](Qt::ApplicationState state) { emit qApp->applicationStateChanged(state); };
    programIs(Qt::ApplicationInactive);
    EXPECT_FALSE(bar.isVisible());
    programIs(Qt::ApplicationActive);
    EXPECT_TRUE(bar.isVisible());

    app.InDialog([](OpenDialog& dialog) { dialog.Click(GetMsg(msg::InterfacePage)).Click("ChkUndockedToolbars"); });
    app.Menu("mPrefOptions");
    // The fallback is 1, the opposite of the expected 0, so a missing entry would be noticed.
    EXPECT_EQ(Read_Ini_Integer("Toolbars", "HideWhenInactive", 1), 0);
    programIs(Qt::ApplicationInactive);
    EXPECT_TRUE(bar.isVisible());
}

}  // namespace
}  // namespace zk::test
