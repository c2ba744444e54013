// A command test that looks at the drawing's walls.
#pragma once

#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/walls/wall.h"
#include "engine/support/command_test.h"

namespace zk::test {

class WallCommandTest : public CommandTest {
protected:
    // In the order of a plain walk.
    std::vector<TEntityRec> Walls() const {
        std::vector<TEntityRec> walls;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Wall) walls.push_back(ent);
        }
        return walls;
    }

    static std::vector<Point> PointsOfWall(const TEntityRec& ent) {
        std::vector<Point> points;
        const TZDRKPointList& list = WallOf(ent)->Points();
        for (int i = 0; i < list.Count(); ++i) points.push_back(list.GetPoint(i));
        return points;
    }
};

}  // namespace zk::test
