#include "tools2d/new_figure.h"

#include "display/draw_entity.h"
#include "kernel/attributes/articles.h"
#include "kernel/entities/entities.h"
#include "kernel/entities/groups.h"
#include "kernel/storage/new_entity.h"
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

void AddFigure(TEntityRec ent) {
    const lgl_addr layer = CurrentDrawing().Vars().layers.current;
    StopGroupOnLayer(layer);
    if (ent_add(ent)) FinishNewFigure(ent);
    StopGroupOnLayer(layer);
}

}  // namespace zk
