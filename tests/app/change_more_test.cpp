// The change command's line types, its second page of properties and its samples, worked through the keys.
#include <gmock/gmock.h>

#include <functional>

#include "display/draw_entity.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/matchers.h"
#include "kernel/model/entities/entities.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// The line that is changed runs along y = 1; the sample lies 40 inches above, out of reach of the clicks on the line.
class ChangeMore : public Test {
protected:
    ChangeMore() {
        CurrentDrawing().Vars().input.ortho = false;
        app.Line({1, 1}, {3, 1});
    }

    TEntityRec Changed() const { return app.Entities().at(0); }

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
    const Row rows[] = {
        {{"Line Type", "Dashed"}, [](const TEntityRec& e) { return e.lineType == 3; }},
        {{"More Properties", "Pen Style", "Dash (round)"}, [](const TEntityRec& e) { return e.penStyle == 4; }},
        {{"More Properties", "Pen Spacing=2.5"}, [](const TEntityRec& e) { return e.penFactor != DefaultPenFactor; }},
    };
    for (const Row& row : rows) {
        const TEntityRec before = Changed();
        ASSERT_FALSE(row.changed(before)) << row.keys.back();
        app.Press("Change");
        for (const std::string& key : row.keys) {
            const auto typed = key.find('=');
            app.Press(key.substr(0, typed));
            if (typed != std::string::npos) app.Type(key.substr(typed + 1));
        }
        if (app.MenuTitle() == "More Properties") {
            app.Key("Shift+F10");
            EXPECT_THAT(app.Status(), HasSubstr("More Properties*")) << "the page shows that one of its switches is on";
        }
        app.Pick({2, 1});
        EXPECT_TRUE(row.changed(Changed())) << row.keys.back() << "\n" << app.Status();
        EXPECT_EQ(Changed().colour, before.colour) << "and nothing else";
        app.Key("Shift+F10");
        app.Undo();
        EXPECT_FALSE(row.changed(Changed())) << row.keys.back();
    }
}

TEST_F(ChangeMore, FromASampleGivesOnlyTheSwitchedProperties) {
    PutSample([](TEntityRec& sample) {
        sample.colour = 5;
        sample.weight = 3;
        sample.lineType = 3;
    });
    app.Press("Change").Press("From a Sample");
    EXPECT_THAT(app.Status(), HasSubstr("From a Sample*"));
    app.Press("Colour").Press("Line Type");
    EXPECT_EQ(app.MenuTitle(), "Change") << "a sample gives the values, so none is asked for";
    app.Pick({2, 1});
    EXPECT_EQ(app.MenuTitle(), "From a Sample");
    app.Pick({2, 41});
    EXPECT_EQ(Changed().colour, 5);
    EXPECT_EQ(Changed().lineType, 3);
    EXPECT_EQ(Changed().weight, 1);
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
    app.Press("Change").Pick({2, 1});
    EXPECT_EQ(app.ErrorLine(), "Choose a property to change first. Nothing was changed.");
    app.Press("From a Sample").Pick({2, 1});
    EXPECT_EQ(app.ErrorLine(), "Choose a property to change first. Nothing was changed.");
    app.Press("Colour").Pick({2, 1}).Pick({60, 60});
    EXPECT_EQ(app.ErrorLine(), "There is nothing to select there. Click closer to an entity.");
    app.Key("Shift+F10");
    EXPECT_EQ(DumpEntity(Changed()), DumpEntity(before));
    // Switched on and off again, a property is left alone.
    app.Press("Colour").Pick({2, 1});
    EXPECT_EQ(app.ErrorLine(), "Choose a property to change first. Nothing was changed.");
}

}  // namespace
}  // namespace zk::test
