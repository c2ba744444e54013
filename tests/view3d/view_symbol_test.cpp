// A symbol that holds the hidden lines of a saved view, drawn again into it.
#include "view3d/hide/view_symbol.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/create/create_symbol.h"
#include "view3d/views/named_views.h"

namespace zk::test {
namespace {

// The line is deleted from the drawing once the symbol holds it, so that the block stays the only
// geometry a hidden line drawing could take up. The result is unwrapped with value(), which throws
// if no symbol was made.
TSymbolRec SymbolOfALine(std::string_view name) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {10, 0, 0}};
    EXPECT_TRUE(ent_add(line));
    TModeRec mode = mode_init();
    ModeSetSingleEntity(mode, line);
    return CreateSymbolFromEntities(mode, {}, name, {.deleteSources = true}).value();
}

// Reads the symbol again by its address, so that a record taken before an update still counts what
// the symbol holds now.
int EntitiesOf(const TSymbolRec& symbol) {
    int count = 0;
    for ([[maybe_unused]] const TEntityRec& ent : SymbolEntities(*sym_get(symbol.addr))) ++count;
    return count;
}

TEST(HiddenViewSymbol, TakesTheHiddenLinesOfItsViewAndLeavesTheCurrentViewAlone) {
    Driver app;
    TEntityRec block = InitEntity(EntityKind::Block);
    block.block = {{Point{0, 0, 0}, Point{960, 0, 0}, Point{0, 960, 0}, Point{0, 0, 960}}};
    ASSERT_TRUE(ent_add(block));
    app.Menu("mViewIsometric");
    SaveViewAs(CurrentDrawing(), "Corner");
    // The current view must differ from the saved one, or the update could draw the wrong view
    // unnoticed.
    app.Menu("mViewOrtho");
    const CurrentViewVars plan = CurrentDrawing().Vars().view;

    TSymbolRec marked = SymbolOfALine("elevation");
    ASSERT_TRUE(AddAtrToChain(marked, TextAttrib("GTV-NAME", "Corner")));
    // The attribute is chained to the record in memory first; this stores the record, which the
    // update below reads back by address.
    ASSERT_TRUE(sym_update(marked));
    ASSERT_TRUE(SymbolViewOf(CurrentDrawing(), marked));
    ASSERT_EQ(EntitiesOf(marked), 1);
    ASSERT_TRUE(UpdateHiddenView(CurrentDrawing(), *sym_get(marked.addr))) << app.ErrorLine();
    // A cube has twelve edges, and the three that meet at its far corner are hidden: 12 - 3 = 9. A
    // count of 10 would mean that the symbol's old line had been kept.
    EXPECT_EQ(EntitiesOf(marked), 9) << "the nine edges that the corner view sees of the block";
    EXPECT_EQ(CurrentDrawing().Vars().view, plan);
    EXPECT_EQ(app.ErrorLine(), "The hidden lines of its view were drawn again into the symbol elevation");
    EXPECT_TRUE(AtrFindInChain(*sym_get(marked.addr), "GTV-NAME")) << "it keeps its attributes";

    // Without the attribute the update is refused before it touches the symbol, so its one line
    // remains.
    const TSymbolRec plain = SymbolOfALine("plain");
    EXPECT_FALSE(SymbolViewOf(CurrentDrawing(), plain));
    EXPECT_FALSE(UpdateHiddenView(CurrentDrawing(), plain));
    EXPECT_EQ(EntitiesOf(plain), 1);
    EXPECT_EQ(app.ErrorLine(),
              "The symbol names no saved view of the drawing in its attribute GTV-NAME. Nothing was changed.");
}

}  // namespace
}  // namespace zk::test
