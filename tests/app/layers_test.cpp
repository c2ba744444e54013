/*
 * Drives the layer menus as a user would, by keys, captions and picks, and checks the layer
 * records, the drawn entities and the texts on the screen. Each test makes its own Driver and
 * starts from a drawing with the one layer Layer001; AddLayers opens the layers menu and adds
 * more. The menu stays open between steps, so the order of the chained presses matters and Exit
 * comes before drawing. Names sums up names, current layer and on/off state in one list for the
 * tests to compare.
 */
#include "kernel/model/layers/layers.h"

#include "display/list/display_list.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/names.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// With "*" behind the current one, and "-" behind those that are off.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const TLayerRec& layer : Layers())
        names.push_back(GetFullLayerName(layer) + (layer == CurrentLayerRec() ? "*" : "") + (layer.on ? "" : "-"));
    return names;
}

// Leaves the layers menu open and the current layer unchanged, so callers go on with Press in that
// menu or leave it with Exit.
Driver& AddLayers(Driver& app, int count) { return app.Key("l").Press("New Layers").Type(std::to_string(count)); }

TEST(LayerCommands, NamesStayUniqueAndValid) {
    Driver app;
    AddLayers(app, 1);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("1 layer was added. Layers in the drawing: 2"));
    app.Press("Name").Press("Layer002");
    // A refused name leaves the question open, so the loop can type the next one, and the good
    // name after it still answers the same question. "layer001" clashes with Layer001 although the
    // case differs.
    for (const auto& [name, objection] : {std::pair{"layer001", "Another"}, {"a*", "cannot"}, {" ", "needs"}})
        EXPECT_THAT(app.Type(name).ErrorLine(), HasSubstr(objection));
    app.Type("layer003").Press("Layer001").Type("Ground floor walls").Press("Exit");
    // Two layers exist, so the next number would be 3, but Layer003 would clash with the renamed
    // "layer003"; the new names are therefore 004 and 005.
    app.Press("New Layers").Type("2");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("2 layers were added. Layers in the drawing: 4"));
    EXPECT_THAT(Names(), ElementsAre("Ground floor walls*", "layer003", "Layer004", "Layer005"));

    // With four layers there, 1000 more do not fit: the drawing is filled up to MaxLayers instead
    // of the whole request being turned down.
    app.Press("New Layers").Type("1000");
    EXPECT_EQ(numlayer(), MaxLayers);
    EXPECT_THAT(app.ErrorLine(), HasSubstr("at most 1000"));
}

TEST(LayerCommands, ALineTakesTheLayerColourThatTheKeysStepTo) {
    Driver app;
    app.Key("k").Key("k");
    const int shown = CurrentLayerRec().colour;
    app.Line({0, 0}, {12, 0});
    app.Key("K");
    app.Line({0, 12}, {12, 12});
    // The first line keeps the colour it was drawn with; the step back by "K" reaches only the
    // layer and what is drawn afterwards.
    EXPECT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::colour, shown), Field(&TEntityRec::colour, shown - 1)));
    EXPECT_EQ(CurrentLayerRec().colour, shown - 1);
}

// The status line shows the current layer's colour, and what is drawn next takes the colour shown: a layer made current
// lent its colour to the status line alone, and so did a layer's colour that an undo brought back.
TEST(LayerCommands, ALineTakesTheColourOfTheLayerMadeCurrentOrGivenBackByAnUndo) {
    Driver app;
    // Red (2) goes to Layer001, which is still current; Layer002 keeps colour 1.
    AddLayers(app, 1).Press("Colour").Press("Red");
    app.Press("Set Active").Press("Layer002").Press("Exit");
    app.Line({0, 0}, {12, 0});
    app.Key("l").Press("Set Active").Press("Layer001").Press("Exit");
    app.Line({0, 12}, {12, 12});
    // The step to another colour is undone at once, so the line at y = 24 must get 2 again and not
    // the colour stepped to.
    app.Key("k").Undo();
    app.Line({0, 24}, {12, 24});
    const auto coloured = [](double y, int colour) {
        return AllOf(IsLine({0, y}, {12, y}), Field(&TEntityRec::colour, colour));
    };
    // Entities come layer by layer, not in drawing order: the lines at 12 and 24 lie on Layer001,
    // and the one drawn first, at 0, on Layer002.
    EXPECT_THAT(app.Entities(), ElementsAre(coloured(12, 2), coloured(24, 2), coloured(0, 1)));
    EXPECT_EQ(CurrentLayerRec().colour, 2);
}

// The colour that was offered stayed on the error line after another was chosen.
TEST(LayerCommands, ALayersNewColourIsSaidAsItIsChosen) {
    Driver app;
    app.Key("l").Press("Colour");
    EXPECT_EQ(app.ErrorLine(), "The colour is White.");
    app.Press("Red");
    EXPECT_EQ(CurrentLayerRec().colour, 2);
    EXPECT_EQ(app.ErrorLine(), "The colour is Red.");
}

TEST(LayerCommands, OneLayerAlwaysStaysOnAndCurrent) {
    Driver app;
    AddLayers(app, 2).Press("Active Only").Press("Layer002").Press("Exit");
    EXPECT_THAT(Names(), ElementsAre("Layer001-", "Layer002*", "Layer003-"));
    EXPECT_THAT(app.Press("On/Off").Press("Layer002").ErrorLine(), HasSubstr("only layer"));
    // Layer001 has to come on first; then Layer002 may go off, and since it was current, Layer001
    // takes over as the current layer.
    app.Press("Layer001").Press("Layer002").Press("Exit");
    EXPECT_THAT(Names(), ElementsAre("Layer001*", "Layer002-", "Layer003-"));
    EXPECT_EQ(app.Press("Set Active").ErrorLine(), "All layers are listed.");
    // Layer003 is off at this point: making it current also switches it on, which is why Set
    // Active lists layers that are off.
    app.Press("Layer003");
    EXPECT_THAT(Names(), ElementsAre("Layer001", "Layer002-", "Layer003*"));
    EXPECT_EQ(app.ErrorLine(), "");
    app.Press("All On").Press("Yes");
    EXPECT_THAT(Names(), ElementsAre("Layer001", "Layer002", "Layer003*"));
}

// A layer that is switched off and on again is listed afresh beside what the display list kept of it, so that the list
// grew by the whole layer each time, some 20 MB for the walls of the large plan, until a zoom drew the view anew.
TEST(LayerCommands, SwitchingALayerOffAndOnAgainKeepsTheDisplayListToItsSize) {
    Driver app;
    AddLayers(app, 1).Press("Exit");
    {
        // Ends with this block, so the adding is finished before the list is measured. The 80,000
        // lines go onto Layer001, which is still current.
        const BulkAdding adding(CurrentDrawing());
        for (int row = 0; row < 200; ++row) {
            for (int column = 0; column < 400; ++column) {
                TEntityRec line = InitEntity(EntityKind::Line);
                line.line = {{column * 64.0, row * 64.0, 0}, {column * 64.0 + 48, row * 64.0, 0}};
                ASSERT_TRUE(ent_add(line));
            }
        }
    }
    app.Menu("mWindowInRecalc");
    // Taken right after the view is drawn anew, so the size holds nothing left over from earlier
    // changes.
    const std::size_t listed = DisplayListOf(CurrentDrawing()).MemSize();
    for (int turn = 0; turn < 4; ++turn) app.Key("l").Press("On/Off").Press("Layer001").Press("Layer001").Press("Exit");
    EXPECT_THAT(Names(), ElementsAre("Layer001", "Layer002*"));
    // A list that grew by the whole layer each turn would stand near 5 times its size after four
    // turns; 2.5 times leaves room for some growth but not for that. Layer002 took over as current
    // when Layer001 first went off.
    EXPECT_LT(DisplayListOf(CurrentDrawing()).MemSize(), listed * 5 / 2);
}

TEST(LayerCommands, DeletingSparesTheOnlyTheCurrentAndALockedLayer) {
    Driver app;
    app.Line({0, 0}, {48, 0});
    EXPECT_THAT(app.Key("l").Press("Delete Layer").ErrorLine(), HasSubstr("only layer"));
    app.Press("New Layers").Type("2").Press("Set Active").Press("Layer002");
    // Layer002 is current and Layer003 locked, so Layer001 is the one layer left that may go. Each
    // refusal keeps the list open for the next press.
    app.Press("Lock/Unlock").Press("Layer003").Press("Exit").Press("Delete Layer");
    EXPECT_THAT(app.Press("Layer002").ErrorLine(), HasSubstr("drawing on that layer"));
    EXPECT_THAT(app.Press("Layer003").ErrorLine(), HasSubstr("locked"));
    app.Press("Layer001").Press("No");
    EXPECT_THAT(app.Entities(), SizeIs(1));

    app.Press("Layer001").Press("Yes");
    EXPECT_THAT(Names(), ElementsAre("Layer002*", "Layer003"));
    EXPECT_THAT(app.Entities(), IsEmpty());
    // One undo brings back the layer, at its old place in the list, together with its line.
    app.Press("Exit").Undo();
    EXPECT_THAT(Names(), ElementsAre("Layer001", "Layer002*", "Layer003"));
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {48, 0})));
}

TEST(LayerMenu, PagesAndFiltersLongLists) {
    Driver app;
    // 31 layers at 15 to a page: two pages on, the third holds Layer031 alone.
    AddLayers(app, 30).Press("On/Off").Press("Scroll Forward").Key("PgDown");
    EXPECT_THAT((std::array{app.Caption(1), app.Caption(2)}), ElementsAre("Layer031", ""));
    // The page carries over from the On/Off list to the Name list: one page back from Layer031
    // begins at Layer016.
    EXPECT_EQ(app.Press("Exit").Press("Name").Press("Scroll Back").Caption(1), "Layer016");

    // The pattern ignores case and matches Layer010 to Layer019, ten names, so place 11 is empty.
    // The groups step its number: 02* begins at Layer020, and two back, 00* ends with Layer009 in
    // place 9.
    EXPECT_EQ(app.Type("layer01*").Caption(1), "Layer010");
    EXPECT_EQ(app.Caption(11), "");
    EXPECT_EQ(app.Press("Next Group").Caption(1), "Layer020");
    EXPECT_EQ(app.Press("Previous Group").Press("Previous Group").Caption(9), "Layer009");
    // Filter lifts the pattern, so place 11 is filled again from the full list.
    EXPECT_EQ(app.Press("Filter").Caption(11), "Layer011");
    EXPECT_THAT(app.Type("Layer0011*").ErrorLine(), HasSubstr("No layer"));
}

TEST(LayerMenu, TakesTheLayerOfAnEntity) {
    for (const bool withoutName : {false, true}) {
        Driver app({.settings = withoutName ? "[General]\nNo Command Line in Layer Menus=True\n" : ""});
        app.Line({24, 24}, {96, 24});
        AddLayers(app, 1).Press("Set Active").Press("Layer002").Press("Set Active");
        withoutName ? app.Press("Set Filter").Type("x*") : app.Press("Match");
        // No name is offered either way: Match lists none, and no layer fits "x*". The pick on the
        // line, which lies on Layer001, has to decide.
        EXPECT_EQ(app.Caption(1), "");
        app.Pick({50, 24});
        EXPECT_THAT(Names(), ElementsAre("Layer001*", "Layer002"));
    }
}

TEST(ToLayer, MovesAndCopiesOntoAnyLayerThatIsNotLocked) {
    Driver app;
    app.Line({24, 24}, {96, 24});
    AddLayers(app, 2).Press("Lock/Unlock").Press("Layer003").Press("Exit").Key("Ctrl+C");
    // Reads the entities afresh at each call, so it sees the copy and the move made since.
    const auto layerOf = [&](int n) { return GetLayerNameAt(CurrentDrawing(), app.Entities().at(n).layer); };

    EXPECT_THAT(app.Press("Copy").Press("To Layer").Press("Layer003").ErrorLine(), HasSubstr("locked"));
    EXPECT_THAT(app.Press("Layer002").MessageLine(), HasSubstr("copy to layer Layer002"));
    app.Press("New Distance").Pick({0, 0}).Pick({0, 48}).Pick({50, 24});
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({24, 24}, {96, 24}), IsLine({24, 72}, {96, 72})));
    EXPECT_EQ(layerOf(1), "Layer002");

    // The target is changed before anything is moved, so the line must end on Layer002, the layer
    // chosen last.
    app.Key("Ctrl+C").Press("Move").Press("To Layer").Press("Layer001").Press("Other Layer").Press("Layer002");
    app.Press("Last Distance").Pick({50, 24});
    EXPECT_THAT(app.Entities(), Each(IsLine({24, 72}, {96, 72})));
    // A line left on Layer001 would be listed first, so looking at entry 0 is enough to show that
    // both are on Layer002.
    EXPECT_EQ(layerOf(0), "Layer002");
}

}  // namespace
}  // namespace zk::test
