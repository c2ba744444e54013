// Works the 3D edits on polygons and plain lines, in plan and in a parallel view that looks along y.
#pragma once

#include <numbers>

#include "edit2d/register.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/views/view.h"
#include "model3d/edit/register.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {

class Edit3dTest : public CommandTest {
protected:
    Edit3dTest() {
        RegisterEdit2d();
        RegisterModel3dEdits();
        Vars().input.ortho = false;
        Vars().selection.allLayers = true;
    }

    // A square of side 20 in plan, with its first corner here.
    TEntityRec Square(Point corner, lgl_addr layer = {}) {
        TEntityRec square = InitEntity(EntityKind::Polygon);
        square.polygon.count = 4;
        square.polygon.vertices = {corner, corner + Point{20, 0}, corner + Point{20, 20}, corner + Point{0, 20}};
        EXPECT_TRUE(ent_add(square));
        if (layer) {
            square.layer = layer;
            EXPECT_TRUE(ent_update(square));
        }
        return square;
    }

    TEntityRec Line(Point start) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {start, start + Point{20, 0}};
        EXPECT_TRUE(ent_add(line));
        return line;
    }

    // Seen from the front: the view's y is the drawing's z, and its z the drawing's -y.
    void LookFromTheFront() {
        Vars().view.projection = ProjectionKind::Parallel;
        CurrentMatrices(drawing).full = setrotate(-std::numbers::pi / 2, Axis::X);
        CurrentMatrices(drawing).entity = CurrentMatrices(drawing).full;
        CurrentMatrices(drawing).inverse = setrotate(std::numbers::pi / 2, Axis::X);
    }

    void Begin(StateId command) {
        Run([command] { return AskPoint(Menu().On(Key::F1, [command] { return Next::Start(command); }), {}, {}); });
        Press(Key::F1);
    }

    void SelectAll() {
        Press(Key::F3);
        Pick({-500, -500});
        Pick({1000, 700});
    }

    // The first vertex of each polygon, the start of each line, in drawing order.
    std::vector<Point> Firsts() const {
        std::vector<Point> firsts;
        for (const TEntityRec& ent : AllEntities()) {
            firsts.push_back(ent.kind == EntityKind::Polygon ? ent.polygon.vertices[0] : ent.line.from);
        }
        return firsts;
    }

    static constexpr double Foot = 384;  // what a typed 1 means

    FreshProfile profile;
};

}  // namespace zk::test
