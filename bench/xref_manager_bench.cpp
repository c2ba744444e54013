// The reference manager's Apply pays for each entity of the references that it refreshes once: a reference of 50,000
// lines against one of 5,000. Binding has a figure of its own.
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
#include "layers/xrefs/xref_manager.h"
#include "ratios.h"

namespace zk::bench {
namespace {

FilePath ReferencedFile(int lines) {
    return std::filesystem::temp_directory_path() / ("zbench-xref-manager-" + std::to_string(lines) + ".qaf");
}

void WriteReferenced(int lines) {
    const std::unique_ptr<Drawing> plan = std::move(*NewDrawing());
    const ScopedDrawing current(*plan);
    for (int i = 0; i < lines; ++i) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{12.0 * i, 0, 0}, {12.0 * i, 384, 0}};
        (void)ent_add(line);
    }
    (void)UpdateDrawingFile(*plan);
    const std::vector<std::byte> bytes = plan->Store().Image();
    (void)WriteFile(ReferencedFile(lines), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Milliseconds per entity of the referenced drawing, for an Apply that refreshes the reference from its file. The
// Apply is taken back afterwards, as the user's Edit > Undo would.
double ApplyPerEntity(Drawing& host, int lines) {
    const ScopedDrawing current(host);
    TEntityRec xref = InitEntity(EntityKind::XRef);
    (void)ent_add(xref);
    AddAtrToChain(xref, XRefFileAttribute(ReferencedFile(lines)));
    (void)ent_update(xref);
    (void)LoadXRef(xref);
    AddAllXRefLayerAttrs(xref);
    UpdateXRefExtents(xref);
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
    WriteReferenced(SmallDrawing);
    WriteReferenced(LargeDrawing);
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
