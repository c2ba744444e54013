// Pasting a plan from the clipboard against regenerating the same entities. A paste reads each layer once, adds each
// entity once and journals them all as one record: 11 to 13 regenerates of what it pasted. With a record and a redraw
// for each entity it took 23 to 25; the limit lies between the two.
#include "display/list/display_list.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_files.h"
#include "ratios.h"
#include "short_lines.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/insert/insert_symbol.h"

namespace zk::bench {
namespace {

constexpr int Pasted = SmallDrawing;

// The clip file of a drawing of short lines, all of them selected and copied.
FilePath CopiedPlan() {
    std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
    const ScopedDrawing current(*drawing);
    FillWithShortLines(*drawing, Pasted, 4);
    TModeRec everything = mode_init(*drawing);
    mode_lyr(everything, Scan::AllLayers);
    for (TEntityRec ent : Entities(everything)) (void)ssAdd(SelectionSet::Highlight, ent);
    TModeRec selection = mode_init(*drawing);
    mode_ss(selection, SelectionSet::Highlight);
    return CopyToClipFile(selection, {})->file;
}

// The two take turns, and the fastest round of each counts.
void PasteAgainstRegenerate(benchmark::State& state) {
    RegisterDisplay();
    const FilePath file = CopiedPlan();
    Result<SymbolFile> read = LoadSymbolFile(file, SymbolFileKind::Clipboard);
    std::unique_ptr<Drawing> clip = std::move(*NewDrawing());
    const TSymbolRec symbol = *CopySymbolToDrawing(read->symbol, *clip);

    double pasting = INFINITY, regenerating = INFINITY;
    for ([[maybe_unused]] const auto round : state) {
        std::unique_ptr<Drawing> drawing = std::move(*NewDrawing());
        const ScopedDrawing current(*drawing);
        FillWithShortLines(*drawing, 0, 4);
        GetUndoBuf().PlaceStopPoint();
        pasting = std::min(pasting, CpuMilliseconds([&] {
                               (void)InsertSymbol(symbol, {.paste = true});
                               GetUndoBuf().PlaceStopPoint();
                               RepairPicture(*drawing);
                           }));
        // One regenerate is short; the mean of several is steadier.
        constexpr int Regenerates = 10;
        regenerating = std::min(regenerating, CpuMilliseconds([&] {
                                                  for (int n = 0; n < Regenerates; ++n) {
                                                      DisplayListOf(*drawing).Clear();
                                                      ScreenOf(*drawing).ClearViewArea();
                                                      RegenView(*drawing);
                                                  }
                                              }) / Regenerates);
    }
    state.counters["entities"] = Pasted;
    ReportRatio(state, pasting, regenerating, 18);
}

BENCHMARK(PasteAgainstRegenerate)->Iterations(9)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zk::bench
