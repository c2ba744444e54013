// Binding an xref onto the layers of its host pays for each of its entities once: 50,000 lines against 5,000.
#include <filesystem>

#include "base/files/safe_writer.h"
#include "display/register.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/store/store.h"
#include "layers/xrefs/binding.h"
#include "ratios.h"

namespace zk::bench {
namespace {

FilePath PlanFile(int lines) {
    return std::filesystem::temp_directory_path() / ("zbench-xref-" + std::to_string(lines) + ".qaf");
}

void WritePlan(int lines) {
    const std::unique_ptr<Drawing> plan = std::move(*NewDrawing());
    const ScopedDrawing current(*plan);
    for (int i = 0; i < lines; ++i) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{12.0 * i, 0, 0}, {12.0 * i, 384, 0}};
        (void)ent_add(line);
    }
    (void)UpdateDrawingFile(*plan);
    const std::vector<std::byte> bytes = plan->Store().Image();
    (void)WriteFile(PlanFile(lines), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Milliseconds per entity of the referenced drawing. The bind is taken back afterwards.
double BindPerEntity(Drawing& host, int lines) {
    const ScopedDrawing current(host);
    TEntityRec xref = InitEntity(EntityKind::XRef);
    (void)ent_add(xref);
    AddAtrToChain(xref, XRefFileAttribute(PlanFile(lines)));
    (void)ent_update(xref);
    (void)LoadXRef(xref);
    AddAllXRefLayerAttrs(xref);
    UpdateXRefExtents(xref);
    xref = *ent_get(xref.addr);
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
    WritePlan(SmallDrawing);
    WritePlan(LargeDrawing);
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
