// The marks that a wall generates in plan at the ends of its edges: a cross and the point's number at each of its
// points, a diamond where another wall splits an edge, and nothing where the chords of a curved segment meet.
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/support/command_test.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// To a millionth, which a number's place off its point is worked out within.
std::string Place(Point p) {
    const auto rounded = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };  // adding makes -0 plain 0
    return fmt::format("({} {})", rounded(p.x), rounded(p.y));
}

class WallMarks : public CommandTest {
protected:
    WallMarks() {
        RegisterArch();
        RegisterDisplay();
        ScreenOf(*drawing).Resize(400, 300);
    }

    // A wall along the x axis, bent up at its second point by a curve, and a wall that meets its first segment from
    // above; then each number and mark, as "text at (x y)" and "style at (x y)", in the order generated.
    std::vector<std::string> MarksOfTwoWalls() {
        EraseModeEntities(mode_init(*drawing), {.keepForRecall = false});
        EXPECT_TRUE(AddWall(*drawing, {.points = {{0, 0}, {1000, 0}, {1000, 1000}}, .bulges = {0, 0.4}}));
        EXPECT_TRUE(AddWall(*drawing, {.points = {{500, 500}, {500, 0}}}));
        RebuildChangedArches(*drawing);
        RedrawAll(*drawing);

        std::vector<std::string> marks;
        DrawPipe pipe = pipe_initview(*drawing);
        for (const TEntityRec& ent : Entities(mode_init(*drawing))) {
            ForEachWithTransform(ent, pipe, Representation::Both, {}, [&](TEntityRec& part, const TWalkContext&) {
                if (part.kind == EntityKind::Marker) {
                    marks.push_back(
                        fmt::format("{} at {}", static_cast<int>(part.marker.style), Place(part.marker.position)));
                } else if (part.kind == EntityKind::Text) {
                    marks.push_back(fmt::format("{} at {}", part.text.content.string, Place(part.text.position)));
                }
            });
        }
        return marks;
    }
};

// A number stands off its point towards the point before, or the second for the first, by the height of the numbers
// where the first segment is longer than twice that.
TEST_F(WallMarks, CrossAndNumberEachPointAndSetADiamondWhereAnotherWallSplitsAnEdge) {
    constexpr int Cross = static_cast<int>(MarkStyle::LargeCross);
    constexpr int Diamond = static_cast<int>(MarkStyle::LargeDiamond);
    constexpr int Plain = 100;
    struct Case {
        bool hideNumbers;
        bool plainMarks;
        std::vector<std::string> marks;
    };
    const std::vector<Case> cases{
        {false,
         false,
         {"1 at (128 0)", fmt::format("{} at (0 0)", Cross), fmt::format("{} at (500 0)", Diamond), "2 at (872 0)",
          fmt::format("{} at (1000 0)", Cross), "3 at (1000 872)", fmt::format("{} at (1000 1000)", Cross),
          "1 at (500 372)", fmt::format("{} at (500 500)", Cross), "2 at (500 128)",
          fmt::format("{} at (500 0)", Cross)}},
        {true,
         false,
         {fmt::format("{} at (0 0)", Cross), fmt::format("{} at (500 0)", Diamond),
          fmt::format("{} at (1000 0)", Cross), fmt::format("{} at (1000 1000)", Cross),
          fmt::format("{} at (500 500)", Cross), fmt::format("{} at (500 0)", Cross)}},
        {false,
         true,
         {fmt::format("{} at (0 0)", Plain), fmt::format("{} at (500 0)", Plain), fmt::format("{} at (1000 0)", Plain),
          fmt::format("{} at (1000 1000)", Plain), fmt::format("{} at (500 500)", Plain),
          fmt::format("{} at (500 0)", Plain)}},
    };
    for (const Case& c : cases) {
        drawing->Vars().walls.hideVertexNumbers = c.hideNumbers;
        drawing->Vars().walls.plainVertexMarks = c.plainMarks;
        EXPECT_EQ(MarksOfTwoWalls(), c.marks) << c.hideNumbers << c.plainMarks;
    }
}

}  // namespace
}  // namespace zk::test
