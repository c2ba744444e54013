// The reference manager's Apply pays for each entity of the references that it refreshes once: a reference of 50,000
// lines against one of 5,000. Binding has a figure of its own.
#include <filesystem>

#include "display/register.h"
#include "kernel/journal/journal.h"
#include "layers/xrefs/xref_manager.h"
#include "ratios.h"
#include "referenced_plan.h"

namespace zk::bench {
namespace {

FilePath ReferencedFile(int lines) { return ReferencedPlanFile("xref-manager", lines); }

// Milliseconds per entity of the referenced drawing, for an Apply that refreshes the reference from its file. The
// Apply is taken back afterwards, as the user's Edit > Undo would.
double ApplyPerEntity(Drawing& host, int lines) {
    const ScopedDrawing current(host);
    const TEntityRec xref = PlaceLoadedXRef(ReferencedFile(lines));
    GetUndoBuf().PlaceStopPoint();

    XRefManagerModel manager(host, xref.addr);
    const std::vector<int> chosen{*manager.Preselected()};
    manager.Move(XRefList::XRefs, chosen, XRefList::Refresh);
    const double milliseconds = CpuMilliseconds([&] { manager.Apply(); });
    GetUndoBuf().PlaceStopPoint();
    GetUndoBuf().Undo();
    if (auto left = ent_get(xref.addr)) ent_del(*left);
    GetUndoBuf().PlaceStopPoint();
    return milliseconds / lines;
}

void XRefManagerApplyPerEntity(benchmark::State& state) {
    RegisterDisplay();
    WriteReferencedPlan(ReferencedFile(SmallDrawing), SmallDrawing);
    WriteReferencedPlan(ReferencedFile(LargeDrawing), LargeDrawing);
    const std::unique_ptr<Drawing> host = std::move(*NewDrawing());
    {
        const ScopedDrawing current(*host);
        GetUndoBuf().PlaceStopPoint();
    }
    TimeInPairs(state, 1.5, [&](int lines) { return ApplyPerEntity(*host, lines); });
    std::filesystem::remove(ReferencedFile(SmallDrawing));
    std::filesystem::remove(ReferencedFile(LargeDrawing));
}

BENCHMARK(XRefManagerApplyPerEntity)->Apply(WholeDrawings);

}  // namespace
}  // namespace zk::bench
