/*
 * Checks the pop-up menus of entities and lamps, both by calling their builders and the functions
 * behind their items and by real mouse clicks in a drawing window. A Driver comes first in each
 * test, since the calls that follow work on the current drawing. Entity records are handled as
 * copies: a changed one reaches the drawing through ent_update, and is read back with ent_get by
 * its address. Results are then read from the drawing's entities, its variables or the menu's
 * lines. Where a click opens the menu, a timer started beforehand looks at the open menu and
 * closes it, and the test waits until that has happened.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "base/files/safe_writer.h"
#include "base/text/messages.h"
#include "drawwindow/draw_form.h"
#include "driver/driver.h"
#include "driver/open_dialog.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/drawing.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/popup_menus.h"
#include "mainwindow/menus/popup_messages.h"
#include "mainwindow/workspace.h"
#include "platform/desktop.h"
#include "support/temp_dir.h"
#include "text/support/paragraphs.h"
#include "view3d/ui/object_viewer.h"

namespace zk::test {
namespace {

using ::testing::Contains;
using ::testing::Field;

// Draws a line and hangs one text attribute on it for each name and value; with no links it is a
// plain line. What comes back is read anew from the drawing, so that callers see the stored record
// and not the local copy. The additions are checked with EXPECT_TRUE because gtest's ASSERT macros
// cannot be used in a function that returns a value.
TEntityRec LinkedLine(Driver& app, std::vector<std::pair<const char*, std::string>> links) {
    app.Line({0, 0}, {12, 0});
    // The new line is taken to be the last entity, so nothing may be added between drawing it and
    // this read.
    TEntityRec line = app.Entities().back();
    for (const auto& [name, value] : links) EXPECT_TRUE(AddAtrToChain(line, TextAttrib(name, value)));
    ent_update(line);
    return *ent_get(line.addr);
}

TEST(EntityMenu, LinksComeFromTheAttributesAndMovedFilesAreFoundBesideTheDrawing) {
    Driver app;
    const TempDir elsewhere;
    // The file is empty because its name and place are what matter. The link below names the same
    // file name in another folder, where none is written, so the expected path can come only from
    // looking beside the drawing.
    ASSERT_TRUE(WriteFile(app.PathOf("detail.qaf"), ""));
    const TEntityRec plain = LinkedLine(app, {});
    // A missing link is reported as the text "(none)", not as an empty string.
    EXPECT_EQ(LinksOf(plain).url, "(none)");
    EXPECT_EQ(LinksOf(plain).file, "(none)");

    const TEntityRec linked = LinkedLine(app, {{"ZK_URL", "https://example.org/plan"},
                                               {"ZK_FILE", (elsewhere / "detail.qaf").string()},
                                               {"ZK-LVIEW", "Entrance"}});
    const EntityLinks links = LinksOf(linked);
    EXPECT_EQ(links.url, "https://example.org/plan");
    EXPECT_EQ(links.view, "Entrance");
    EXPECT_EQ(FilePath(links.file), app.PathOf("detail.qaf"));
}

TEST(EntityMenu, ShowsAnAddressWithItsAmpersandsAsTheyAre) {
    Driver app;
    const std::string url = "https://example.org/plan?floor=1&room=2";
    QMenu menu;
    BuildEntityMenu(menu, LinkedLine(app, {{"ZK_URL", url}}));
    std::vector<std::string> shown;
    for (const QAction* submenu : menu.actions()) {
        if (submenu->menu()) {
            // Qt reads a single ampersand in an item's text as the mark of a shortcut letter.
            // iconText() gives the text without such marks: a doubled ampersand comes back as one,
            // while a single one would vanish and leave "floor=1room=2".
            for (const QAction* line : submenu->menu()->actions()) shown.push_back(FromQString(line->iconText()));
        }
    }
    EXPECT_THAT(shown, Contains(url));
}

// The menu is built by hand and its item is found by its text. Were the item absent, nothing would
// be triggered, and the check of the entity's kind would fail.
TEST(EntityMenu, APolygonIsConvertedIntoAClosedPolylineInItsPlace) {
    Driver app;
    TEntityRec polygon = InitEntity(EntityKind::Polygon);
    polygon.polygon.count = 3;
    polygon.polygon.vertices = {Point{0, 0, 5}, {100, 0, 5}, {0, 100, 5}};
    ASSERT_TRUE(ent_add(polygon));
    QMenu menu;
    BuildEntityMenu(menu, polygon);
    for (QAction* action : menu.actions()) {
        if (FromQString(action->text()) == GetMsg(msg::ConvertToPolylineItem)) action->trigger();
    }
    // One entity in all means that the polyline replaced the polygon and was not added beside it.
    ASSERT_EQ(app.Entities().size(), 1u);
    const TEntityRec polyline = app.Entities().front();
    EXPECT_EQ(polyline.kind, EntityKind::Polyline);
    EXPECT_TRUE(polyline.polyline.closed);
    // The polyline's height comes from baseZ and its matrix together, so the two are combined
    // before comparing with the 5 of the polygon's corners; baseZ alone need not be 5.
    EXPECT_DOUBLE_EQ(xform_pnt({0, 0, polyline.polyline.baseZ}, polyline.matrix).z, 5);
}

TEST(EntityMenu, ViewIn3dShowsTheEntityAloneInTheViewer) {
    Driver app;
    // Two cubes of 96 stand 2000 apart. The centre of the second is at 2000 + 96 / 2 = 2048,
    // whereas the middle of both would be at (0 + 2096) / 2 = 1048, so the camera's target tells
    // which of them the viewer shows.
    for (const double x : {0.0, 2000.0}) {
        TEntityRec block = InitEntity(EntityKind::Block);
        block.block = {{Point{x, 0, 0}, Point{x + 96, 0, 0}, Point{x, 96, 0}, Point{x, 0, 96}}};
        ASSERT_TRUE(ent_add(block));
    }
    const TEntityRec second = app.Entities().back();
    QMenu menu;
    BuildEntityMenu(menu, second);
    for (QAction* action : menu.actions()) {
        if (FromQString(action->text()) == GetMsg(msg::ViewIn3d)) {
            EXPECT_TRUE(action->isEnabled());
            action->trigger();
        }
    }
    ASSERT_TRUE(ObjectViewerShown());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Grabbing the widget makes it paint at once, without waiting for the event loop, before
        // its camera is read.
        if (widget->objectName() == "ObjectViewer") (void)widget->grab();
    }
    EXPECT_EQ(ObjectViewerCamera()->target, (Point{2048, 48, 48})) << "the one block, not the drawing";
    CloseObjectViewer();
}

// An identify line pairs the text shown with the property that choosing it adopts. Both halves are
// checked here, and the adopting is then called directly, without a menu.
TEST(EntityMenu, IdentifyNamesThePropertiesAndAClickMakesOneCurrent) {
    Driver app;
    app.Line({0, 0}, {12, 0});
    TEntityRec line = app.Entities().back();
    line.colour = 5;
    line.weight = 3;
    ent_update(line);
    line = *ent_get(line.addr);

    const std::vector<IdentifyLine> lines = IdentifyLines(line);
    EXPECT_THAT(lines, Contains(Field(&IdentifyLine::adopt, Adopt::Layer)));
    EXPECT_THAT(lines, Contains(Field(&IdentifyLine::text, "Weight: 3")));
    AdoptEntityProperty(line, Adopt::Colour);
    AdoptEntityProperty(line, Adopt::Weight);
    EXPECT_EQ(CurrentDrawing().Vars().style.colour, 5);
    EXPECT_EQ(CurrentDrawing().Vars().style.weight, 3);
}

// A line's base and top heights are its ends' z; an arc has no overshoot to show.
TEST(EntityMenu, IdentifyShowsTheHeightsAndOnlyTheValuesThatTheKindHas) {
    Driver app;
    app.Line({0, 0}, {12, 0});
    TEntityRec line = app.Entities().back();
    line.line.from.z = 24 * 32;  // in 32nds of an inch
    line.line.to.z = 96 * 32;
    ent_update(line);
    line = *ent_get(line.addr);

    std::vector<std::string> texts;
    for (const IdentifyLine& shown : IdentifyLines(line)) texts.push_back(shown.text);
    // The start's z is 24 * 32 = 768, which is 24 inches and reads 2'-0"; the end's is 96 * 32 =
    // 3072, which is 96 inches and reads 8'-0". Adopting them below stores the numbers in drawing
    // units, not the rounded texts.
    EXPECT_THAT(texts, Contains("Base height: 2'-0\""));
    EXPECT_THAT(texts, Contains("Top height: 8'-0\""));
    AdoptEntityProperty(line, Adopt::BaseZ);
    AdoptEntityProperty(line, Adopt::HeightZ);
    EXPECT_DOUBLE_EQ(CurrentDrawing().Vars().z.base, 24 * 32);
    EXPECT_DOUBLE_EQ(CurrentDrawing().Vars().z.height, 96 * 32);

    const TEntityRec arc = Added(ArcFigure(Circle{{0, 0}, 6}, Sweep{0, 1}));
    texts.clear();
    for (const IdentifyLine& shown : IdentifyLines(arc)) texts.push_back(shown.text);
    // The line is still listed for an arc, as a bare caption with nothing after it.
    EXPECT_THAT(texts, Contains("Overshoot: "));
}

// The identify menu's hatch lines name what the hatch is, and each makes its part of the hatch current.
TEST(EntityMenu, AHatchIsIdentifiedAndAdoptedPartByPart) {
    Driver app;
    TEntityRec square = Added(ChainFigure({{{0, 0}}, {{100, 0}}, {{100, 100}}, {{0, 100}}}));
    // Gives the same square a hatch definition and returns the square as it then stands in the
    // drawing. A record returned by an earlier call does not follow later ones.
    const auto hatched = [&](std::uint8_t kind, IslandRule islands, bool boundary) {
        THatchDefRec hatch{.islandRule = islands, .kind = kind, .boundaryVisible = boundary, .scale = 2};
        hatch.pattern = "brick";
        EXPECT_TRUE(StoreHatchDefinition(square, hatch, 0));
        return *ent_get(square.addr);
    };
    std::vector<std::string> texts;
    for (const IdentifyLine& line : HatchLines(hatched(12, IslandRule::Alternate, true))) texts.push_back(line.text);
    // ElementsAre fixes the order and the number of the lines, eight in all. The wildcard takes
    // any text between the scale and the origin, but a line has to be there.
    EXPECT_THAT(texts, testing::ElementsAre("Associative hatch", "Pattern: brick", "Scale: 2.0", testing::_, "Origin",
                                            "Islands: outermost only", "Boundary: shown", "Make all of it current"));
    HatchVars& current = CurrentDrawing().Vars().hatch;
    current.style = HatchStyle::AssociativeIgnore;
    AdoptEntityProperty(*ent_get(square.addr), Adopt::HatchKind);
    EXPECT_EQ(current.style, HatchStyle::Normal);

    const TEntityRec associative = hatched(THatchDefRec::Associative, IslandRule::Outermost, false);
    // Set to the opposite of what the hatch has, so that the check below can pass only if adopting
    // wrote the value.
    current.boundaryVisible = true;
    AdoptEntityProperty(associative, Adopt::WholeHatch);
    EXPECT_EQ(current.style, HatchStyle::AssociativeOutermost);
    EXPECT_FALSE(current.boundaryVisible);
    EXPECT_EQ(current.pattern, "brick");
    EXPECT_EQ(current.scale, 2);

    // An entity without a hatch gives an empty list, not lines with empty values.
    EXPECT_THAT(HatchLines(*ent_get(LinkedLine(app, {}).addr)), testing::IsEmpty());
}

TEST(EntityMenu, AnExplodedTextObjectLeavesItsTextsOnItsLayer) {
    Driver app;
    const TEntityRec paragraph = AddParagraph(EntityKind::PlainText, "Living room", {0, 0}, [](TZKRTFText& text) {
        text.Lettering().size = 20;
        text.Parameters().frame = true;
    });
    // The stop point parts the adding of the paragraph from its explosion. Without it the Undo
    // below could take the paragraph away as well, and there would be nothing left to explode a
    // second time.
    CurrentDrawing().Journal().PlaceStopPoint();
    ExplodeTextObject(paragraph);
    const std::vector<TEntityRec> left = app.Entities();
    EXPECT_THAT(left, testing::Not(Contains(Field(&TEntityRec::kind, EntityKind::PlainText))));
    EXPECT_THAT(left, Contains(Field(&TEntityRec::kind, EntityKind::Text)));
    // The layer is compared with the record taken before the explosion, as the object itself is
    // gone by now.
    for (const TEntityRec& ent : left) EXPECT_EQ(ent.layer, paragraph.layer);
    EXPECT_THAT(left, testing::Not(Contains(Field(&TEntityRec::kind, EntityKind::Polygon))))
        << "the frame goes with the object";

    app.Undo();
    EXPECT_THAT(app.Entities(), Contains(Field(&TEntityRec::kind, EntityKind::PlainText)));

    // The parts alone: the object stays, and its frame comes along.
    ExplodeTextObjectParts(paragraph);
    const std::vector<TEntityRec> parts = app.Entities();

    EXPECT_THAT(parts, Contains(Field(&TEntityRec::kind, EntityKind::PlainText)));
    EXPECT_THAT(parts, Contains(Field(&TEntityRec::kind, EntityKind::Polygon))) << "its frame";
}

TEST(EntityMenu, TheKindLineOfADimensionTakesOverItsSettingsAndNothingElse) {
    Driver app;
    TEntityRec dim = DbInitEntity(CurrentDrawing(), EntityKind::Dimension);
    dim.dim.dmtxtsz = 250;
    dim.dim.dimtic = Terminator::Arrow;
    dim.dim.dimse2 = true;
    // Colour belongs to the entity and not to its dimension settings; it is set so that a colour
    // wrongly taken over would show in the drawing's style.
    dim.colour = 9;
    dim = Added(dim);
    // A copy and not a reference, so that it still holds the old style after the adopting.
    const TDrawingVars before = CurrentDrawing().Vars();

    const std::vector<IdentifyLine> lines = IdentifyLines(dim);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().adopt, Adopt::Kind);
    AdoptEntityProperty(dim, lines.front().adopt);
    const TDrawingVars& after = CurrentDrawing().Vars();
    // The record and the drawing name the same settings differently: dmtxtsz becomes text.size,
    // dimtic becomes terminators.kind, and dimse2 becomes lines.suppressSecond.
    EXPECT_EQ(after.dims.text.size, 250);
    EXPECT_EQ(after.dims.terminators.kind, Terminator::Arrow);
    EXPECT_TRUE(after.dims.lines.suppressSecond);
    EXPECT_EQ(after.style, before.style);
}

TEST(EntityMenu, APlainTextObjectIsIdentifiedByItsLettering) {
    Driver app;
    const TEntityRec paragraph = AddParagraph(EntityKind::PlainText, "Store", {0, 0}, [](TZKRTFText& text) {
        text.Lettering().size = 40;
        text.Lettering().weight = 3;
    });
    const std::vector<IdentifyLine> lines = IdentifyLines(paragraph);
    EXPECT_THAT(lines, Contains(Field(&IdentifyLine::text, "Weight: 3")));
    EXPECT_THAT(lines, Contains(Field(&IdentifyLine::adopt, Adopt::Font)));
    AdoptEntityProperty(paragraph, Adopt::Size);
    // TextWeight goes to the text settings, whereas Adopt::Weight of an ordinary line goes to the
    // drawing's style.
    AdoptEntityProperty(paragraph, Adopt::TextWeight);
    EXPECT_EQ(CurrentDrawing().Vars().text.size, 40);
    EXPECT_EQ(CurrentDrawing().Vars().text.weight, 3);
}

// The entity of a right click is highlighted while its menu is open; a menu closed without a choice takes the
// highlight and the pick with it.
TEST(EntityMenu, ClosingItLeavesNothingHighlighted) {
    Driver app;
    TDrawform& form = *app.Window().Drawings().CurrentForm();
    // Two left clicks draw a level line from x = 100 to x = 300 at y = 200, and the right click
    // ends the chain, so that the later right click is not taken as part of the drawing command.
    QTest::mouseClick(&form, Qt::LeftButton, {}, {100, 200});
    QTest::mouseClick(&form, Qt::LeftButton, {}, {300, 200});
    QTest::mouseClick(&form, Qt::RightButton, {}, {400, 400});
    // Reads the line's pixels from x = 110 to 289, ten short of its ends, once the window has
    // settled; any highlight changes them.
    const auto row = [&] {
        app.Settle();
        const QImage picture = form.grab().toImage();
        std::vector<QRgb> pixels;
        for (int x = 110; x < 290; ++x) pixels.push_back(picture.pixel(x, 200));
        return pixels;
    };
    const std::vector<QRgb> plain = row();

    bool opened = false;
    QTimer closer;
    // Ticks that come before the menu is open find no pop-up and return, so the timer may start
    // before the click. It has to, in case the menu keeps control inside the click until it is
    // closed.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        opened = true;
        EXPECT_NE(row(), plain) << "highlighted while the menu is open";
        menu->close();
    });
    closer.start(10);
    QTest::mouseClick(&form, Qt::RightButton, Qt::ControlModifier, {200, 200});
    // Both conditions are needed: no active pop-up is also the state before the menu has opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened && !QApplication::activePopupWidget(); }));
    closer.stop();
    EXPECT_EQ(row(), plain);
    EXPECT_THAT(SsMembers(CurrentDrawing(), SelectionSet::Picked), testing::IsEmpty());
}

// A Ctrl+right click on a lamp's mark, nearer than the line beneath it, opens the lamp's menu rather than the line's.
TEST(LampMenu, ACtrlRightClickOnALampsMarkOffersToEditThatLamp) {
    Driver app;
    TDrawform& form = *app.Window().Drawings().CurrentForm();
    QTest::mouseClick(&form, Qt::LeftButton, {}, {200, 200});
    QTest::mouseClick(&form, Qt::LeftButton, {}, {300, 200});
    QTest::mouseClick(&form, Qt::RightButton, {}, {400, 400});
    app.Settle();
    const Point lamp = app.Entities().back().line.from;
    // The lamp at index 1 sits on the line's start, where the click at (200, 200) lands; the one
    // at index 0 is 960 units away, which is 30 inches. The menu counts from one and so calls
    // index 1 "Lamp 2".
    ASSERT_TRUE(SetDrawingLights(CurrentDrawing(), {.lights = {{.position = lamp + Point{0, 960, 0}},
                                                               {.position = lamp, .colour = {0, 0, 255}}}}));

    std::vector<std::string> lines;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* line : menu->actions()) lines.push_back(FromQString(line->text()));
        menu->close();
    });
    closer.start(10);
    // The same click is made with the marks hidden and then shown: the first menu must not begin
    // with the lamp's line, and the second must.
    for (const bool shown : {false, true}) {
        ASSERT_TRUE(ShowLightMarkers(CurrentDrawing(), shown));
        // The collected lines also serve as the sign that a menu was opened. Left over from the
        // first round, they would end the second wait at once.
        lines.clear();
        QTest::mouseClick(&form, Qt::RightButton, Qt::ControlModifier, {200, 200});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lines.empty() && !QApplication::activePopupWidget(); }));
        EXPECT_EQ(lines.front().starts_with("Lamp 2, distant: it shines from ("), shown) << lines.front();
    }
    closer.stop();
    EXPECT_EQ(lines.back(), "Edit the Lamp in the Shading Settings...");

    QMenu menu;
    // The index counts from zero here, as in the dialog's list, where row "1" is therefore the
    // current one.
    BuildLampMenu(menu, CurrentDrawing(), 1);
    // The dialog's steps are handed over before the item is triggered, as the trigger is what
    // opens it. The lamp starts out lit, so one click on "On" puts it out, and the other lamp must
    // stay lit.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(FromQString(dialog.Control("Lamps").property("currentRow").toString()), "1");
        dialog.Click("On");
    });
    menu.actions().back()->trigger();
    app.Settle();
    EXPECT_FALSE(GetDrawingLights(CurrentDrawing()).lights[1].on);
    EXPECT_TRUE(GetDrawingLights(CurrentDrawing()).lights[0].on);
}

}  // namespace
}  // namespace zk::test
