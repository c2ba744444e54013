/*
 * Stores the vertices, wraps them in a closed polyline on the current layer and returns its
 * record, which the caller can then draw, fill or hatch.
 */
#include "text/hatch/drawn_outline.h"

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

std::optional<TEntityRec> AddDrawnOutline(const VertexList& vertices) {
    Drawing& drawing = CurrentDrawing();
    const TDrawingVars& vars = drawing.Vars();
    auto chain = StoreVertices(vertices);
    if (!chain) return std::nullopt;
    TEntityRec ent = InitEntity(EntityKind::Polyline);
    ent.matrix = CurrentView(drawing).matrices.inverse;
    ent.polyline.vertices = *chain;
    ent.polyline.closed = true;
    ent.polyline.baseZ = vars.z.base;
    ent.polyline.heightZ = vars.z.height;
    if (!AddEntityToLayer(drawing, ent, vars.style, vars.layers.current)) {
        // No stored entity holds the chain after a refusal, so it is removed here or it would stay
        // behind in the store.
        DbPolyvertClear(drawing, *chain);
        return std::nullopt;
    }
    return ent;
}

}  // namespace zk
