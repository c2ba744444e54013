// The preview of an offset wall.
#include "arch/walls/offset_wall_drag.h"
#include "arch/objects/arch_object.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "display/output/picture_output.h"
#include "engine/support/command_test.h"
#include "geometry/box.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

class Strokes final : public OutputTarget {
public:
    void AddStroke(const Stroke& stroke) override { box.Grow(Box::Around({AtZ(stroke.from, 0), AtZ(stroke.to, 0)})); }

    Box box;
};

class OffsetWall : public CommandTest {
protected:
    OffsetWall() { RegisterArch(); }
};

// The default wall is 144 units wide, and centred on its points.
TEST_F(OffsetWall, ShowsTheSourceMovedThroughTheCursor) {
    const Segment line{{100, 300}, {700, 300}};
    const auto source = NewWall(*drawing, {.points = {line.from, line.to}});
    const OffsetWallDrag drag(line, *source);
    EXPECT_EQ(drag.Mode(), OffsetWallMode);

    Strokes strokes;
    {
        const Redirection redirection(drawing, strokes);
        drag.Draw({400, 500});
    }
    EXPECT_THAT(strokes.box, IsBox({100, 428}, {700, 572}, 5));  // the marks of its points stand out a little
}

}  // namespace
}  // namespace zk::test
