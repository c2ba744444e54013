// A drawing of so many lines written to a file, and a reference to it loaded into the current drawing, for the
// figures of work on references.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/store/store.h"
#include "run_folder.h"

namespace zk::bench {

inline FilePath ReferencedPlanFile(std::string_view figure, int lines) {
    return RunFolder() / (std::string(figure) + "-" + std::to_string(lines) + ".qaf");
}

// Upright lines, side by side.
inline void WriteReferencedPlan(const FilePath& file, int lines) {
    const std::unique_ptr<Drawing> plan = std::move(*NewDrawing());
    const ScopedDrawing current(*plan);
    for (int i = 0; i < lines; ++i) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {{12.0 * i, 0, 0}, {12.0 * i, 384, 0}};
        (void)ent_add(line);
    }
    (void)UpdateDrawingFile(*plan);
    const std::vector<std::byte> bytes = plan->Store().Image();
    (void)WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// In the current drawing, with all the file's layers shown.
inline TEntityRec PlaceLoadedXRef(const FilePath& file) {
    TEntityRec xref = InitEntity(EntityKind::XRef);
    (void)ent_add(xref);
    AddAtrToChain(xref, XRefFileAttribute(file));
    (void)ent_update(xref);
    (void)LoadXRef(xref);
    AddAllXRefLayerAttrs(xref);
    UpdateXRefExtents(xref);
    return *ent_get(xref.addr);
}

}  // namespace zk::bench
