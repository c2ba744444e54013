// What the 2D editing tools cost: a mirror or an enlargement for each entity of a selection, and a stretch by a small
// window whatever the size of the drawing.
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "edit2d/stretch.h"
#include "engine/selection/copy_batch.h"
#include "kernel/derived/transforms/mirror.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "short_lines.h"

namespace zk::bench {
namespace {

void Perform(const auto& action) {
    action();
    GetUndoBuf().PlaceStopPoint();
    RepairPicture(CurrentDrawing());
}

void Nothing() {}

// In milliseconds; `before` is not timed.
struct Edit {
    double pitch;    // 4 puts every line in view; 48 is as far apart as the lines of a plan
    bool perEntity;  // or for the whole action
    void (*before)();
    void (*timed)();
};

void Edit2d(benchmark::State& state, Edit edit) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, edit.pitch);
        GetUndoBuf().PlaceStopPoint();
        Perform(edit.before);
        return ColdCpuMilliseconds([&] { Perform(edit.timed); }) / (edit.perEntity ? count : 1);
    });
}

void MirrorAll() {
    const MirrorSetup setup = SetupMirror({{0, 0}, {100, 100}}, true);
    TransformSelection(mode_init(), [setup](TEntityRec& ent) { MirrorEntity(ent, setup); });
}

void EnlargeAll() { TransformSelection(mode_init(), Enlargement({100, 100}, {2, 3, 1})); }

// A few lines of the first rows, which every size of drawing has, stretched to the right and back, area after area
// with one vector as the command goes on. One stretch alone takes a fraction of a millisecond, less than the processor
// clock can tell apart from a busy moment.
constexpr int StretchesInARun = 50;

void StretchSmallWindow() {
    for (int i = 0; i < StretchesInARun / 2; ++i) {
        StretchAll(StretchArea::InBox({1200, 100}, {1300, 200}), {20, 0, 0}, false);
        StretchAll(StretchArea::InBox({1200, 100}, {1320, 200}), {-20, 0, 0}, false);
    }
}

// The first search of the display list sorts it, as the first click in a drawing would.
void StretchNothing() { StretchAll(StretchArea::InBox({-300, -300}, {-200, -200}), {20, 0, 0}, false); }

BENCHMARK_CAPTURE(Edit2d, MirrorPerEntity, Edit{4, true, Nothing, MirrorAll})->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Edit2d, EnlargePerEntity, Edit{4, true, Nothing, EnlargeAll})->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Edit2d, StretchSmallWindow, Edit{48, false, StretchNothing, StretchSmallWindow})
    ->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
