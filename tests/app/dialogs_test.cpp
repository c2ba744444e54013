// The shared dialogs, worked as a user works them: each opens, takes a change, keeps it on OK and forgets it on Cancel.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "arch/commands/style_replace.h"
#include "arch/ui/messages.h"
#include "arch/ui/style_editors.h"
#include "arch/ui/style_replace_dialog.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "drawwindow/properties/messages.h"
#include "drawwindow/properties/properties_dialog.h"
#include "drawwindow/ui/messages.h"
#include "driver/matchers.h"
#include "edit2d/links/links.h"
#include "engine/input/key_buffer.h"
#include "fileio/export/export_command.h"
#include "fileio/export/messages.h"
#include "fileio/import/messages.h"
#include "fileio/messages.h"
#include "fileio/ui/prompts.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/drawing_palette.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/aliases/alias_file.h"
#include "macro/messages.h"
#include "macro/ui/alias_dialogs.h"
#include "mainwindow/calibration/screen_config.h"
#include "mainwindow/help/documents.h"
#include "mainwindow/history/undo_history.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/toolbars/toolbar_dialogs.h"
#include "mainwindow/toolbars/toolbar_icons.h"
#include "mainwindow/views/multi_views.h"
#include "platform/desktop.h"
#include "plot/ui/plot_dialogs.h"
#include "support/temp_dir.h"
#include "text/fonts/font_lists.h"
#include "text/messages.h"
#include "text/spelling/speller.h"
#include "text/styles/text_style.h"
#include "text/ui/fill_dialog.h"
#include "text/ui/font_dialog.h"
#include "text/ui/line_type_manager.h"
#include "text/ui/pattern_manager.h"
#include "widgets/caption.h"
#include "widgets/conversions.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/dialogs/name_dialog.h"
#include "widgets/file_dialog.h"
#include "widgets/fitting_scroll.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

namespace fs = std::filesystem;

// Gives the caption by which the tests find a control: the message up to its first '|', without
// '&', and without colons or dots at the end. "Save &As...|Hint" becomes "Save As". The hint has
// to go first, as the dots stripped are those that then stand last. A message without '|' keeps
// its whole text, since find gives npos and substr takes that as the full length.
std::string Words(Msg message) {
    std::string text = GetMsg(message).substr(0, GetMsg(message).find('|'));
    std::erase(text, '&');
    while (text.ends_with(':') || text.ends_with('.')) text.pop_back();
    return text;
}

class ColourDialog : public testing::Test {
protected:
    // The driver is a member, so it is built before this body runs and there is a drawing to write
    // to. The 7 set here is the current colour that the cases without a usable value fall back to.
    ColourDialog() { CurrentDrawing().Vars().style.colour = 7; }

    // The user's action is handed over before PickColor, because that call runs the dialog and
    // comes back when it has closed. An action that leaves the dialog open gets it confirmed by
    // the driver, which is why an empty action goes with confirmed = true. The value is this
    // function's own copy, so the caller compares what PickColor left in it.
    std::int32_t Pick(ColourMode mode, std::int32_t value, std::function<void(OpenDialog&)> user, bool confirmed) {
        app.InDialog(std::move(user));
        EXPECT_EQ(PickColor(mode, value), confirmed);
        return value;
    }

    Driver app;
};

TEST_F(ColourDialog, GivesBackTheColourItOpenedOnWhenNothingIsChanged) {
    struct Case {
        ColourMode mode;
        std::int32_t value, expected;
    };
    // The empty action confirms the dialog as it opened, so the result is the value it settled on
    // at the start. 33, 1200 and the packed colour come through unchanged, while 500 in
    // IndexOrFree and 0 in PaletteIndex turn into 7.
    for (const auto& [mode, value, expected] : {
             Case{ColourMode::IndexOrFree, 1200, 1200},  // a colour of its own
             Case{ColourMode::IndexOrFree, 500, 7},      // no colour at all: the current one
             Case{ColourMode::IndexOrFree, 33, 33},
             Case{ColourMode::PaletteIndex, 0, 7},
             Case{ColourMode::FreeRgb, PackRGB({10, 20, 30}), PackRGB({10, 20, 30})},
         }) {
        EXPECT_EQ(Pick(
                      mode, value, [](OpenDialog&) {}, true),
                  expected)
            << value;
    }
}

TEST_F(ColourDialog, MovesWithTheArrowKeysAndForgetsTheChoiceOnCancel) {
    const auto moving = [](OpenDialog& dialog) { dialog.Key("Right").Key("Down"); };
    // Right adds one and Down adds a row of 15, so 5 goes to 6 and then to 21.
    EXPECT_EQ(Pick(ColourMode::PaletteIndex, 5, moving, true), 5 + 1 + 15);
    // The selection has moved to 21 by the time of the cancel, yet PickColor has to return false
    // and leave the 5 it was given.
    EXPECT_EQ(Pick(
                  ColourMode::PaletteIndex, 5, [&](OpenDialog& dialog) { moving(dialog), dialog.Cancel(); }, false),
              5);
    EXPECT_EQ(Pick(
                  ColourMode::PaletteIndex, 5, [](OpenDialog& dialog) { dialog.Key("Esc"); }, false),
              5);
}

TEST_F(ColourDialog, RenamesEntriesOnlyWhenEditingThePalette) {
    // A copy, since ThePalette() is the live palette that the later steps rename in place.
    const std::string before = ThePalette()[9].name;
    Pick(
        ColourMode::PaletteIndex, 9,
        [](OpenDialog& dialog) {
            EXPECT_FALSE(dialog.IsEnabled(Words(msg::ColourName)));
            EXPECT_FALSE(dialog.IsEnabled(Words(msg::SaveAsButton)));
            EXPECT_FALSE(dialog.IsEnabled(Words(msg::ChangePaletteColour)));
        },
        true);

    // The cancelled rename comes before the confirmed one. In the other order "Slate" would
    // already be in the palette and the cancel could not be told from an OK.
    Pick(
        ColourMode::EditPalette, 9, [](OpenDialog& dialog) { dialog.Set(Words(msg::ColourName), "Slate").Cancel(); },
        false);
    EXPECT_EQ(ThePalette()[9].name, before);
    Pick(
        ColourMode::EditPalette, 9, [](OpenDialog& dialog) { dialog.Set(Words(msg::ColourName), "Slate"); }, true);
    // Trimmed before comparing, so blanks that pad the stored name do not matter.
    EXPECT_EQ(Trim(ThePalette()[9].name), "Slate");
}

TEST_F(ColourDialog, SwitchesToAnotherPaletteOnlyWhenEditingAndConfirmed) {
    // Kept as a copy because the live palette is changed for a moment: entry 3 becomes {1, 2, 3},
    // the palette is written as Studio.rgb, and the original is put back. File and live palette
    // then differ in entry 3, which shows later which of them is in use.
    const Palette original = ThePalette();
    ThePalette().SetPaletteColor(3, {1, 2, 3});
    ASSERT_TRUE(WritePaletteFile(CurrentDrawing(), "Studio.rgb"));
    ThePalette() = original;
    const std::string before = CurrentPaletteFileName();

    Pick(
        ColourMode::PaletteIndex, 3, [](OpenDialog& dialog) { EXPECT_FALSE(dialog.IsEnabled("ComboLoad")); }, true);
    // The dialog opens on entry 3, so the red value 1 shows that Studio's colours are in the
    // dialog as soon as the palette is chosen, before OK. The cancel that follows therefore has
    // something to undo.
    const auto switching = [](OpenDialog& dialog) {
        dialog.Set("ComboLoad", "Studio");
        EXPECT_THAT(dialog.Title(), HasSubstr("Studio"));
        EXPECT_EQ(dialog.Text("RVal"), "1");
    };
    // The comma runs the switch first and the cancel after it. Both the colours and the palette's
    // file name have to be back as they were.
    Pick(
        ColourMode::EditPalette, 3, [&](OpenDialog& dialog) { switching(dialog), dialog.Cancel(); }, false);
    EXPECT_EQ(ThePalette()[3].colour, original[3].colour);
    EXPECT_EQ(CurrentPaletteFileName(), before);

    Pick(ColourMode::EditPalette, 3, switching, true);
    EXPECT_EQ(CurrentPaletteFileName(), "Studio.rgb");
    EXPECT_EQ(ThePalette()[3].colour, (Rgb{1, 2, 3}));
}

TEST(NameDialog, TrimsAndDropsWhatNoFileNameMayHoldAndRefusesTakenNames) {
    Driver app;
    std::string name = "Concrete";
    // Three names are tried in one dialog. "  glass  " is trimmed and then collides with "Glass"
    // whatever its case, the empty name is not accepted either, and " a/b:c " loses its blanks,
    // slash and colon to become "abc". The last one is set without Ok, as the driver confirms a
    // dialog that is left open.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), GetMsg(msg::NewMaterialTitle));
        dialog.Set("EditName", "  glass  ").Ok();
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Set("EditName", "").Ok();
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Set("EditName", " a/b:c ");
    });
    EXPECT_TRUE(GetNameDialog(NameRequest::NewMaterial, {"Glass", "Steel"}, name));
    EXPECT_EQ(name, "abc");
    EXPECT_THAT(app.TakeBoxes(), Contains(GetMsg(msg::NameTaken)));

    // name still holds "abc" from the first dialog, so a cancel that let "Oak" through would show.
    app.InDialog([](OpenDialog& dialog) { dialog.Set("EditName", "Oak").Cancel(); });
    EXPECT_FALSE(GetNameDialog(NameRequest::NewFolder, {}, name));
    EXPECT_EQ(name, "abc");
}

// The style editors ask for the name of a new style on the name dialog, each with its own rules.
TEST(NameDialog, NamesNewStylesAndStaysOpenUntilTheNameWillDo) {
    Driver app;
    // The action for the inner dialog is handed over while the outer one is open, just before the
    // click that opens it. The click returns when the name dialog has closed, so the steps after
    // it see the outer dialog with the new name taken in.
    app.InDialog([&](OpenDialog& editor) {
        app.InDialog([](OpenDialog& name) {
            EXPECT_EQ(name.Title(), GetMsg(msg::NewDoorStyleTitle));
            name.Set("EditName", "a*b").Ok();  // a style name may hold a folder, but not this
            EXPECT_TRUE(name.IsOpen());
            name.Set("EditName", " Wide ").Key("Enter");
        });
        editor.Click(Words(msg::StyleNewButton));
    });
    (void)RunDoorStyleEditor(CurrentDrawing());
    EXPECT_THAT(app.TakeBoxes(), Contains(GetMsg(msg::NotAStyleName)));
    // The blanks typed round " Wide " are gone, and the new style has become the current one for
    // doors.
    EXPECT_EQ(CurrentStyleName(CurrentDrawing().Vars(), EntityKind::Door), "Wide");

    app.InDialog([&](OpenDialog& form) {
        app.InDialog([](OpenDialog& name) {
            name.Set("EditName", "*").Ok();
            EXPECT_TRUE(name.IsOpen());
            name.Set("EditName", "Thick");
        });
        form.Click(Words(msg::SaveLineWallStyleAs));
        EXPECT_EQ(form.Text("names"), "Thick");
        // The first round made "Thick", which gives this one a name to collide with. After the
        // refusal the name dialog has to be cancelled, or the driver would confirm the same taken
        // name again.
        app.InDialog([](OpenDialog& name) {
            name.Set("EditName", "thick").Ok();  // taken, whatever its case
            EXPECT_TRUE(name.IsOpen());
            name.Cancel();
        });
        form.Click(Words(msg::SaveLineWallStyleAs));
    });
    ShowWallStyleForm(CurrentDrawing());
    // The refusal is put together from two messages with the name between them as it was typed,
    // "thick", and not as it is stored. Other boxes may be among those taken, and the order is
    // left open.
    EXPECT_THAT(app.TakeBoxes(), testing::IsSupersetOf({GetMsg(msg::LineWallStyleNameStar),
                                                        GetMsg(msg::LineWallStyleNameTaken) + "thick" +
                                                            GetMsg(msg::LineWallStyleNameTakenEnd)}));
}

TEST(NameDialog, NamesANewTextStyleAndStaysOpenForOneThatExists) {
    Driver app;
    TTextStyleRec style = GetCurrentTextStyle(CurrentDrawing(), true, true);
    TTFProperties trueType = CurrentDrawing().Vars().text.trueType;
    // Starts as false, so the check at the end also fails when the second name dialog did not open
    // at all.
    bool refusedStayedOpen = false;
    app.InDialog([&](OpenDialog& fonts) {
        // Adds "Titles" first, so that "titles" in the next round is a name that exists.
        app.InDialog([](OpenDialog& name) { name.Set("EditName", "Titles").Ok(); });
        fonts.Click(Words(msg::AddTextStyleHint));
        app.InDialog([&](OpenDialog& name) {
            name.Set("EditName", "titles").Ok();  // taken, whatever its case
            refusedStayedOpen = name.IsOpen();
            name.Cancel();
        });
        fonts.Click(Words(msg::AddTextStyleHint));
        fonts.Cancel();
    });
    (void)RunFontDialog(FontDialogMode::CurrentText, style, trueType);
    EXPECT_TRUE(refusedStayedOpen);
    // Exactly one box: the refusal of "titles". Adding "Titles" must not have brought one up.
    EXPECT_THAT(app.TakeBoxes(), testing::ElementsAre(GetMsg(msg::TextStyleExists)));
}

TEST(FolderDialog, OpensOnItsFolderAndMakesNewFoldersUnderTheSelectedOne) {
    Driver app;
    const FilePath root = app.PathOf("jobs");
    // The folder with the default name is made beforehand, so the next free name is the one with "
    // (1)". The name dialog opened further down has to suggest that same name.
    ASSERT_TRUE(ForceDirs(root / GetMsg(msg::NewFolderName)));
    EXPECT_EQ(FreeFolderName(root, GetMsg(msg::NewFolderName)), GetMsg(msg::NewFolderName) + " (1)");

    std::vector<FilePath> heard;
    FilePath folder = root;
    // Two actions are queued before the call and are used in the order in which the dialogs open:
    // this one for the browser, the next for the name dialog that its click brings up. Both
    // dialogs are then left open and so confirmed, the name dialog first.
    app.InDialog([](OpenDialog& dialog) { dialog.Click(Words(msg::NewFolderButton)); });
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("EditName"), GetMsg(msg::NewFolderName) + " (1)");
        dialog.Set("EditName", "Harbour");
    });
    EXPECT_TRUE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseSessionsFolder, folder,
                                   [&](const FilePath& now) { heard.push_back(now); }));
    EXPECT_TRUE(FolderExists(root / "Harbour"));
    // The new folder has become the selected one, and the result ends with a slash. The listener
    // has to have heard the same form of the path.
    EXPECT_EQ(folder, root / "Harbour/");
    EXPECT_THAT(heard, Contains(root / "Harbour/"));

    // Cancelling the name leaves the browser as it was, and cancelling that leaves the folder.
    app.InDialog([](OpenDialog& dialog) {
        // The click returns once the name dialog has been cancelled by the action queued below,
        // and then this browser is cancelled too.
        dialog.Click(Words(msg::NewFolderButton));
        dialog.Cancel();
    });
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    EXPECT_FALSE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseSessionsFolder, folder));
    EXPECT_EQ(folder, root / "Harbour/");
    // The browser stood on Harbour, so a folder made in spite of the cancelled name would be found
    // in it.
    EXPECT_FALSE(FolderExists(root / "Harbour" / GetMsg(msg::NewFolderName)));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

class FileNamePrompt : public testing::Test {
protected:
    // Walks the menus to the list of numbers and adds 7, so that there is a list to save. It stays
    // on the page that offers Save File and Load File, where the tests carry on.
    FileNamePrompt() {
        app.Key("Shift+F10").Press("Settings").Press("Edit Lists").Press("Numbers").Press("Add").Type("7");
    }

    // Asks the settings afresh at each call, so a save or load that moved the folder would show.
    FilePath Defaults() const { return GetPathDir(PathEntry::Defaults); }

    Driver app;
};

// The list's folder is not kept as that of the program's defaults, which a new drawing and a start read.
TEST_F(FileNamePrompt, TakesTheFileFromTheDialogAndLeavesTheProgramsDefaultsWhereTheyAre) {
    const FilePath defaults = Defaults();
    ASSERT_TRUE(ForceDirs(app.PathOf("lists")));
    app.ChooseFile("lists/house.dec").Press("Save File");
    EXPECT_TRUE(FileExists(app.PathOf("lists/house.dec")));
    EXPECT_EQ(Defaults(), defaults);
    app.ChooseFile("lists/house.dec").Press("Load File");
    EXPECT_EQ(Defaults(), defaults);

    // ChooseFile answers one prompt, and both answers given above are used up. This save therefore
    // gets no file, and the error line has to name house.dec.
    app.Press("Save File");  // cancelled
    EXPECT_THAT(app.ErrorLine(), HasSubstr("house.dec"));

    app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10").New(app.PathOf("next.qaf"));
    // rfind with position 0 looks at the start of the title and nowhere else, so this asks whether
    // the title begins with the file's name.
    EXPECT_EQ(app.Title().rfind("next.qaf", 0), 0u) << app.Title();
    // The new drawing fills its lists from the defaults folder. Had that entry moved to lists/,
    // where house.dec was written, the new drawing would look for them there.
    EXPECT_THAT(CurrentDrawing().Vars().lists.numbers.Used(), testing::Not(testing::IsEmpty()))
        << "its lists, from the defaults";
}

// Only symbols and 3D objects are worth a picture beside the list.
TEST_F(FileNamePrompt, OpensListsInADialogWithoutAPreview) {
    std::vector<FileRequest> asked;
    // Answers the file prompts in place of a dialog for as long as it is in scope. It notes what
    // was asked and returns an empty choice, which counts as a cancel. It is declared after the
    // vector it fills, so it is gone before the vector is.
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        asked.push_back(request);
        return FileChoice{};
    });
    app.Press("Load File");
    // An assertion that ends the test, because the lines below index the first request and an
    // empty vector has none.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].purpose, FilePurpose::Open);
    EXPECT_TRUE(asked[0].plain);
    EXPECT_EQ(asked[0].extension, "dec");
}

TEST_F(FileNamePrompt, ReadsTheNameFromQueuedKeysWithoutADialog) {
    // The keys have to be in the buffer before Save File is pressed, as the prompt reads them from
    // there instead of opening a dialog. Each push can be refused, so each one is checked; a lost
    // letter would give another file name.
    for (const char typed : std::string_view("garden.txt")) ASSERT_TRUE(KeyBufferPushBack(KeyOf(typed)));
    ASSERT_TRUE(KeyBufferPushBack(Key::Enter));
    app.Press("Save File");
    // "garden.txt" is written as garden.dec: the list's own extension takes the place of the typed
    // one, and a name without a folder goes to the defaults.
    EXPECT_TRUE(FileExists(Defaults() / "garden.dec"));

    for (const char typed : std::string_view("shed")) ASSERT_TRUE(KeyBufferPushBack(KeyOf(typed)));
    // Shift+F10 in the place of Enter drops the typed name, so no shed.dec may appear.
    ASSERT_TRUE(KeyBufferPushBack(Key::ShiftF10));
    app.Press("Save File");
    EXPECT_FALSE(FileExists(Defaults() / "shed.dec"));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

class SettingsDialog : public testing::Test {
protected:
    // The entry as it is written in the settings. GetPathDir gives the folder it stands for
    // instead: "Jobs/2027/" here is the install folder followed by Jobs/2027/ there.
    std::string Stored(PathEntry entry) const { return ReadPathEntry(entry); }

    Driver app;
    // A folder apart from the install folder, for the paths that have to be stored in full.
    TempDir outside;
};

TEST_F(SettingsDialog, StoresFoldersBelowTheInstallFolderRelativeToItAndOthersAsTheyAre) {
    const FilePath elsewhere = outside / "elsewhere/";
    ASSERT_TRUE(ForceDirs(GetPathDir(PathEntry::Install) / "Jobs/2027") && ForceDirs(elsewhere));
    app.InDialog([&](OpenDialog& dialog) {
        dialog.Set("PATH_DRAWING", (GetPathDir(PathEntry::Install) / "Jobs/2027").native());
        dialog.Set("PATH_DXF", elsewhere.native());
        dialog.Key("Enter");  // finishes the row only
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Click("OK");
    });
    app.Menu("mPrefOptions");
    // Typed as a full path without a closing slash, stored relative to the install folder and with
    // one. The folder outside is stored in full, as it has no short form below the install folder.
    EXPECT_EQ(Stored(PathEntry::Drawings), "Jobs/2027/");
    EXPECT_EQ(Stored(PathEntry::Transfer), elsewhere.native());
    EXPECT_EQ(GetPathDir(PathEntry::Drawings), GetPathDir(PathEntry::Install) / "Jobs/2027/");
}

TEST_F(SettingsDialog, ShowsTheBrowseIconOnEachFoldersButton) {
    int browsers = 0;
    app.InDialog([&](OpenDialog& dialog) {
        for (const QToolButton* button : dialog.Window().findChildren<QToolButton*>()) {
            // The browse buttons are told from the dialog's other tool buttons by their tool tip,
            // which is the hint part of the same message.
            if (button->toolTip() != Caption(msg::BrowseEllipsis).hint) continue;
            ++browsers;
            EXPECT_NE(button->icon().pixmap(16).toImage(), ToolbarIcon("").pixmap(16).toImage());  // not the stand-in
        }
        dialog.Cancel();
    });
    app.Menu("mPrefOptions");
    // Without this the loop would pass on a dialog in which no button matched the tool tip.
    EXPECT_GT(browsers, 10);
}

TEST_F(SettingsDialog, OffersStampsButNoBindingOnTheExchangePage) {
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click(GetMsg(msg::ExchangePageCaption));
        EXPECT_TRUE(dialog.IsEnabled(GetMsg(msg::MergeLayersOfSymbols)));
        EXPECT_TRUE(dialog.IsEnabled(GetMsg(msg::ExpandStamps)));
        EXPECT_TRUE(dialog.IsEnabled(GetMsg(msg::ExportReferencesAuto)));
        EXPECT_FALSE(dialog.IsEnabled(GetMsg(msg::ExportReferencesBind)));
        dialog.Click(GetMsg(msg::PathsPage)).Cancel();  // the dialog opens next time on the page it was left on
    });
    app.Menu("mPrefOptions");
}

// The dialog shows no default drawing, and leaves the one that the settings name as it is.
TEST_F(SettingsDialog, KeepsTheFolderAndCaseOfTheDefaultDrawing) {
    EditProgramIni(
        [](TZKIniFile& ini) { ini.WriteString("General", "DEFAULT_DRAWING_NAME", "Office/Standard Plan.qaf"); });
    // OK without a change is the case that matters: the settings are written again, and this entry
    // has to come through with its folder and its capitals.
    app.InDialog([](OpenDialog& dialog) { dialog.Click("OK"); });
    app.Menu("mPrefOptions");
    EXPECT_EQ(Read_Ini_String("General", "DEFAULT_DRAWING_NAME"), "Office/Standard Plan.qaf");
}

// Before any drawing is open, the default line type of an import is chosen from those that every drawing has.
TEST(SettingsDialogWithoutADrawing, OpensAndOffersTheBuiltInLineTypesForImports) {
    Driver app({.newDrawing = false});
    std::vector<std::string> offered;
    app.InDialog([&](OpenDialog& dialog) {
        // A cast to a reference throws when the control is of another type, so a changed control
        // makes the test fail here instead of giving a null pointer.
        const auto& lineTypes = dynamic_cast<QComboBox&>(dialog.Control("CDxfLine"));
        for (int line = 0; line < lineTypes.count(); ++line) offered.push_back(FromQString(lineTypes.itemText(line)));
        dialog.Cancel();
    });
    app.Menu("mStartupPrefOptions");
    EXPECT_THAT(offered, testing::ElementsAre("SOLID", "DOTTED", "DASHED", "DASH DOT"));
}

TEST_F(SettingsDialog, ChoosesAndOrdersTheMacrosOfTheToolboxMenu) {
    const FilePath macros = GetPathDir(PathEntry::Macros, CreateFolder::Yes);
    // The names check the order and the choice of the offered list. Files in .zmx come before
    // those in .zmc, "Stairs" sorts after "column_grid" in spite of its capital, and notes.txt is
    // no macro and stays out.
    for (const char* name : {"walls.zmc", "Stairs.zmx", "roof.zmc", "notes.txt"}) {
        ASSERT_TRUE(WriteFile(macros / name, ""));
    }
    // An entry without an extension. The dialog lists it as /jobs/old.zmc and writes it back that
    // way.
    EditProgramIni([](TZKIniFile& ini) { ini.WriteString("ToolBox", "MCR_01", "/jobs/old"); });
    std::vector<std::string> offered, listed;
    const auto lines = [](OpenDialog& dialog, std::string_view name) {
        const auto& list = dynamic_cast<QListWidget&>(dialog.Control(name));
        std::vector<std::string> texts;
        for (int row = 0; row < list.count(); ++row) texts.push_back(FromQString(list.item(row)->text()));
        return texts;
    };
    app.InDialog([&](OpenDialog& dialog) {
        offered = lines(dialog, "ListAvail");
        // The second click on add has to leave the list at two lines. It then holds old and walls
        // in this order, and moving old down by one gives walls, old.
        dialog.Set("ListAvail", "walls.zmc").Click("BtnToolAdd").Click("BtnToolAdd");  // added once
        dialog.Set("ListMenu", "/jobs/old.zmc").Click("BtnMoveMacroDOWN");
        EXPECT_FALSE(dialog.IsEnabled("BtnMoveMacroDOWN"));  // it is last now
        EXPECT_TRUE(dialog.IsEnabled("BtnMoveMacroUP"));
        listed = lines(dialog, "ListMenu");
        dialog.Click("OK");
    });
    app.Menu("mToolBoxConfigure");
    // Libraries first, the one that a new profile holds among them.
    EXPECT_THAT(offered, testing::ElementsAre("column_grid.zmx", "Stairs.zmx", "roof.zmc", "walls.zmc"));
    // The path's bytes are turned into the program's own text first, since that is the form the
    // list and the settings hold.
    const std::string walls = FromUtf8((macros / "walls.zmc").native());
    EXPECT_THAT(listed, testing::ElementsAre(walls, "/jobs/old.zmc"));
    // The numbered keys follow the order of the list: the macro now on top takes MCR_01, where the
    // old one stood, and the old one moves to MCR_02.
    EXPECT_EQ(Read_Ini_String("ToolBox", "MCR_01"), walls);
    EXPECT_EQ(Read_Ini_String("ToolBox", "MCR_02"), "/jobs/old.zmc");

    // The answer is given beforehand because the reset asks for confirmation while the click is
    // still running.
    app.Answer(Button::Yes).InDialog([&](OpenDialog& dialog) {
        dialog.Click("BitBtnReset");  // empties the menu's list, on the page that the dialog was left on
        listed = lines(dialog, "ListMenu");
        dialog.Cancel();
    });
    app.Menu("mPrefOptions");
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(Read_Ini_String("ToolBox", "MCR_01"), walls);  // nothing written without OK
}

// The dialog takes the field that the wall's angle was being typed in; Undo, which waited for it, is offered again.
TEST_F(SettingsDialog, OffersUndoAgainWhenItTakesAwayTheFieldOfATypedValue) {
    app.Line({0, 0}, {120, 0}).Menu("m4LnWall").Type("-2").Pick({72, 72});
    app.Menu("mToolBoxConfigure");
    // Undo has to be offered before it is tried, so the test ends here if it is not.
    ASSERT_TRUE(CurrentDrawing().Journal().GetUndoItem().enabled);
    EXPECT_NO_THROW(app.Undo());
}

TEST_F(SettingsDialog, ListsTheFontsOfANewFontFolderAtOnce) {
    // An empty file will do, as the font list goes by the names in the folder.
    outside.Write("fonts/Gothic.shx", "");
    // The font must be missing beforehand, or its being listed after OK would prove nothing.
    EXPECT_FALSE(IsInFontList(FontKind::Shx, "Gothic"));
    app.InDialog([&](OpenDialog& dialog) {
        dialog.Set("PATH_FONT", (outside / "fonts").native());
        dialog.Click("OK");
    });
    app.Menu("mPrefOptions");
    EXPECT_TRUE(IsInFontList(FontKind::Shx, "Gothic"));
}

TEST_F(SettingsDialog, AResetOfTheFoldersListsTheFontsOfTheDefaultFolderAtOnce) {
    outside.Write("fonts/Gothic.shx", "");
    app.InDialog([&](OpenDialog& dialog) { dialog.Set("PATH_FONT", (outside / "fonts").native()).Click("OK"); });
    app.Menu("mPrefOptions");
    const auto offered = [](OpenDialog& dialog) {
        const auto& fonts = dynamic_cast<QComboBox&>(dialog.Control("CDefaultChr"));
        std::vector<std::string> names;
        for (int line = 0; line < fonts.count(); ++line) names.push_back(FromQString(fonts.itemText(line)));
        return names;
    };
    app.Answer(Button::Yes).InDialog([&](OpenDialog& dialog) {
        // Brings up the page of folders first, so that Reset puts back the folders. The dialog may
        // have been left on another page.
        dialog.Click(GetMsg(msg::PathsPage));
        // The box offers the fonts of the folder in force, which holds Gothic alone. After Reset
        // it has to be filled again while the dialog is still open, without waiting for OK.
        EXPECT_THAT(offered(dialog), testing::ElementsAre("Gothic"));
        dialog.Click("Reset");
        EXPECT_THAT(offered(dialog), testing::AllOf(Contains("RomanS"), testing::Not(Contains("Gothic"))));
        dialog.Cancel();
    });
    app.Menu("mPrefOptions");
    // The reset was cancelled, so the folder from the first dialog is still the stored one.
    EXPECT_EQ(Stored(PathEntry::Fonts), (outside / "fonts/").native());
}

// The folders are the file system's names: "Projekt Müller" is shown as such, one typed with its letters is taken,
// and a row left alone keeps its bytes, even those that are no UTF-8.
TEST_F(SettingsDialog, ShowsAndTakesFoldersWithLettersBeyondAscii) {
    const FilePath plans = outside / "Projekt M\u00fcller/Pl\u00e4ne/";
    const FilePath south = outside / "Ablage S\u00fcd/";
    ASSERT_TRUE(ForceDirs(plans) && ForceDirs(south));
    SetPathDir(plans, PathEntry::Drawings);
    const FilePath macros = outside / "Makra \u0141\u00f3d\u017a/";  // letters that the code page lacks
    ASSERT_TRUE(ForceDirs(macros));
    SetPathDir(macros, PathEntry::Macros);
    const std::string earlier = "Ebenen Alt\xFC/";  // as an older program wrote it, in its own code page
    // Written straight to the settings instead of through SetPathDir, so that exactly these bytes
    // are stored. The row is not touched in the dialog, and OK has to give the same bytes back.
    Write_Ini_String(PathsSection, PathKeyName(PathEntry::LayerFiles), earlier);
    app.InDialog([&](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("PATH_DRAWING"), FromUtf8(plans.native()));
        // Read from the control's own text and turned into a file name, because dialog.Text gives
        // the text in the code page, which lacks these letters. The toolbox page's label is read
        // the same way.
        EXPECT_EQ(FromQtName(dynamic_cast<QLineEdit&>(dialog.Control("PATH_MACROS")).text()), macros);
        dialog.Set("PATH_DXF", FromUtf8(south.native()));
        EXPECT_EQ(dialog.Text("PATH_DXF"), FromUtf8(south.native()));
        dialog.Click(GetMsg(msg::ToolboxPageCaption));
        EXPECT_EQ(FromQtName(dynamic_cast<QLabel&>(dialog.Control("LblToolPath")).text()), macros);
        dialog.Click(GetMsg(msg::PathsPage)).Click("OK");  // the dialog opens next time on the page it was left on
    });
    app.Menu("mPrefOptions");
    EXPECT_EQ(Stored(PathEntry::Drawings), plans.native());
    EXPECT_EQ(Stored(PathEntry::Transfer), south.native());
    EXPECT_EQ(Stored(PathEntry::LayerFiles), earlier);
    EXPECT_EQ(Stored(PathEntry::Macros), macros.native());
}

TEST_F(SettingsDialog, ForgetsAFolderThatDoesNotExistAndAResetThatIsCancelled) {
    const std::string before = Stored(PathEntry::Fonts);
    const std::string drawings = Stored(PathEntry::Drawings);
    app.Answer(Button::Yes);
    app.InDialog([&](OpenDialog& dialog) {
        // Typing a folder that does not exist opens the folder browser, so its cancel has to be
        // queued before the text is set. The row then shows the earlier folder again.
        app.InDialog([](OpenDialog& browser) { browser.Cancel(); });
        dialog.Set("PATH_FONT", "/no/such/folder");
        EXPECT_EQ(dialog.Text("PATH_FONT"), before);
        dialog.Set("PATH_DRAWING", "/tmp");
        dialog.Click("Reset");
        // Reset replaces the /tmp just typed with the default, shown as it is written, with its
        // variable not replaced by a folder.
        EXPECT_EQ(dialog.Text("PATH_DRAWING"), "$XDG_DOCUMENTS_DIR/");
        dialog.Cancel();
    });
    app.Menu("mPrefOptions");
    EXPECT_EQ(Stored(PathEntry::Fonts), before);
    // Neither /tmp nor the default of the reset may be stored, as the dialog was cancelled after
    // both.
    EXPECT_EQ(Stored(PathEntry::Drawings), drawings);
}

TEST_F(SettingsDialog, WritesTheMiscPageOnOkAndItsDefaultsAfterAReset) {
    // The settings start out opposite to what the test expects at the end: isometric previews on,
    // in the file and in the running program, and copying in colour off.
    Write_Ini_String("TemplateWindow", "IsometricOn", "true");
    Write_Ini_Bool("Clipboard", "CopyInColor", false);
    Prefs().isometricPreviews = true;
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click(GetMsg(msg::MiscPage));
        // The page opens with the orthographic preview ticked although isometric previews were
        // just switched on, and OK then switches them off.
        EXPECT_TRUE(dialog.IsChecked(Words(msg::OrthographicPreview)));
        dialog.Set("AutosaveSpin", "5").Click(Words(msg::ShowAbsoluteZero));
        // A copy puts a picture of the selection on the clipboard, in colour or not, and in strokes or not.
        EXPECT_TRUE(dialog.IsEnabled(Words(msg::CopyInColour)));
        EXPECT_TRUE(dialog.IsEnabled(Words(msg::CopyMultiStroke)));
    });
    app.Menu("mPrefOptions");
    EXPECT_FALSE(Prefs().isometricPreviews);
    EXPECT_EQ(Read_Ini_Integer("General", "Autosave Interval", 0), 5);
    // The new interval goes to the open drawing as well as to the settings file.
    EXPECT_EQ(CurrentDrawing().Vars().project.autosaveMinutes, 5);
    EXPECT_TRUE(Prefs().showAbsoluteZero);

    app.Answer(Button::Yes).InDialog([](OpenDialog& dialog) {
        EXPECT_TRUE(dialog.Control("AutosaveSpin").isVisibleTo(&dialog.Window()));  // the page it closed on
        EXPECT_EQ(dialog.Text("AutosaveSpin"), "5");
        dialog.Click("Reset");
        // Reset changes the field from 5 to 15 at once. The dialog is then left open, so the
        // driver confirms it and the defaults are written.
        EXPECT_EQ(dialog.Text("AutosaveSpin"), "15");
    });
    app.Menu("mPrefOptions");
    EXPECT_EQ(Read_Ini_String("General", "DEFAULT_DRAWING_NAME"), "ZK12_DFLT.QAF");
    EXPECT_EQ(Read_Ini_Integer("General", "Drawing Sessions", 0), 3);
    EXPECT_FALSE(Prefs().showAbsoluteZero);
    // Read with false as the fallback, so true can come from nothing but a stored value. It was
    // false at the start of the test.
    EXPECT_TRUE(Read_Ini_Bool("Clipboard", "CopyInColor", false));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// Whether anybody listens to a signal is asked only by an object itself; a pointer to the member asks for it.
struct SignalListeners : QObject {
    // isSignalConnected is protected in QObject, and naming it through a derived class is what the
    // language allows. The pointer has the type of a QObject member, so it can be called on a
    // button that is no SignalListeners.
    static constexpr auto Asks = &SignalListeners::isSignalConnected;
};

// A push button that can be pressed does something: its own signals are heard, or its box's. (Boxes, lines and
// lists may be read only at OK, which no signal shows.)
void ExpectEveryButtonDoesSomething(OpenDialog& dialog) {
    for (QAbstractButton* button : dialog.Window().findChildren<QAbstractButton*>()) {
        // isVisibleTo asks whether the button would show with its window, so those on a page that
        // is not in front are passed over. Checkable buttons hold a state that may be read at OK
        // and need no listener.
        if (!button->isVisibleTo(&dialog.Window()) || !button->isEnabled() || button->isCheckable()) continue;
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) continue;
        const QWidget* parent = button->parentWidget();
        // The buttons of a tab bar and of a button box belong to their parent, which passes their
        // clicks on in its own signals.
        if (qobject_cast<const QTabBar*>(parent) || qobject_cast<const QDialogButtonBox*>(parent)) continue;
        const auto listened = [button](const QMetaMethod& event) { return (button->*SignalListeners::Asks)(event); };
        // One of the three is enough, as a button may act on being pressed or released instead of
        // on the full click.
        const bool heard = listened(QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
                           listened(QMetaMethod::fromSignal(&QAbstractButton::pressed)) ||
                           listened(QMetaMethod::fromSignal(&QAbstractButton::released));
        EXPECT_TRUE(heard) << dialog.Title() << ": " << FromQString(button->text());
    }
}

// What every dialog owes its user: a caption, no word cut off or control squeezed, and no button that does nothing.
// Whole on a screen of 1366 by 768, the smallest that the program is made for, and readable there.
void ExpectReadable(OpenDialog& dialog) {
    EXPECT_FALSE(dialog.Title().empty());
    const QRect screen(0, 0, 1366, 768);
    // The frame's size, so the title bar and borders count as well as the content.
    EXPECT_LE(dialog.Window().frameGeometry().width(), screen.width()) << dialog.Title();
    EXPECT_LE(dialog.Window().frameGeometry().height(), screen.height()) << dialog.Title();
    // A scroll bar whose maximum is 0 has nowhere to go, which means that the whole body fits in
    // its area.
    for (const QScrollArea* body : dialog.Window().findChildren<FittingScroll*>()) {
        EXPECT_EQ(body->verticalScrollBar()->maximum(), 0) << dialog.Title() << ": a part is out of sight";
    }
    for (QWidget* widget : dialog.Window().findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog.Window())) continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        // Labels and buttons are the controls measured here. A label that wraps its words is left
        // out, since it can be narrower than its text and take more lines.
        if (!(label || qobject_cast<QAbstractButton*>(widget)) || (label && label->wordWrap())) continue;
        // The minimum hint is the width that the widget itself says it needs for its content, in
        // the font in use.
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
            << dialog.Title() << ": " << FromQString(widget->objectName());
    }
    ExpectEveryButtonDoesSomething(dialog);
}

// Where the pictures of the dialogs go: ZK_DIALOG_SHOTS when it names a folder, else the test's profile.
FilePath ShotName(const std::string& name) {
    const char* folder = std::getenv("ZK_DIALOG_SHOTS");
    return folder && *folder ? FilePath(folder) / name : FilePath(name);
}

// Tab goes round every control that takes the focus, OK and Cancel among them.
void ExpectTabVisitsEveryControl(OpenDialog& dialog) {
    QDialog& window = dialog.Window();
    std::set<QWidget*> wanted;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Of a group of radio buttons, Tab goes to the one that is on, and the arrow keys go on from there.
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        if (radio && radio->autoExclusive() && !radio->isChecked()) continue;
        // A widget with a focus proxy hands its focus on, so the proxy is expected in its place.
        // Direct children of a list or table are left out too, as they are parts of that view.
        if (widget->isVisibleTo(&window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy() && !qobject_cast<QAbstractItemView*>(widget->parentWidget()))
            wanted.insert(widget);
    }
    // No widget has the focus until the window is active, and the activation takes effect through
    // events. Without both lines the first look at the focus could find none.
    window.activateWindow();
    QApplication::processEvents();
    std::set<QWidget*> visited;
    // A fixed number of presses ends the loop even when Tab is caught between a few controls. With
    // 5 controls wanted it makes 12 presses, two rounds and two to spare.
    for (std::size_t press = 0; press < 2 * wanted.size() + 2; ++press) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << dialog.Title() << ", after " << press << " presses";
        // A widget that hands its focus on is counted as its proxy, to match the set of those
        // wanted.
        visited.insert(focus->focusProxy() ? focus->focusProxy() : focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget* widget : wanted) {
        EXPECT_TRUE(visited.contains(widget))
            << dialog.Title() << ": " << FromQString(widget->objectName()) << " " << widget->metaObject()->className()
            << " "
            << (qobject_cast<QAbstractButton*>(widget) ? FromQString(qobject_cast<QAbstractButton*>(widget)->text())
                                                       : "");
    }
}

// The middle button confirms and the right one cancels, wherever in the dialog they are clicked.
void ClickWith(OpenDialog& dialog, Qt::MouseButton button) {
    // Sent to the dialog's window itself, at a point just inside its corner, and not to one of its
    // controls.
    QTest::mouseClick(&dialog.Window(), button, {}, QPoint(3, 3));
}

// Each dialog that the program builds on the dialog base: how it is opened, the change that is made in it, and how
// to see whether that change was kept.
struct Walk {
    std::string shot;
    std::function<void(Driver&)> open;
    std::function<void(OpenDialog&)> change;
    // Called when the dialog has closed, once after the cancel and once after the OK, so it must
    // give a fresh answer each time.
    std::function<bool()> kept;
};

// The control's text after the change, and whether the dialog shows it again when opened once more.
class Field {
public:
    Field(std::string caption, std::string value) : caption_(std::move(caption)), value_(std::move(value)) {}

    // Remembers the text that the dialog shows after the change, not the one typed, because a
    // field may write a value in its own way.
    void Change(OpenDialog& dialog) {
        dialog.Set(caption_, value_);
        shown_ = dialog.Text(caption_);
    }
    // Opens the dialog a second time to read the field and cancels it, so that looking changes
    // nothing. The action is queued first, since open returns when the dialog has closed.
    bool ShownAgain(Driver& app, const std::function<void(Driver&)>& open) const {
        std::string now;
        app.InDialog([&](OpenDialog& dialog) {
            now = dialog.Text(caption_);
            dialog.Cancel();
        });
        open(app);
        return now == shown_;
    }

private:
    std::string caption_, value_, shown_;
};

TEST(EveryDialog, OpensTakesAChangeKeepsItOnOkAndForgetsItOnCancel) {
    Driver app;
    const FilePath jobs = app.PathOf("jobs");
    ASSERT_TRUE(ForceDirs(jobs / "Harbour"));
    std::string name = "Concrete";
    FilePath folder = jobs;
    TScreenCalRec calibration;
    // The font walk looks at this record and not at the drawing: with 0.9 typed as the height, the
    // confirmed dialog has to leave 288 in its size.
    TTextStyleRec style = GetCurrentTextStyle(CurrentDrawing(), true, true);
    TTFProperties trueType = CurrentDrawing().Vars().text.trueType;
    StyleReplacement replacement{.find = AnyName()};
    std::string replaceWith;
    // The row comes back as "001|Walls=Doors" after OK: the file is changed and the number is
    // written anew. After a cancel the text has to be other than that.
    std::vector<std::string> contextTable{"7|Walls=Arch"};
    // Two aliases, so that the Down key has somewhere to go. It moves from "door" to "wall", which
    // is the one the walk expects back.
    ASSERT_TRUE(StoreAlias({"door", "a door", "^F1"}) && StoreAlias({"wall", "a wall", "^F2"}));
    std::string alias;
    std::optional<std::string> password;
    std::optional<DxfExportChoices> exported;

    app.Line({0, 0}, {12, 0});
    // Keeps the address and not the entity, so the checks below fetch the line anew and see what
    // the dialogs have written to it.
    const lgl_addr line = app.Entities().back().addr;

    // Each walk states its own change and its own check, and they all share one drawing and one
    // program. The lambdas hold the variables above by reference, which is why those are declared
    // first.
    std::vector<Walk> walks{
        {"properties.png", [&](Driver&) { (void)ShowForEntity(*ent_get(line)); },
         [](OpenDialog& dialog) { dialog.Set(GetMsg(msg::BaseRow), "3"); },
         [&] { return ent_get(line)->line.from.z != 0; }},
        {"colour.png", [](Driver& driver) { driver.Menu("mPalette"); },
         [](OpenDialog& dialog) { dialog.Set(Words(msg::ColourName), "Slate"); },
         [] { return Trim(ThePalette()[1].name) == "Slate"; }},
        {"settings.png", [](Driver& driver) { driver.Menu("mPrefOptions"); },
         [](OpenDialog& dialog) {
             dialog.Click(GetMsg(msg::MiscPage)).Set("AutosaveSpin", "7");
             // Goes back to the page of folders, as the dialog opens next time on the page it was
             // left on.
             dialog.Click(GetMsg(msg::PathsPage));
         },
         [] { return Read_Ini_Integer("General", "Autosave Interval", 0) == 7; }},
        {"interface.png", [](Driver& driver) { driver.Menu("mPrefOptions"); },
         [](OpenDialog& dialog) { dialog.Click(GetMsg(msg::InterfacePage)).Click(Words(msg::ShortKeyCaptions)); },
         [] { return Read_Ini_Integer("MenuBtn", "ShortLabels", 0) == 1; }},
        {"context_toolbars.png", [&](Driver&) { (void)EditContextTable(contextTable); },
         [](OpenDialog& dialog) { dialog.Set("ContextFile1", "Doors"); },
         [&] { return contextTable[0] == "001|Walls=Doors"; }},
        {"view_title.png",
         [](Driver&) {
             MultiViews()->Window(0).show();
             // The window is shown and takes in the view before its title is asked for, so there
             // is something to name.
             MultiViews()->CaptureIntoWindow(0);
             MultiViews()->AskWindowTitle(0);
         },
         [](OpenDialog& dialog) { dialog.Set("EditTitle", "East wing"); },
         [] { return MultiViews()->WindowTitle(0) == "East wing"; }},
        {"name.png", [&](Driver&) { (void)GetNameDialog(NameRequest::NewFolder, {}, name); },
         [](OpenDialog& dialog) { dialog.Set("EditName", "Oak"); }, [&] { return name == "Oak"; }},
        {"folder.png",
         [&](Driver&) { (void)BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseMacroFolder, folder); },
         [&](OpenDialog& dialog) {
             auto& tree = dynamic_cast<QAbstractItemView&>(dialog.Control("FolderTree"));
             tree.setFocus();
             // The folders are listed as they are found; then the keyboard alone goes into the first below.
             EXPECT_TRUE(QTest::qWaitFor([&] { return tree.model()->rowCount(tree.currentIndex()) > 0; }));
             // Moves from the jobs folder to Harbour, the one folder in it. The check asks for a
             // path that differs from jobs and still begins with it.
             dialog.Key("Down");
         },
         [&] { return folder != jobs && folder.native().starts_with(jobs.native()); }},
        {"calibration.png", [&](Driver&) { (void)RunScreenCalibration(calibration); },
         [](OpenDialog& dialog) { dialog.Set("Horizontal line", "200"); },
         [&] { return calibration.measuredWidth == 200; }},
        {"font.png", [&](Driver&) { (void)RunFontDialog(FontDialogMode::CurrentText, style, trueType); },
         [](OpenDialog& dialog) { dialog.Set("Height", "0.9"); }, [&] { return style.size == 288; }},
        {"style_replace.png",
         [&](Driver&) { (void)RunStyleReplaceDialog(CurrentDrawing(), replacement, KindFixed::No); },
         [&](OpenDialog& dialog) {
             auto& styles = dynamic_cast<QComboBox&>(dialog.Control("Make it"));
             // This assertion leaves the lambda and not the test. replaceWith is then still empty,
             // and the check refuses an empty name, so the walk cannot pass by accident.
             ASSERT_GT(styles.count(), 1);
             // The last of at least two lines, and so another one than the first.
             replaceWith = FromQString(styles.itemText(styles.count() - 1));
             dialog.Set("Make it", replaceWith);
         },
         [&] { return !replaceWith.empty() && replacement.replace == replaceWith; }},
        {"alias_list.png", [&](Driver&) { alias = RunAliasList(); },
         [](OpenDialog& dialog) { dialog.Control("AliasGrid").setFocus(), dialog.Key("Down"); },
         [&] { return alias == "wall"; }},
        {"password.png", [&](Driver&) { password = AskDrawingPassword(GetMsg(msg::EnterPassword)); },
         [](OpenDialog& dialog) {
             EXPECT_EQ(dialog.Title(), GetMsg(msg::PasswordTitle));
             dialog.Set("EPassword", "Harbour");
         },
         [&] { return password == "Harbour"; }},
        {"dxf_export.png", [&](Driver&) { exported = AskDxfExportOptions(InitialExportChoices(UnitSystem::Metres)); },
         [](OpenDialog& dialog) { dialog.Click(GetMsg(msg::ExportInMillimetres)); },
         [&] { return exported && exported->units == UnitSystem::Millimetres; }},
        {"toolbars.png", [](Driver& driver) { driver.Menu("mManageToolbars"); },
         [](OpenDialog& dialog) {
             auto& list = *dialog.Window().findChild<QListWidget*>();
             // Only unticks the line in the list. The toolbar itself has to stay visible after the
             // cancel and be hidden after OK.
             list.findItems("Coordinates", Qt::MatchExactly).front()->setCheckState(Qt::Unchecked);
         },
         [&] { return !app.Window().findChild<QToolBar*>("TBCoordinate")->isVisible(); }},
        {"link.png",
         [&](Driver&) {
             TEntityRec linked = *ent_get(line);
             // The link is set on the picked entities, so the line has to be in that selection
             // before EditUrl runs. The check then looks for the attribute on the line itself.
             ASSERT_TRUE(ssAdd(SelectionSet::Picked, linked));
             EditUrl(CurrentDrawing());
         },
         [](OpenDialog& dialog) { dialog.Set("edInput", "https://example.org"); },
         [&] { return AtrFindInChain(*ent_get(line), UrlLinkName).has_value(); }},
    };
    // Those that show what they keep when they open again.
    std::vector<std::pair<Field, Walk>> fields{
        {{"Door height", "6.6"}, {"door.png", [](Driver&) { (void)RunDoorStyleEditor(CurrentDrawing()); }}},
        {{"Window height", "3.6"}, {"window.png", [](Driver&) { (void)RunWindowStyleEditor(CurrentDrawing()); }}},
        {{"Lines", "3"}, {"wall.png", [](Driver& driver) { driver.Menu("mWallstyle"); }}},
        {{"Pen1Width", "1"}, {"pens.png", [](Driver&) { (void)RunPenTableDialog(CurrentDrawing()); }}},
        {{"Size", "A3"}, {"print_setup.png", [](Driver& driver) { driver.Menu("mPrintSetup"); }}},
    };
    // These walks come with a picture's name and a way to open; the change and the check are made
    // here from their field. The lambdas refer to the field inside this vector, which must
    // therefore stay as it is while the walks run. The way to open is copied, and the walk is
    // added once it is complete.
    for (auto& [field, walk] : fields) {
        walk.change = [&field](OpenDialog& dialog) { field.Change(dialog); };
        walk.kept = [&app, &field, open = walk.open] { return field.ShownAgain(app, open); };
        walks.push_back(walk);
    }

    bool byKey = false;  // every other dialog is cancelled with Escape instead of the right button
    // The cancel comes first for each dialog: once a change has been kept, the check could no
    // longer show that a cancel drops it.
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.shot);
        byKey = !byKey;
        app.InDialog([&](OpenDialog& dialog) {
            walk.change(dialog);
            // Both branches are made void because Key returns the dialog and ClickWith returns
            // nothing.
            byKey ? (void)dialog.Key("Esc") : ClickWith(dialog, Qt::RightButton);
            EXPECT_FALSE(dialog.IsOpen());
        });
        walk.open(app);
        EXPECT_FALSE(walk.kept());

        app.InDialog([&](OpenDialog& dialog) {
            // Appearance and Tab order are judged on the dialog as it opens. Then the change is
            // made, and the picture is taken while the dialog is still there to show it.
            ExpectReadable(dialog);
            ExpectTabVisitsEveryControl(dialog);
            walk.change(dialog);
            dialog.Shot(ShotName(walk.shot));
            ClickWith(dialog, Qt::MiddleButton);
            EXPECT_FALSE(dialog.IsOpen());
        });
        walk.open(app);
        EXPECT_TRUE(walk.kept());
    }
}

// Those with nothing to keep, or that keep a change as soon as it is made, close with Escape.
TEST(EveryDialog, ThoseThatOnlyShowOrApplyAtOnceOpenReadablyAndCloseWithEscape) {
    Driver app;
    // Handed to the font name dialog by the lambda below, so both have to live as long as the list
    // of dialogs.
    std::string font = "RomanS";
    FontKind kind = FontKind::Shx;
    const std::vector<std::pair<std::string, std::function<void()>>> dialogs{
        {"about.png", [&] { app.Menu("mHelpAbout"); }},
        {"colour_map.png", [&] { app.Menu("mTbl"); }},
        {"line_types.png", [] { RunLineTypeManager(CurrentDrawing()); }},
        {"font_name.png", [&] { (void)FontNameDialog(font, 40, kind); }},
        {"line_walls.png", [] { ShowWallStyleForm(CurrentDrawing()); }},
        {"aliases.png", [] { RunAliasManager(); }},
        {"undo_address_changes.png", [] { ShowUndoAddressChanges(); }},
        {"hatch_patterns.png", [] { RunHatchPatternManager(CurrentDrawing()); }},
        {"fill.png",
         [] {
             TFillRec fill;
             (void)ShowFillDialog(fill);
         }},
        {"spelling_words.png", [] { GetSpeller().EditLexicons(); }},
        {"spelling_options.png", [] { GetSpeller().ShowOptions(); }},
    };
    for (const auto& [shot, open] : dialogs) {
        SCOPED_TRACE(shot);
        // Set inside the action and checked outside it, so a dialog that did not open at all
        // counts as a failure too.
        bool closed = false;
        app.InDialog([&](OpenDialog& dialog) {
            ExpectReadable(dialog);
            dialog.Shot(ShotName(shot));
            dialog.Key("Esc");
            closed = !dialog.IsOpen();
        });
        open();
        EXPECT_TRUE(closed);
    }
}

// Each alias is written as soon as it is added, so either mouse button only closes the manager.
TEST(EveryDialog, TheAliasManagerKeepsAnAddedAliasHoweverItIsClosed) {
    Driver app;
    for (const auto& [name, button] : {std::pair{"door", Qt::RightButton}, {"wall", Qt::MiddleButton}}) {
        app.InDialog([&](OpenDialog& dialog) {
            ExpectTabVisitsEveryControl(dialog);
            // Both aliases get the same keys, ^F1, and the second is accepted all the same. They
            // are looked up by name afterwards.
            dialog.Set(Words(msg::AliasName), name).Set(Words(msg::AliasKeys), "^F1").Click(Words(msg::AddAlias));
            ClickWith(dialog, button);
            EXPECT_FALSE(dialog.IsOpen());
        });
        RunAliasManager();
        EXPECT_TRUE(FindAlias(name)) << name;
    }
}

// The file dialogs are the desktop's own, with our preview beside them.
// A folder is chosen by its path as well as in the tree; a new one is made where new folders are allowed, and a path
// that names none is refused with the reason, the dialog open.
TEST(FolderPicker, TakesATypedPath) {
    Driver app;
    const FilePath plots = app.PathOf("Plots"), sheets = app.PathOf("Sheets");
    ASSERT_TRUE(ForceDirs(plots));
    FilePath folder = app.PathOf("");
    app.InDialog([&](OpenDialog& dialog) { dialog.Set("Folder", plots.string()); });
    ASSERT_TRUE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseMacroFolder, folder));
    // Joining an empty name to a path adds the closing slash, which is the form the picker gives
    // back.
    EXPECT_EQ(folder, plots / "");

    // Sheets does not exist yet. The call leaves the making of new folders at its default, which
    // allows it, so the typed path is created and chosen.
    app.InDialog([&](OpenDialog& dialog) { dialog.Set("Folder", sheets.string()); });
    ASSERT_TRUE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseMacroFolder, folder));
    EXPECT_EQ(folder, sheets / "");
    EXPECT_TRUE(FolderExists(sheets));

    const FilePath missing = app.PathOf("Missing");
    app.InDialog([&](OpenDialog& dialog) {
        dialog.Set("Folder", missing.string()).Ok();
        EXPECT_TRUE(dialog.IsOpen());
        // Needed because the driver confirms a dialog left open, and the missing path would then
        // be refused once more and bring up a second box.
        dialog.Cancel();
    });
    // The empty argument stands for no listener, and false forbids new folders. That is the
    // difference from Sheets above: the same kind of path is now refused and not made.
    EXPECT_FALSE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseMacroFolder, folder, {}, false));
    EXPECT_THAT(app.TakeBoxes(),
                testing::ElementsAre("There is no folder " + missing.string() +
                                     ". Type the path of a folder that exists, or choose one in the list."));
    EXPECT_FALSE(FolderExists(missing));
}

TEST(EveryDialog, TheFileDialogsShowTheirPreview) {
    Driver app;
    app.Line({0, 0}, {96, 48});
    // An empty chooser stands aside, so the real file dialogs open and can be worked like the
    // others while it is in scope.
    const ScopedFileChooser real({});
    for (const auto& [shot, item] : {std::pair{"open.png", "mOpen"}, {"save_picture.png", "mSaveAsBitmap"}}) {
        SCOPED_TRACE(shot);
        app.InDialog([&](OpenDialog& dialog) {
            EXPECT_FALSE(dialog.Title().empty());
            EXPECT_NE(dialog.Window().findChild<QWidget*>("FPicturePanel"), nullptr);
            dialog.Shot(ShotName(shot));
            dialog.Cancel();
        });
        app.Menu(item);
    }
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// A newcomer finds the work again in the documents folder, and File > Open first shows every kind that it opens. A
// drawing made there exports beside itself.
TEST(FileDialogs, StartInTheDocumentsFolderAndShowEveryKindThatOpensFirst) {
    Driver app({.newDrawing = false});
    const FilePath documents = app.PathOf("Documents/");
    for (const PathEntry entry : {PathEntry::Drawings, PathEntry::Transfer, PathEntry::PlotFiles, PathEntry::SaveAsPdf})
        EXPECT_EQ(GetPathDir(entry), documents) << PathKeyName(entry);

    std::vector<FileRequest> asked;
    // Makes a recorder for one block at a time. The object is returned as it is built, with no
    // copy, and both recorders write to the same vector, so the order of the requests is kept.
    const auto asking = [&] {
        return ScopedFileChooser([&](const FileRequest& request) {
            asked.push_back(request);
            return FileChoice{};
        });
    };
    {
        // The block ends the recorder before the drawing is made, so New runs without it. The
        // request for the export is then the second one.
        const ScopedFileChooser chooser = asking();
        app.Menu("mStartOpen");
    }
    app.New("Documents/plan.qaf");
    {
        const ScopedFileChooser chooser = asking();
        app.Menu("mDxfAll");
    }
    ASSERT_EQ(asked.size(), 2u);
    for (const FileRequest& request : asked) EXPECT_EQ(AsFolder(request.folder), documents) << request.title;

    const std::string& filter = asked[0].filter;
    // The filter runs as caption, masks, caption, masks, parted by '|'. The search for the second
    // '|' starts one past the first, so "A|*.x;*.y|B|*.z" gives "A|*.x;*.y", the kind that the
    // dialog shows first.
    const std::string first = filter.substr(0, filter.find('|', filter.find('|') + 1));
    for (const char* mask : {"*.qaf", "*.zk5", "*.dbk", "*.arf", "*.arb", "*.drf", "*.$wp", "*.dwg", "*.dxf"})
        EXPECT_THAT(first, HasSubstr(mask));
}

// The save of a drawing whose folder was deleted fails, and the dialog that asks for another name starts where the
// folder the user took away is not made again.
TEST(FileDialogs, AskForANewPlaceWithoutMakingAGoneFolderAgain) {
    Driver app;
    const FilePath job = app.PathOf("Projekt M\u00fcller/Pl\u00e4ne");
    const FilePath transfer = app.PathOf("Austausch");
    ASSERT_TRUE(ForceDirs(job) && ForceDirs(transfer));
    SetPathDir(transfer, PathEntry::Transfer);
    // The drawing is saved once while its folder exists, so that it has a place. The entry for
    // drawings is pointed at the same folder, which leaves neither of them to fall back on once
    // the folder is gone.
    app.New(job / "plan.qaf");
    app.Save();
    SetPathDir(job, PathEntry::Drawings);
    // Removes the parent, and with it the folder of the drawing inside.
    std::filesystem::remove_all(job.parent_path());
    std::vector<FilePath> folders;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        folders.push_back(AsFolder(request.folder));
        return FileChoice{};
    });
    app.Save();
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::DrawingNotSaved));
    app.Menu("mDxfAll");
    // The save falls back to the install folder, as the drawing's own folder and the one for
    // drawings are both gone. The export cannot start beside the drawing either and takes the
    // transfer folder, which still exists.
    EXPECT_THAT(folders, testing::ElementsAre(GetPathDir(PathEntry::Install), AsFolder(transfer)));
    // Looks at the parent, so a folder made again at either level would be noticed.
    EXPECT_FALSE(FolderExists(job.parent_path()));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(ImageSaveDialog, SavesTheViewAsTheNameAsksAndSaysWhenItCannot) {
    Driver app;
    app.Line({0, 0}, {4, 3});
    // A name without an extension is saved as a PNG picture.
    app.ChooseFile("view").Menu("mSaveAsBitmap");
    EXPECT_TRUE(FileExists(app.PathOf("view.png")));

    // The extension asks for a format that is not written. No file may be left behind, and the
    // user has to be told.
    app.ChooseFile("view.gif").Menu("mSaveAsBitmap");
    EXPECT_FALSE(FileExists(app.PathOf("view.gif")));
    EXPECT_THAT(app.TakeBoxes(), Contains(GetMsg(msg::ImageNotWritten)));
}

}  // namespace
}  // namespace zk::test
