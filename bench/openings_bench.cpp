// The cost of putting a door into one wall of a plan of 2,000 walls, in times its cost in a plan of 200: it should
// not grow with the plan.
#include <optional>
#include <utility>

#include "arch/objects/arch_object.h"
#include "arch/openings/door.h"
#include "arch/openings/opening.h"
#include "arch/register.h"
#include "arch/walls/new_wall.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "wall_plan.h"

namespace zk::bench {
namespace {

// In the first room's wall along x, as the door command places it.
TEntityRec AddDoor(Drawing& drawing) {
    TZKDoor door(ObjectOrigin{drawing, EntityKind::Door});
    door.Record() = {.placed = 1, .inWall = 1, .bySill = 1, .open2d = 90};
    door.AddPoint({Room / 3, 0});
    door.AddPoint({Room / 2, -WallInch});
    TEntityRec ent = DbInitEntity(drawing, EntityKind::Door, door);
    ent_add(ent);
    ent_draw_dl(ent, DrawMode::Draw);
    RebuildChangedArches(drawing);
    StoreRefittedOpenings(drawing);
    GetUndoBuf().PlaceStopPoint();
    return ent;
}

// A door in each plan by turns, each taken out again untimed.
void AddingADoor(benchmark::State& state) {
    RegisterDisplay();
    RegisterArch();
    const std::unique_ptr<Drawing> few = ShownWallPlan(FewWalls), many = ShownWallPlan(ManyWalls);
    BestTime inFew, inMany;
    for ([[maybe_unused]] const auto round : state) {
        for (const auto& [drawing, time] : {std::pair{few.get(), &inFew}, {many.get(), &inMany}}) {
            const ScopedDrawing current(*drawing);
            std::optional<TEntityRec> door;
            time->Take([&] { door = AddDoor(*drawing); });
            const auto* opening = AsOpening(ObjectOf(*door));
            if (!opening || !opening->IsAssociated()) state.SkipWithError("The door did not go into its wall.");
            GetUndoBuf().Undo();
            RebuildChangedArches(*drawing);
        }
    }
    ReportRatio(state, inMany.Milliseconds(), inFew.Milliseconds(), 2);
}

BENCHMARK(AddingADoor)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
