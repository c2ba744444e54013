/*
 * Checks the list of symbols offered for a comparison and the replacing of one symbol's references
 * by another's. The drawing holds two references to Door, one of them on a locked layer, with a
 * line between them. Placed reads the entities back in drawing order, so the test sees both which
 * reference changed and that the rest stayed.
 */
#include "symbols/attributes/symbol_compare.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/support/symbol_fixture.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::Field;

class SymbolCompareTest : public test::DrawingTest {
protected:
    std::vector<std::string> Placed() {
        TModeRec mode = mode_init(drawing);
        // Scans all layers, so that no reference is missed because of the layer it lies on.
        mode_lyr(mode, Scan::AllLayers);
        std::vector<std::string> names;
        for (const TEntityRec& ent : Entities(mode)) {
            names.push_back(ent.kind == EntityKind::SymbolRef ? SymbolOf(ent)->name.str() : "line");
        }
        return names;
    }
};

TEST_F(SymbolCompareTest, ListsUnusedSymbolsAndReplacesOnlyReferencesOnUnlockedLayers) {
    const TSymbolRec door = test::MakeSymbol(drawing, "Door");
    test::MakeSymbol(drawing, "Window");
    test::MakeSymbol(drawing, "Spare");
    test::PlaceReference(door);
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {10, 0, 0}};
    ASSERT_TRUE(ent_add(line));
    const TLayerRec locked = *CreateLayer(drawing);
    // New entities go to the current layer. The second reference is placed there before the layer
    // is locked.
    Vars().layers.current = locked.addr;
    test::PlaceReference(door);
    ASSERT_TRUE(DbLockLayer(drawing, locked.addr));

    // The symbols come in the order they were made: Door is in use, Window and Spare are not.
    EXPECT_THAT(ListSymbolsForCompare(drawing),
                ElementsAre(Field(&ListedSymbol::unused, false), Field(&ListedSymbol::unused, true),
                            Field(&ListedSymbol::unused, true)));
    // The symbol is given as a file name in another case and still finds Door. The count is 1, as
    // the reference on the locked layer is passed over.
    EXPECT_EQ(ReplaceSymbolReferences(drawing, "door.zsm", "Window"), 1);
    EXPECT_THAT(Placed(), ElementsAre("Window", "line", "Door"));
}

}  // namespace
}  // namespace zk
