/*
 * Drives the Identify command: a click finds an entity or a lamp's mark, and function keys then
 * take its properties over as the current settings. What was found is read from the error line and
 * the key labels, what was taken from Vars(). The tests store each change to an entity or layer
 * before the click that is to see it. Sizes are in drawing units, 32 to the inch, while the
 * messages show decimal inches.
 */
#include "base/text/lines.h"
#include "edit2d/edit_test.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Identify : public EditTest {
protected:
    Identify() { Vars().units.distance.unitSystem = UnitSystem::DecimalInches; }
};

TEST_F(Identify, MarksTheLayerKeyOfALockedLayer) {
    Line({100, 100});
    Begin(StateId::Identify);
    Pick({110, 100});
    EXPECT_FALSE(ShownLabels().Key(2).marked);
    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    // The lock was stored after the first pick, so the line is picked anew, after a click on an
    // empty spot, before its key is read again.
    Pick({300, 300});
    Pick({110, 100});
    EXPECT_TRUE(ShownLabels().Key(2).marked);
    EXPECT_EQ(ShownLabels().Key(2).hint, GetFullLayerName(layer));
}

// A lamp's mark is found as an entity is, the nearer of the two winning, but only while the marks are shown.
TEST_F(Identify, AClickOnALampsMarkSaysWhatTheLampIs) {
    Line({100, 100});
    // The first lamp gives only a position. Its defaults show in the message further down: a
    // distant lamp, white, and no word of being switched off.
    ASSERT_TRUE(SetDrawingLights(
        CurrentDrawing(),
        {.lights = {{.position = {400, 400, 0}},
                    {.kind = LightKind::Point, .position = {128, 100, 0}, .colour = {255, 0, 0}, .on = false}}}));
    Begin(StateId::Identify);
    Pick({128, 100});
    EXPECT_THAT(GetErrLineText(), Not(StartsWith("Lamp"))) << "a hidden mark is not found";

    ASSERT_TRUE(ShowLightMarkers(CurrentDrawing(), true));
    Pick({300, 300});
    // The mark lies 8 units past the line's end at x = 120, so here the lamp is the nearer one.
    Pick({128, 100});
    EXPECT_THAT(GetErrLineText(), StartsWith("Lamp 2, a point: it shines out from ("));
    EXPECT_THAT(GetErrLineText(), EndsWith(") in the colour (red, green, blue) 255, 0, 0. It is switched off."));
    // One unit beside the mark still finds it.
    Pick({400, 401});
    EXPECT_THAT(GetErrLineText(), StartsWith("Lamp 1, distant: it shines from ("));
    EXPECT_THAT(GetErrLineText(), EndsWith(") in the colour (red, green, blue) 255, 255, 255."));
    // This point is on the line and 24 units from the mark of lamp 2.
    Pick({104, 100});
    EXPECT_THAT(GetErrLineText(), Not(StartsWith("Lamp"))) << "the line is nearer";
}

TEST_F(Identify, ReadsTheFacesOfAWallDrawnAsLines) {
    // Draws one face as a plain line and then turns it into part of wall 3 by an update. The sign
    // of the side tells the faces apart: -1 is reported as the left one.
    const auto face = [this](double y, int side, int colour, int weight) {
        TEntityRec line = Line({100, y});
        line.group = {.kind = GroupWords::LinkedWall, .number = 3, .side = side};
        line.colour = colour;
        line.weight = static_cast<std::uint8_t>(weight);
        EXPECT_TRUE(ent_update(line));
    };
    // The faces are 32 units apart, which is the width of 1.000" reported below. Their colours and
    // weights differ on purpose, so that a check can tell which face a value came from.
    face(100, -1, 2, 1);
    face(132, 1, 4, 3);
    StopGroupAllLayers();
    Begin(StateId::Identify);
    Pick({110, 100});
    EXPECT_EQ(GetErrLineText(), "Wall line of wall 3, left face");
    EXPECT_EQ(GetLblCaption(4), "Line Style");
    EXPECT_EQ(GetLblCaption(6), "Wall");

    Press(Key::F6);
    EXPECT_THAT(GetErrLineText(), StartsWith("Wall width: 1.000\"   The colour is "));
    // The face clicked has weight 1, so the 3 at the end is that of the opposite face.
    EXPECT_THAT(GetErrLineText(), testing::EndsWith(", line weight 3"));
    Press(Key::F2);
    Press(Key::F2);
    EXPECT_TRUE(Vars().walls.side.outside);
    EXPECT_TRUE(LblIsOn(2));
    Press(Key::ShiftF10);
    // Set to the opposite of what this wall would suggest, so that a change made by ShiftF8 would
    // show.
    Vars().walls.objects = true;
    Press(Key::ShiftF8);
    EXPECT_EQ(GetErrLineText(), "New walls are drawn as lines, like this one.");
    EXPECT_TRUE(Vars().walls.objects);  // the faces differ, so nothing was taken
    Press(Key::ShiftF10);

    // Set beforehand so that the last check can see it cleared. After F4 the same ShiftF8 takes
    // the style of the one line clicked, hence colour 2 and not the 4 of the other face.
    Vars().walls.linkLines = true;
    Press(Key::F4);
    Press(Key::ShiftF8);
    EXPECT_EQ(GetErrLineText(), "The style of this wall line is current.");
    EXPECT_EQ(Vars().style.colour, 2);
    EXPECT_FALSE(Vars().walls.linkLines);
}

TEST_F(Identify, LeavesTheOvershootAloneWhileEveryLineOvershootsAlike) {
    TEntityRec line = Line({100, 100});
    line.overshoot = 8;
    ASSERT_TRUE(ent_update(line));
    Vars().display.useGlobalOvershoot = true;
    Begin(StateId::Identify);
    Pick({110, 100});
    // Empties the error line, which the pick may have filled, so that the check below proves F7
    // itself wrote nothing.
    wrterr("");
    Press(Key::F7);
    EXPECT_EQ(Vars().style.overshoot, 0);
    EXPECT_THAT(GetErrLineText(), IsEmpty());

    Vars().display.useGlobalOvershoot = false;
    Press(Key::F7);
    // The overshoot of 8 units is 8 / 32 = .250 inch, and is taken only now that lines have
    // overshoots of their own.
    EXPECT_EQ(Vars().style.overshoot, 8);
    EXPECT_EQ(GetErrLineText(), "The overshoot is .250\".");

    // The coordinate bar showed the line's measures, and shows the cursor again.
    EXPECT_EQ(Vars().input.coordinateMode, 0);
    Press(Key::ShiftF10);
    EXPECT_EQ(Vars().input.coordinateMode, 1);
}

TEST_F(Identify, ConfirmsTheSizeOfAScaleDependentTextBeforeItBecomesADrawingSize) {
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.position = {100, 100};
    text.text.size = 16;
    text.text.content.string = std::string_view("Hall");
    text.plotSized = true;
    ASSERT_TRUE(ent_add(text));
    Vars().lists.scales.entries[0] = {.name = "1:4", .zoom = 1, .factor = 4 * 32};
    Vars().lists.scales.count = 1;
    // Makes the scale entered just above, the only one in the list, the scale of the drawing.
    Vars().plot.scaleIndex = 1;
    // Were the size the same with and without the scale, the last check could not tell whether the
    // scaling was done.
    ASSERT_NE(ScaleByDrawingScale(CurrentDrawing(), 16), 16);
    Begin(StateId::Identify);
    Pick({102, 102});
    Press(Key::F5);
    // The message gives the size on paper, 16 / 32 = .500 inch, while the size stored is the one
    // scaled for the drawing.
    EXPECT_EQ(GetErrLineText(), "The text size is .500\".");
    EXPECT_TRUE(Vars().text.sizeOnPaper);
    EXPECT_TRUE(Vars().text.scaleDependent);
    EXPECT_EQ(Vars().text.size, ScaleByDrawingScale(CurrentDrawing(), 16));
}

TEST_F(Identify, TakesTheHighestZOfASymbolWithoutAKeyCaption) {
    // The upright line reaches z = 96 and the flat one gives the click something to hit. The
    // height must come from the whole symbol, as the line under the click lies at z = 0.
    TSymbolRec symbol = SymbolWith("post", {LineFigure({0, 0, 0}, {0, 0, 96}), LineFigure({0, 0}, {40, 0})});
    Added(ReferenceTo(symbol, settran({100, 100})));
    Begin(StateId::Identify);
    Pick({120, 100});
    EXPECT_THAT(GetLblCaption(9), IsEmpty());
    // F9 works although its label is empty; 96 units are 3.000 inches.
    Press(Key::F9);
    EXPECT_EQ(Vars().z.height, 96);
    EXPECT_THAT(GetErrLineText(), StartsWith("The Z height is 3.000\""));
}

TEST_F(Identify, OffersNoMoreThanNineteenArticles) {
    TEntityRec line = Line({100, 100});
    // Two articles more than the nineteen that get a key, so the twentieth key can be seen to stay
    // the exit.
    for (int i = 1; i <= 21; ++i) {
        TAttribRec article = atr_init(AttribKind::Article, "ART_A" + std::to_string(i));
        article.article.description = std::string_view("Oak");
        ASSERT_TRUE(AddAtrToChain(line, article));
    }
    ASSERT_TRUE(ent_update(line));
    Begin(StateId::Identify);
    Pick({110, 100});
    Press(Key::ShiftF1);
    // The caption is the attribute's name ART_A1 without its ART_ prefix.
    EXPECT_EQ(GetLblCaption(1), "A1");
    EXPECT_EQ(GetLblCaption(19), "A19");
    EXPECT_EQ(GetLblCaption(20), "Exit");
    Press(Key::F2);
    EXPECT_THAT(GetErrLineText(), StartsWith("The current article is Oak, number "));
    Press(Key::ShiftF10);
    EXPECT_EQ(GetMenuLevelText(), "Identify");
}

}  // namespace
}  // namespace zk::test
