/*
 * Checks by a symbol's entity count that reloading from the symbols folder passes over it while
 * its only reference lies on a locked layer, and rereads it once that layer is unlocked.
 */
#include <gmock/gmock.h>

#include "base/settings/paths.h"
#include "engine/support/command_test.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "support/symbol_fixture.h"
#include "symbols/browser/browser_actions.h"

namespace zk {
namespace {

// A drawing whose symbol "Desk" has one entity, while its file in the symbols folder has three.
class ReloadingSymbols : public test::CommandTest {
protected:
    ReloadingSymbols() {
        {
            test::TestDrawing library;
            const TSymbolRec desk = test::MakeSymbol(*library, "Desk", {{"NAME", "desk"}, {"SIZE", "160"}});
            EXPECT_EQ(WriteSymbolFile(desk, GetPathDir(PathEntry::Symbols, CreateFolder::Yes) / "Desk.zsy"),
                      WriteOutcome::Written);
        }
        // The library drawing is gone by now. The reference must go into the fixture's own
        // drawing, since that is the one the test reloads.
        ScopedDrawing current(*drawing);
        reference_ = test::PlaceReference(test::MakeSymbol(*drawing, "Desk"));
    }

    int DeskEntities() { return FindSymbolByName(*drawing, "Desk")->entCount; }

    TEntityRec reference_;
};

TEST_F(ReloadingSymbols, ReadsTheSymbolsThatReferencesOnUnlockedLayersUse) {
    ASSERT_EQ(DeskEntities(), 1);
    ASSERT_TRUE(DbLockLayer(*drawing, reference_.layer));
    // A result of 0 with the count still at 1 shows that the three entities of the file were not
    // read.
    EXPECT_EQ(ReloadSymbols(*drawing, ReloadScope::AllLayers), 0);
    EXPECT_EQ(DeskEntities(), 1);

    ASSERT_TRUE(DbUnlockLayer(*drawing, reference_.layer));
    EXPECT_EQ(ReloadSymbols(*drawing, ReloadScope::AllLayers), 1);
    EXPECT_EQ(DeskEntities(), 3);
}

}  // namespace
}  // namespace zk
