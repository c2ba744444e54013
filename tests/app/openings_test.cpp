// Doors and windows put into walls with their commands, and what becomes of the wall when they are edited.
#include <gmock/gmock.h>

#include <filesystem>

#include "arch/openings/opening.h"
#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "driver/driver.h"
#include "engine/input/feed.h"
#include "kernel/objects/object_walk.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// A stretch along a wall's face, in inches.
struct Stretch {
    double from, to;
    bool operator==(const Stretch&) const = default;
};

void PrintTo(const Stretch& s, std::ostream* out) { *out << '[' << s.from << ", " << s.to << ']'; }

constexpr double Inch = 32;
constexpr double Face = 2.25;  // a wall of the default style lies this far to either side of its reference line

class Openings : public Test {
protected:
    Openings() {
        Vars().input.ortho = false;
        Vars().selection.aperture = 5;
    }

    static TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

    // Along x or along y, from and to points in inches.
    TEntityRec Wall(Inches from, Inches to) {
        const auto wall = AddWall(CurrentDrawing(), {.points = {from.InUnits(), to.InUnits()}});
        EXPECT_TRUE(wall);
        ent_draw_dl(*wall, DrawMode::Draw);
        app.Settle();
        return *wall;
    }

    Driver& Start(ToolCode code) {
        PostCommand(code);
        return app.Settle();
    }

    std::vector<TEntityRec> OfKind(EntityKind kind) const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : app.Entities()) {
            if (ent.kind == kind) found.push_back(ent);
        }
        return found;
    }

    // What the plan shows of the wall along the line at `across` inches from the x axis, as stretches of x.
    std::vector<Stretch> PlanAlongX(const TEntityRec& wall, double across) const {
        return PlanAlong(
            wall, across, [](Point p) { return p.x; }, [](Point p) { return p.y; });
    }
    std::vector<Stretch> PlanAlongY(const TEntityRec& wall, double across) const {
        return PlanAlong(
            wall, across, [](Point p) { return p.y; }, [](Point p) { return p.x; });
    }

    std::vector<Stretch> PlanAlong(const TEntityRec& wall, double across, double (*along)(Point),
                                   double (*beside)(Point)) const {
        std::vector<Stretch> stretches;
        DrawPipe pipe;
        WalkGeometry({.owner = wall, .pipe = pipe, .in3d = false}, [&](TEntityRec& ent, const TWalkContext&) {
            if (ent.kind != EntityKind::Line) return;
            const Point a = ent.line.from / Inch, b = ent.line.to / Inch;
            if (std::abs(beside(a) - across) > 1e-6 || std::abs(beside(b) - across) > 1e-6) return;
            const double from = std::min(along(a), along(b)), to = std::max(along(a), along(b));
            stretches.push_back({std::round(from * 1000) / 1000, std::round(to * 1000) / 1000});
        });
        std::ranges::sort(stretches, {}, &Stretch::from);
        std::vector<Stretch> merged;
        for (const Stretch& s : stretches) {
            if (!merged.empty() && s.from <= merged.back().to + 1e-6) {
                merged.back().to = std::max(merged.back().to, s.to);
            } else {
                merged.push_back(s);
            }
        }
        return merged;
    }

    Driver app;
};

// The default door is 36 inches wide, with jambs of 1 inch beside it that the wall's lines stop short of.
TEST_F(Openings, ADoorCutsItsWallAndTheGapClosesWhenItGoes) {
    Wall({0, 0}, {200, 0});
    Start(ToolCode::DoorObject).Pick({50, 1}).Pick({70, -10}).Key("Shift+F10");
    ASSERT_THAT(OfKind(EntityKind::Door), SizeIs(1));
    const std::vector<Stretch> cut{{0, 49}, {87, 200}};
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(cut));
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], -Face), ElementsAreArray(cut));

    app.Undo();
    EXPECT_THAT(OfKind(EntityKind::Door), IsEmpty());
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAre(Stretch{0, 200}));

    app.Redo();
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], Face), ElementsAreArray(cut));

    app.Press("Erase").Key("F3").Pick({40, -20}).Pick({100, 20});
    app.Key("Shift+F10");
    EXPECT_THAT(OfKind(EntityKind::Door), IsEmpty());
    EXPECT_THAT(PlanAlongX(OfKind(EntityKind::Wall)[0], -Face), ElementsAre(Stretch{0, 200}));
}

}  // namespace
}  // namespace zk::test
