// A command test that looks at the drawing's walls.
#pragma once

#include <vector>

#include "arch/objects/arch_object.h"
#include "arch/styles/wall_style.h"
#include "arch/walls/wall.h"
#include "engine/support/command_test.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"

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

public:  // for tables of cases too
    // The style that new wall objects take, made if the drawing has none of that name yet.
    static TWallStyleObj& CurrentWallStyle() {
        std::string name = CurrentDrawing().Vars().walls.style;
        return dynamic_cast<TWallStyleObj&>(Styles(CurrentDrawing()).List(EntityKind::Wall).GetOrAddStyle(name));
    }

    // Faces of two looks: a wall of the style no longer looks the same from both sides, so its side is asked.
    static void GiveFacesTwoLooks() {
        TWallStyleObj& style = CurrentWallStyle();
        style.LineAt(1).inherit = false;
        style.LineAt(1).look.colour = 3;
    }
};

}  // namespace zk::test
