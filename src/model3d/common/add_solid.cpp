/*
 * Adds an entity to the current drawing before giving it an article and drawing it, since both
 * steps work on the stored entity.
 */
#include "model3d/common/add_solid.h"

#include "display/draw_entity.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

bool AddSolid(TEntityRec& ent, AddSolidOptions options) {
    Drawing& drawing = CurrentDrawing();
    const lgl_addr layer = drawing.Vars().layers.current;
    // Closing the group before and after parts the entity from its predecessor and its successor
    // alike.
    if (options.closeGroup) StopGroupOnLayer(drawing, layer);
    const bool added = ent_add(ent);
    if (added) {
        if (options.article && drawing.Vars().article.active) SetEntArticleFromActive(ent);
        ent_draw_dl(ent, DrawMode::Draw);
    }
    if (options.closeGroup) StopGroupOnLayer(drawing, layer);
    return added;
}

}  // namespace zk
