#include "display/list/display_list.h"

#include <gmock/gmock.h>

#include "kernel/model/views/view.h"

namespace zk {
namespace {

// What the list keeps is drawn fine enough for a zoom in up to its reach; beyond that it is drawn anew.
TEST(DisplayList, ServesAViewUntilItIsZoomedInBeyondItsReach) {
    ZKDispList list;
    View view;
    view.pixelSize = 10;
    EXPECT_FALSE(list.IsCompleteFor(view));
    list.MarkComplete(view);

    for (const auto& [pixelSize, served] :
         {std::pair{10.0, true}, {100.0, true}, {10 / DisplayListReach, true}, {9 / DisplayListReach, false}}) {
        view.pixelSize = pixelSize;
        EXPECT_EQ(list.IsCompleteFor(view), served) << pixelSize;
    }
    view.pixelSize = 10;
    view.projection = ProjectionKind::Perspective;
    EXPECT_FALSE(list.IsCompleteFor(view));
}

}  // namespace
}  // namespace zk
