// The shared dialogs, worked as a user works them: each opens, takes a change, keeps it on OK and forgets it on Cancel.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "drawwindow/ui/messages.h"
#include "driver/matchers.h"
#include "engine/input/key_buffer.h"
#include "fileio/import/messages.h"
#include "kernel/colors/drawing_palette.h"
#include "kernel/colors/palette.h"
#include "kernel/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"
#include "support/temp_dir.h"
#include "text/fonts/font_lists.h"
#include "widgets/dialogs/colour_dialog.h"
#include "widgets/dialogs/folder_dialog.h"
#include "widgets/dialogs/name_dialog.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

namespace fs = std::filesystem;

std::string Words(Msg message) {
    std::string text = GetMsg(message).substr(0, GetMsg(message).find('|'));
    std::erase(text, '&');
    while (text.ends_with(':') || text.ends_with('.')) text.pop_back();
    return text;
}

class ColourDialog : public testing::Test {
protected:
    ColourDialog() { CurrentDrawing().Vars().style.colour = 7; }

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
    EXPECT_EQ(Pick(ColourMode::PaletteIndex, 5, moving, true), 5 + 1 + 15);
    EXPECT_EQ(Pick(
                  ColourMode::PaletteIndex, 5, [&](OpenDialog& dialog) { moving(dialog), dialog.Cancel(); }, false),
              5);
    EXPECT_EQ(Pick(
                  ColourMode::PaletteIndex, 5, [](OpenDialog& dialog) { dialog.Key("Esc"); }, false),
              5);
}

TEST_F(ColourDialog, RenamesEntriesOnlyWhenEditingThePalette) {
    const std::string before = ThePalette()[9].name;
    Pick(
        ColourMode::PaletteIndex, 9,
        [](OpenDialog& dialog) {
            EXPECT_FALSE(dialog.IsEnabled(Words(msg::ColourName)));
            EXPECT_FALSE(dialog.IsEnabled(Words(msg::SaveAsButton)));
            EXPECT_FALSE(dialog.IsEnabled(Words(msg::ChangePaletteColour)));
        },
        true);

    Pick(
        ColourMode::EditPalette, 9, [](OpenDialog& dialog) { dialog.Set(Words(msg::ColourName), "Slate").Cancel(); },
        false);
    EXPECT_EQ(ThePalette()[9].name, before);
    Pick(
        ColourMode::EditPalette, 9, [](OpenDialog& dialog) { dialog.Set(Words(msg::ColourName), "Slate"); }, true);
    EXPECT_EQ(Trim(ThePalette()[9].name), "Slate");
}

TEST_F(ColourDialog, SwitchesToAnotherPaletteOnlyWhenEditingAndConfirmed) {
    const Palette original = ThePalette();
    ThePalette().SetPaletteColor(3, {1, 2, 3});
    ASSERT_TRUE(WritePaletteFile(CurrentDrawing(), "Studio.rgb"));
    ThePalette() = original;
    const std::string before = CurrentPaletteFileName();

    Pick(
        ColourMode::PaletteIndex, 3, [](OpenDialog& dialog) { EXPECT_FALSE(dialog.IsEnabled("ComboLoad")); }, true);
    const auto switching = [](OpenDialog& dialog) {
        dialog.Set("ComboLoad", "Studio");
        EXPECT_THAT(dialog.Title(), HasSubstr("Studio"));
        EXPECT_EQ(dialog.Text("RVal"), "1");
    };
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

    app.InDialog([](OpenDialog& dialog) { dialog.Set("EditName", "Oak").Cancel(); });
    EXPECT_FALSE(GetNameDialog(NameRequest::NewFolder, {}, name));
    EXPECT_EQ(name, "abc");
}

TEST(FolderDialog, OpensOnItsFolderAndMakesNewFoldersUnderTheSelectedOne) {
    Driver app;
    const FilePath root = app.PathOf("jobs");
    ASSERT_TRUE(ForceDirs(root / GetMsg(msg::NewFolderName)));
    EXPECT_EQ(FreeFolderName(root, GetMsg(msg::NewFolderName)), GetMsg(msg::NewFolderName) + " (1)");

    std::vector<FilePath> heard;
    FilePath folder = root;
    app.InDialog([](OpenDialog& dialog) { dialog.Click(Words(msg::NewFolderButton)); });
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Text("EditName"), GetMsg(msg::NewFolderName) + " (1)");
        dialog.Set("EditName", "Harbour");
    });
    EXPECT_TRUE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseSessionsFolder, folder,
                                   [&](const FilePath& now) { heard.push_back(now); }));
    EXPECT_TRUE(FolderExists(root / "Harbour"));
    EXPECT_EQ(folder, root / "Harbour/");
    EXPECT_THAT(heard, Contains(root / "Harbour/"));

    // Cancelling the name leaves the browser as it was, and cancelling that leaves the folder.
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click(Words(msg::NewFolderButton));
        dialog.Cancel();
    });
    app.InDialog([](OpenDialog& dialog) { dialog.Cancel(); });
    EXPECT_FALSE(BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseSessionsFolder, folder));
    EXPECT_EQ(folder, root / "Harbour/");
    EXPECT_FALSE(FolderExists(root / "Harbour" / GetMsg(msg::NewFolderName)));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

class FileNamePrompt : public testing::Test {
protected:
    FileNamePrompt() {
        app.Key("Shift+F10").Press("Settings").Press("Edit Lists").Press("Numbers").Press("Add").Type("7");
    }

    FilePath Defaults() const { return GetPathDir(PathEntry::Defaults); }

    Driver app;
};

TEST_F(FileNamePrompt, TakesTheFileFromTheDialogAndRemembersItsFolder) {
    ASSERT_TRUE(ForceDirs(app.PathOf("lists")));
    app.ChooseFile("lists/house.dec").Press("Save File");
    EXPECT_TRUE(FileExists(app.PathOf("lists/house.dec")));
    EXPECT_EQ(Defaults(), app.PathOf("lists/"));

    app.Press("Save File");  // cancelled
    EXPECT_THAT(app.ErrorLine(), HasSubstr("house.dec"));
}

TEST_F(FileNamePrompt, ReadsTheNameFromQueuedKeysWithoutADialog) {
    for (const char typed : std::string_view("garden.txt")) ASSERT_TRUE(KeyBufferPushBack(KeyOf(typed)));
    ASSERT_TRUE(KeyBufferPushBack(Key::Enter));
    app.Press("Save File");
    EXPECT_TRUE(FileExists(Defaults() / "garden.dec"));

    for (const char typed : std::string_view("shed")) ASSERT_TRUE(KeyBufferPushBack(KeyOf(typed)));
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
    std::string Stored(PathEntry entry) const { return ReadPathEntry(entry); }

    Driver app;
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
    EXPECT_EQ(Stored(PathEntry::Drawings), "Jobs/2027/");
    EXPECT_EQ(Stored(PathEntry::Transfer), elsewhere.native());
    EXPECT_EQ(GetPathDir(PathEntry::Drawings), GetPathDir(PathEntry::Install) / "Jobs/2027/");
}

TEST_F(SettingsDialog, OffersNoStampsOrBindingOnTheExchangePage) {
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click(GetMsg(msg::ExchangePage));
        EXPECT_TRUE(dialog.IsEnabled(GetMsg(msg::MergeLayersOfSymbols)));
        EXPECT_FALSE(dialog.IsEnabled(GetMsg(msg::ExpandStamps)));
        EXPECT_TRUE(dialog.IsEnabled(GetMsg(msg::ExportReferencesAuto)));
        EXPECT_FALSE(dialog.IsEnabled(GetMsg(msg::ExportReferencesBind)));
        dialog.Click(GetMsg(msg::PathsPage)).Cancel();  // the dialog opens next time on the page it was left on
    });
    app.Menu("mPrefOptions");
}

TEST_F(SettingsDialog, ListsTheFontsOfANewFontFolderAtOnce) {
    outside.Write("fonts/Gothic.shx", "");
    EXPECT_FALSE(IsInFontList(FontKind::Shx, "Gothic"));
    app.InDialog([&](OpenDialog& dialog) {
        dialog.Set("PATH_FONT", (outside / "fonts").native());
        dialog.Click("OK");
    });
    app.Menu("mPrefOptions");
    EXPECT_TRUE(IsInFontList(FontKind::Shx, "Gothic"));
}

TEST_F(SettingsDialog, ForgetsAFolderThatDoesNotExistAndAResetThatIsCancelled) {
    const std::string before = Stored(PathEntry::Fonts);
    const std::string drawings = Stored(PathEntry::Drawings);
    app.Answer(Button::Yes);
    app.InDialog([&](OpenDialog& dialog) {
        app.InDialog([](OpenDialog& browser) { browser.Cancel(); });
        dialog.Set("PATH_FONT", "/no/such/folder");
        EXPECT_EQ(dialog.Text("PATH_FONT"), before);
        dialog.Set("PATH_DRAWING", "/tmp");
        dialog.Click("Reset");
        EXPECT_EQ(dialog.Text("PATH_DRAWING"), "Drawings/");
        dialog.Cancel();
    });
    app.Menu("mPrefOptions");
    EXPECT_EQ(Stored(PathEntry::Fonts), before);
    EXPECT_EQ(Stored(PathEntry::Drawings), drawings);
}

TEST_F(SettingsDialog, WritesTheMiscPageOnOkAndItsDefaultsAfterAReset) {
    Write_Ini_String("TemplateWindow", "IsometricOn", "true");
    Prefs().isometricPreviews = true;
    app.InDialog([](OpenDialog& dialog) {
        dialog.Click(GetMsg(msg::MiscPage));
        EXPECT_TRUE(dialog.IsChecked(Words(msg::OrthographicPreview)));
        dialog.Set("AutosaveSpin", "5").Click(Words(msg::ShowAbsoluteZero)).Click(Words(msg::CopyInColour));
    });
    app.Menu("mPrefOptions");
    EXPECT_FALSE(Prefs().isometricPreviews);
    EXPECT_EQ(Read_Ini_Integer("General", "Autosave Interval", 0), 5);
    EXPECT_EQ(CurrentDrawing().Vars().project.autosaveMinutes, 5);
    EXPECT_TRUE(Prefs().showAbsoluteZero);
    EXPECT_FALSE(Read_Ini_Bool("Clipboard", "CopyInColor", true));

    app.Answer(Button::Yes).InDialog([](OpenDialog& dialog) {
        EXPECT_TRUE(dialog.Control("AutosaveSpin").isVisibleTo(&dialog.Window()));  // the page it closed on
        EXPECT_EQ(dialog.Text("AutosaveSpin"), "5");
        dialog.Click("Reset");
        EXPECT_EQ(dialog.Text("AutosaveSpin"), "15");
    });
    app.Menu("mPrefOptions");
    EXPECT_EQ(Read_Ini_String("General", "DEFAULT_DRAWING_NAME"), "ZK12_DFLT.QAF");
    EXPECT_EQ(Read_Ini_Integer("General", "Drawing Sessions", 0), 3);
    EXPECT_FALSE(Prefs().showAbsoluteZero);
    EXPECT_TRUE(Read_Ini_Bool("Clipboard", "CopyInColor", false));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// What every dialog owes its user: a caption, and no word cut off or control squeezed.
void ExpectReadable(OpenDialog& dialog) {
    EXPECT_FALSE(dialog.Title().empty());
    for (QWidget* widget : dialog.Window().findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&dialog.Window())) continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if (!(label || qobject_cast<QAbstractButton*>(widget)) || (label && label->wordWrap())) continue;
        EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
            << dialog.Title() << ": " << FromQString(widget->objectName());
    }
}

// Each dialog that the program builds here: how it is opened, the change that is made in it, and how to see
// whether that change was kept.
struct Walk {
    std::string shot;
    std::function<void(Driver&)> open;
    std::function<void(OpenDialog&)> change;
    std::function<bool()> kept;
};

TEST(EveryDialog, OpensTakesAChangeKeepsItOnOkAndForgetsItOnCancel) {
    Driver app;
    const FilePath jobs = app.PathOf("jobs");
    ASSERT_TRUE(ForceDirs(jobs / "Harbour"));
    std::string name = "Concrete";
    FilePath folder = jobs;

    const std::vector<Walk> walks{
        {"colour.png", [](Driver& driver) { driver.Menu("mPalette"); },
         [](OpenDialog& dialog) { dialog.Set(Words(msg::ColourName), "Slate"); },
         [] { return Trim(ThePalette()[1].name) == "Slate"; }},
        {"settings.png", [](Driver& driver) { driver.Menu("mPrefOptions"); },
         [](OpenDialog& dialog) {
             dialog.Click(GetMsg(msg::MiscPage)).Set("AutosaveSpin", "7");
             dialog.Click(GetMsg(msg::PathsPage));
         },
         [] { return Read_Ini_Integer("General", "Autosave Interval", 0) == 7; }},
        {"name.png", [&](Driver&) { (void)GetNameDialog(NameRequest::NewFolder, {}, name); },
         [](OpenDialog& dialog) { dialog.Set("EditName", "Oak"); }, [&] { return name == "Oak"; }},
        {"folder.png",
         [&](Driver&) { (void)BrowseForFolderMsg(msg::BrowseFolderTitle, msg::ChooseMacroFolder, folder); },
         [&](OpenDialog& dialog) {
             auto& tree = dynamic_cast<QAbstractItemView&>(dialog.Control("FolderTree"));
             tree.setFocus();
             // The folders are listed as they are found; then the keyboard alone goes into the first below.
             EXPECT_TRUE(QTest::qWaitFor([&] { return tree.model()->rowCount(tree.currentIndex()) > 0; }));
             dialog.Key("Down");
         },
         [&] { return folder != jobs && folder.native().starts_with(jobs.native()); }},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.shot);
        app.InDialog([&](OpenDialog& dialog) {
            walk.change(dialog);
            dialog.Cancel();
        });
        walk.open(app);
        EXPECT_FALSE(walk.kept());

        app.InDialog([&](OpenDialog& dialog) {
            ExpectReadable(dialog);
            walk.change(dialog);
            dialog.Shot(walk.shot);
            if (dialog.IsOpen()) dialog.Click("OK");
        });
        walk.open(app);
        EXPECT_TRUE(walk.kept());
    }
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(ImageSaveDialog, SavesTheViewAsTheNameAsksAndSaysWhenItCannot) {
    Driver app;
    app.Line({0, 0}, {4, 3});
    app.ChooseFile("view").Menu("mSaveAsBitmap");
    EXPECT_TRUE(FileExists(app.PathOf("view.png")));

    app.ChooseFile("view.gif").Menu("mSaveAsBitmap");
    EXPECT_FALSE(FileExists(app.PathOf("view.gif")));
    EXPECT_THAT(app.TakeBoxes(), Contains(GetMsg(msg::ImageNotWritten)));
}

}  // namespace
}  // namespace zk::test
