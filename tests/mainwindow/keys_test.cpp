#include <fmt/format.h>

#include <functional>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "base/files/file_system.h"
#include "base/files/profile.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/preferences.h"
#include "base/text/label_files.h"
#include "base/text/strings.h"
#include "driver/matchers.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/status/coordinates.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/key_translation.h"
#include "mainwindow/keys/label_measure.h"
#include "mainwindow/keys/messages.h"
#include "mainwindow/keys/panel_button.h"
#include "mainwindow/line_windows.h"
#include "mainwindow/main_window.h"
#include "platform/break_poll.h"
#include "platform/desktop.h"
#include "plot/setup/drawing_setup.h"
#include "plot/support/plot_test.h"

namespace zk::test {
namespace {

using testing::ElementsAre;

// Notes every key that reaches it.
struct KeyRecorder : State {
    static inline std::vector<int> codes;

    static void Install(Driver& app) {
        codes.clear();
        RegisterState<KeyRecorder>(StateId::Root);
        CurrentMachine().ResetStateMachine();
        app.Settle();
    }

    Next Enter() override { return Next::Wait(); }
    Next Resume() override {
        codes.push_back(CodeOf(CurrentMachine().Input().key));
        return Next::Wait();
    }
};

TEST(Keyboard, TranslatesByTheKeyAndItsModifiers) {
    const std::pair<const char*, int> cases[] = {
        {"Shift+Left", 358}, {"Ctrl+Shift+Left", 6504},
        {"Ctrl+F3", 0},      {"Ctrl+PgUp", 388},
        {"Ctrl+Tab", 0},     {"Shift+F1", 340},
        {"Alt+F10", 324},    {"Alt+F4", 0},
        {"Ctrl+F11", 393},   {"Ctrl+-", 31},
        {"Alt+0", 385},      {"Alt+9", 384},
        {"Alt+M", 1077},     {"Alt+N", 0},
        {"Alt+Z", 1090},     {"-", 0},
        {"Alt+=", 387},      {"Ctrl+Alt+Q", 0},
    };
    for (const auto& [keys, code] : cases) EXPECT_EQ(CodeOf(TranslateCommandKey(QKeySequence(keys)[0])), code) << keys;

    EXPECT_EQ(TranslateTypedKey(Qt::Key_unknown, u8"€"), KeyOf('\x80'));
    EXPECT_EQ(TranslateTypedKey(Qt::Key_unknown, u8"Ω"), Key::None);
    EXPECT_EQ(TranslateInputChar('A', true), 'a');
    EXPECT_EQ(TranslateInputChar('A', false), 'A');
}

TEST(Keyboard, TheToolkitKeepsNoKeyFromTheCommand) {
    Driver app;
    KeyRecorder::Install(app);
    for (const char* key : {"Tab", "Shift+Tab", "F10", "Esc", "Ctrl+C", "Ctrl+W", "Alt+F", "Alt+E", "x"}) app.Key(key);
    EXPECT_THAT(KeyRecorder::codes, ElementsAre(9, 271, 324, 27, 3, 23, 1070, 1069, 'x'));
}

TEST(Keyboard, CtrlShiftCForgetsTheDrawingsPrinterAndPageLayout) {
    Driver app;
    const FakeSpooler spooler;
    ASSERT_TRUE(CommitPrintSetup(CurrentDrawing(), {.printer = {"Laser"}, .layoutRotated = true}));
    ASSERT_EQ(LoadDrawingPrinterSettings(CurrentDrawing(), SetupPurpose::Plot).status, SetupStatus::Loaded);
    app.Key("Ctrl+Shift+C");
    EXPECT_EQ(LoadDrawingPrinterSettings(CurrentDrawing(), SetupPurpose::Plot).status, SetupStatus::NotSetUp);
    EXPECT_THAT(app.Entities(), testing::IsEmpty()) << "and the key does nothing else";
}

TEST(Keyboard, EnterNeedsACursor) {
    Driver app;
    KeyRecorder::Install(app);
    EXPECT_THAT((app.Key("Enter"), KeyRecorder::codes), ElementsAre());
    EXPECT_THAT((app.Move({12, 12}).Key("Enter"), KeyRecorder::codes), ElementsAre(13));
}

TEST(Keyboard, TheInputFieldKeepsItsEditingKeysFromTheMenus) {
    Driver app;
    app.Pick({0, 0}).Pick({12, 0}).Key("Space").Key("2").Key("7").Key("Backspace").Key("Home").Key("1");
    EXPECT_EQ(app.Window().Prompts().Field().text().toStdString(), "12");
    app.Key("Ctrl+Z");
    EXPECT_EQ(app.Window().Prompts().Field().text().toStdString(), "2");
    EXPECT_THAT(app.Entities(), testing::SizeIs(1));
}

TEST(Keyboard, DuringLongWorkDeleteInterruptsAndOtherKeysWaitTheirTurn) {
    Driver app;
    KeyRecorder::Install(app);
    for (const auto& [key, text] : {std::pair{Qt::Key_A, "a"}, {Qt::Key_B, "b"}, {Qt::Key_Delete, ""}}) {
        QApplication::postEvent(app.Window().windowHandle(), new QKeyEvent(QEvent::KeyPress, key, {}, text));
    }
    while (BreakRequested() != Break::Interrupt) ASSERT_THAT(KeyRecorder::codes, ElementsAre());
    EXPECT_THAT(KeyRecorder::codes, ElementsAre());

    ASSERT_TRUE(QTest::qWaitFor([] { return KeyRecorder::codes.size() >= 2; }, 60'000));
    EXPECT_THAT(KeyRecorder::codes, ElementsAre('a', 'b'));
}

// End stops an import or a plot where it is, and is not sent on afterwards.
TEST(Keyboard, DuringLongWorkEndStopsTheWork) {
    Driver app;
    KeyRecorder::Install(app);
    QApplication::postEvent(app.Window().windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_End, {}));
    Break found = Break::None;
    while ((found = BreakRequested()) == Break::None) ASSERT_THAT(KeyRecorder::codes, ElementsAre());
    EXPECT_EQ(found, Break::EndKey);
    app.Settle();
    EXPECT_THAT(KeyRecorder::codes, ElementsAre());
}

TEST(KeyPanel, AClickSendsTheKeyAndARightClickGoesBack) {
    Driver app;
    KeyRecorder::Install(app);
    const QSize size = app.Window().Keys().size();
    Lblsinit();
    Lblsett(12, "Doors & Windows", true);
    lblson();
    EXPECT_EQ(app.Settle().Window().Keys().size(), size);

    PanelButton& button = app.Window().Keys().ButtonOf(12);
    app.Press("Doors & Windows");
    EXPECT_TRUE(button.IsLit());
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_THAT(KeyRecorder::codes, ElementsAre(341, 349));
}

// The desktop says that the pointer came over a row and then nothing to the row, as it does when a dialog blocks the
// window, whose leave the toolkit drops, and when a pull-down menu closes over the row and the pointer goes on to the
// drawing. The row is lit, and its hint shown, while the pointer is over it, and only then: not in the menus that
// follow.
TEST(KeyPanel, ARowIsLitOnlyWhileThePointerIsOverIt) {
    const auto viaABlockingDialog = [](Driver& app, QPoint elsewhere) {
        QEvent blocked(QEvent::WindowBlocked), unblocked(QEvent::WindowUnblocked);
        QApplication::sendEvent(&app.Window(), &blocked);
        QCursor::setPos(elsewhere);
        QApplication::sendEvent(&app.Window(), &unblocked);
    };
    const auto straightToTheDrawing = [](Driver& app, QPoint elsewhere) {
        QWidget& drawing = *app.Window().childAt(app.Window().mapFromGlobal(elsewhere));
        const QPoint local = drawing.mapFromGlobal(elsewhere);
        QCursor::setPos(elsewhere);
        QEnterEvent enter(local, app.Window().mapFromGlobal(elsewhere), elsewhere);
        QApplication::sendEvent(&drawing, &enter);
        QMouseEvent move(QEvent::MouseMove, local, app.Window().mapFromGlobal(elsewhere), elsewhere, Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&drawing, &move);
    };
    for (const auto& goAway : {std::function(viaABlockingDialog), std::function(straightToTheDrawing)}) {
        Driver app;
        app.Settle();
        PanelButton& rotate = app.Window().Keys().ButtonOf(3);
        PanelButton& mirror = app.Window().Keys().ButtonOf(4);
        const auto face = [](PanelButton& button) {
            return button.grab().toImage().pixelColor(button.width() - 3, button.height() / 2).name().toStdString();
        };
        const std::string plain = face(mirror);
        const QPoint over = rotate.mapToGlobal(rotate.rect().center());
        QCursor::setPos(over);
        QEnterEvent enter(rotate.rect().center(), rotate.window()->mapFromGlobal(over), over);
        QApplication::sendEvent(&rotate, &enter);
        ASSERT_NE(face(rotate), plain);
        const Override lasting(Prefs().hintHideDelay, 600'000);  // so that only the pointer hides it
        QHelpEvent hint(QEvent::ToolTip, rotate.rect().center(), over);
        QApplication::sendEvent(&rotate, &hint);
        ASSERT_TRUE(QToolTip::isVisible());

        ASSERT_EQ(ShownCoordinates().Get().text, FromQString(rotate.statusTip()));

        rotate.repaint();
        ASSERT_TRUE(rotate.LooksHot());
        goAway(app, app.Window().mapToGlobal(QPoint(700, 450)));
        QApplication::processEvents();  // the paints that are due, but not the queued moves of the pointer
        EXPECT_FALSE(rotate.LooksHot()) << "the screen still shows the row lit";
        EXPECT_FALSE(rotate.underMouse());
        EXPECT_EQ(ShownCoordinates().Get().text, "") << "the hint stays on the coordinate line";
        EXPECT_EQ(face(rotate), plain);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 20'000)) << "the hint stays";
        app.Key("Shift+F3").Key(";").Settle();
        EXPECT_EQ(face(rotate), plain);

        // Back over it, the pointer lights it again.
        QCursor::setPos(over);
        if (!rotate.underMouse()) QApplication::sendEvent(&rotate, &enter);
        EXPECT_NE(face(rotate), plain);
        app.Settle();  // the moves that placing the pointer queued, which must not outlive the program
    }
}

// The coordinate line shows the hint of the row under a still pointer as the row takes another key, and none for a key
// that has none, rather than the hint of the key that the row had when the pointer came.
TEST(KeyPanel, TheHintOfARowFollowsItsKeyUnderAStillPointer) {
    Driver app;
    app.Settle();
    PanelButton& third = app.Window().Keys().ButtonOf(3);
    const QPoint over = third.mapToGlobal(third.rect().center());
    QEnterEvent enter(third.rect().center(), third.window()->mapFromGlobal(over), over);
    QApplication::sendEvent(&third, &enter);
    ASSERT_EQ(ShownCoordinates().Get().text, "Turn entities about a point");
    app.Key("Shift+F3");  // the Walls menu, which gives F3 nothing
    EXPECT_EQ(ShownCoordinates().Get().text, "");
    app.Key(";");
    EXPECT_EQ(ShownCoordinates().Get().text, "Turn entities about a point");
}

// A start without a drawing shows no key and makes no row, and the panel and what lies below it are where the rows,
// hidden, would leave them. The rows come whole with the first keys that are shown.
TEST(KeyPanel, MakesItsRowsWhenTheFirstKeysAreShownAndKeepsItsSize) {
    const std::pair<const char*, bool> looks[] = {
        {"", false},
        {"[MenuBtn]\nSuppressLabels=TRUE\nBTN_SPACING=3\n", false},
        {"[MenuBtn]\nBTN_SPACING=0\n[Classic Interface]\nNavigation=TRUE\nStatus=TRUE\n", false},
        {"", true},  // the settings change before a key is shown
    };
    for (const auto& [settings, changed] : looks) {
        SCOPED_TRACE(settings);
        Driver app({.newDrawing = false, .settings = settings});
        KeyPanel& keys = app.Window().Keys();
        if (changed) {
            Appearance look = keys.Look();
            look.rowSpacing = 5;
            look.keyNamesShown = false;
            keys.ApplyLook(look);
        }
        EXPECT_THAT(keys.findChildren<PanelButton*>(Qt::FindDirectChildrenOnly), testing::IsEmpty());
        QList<QWidget*> below = keys.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        const auto* title = keys.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        below.removeOne(title);
        // Without the title, which a drawing's menu gives a text that may be a pixel higher than none.
        const auto measures = [&] {
            app.Settle();
            const QSize titled(0, title->height());
            std::vector<QRect> places;
            for (const QWidget* widget : below) places.push_back(widget->geometry().translated(0, -titled.height()));
            return std::tuple(places, keys.size() - titled, keys.sizeHint() - titled, keys.minimumSizeHint() - titled);
        };
        const auto sizes = measures();

        app.New("plan.qaf");
        EXPECT_FALSE(app.Caption(1).empty());
        EXPECT_THAT(keys.findChildren<PanelButton*>(Qt::FindDirectChildrenOnly), testing::SizeIs(FunctionKeyCount));
        EXPECT_EQ(measures(), sizes);

        KeyRecorder::Install(app);
        Lblsinit();
        Lblsett(12, "Doors & Windows", true, "Draw doors and windows");
        lblson();
        app.Press("Doors & Windows");
        const PanelButton& button = keys.ButtonOf(12);
        EXPECT_TRUE(button.IsLit());
        EXPECT_EQ(button.statusTip(), "Draw doors and windows");
        EXPECT_THAT(KeyRecorder::codes, ElementsAre(341));
        EXPECT_EQ(measures(), sizes);
    }
}

// A look that hides the key names takes their room from rows that are already made, as from rows made after it, and
// one that shows them again gives it back.
TEST(KeyPanel, TheNamesRoomFollowsTheLook) {
    Driver app;
    KeyPanel& keys = app.Window().Keys();
    keys.ButtonOf(1);  // makes the rows
    const Appearance shown = keys.Look();
    const int wide = app.Settle().Window().Keys().sizeHint().width();

    Appearance hidden = shown;
    hidden.keyNamesShown = false;
    keys.ApplyLook(hidden);
    EXPECT_LT(app.Settle().Window().Keys().sizeHint().width(), wide);
    keys.ApplyLook(shown);
    EXPECT_EQ(app.Settle().Window().Keys().sizeHint().width(), wide);
}

// The button is measured from estimates of the widest captions, which must still leave room for every one.
TEST(KeyPanel, HasRoomForEveryCaptionOfTheLabelFiles) {
    const Driver app;
    const Appearance look;
    const QFontMetrics metrics(look.menuFont);
    const int room = MeasureLabels(look).width() - look.extraButtonWidth - 2 * PanelButton::Padding;
    int widest = 0;
    ForEachLabelCaption(
        [&](std::string_view caption) { widest = std::max(widest, metrics.horizontalAdvance(ToQString(caption))); });
    EXPECT_GT(widest, 0);
    EXPECT_GE(room, widest);
}

// A start keeps the widest caption in the profile, and the next one trusts it while the label files lie as they did
// and the font draws it as wide as it did.
TEST(KeyPanel, KeepsTheMeasureOfItsLabelsForTheNextStart) {
    const Driver app;
    const Appearance look;
    constexpr std::chrono::nanoseconds AtOnce{0};
    const FilePath kept = GetExeDir() / KeptCaptionName;
    const QSize room = MeasureLabels(look);
    EXPECT_EQ(MeasureStoredLabels(look, AtOnce).room, room);
    const auto keptKey = [&] { return std::string(SplitLines(ReadFile(kept).value_or("")).at(0)); };
    const std::string key = keptKey();
    const auto keep = [&](std::string_view caption, int width) {
        ASSERT_TRUE(WriteFile(kept, fmt::format("{}\n{} {}\n", key, width, caption)));
    };

    constexpr std::string_view Wider = "Wider Than Any Key";
    const int width = QFontMetrics(look.menuFont).horizontalAdvance(ToQString(Wider));
    keep(Wider, width);
    EXPECT_GT(MeasureStoredLabels(look, AtOnce).room.width(), room.width()) << "what was kept is used";
    keep(Wider, width + 1);
    EXPECT_EQ(MeasureStoredLabels(look, AtOnce).room, room) << "a font that draws it otherwise measures again";

    SetLabelText(lbl::PadPlan.number, "Plan", "WWWWWWWWWWWWWWWW", "");
    ASSERT_TRUE(WriteLabelFiles().Whole());
    LoadLabelFiles();
    const QSize widened = MeasureLabels(look);
    EXPECT_GT(widened.width(), room.width());
    EXPECT_EQ(MeasureStoredLabels(look).room, widened) << "a file written since is measured again";
    EXPECT_EQ(keptKey(), key) << "and not kept while its times may not have moved on";
    EXPECT_EQ(MeasureStoredLabels(look, AtOnce).room, widened);
    EXPECT_NE(keptKey(), key);
}

// The title's line, measured aside at one start, is kept beside the caption, and the next start that trusts the
// caption sizes the title by it, in the font and at the resolution that it was measured in.
TEST(KeyPanel, KeepsTheLineOfItsTitleBesideTheCaption) {
    const Driver app;
    const Appearance look;
    constexpr std::chrono::nanoseconds AtOnce{0};
    const FilePath kept = GetExeDir() / KeptCaptionName;
    ASSERT_TRUE(WriteFile(kept, ""));
    KeepTitleLine(look, {"Sans Serif", 96, {7, 17}});
    EXPECT_EQ(ReadFile(kept).value_or("?"), "") << "nothing is kept without a caption kept beside it";

    wrtlvl("");
    const auto titleHeight = [&] {
        KeyPanel panel(look, nullptr);
        return panel.findChild<QLabel*>()->sizeHint().height();
    };
    ASSERT_FALSE(MeasureStoredLabels(look, AtOnce).title);
    const int measured = titleHeight();
    const std::optional<TitleLine> line = MeasureStoredLabels(look, AtOnce).title;
    ASSERT_TRUE(line) << "kept once it was measured";
    QFont bold = look.menuFont;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_EQ(line->metrics.lineSpacing, metrics.lineSpacing());
    EXPECT_EQ(line->metrics.averageCharWidth, metrics.averageCharWidth());
    EXPECT_EQ(titleHeight(), measured) << "sized by the line kept";

    const auto keepLine = [&](const TitleLine& title, std::string_view widthPrefix = "") {
        const std::string content = ReadFile(kept).value_or("");
        const std::vector<std::string_view> lines = SplitLines(content);
        ASSERT_GE(lines.size(), 2u);
        ASSERT_TRUE(
            WriteFile(kept, fmt::format("{}\n{}{}\n{} {} {} {}\n", lines[0], widthPrefix, lines[1], title.dpi,
                                        title.metrics.averageCharWidth, title.metrics.lineSpacing, title.font)));
    };
    constexpr int Higher = 10;
    TitleLine taller = *line;
    taller.metrics.lineSpacing += Higher;
    keepLine(taller);
    EXPECT_EQ(titleHeight(), measured + Higher) << "what was kept is used";
    TitleLine elsewhere = taller;
    elsewhere.dpi += 24;
    keepLine(elsewhere);
    EXPECT_EQ(titleHeight(), measured) << "another resolution measures again";
    TitleLine regular = taller;
    regular.font = FromQString(look.menuFont.toString());
    keepLine(regular);
    EXPECT_EQ(titleHeight(), measured) << "another font measures again";
    keepLine(taller, "1");
    EXPECT_EQ(titleHeight(), measured) << "nor is it trusted once the caption is not";
}

// The title is sized without its bold font until it is given a text, and in every state as Qt sizes such a label.
TEST(KeyPanel, TheTitleIsSizedAsALabelOfItsFont) {
    const Driver app;
    const auto sizes = [](const QLabel& label) { return std::pair(label.sizeHint(), label.minimumSizeHint()); };
    const auto sizedAsQtSizes = [&](const QLabel& title, std::initializer_list<QString> texts) {
        QLabel label(title.parentWidget());
        label.setFont(title.font());
        label.setTextFormat(title.textFormat());
        label.setAlignment(title.alignment());
        label.setSizePolicy(title.sizePolicy());
        label.setContentsMargins(title.contentsMargins());
        for (const QString& text : texts) label.setText(text);
        return sizes(label);
    };
    QFont pixels("DejaVu Sans");
    pixels.setPixelSize(17);
    QFont italic("Liberation Serif", 13);
    italic.setItalic(true);
    wrtlvl("");  // the menu of the open drawing has one
    for (const QFont& font : {Appearance().menuFont, pixels, italic, QFont("Liberation Mono", 7)}) {
        Appearance look;
        look.menuFont = font;
        KeyPanel panel(look, nullptr);
        const QLabel& title = *panel.findChild<QLabel*>();
        SCOPED_TRACE(font.toString().toStdString());
        EXPECT_EQ(sizes(title), sizedAsQtSizes(title, {})) << "without a text";
        wrtlvl("Doors & Windows");
        EXPECT_EQ(sizes(title), sizedAsQtSizes(title, {"Doors & Windows"}));
        wrtlvl("");
        EXPECT_EQ(sizes(title), sizedAsQtSizes(title, {"Doors & Windows", ""})) << "emptied";
    }
}

TEST(ClassicInterface, FitsASmallScreenAndFollowsTheDrawing) {
    Driver app({.settings = "[Classic Interface]\nNavigation=TRUE\nProjection=TRUE\nStatus=TRUE\n"});
    EXPECT_TRUE(app.Window().Keys().isVisible());
    EXPECT_LE(app.Window().height(), 768);

    TLayerRec layer = CurrentLayerRec();
    layer.grid.snapOn = true;
    lyr_put(layer);
    CurrentDrawing().Vars().input.ortho = false;
    CurrentDrawing().Vars().display.fills = false;
    KeyRecorder::Install(app);

    std::map<QString, PanelButton*> buttons;
    for (auto* button : app.Window().Keys().findChildren<QAbstractButton*>()) {
        buttons[button->text()] = static_cast<PanelButton*>(button);
    }
    EXPECT_TRUE(buttons.contains("SwoTHLUDfB"));
    EXPECT_TRUE(buttons.at("Plan")->IsLit());
    buttons.at("Front")->click();
    EXPECT_THAT(KeyRecorder::codes, ElementsAre(387));
}

}  // namespace
}  // namespace zk::test
