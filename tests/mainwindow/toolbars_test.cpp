/*
 * Tests the toolbars of the main window in layers. The first tests call plain functions that turn
 * toolbar files, old key files and context tables into layouts, names and paths. Later ones start
 * the whole program through a Driver, click buttons or run commands, and read the outcome from the
 * error line, the menu title or the drawing's variables. A Driver has to exist before the icons
 * and widgets, and text is read after Settle wherever a command has to finish first. Several tests
 * also check that toolbars, popups and icons are made only when first shown, so their order of
 * steps matters: look first, then show, then look again.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDockWidget>
#include <QEnterEvent>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "driver/driver.h"
#include "engine/status/coordinates.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/messages.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/messages.h"
#include "mainwindow/tool_windows.h"
#include "mainwindow/toolbars/button_run.h"
#include "mainwindow/toolbars/deferred_icon.h"
#include "mainwindow/toolbars/fixed_toolbars.h"
#include "mainwindow/toolbars/messages.h"
#include "mainwindow/toolbars/painted_toolbar.h"
#include "mainwindow/toolbars/status_toolbar.h"
#include "mainwindow/toolbars/toolbar_dialogs.h"
#include "mainwindow/toolbars/toolbar_file.h"
#include "mainwindow/toolbars/toolbar_icons.h"
#include "mainwindow/toolbars/user_toolbar.h"
#include "platform/desktop.h"
#include "support/temp_dir.h"
#include "symbols/browser/messages.h"
#include "symbols/messages.h"
#include "view3d/views/named_views.h"

namespace zk::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Kind = ToolbarItem::Kind;

// The tag is the place of the button's command in the layout's command list, and the fields left
// empty have to be empty in the layout too, since items are compared whole.
ToolbarItem Button(std::string hint, int tag) { return {Kind::Button, std::move(hint), {}, tag, {}}; }
// A default-made item is the separator, so the expected gaps need no fields.
ToolbarItem Gap() { return {}; }

// Sections in file order: empty ones separate, drop-downs close up around their empty entries.
constexpr std::string_view Fixture = R"(
[Leading]
Hint=Nothing before it to separate
[Line]
Hint=Line
A=
K=x
[Blank]
Hint=Only a hint
Icon=DTB_ERASE
[Shapes]
Hint=Shapes
DropDownCount=3
Hint00=Circle
L00=42
Hint01=Nothing
Hint02=Ellipse
L02=41
[Files]
Hint=Other toolbar
C=Walls
[Arcs]
Hint=Arcs
L=35
DropDownCount=3
Hint00=Two points
L00=35
Hint01=Tangent
L01=40
[Trailing]
)";

// Tags count commands in the order in which they are stored, and a drop-down's entries are stored
// before the drop-down itself. Shapes therefore gives 42 tag 1, 41 tag 2 and its own command tag
// 3, while Arcs gives its entries 5 and 6 and itself 7.
TEST(ToolbarFiles, SectionsBecomeButtonsSeparatorsAndDropDowns) {
    const ToolbarLayout layout = ReadToolbarLayout(TZKIniFile::Parse(Fixture), Appending::No);
    // Shapes has no command of its own and is stored as E with an empty text, which keeps tags and
    // list places in step. The empty A= of Line is passed over in favour of K=x.
    EXPECT_THAT(layout.commands,
                ElementsAre(ToolbarCommand{'K', "x"}, ToolbarCommand{'L', "42"}, ToolbarCommand{'L', "41"},
                            ToolbarCommand{'E', ""}, ToolbarCommand{'C', "Walls"}, ToolbarCommand{'L', "35"},
                            ToolbarCommand{'L', "40"}, ToolbarCommand{'L', "35"}));
    // Seven sections give five items: Leading has nothing before it to separate and Trailing
    // nothing after it, so neither leaves a gap, and only Blank becomes one.
    ASSERT_EQ(layout.items.size(), 5U);
    EXPECT_EQ(layout.items[0], Button("Line", 0));
    EXPECT_EQ(layout.items[1], Gap());
    EXPECT_EQ(layout.items[2].kind, Kind::DropDown);
    EXPECT_EQ(layout.items[2].tag, 3);
    // Entry 01 has a hint but no command, so it becomes a gap between the two ellipse shapes and
    // takes no tag. That is why Ellipse is 2 and not 3.
    EXPECT_THAT(layout.items[2].entries, ElementsAre(Button("Circle", 1), Gap(), Button("Ellipse", 2)));
    EXPECT_EQ(layout.items[3], Button("Other toolbar", 4));
    // The count says three but entry 02 is absent, and a gap at the end of a drop-down is dropped,
    // so two entries remain.
    EXPECT_THAT(layout.items[4].entries, ElementsAre(Button("Two points", 5), Button("Tangent", 6)));
    EXPECT_EQ(layout.items[4].tag, 7);
}

// An appended file has to leave the toolbar's own file in place, so the C command of Files gives
// way to a separator. The item count stays at five, with that gap between Shapes and Arcs.
TEST(ToolbarFiles, AppendedFilesSwitchNoFilesAndEndWithoutASeparator) {
    const ToolbarLayout layout = ReadToolbarLayout(TZKIniFile::Parse(Fixture), Appending::Yes);
    ASSERT_EQ(layout.items.size(), 5U);
    EXPECT_EQ(layout.items[3], Gap());  // what switched files
    EXPECT_EQ(layout.items[4].kind, Kind::DropDown);

    // Entry 01 of A is absent and section B holds only a hint, so both the drop-down and the
    // toolbar would end in a gap; neither does.
    const ToolbarLayout trailing = ReadToolbarLayout(
        TZKIniFile::Parse("[A]\nDropDownCount=2\nL00=1\nHint00=Move\n[B]\nHint=gap\n"), Appending::No);
    ASSERT_EQ(trailing.items.size(), 1U);
    EXPECT_THAT(trailing.items[0].entries, ElementsAre(Button("Move", 0)));

    // The count is only an upper bound and can be absurd in a file written by hand. The missing
    // entries 01 and 02 close up into one gap, and the nearly two billion missing after 03 add
    // nothing, so Copy has tag 1 right after Move.
    const ToolbarLayout vast = ReadToolbarLayout(
        TZKIniFile::Parse("[A]\nDropDownCount=2000000000\nL00=1\nHint00=Move\nL03=2\nHint03=Copy\n"), Appending::No);
    ASSERT_EQ(vast.items.size(), 1U);
    EXPECT_THAT(vast.items[0].entries, ElementsAre(Button("Move", 0), Gap(), Button("Copy", 1)));
}

// The suffix is what joins a key to its entry, as in L00 and Hint00, so one digit needs a leading
// zero while 12 stands as it is.
TEST(ToolbarFiles, EntrySuffixesHaveTwoDigitsUpToNine) {
    EXPECT_EQ(EntrySuffix(0), "00");
    EXPECT_EQ(EntrySuffix(9), "09");
    EXPECT_EQ(EntrySuffix(12), "12");
}

// Builds one line of the fixed-column format: the letter in column 0, the icon from 14, the
// command from 23, the hint from 104 and a closing 0 in column 183. Each replace swaps as many
// blanks as it writes, so the line keeps its 184 characters. An icon longer than 9 characters
// would run into the command, and a hint longer than 79 into the last column.
std::string KeyLine(char letter, std::string_view icon, std::string_view command, std::string_view hint) {
    std::string line(184, ' ');
    line[0] = letter;
    line.replace(14, icon.size(), icon);
    line.replace(23, command.size(), command);
    line.replace(104, hint.size(), hint);
    line.back() = '0';  // the last column is never blank
    return line;
}

// Each usable line becomes a section named after its icon. The second LINE would clash with the
// first, so it becomes LINE_0 and keeps the real icon name under Icon. The B line and the short
// line leave no section behind.
TEST(ToolbarFiles, OldKeyFilesConvertLineByLine) {
    const std::string text = KeyLine('L', "LINE", "11", "Walls") + "\r\n" + KeyLine('K', "LINE", "x", "Key x") +
                             "\r\n" + KeyLine('B', "BROWSE", "sym", "Not in this format") + "\r\nL short line\r\n";
    const TZKIniFile converted = ConvertKeyFile(text);
    EXPECT_THAT(converted.Sections(), ElementsAre("LINE", "LINE_0"));
    EXPECT_EQ(converted.ReadString("LINE", "L"), "11");
    EXPECT_EQ(converted.ReadString("LINE", "Hint"), "Walls");
    EXPECT_EQ(converted.ReadString("LINE_0", "K"), "x");
    EXPECT_EQ(converted.ReadString("LINE_0", "Icon"), "LINE");
}

// A.KEY and A.DTB share a stem and give one entry, and the .txt and .cst files are left out. The
// order ignores case: by plain bytes the capital B of Büro would come before b. The accented name
// is expected in the program's own text, hence FromUtf8.
TEST(ToolbarFiles, EachFileIsListedOnce) {
    const TempDir folder;
    for (const char* name : {"A.KEY", "A.DTB", "b.dtb", "Büro.dtb", "c.txt", "Zdrkwin.cst"}) folder.Write(name, "");
    EXPECT_THAT(ListToolbarFiles(folder.Path()), ElementsAre("A", "b", FromUtf8("Büro")));
}

TEST(ToolbarFiles, ContextIdsCountLinesFromOne) {
    const std::vector<std::string> table{"001|Edit menu=", " 002|Walls = Arch ", "003|Doors"};
    const std::pair<int, std::string> cases[] = {{0, ""}, {1, ""}, {2, "Arch"}, {3, "003|Doors"}, {4, ""}};
    for (const auto& [id, name] : cases) EXPECT_EQ(ContextToolbarName(table, id), name) << id;
}

// In a template name a comma stands for a folder, so sym,door becomes sym/door, and an extension
// already there is replaced. A bare macro name gets the folder and .zmc, but a full path is kept
// as it is, even with another extension.
TEST(ToolbarFiles, TemplatesAndMacrosAreFoundInTheirFolders) {
    EXPECT_EQ(TemplateFileOf("sym,door", "/t/", ".ztm"), FilePath("/t/sym/door.ztm"));
    EXPECT_EQ(TemplateFileOf("door.old", "/t/", ".ztm"), FilePath("/t/door.ztm"));
    EXPECT_EQ(MacroFileOf("plan", "/m/"), FilePath("/m/plan.zmc"));
    EXPECT_EQ(MacroFileOf("/elsewhere/plan.txt", "/m/"), FilePath("/elsewhere/plan.txt"));
}

// A size between two steps goes up to the next, so 17 gives 24 and 25 gives 32. Negative sizes end
// at 16, and those above 32 stay at 32.
TEST(ToolbarIcons, SizesAreSixteenTwentyFourOrThirtyTwo) {
    const std::pair<int, int> cases[] = {{-5, 16}, {0, 16}, {16, 16}, {17, 24}, {20, 24}, {24, 24}, {25, 32}, {99, 32}};
    for (const auto& [asked, size] : cases) EXPECT_EQ(NormalIconSize(asked), size) << asked;
}

// The centre is compared because a picture smaller than its icon leaves the edges transparent. The
// pixmap must not be null, or there is no pixel to read.
QRgb CentreOf(const QPixmap& icon) { return icon.toImage().pixel(icon.width() / 2, icon.height() / 2); }

TEST(ToolbarIcons, TheUsersFilesComeFirstOnlyWhenAskedFor) {
    Driver app;  // for the screen and the installed icons
    const TempDir folder;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The file's name is in capitals while the icon is asked for in small letters, so the lookup
    // has to ignore case for the first expectation below to hold.
    ASSERT_TRUE(red.save(QString::fromStdString((folder / "ZOOMIN.PNG").string())));

    // The two calls differ only in the last argument, which lets the user's folder come first.
    // With false the red file is passed over although it is there.
    EXPECT_EQ(CentreOf(LoadToolbarIcon("zoomin", folder.Path(), Resize::Yes, true)), qRgb(255, 0, 0));
    EXPECT_NE(CentreOf(LoadToolbarIcon("zoomin", folder.Path(), Resize::Yes, false)), qRgb(255, 0, 0));
}

// The pictures that the build draws must show what drawing the SVG at the start would have shown.
TEST(ToolbarIcons, EachBuiltInIconShowsItsDrawingToThePixel) {
    // The user folder stays empty, so a match can only come from the built-in pictures.
    Driver app;
    const TempDir folder;
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltInIconFolder())) {
        if (entry.path().extension() != ".svg") continue;
        QImageReader reader(QString::fromStdString(entry.path().string()));
        reader.setScaledSize({16, 16});
        // Both images are brought to the same pixel format before they are compared, because
        // QImage treats images of different formats as different even when they look alike.
        const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const std::string name = entry.path().stem().string();
        const QImage shown = LoadToolbarIcon(name, folder.Path(), Resize::Yes, false).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn) << name;
        ++compared;
    }
    // An empty or wrong folder would let the loop pass without one comparison, so the count has to
    // show that it did its work.
    EXPECT_GT(compared, 100);
}

TEST(ToolbarIcons, TheExtensionAndMaximizeButtonsShowTheStylesOwnPictures) {
    Driver app;
    // QStyleFactory::create hands the style to its caller, so the unique_ptr has to free it. The
    // program's own style is compared with this plain Fusion one.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const auto name : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                            QStyle::SP_TitleBarMaxButton}) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            // The reading direction travels in the option, since the extension arrow can point the
            // other way in a right-to-left layout. Three pictures, two directions and eight sizes
            // make 48 comparisons.
            QStyleOption option;
            option.direction = direction;
            const QIcon ours = QApplication::style()->standardIcon(name, &option);
            const QIcon theirs = fusion->standardIcon(name, &option);
            for (const int size : {5, 8, 10, 16, 20, 32, 48, 64}) {
                EXPECT_EQ(ours.pixmap(size, size).toImage(), theirs.pixmap(size, size).toImage())
                    << name << " " << direction << " " << size;
            }
        }
    }
}

// A one-picture icon is made when first drawn, and then draws as an icon made of that picture would.
TEST(ToolbarIcons, APictureIconIsMadeWhenDrawnAndDrawsAsItsPicture) {
    Driver app;
    QPixmap picture(16, 16);
    // The colour is half transparent, so a picture blended or drawn twice would differ from the
    // plain icon.
    picture.fill(QColor(200, 40, 40, 128));
    int made = 0;
    // The function holds references to the counter and the picture, so both are declared before
    // the icon and outlive it.
    const QIcon deferred = DeferredPictureIcon([&] {
        ++made;
        return picture;
    });
    // Asking whether the icon is null must not make the picture, as code that merely tests an icon
    // would otherwise undo the delay. The count is therefore checked after the question.
    EXPECT_FALSE(deferred.isNull());
    EXPECT_EQ(made, 0);

    const QIcon plain(picture);
    for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const auto state : {QIcon::Off, QIcon::On}) {
            for (const int size : {8, 16, 32}) {
                EXPECT_EQ(deferred.pixmap(size, mode, state).toImage(), plain.pixmap(size, mode, state).toImage())
                    << mode << " " << state << " " << size;
            }
        }
    }
    // Four modes, two states and three sizes ask for 24 pixmaps, yet the picture is made once and
    // kept.
    EXPECT_EQ(made, 1);
}

TEST(ToolbarIcons, ABitmapIsKeptAsPngBesideItself) {
    Driver app;
    const TempDir folder;
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // One corner pixel is silver, to show that this colour turns transparent while the blue around
    // it stays.
    blue.setPixel(0, 0, qRgb(192, 192, 192));
    ASSERT_TRUE(blue.save(QString::fromStdString((folder / "MYICON.BMP").string()), "BMP"));

    // The 8 by 8 picture is centred in 16 by 16 and not enlarged, so it starts at (4, 4). Its
    // silver pixel (0, 0) lands there, and its blue pixel (4, 4) lands at (8, 8).
    const QImage icon = LoadToolbarIcon("myicon", folder.Path(), Resize::Yes, true).toImage();
    EXPECT_TRUE(FileExists(folder / "MYICON.png"));
    EXPECT_EQ(icon.size(), QSize(16, 16));
    EXPECT_EQ(icon.pixel(8, 8), qRgb(0, 0, 255));  // centred
    EXPECT_EQ(qAlpha(icon.pixel(4, 4)), 0);        // silver is transparent
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);        // around the small image
}

// Blank names share the index of the default icon. An unknown name is remembered under an index
// that ignores case, so asking again adds nothing, and its picture equals the default one.
TEST(ToolbarIcons, AnUnknownOrBlankNameGivesTheDefaultOnce) {
    Driver app;
    TUserImageList images;
    const int fallback = images.IconIndex("_Default");
    EXPECT_EQ(images.IconIndex(""), fallback);
    EXPECT_EQ(images.IconIndex("   "), fallback);
    const int unknown = images.IconIndex("NoSuchIcon");
    EXPECT_EQ(images.IconIndex("nosuchicon"), unknown);
    EXPECT_EQ(images.Icon(unknown).pixmap(16).toImage(), images.Icon(fallback).pixmap(16).toImage());
    // A real icon has to differ from the default, or the comparison above would also hold for a
    // list that gave the default for every name.
    EXPECT_NE(images.Icon(images.IconIndex("DTB_ERASE")).pixmap(16).toImage(),
              images.Icon(fallback).pixmap(16).toImage());
}

// A list looks its folder up only when an icon needs it, as a user's own icon does.
TEST(ToolbarIcons, AListFindsAUsersOwnIconInTheToolbarFolder) {
    Driver app;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The picture is saved before the list is made and goes into the folder that the settings give
    // for toolbars. The list itself is told of no folder.
    ASSERT_TRUE(red.save(QString::fromStdString((GetPathOrDefault(PathEntry::Toolbars) / "MYOWN.PNG").string())));
    TUserImageList images;
    EXPECT_EQ(CentreOf(images.IconOf("myown").pixmap(16)), qRgb(255, 0, 0));
}

// Finds one of the window's toolbars by its object name, which is not its title: TBIconA is titled
// Draw. The name has to belong to an existing TUserDefinedToolbar, because the result is
// dereferenced at once, and the window goes on owning it.
TUserDefinedToolbar& ToolbarNamed(Driver& app, const char* name) {
    return *app.Window().findChild<TUserDefinedToolbar*>(name);
}

TEST(Toolbars, DrawAndEditShowTheirShippedFiles) {
    Driver app;
    EXPECT_EQ(ToolbarNamed(app, "TBIconA").CurrentToolbarFile(), "Draw");
    EXPECT_EQ(ToolbarNamed(app, "TBIconA").windowTitle(), "Draw : Draw");
    EXPECT_EQ(ToolbarNamed(app, "TBIconB").CurrentToolbarFile(), "Edit");
}

TEST(Toolbars, AButtonRunsItsCommand) {
    Driver app;
    TUserDefinedToolbar& edit = ToolbarNamed(app, "TBIconB");
    // The command is looked up and not given by number, so a change to the shipped Edit file that
    // moves the button does not break the test. Its place in Commands is the number that Click
    // takes.
    const auto move = std::ranges::find(edit.Commands(), ToolbarCommand{'L', "1"});
    ASSERT_NE(move, edit.Commands().end());
    edit.Click(static_cast<int>(move - edit.Commands().begin()));
    EXPECT_EQ(app.Settle().MenuTitle(), "Move");
}

// With no drawing open nothing takes a button's command, as the pads and the user's toolbars stay enabled.
TEST(Toolbars, AButtonSaysThatItNeedsADrawingWhenNoneIsOpen) {
    Driver app;
    app.Close();
    TUserDefinedToolbar& edit = ToolbarNamed(app, "TBIconB");
    const auto move = std::ranges::find(edit.Commands(), ToolbarCommand{'L', "1"});
    ASSERT_NE(move, edit.Commands().end());
    edit.Click(static_cast<int>(move - edit.Commands().begin()));
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::ButtonNeedsDrawing) + GetMsg(msg::NoDrawingOpen));

    auto* pad = app.Window().findChild<QToolBar*>("TBNavigation");
    ASSERT_NE(pad, nullptr);
    // A pad may still be an empty frame. Its content is made here, as the search for its buttons
    // below would otherwise find none.
    if (auto* made = dynamic_cast<MadeWhenShown*>(pad)) made->MakeContent();
    // The error line already shows the very message expected below, so it is emptied first.
    // Otherwise a zoom button that did nothing would pass.
    wrterr("");
    const QList<QAction*> buttons = pad->findChildren<QAction*>();
    const auto zoomIn = std::ranges::find_if(
        buttons, [](QAction* button) { return button->data() == CodeOf(cmd::ZoomInByKey) && button->isEnabled(); });
    ASSERT_NE(zoomIn, buttons.end());
    (*zoomIn)->trigger();
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::ButtonNeedsDrawing) + GetMsg(msg::NoDrawingOpen));
}

TEST(Toolbars, AMacroButtonRunsItsMacroFromTheMacroFolder) {
    Driver app;
    // The macro files are written by temporary streams, which close at the end of their statement.
    // Each file is therefore complete before the command that runs it.
    const FilePath folder = GetPathDir(PathEntry::Macros, CreateFolder::Yes);
    std::ofstream(folder / "stops.zmc", std::ios::binary) << MacroFile(Op(77).W(21).W(0) + Op(70));
    std::ofstream(folder / "Détail Süd.zmc", std::ios::binary) << MacroFile(Op(77).W(22).W(0) + Op(70));
    RunToolbarCommand(ToolbarCommand{'M', "stops"}, ToolbarNamed(app, "TBIconA"));
    // The number after the message is the first word of the macro's first instruction, 21 here.
    // Each macro has its own number, so the line shows which one ran and not merely that one did.
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::MacroStopped) + " 21");
    RunToolbarCommand(ToolbarCommand{'M', "Détail Süd"}, ToolbarNamed(app, "TBIconA"));
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::MacroStopped) + " 22");
    // A library is found without its extension, as Macros finds it: this one is no library that loads.
    std::ofstream(folder / "title block.zmx", std::ios::binary) << "\x7F"
                                                                   "ELF";
    // The file's first bytes are written as two adjacent literals because a hex escape runs on
    // through hex digits and would take in the E. The name is given without .zmx, and its blank is
    // part of it.
    RunToolbarCommand(ToolbarCommand{'M', "title block"}, ToolbarNamed(app, "TBIconA"));
    // Looking backwards from place 0 finds the message only at the start, so this checks the
    // beginning of the line and leaves open what follows it.
    EXPECT_EQ(app.Settle().ErrorLine().rfind(GetMsg(msg::MacroLibraryNotLoaded), 0), 0u) << app.ErrorLine();
    // A button whose macro is missing says so, where it did nothing.
    RunToolbarCommand(ToolbarCommand{'M', "gone"}, ToolbarNamed(app, "TBIconA"));
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::ToolbarMacroMissing) + FromUtf8((folder / "gone.zmc").native()));
}

// The toolbox menu holds its macros as the program's text, and runs one whose name has accents.
TEST(Toolbars, TheToolboxMenuRunsAMacroWhoseNameHasAccents) {
    Driver app;
    const FilePath macro = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / "Détail Süd.zmc";
    std::ofstream(macro, std::ios::binary) << MacroFile(Op(77).W(23).W(0) + Op(70));
    // The path goes into the settings as the program's text and not as the raw bytes of the file
    // name, which is the form in which the menu has to read it back.
    EditProgramIni([&](TZKIniFile& ini) { ini.WriteString("ToolBox", "MCR_01", FromUtf8(macro.native())); });
    QMenu& toolbox = *app.Window().Menus().FindMenuItem("mToolBox")->menu();
    // The menu takes its entries from the settings when it is about to show, so the signal is sent
    // by hand after the settings are written. In the other order the macro would be missing.
    Q_EMIT toolbox.aboutToShow();
    // The macro comes third, after two other entries, and shows its name without folder and
    // extension.
    ASSERT_EQ(toolbox.actions().size(), 3);
    EXPECT_EQ(FromQString(toolbox.actions()[2]->text()), FromUtf8("Détail Süd"));
    toolbox.actions()[2]->trigger();
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::MacroStopped) + " 23");
}

TEST(Toolbars, ATemplateButtonOpensItsTemplateOrSaysThatItIsNotThere) {
    Driver app;
    RunToolbarCommand(ToolbarCommand{'T', "Furniture"}, ToolbarNamed(app, "TBIconA"));
    app.Settle();
    EXPECT_EQ(CurrentDrawing().Vars().templates.name, "Furniture");
    // A template that opens must leave the error line empty, which also ensures that the message
    // read further down comes from the second command.
    EXPECT_EQ(app.ErrorLine(), "");
    app.Key("Shift+F10");

    RunToolbarCommand(ToolbarCommand{'T', "Kitchens,Units"}, ToolbarNamed(app, "TBIconA"));
    // The comma in the button's text becomes a folder, so the message names Kitchens/Units.ztm
    // below the template folder, in full.
    const FilePath missing = GetPathDir(PathEntry::Templates) / "Kitchens" / "Units.ztm";
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::ToolbarTemplateMissing) + FromUtf8(missing.native()));
    EXPECT_EQ(CurrentDrawing().Vars().templates.name, "Furniture") << "the template stays as it was";
}

// A toolbar file is written by hand: a button that it gives no command that can run says so, and runs nothing.
TEST(Toolbars, AButtonWhoseCommandCannotRunSaysWhy) {
    Driver app;
    // The title from before is the yardstick: a refused command must not have opened another menu
    // on its way to the message.
    const std::string root = app.MenuTitle();
    struct Case {
        char letter;
        const char* text;
        Msg says;
    };
    // L and V need a whole number, so 11x is refused and not read as 11. An A command is refused
    // here because its keys lack the start that they need.
    for (const Case& c :
         {Case{'L', "walls", msg::ToolbarCommandNotANumber}, Case{'V', "11x", msg::ToolbarCommandNotANumber},
          Case{'A', "F7", msg::ToolbarKeysWithoutStart}}) {
        RunToolbarCommand(ToolbarCommand{c.letter, c.text}, ToolbarNamed(app, "TBIconA"));
        EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(c.says) + c.text);
        EXPECT_EQ(app.MenuTitle(), root) << c.text;
    }
    // The blanks around 9 are ignored, so only the text between them has to be a number.
    RunToolbarCommand(ToolbarCommand{'L', " 9 "}, ToolbarNamed(app, "TBIconA"));
    EXPECT_EQ(app.Settle().MenuTitle(), "Erase") << "a number may stand between blanks";
}

TEST(Toolbars, ABrowserButtonShowsItsTemplateOrFolderInTheSymbolBrowser) {
    Driver app;
    TUserDefinedToolbar& draw = ToolbarNamed(app, "TBIconA");
    const QToolBar& browser = *app.Window().findChild<QToolBar*>(SymbolBrowserName);
    const FilePath chairs = app.PathOf("Chairs");
    std::filesystem::create_directories(chairs);
    const FilePath kitchen = app.PathOf("Kitchen.ztm");
    std::ofstream(kitchen, std::ios::binary) << GetMsg(msg::TemplateSignature) << "\r\nKitchen\r\n3\r\n2\r\n*\r\n";
    // This is a reference into the drawing's variables and not a copy, so the later expectations
    // see what each command changed.
    const BrowserVars& shown = CurrentDrawing().Vars().browser;
    // The browser has to start hidden, or its being visible later would prove nothing.
    ASSERT_FALSE(browser.isVisible());

    RunToolbarCommand({'B', chairs.string()}, draw);
    app.Settle();
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(shown.type, BrowseType::Folder);
    // A folder is stored with a slash at its end, whether or not the button's text had one.
    EXPECT_EQ(shown.folder, chairs.string() + "/");

    RunToolbarCommand({'B', kitchen.string()}, draw);
    app.Settle();
    EXPECT_EQ(shown.type, BrowseType::Template);
    EXPECT_EQ(shown.templateFile, kitchen.string());

    // Nowhere is neither a folder nor a template, so a message names it and the browser keeps the
    // template from before.
    RunToolbarCommand({'B', "Nowhere"}, draw);
    EXPECT_EQ(app.Settle().ErrorLine(), GetMsg(msg::NothingToBrowse) + "Nowhere" + GetMsg(msg::NothingToBrowseEnd));
    EXPECT_EQ(shown.type, BrowseType::Template);
}

// A file whose name has accents is listed, loaded and named in the toolbar's title as it is spelt; a name that the
// settings kept as the bytes of the file's name still loads it.
TEST(Toolbars, LoadAFileWhoseNameHasAccents) {
    Driver app;
    TUserDefinedToolbar& draw = ToolbarNamed(app, "TBIconA");
    const FilePath file = GetPathOrDefault(PathEntry::Toolbars) / "Büro.dtb";
    ASSERT_TRUE(WriteFile(file, "[Move]\r\nHint=Move\r\nL=1\r\n"));
    // FromUtf8 gives the name in the program's own text, while the plain literal further down is
    // the UTF-8 bytes of the file name. Both have to lead to the same file.
    draw.ChangeToolbarFile(FromUtf8("Büro"));
    EXPECT_EQ(draw.windowTitle(), QString::fromUtf8("Draw : Büro"));
    EXPECT_THAT(draw.Commands(), Contains(ToolbarCommand{'L', "1"}));
    // Another file is loaded in between, so that the command found afterwards comes from loading
    // the accented name again and not from buttons still there.
    draw.ChangeToolbarFile("Walls");
    draw.ChangeToolbarFile("Büro");
    EXPECT_THAT(draw.Commands(), Contains(ToolbarCommand{'L', "1"}));
}

// A name without a file is still taken and shown in the title. The toolbar is not left empty, as
// its first button then opens a menu from which an existing file can be chosen.
TEST(Toolbars, ASwitchButtonChangesAndRemembersTheFile) {
    Driver app;
    TUserDefinedToolbar& draw = ToolbarNamed(app, "TBIconA");
    draw.ChangeToolbarFile("Walls");
    EXPECT_EQ(draw.CurrentToolbarFile(), "Walls");
    draw.ChangeToolbarFile("NoSuchFile");
    EXPECT_EQ(draw.windowTitle(), "Draw : NoSuchFile");
    ASSERT_FALSE(draw.actions().empty());
    EXPECT_EQ(draw.actions().front()->menu()->actions().size(), 3);  // a choice of the three shipped files
}

TEST(Toolbars, TheContextToolbarFollowsTheCommand) {
    Driver app;
    TUserDefinedToolbar& context = ToolbarNamed(app, "TBContext");
    ContextTable() = {"001|Edit menu=", "002|Move=Walls"};
    app.Press("Move");
    EXPECT_EQ(context.CurrentToolbarFile(), "Walls");
    EXPECT_EQ(context.windowTitle(), "Context : Walls");
    // Going back to Edit must empty the toolbar and not leave the buttons of Move on it.
    app.Key("Shift+F10");
    ASSERT_EQ(app.MenuTitle(), "Edit");
    EXPECT_EQ(context.CurrentToolbarFile(), "");
    ASSERT_EQ(context.actions().size(), 2);  // the button that chooses the context toolbars, and the close button
    EXPECT_EQ(context.actions().back()->toolTip().toStdString(), "Close this toolbar");
}

// Where every button and box of the top toolbars lies, and whether it is on the screen, but those of the context and
// view toolbars, which change with the menu and the view.
std::vector<std::string> OtherTopItems(Driver& app) {
    std::vector<std::string> items;
    for (QToolBar* bar : app.Window().findChildren<QToolBar*>()) {
        const bool changing = bar->objectName() == "TBContext" || bar->objectName() == "TBView";
        if (app.Window().toolBarArea(bar) != Qt::TopToolBarArea || changing) continue;
        for (QWidget* item : bar->findChildren<QWidget*>()) {
            // Direct children are the toolbar's own items. Combo boxes count at whatever depth
            // they lie, since a box may sit inside another widget of the bar, while other nested
            // widgets are the inner parts of an item.
            if (item->parentWidget() != bar && !qobject_cast<QComboBox*>(item)) continue;
            // Places are taken relative to the window and not to the bar, so a toolbar that shifts
            // as a whole changes them as well.
            const QPoint place = item->mapTo(&app.Window(), QPoint(0, 0));
            items.push_back(FromQString(bar->objectName()) + " " +
                            (item->isVisibleTo(&app.Window()) ? fmt::format("{},{}", place.x(), place.y()) : "hidden"));
        }
    }
    return items;
}

// The view and context toolbars end their row, so a view or a menu that gives them more or fewer buttons moves no
// other, and pushes none of them, as the box of window styles, behind a chevron.
TEST(Toolbars, TheContextAndViewToolbarsMoveNoOtherButton) {
    Driver app;
    app.Settle();
    // The layout in the Edit menu is the yardstick. Each later list is compared with it whole, so
    // a move, an item hidden and an item added all show up.
    const auto inEdit = OtherTopItems(app);
    const auto* windowStyles = app.Window().findChild<QComboBox*>("DropDownWindowTypes");
    ASSERT_TRUE(windowStyles);
    for (const auto& [go, file] : {std::pair{"Shift+F3", "Walls"}, {";", ""}}) {
        app.Key(go).Settle();
        // The context toolbar has to have changed its file, or an unchanged layout would say
        // nothing.
        ASSERT_EQ(ToolbarNamed(app, "TBContext").CurrentToolbarFile(), file);
        EXPECT_EQ(OtherTopItems(app), inEdit) << file;
        EXPECT_TRUE(windowStyles->isVisibleTo(&app.Window())) << file;
        // The point at the box's width is its right edge. It has to lie within the window, because
        // a box can count as visible and still reach past the side.
        EXPECT_LE(windowStyles->mapTo(&app.Window(), QPoint(windowStyles->width(), 0)).x(), app.Window().width());
    }
    app.Menu("mViewIsometric").Settle();
    EXPECT_EQ(OtherTopItems(app), inEdit) << "in 3D";
    EXPECT_TRUE(windowStyles->isVisibleTo(&app.Window())) << "in 3D";
}

// A closing pull-down menu hands the pointer to the button beneath its item with an entry and no move; when the pointer
// goes on to the drawing, the button is left, unraised and with its hint off the coordinate line.
TEST(Toolbars, AButtonThatThePointerCameToWithoutAMoveIsLeft) {
    Driver app;
    app.Settle();
    auto& standard = *app.Window().findChild<PaintedToolbar*>("TBStandard");
    QAction* first = standard.actions().front();
    ButtonRun& run = *standard.Runs().front();
    const QPoint inRun = run.ButtonRect(first).center();
    const QPoint over = run.mapToGlobal(inRun);
    // The real pointer is placed before the event is sent, so code that asks for its position
    // finds the same place that the event names.
    QCursor::setPos(over);
    QEnterEvent enter(inRun, app.Window().mapFromGlobal(over), over);
    QApplication::sendEvent(&run, &enter);
    // The hover and the hint are checked first, so that their absence at the end is known to come
    // from the button being left.
    ASSERT_TRUE(run.underMouse());
    ASSERT_EQ(run.Hovered(), first);
    ASSERT_NE(ShownCoordinates().Get().text, "");

    const QPoint elsewhere = app.Window().mapToGlobal(QPoint(700, 450));
    QWidget& drawing = *app.Window().childAt(app.Window().mapFromGlobal(elsewhere));
    QCursor::setPos(elsewhere);
    QEnterEvent there(drawing.mapFromGlobal(elsewhere), app.Window().mapFromGlobal(elsewhere), elsewhere);
    // Only the drawing gets an event. No leave is sent to the run, which is the point of the test:
    // it has to let go of the button because the pointer entered another widget.
    QApplication::sendEvent(&drawing, &there);
    EXPECT_FALSE(run.underMouse());
    EXPECT_EQ(run.Hovered(), nullptr);
    EXPECT_EQ(ShownCoordinates().Get().text, "");
    app.Settle();  // the moves that placing the pointer queued, which must not outlive the program
}

TEST(Toolbars, TheContextTableIsNumberedByPlaceOnOk) {
    Driver app;
    std::vector<std::string> table{"7|Walls=Arch", "2|Doors="};
    // The handler is set up before the call that opens the dialog, since EditContextTable returns
    // only when the dialog is done. It changes nothing, so the new numbers come from accepting
    // alone.
    app.InDialog([](OpenDialog& dialog) { EXPECT_EQ(dialog.Title(), "Context Toolbars"); });
    ASSERT_TRUE(EditContextTable(table));
    // The numbers 7 and 2 are discarded and the lines keep their order, because the lookup goes by
    // place. The file gets the same lines, each closed by a carriage return and a line feed.
    EXPECT_THAT(table, ElementsAre("001|Walls=Arch", "002|Doors="));
    EXPECT_EQ(ReadFile(ContextTableFileName()).value_or(""), "001|Walls=Arch\r\n002|Doors=\r\n");
}

TEST(Toolbars, ApplyHidesAtOnceAndCancelKeepsIt) {
    Driver app;
    QToolBar& coordinates = *app.Window().findChild<QToolBar*>("TBCoordinate");
    ASSERT_TRUE(coordinates.isVisible());
    // One toolbar is switched off and another on before Apply, to cover both directions. Cancel
    // follows, and it must not take back what Apply has done.
    app.InDialog([](OpenDialog& dialog) {
        auto& list = *dialog.Window().findChild<QListWidget*>();
        list.findItems("Coordinates", Qt::MatchExactly).front()->setCheckState(Qt::Unchecked);
        list.findItems("Multi-view 3", Qt::MatchExactly).front()->setCheckState(Qt::Checked);
        dialog.Click("Apply");
        dialog.Cancel();
    });
    app.Menu("mManageToolbars");
    EXPECT_FALSE(coordinates.isVisible());
    EXPECT_TRUE(app.Window().findChild<QDockWidget*>("TBMView3")->isVisible());
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(StatusToolbar, ListsShowFifteenLinesUnlessAskedForAPlausibleNumber) {
    // 255 is the largest number taken as asked. From 256 on, and for zero or less, the list shows
    // 15 lines.
    const std::pair<int, int> cases[] = {{300, 15}, {256, 15}, {40, 40}, {255, 255}, {0, 15}, {-3, 15}};
    for (const auto& [asked, lines] : cases) EXPECT_EQ(VisibleListLines(asked), lines) << asked;
}

// A list's popup is made when it first opens, and shows the list's font then and after a change.
TEST(StatusToolbar, AListsPopupIsMadeWhenItOpensAndShowsTheListsFont) {
    Driver app;
    QFont font = QApplication::font();
    // The size is set away from the program's font, so a popup that merely took the default font
    // would fail.
    font.setPointSize(font.pointSize() + 7);
    RowCombo list(font);
    list.addItem("Ground floor");
    // The popup is looked for among the children because QComboBox::view would make it by being
    // asked.
    EXPECT_TRUE(list.findChildren<QAbstractItemView*>().empty());

    list.showPopup();
    EXPECT_EQ(list.view()->font().pointSize(), font.pointSize());
    list.hidePopup();

    font.setPointSize(font.pointSize() + 2);
    list.setFont(font);
    EXPECT_EQ(list.view()->font().pointSize(), font.pointSize());
}

TEST(StatusToolbar, ChoosingInAListChangesTheDrawing) {
    Driver app;
    auto* status = app.Window().findChild<TStatusToolbar*>("TBStatus");
    ASSERT_NE(status, nullptr);
    const auto row = [status](const char* name) -> RowCombo& { return *status->findChild<RowCombo*>(name); };
    ASSERT_EQ(status->findChildren<RowCombo*>().size(), 6U);

    RowCombo& colours = row("DropDownColors");
    // The list is filled by its own function, as it is when it opens, because choosing by line
    // needs the lines to be there.
    colours.fill(colours);
    ASSERT_EQ(colours.count(), 255);
    colours.choose(4);
    EXPECT_EQ(CurrentLayerRec().colour, 5);
    EXPECT_EQ(CurrentDrawing().Vars().style.colour, 5);

    RowCombo& modes = row("DropDownInputModes");
    modes.fill(modes);
    modes.choose(2);
    EXPECT_EQ(CurrentDrawing().Vars().input.style, InputStyle::RelativeCartesian);
    EXPECT_EQ(modes.placeholderText().toStdString(), "Relative x, y");

    // A view that a plot layout keeps for itself is not offered.
    ASSERT_TRUE(SaveViewAs(CurrentDrawing(), "Porch"));
    ASSERT_TRUE(SaveViewAs(CurrentDrawing(), "Sheet"));
    // The view is a copy of the stored record, so hiding it takes effect only once view_update
    // writes it back. Stored names are padded at the end and are trimmed before comparing.
    for (SavedViewRec view : SavedViews(CurrentDrawing())) {
        if (TrimRight(view.name) != "Sheet") continue;
        view.hidden = true;
        ASSERT_TRUE(view_update(view));
    }
    RowCombo& views = row("DropDownGotoViews");
    views.fill(views);
    ASSERT_EQ(views.count(), 1);
    EXPECT_EQ(QString(views.itemText(0)).trimmed().toStdString(), "Porch");
    views.choose(0);
    EXPECT_EQ(status->ViewText(), "Porch");

    status->ShowColor(0);  // no colour: nothing changes
    EXPECT_EQ(colours.placeholderText().toStdString(), ThePalette().GetPaletteColorName(5));
    // Clearing empties the shown text and puts the general hint of the list in place of what the
    // hint said about the colour.
    status->ClearStatus();
    EXPECT_TRUE(colours.placeholderText().isEmpty());
    EXPECT_EQ(colours.toolTip().toStdString(), GetMsg(msg::ColourListHint));
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// The status toolbar gives way to the pads under the function keys, and the rendering toolbar waits for a 3D viewer:
// each is only its frame until it is first shown, and then catches up with the drawing.
TEST(Toolbars, AHiddenToolbarIsMadeWhenFirstShownAndThenWorks) {
    // These settings make the status toolbar start hidden. Without them, its six lists are there
    // from the start, as the test of choosing in a list finds.
    Driver app({.settings = "[Classic Interface]\nStatus=TRUE\n"});
    auto& status = *app.Window().findChild<TStatusToolbar*>("TBStatus");
    auto& rendering = *app.Window().findChild<PaintedToolbar*>("TBRendering");
    ASSERT_TRUE(status.isHidden());
    ASSERT_TRUE(rendering.isHidden());
    EXPECT_FALSE(status.HasContent());
    EXPECT_TRUE(status.findChildren<RowCombo*>().empty());
    EXPECT_TRUE(rendering.actions().isEmpty()) << "not even its close button";
    // The line is drawn while both toolbars are mere frames, so a change to the drawing must cope
    // with toolbars that have no content yet.
    app.Line({0, 0}, {12, 0});

    // The casts give both pointers one type, which a braced list in a loop needs.
    for (QToolBar* bar : {static_cast<QToolBar*>(&status), static_cast<QToolBar*>(&rendering)}) {
        bar->toggleViewAction()->trigger();
        app.Settle();
        QApplication::processEvents();
        ASSERT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
        EXPECT_EQ(bar->actions().back()->toolTip().toStdString(), "Close this toolbar") << "it stays last";
        // qt_toolbar_ext_button is the name that Qt gives its own chevron, the button that appears
        // when a toolbar is too short for its items.
        for (const QToolButton* chevron : bar->findChildren<QToolButton*>("qt_toolbar_ext_button"))
            EXPECT_EQ(FromQString(chevron->toolTip()), GetMsg(msg::ChevronHint));
    }
    const QList<QAction*> made = rendering.actions();
    const auto viewer = std::ranges::find(made, ToQString(GetMsg(msg::RenderViewerHint)), &QAction::text);
    ASSERT_NE(viewer, made.end());
    EXPECT_TRUE(rendering.ButtonGeometry(*viewer).isValid());

    ASSERT_EQ(status.findChildren<RowCombo*>().size(), 6U);
    RowCombo& layers = *status.findChild<RowCombo*>("DropDownLayers");
    EXPECT_TRUE(layers.isEnabled());
    // The current layer has to show although nothing has changed since the toolbar was made, so
    // the toolbar reads the drawing's state when it is built and does not wait for the next
    // change.
    EXPECT_EQ(FromQString(layers.placeholderText()), GetFullLayerName(CurrentLayerRec()));
    RowCombo& colours = *status.findChild<RowCombo*>("DropDownColors");
    colours.fill(colours);
    colours.choose(2);
    EXPECT_EQ(CurrentLayerRec().colour, 3);
    EXPECT_EQ(FromQString(colours.placeholderText()), ThePalette().GetPaletteColorName(3));
}

// A widget joins its toolbar as the toolbar's child, and a menu of what does not fit shows its action, not the widget.
TEST(Toolbars, AChildWidgetJoinsItsToolbarAndStaysThere) {
    const Driver app({.newDrawing = false});
    QToolBar bar;
    auto* list = new QComboBox;
    QAction* action = AddChildWidget(bar, *list);
    // The toolbar becomes the box's parent and so frees it, which is why the box made with new is
    // never deleted here.
    EXPECT_EQ(list->parentWidget(), &bar);
    EXPECT_EQ(bar.widgetForAction(action), list);
    QMenu overflow;
    // A menu takes over the widget of an action that carries one, which would pull the box out of
    // its toolbar. The parent is checked again afterwards for that reason.
    overflow.addAction(action);
    EXPECT_EQ(list->parentWidget(), &bar);
    EXPECT_EQ(bar.widgetForAction(action), list);
}

// A toolbar of buttons from a file that the saved layout hides reads its file only when it is first shown.
TEST(Toolbars, AToolbarThatTheLayoutHidesReadsItsFileWhenFirstShown) {
    Driver app({.newDrawing = false});
    const auto draw = [](const QMainWindow& window) { return window.findChild<TUserDefinedToolbar*>("TBIconA"); };
    auto window = std::make_unique<TfVastel>();
    window->show();
    app.Settle();
    const qsizetype buttons = draw(*window)->actions().size();
    ASSERT_GT(buttons, 5);
    // Hiding comes before closing, as the layout is saved when the window closes, and the first
    // window is gone before the second is made and reads that layout.
    draw(*window)->hide();
    window->close();
    window.reset();

    auto again = std::make_unique<TfVastel>();
    again->show();
    app.Settle();
    TUserDefinedToolbar& hidden = *draw(*again);
    ASSERT_TRUE(hidden.isHidden());
    EXPECT_FALSE(hidden.HasContent());
    EXPECT_TRUE(hidden.actions().isEmpty()) << "not even its close button";
    hidden.toggleViewAction()->trigger();
    app.Settle();
    EXPECT_TRUE(hidden.isVisible());
    // The count equals that of the first window, close button included, so late loading leaves
    // nothing out and adds nothing twice.
    EXPECT_EQ(hidden.actions().size(), buttons);
    EXPECT_EQ(hidden.CurrentToolbarFile(), "Draw");
}

// A toolbar made while it is hidden loads its file when it is first shown, and an appended file stays appended: the
// standard toolbar's own file switches to no other file.
TEST(Toolbars, AFileAppendedWhileHiddenIsAppendedWhenShown) {
    Driver app;
    std::ofstream(GetPathDir(PathEntry::Toolbars, CreateFolder::Yes) / "Extra.DTB", std::ios::binary)
        << "[Files]\r\nHint=Other toolbar\r\nC=Walls\r\n[Arcs]\r\nHint=Arcs\r\nL=35\r\n";
    // The name of the file to append is set before the toolbar is made. The file holds a button
    // that switches files, which has to be dropped, and an ordinary one, which has to appear.
    Write_Ini_String("KeyFile", "Standard", "Extra");
    TStandardToolbar standard(app.Window(), app.Window().Menus());
    ASSERT_TRUE(standard.isHidden());
    // Making the content by hand gives the standard buttons while the bar is still hidden, and
    // must not pull in the appended file yet.
    standard.MakeContent();
    const auto hints = [&] {
        std::vector<std::string> shown;
        for (const QAction* action : standard.actions()) shown.push_back(FromQString(action->toolTip()));
        return shown;
    };
    EXPECT_THAT(hints(), Not(Contains("Arcs"))) << "not before it is shown";

    standard.show();
    app.Settle();
    EXPECT_THAT(hints(), Contains("Arcs"));
    EXPECT_THAT(hints(), Not(Contains("Other toolbar")));
    EXPECT_GT(standard.actions().size(), 10) << "the standard buttons stay";
}

// A standard button that the settings hide stays hidden the whole run, and is left off the toolbar; the drawing order
// button opens its entries at once, and the buttons follow the drawing that opens once they are made.
TEST(Toolbars, TheStandardToolbarLeavesOutWhatItHides) {
    const QString orderHint = ToQString(LblGetHint(lbl::DrawingOrder));
    for (const bool shown : {true, false}) {
        // The settings are read when the program starts, so each case runs a program of its own.
        Driver app({.settings = shown ? "" : "[Standard Toolbar]\nSTD_order=0\n"});
        auto& standard = *app.Window().findChild<TStandardToolbar*>("TBStandard");
        // The button exists in both cases, and hiding it only keeps it off the toolbar. Code that
        // reaches for it by number can therefore do so whatever the settings say.
        QAction* order = standard.Button(14);
        ASSERT_TRUE(order);
        EXPECT_EQ(order->toolTip(), orderHint);
        EXPECT_EQ(order->menu()->actions().size(), 5);
        EXPECT_EQ(standard.actions().contains(order), shown);
        EXPECT_EQ(standard.ButtonGeometry(order).isValid(), shown);
        if (shown) {
            EXPECT_EQ(standard.LookOf(*order).popup, QToolButton::InstantPopup);
        }
        EXPECT_FALSE(standard.actions().contains(standard.Button(11))) << "never shown";
    }
    Driver app({.newDrawing = false});
    // This toolbar is made with no drawing open, so its drawing buttons start disabled and have to
    // follow the later call.
    TStandardToolbar standard(app.Window(), app.Window().Menus());
    standard.MakeContent();
    ASSERT_FALSE(standard.Button(14)->isEnabled());
    standard.EnableDrawingButtons(true);
    EXPECT_TRUE(standard.Button(14)->isEnabled()) << "it follows a drawing that opens once it is made";
}

TEST(Toolbars, TheirChevronsSayWhatTheyShow) {
    Driver app;
    int shown = 0;
    for (const QToolBar* toolbar : app.Window().findChildren<QToolBar*>()) {
        // Hidden toolbars may still be empty frames without a chevron, so they are passed over.
        if (!toolbar->isVisible()) continue;
        ++shown;
        const auto* chevron = toolbar->findChild<QToolButton*>("qt_toolbar_ext_button");
        ASSERT_TRUE(chevron);
        EXPECT_EQ(FromQString(chevron->toolTip()), "Show the buttons for which the toolbar has no room")
            << toolbar->objectName().toStdString();
    }
    // Guards against a run in which no toolbar was visible and nothing was compared.
    EXPECT_GT(shown, 3);
}

// The program button's line is split into a program and its arguments; no shell reads it.
TEST(Toolbars, AProgramStartsWithoutAShell) {
    Driver app;
    const TempDir folder;
    // The first name has a blank and tests that quotes keep an argument whole. The second holds a
    // command substitution that a shell would carry out even within double quotes: the file would
    // then be called c;x, and the name as written would not exist.
    const std::string a = (folder / "a b").string(), c = (folder / "c;$(echo x)").string();
    TUserDefinedToolbar& draw = *app.Window().findChild<TUserDefinedToolbar*>("TBIconA");
    RunToolbarCommand({'P', "touch \"" + a + "\" \"" + c + "\""}, draw);
    // The program makes the files one after the other, so wait for the last.
    for (int wait = 0; wait < 250 && !(FileExists(a) && FileExists(c)); ++wait) QTest::qWait(20);
    EXPECT_TRUE(FileExists(a));
    EXPECT_TRUE(FileExists(c));  // as it was written
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// The list offers the style files of the folder beside the drawing's styles. Choosing one reads it into the drawing
// and draws walls in it, in the menu that was open.
TEST(TypesToolbar, ChoosingAWallStyleDrawsWallsInIt) {
    Driver app;
    app.Press("Architect");
    const std::string menu = app.MenuTitle();
    auto* types = app.Window().findChild<TTypesToolbar*>("TBTypes");
    ASSERT_NE(types, nullptr);
    RowCombo& walls = *types->findChildren<RowCombo*>().front();
    walls.fill(walls);
    std::vector<std::string> offered;
    for (int line = 0; line < walls.count(); ++line) offered.push_back(walls.itemText(line).toStdString());
    EXPECT_THAT(offered, testing::IsSupersetOf({"Brick cavity wall", "Default wall", "Interior partition"}));
    // The style must not be in the drawing beforehand, so that finding it afterwards shows that
    // choosing it read the file.
    ASSERT_FALSE(Styles(CurrentDrawing()).List(EntityKind::Wall).Find("Brick cavity wall"));

    // The mode is set to plain lines, so the change to walls is visible as the work of the choice.
    CurrentDrawing().Vars().walls.mode = DrawingMode::Lines;
    const int line = static_cast<int>(std::ranges::find(offered, "Brick cavity wall") - offered.begin());
    walls.choose(line);
    app.Settle();
    const TDrawingVars& vars = CurrentDrawing().Vars();
    EXPECT_EQ(vars.walls.style, "Brick cavity wall");
    EXPECT_TRUE(Styles(CurrentDrawing()).List(EntityKind::Wall).Find("Brick cavity wall"));
    EXPECT_EQ(vars.walls.mode, DrawingMode::Walls);
    EXPECT_TRUE(vars.walls.objects);
    EXPECT_EQ(walls.placeholderText().toStdString(), "Brick cavity wall");
    // Choosing a style starts wall drawing without opening another menu, so the title is still the
    // one noted at the start.
    EXPECT_EQ(app.MenuTitle(), menu);
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

TEST(ToolbarItems, AreMadeOrTakenOverByPlaceAndSplitWhenTheyClick) {
    Driver app;
    QToolBar host;
    // The list puts its items on the toolbar that it is given, so the toolbar is declared first
    // and outlives it.
    TUserImageList images(&host);
    int clicked = 0;
    images.AddButton(
        0, 7, [&] { clicked = 1; }, "Erase", " Erase it ");
    // Place 5 lies beyond the end of a bar with one item, so the button simply goes to the end, as
    // item 1. The hint of the first button also loses its outer blanks.
    images.AddButton(
        5, 8, [&] { clicked = 2; }, "Move", "Move it");
    ASSERT_EQ(host.actions().size(), 2);
    EXPECT_EQ(host.actions()[0]->toolTip(), "Erase it");
    EXPECT_EQ(host.actions()[1]->data().toInt(), 8);

    // The first is taken over: its old click and its old state go, and nothing is added.
    host.actions()[0]->setEnabled(false);
    QAction* reused = images.AddButton(
        0, 9, [&] { clicked = 3; }, "Copy", "Copy it");
    EXPECT_EQ(reused, host.actions()[0]);
    EXPECT_TRUE(reused->isEnabled());
    reused->trigger();
    EXPECT_EQ(clicked, 3);

    // The separator is inserted and takes nothing over, so Move shifts from place 1 to 2 and the
    // next free place is 3.
    images.InsertSeparator(1);
    EXPECT_TRUE(host.actions()[1]->isSeparator());

    // With a click of its own the button is split, and its arrow opens the menu. Mirror gets an
    // empty function, so pressing it can only open the menu at once.
    QAction* split = images.AddSubmenu(
        3, 10, [&] { clicked = 4; }, "Rotate", "Rotate it");
    QAction* plain = images.AddSubmenu(4, 11, {}, "Mirror", "Mirror it");
    const auto popup = [&](QAction* item) {
        return qobject_cast<QToolButton*>(host.widgetForAction(item))->popupMode();
    };
    EXPECT_EQ(popup(split), QToolButton::MenuButtonPopup);
    EXPECT_EQ(popup(plain), QToolButton::InstantPopup);

    images.AddDropDownEntry(3, 12, {}, "Rotate", "By an angle");
    EXPECT_EQ(split->menu()->actions().size(), 1);
    // Item 0 is a plain button without a menu. It is left alone, and a new drop-down is added at
    // the end as the sixth item, holding the entry.
    images.AddDropDownEntry(0, 13, {}, "Erase", "Made where there was no drop-down");
    EXPECT_EQ(host.actions().size(), 6);
    EXPECT_EQ(host.actions().back()->menu()->actions().front()->data().toInt(), 13);

    // Hiding starts at the place given, so 3 stays and 4 and 5 go. The items are not removed.
    images.HideItemsFrom(4);
    EXPECT_TRUE(host.actions()[3]->isVisible());
    EXPECT_FALSE(host.actions()[4]->isVisible() || host.actions()[5]->isVisible());
}

TEST(ToolbarFrames, CloseButtonsAndRowLengthFollowTheSettings) {
    struct Case {
        const char* settings;
        bool dockedCloseButton, stretched;
    };
    for (const auto& [settings, dockedCloseButton, stretched] :
         {Case{"", true, true}, {"[Toolbars]\nDockedCloseButton=0\nStretched=0\n", false, false}}) {
        Driver app({.settings = settings});
        app.Settle();
        QToolBar& lastOfRow = *app.Window().findChild<QToolBar*>("TBIconB");
        ASSERT_TRUE(lastOfRow.isVisible());
        // The last item is looked up anew at each call, because the list changes when something is
        // added behind the close button.
        const auto closeButton = [&]() -> QAction* {
            QAction* last = lastOfRow.actions().back();
            return last->toolTip().toStdString() == "Close this toolbar" ? last : nullptr;
        };
        EXPECT_EQ(closeButton() != nullptr, dockedCloseButton) << settings;
        // A bar wider than its size hint has been stretched to fill its row. TBIconB ends its row,
        // so the spare room shows there.
        EXPECT_EQ(lastOfRow.width() > lastOfRow.sizeHint().width(), stretched) << settings;

        if (dockedCloseButton) {
            lastOfRow.addAction("Added later");  // as a toolbar whose content is built again
            // The button added later first lands behind the close button, which returns to the end
            // only once the pending events have been handled.
            app.Settle();
            QApplication::processEvents();
            ASSERT_TRUE(closeButton()) << "the close button stays last";
            closeButton()->trigger();
            EXPECT_FALSE(lastOfRow.isVisible());
        }

        // The message and error lines are toolbars too, but they get no close button, whatever the
        // settings say.
        for (const char* line : {"TBMessage", "TBError"}) {
            for (const QAction* action : app.Window().findChild<QToolBar*>(line)->actions()) {
                EXPECT_NE(action->toolTip().toStdString(), "Close this toolbar") << line;
            }
        }
    }
}

// A window lays its toolbars out many times before it is first on the screen, where no move can be seen; on the screen,
// they still move by animation.
TEST(ToolbarFrames, MoveByAnimationOnlyInAWindowOnTheScreen) {
    Driver app;
    const auto duration = [](const QWidget& widget) {
        // The style is asked about a particular widget, since its answer depends on the window in
        // which the widget lies.
        return widget.style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, &widget);
    };
    const QToolBar* shown = app.Window().findChild<QToolBar*>("TBStandard");
    ASSERT_TRUE(shown && shown->isVisible());
    EXPECT_GT(duration(*shown), 0);
    // This window is never shown, so its toolbar's moves have to take no time. The window owns the
    // toolbar that addToolBar returns.
    QMainWindow unseen;
    EXPECT_EQ(duration(*unseen.addToolBar("Unseen")), 0);
}

}  // namespace
}  // namespace zk::test
