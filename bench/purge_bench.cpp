// A purge, as a drawing is saved on closing with every switch on, pays for each entity once: 50,000 against 5,000,
// with the same symbols, half of them used, and layers left empty.
#include <filesystem>

#include <fmt/format.h>

#include "fileio/crunch/reduced_copy.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/new_entity.h"
#include "ratios.h"
#include "run_folder.h"
#include "symbols/create/create_symbol.h"

namespace zk::bench {
namespace {

// Builds a drawing of the asked size, saves it, then times one reduced copy of it that drops what
// is unused. The symbols are made first, since the references need their names and addresses, then
// the layers, then the entities. Building and saving stay untimed, and the time is divided by the
// entity count, so a cost that grows in step with the drawing gives the same figure at both sizes.
constexpr int LayerCount = 10;
constexpr int EmptyLayers = 5;
constexpr int SymbolCount = 20;
constexpr int EntitiesPerReference = 100;

void AddLine(Drawing& drawing, int i, lgl_addr layer) {
    TEntityRec line = InitEntity(EntityKind::Line);
    // Rows of 500 lines, each 6 long with a gap of 6: number 1,234 starts at x = 12 * 234 = 2,808
    // and y = 24 * 2 = 48.
    line.line = {{12.0 * (i % 500), 24.0 * (i / 500), 0}, {12.0 * (i % 500) + 6, 24.0 * (i / 500), 0}};
    (void)AddEntityToLayer(drawing, line, GetEntityStyle(line), layer);
}

// Milliseconds per entity of purging a drawing of lines and references to every other symbol.
double PurgePerEntity(int entities) {
    const FilePath file = RunFolder() / fmt::format("purge-{}.qaf", entities);
    auto made = NewDrawing();
    const std::unique_ptr<Drawing> drawing = std::move(*made);
    drawing->SetPath(file);
    const ScopedDrawing current(*drawing);
    std::vector<TSymbolRec> symbols;
    for (int n = 0; n < SymbolCount; ++n) {
        for (int i = 0; i < 4; ++i) AddLine(*drawing, i, LyrFirstAddr(*drawing));
        TModeRec all = mode_init(*drawing);
        mode_lyr(all, Scan::AllLayers);
        // Deleting the sources empties the drawing again, so that the next scan of all layers
        // finds only the four lines of the next symbol.
        symbols.push_back(*CreateSymbolFromEntities(all, {}, fmt::format("Part{}", n), {.deleteSources = true}));
    }
    std::vector<lgl_addr> layers{LyrFirstAddr(*drawing)};
    while (static_cast<int>(layers.size()) < LayerCount + EmptyLayers) layers.push_back(CreateLayer(*drawing)->addr);
    for (int i = 0; i < entities; ++i) {
        // The remainder stays below ten, so the last five layers get nothing. References fall on
        // multiples of 100 and thus all go to the first layer.
        const lgl_addr layer = layers[static_cast<std::size_t>(i % LayerCount)];
        if (i % EntitiesPerReference != 0) {
            AddLine(*drawing, i, layer);
            continue;
        }
        // Only even places are used: entity 1,300 is reference 13, and 2 * (13 % 10) picks symbol
        // 6.
        const TSymbolRec& used = symbols[static_cast<std::size_t>(2 * (i / EntitiesPerReference % (SymbolCount / 2)))];
        TEntityRec reference = InitEntity(EntityKind::SymbolRef);
        reference.symbolRef.name = used.name;
        reference.symbolRef.symbol = used.addr;
        reference.matrix = settran({12.0 * (i % 500), 24.0 * (i / 500), 0});
        (void)AddEntityToLayer(*drawing, reference, GetEntityStyle(reference), layer);
    }
    (void)UpdateDrawingFile(*drawing);
    ReducedCopyOptions options = EverythingOf(*drawing);
    options.drop = {.symbols = true,
                    .lineTypes = true,
                    .emptyLayers = true,
                    .hatchPatterns = true,
                    .styles = true,
                    .materials = true};
    // Closing the copy's store counts as part of the purge.
    const double milliseconds = CpuMilliseconds([&] {
        auto purged = BuildReducedCopy(*drawing, options);
        if (purged) (void)(*purged)->CloseStore();
    });
    return milliseconds / entities;
}

void PurgeOnClosingPerEntity(benchmark::State& state) { TimeInPairs(state, 1.5, PurgePerEntity); }

BENCHMARK(PurgeOnClosingPerEntity)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
