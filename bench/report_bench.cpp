// What the report forms and the drawing memo cost for each symbol or layer, which should not grow with their number.
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "fileio/memo/memo.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbols.h"
#include "ratios.h"
#include "symbols/reports/report_form.h"
#include "symbols/reports/report_session.h"

namespace zk::bench {
namespace {

// Each benchmark hands TimeInPairs a function that builds its input for a given count, times only
// the work on it and returns the milliseconds divided by that count. The plain report runs on
// symbols held in memory, while the window and memo benchmarks fill a new drawing and make it
// current first. Both report benchmarks use the form in DoorForm, one passing its lines directly
// and the other through a file. The line totals go to DoNotOptimize, so that the compiler cannot
// drop the timed work.
constexpr double Limit = 1.5;
// MemoPerLayer takes these two sizes as numbers of layers.
constexpr int FewSymbols = 100;
constexpr int ManySymbols = 1'000;
constexpr int Repeats = 20;

// The names and prices all differ, while reference counts cycle through 1 to 7 and widths through
// 30 to 35. For n = 10 this gives DOOR10 with 4 references, width 34 and price 130.5.
std::vector<ReportSymbol> DoorSymbols(int count) {
    std::vector<ReportSymbol> symbols;
    for (int n = 0; n < count; ++n) {
        symbols.push_back(
            {.name = "DOOR" + std::to_string(n),
             .refCount = 1 + n % 7,
             .attributes = {{"WIDTH", 30 + n % 6}, {"PRICE", 120.5 + n}, {"MAKER", std::string("Acme")}}});
    }
    return symbols;
}

// The letter after each @ names the definition below that fills the field, so a new field needs
// both. T=C*P makes 522 of 4 references at 130.5.
const std::vector<std::string> DoorForm = {"Doors",
                                           "*",
                                           "@NNNNNNNN @WWWW @CCC @PPPPPPPPP @TTTTTTTTTT",
                                           "*",
                                           "Total          @SSSSSSSSSSSSSS",
                                           "-",
                                           "N=<MAKER>",
                                           "W=<WIDTH>",
                                           "C=<#>",
                                           "P=<PRICE>",
                                           "T=C*P",
                                           "S=[T]"};

// Each side starts from memory, and the median of many pairs counts: the few symbols, just made, would otherwise still
// lie in the caches, and a moment of another program's work moves a pair by more than the margin.
void ReportPerSymbol(benchmark::State& state) {
    TimeInPairs(
        state, Limit,
        [](int count) {
            const std::vector<ReportSymbol> symbols = DoorSymbols(count);
            std::size_t lines = 0;
            const double ms = ColdCpuMilliseconds([&] {
                for (int i = 0; i < Repeats; ++i) lines += RunReport(DoorForm, symbols).size();
            });
            benchmark::DoNotOptimize(lines);
            // The time covers all the repeats and is divided by the count alone; both sizes repeat
            // equally, so their ratio is unaffected.
            return ms / count;
        },
        FewSymbols, ManySymbols);
}

// The report window's work in a drawing: counting the references, listing the symbols and reporting on all of them.
void ReportWindowPerSymbol(benchmark::State& state) {
    std::string form;
    for (const std::string& line : DoorForm) form += line + "\n";
    // Without the form file nothing is timed, as the function returns before the first pair.
    if (!WriteFile(GetPathDir(PathEntry::ReportForms, CreateFolder::Yes) / "bench-doors.frm", form)) return;
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, Limit,
        [&](int count) {
            drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            for (int n = 0; n < count; ++n) {
                TSymbolRec symbol = *AddSymbolToDrawing(*drawing, "DOOR" + std::to_string(n));
                (void)AddAtrToChain(symbol, TextAttrib("MAKER", "Acme"));
                (void)AddAtrToChain(symbol, IntegerAttrib("WIDTH", 30 + n % 6));
                (void)AddAtrToChain(symbol, RealAttrib("PRICE", 120.5 + n));
                // The attributes are chained to this local copy of the symbol's record, so the
                // update has to come after them.
                sym_update(symbol);
                // The reference needs the address of its symbol, which must therefore exist first.
                // Each symbol gets exactly one.
                TEntityRec reference = InitEntity(EntityKind::SymbolRef);
                reference.symbolRef.name = symbol.name;
                reference.symbolRef.symbol = symbol.addr;
                (void)ent_add(reference);
            }
            std::size_t lines = 0;
            // Opening the session is timed along with the run, but filling the drawing is not.
            const double ms = CpuMilliseconds([&] {
                ReportSession session(*drawing);
                session.CheckAll(true);
                session.Run();
                lines += session.Lines().size();
            });
            benchmark::DoNotOptimize(lines);
            return ms / count;
        },
        FewSymbols, ManySymbols);
}

void MemoPerLayer(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    TimeInPairs(
        state, Limit,
        [&](int count) {
            drawing = std::move(*NewDrawing());
            const ScopedDrawing current(*drawing);
            // Counting starts at 1 because a new drawing already has its first layer: 99 more make
            // 100.
            for (int n = 1; n < count; ++n) (void)CreateLayer(*drawing);
            std::size_t lines = 0;
            const double ms = CpuMilliseconds([&] {
                for (int i = 0; i < Repeats; ++i) lines += DrawingMemoLines(*drawing, {}, {}).size();
            });
            benchmark::DoNotOptimize(lines);
            return ms / count;
        },
        FewSymbols, ManySymbols);
}

BENCHMARK(ReportPerSymbol)->Apply(ManyPairsOfDrawings);
BENCHMARK(ReportWindowPerSymbol)->Apply(WholeDrawings);
BENCHMARK(MemoPerLayer)->Apply(ManyPairsOfDrawings);

}  // namespace
}  // namespace zk::bench
