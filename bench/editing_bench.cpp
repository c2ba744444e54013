// The cost of one entity when a whole selection is edited on screen, with the journal recording.
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/selection/copy_batch.h"
#include "kernel/journal/journal.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "ratios.h"
#include "short_lines.h"

namespace zk::bench {
namespace {

constexpr double Pitch = 4;  // in pixels

// Each ends as a command does when it waits for input again.
void Perform(void (*action)()) {
    action();
    GetUndoBuf().PlaceStopPoint();
    RepairPicture(CurrentDrawing());
}

void Nothing() {}
void MoveAll() { TransformSelection(mode_init(), Translation({2, 2})); }
void CopyAll() { TransformSelection(mode_init(), Translation({2, 2}), true); }
void EraseAll() { EraseModeEntities(mode_init(), {.keepForRecall = false}); }
void Undo() { GetUndoBuf().Undo(); }

// Leaves room for copies of about half the drawing, so that a copy of all of it runs into the store's limit.
void FillStore() {
    TDrawingStore& store = CurrentDrawing().Store();
    const int blocksPerLine = EntBlockCount(InitEntity(EntityKind::Line));
    const int room = blocksPerLine * static_cast<int>(store.BlocksUsed() / blocksPerLine / 2);
    while (store.HasRoomFor(room + 1)) {
        if (!store.AllocBlock()) break;
    }
}

void Editing(benchmark::State& state, void (*before)(), void (*timed)()) {
    RegisterDisplay();
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(state, 1.5, [&](int count) {
        drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, count, Pitch);
        GetUndoBuf().PlaceStopPoint();
        Perform(before);
        return ColdCpuMilliseconds([timed] { Perform(timed); }) / count;
    });
}

BENCHMARK_CAPTURE(Editing, Move, Nothing, MoveAll)->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Editing, Copy, Nothing, CopyAll)->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Editing, CopyToLimit, FillStore, CopyAll)->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Editing, Erase, Nothing, EraseAll)->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Editing, UndoMove, MoveAll, Undo)->Apply(ManyPairsOfDrawings);
BENCHMARK_CAPTURE(Editing, UndoErase, EraseAll, Undo)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
