// Binding an xref onto the layers of its host pays for each of its entities once: 50,000 lines against 5,000.
#include <filesystem>

#include "display/register.h"
#include "kernel/journal/journal.h"
#include "layers/xrefs/binding.h"
#include "ratios.h"
#include "referenced_plan.h"

namespace zk::bench {
namespace {

FilePath PlanFile(int lines) { return ReferencedPlanFile("xref", lines); }

// Milliseconds per entity of the referenced drawing. The bind is taken back afterwards.
double BindPerEntity(Drawing& host, int lines) {
    const ScopedDrawing current(host);
    TEntityRec xref = PlaceLoadedXRef(PlanFile(lines));
    GetUndoBuf().PlaceStopPoint();
    const double milliseconds = CpuMilliseconds([&] { (void)BindXRef(xref, {}); });
    GetUndoBuf().PlaceStopPoint();
    GetUndoBuf().Undo();
    if (auto left = ent_get(xref.addr)) ent_del(*left);
    GetUndoBuf().PlaceStopPoint();
    return milliseconds / lines;
}

void BindXRefPerEntity(benchmark::State& state) {
    RegisterDisplay();
    WriteReferencedPlan(PlanFile(SmallDrawing), SmallDrawing);
    WriteReferencedPlan(PlanFile(LargeDrawing), LargeDrawing);
    const std::unique_ptr<Drawing> host = std::move(*NewDrawing());
    {
        const ScopedDrawing current(*host);
        GetUndoBuf().PlaceStopPoint();
    }
    TimeInPairs(state, 1.5, [&](int lines) { return BindPerEntity(*host, lines); });
    std::filesystem::remove(PlanFile(SmallDrawing));
    std::filesystem::remove(PlanFile(LargeDrawing));
}

BENCHMARK(BindXRefPerEntity)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
