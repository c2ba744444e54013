// What a 3D move or copy costs for each entity of a selection, whatever the size of the drawing.
#include "display/register.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "model3d/edit/edit_matrix.h"
#include "ratios.h"

namespace zk::bench {
namespace {

// Slabs in rows, each 40 units square and 20 thick.
void FillWithSlabs(int count) {
    constexpr int PerRow = 200;
    for (int n = 0; n < count; ++n) {
        const Point corner{(n % PerRow) * 48.0, (n / PerRow) * 48.0, 0};
        TEntityRec slab = InitEntity(EntityKind::Slab);
        slab.polygon.slab = true;
        slab.polygon.count = 4;
        slab.polygon.vertices = {corner, corner + Point{40, 0}, corner + Point{40, 40}, corner + Point{0, 40}};
        slab.polygon.reference = corner + Point{0, 0, 20};
        ent_add(slab);
    }
}

void Edit3d(benchmark::State& state, bool andCopy) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithSlabs(count);
        GetUndoBuf().PlaceStopPoint();
        const zk::Edit3d edit{.matrices = {settran({10, 20, 30})}, .plain = MoveByMatrix, .andCopy = andCopy};
        const double ms = CpuMilliseconds([&] {
            static_cast<void>(ApplyEditMatrix(mode_init(), edit));
            GetUndoBuf().PlaceStopPoint();
        });
        return ms / count;
    });
}

// Over three pairs the same program's move moved from 0.97 to 1.16, as a busy moment took one of them.
BENCHMARK_CAPTURE(Edit3d, MovePerEntity, false)->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Edit3d, CopyPerEntity, true)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
