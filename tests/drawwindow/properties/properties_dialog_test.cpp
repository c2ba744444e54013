// The properties dialog, worked as a user works it: its rows for each kind, OK and Apply as one undo step each,
// Cancel forgetting, and a placement that only changes when its rows do.
#include "drawwindow/properties/properties_dialog.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "arch/openings/opening.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "base/settings/program_ini.h"
#include "display/draw_entity.h"
#include "display/support/gallery.h"
#include "drawwindow/properties/messages.h"
#include "driver/driver.h"
#include "engine/input/feed.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"

namespace zk::test {
namespace {

using namespace testing;

// Drawing units in an inch. The rows are typed in inches and the records hold units, so 12 in a
// row is stored as 384.
constexpr double Inch = 32;

// The captions of the rows, top to bottom.
std::vector<std::string> Rows(OpenDialog& dialog) {
    // Neither the search for grids nor the items of a grid promise the order seen on screen, so
    // the row number is kept with the caption and sorted on.
    std::vector<std::pair<int, std::string>> rows;
    for (auto* grid : dialog.Window().findChildren<QGridLayout*>()) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // An item that holds a layout or a space has no widget; the cast then gives null and
            // the item is passed over.
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
            if (label && column == 0) rows.emplace_back(row, FromQString(label->text()));
        }
    }
    std::ranges::sort(rows);
    std::vector<std::string> captions;
    for (const auto& [row, caption] : rows) captions.push_back(caption);
    return captions;
}

// The control of a row, found by its caption.
QWidget& RowControl(OpenDialog& dialog, std::string_view caption) {
    // A label counts only if it has a buddy, the control it names, so headings are passed over.
    for (auto* label : dialog.Window().findChildren<QLabel*>()) {
        if (FromQString(label->text()) == caption && label->buddy()) return *label->buddy();
    }
    // A caption that does not exist ends the test with its name in the message.
    throw std::runtime_error("no row " + std::string(caption));
}

// Setting the text from code does not emit textEdited, so the signals of typing and of leaving the
// field are sent by hand. A row whose control is not a line edit makes the cast throw.
void Type(OpenDialog& dialog, std::string_view row, std::string_view text) {
    auto& edit = dynamic_cast<QLineEdit&>(RowControl(dialog, row));
    edit.setFocus();
    edit.setText(ToQString(text));
    emit edit.textEdited(edit.text());
    emit edit.editingFinished();
    QCoreApplication::processEvents();
}

// Qt emits activated only for a user's choice, so it is sent by hand after the index is set. The
// index counts the entries from 0.
void Choose(OpenDialog& dialog, std::string_view row, int index) {
    auto& combo = dynamic_cast<QComboBox&>(RowControl(dialog, row));
    combo.setCurrentIndex(index);
    emit combo.activated(index);
    QCoreApplication::processEvents();
}

class PropertiesDialog : public Test {
protected:
    // The members are built before this body runs, so the Driver is already there when the units
    // are set. Numbers typed into the rows are then plain inches.
    PropertiesDialog() { CurrentDrawing().Vars().units.distance.unitSystem = UnitSystem::DecimalInches; }

    // Opens the dialog on the stored entity, and works it.
    bool Show(lgl_addr address, std::function<void(OpenDialog&)> user) {
        // The callback is handed over before the dialog opens, because ShowForEntity returns only
        // once the dialog has closed. A callback that ends without Cancel has its changes
        // accepted, and the result tells whether they were applied.
        app.InDialog(std::move(user));
        const bool applied = ShowForEntity(*ent_get(address));
        app.Settle();
        return applied;
    }

    Driver app;
};

TEST_F(PropertiesDialog, ALineShowsTheGeneralRowsInOrderAndItsTwoElevations) {
    const TEntityRec line = Added(LineFigure({0, 0}, {10 * Inch, 0}));
    std::vector<std::string> rows;
    Show(line.addr, [&](OpenDialog& dialog) {
        // The captions are copied out while the dialog is open, as its widgets are there only
        // until it closes.
        rows = Rows(dialog);
        EXPECT_EQ(dialog.Title(), "Line Properties");
        dialog.Cancel();
    });
    EXPECT_THAT(rows,
                ElementsAre("Layer", "Colour", "Line type", "Line type spacing", "Pen line type", "Overshoot", "Weight",
                            "Pen line type scale", "Material", "Linked view", "Base elevation", "Top elevation"));
}

TEST_F(PropertiesDialog, OkWritesTheChangesAsOneStepAndCancelForgetsThem) {
    app.Line({0, 0}, {10, 0});  // drawn as a user draws it, so that it is an undo step of its own
    const TEntityRec line = app.Entities().back();

    Show(line.addr, [](OpenDialog& dialog) {
        Type(dialog, "Base elevation", "12");
        Type(dialog, "Weight", "300");  // not a weight: it keeps its value
        dialog.Cancel();
    });
    EXPECT_EQ(ent_get(line.addr)->line.from.z, 0);

    // The same two edits as before, now without Cancel, so the difference in the outcome comes
    // from how the dialog was closed.
    EXPECT_TRUE(Show(line.addr, [](OpenDialog& dialog) {
        Type(dialog, "Base elevation", "12");
        Type(dialog, "Weight", "300");
        Type(dialog, "Top elevation", "24");
    }));
    const TEntityRec changed = *ent_get(line.addr);
    EXPECT_EQ(changed.line.from.z, 12 * Inch);
    EXPECT_EQ(changed.line.to.z, 24 * Inch);
    // The refused weight does not hold back the two elevations typed in the same dialog.
    EXPECT_EQ(changed.weight, line.weight);

    // One undo has to bring back both elevations, which shows that they were written as a single
    // step.
    app.Undo();  // the line may come back at another address
    ASSERT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.Entities()[0].line.from.z, line.line.from.z);
    EXPECT_EQ(app.Entities()[0].line.to.z, line.line.to.z);
}

TEST_F(PropertiesDialog, ApplyEnablesWithAChangeAndMakesAStepOfItsOwn) {
    app.Line({0, 0}, {10, 0});  // drawn as a user draws it, so that it is an undo step of its own
    const TEntityRec line = app.Entities().back();
    Show(line.addr, [&](OpenDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("Apply"));
        Type(dialog, "Base elevation", "2");
        EXPECT_TRUE(dialog.IsEnabled("Apply"));
        dialog.Click("Apply");
        // Apply has written everything, so there is nothing left to apply until the next edit.
        EXPECT_FALSE(dialog.IsEnabled("Apply"));
        EXPECT_EQ(ent_get(line.addr)->line.from.z, 2 * Inch);
        Type(dialog, "Base elevation", "3");
        dialog.Cancel();  // what Apply wrote stays
    });
    // The 3 was typed after Apply and is dropped by Cancel, so the stored height is 2 * 32 = 64.
    EXPECT_EQ(ent_get(line.addr)->line.from.z, 2 * Inch);
    app.Undo();
    ASSERT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.Entities()[0].line.from.z, 0);
}

TEST_F(PropertiesDialog, DivisionsStayBetweenFourAndThirtySix) {
    TEntityRec arc = DbInitEntity(CurrentDrawing(), EntityKind::Arc3d);
    arc = Added(arc);
    app.Settle();
    // The passes work on the same arc, so each starts from what the one before stored: 36, then 4,
    // then 12. A value out of range is moved to the nearer limit, not refused.
    for (const auto& [typed, stored] : {std::pair{"40", 36}, std::pair{"2", 4}, std::pair{"12", 12}}) {
        Show(arc.addr, [typed = typed](OpenDialog& dialog) { Type(dialog, "Divisions", typed); });
        EXPECT_EQ(ent_get(arc.addr)->arc3d.divisions, stored) << typed;
    }
}

// Taking a matrix apart into scales and turns and putting it together again would straighten a shear.
TEST_F(PropertiesDialog, AMatrixIsRebuiltOnlyWhenItsRowsChange) {
    Matrix sheared = setscale({2, 1, 1});
    // The second row becomes (0.5, 1), which is no longer at right angles to the first, (2, 0). No
    // product of one scale and one turn in that order gives such a matrix.
    sheared.cell[1][0] = 0.5;
    TEntityRec arc = DbInitEntity(CurrentDrawing(), EntityKind::Arc3d);
    arc.matrix = sheared;
    arc = Added(arc);
    app.Settle();

    Show(arc.addr, [](OpenDialog& dialog) { Type(dialog, "Radius", "3"); });
    // Compared exactly: an edit in another row must leave every cell as it was, not merely close.
    EXPECT_EQ(ent_get(arc.addr)->matrix, sheared);

    Show(arc.addr, [](OpenDialog& dialog) { Type(dialog, "Scale X", "3"); });
    // Only the scale is checked here, since rebuilding the matrix may straighten the shear.
    EXPECT_NEAR(mat_xscale(ent_get(arc.addr)->matrix), 3, 1e-9);
}

TEST_F(PropertiesDialog, ADoorShowsOnlyLayerAndViewBeforeItsOwnRows) {
    const auto wall = AddWall(CurrentDrawing(), {.points = {{0, 0}, {200 * Inch, 0}}});
    ASSERT_TRUE(wall);
    ent_draw_dl(*wall, DrawMode::Draw);
    // The second pick lies at a slant from the first, (20, -11) away, and ortho would be free to
    // straighten it.
    CurrentDrawing().Vars().input.ortho = false;
    PostCommand(tool::DoorObject);
    app.Settle().Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    std::optional<TEntityRec> door;
    // The wall is among the entities too, so the door is looked for by its kind.
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Door) door = ent;
    }
    ASSERT_TRUE(door);

    // Read through the stored entity at each call, so it shows what the drawing holds at that
    // moment and not what the dialog holds.
    const auto mirrored = [&] {
        return dynamic_cast<TZKArchOpening&>(*ObjectOf(*ent_get(door->addr))).Record().mirrored;
    };
    const std::uint8_t before = mirrored();
    std::vector<std::string> rows;
    Show(door->addr, [&](OpenDialog& dialog) {
        rows = Rows(dialog);
        // The row's control is a button that switches the flag at each click, so one click is
        // already a change.
        dynamic_cast<QPushButton&>(RowControl(dialog, "Opens to the other face")).click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.IsEnabled("Apply"));
        dialog.Cancel();
    });
    EXPECT_THAT(rows,
                ElementsAre("Layer", "Linked view", "Door style", "Opens to the other face", "Placed by its middle",
                            "Hinges at the other jamb", "Open in plan, degrees", "Open in 3D, degrees"));
    EXPECT_EQ(mirrored(), before) << "Cancel gives the door back what it had";

    Show(door->addr, [&](OpenDialog& dialog) {
        dynamic_cast<QPushButton&>(RowControl(dialog, "Opens to the other face")).click();
        QCoreApplication::processEvents();
        dialog.Click("Apply");
        // The caption tells the state after the click, so it is the opposite of what the door had
        // before: a door that was mirrored now reads No.
        EXPECT_EQ(FromQString(dynamic_cast<QPushButton&>(RowControl(dialog, "Opens to the other face")).text()),
                  before ? "No - switch on" : "Yes - switch off");
        // This edit comes after Apply and is written when the dialog closes, so it makes a second
        // step.
        Type(dialog, "Open in plan, degrees", "45");
    });
    EXPECT_NE(mirrored(), before);
    EXPECT_EQ(dynamic_cast<TZKArchOpening&>(*ObjectOf(*ent_get(door->addr))).Record().open2d, 45);
    // The first undo takes back the angle and the second the switch that Apply wrote.
    app.Undo();
    app.Undo();
    EXPECT_EQ(mirrored(), before);
}

TEST_F(PropertiesDialog, AWallTakesItsJustificationHeightAndPointFlags) {
    const auto wall = AddWall(CurrentDrawing(), {.points = {{0, 0}, {100 * Inch, 0}, {100 * Inch, 80 * Inch}}});
    ASSERT_TRUE(wall);
    app.Settle();
    Show(wall->addr, [&](OpenDialog& dialog) {
        Choose(dialog, "Lies on its points by", 1);
        Type(dialog, "Wall height", "90");
        // This row chooses which point of the wall the rows on joining and corners speak of. Entry
        // 1 is the second point, the corner at (100, 0) inches.
        Choose(dialog, "Point", 1);
        // Entry 0 means off in this row. In the rows for filled arrowheads, hatch turning and size
        // on paper, entry 0 means on.
        Choose(dialog, "Joins the walls it meets", 0);
        // Going to the first point and back shows that the flag belongs to one point, and that an
        // edit not yet written survives the change of point.
        Choose(dialog, "Point", 0);
        EXPECT_EQ(dynamic_cast<QComboBox&>(RowControl(dialog, "Joins the walls it meets")).currentIndex(), 1);
        EXPECT_TRUE(RowControl(dialog, "Corner").isEnabled());
        Choose(dialog, "Point", 1);
        EXPECT_EQ(dynamic_cast<QComboBox&>(RowControl(dialog, "Joins the walls it meets")).currentIndex(), 0);
        EXPECT_FALSE(RowControl(dialog, "Corner").isEnabled()) << "a point that joins nothing has no corner";
    });
    auto& changed = dynamic_cast<TZKWalls&>(*ObjectOf(*ent_get(wall->addr)));
    EXPECT_EQ(changed.Record().justification, WallJustification::Centre);
    EXPECT_EQ(changed.Height(), 90 * Inch);
    // Both flags are read from the stored wall, so the edit of the second point must not have
    // spread to the first.
    EXPECT_FALSE(changed.Points().GetPointData(1).join);
    EXPECT_TRUE(changed.Points().GetPointData(0).join);
}

// The pixels of the preview's picture that are not its background's.
int ModelPixels(QWidget& preview) {
    const QImage picture = preview.grab().toImage();
    // The top left pixel stands for the background, so the model must not reach that corner.
    const QRgb background = picture.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) != background;
    }
    return count;
}

TEST_F(PropertiesDialog, AWallTurnsInAPreviewThatFollowsApplyAndItsSwitches) {
    const auto wall = AddWall(CurrentDrawing(), {.points = {{0, 0}, {100 * Inch, 0}}});
    ASSERT_TRUE(wall);
    app.Settle();
    Show(wall->addr, [&](OpenDialog& dialog) {
        // The preview is a window of its own but a child of the dialog, so it is found from there
        // by its object name.
        auto* window = dialog.Window().findChild<QWidget*>("EntPropertiesPreview");
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(FromQString(window->windowTitle()), "Preview");
        QWidget& preview = *window->findChild<QWidget*>("ModelPreview");
        const int low = ModelPixels(preview);
        // Enough pixels to show that a wall was drawn and not just a stray mark.
        EXPECT_GT(low, 100);
        Type(dialog, "Wall height", "300");
        dynamic_cast<QAbstractButton&>(dialog.Control("Apply")).click();
        // Lets the dialog write the wall and the preview repaint before the pixels are counted
        // again.
        app.Settle();
        EXPECT_NE(ModelPixels(preview), low) << "the preview shows the wall as Apply left it";

        auto& shown = dynamic_cast<QAbstractButton&>(dialog.Control("Show a 3D preview"));
        // The button is a switch: this click hides the preview, and the next one brings it back.
        // The other switches are enabled only while it is shown.
        shown.click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(dialog.Control("With materials").isEnabled());
        shown.click();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dialog.Control("With the ground plane").isEnabled());
    });
}

TEST_F(PropertiesDialog, AMarkerHasNoPreviewAndItsSwitchesAreOff) {
    TEntityRec marker = InitEntity(EntityKind::Marker);
    // ent_add fills in the address that the dialog is opened with below.
    ASSERT_TRUE(ent_add(marker));
    Show(marker.addr, [&](OpenDialog& dialog) {
        // The preview window is made for a marker too and only kept hidden, so the search for it
        // has to succeed.
        EXPECT_FALSE(dialog.Window().findChild<QWidget*>("EntPropertiesPreview")->isVisible());
        EXPECT_FALSE(dialog.Control("Show a 3D preview").isEnabled());
        dialog.Cancel();
    });
}

TEST_F(PropertiesDialog, AnArrowEditsItsHeadInPlaceOfItsTop) {
    const Arrowhead head{.style = ArrowStyle::Closed, .textSize = 96, .weight = 1, .colour = 2, .size = 1, .ratio = 3};
    // The arrowhead is held in an attribute of the polyline, so it is stored through Exhibit::Add,
    // which keeps the attributes.
    const TEntityRec arrow =
        Exhibit{.ent = WithArrowhead(ChainFigure({{{0, 0}}, {{300, 0}}, {{300, 200}}}), head)}.Add();
    app.Settle();
    std::vector<std::string> rows;
    Show(arrow.addr, [&](OpenDialog& dialog) {
        rows = Rows(dialog);
        Type(dialog, "Arrowhead weight", "4");
        // Entry 0 switches the filling on, as the check of the stored head shows.
        Choose(dialog, "Filled arrowheads", 0);
    });
    EXPECT_THAT(rows, Not(Contains("Top elevation")));
    EXPECT_THAT(rows, IsSupersetOf({"Base elevation", "Arrowheads", "Filled arrowheads", "Size on paper"}));
    const Arrowhead changed = ArrowheadOf(*FindArrowAttrib(*ent_get(arrow.addr)));
    EXPECT_EQ(changed.weight, 4);
    EXPECT_EQ(changed.filled, 1);
    // The style was not touched, so writing the weight and the filling must leave it alone.
    EXPECT_EQ(changed.style, ArrowStyle::Closed);
}

TEST_F(PropertiesDialog, ASymbolIsEditedEntityByEntityAndAnEditIsOfferedBeforeMovingOn) {
    const TSymbolRec symbol = SymbolWith("bench", {LineFigure({0, 0}, {10, 0}), LineFigure({0, 5}, {10, 5})});
    // The symbol is fetched by its address at each call, so the list shows what is stored after
    // the dialog has closed.
    const auto entities = [&] {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : SymbolEntities(*sym_get(symbol.addr))) found.push_back(ent);
        return found;
    };
    const auto pick = [](OpenDialog& dialog, int index) {
        // This list has no caption to be found by, so it is reached by its object name.
        auto& list = dynamic_cast<QComboBox&>(dialog.Control("CBSymbolEntities"));
        list.setCurrentIndex(index);
        emit list.activated(index);
        QCoreApplication::processEvents();
    };
    std::vector<std::string> rows;
    // The answers are used in the order given: No for the first question, Yes for the second.
    app.Answer(Button::No).Answer(Button::Yes);
    app.InDialog([&](OpenDialog& dialog) {
        rows = Rows(dialog);
        Type(dialog, "Base elevation", "1");
        pick(dialog, 1);  // No: the edit of the first is dropped
        Type(dialog, "Base elevation", "2");
        pick(dialog, 0);  // Yes: the second takes its edit
    });
    EXPECT_TRUE(ShowForSymbol(*sym_get(symbol.addr)));
    // Exactly two questions: the second edit was written on moving back, so closing the dialog
    // finds nothing left to ask about.
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(GetMsg(msg::ApplyBeforeSwitching), GetMsg(msg::ApplyBeforeSwitching)));
    EXPECT_THAT(rows, Not(Contains("Layer")));
    // The line whose edit was refused is still at 0, while the other holds 2 * 32 = 64.
    EXPECT_EQ(entities()[0].line.from.z, 0);
    EXPECT_EQ(entities()[1].line.from.z, 2 * Inch);
}

TEST_F(PropertiesDialog, AHatchedSquareTakesItsHatchAndFillFromTheRows) {
    TEntityRec square = Added(PolygonFigure({{0, 0}, {320, 0}, {320, 320}, {0, 320}}));
    THatchDefRec hatch{.scale = 1};
    hatch.pattern = "steel";
    ASSERT_TRUE(StoreHatchDefinition(square, hatch, 0));
    // The stop point closes the making of the square and its hatch, so a later undo of the
    // dialog's step does not take them back too.
    CurrentDrawing().Journal().PlaceStopPoint();
    app.InDialog([](OpenDialog& dialog) {
        Type(dialog, "Hatch scale", "2.5");
        Choose(dialog, "Hatch turns with it", 0);
        // The two fill rows wait for Filled, which is chosen next; used earlier they would be
        // disabled.
        EXPECT_FALSE(RowControl(dialog, "Fill keeps its outline").isEnabled());
        EXPECT_FALSE(RowControl(dialog, "Fill").isEnabled());
        Choose(dialog, "Filled", 0);
        Choose(dialog, "Fill keeps its outline", 1);
        dynamic_cast<QAbstractButton&>(RowControl(dialog, "Fill")).click();  // the fill dialog, below
    });
    // This callback works the fill dialog that opens from within the first, so it too has to be in
    // line before ShowForEntity is called.
    app.InDialog([](OpenDialog& fill) { fill.Set("Pattern", "Cross"); });
    ShowForEntity(*ent_get(square.addr));
    app.Settle();
    const TEntityRec changed = *ent_get(square.addr);
    EXPECT_EQ(GetHatchDefinition(changed)->scale, 2.5);
    // The scale was changed in a row, and the pattern, which was not, has to come through the
    // rewriting of the definition.
    EXPECT_EQ(GetHatchDefinition(changed)->pattern.view(), "steel");
    EXPECT_TRUE(changed.hatchFollows & HatchFollowsAngle);
    ASSERT_TRUE(FindFillAttribute(changed));
    // Entry 1 of the outline row means no, which is stored as an attribute that is not visible.
    EXPECT_FALSE(FindFillAttribute(changed)->visible);
    // The fill is kept as text in the attribute, so it is read back into its parts before the
    // pattern is compared.
    EXPECT_EQ(TZKFillData::CreateFromText(FindFillAttribute(changed)->text.view()).pattern,
              static_cast<int>(FillPattern::Cross));

    // The dialog starts from the square's own fill, and a fill changed alone is written.
    CurrentDrawing().Journal().PlaceStopPoint();
    app.InDialog([](OpenDialog& dialog) { dynamic_cast<QAbstractButton&>(RowControl(dialog, "Fill")).click(); });
    app.InDialog([](OpenDialog& fill) {
        EXPECT_EQ(fill.Text("Pattern"), "Cross");
        fill.Set("Pattern", "Horizontal lines");
    });
    ShowForEntity(*ent_get(square.addr));
    app.Settle();
    EXPECT_EQ(TZKFillData::CreateFromText(FindFillAttribute(*ent_get(square.addr))->text.view()).pattern,
              static_cast<int>(FillPattern::Horizontal));
    // Takes back the change from Cross to horizontal lines. The second undo takes back the first
    // dialog, with its scale and the fill as a whole.
    app.Undo();

    // Undoing may store the square anew elsewhere.
    app.Undo();
    ASSERT_THAT(app.Entities(), SizeIs(1));
    const TEntityRec before = app.Entities().front();
    EXPECT_EQ(GetHatchDefinition(before)->scale, 1);
    EXPECT_FALSE(FindFillAttribute(before));
}

// A text whose size is on paper keeps its look: its size in the drawing is converted by the plot scale.
TEST_F(PropertiesDialog, ATextSwitchedToPaperSizeKeepsItsLook) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    // The index counts the scales from 1, so index 1 stands for entries[0].
    vars.lists.scales.count = vars.plot.scaleIndex = 1;
    vars.lists.scales.entries[0] = {.zoom = 1, .factor = 4 * 32};  // four times as large as on paper
    TEntityRec text = DbInitEntity(CurrentDrawing(), EntityKind::Text);
    text.text.content.string = "Hall";
    text.text.size = 400;
    text = Added(text);
    app.Settle();
    // The text's own editor opens from its row, as a dialog within the dialog.
    app.InDialog([](OpenDialog& dialog) {
        // Size on paper is chosen before the editor opens, so the new size and the new words are
        // both pending when the dialog closes and are written together.
        Choose(dialog, "Size on paper", 0);
        dynamic_cast<QPushButton&>(RowControl(dialog, "Text")).click();
    });
    app.InDialog([](OpenDialog& editor) {
        EXPECT_EQ(editor.Title(), "Text");
        QLineEdit& line = *editor.Window().findChild<QLineEdit*>();
        line.setText("Entrance hall");
        // Setting the text from code does not emit textEdited, so the editor has to be told by
        // hand that its line has changed.
        emit line.textEdited(line.text());
    });
    ShowForEntity(*ent_get(text.addr));
    app.Settle();
    EXPECT_EQ(ent_get(text.addr)->text.content.string.view(), "Entrance hall");
    EXPECT_TRUE(ent_get(text.addr)->plotSized);
    // A size of 400 in the drawing at four times paper size is 400 / 4 = 100 on paper. Switching
    // back multiplies by the same 4 and gives 400 again.
    EXPECT_EQ(ent_get(text.addr)->text.size, 100);
    Show(text.addr, [](OpenDialog& dialog) { Choose(dialog, "Size on paper", 1); });
    EXPECT_FALSE(ent_get(text.addr)->plotSized);
    EXPECT_EQ(ent_get(text.addr)->text.size, 400);
}

}  // namespace
}  // namespace zk::test
