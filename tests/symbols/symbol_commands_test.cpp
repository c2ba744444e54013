/*
 * Drives the symbol commands with keys, typed text and picks, and checks the drawing, the settings
 * and the error line afterwards. The fixture registers the commands and turns two single lines
 * into symbols. A test then sets up references or variables and calls Begin, which starts a
 * command from a point prompt. Later keys and picks go to that command, so their order has to
 * follow its prompts.
 */
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/drags/insert_matrix.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sketch.h"
#include "symbols/create/create_symbol.h"
#include "symbols/messages.h"
#include "symbols/register.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

class SymbolCommands : public CommandTest {
protected:
    SymbolCommands() {
        RegisterSymbols();
        Vars().input.ortho = false;
        chair = Make("Chair", {{0, 0, 0}, {10, 0, 0}});
        table = Make("Table", {{0, 0, 0}, {0, 10, 0}});
    }

    // The mode takes in the entities on all layers and deletes them as sources, so the drawing
    // must hold nothing but the new line at this point. The constructor meets this because Chair's
    // line is gone before Table's is added.
    static TSymbolRec Make(std::string_view name, std::pair<Point, Point> line) {
        TEntityRec ent = InitEntity(EntityKind::Line);
        ent.line = {line.first, line.second};
        EXPECT_TRUE(ent_add(ent));
        TModeRec mode = mode_init();
        mode_lyr(mode, Scan::AllLayers);
        return CreateSymbolFromEntities(mode, {}, name, {.deleteSources = true}).value();
    }

    static TEntityRec Place(const TSymbolRec& symbol, Point at) {
        TEntityRec reference = InitEntity(EntityKind::SymbolRef);
        reference.symbolRef.name = symbol.name;
        reference.symbolRef.symbol = symbol.addr;
        reference.matrix = settran(at);
        EXPECT_TRUE(ent_add(reference));
        return reference;
    }

    // Opens a point prompt whose menu knows F1 alone, then presses it, so the command is entered
    // through a state change as from a running prompt.
    void Begin(StateId command) {
        Run([command] { return AskPoint(Menu().On(F1, [command] { return Next::Start(command); }), {}, {}); });
        Press(F1);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TEntityRec& ent : AllEntities()) names.push_back(ent.symbolRef.name.str());
        return names;
    }

    TSymbolRec chair, table;
};

TEST_F(SymbolCommands, ReplaceTheReferencesOfOneSymbolOrOfEveryOtherOnUnlockedLayers) {
    Place(chair, {100, 100});
    Place(table, {300, 100});
    Place(chair, {500, 100});
    TEntityRec locked = Place(chair, {700, 100});
    // The move needs both layers: the record already carries the new one, so the old one is kept
    // here before it is overwritten. Locking comes last, after the move.
    const lgl_addr current = locked.layer;
    locked.layer = AddLayer();
    ASSERT_TRUE(DbMoveEntityToLayer(locked, current));
    DbLockLayer(drawing, locked.layer);

    Begin(StateId::ReplaceSymbols);
    // Chair's line runs from x 100 to 110 and Table's from y 100 to 110, so both picks hit the
    // middle of a line. The first names the symbol to replace, the second its replacement.
    Pick({105, 100});
    Pick({300, 105});
    Press(F8);
    // Of the three chairs, those at x 100 and 500 change. The one at 700 lies on the locked layer
    // and stays.
    EXPECT_EQ(GetErrLineText(), "2" + GetMsg(msg::ReferencesReplaced));
    EXPECT_THAT(Names(), ElementsAre("Table", "Table", "Table", "Chair"));
}

TEST_F(SymbolCommands, TakeTheHeightOfPlacedSymbolsFromPresetsOrAnEntity) {
    TEntityRec post = InitEntity(EntityKind::Line);
    post.line = {{400, 400, 5}, {420, 400, 9}};
    ASSERT_TRUE(ent_add(post));
    Begin(StateId::TemplateOptions);
    Press(F2);
    EXPECT_EQ(Vars().symbols.height, PlacementHeight::First);
    Press(F7);
    // The line has height 7 where it is picked, yet 9 is expected: the height of its higher end,
    // not one interpolated at the pick.
    Pick({410, 400});
    EXPECT_EQ(Vars().symbols.height, PlacementHeight::Fixed);
    EXPECT_EQ(Vars().symbols.fixedHeight, 9);
}

TEST_F(SymbolCommands, LeaveTheHeightOutInPlanViewsOnlyWhileF9IsOn) {
    Vars().z.base = 30;
    Begin(StateId::TemplateOptions);
    EXPECT_DOUBLE_EQ(DefaultInsertZ(), 30);
    Press(F9);
    EXPECT_TRUE(Vars().symbols.heightOffInPlan);
    EXPECT_THAT(GetErrLineText(), EndsWith(GetMsg(msg::HeightOffInPlan)));
    EXPECT_DOUBLE_EQ(DefaultInsertZ(), 0);

    // The switch is still on here, but outside the plan view the base height of 30 applies again.
    Vars().view.projection = ProjectionKind::Parallel;
    EXPECT_DOUBLE_EQ(DefaultInsertZ(), 30);
    Press(F9);
    EXPECT_FALSE(Vars().symbols.heightOffInPlan);
    EXPECT_THAT(GetErrLineText(), HasSubstr(GetMsg(msg::SettingsHeight)));
}

TEST_F(SymbolCommands, IgnoreAScaleOfZeroAndAskTheAngleWhenAutoRotateGoesOff) {
    // Starting from 2 instead of 1 shows that the typed zero leaves the old scale alone and does
    // not reset it.
    Vars().symbols.scale = {2, 2, 2};
    Begin(StateId::SymbolScale);
    Press(F6);
    Type("0\r");
    EXPECT_EQ(Vars().symbols.scale, (Point{2, 2, 2}));
    Press(ShiftF10);

    Vars().symbols.autoRotate = true;
    Begin(StateId::SymbolRotation);
    // The angle is typed in degrees and kept in radians, so 90 becomes HalfPi, within rounding.
    Type("90\r");
    EXPECT_FALSE(Vars().symbols.autoRotate);
    EXPECT_NEAR(Vars().symbols.angle, HalfPi, 1e-12);
}

}  // namespace
}  // namespace zk::test
