/*
 * Turns finished geometry into drawing entities. AddPolyline stores the vertices as a chain,
 * builds a record round it and hands that to AddFigure, which adds it and, on success, has
 * FinishNewFigure draw it. InitArcEntity stops before storing, so its result still has to be
 * added.
 */
#include "tools2d/new_figure.h"

#include "display/draw_entity.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

TEntityRec InitArcEntity(const Arc& arc) {
    const ElevationVars& z = CurrentDrawing().Vars().z;
    TEntityRec ent = InitEntity(EntityKind::Arc);
    ent.arc = {arc.circle.centre, arc.circle.radius, arc.sweep.start, arc.sweep.end, z.base, z.height};
    return ent;
}

void FinishNewFigure(TEntityRec& ent) {
    ent_draw_dl(ent, DrawMode::Draw);
    if (CurrentDrawing().Vars().article.active) SetEntArticleFromActive(ent);
}

bool AddFigure(TEntityRec ent) {
    const lgl_addr layer = CurrentDrawing().Vars().layers.current;
    // The group is stopped before and after the add, so that the figure joins neither earlier nor
    // later ones; the second stop also runs when the add fails.
    StopGroupOnLayer(layer);
    const bool added = ent_add(ent);
    if (added) FinishNewFigure(ent);
    StopGroupOnLayer(layer);
    return added;
}

void AddPolyline(const VertexList& vertices, bool closed, bool covered) {
    Drawing& drawing = CurrentDrawing();
    const TDrawingVars& vars = drawing.Vars();
    if (!MayChangeLayer(drawing, vars.layers.current)) return;
    auto chain = StoreVertices(vertices);
    if (!chain) return;

    TEntityRec ent = InitEntity(EntityKind::Polyline);
    ent.matrix = CurrentView(drawing).matrices.inverse;
    ent.polyline.vertices = *chain;
    ent.polyline.closed = closed;
    ent.polyline.surface = closed && covered;
    ent.polyline.baseZ = vars.z.base;
    ent.polyline.heightZ = vars.z.height;
    // The chain was stored before the entity, so after a failed add it would stay behind with no
    // entity using it.
    if (!AddFigure(ent)) DbPolyvertClear(drawing, *chain);
}

}  // namespace zk
