// A command test for the modelling tools: the features they start are registered, ortho is off, and the base and top
// heights are 10 and 100.
#pragma once

#include <vector>

#include "arch/register.h"
#include "engine/support/command_test.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/register.h"
#include "tools2d/register.h"

namespace zk::test {

class ModelToolTest : public CommandTest {
protected:
    ModelToolTest() {
        RegisterArch();
        RegisterTools2d();
        RegisterModel3d();
        Vars().input.ortho = false;
        Vars().z = {.base = 10, .height = 100};
    }

    void Begin(StateId state) {
        Run([state] { return Next::Start(state); });
    }

    static std::vector<Point> Corners(const TEntityRec& ent) {
        return {ent.polygon.vertices.begin(), ent.polygon.vertices.begin() + ent.polygon.count};
    }
};

}  // namespace zk::test
