// A reduced copy, which a purge on closing also makes, pays for each entity once: 50,000 lines against 5,000.
#include <filesystem>

#include <fmt/format.h>

#include "fileio/crunch/reduced_copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/new_entity.h"
#include "ratios.h"
#include "run_folder.h"

namespace zk::bench {
namespace {

constexpr int LayerCount = 10;

// Milliseconds per line of a drawing whose lines lie on ten layers, copied whole into a work file.
double CopyPerEntity(int lines) {
    const FilePath file = RunFolder() / fmt::format("crunch-{}.qaf", lines);
    auto made = NewDrawing();
    const std::unique_ptr<Drawing> drawing = std::move(*made);
    drawing->SetPath(file);
    const ScopedDrawing current(*drawing);
    std::vector<lgl_addr> layers{LyrFirstAddr(*drawing)};
    while (static_cast<int>(layers.size()) < LayerCount) layers.push_back(CreateLayer(*drawing)->addr);
    for (int i = 0; i < lines; ++i) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{12.0 * (i % 500), 24.0 * (i / 500), 0}, {12.0 * (i % 500) + 6, 24.0 * (i / 500), 0}};
        (void)AddEntityToLayer(*drawing, line, GetEntityStyle(line), layers[static_cast<std::size_t>(i % LayerCount)]);
    }
    (void)UpdateDrawingFile(*drawing);
    const ReducedCopyOptions options = EverythingOf(*drawing);
    const double milliseconds = ColdCpuMilliseconds([&] { (void)BuildReducedCopy(*drawing, options); });
    return milliseconds / lines;
}

// Each copy starts from memory, so that the small drawing, just made, gains nothing from the caches that the large one
// has outgrown, and the median of many pairs counts, which a moment of another program's work cannot move.
void ReducedCopyPerEntity(benchmark::State& state) { TimeInPairs(state, 1.5, CopyPerEntity); }

BENCHMARK(ReducedCopyPerEntity)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
