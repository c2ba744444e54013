/*
 * Checks the lifetimes around a Drawing: handles that outlast it, the objects it keeps by type,
 * and the current drawing under nested scopes.
 */
#include "kernel/records/drawing.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(Drawing, AHandleToAClosedDrawingLeadsNowhereEvenWhenItsSlotIsUsedAgain) {
    auto closed = std::make_unique<Drawing>();
    const Handle<Drawing> handle = *closed;
    EXPECT_EQ(handle.get(), closed.get());

    closed.reset();
    // Several new drawings give the freed slot a chance to be taken again.
    const std::vector<Drawing> later(8);
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, std::logic_error);
}

TEST(Drawing, ASlotOutlivesTheSlotsThatWereBuiltOnIt) {
    struct Table {
        int rows = 0;
    };
    struct Index {
        explicit Index(Drawing& drawing) : drawing(drawing) { drawing.Get<Table>().rows = 3; }
        // Index fetched Table while being built, so Table must be destroyed after it.
        ~Index() { EXPECT_EQ(drawing.Get<Table>().rows, 3); }
        Drawing& drawing;
    };
    Drawing first, second;
    first.Get<Index>();
    // Find creates nothing, and drawings share no slots.
    EXPECT_EQ(second.Find<Table>(), nullptr);
}

TEST(Drawing, AScopeGivesTheCurrentDrawingBack) {
    Drawing plan, scratch;
    const ScopedDrawing outer(plan);
    {
        const ScopedDrawing inner(scratch);
        EXPECT_EQ(&CurrentDrawing(), &scratch);
    }
    EXPECT_EQ(&CurrentDrawing(), &plan);
}

}  // namespace
}  // namespace zk
