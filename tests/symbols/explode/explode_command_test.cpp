/*
 * Drives the explode states by keys and picks, as a user would, and checks the entities left and
 * the message shown. A prompt with F1 on its menu starts the state; a box around the drawing then
 * selects, and the mode comes from the drawing's variables or a key. The explosion must form an
 * undo step of its own, and exploding objects waits for a key after the collecting.
 */
#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/support/figures.h"
#include "kernel/support/sample_object.h"
#include "kernel/vars/drawing_vars.h"
#include "support/geometry_matchers.h"
#include "symbols/explode/register.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class ExplodeCommand : public test::CommandTest {
protected:
    ExplodeCommand() {
        RegisterExplode();
        drawing->Journal().PlaceStopPoint();
    }

    // The mode is stored before F1 starts the state, so that the state finds it already set.
    void Begin(ExplodeMode mode) {
        Vars().explode.mode = mode;
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::Explode3d); }), {}, {}); });
        Press(Key::F1);
    }

    // F3 asks for a box by two corners; this one encloses all the coordinates used in these tests.
    void SelectAll() {
        Press(Key::F3);
        Pick({-5, -5});
        Pick({1000, 700});
    }

    std::vector<EntityKind> Kinds() const {
        std::vector<EntityKind> kinds;
        for (const TEntityRec& ent : AllEntities()) kinds.push_back(ent.kind);
        return kinds;
    }

    static TEntityRec Square() {
        return test::Added(test::ChainFigure({{{100, 100, 0}}, {{200, 100, 0}}, {{200, 200, 0}}, {{100, 200, 0}}}));
    }
};

TEST_F(ExplodeCommand, TurnsASquareIntoFourLinesOrFourPointsAndUndoesAsOneStep) {
    TEntityRec square = Square();
    square.polyline.closed = true;
    ASSERT_TRUE(ent_update(square));
    Begin(ExplodeMode::Lines);
    SelectAll();
    EXPECT_THAT(Kinds(), ElementsAre(EntityKind::Line3d, EntityKind::Line3d, EntityKind::Line3d, EntityKind::Line3d));
    EXPECT_EQ(GetErrLineText(), "Polyline was exploded.");
    drawing->Journal().ForceStopPoint();
    GetUndoBuf().Undo();
    // One undo brings back the polyline and not an empty drawing, so the explosion is a step apart
    // from the square's creation.
    EXPECT_THAT(Kinds(), ElementsAre(EntityKind::Polyline));

    // The state is still active after the undo: ShiftF2 changes it to points, and the restored
    // square can be selected again.
    Press(Key::ShiftF2);
    SelectAll();
    EXPECT_THAT(Kinds(), ElementsAre(EntityKind::Marker, EntityKind::Marker, EntityKind::Marker, EntityKind::Marker));
}

TEST_F(ExplodeCommand, LeavesFlatLinesAloneInPolygonMode) {
    test::Added(test::LineFigure({100, 100, 0}, {200, 100, 0}));
    Begin(ExplodeMode::Polygons);
    SelectAll();
    EXPECT_THAT(Kinds(), ElementsAre(EntityKind::Line));
}

TEST_F(ExplodeCommand, PlacesTheEntitiesOfASymbolAsItsReferenceDoesAndShowsValues) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door", {{"WIDTH", "30"}});
    // The s suffix keeps the zero byte inside the literal, which separates the key from its value.
    // The value 36 stands in place of the symbol's own 30.
    TEntityRec reference = test::PlaceReference(door, {300, 300, 0}, "~001~\0"s + "36" + '\0');
    // Scaling comes first and the move second, so the move is not doubled: the line's end at x =
    // 24 goes to 48 and then to 348.
    reference.matrix = setscale({2, 2, 1}) * settran({300, 300, 0});
    ASSERT_TRUE(ent_update(reference));
    Begin(ExplodeMode::Symbols);
    SelectAll();
    const std::vector<TEntityRec> all = AllEntities();
    ASSERT_THAT(all, SizeIs(2));
    EXPECT_EQ(all[0].kind, EntityKind::Line);
    EXPECT_THAT(all[0].line.to, IsWithinDistanceOf(1e-9, Point{348, 300, 0}));
    EXPECT_EQ(all[1].kind, EntityKind::AttribText);
    EXPECT_EQ(GetAttTextValue(all[1]), "36");
    EXPECT_EQ(GetErrLineText(), "Symbol was exploded.");
}

TEST_F(ExplodeCommand, ExplodesCollectedObjectsOnlyWhenAPartIsChosen) {
    const test::SampleClass walls{EntityKind::Wall};
    const TEntityRec wall = test::AddSample(drawing, EntityKind::Wall);
    // The wall generates one line, which is what exploding it can add to the drawing.
    test::SampleOf(wall).build = [](test::SampleObject& object) {
        TEntityRec line = DbInitEntity(object.Geometry().Store(), EntityKind::Line);
        line.line = {{0, 0, 0}, {10, 0, 0}};
        ASSERT_TRUE(object.AddGeometryEntity(line, {}));
    };
    test::Added(test::LineFigure({100, 100, 0}, {200, 100, 0}));
    Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::ExplodeObjects); }), {}, {}); });
    Press(Key::F1);
    // With nothing collected this must leave the state running, as the selection that follows
    // still belongs to it.
    Press(Key::F10);  // nothing collected yet
    SelectAll();
    Press(Key::F7);
    // F7 and F8 each switch one part off, so F10 has nothing to make and the wall and the line
    // remain two entities.
    Press(Key::F8);
    Press(Key::F10);  // neither part
    EXPECT_THAT(AllEntities(), SizeIs(2));
    Press(Key::F7);
    Press(Key::F10);
    // The collected objects outlast the refused F10. The wall stays and its line is added, while
    // the plain line is neither copied nor counted.
    EXPECT_THAT(AllEntities(), SizeIs(3));
    EXPECT_EQ(GetErrLineText(), "Exploded: 1 entity");
}

}  // namespace
}  // namespace zk
