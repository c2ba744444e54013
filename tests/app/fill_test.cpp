// Filling and unfilling closed entities with the fill tool, its dialog, and images placed from files.
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWidget>
#include <fstream>

#include "base/text/code_page.h"
#include "display/output/device_mapping.h"
#include "display/screen.h"
#include "driver/driver.h"
#include "geometry/matrix.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "widgets/conversions.h"

namespace zk::test {
namespace {

using namespace testing;

// The drawing holds a closed 4-inch square first and an open line second. The tests rely on that
// order: Fills()[0] is the square and Fills()[1] the line.
class Filling : public Test {
protected:
    Filling() {
        app.Menu("mPolyline");
        // The first Shift+F10 finishes the outline and the second leaves the polyline command, so
        // that the line that follows starts from no running command.
        app.Pick({0, 0}).Pick({4, 0}).Pick({4, 4}).Pick({0, 4}).Key("Shift+F10").Key("Shift+F10");
        app.Line({6, 0}, {10, 0});
    }

    // The fill tool is reached from the hatch command.
    void StartFill() { app.Menu("mHatch").Key("Shift+F6"); }
    // The area from (-1, -1) to (11, 5) encloses both entities, the line reaching x = 10. It picks
    // for whatever tool is running, so StartFill must come first.
    void SelectAll() { app.Key("F3").Pick({-1, -1}).Pick({11, 5}); }

    // Gives one entry per entity, in the order of the drawing and empty where there is no fill, so
    // an index here is also an index into app.Entities().
    std::vector<std::optional<TAttribRec>> Fills() const {
        std::vector<std::optional<TAttribRec>> fills;
        for (const TEntityRec& ent : app.Entities()) fills.push_back(FindFillAttribute(ent));
        return fills;
    }
    // Returns a reference, so a test can write through it to change the settings that the tool
    // works with, and read what the dialog left there.
    TFillRec& Current() const { return CurrentFill(CurrentDrawing()); }

    Driver app;
};

// The test of arg comes first: an entity without a fill fails to match instead of having an empty
// optional dereferenced. Names match whatever their case.
MATCHER_P(IsFill, name, "") { return arg && EqualNoCase(arg->name.view(), name); }
MATCHER(NoFill, "") { return !arg.has_value(); }

TEST_F(Filling, FillsOnlyClosedEntitiesAndRemoveModeTakesFillsAndImagesOff) {
    StartFill();
    EXPECT_EQ(app.MenuTitle(), "Solid Fill");
    SelectAll();
    EXPECT_THAT(Fills(), ElementsAre(IsFill(FillAttrib), NoFill()));
    const TZKFillData data = TZKFillData::CreateFromText(Fills()[0]->text.view());
    EXPECT_EQ(data.fillColour, 1);
    EXPECT_EQ(data.pattern, 0);

    app.Press("Remove Fills");
    EXPECT_EQ(app.Caption(8), "");  // the other keys are gone in remove mode
    SelectAll();
    EXPECT_THAT(Fills(), Each(NoFill()));
    app.Key("Shift+F10");

    // Filling and removing were done in one run of the tool, yet they are two steps of undo: the
    // first brings the fill back, the second takes it off again.
    app.Undo();
    EXPECT_THAT(Fills(), ElementsAre(IsFill(FillAttrib), NoFill()));
    app.Undo();
    EXPECT_THAT(Fills(), Each(NoFill()));
}

// Circles, arcs, ellipses, polygons and slabs take a fill as the polyline does; an image as well.
TEST_F(Filling, FillsAndUnfillsEachKindThatCanHoldOne) {
    Drawing& drawing = CurrentDrawing();
    // ASSERT_TRUE returns without a value, so this lambda must return void. A failure leaves only
    // the lambda and the test goes on, with the count of fills below coming out short.
    const auto add = [&](EntityKind kind, auto&& shape) {
        TEntityRec ent = DbInitEntity(drawing, kind);
        shape(ent);
        ASSERT_TRUE(ent_add(ent));
    };
    // Shapes are given in drawing units, 32 to the inch, while picks are in inches: this centre
    // lies at (2, 10) inches.
    add(EntityKind::Circle, [](TEntityRec& e) { e.arc = {.centre = {64, 320}, .radius = 32}; });
    add(EntityKind::Arc, [](TEntityRec& e) { e.arc = {.centre = {160, 320}, .radius = 32, .endAngle = 3}; });
    add(EntityKind::Ellipse, [](TEntityRec& e) { e.ellipse = {.centre = {256, 320}, .radii = {40, 20}}; });
    for (const EntityKind kind : {EntityKind::Polygon, EntityKind::Slab}) {
        add(kind, [kind](TEntityRec& e) {
            // The two triangles are 60 units wide and start 96 apart, so they do not overlap.
            const double x = kind == EntityKind::Polygon ? 320 : 416;
            e.polygon.count = 3;
            e.polygon.vertices[0] = {x, 300};
            e.polygon.vertices[1] = {x + 60, 300};
            e.polygon.vertices[2] = {x + 30, 340};
        });
    }
    // Each round ends with all fills removed, so the image round starts from bare entities and its
    // count owes nothing to the round before.
    for (const bool image : {false, true}) {
        Current().isImage = image;
        Current().imageFile = "plan.png";
        StartFill();
        // In units the area reaches (640, 384). The slab ends at x = 476 and the circle at y =
        // 352, so all seven entities are inside.
        app.Key("F3").Pick({-1, -1}).Pick({20, 12});
        int filled = 0;
        for (const auto& fill : Fills()) filled += fill.has_value();
        EXPECT_EQ(filled, 6) << image;  // all but the line
        EXPECT_EQ(app.MenuTitle(), image ? "Image Fill" : "Solid Fill");
        app.Press("Remove Fills");
        app.Key("F3").Pick({-1, -1}).Pick({20, 12});
        EXPECT_THAT(Fills(), Each(NoFill())) << image;
        app.Key("Shift+F10");
    }
}

TEST_F(Filling, DialogEditsTheCurrentFillAndCancelLeavesIt) {
    // A colour other than the 1 that new fills start with, so the later check can tell that taking
    // the entity's colour leaves the stored one alone.
    Current().fillColour = 5;
    StartFill();
    // The steps are handed over before the press that opens the dialog. These do not cancel, so
    // their changes are kept; the second set ends in Cancel and changes nothing.
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled("Pattern colour"));
        dialog.Set("Pattern", "Cross");
        EXPECT_TRUE(dialog.IsEnabled("Pattern colour"));
        dialog.Click("FillColourFromEntity");
        EXPECT_FALSE(dialog.Control("FillColour").isVisible());
    });
    app.Press("Fill Settings");
    EXPECT_EQ(Current().pattern, FillPattern::Cross);
    EXPECT_TRUE(Current().fillColourFromEntity);
    EXPECT_EQ(Current().fillColour, 5);

    app.InDialog([](OpenDialog& dialog) {
        dialog.Click("Fill with an image");
        EXPECT_FALSE(dialog.IsChecked("Fill with a colour or pattern"));
        EXPECT_FALSE(dialog.IsEnabled("Pattern"));
        EXPECT_TRUE(dialog.IsEnabled("ImageFile"));
        dialog.Cancel();
    });
    app.Press("Fill Settings");
    EXPECT_FALSE(Current().isImage);
    EXPECT_EQ(app.MenuTitle(), "Solid Fill");

    SelectAll();
    const TZKFillData data = TZKFillData::CreateFromText(Fills()[0]->text.view());
    // With the colour taken from the entity, the fill itself records EntityColour and not the 5
    // that is still in the settings.
    EXPECT_EQ(data.fillColour, EntityColour);
    EXPECT_EQ(data.pattern, static_cast<int>(FillPattern::Cross));
    app.Key("Shift+F10");
}

// A white fill on the white of the dialog would show nothing.
TEST_F(Filling, ThePreviewShowsTheFillOnTheDrawingsBackground) {
    StartFill();
    app.InDialog([](OpenDialog& dialog) {
        const QImage shown = dialog.Control("FillPreview").grab().toImage();
        const QRgb background = ToQColor(ScreenBackground()).rgb();
        const QRgb fill = ToQColor(ThePalette().ColorNumToRGB(1)).rgb();
        // Were the two colours alike, the pixel checks would pass even with no fill drawn.
        ASSERT_NE(background, fill);
        // A pixel near the corner lies outside the sample and shows the background; the middle one
        // lies within it.
        EXPECT_EQ(shown.pixel(4, 4), background);
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), fill);
        dialog.Cancel();
    });
    app.Press("Fill Settings");
}

TEST_F(Filling, DrawnOutlinesAreFilledAndTheDisplaySwitchesComeBack) {
    TDrawingVars& vars = CurrentDrawing().Vars();
    // Both switches start off, so finding them on shows that the tool turned them on, and finding
    // them off at the end shows that it put them back.
    vars.display.fills = false;
    vars.display.images = false;
    StartFill();
    EXPECT_TRUE(vars.display.fills);
    EXPECT_TRUE(vars.display.images);

    app.Key("F10");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("The outline of new fills is shown."));
    app.Key("F6");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("hidden."));
    app.Key("Shift+F10").Key("F8");
    // Three corners and Shift+F10 close a triangle, which is filled at once without being
    // selected.
    app.Pick({20, 0}).Pick({24, 0}).Pick({24, 4}).Key("Shift+F10");
    // An assertion that stops the test, because the lines below index the third entry.
    ASSERT_THAT(Fills(), SizeIs(3));
    EXPECT_THAT(Fills()[2], IsFill(FillAttrib));
    EXPECT_FALSE(Fills()[2]->visible);
    EXPECT_EQ(app.Entities()[2].kind, EntityKind::Polyline);
    app.Key("Shift+F10").Key("Shift+F10").Key("Shift+F10");

    EXPECT_FALSE(vars.display.fills);
    EXPECT_FALSE(vars.display.images);
    // One undo takes the drawn outline together with its fill, leaving the two entities of the
    // fixture.
    app.Undo();
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

// The fill tool shows fills while it runs, whatever the switch says; once it ends, a drawing whose fills are off shows
// none, with no regeneration, and the tool's next run shows them again.
TEST_F(Filling, FillsThatTheSwitchHidesGoOffTheScreenWhenTheToolEnds) {
    CurrentDrawing().Vars().display.fills = false;
    app.Menu("mRefresh");
    // Reads the colour from the screen's own picture, turning inches into units and units into a
    // pixel.
    const auto shownAt = [](Inches at) {
        const Screen& screen = ScreenOf();
        return screen.Picture().ColourAt(screen.Mapping().PixelAt(at.InUnits()));
    };
    const Rgb fill = ThePalette().ColorNumToRGB(1);
    ASSERT_NE(fill, ScreenBackground());
    StartFill();
    SelectAll();
    // (2, 2) is the middle of the square, well away from its outline.
    EXPECT_EQ(shownAt({2, 2}), fill);
    app.Key("Shift+F10").Key("Shift+F10");
    EXPECT_FALSE(CurrentDrawing().Vars().display.fills);
    EXPECT_EQ(shownAt({2, 2}), ScreenBackground());

    // Nothing is selected this time: the fill was only hidden, and starting the tool is enough to
    // show it.
    StartFill();
    EXPECT_EQ(shownAt({2, 2}), fill);
}

// Starts from an empty drawing and a picture file twice as wide as it is high, so kept and
// stretched proportions give different corners.
class PlacingImages : public Test {
protected:
    PlacingImages() {
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(QString::fromStdString(app.PathOf("wide.png").string()));
    }

    // Takes the outline of the last entity through its matrix, which gives corners in drawing
    // units. The drawing must not be empty, since back() needs an entity.
    std::vector<Point> Corners() const {
        std::vector<Point> corners;
        const TEntityRec ent = app.Entities().back();
        for (const TPolyvertRec& vertex : Vertices(ent)) corners.push_back(xform_pnt(vertex.point, ent.matrix));
        return corners;
    }

    Driver app;
};

TEST_F(PlacingImages, KeepsTheImagesProportionsUnlessToldNotTo) {
    app.ChooseFile("wide.png").Menu("mInsPic");
    EXPECT_EQ(app.MenuTitle(), "Image Fill");
    app.Pick({0, 0}).Pick({10, 10});
    ASSERT_THAT(app.Entities(), SizeIs(1));
    const TEntityRec first = app.Entities().back();
    EXPECT_THAT(FindFillAttribute(first), IsFill(ProportionalImageAttrib));
    // The picks span 10 by 10 inches. The width is kept and the height becomes 10 * 100 / 200 = 5
    // inches, so the top lies at 160 units and not 320.
    EXPECT_THAT(Corners(), ElementsAre(Point{0, 0}, Point{0, 5 * 32}, Point{10 * 32, 5 * 32}, Point{10 * 32, 0}));
    EXPECT_TRUE(CurrentFill(CurrentDrawing()).isImage);
    EXPECT_THAT(CurrentFill(CurrentDrawing()).imageFile.view(), EndsWith("wide.png"));

    app.ChooseFile("wide.png").Menu("mInsPic");
    app.Pick({20, 0}).Pick({20, 10});  // straight above: refused, and the first corner is asked again
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.MessageLine(), "Click a corner of the image.");
    app.Pick({20, 0}).Key("Shift+F10");  // forgets the first corner
    EXPECT_EQ(app.MessageLine(), "Click a corner of the image.");
    app.Key("F10").Pick({20, 0}).Pick({30, 10});
    EXPECT_THAT(FindFillAttribute(app.Entities().back()), IsFill(StretchedImageAttrib));
    // Stretched, the image reaches the second pick at (960, 320); in proportion it would have
    // stopped at y = 160.
    EXPECT_THAT(Corners(), Contains(Point{30 * 32, 10 * 32}));

    app.Undo();
    EXPECT_THAT(app.Entities(), SizeIs(1));
}

// A picture on the clipboard may be pasted in place of the image; once it is, the command has done its work.
TEST_F(PlacingImages, PasteIsOfferedForAPictureOnTheClipboardAndEndsThePlacement) {
    QGuiApplication::clipboard()->setText("only words");
    app.ChooseFile("wide.png").Menu("mInsPic");
    EXPECT_EQ(app.Caption(15), "");

    auto* picture = new QMimeData;
    picture->setData("image/svg+xml", R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">)"
                                      R"(<line x1="0" y1="0" x2="96" y2="96" stroke="black"/></svg>)");
    // The clipboard takes ownership of the data, so the test must not delete it. The command is
    // already running, so the offer has to follow a change of the clipboard.
    QGuiApplication::clipboard()->setMimeData(picture);
    app.Pick({40, 40});  // a first corner, which the offer keeps
    EXPECT_EQ(app.Caption(15), "Paste");
    app.Press("Paste").Key("Shift+F10");  // left without pasting: back to the image
    EXPECT_EQ(app.MenuTitle(), "Image Fill");

    app.Press("Paste").Pick({5, 5});
    EXPECT_THAT(app.Entities(), Not(IsEmpty()));
    EXPECT_NE(app.MenuTitle(), "Image Fill");
    // The clipboard belongs to the whole application; a picture left there could be offered to a
    // later test.
    QGuiApplication::clipboard()->clear();
}

TEST_F(PlacingImages, AnImageOfNoReadableSizeEndsTheCommandAndSaysSo) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // command opens the file.
    std::ofstream(app.PathOf("broken.png")) << "not a picture";
    // Set to true beforehand, so that the false found below must come from the command.
    CurrentFill(CurrentDrawing()).keepAspect = true;
    app.ChooseFile("broken.png").Menu("mInsPic");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("cannot be read"));
    EXPECT_FALSE(CurrentFill(CurrentDrawing()).keepAspect);
    EXPECT_THAT(app.Entities(), IsEmpty());
    EXPECT_NE(app.MenuTitle(), "Image Fill");
}

}  // namespace
}  // namespace zk::test
