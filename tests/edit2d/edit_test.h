// Works the editing commands on short level lines, each of which is known by where it starts.
#pragma once

#include "edit2d/edit_settings.h"
#include "edit2d/register.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {

class EditTest : public CommandTest {
protected:
    EditTest() {
        RegisterEdit2d();
        TheEditSwitches() = {};
        Vars().input.ortho = false;
        Vars().selection.allLayers = true;
    }

    TEntityRec Line(Point start, lgl_addr layer = {}) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {start, start + Point{20, 0}};
        ent_add(line);
        if (layer) line.layer = layer, ent_update(line);
        return line;
    }

    // From a root that waits for a point, and to which the command returns.
    void Begin(StateId command) {
        Run([command] { return AskPoint(Menu().On(Key::F1, [command] { return Next::Start(command); }), {}, {}); });
        Press(Key::F1);
    }

    void Picks(std::initializer_list<Point> points) {
        for (const Point p : points) Pick(p);
    }

    void SelectArea(Point corner, Point opposite) {
        Press(Key::F3);
        Picks({corner, opposite});
    }

    void SelectAll() { SelectArea({5, 5}, {1000, 700}); }

    // In drawing order, and rounded to whole units.
    std::vector<Point> Starts() const {
        std::vector<Point> starts;
        for (const TEntityRec& ent : AllEntities()) {
            const Point p = ent.line.from;
            starts.push_back({std::round(p.x), std::round(p.y), std::round(p.z)});
        }
        return starts;
    }

    static std::vector<Point> At(std::initializer_list<Point> starts) { return starts; }

    FreshProfile profile;
};

}  // namespace zk::test
