#include <gmock/gmock.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "driver/driver.h"
#include "engine/status/coordinates.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/keys/key_panel.h"
#include "mainwindow/keys/messages.h"
#include "mainwindow/line_windows.h"
#include "mainwindow/main_window.h"
#include "mainwindow/toolbars/status_toolbar.h"

namespace zk::test {
namespace {

using namespace testing;

TEST(StatusRow, TwoLinesShareTheRowByWhatTheyNeed) {
    struct Case {
        int first, second, share;
    };
    for (const auto& [first, second, share] :
         {Case{600, 0, 1000}, {600, 300, 700}, {900, 300, 700}, {300, 900, 300}, {800, 800, 500}, {0, 1200, 0}}) {
        EXPECT_EQ(FirstLineShare(1000, first, second), share) << first << " and " << second;
    }
}

// A line's text is laid out as a label of plain text would be, in the holder's font or one of its own, before it is
// given a text and after.
TEST(StatusRow, ALinesTextIsLaidOutAsALabel) {
    const Driver app;
    QWidget row;
    row.setFont(app.Window().Keys().Look().menuFont);
    QFont own("Liberation Serif", 13);
    own.setItalic(true);
    struct Case {
        std::optional<int> fixedWidth, least;
        std::optional<QFont> font;
    };
    const auto sizes = [](const QLayoutItem& item) {
        return std::tuple(item.sizeHint(), item.minimumSize(), item.maximumSize(), item.expandingDirections());
    };
    for (const auto& [fixedWidth, least, font] :
         {Case{}, {std::nullopt, 1}, {120, std::nullopt}, {std::nullopt, std::nullopt, own}}) {
        LineText line(row, {.font = font, .fixedWidth = fixedWidth, .least = least});
        QLabel label(&row);
        label.setTextFormat(Qt::PlainText);
        if (font) label.setFont(*font);
        if (least) label.setMinimumWidth(*least);
        if (fixedWidth) label.setFixedWidth(*fixedWidth);
        const QWidgetItem item(&label);
        EXPECT_EQ(sizes(line), sizes(item)) << "without a text";
        for (const char* text : {"", "x", "Click the first point of a line or wall, or choose a command.", "A & B\tC",
                                 "-000'-00 00/00\""}) {
            line.Show(text);
            label.setText(text);
            EXPECT_EQ(sizes(line), sizes(item)) << text;
            EXPECT_EQ(line.TextWidth(), label.fontMetrics().horizontalAdvance(text)) << text;
        }
    }
}

TEST(StatusRow, ALongPromptShowsWholeInASmallWindowWhileTheErrorLineIsShort) {
    Driver app;
    TfVastel& window = app.Window();
    window.resize(1024, 700);
    const auto settled = [&] {
        app.Settle();
        QApplication::processEvents();
        app.Settle();
    };
    const std::string prompt =
        "Click the jamb on the latch side of the door, on the face of the wall that it opens towards.";
    wrtmsg(prompt);
    wrterr("");
    settled();
    EXPECT_GE(window.Prompts().width(), window.Prompts().Needs());
    EXPECT_LE(window.Reports().width(), 20) << "an empty error line takes no more than what is left over";

    wrterr("Door style: Default door");
    settled();
    EXPECT_GE(window.Prompts().width(), window.Prompts().Needs());
    EXPECT_GE(window.Reports().width(), window.Reports().Needs());

    wrterr(prompt);
    settled();
    EXPECT_THAT(window.Prompts().width(), AllOf(Ge(400), Le(window.Prompts().Needs() - 1)))
        << "two long lines halve the row";
    EXPECT_NEAR(window.Prompts().width(), window.Reports().width(), 20);
}

// Most starts ask for no value, so the field is made when one is first asked for: behind the prompt, and shown.
TEST(StatusRow, TheInputFieldIsMadeWhenAValueIsFirstAskedFor) {
    Driver app;
    MessageLine& prompts = app.Window().Prompts();
    EXPECT_EQ(prompts.findChild<QLineEdit*>(), nullptr);

    app.Pick({0, 0}).Pick({12, 0}).Key("Space").Key("2");
    const auto* field = prompts.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field, &prompts.Field());
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(prompts.layout()->indexOf(field), 1) << "after the prompt's text";
    EXPECT_EQ(field->text().toStdString(), "2");
    EXPECT_GE(prompts.Needs(), prompts.LinePanel::Needs() + field->minimumWidth()) << "the row makes room for it";

    app.Key("Escape");
    EXPECT_TRUE(field->isHidden());
}

// The widths at which a widget is painted.
class PaintedWidths final : public QObject {
public:
    explicit PaintedWidths(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }

    std::vector<int> widths;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) widths.push_back(widget_.width());
        return false;
    }

    QWidget& widget_;
};

// The window lays itself out for a new width with the shares of the old one; the lines take their new shares before it
// is painted, so that they are painted only as they stay.
TEST(StatusRow, TheLinesArePaintedOnlyInTheirSharesOfTheNewWidth) {
    Driver app;
    TfVastel& window = app.Window();
    wrterr("Door style: Default door");
    app.Settle();
    for (const int width : {1024, 1200}) {
        PaintedWidths prompts(window.Prompts()), reports(window.Reports());
        window.resize(width, 700);
        app.Settle();
        EXPECT_THAT(prompts.widths, AllOf(Not(IsEmpty()), Each(window.Prompts().width()))) << width;
        EXPECT_THAT(reports.widths, AllOf(Not(IsEmpty()), Each(window.Reports().width()))) << width;
    }
}

// How often the main window is asked to lay itself out again.
class LayoutRequests final : public QObject {
public:
    explicit LayoutRequests(QWidget& window) { window.installEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

// A long job's progress changes the prompt many times between two looks at the desktop. A text that measures as the
// one before keeps its place, and is painted without laying out the whole main window again; one that measures
// otherwise is laid out.
TEST(StatusRow, ATextOfTheSameMeasuresIsPaintedWithoutANewLayoutOfTheWindow) {
    Driver app;
    TfVastel& window = app.Window();
    const auto progress = [](int done) { return "Importing: " + std::to_string(done) + " % done"; };
    const QFontMetrics metrics(window.Prompts().font());
    const auto box = [&](const std::string& text) {
        return metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, ToQString(text)).size();
    };
    wrtmsg(progress(10));
    app.Settle();

    LayoutRequests requests(window);
    PaintedWidths painted(window.Prompts());
    for (int done = 11; done < 20; ++done) {
        ASSERT_EQ(box(progress(done)), box(progress(10))) << "the digits of the menu font are all as wide";
        wrtmsg(progress(done));
    }
    app.Settle();
    EXPECT_EQ(requests.count, 0);
    EXPECT_THAT(painted.widths, Not(IsEmpty()));
    EXPECT_EQ(window.Prompts().Text().toStdString(), progress(19));

    const int before = window.Prompts().width();
    wrtmsg("Click the jamb on the latch side of the door, on the face of the wall that it opens towards.");
    wrterr("Door style: Default door");
    app.Settle();
    EXPECT_GT(requests.count, 0);
    EXPECT_NE(window.Prompts().width(), before) << "the row is shared again by the new texts";
}

TEST(StatusRow, OnlyWarningsAndFaultsCarryTheWarningGlyph) {
    Driver app;
    const auto glyph = [&] { return app.Window().Reports().ShownGlyph(); };
    app.Save();
    EXPECT_THAT(app.ErrorLine(), HasSubstr("The drawing was saved."));
    EXPECT_EQ(glyph(), Glyph::Information);
    app.Line({0, 0}, {12, 0}).Undo();
    EXPECT_THAT(app.ErrorLine(), HasSubstr("complete"));
    EXPECT_EQ(glyph(), Glyph::Information);
    for (const char* reportingKey : {"x", "=", "k"}) {
        app.Key(reportingKey);
        EXPECT_EQ(glyph(), Glyph::Information) << reportingKey << ": " << app.ErrorLine();
    }
    app.Plot("plan.pdf");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("to plot"));
    EXPECT_EQ(glyph(), Glyph::Information);

    app.Pick({0, 0}).Type("10").Type("4x5");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("That is not an angle"));
    EXPECT_EQ(glyph(), Glyph::Attention);
}

// A line's text is its name for a screen reader (the coordinate line's, its values with their captions), and one cut
// short shows whole where the mouse rests on it. A hint that stands alone on the coordinate line has its icon before
// it, made when one first does, and the values take it away again.
TEST(StatusRow, ACutTextShowsWholeAsAHintAndAHintAloneHasItsIcon) {
    Driver app;
    LinePanel line(app.Window().Keys().Look(), Glyph::Information);
    const QString prompt = "Click the first point of a line or wall, or choose a command.";
    line.Show(prompt.toStdString());
    EXPECT_EQ(line.accessibleName(), prompt);
    const auto hintAt = [&](int width) {
        QToolTip::hideText();
        line.resize(width, line.height());
        line.layout()->invalidate();
        line.layout()->activate();
        const QPoint place(width / 2, line.height() / 2);
        QHelpEvent help(QEvent::ToolTip, place, line.mapToGlobal(place));
        QApplication::sendEvent(&line, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(hintAt(1000), "");
    EXPECT_EQ(hintAt(120), "<qt>" + prompt);

    const QToolBar& window = *app.Window().findChild<QToolBar*>("TBCoordinate");
    const QWidget& coordinates = *window.widgetForAction(window.actions().front());
    const auto icons = [&] {
        int shown = 0;
        for (const QLabel* icon : coordinates.findChildren<QLabel*>()) shown += icon->isVisible() ? 1 : 0;
        return shown;
    };
    ShownCoordinates().Set({.text = "Zoom in"});
    EXPECT_EQ(icons(), 1);
    EXPECT_EQ(coordinates.accessibleName(), "Zoom in");
    ShownCoordinates().Set({.text = "Zoom in", .x = "1'-0\""});
    EXPECT_EQ(icons(), 0);
    EXPECT_EQ(coordinates.accessibleName(), "X 1'-0\", Zoom in");
}

// Each sign is drawn in white on its disc, and no two alike.
TEST(StatusRow, EachGlyphHasASignOfItsOwn) {
    const Driver app;
    QWidget row;
    LinePanel line(app.Window().Keys().Look(), Glyph::Information, &row);
    line.Show("x");
    line.resize(200, 30);
    const auto sign = [&](Glyph glyph) {
        line.SetGlyph(glyph);
        const QImage drawn = line.grab().toImage();
        std::vector<bool> white;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < 30; ++x) white.push_back(qGray(drawn.pixel(x, y)) > 250);
        }
        return white;
    };
    const std::vector<bool> signs[] = {sign(Glyph::Information), sign(Glyph::Prompt), sign(Glyph::Attention)};
    for (const std::vector<bool>& drawn : signs) EXPECT_GE(std::ranges::count(drawn, true), 6);
    EXPECT_NE(signs[0], signs[1]);
    EXPECT_NE(signs[1], signs[2]);
    EXPECT_NE(signs[0], signs[2]);
}

// Only the texts that may be the widest are measured whole, and kerning, which narrows a text, never hides the widest.
TEST(StatusRow, TheWidestTextIsFoundAsMeasuringEachWholeFindsIt) {
    const Driver app({.newDrawing = false});
    const std::vector<std::vector<QString>> cases = {
        {"Relative distance, angle", "Absolute distance, angle", "Relative x, y", "Direction, distance"},
        {"AVAWAY To Ty Yo LT WAVY", "mmmmmmmmmmmmmm", "AVAVAVAVAVAVAVAV"},  // kerned below the sum of its letters
        {"", "i", "\u00C9t\u00E9 \u20AC \u201Cquoted\u201D"},
        {}};
    for (const int pointSize : {7, 10, 16}) {
        QFont font = ToolbarFont();
        font.setPointSize(pointSize);
        const QFontMetrics metrics(font);
        for (const std::vector<QString>& texts : cases) {
            int widest = 0;
            for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
            EXPECT_EQ(WidestAdvance(font, texts), widest) << pointSize << " " << texts.size();
        }
    }
}

// The rows of the status toolbar: each is its button and then its list, and either may be switched off.
class StatusRows {
public:
    explicit StatusRows(const std::string& settings)
        : app_({.settings = "[StatusArea]\n" + settings}), bar_(*app_.Window().findChild<TStatusToolbar*>("TBStatus")) {
        app_.Settle();
    }

    Driver& App() { return app_; }
    RowCombo& List(const char* row) const { return *bar_.findChild<RowCombo*>(QString("DropDown") + row); }
    QWidget& Row(const char* row) const { return *List(row).parentWidget(); }
    QToolButton* Button(const char* row) const { return Row(row).findChild<QToolButton*>(); }

private:
    Driver app_;
    TStatusToolbar& bar_;
};

TEST(StatusRow, ARowShowsItsButtonThenItsListAndWhatIsSwitchedOnOnly) {
    constexpr int Spacing = 2;
    struct Case {
        const char* settings;
        bool button, list;
    };
    for (const auto& [settings, button, list] : {Case{"", true, true},
                                                 {"ButtonLayers=0\n", false, true},
                                                 {"DropDownLayers=0\n", true, false},
                                                 {"ButtonLayers=0\nDropDownLayers=0\n", false, false}}) {
        const StatusRows rows(settings);
        QWidget& row = rows.Row("Layers");
        RowCombo& layers = rows.List("Layers");
        QToolButton& face = *rows.Button("Layers");
        EXPECT_EQ(row.isVisible(), button || list) << settings;
        if (!row.isVisible()) continue;
        EXPECT_EQ(face.isVisible(), button) << settings;
        EXPECT_EQ(layers.isVisible(), list) << settings;
        const int listWidth = StatusListWidth();
        if (button && list) {
            EXPECT_EQ(face.geometry(), QRect(QPoint(0, (row.height() - face.height()) / 2), face.sizeHint()));
            EXPECT_EQ(layers.geometry(), QRect(face.width() + Spacing, 0, layers.width(), row.height()));
            EXPECT_LT(layers.width(), listWidth) << "the button takes some of the list's width";
            EXPECT_EQ(row.width(), face.width() + Spacing + layers.width());
        } else if (list) {
            EXPECT_EQ(layers.geometry(), QRect(0, 0, listWidth, row.height())) << "the list has the whole width";
        } else {
            EXPECT_EQ(row.size(), face.sizeHint());
            EXPECT_EQ(face.pos(), QPoint(0, 0));
        }
    }
}

// A row keeps the size of its parts when the list of layers changes its font, on the screen or while it is hidden.
TEST(StatusRow, ARowFollowsTheSizeOfItsList) {
    StatusRows rows("");
    auto& bar = *rows.App().Window().findChild<TStatusToolbar*>("TBStatus");
    RowCombo& layers = rows.List("Layers");
    QWidget& row = rows.Row("Layers");
    const auto grow = [&] {
        QFont font = layers.font();
        font.setPointSize(font.pointSize() + 6);
        layers.setFont(font);
    };
    const auto fits = [&] {
        rows.App().Settle();
        QApplication::processEvents();
        rows.App().Settle();
        return row.height() == layers.height() && layers.height() == layers.sizeHint().height() &&
               layers.geometry().bottom() < row.height();
    };
    const int before = row.height();
    grow();
    EXPECT_TRUE(fits());
    EXPECT_GT(row.height(), before);

    bar.hide();
    rows.App().Settle();
    grow();
    bar.show();
    EXPECT_TRUE(fits()) << "after it was hidden";
}

// The buttons click only with a drawing; the layer search button shows whether it is on.
TEST(StatusRow, TheLayerSearchButtonSwitchesSearchingOnAllLayers) {
    StatusRows rows("");
    QToolButton& search = *rows.Button("Scales");
    ASSERT_TRUE(search.isVisible());
    EXPECT_EQ(FromQString(search.toolTip()), GetMsg(msg::LayerSearchHint));
    EXPECT_EQ(search.statusTip(), search.toolTip());
    EXPECT_EQ(search.focusPolicy(), Qt::NoFocus);
    const bool before = CurrentDrawing().Vars().selection.allLayers;
    QTest::mouseClick(&search, Qt::LeftButton);
    EXPECT_NE(CurrentDrawing().Vars().selection.allLayers, before);
    EXPECT_EQ(search.isChecked(), !before);
    QTest::mouseClick(&search, Qt::LeftButton);
    EXPECT_EQ(CurrentDrawing().Vars().selection.allLayers, before);
    EXPECT_EQ(search.isChecked(), before);
}

}  // namespace
}  // namespace zk::test
