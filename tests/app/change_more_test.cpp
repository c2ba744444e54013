// The change command's line types, its second page of properties and its samples, worked through the keys.
#include <gmock/gmock.h>

#include <functional>
#include <numbers>

#include "app/texts_to_edit.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/matchers.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"
#include "text/objects/text_object.h"

namespace zk::test {
namespace {

using namespace testing;

// The line that is changed runs along y = 1; the sample lies 40 inches above, out of reach of the clicks on the line.
class ChangeMore : public Test {
protected:
    // The body runs after the driver member is built, so there is a current drawing to set up. The
    // line drawn here is the first entity, on which Changed relies.
    ChangeMore() {
        CurrentDrawing().Vars().input.ortho = false;
        app.Line({1, 1}, {3, 1});
    }

    // Gives a copy of the record as it stands at the call, so one taken before a command can be
    // compared with one taken after it. It holds only while the fixture's line comes first, so
    // tests add their entities after it.
    TEntityRec Changed() const { return app.Entities().at(0); }

    // The line is added in the drawing's current style, and dress then sets the fields that are to
    // differ. They reach the drawing only with the update that follows. A field that dress leaves
    // alone keeps the value of the current style.
    TEntityRec PutSample(const std::function<void(TEntityRec&)>& dress) {
        Drawing& drawing = CurrentDrawing();
        TEntityRec sample = InitEntity(EntityKind::Line);
        sample.line = {Inches{1, 41}.InUnits(), Inches{3, 41}.InUnits()};
        EXPECT_TRUE(AddEntityToLayer(sample, drawing.Vars().style, drawing.Vars().layers.current));
        dress(sample);
        EXPECT_TRUE(ent_update(sample));
        ent_draw_dl(sample, DrawMode::Draw);
        return sample;
    }

    Driver app;
};

TEST_F(ChangeMore, TheLineTypeAndTheSecondPageGiveWhatIsChosen) {
    struct Row {
        std::vector<std::string> keys;  // "=" and what is typed after a key that asks for a value
        std::function<bool(const TEntityRec&)> changed;
    };
    // A key with an equals sign is pressed up to the sign and the rest is typed: "Pen Spacing=2.5"
    // presses Pen Spacing and types 2.5. One without it is pressed whole.
    const Row rows[] = {
        {{"Line Type", "Dashed"}, [](const TEntityRec& e) { return e.lineType == 3; }},
        {{"More Properties", "Pen Style", "Dash (round)"}, [](const TEntityRec& e) { return e.penStyle == 4; }},
        {{"More Properties", "Pen Spacing=2.5"}, [](const TEntityRec& e) { return e.penFactor != DefaultPenFactor; }},
    };
    for (const Row& row : rows) {
        const TEntityRec before = Changed();
        // Makes sure that the line does not have the wanted value already, as the command could
        // then do nothing and still pass.
        ASSERT_FALSE(row.changed(before)) << row.keys.back();
        app.Press("Change");
        for (const std::string& key : row.keys) {
            const auto typed = key.find('=');
            app.Press(key.substr(0, typed));
            if (typed != std::string::npos) app.Type(key.substr(typed + 1));
        }
        // The line type leaves the command on its first page, while the pen rows end on the
        // second. Only those go back a page, where the star beside its key can be seen.
        if (app.MenuTitle() == "More Properties") {
            app.Key("Shift+F10");
            EXPECT_THAT(app.Status(), HasSubstr("More Properties*")) << "the page shows that one of its switches is on";
        }
        app.Pick({2, 1});
        EXPECT_TRUE(row.changed(Changed())) << row.keys.back() << "\n" << app.Status();
        EXPECT_EQ(Changed().colour, before.colour) << "and nothing else";
        app.Key("Shift+F10");
        // Brings the line back to what it was, so that each row starts from the same values.
        app.Undo();
        EXPECT_FALSE(row.changed(Changed())) << row.keys.back();
    }
    app.Press("Change").Press("More Properties").Press("Pen Style");
    EXPECT_EQ(app.MessageLine(), "Choose the pen line type to give them.");
}

TEST_F(ChangeMore, FromASampleGivesOnlyTheSwitchedProperties) {
    // The sample differs in three properties, but only colour and line type are switched on. Its
    // weight of 3 must stay behind, and the line keeps its 1.
    PutSample([](TEntityRec& sample) {
        sample.colour = 5;
        sample.weight = 3;
        sample.lineType = 3;
    });
    app.Press("Change").Press("From a Sample");
    EXPECT_THAT(app.Status(), HasSubstr("From a Sample*"));
    app.Press("Colour").Press("Line Type");
    EXPECT_EQ(app.MenuTitle(), "Change") << "a sample gives the values, so none is asked for";
    // The order matters: the first click selects what is to change, and the command then waits on
    // the sample page for a second click on the entity that gives the values.
    app.Pick({2, 1});
    EXPECT_EQ(app.MenuTitle(), "From a Sample");
    app.Pick({2, 41});
    EXPECT_EQ(Changed().colour, 5);
    EXPECT_EQ(Changed().lineType, 3);
    EXPECT_EQ(Changed().weight, 1);
    // Still the line and its sample: the command alters the line in place and adds nothing.
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

// The flags that only a sample gives go with All Properties.
TEST_F(ChangeMore, AllPropertiesOfASampleIncludeTheFlagsThatOnlyASampleGives) {
    PutSample([](TEntityRec& sample) {
        sample.colour = 4;
        sample.weight = 2;
        sample.penStyle = 3;
        sample.keepReadable = true;
    });
    app.Press("Change").Press("From a Sample").Press("All Properties");
    EXPECT_THAT(app.Status(), HasSubstr("More Properties*"));
    // The flag must be off beforehand, or finding it on at the end would say nothing about the
    // sample.
    ASSERT_FALSE(Changed().keepReadable);
    app.Pick({2, 1}).Pick({2, 41});
    const TEntityRec changed = Changed();
    EXPECT_EQ(changed.colour, 4);
    EXPECT_EQ(changed.weight, 2);
    EXPECT_EQ(changed.penStyle, 3);
    EXPECT_TRUE(changed.keepReadable);
}

TEST_F(ChangeMore, RefusesASelectionWithNothingSwitchedAndASampleWhereNothingIs) {
    const TEntityRec before = Changed();
    // With no switch on, the refusal comes at the first click, before any sample is asked for.
    app.Press("Change").Pick({2, 1});
    EXPECT_EQ(app.ErrorLine(), "Choose a property to change first. Nothing was changed.");
    app.Press("From a Sample").Pick({2, 1});
    EXPECT_EQ(app.ErrorLine(), "Choose a property to change first. Nothing was changed.");
    // Now a property is on, so the line is accepted. The second click, meant for the sample, falls
    // far from both coordinates of the line and finds nothing.
    app.Press("Colour").Pick({2, 1}).Pick({60, 60});
    EXPECT_EQ(app.ErrorLine(), "There is nothing to select there. Click closer to an entity.");
    app.Key("Shift+F10");
    // Compares the whole dump, so a change to any field that it shows would be noticed, not just
    // one of colour.
    EXPECT_EQ(DumpEntity(Changed()), DumpEntity(before));
    // Switched on and off again, a property is left alone.
    app.Press("Colour").Pick({2, 1});
    EXPECT_EQ(app.ErrorLine(), "Choose a property to change first. Nothing was changed.");
}

// Each kind keeps its elevations in fields of its own; a wall given both takes its height from them.
TEST_F(ChangeMore, TheElevationsGoWhereEachKindKeepsThem) {
    Drawing& drawing = CurrentDrawing();
    // Adds one entity of a kind after the given function has set its shape. The elevations are
    // left as they come, since the command has to fill them.
    const auto put = [&](EntityKind kind, const std::function<void(TEntityRec&)>& shape) {
        TEntityRec ent = InitEntity(kind);
        shape(ent);
        EXPECT_TRUE(AddEntityToLayer(ent, drawing.Vars().style, drawing.Vars().layers.current));
    };
    put(EntityKind::Circle, [](TEntityRec& e) { e.arc = {Inches{10, 10}.InUnits(), 32, 0, TwoPi}; });
    put(EntityKind::Arc, [](TEntityRec& e) { e.arc = {Inches{20, 10}.InUnits(), 32, 0, 1}; });
    put(EntityKind::Ellipse, [](TEntityRec& e) {
        e.ellipse.centre = Inches{30, 10}.InUnits();
        e.ellipse.radii = {64, 32, 0};
        e.ellipse.endAngle = TwoPi;
    });
    put(EntityKind::Marker, [](TEntityRec& e) { e.marker.position = Inches{40, 10}.InUnits(); });
    put(EntityKind::Text, [](TEntityRec& e) {
        e.text.position = Inches{10, 20}.InUnits();
        e.text.size = 10;
        e.text.content.string = "Hall";
    });
    AddPolyline({Inches{20, 20}.InUnits(), Inches{30, 20}.InUnits(), Inches{30, 25}.InUnits()});
    // The wall is an object with its own base and height, so it goes in through its own call and
    // not through put.
    ASSERT_TRUE(AddWall(drawing, {.points = {Inches{10, 40}.InUnits(), Inches{40, 40}.InUnits()}}));
    RebuildChangedArches(drawing);

    app.Press("Change").Press("Base Elevation").Type("5\"").Press("Top Elevation").Type("50\"");
    // The two clicks are opposite corners of an area that holds everything drawn, so one command
    // reaches all the kinds at once.
    app.Key("F3").Pick({0.5, 0.5}).Pick({60, 60});
    // There are 32 units to the inch: the base is 160 and the top 1600.
    const double base = 5 * 32, top = 50 * 32;
    for (const TEntityRec& ent : app.Entities()) {
        SCOPED_TRACE(DumpEntity(ent));
        const auto expect = [&](double entBase, double entTop) {
            EXPECT_EQ(entBase, base);
            EXPECT_EQ(entTop, top);
        };
        switch (ent.kind) {
        case EntityKind::Line: expect(ent.line.from.z, ent.line.to.z); break;
        case EntityKind::Circle:
        // The field named heightZ holds the elevation of the top, 1600, and not the 1440 between
        // base and top.
        case EntityKind::Arc: expect(ent.arc.baseZ, ent.arc.heightZ); break;
        case EntityKind::Ellipse: expect(ent.ellipse.baseZ, ent.ellipse.heightZ); break;
        // A marker is a single point, so it has only the base to take.
        case EntityKind::Marker: EXPECT_EQ(ent.marker.position.z, base); break;
        case EntityKind::Text: expect(ent.text.baseZ, ent.text.heightZ); break;
        case EntityKind::Polyline:
            expect(ent.polyline.baseZ, ent.polyline.heightZ);
            // The base is kept in each vertex as well as in the polyline, and the two must agree.
            for (const Point p : PointsOf(ent)) EXPECT_EQ(p.z, base);
            break;
        case EntityKind::Wall: {
            const TZKWalls* wall = WallOf(ent);
            ASSERT_TRUE(wall);
            // A wall keeps a height instead of a top, so the two are added: 160 and 1440 make
            // 1600.
            expect(wall->GetBaseZ(), wall->GetBaseZ() + wall->Height());
            break;
        }
        // Without this, an entity of an unexpected kind would pass through the loop unchecked.
        default: ADD_FAILURE() << "an entity of no kind drawn here";
        }
    }
    // The fixture's line and the seven drawn here. It also shows that the loop had something to
    // check.
    EXPECT_THAT(app.Entities(), SizeIs(8));
}

// Each switch of the text page, on a text, an attribute text and a paragraph selected together.
TEST(ChangeTextKinds, EachSwitchOfTheTextPageReachesEveryKindOfText) {
    // Stands outside the fixture, so there is no line in the drawing: the loop below takes
    // whatever is not a paragraph for a text.
    constexpr double Degree = std::numbers::pi / 180;
    struct Row {
        std::string key;  // and what is typed for it
        std::function<bool(const TEntityRec&)> text;
        std::function<bool(const TZKRTFText&)> paragraph;
    };
    // Angles are typed in degrees and kept in radians, so 15 becomes about 0.2618, and an exact
    // comparison could fail on rounding.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    // Each row has two checks because a text keeps these values in its record, and a paragraph in
    // its object.
    const Row rows[] = {
        {"Text Size=1\"", [&](const TEntityRec& e) { return near(e.text.size, 32); },
         [&](const TZKRTFText& t) { return near(t.Lettering().size, 32); }},
        {"Line Weight=3", [](const TEntityRec& e) { return e.weight == 3; },
         [](const TZKRTFText& t) { return t.Lettering().weight == 3; }},
        {"Slant=15", [&](const TEntityRec& e) { return near(e.text.slant, 15 * Degree); },
         [&](const TZKRTFText& t) { return near(t.Lettering().slant, 15 * Degree); }},
        {"Width Factor=2", [&](const TEntityRec& e) { return near(e.text.aspect, 2); },
         [&](const TZKRTFText& t) { return near(t.Lettering().aspect, 2); }},
        {"Text Angle=30", [&](const TEntityRec& e) { return near(e.text.angle, 30 * Degree); },
         [&](const TZKRTFText& t) { return near(t.Parameters().angle, 30 * Degree); }},
    };
    for (const Row& row : rows) {
        // A new driver for each row, so a property given by one row cannot pass for the work of
        // the next.
        Driver app;
        CurrentDrawing().Vars().input.ortho = false;
        PlaceParagraph(app, "Hall", {1, 1}, {5, 1});
        PutText(EntityKind::Text, {2, 5});
        PutText(EntityKind::AttribText, {2, 8});

        const auto typed = row.key.find('=');
        app.Press("Change").Press("Text Properties").Press(row.key.substr(0, typed)).Type(row.key.substr(typed + 1));
        // The corners take in the paragraph from (1, 1) and the texts at (2, 5) and (2, 8).
        app.Key("F3").Pick({0.5, 0.5}).Pick({25, 12});
        int texts = 0;
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == EntityKind::PlainText) {
                // The cast is to a reference, so an object of another type throws and fails the
                // test.
                EXPECT_TRUE(row.paragraph(dynamic_cast<const TZKRTFText&>(*ObjectOf(ent)))) << row.key;
            } else {
                ++texts;
                EXPECT_TRUE(row.text(ent)) << row.key << " " << DumpEntity(ent);
            }
        }
        // One text and one attribute text, so neither was lost on the way.
        EXPECT_EQ(texts, 2) << row.key;
    }
}

}  // namespace
}  // namespace zk::test
