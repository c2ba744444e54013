/*
 * Makes upright lines: a line starts at the base height, ends at the current height, and is then
 * stored, drawn and given the active article, in that order.
 */
#include "arch/lines/line_entity.h"

#include "display/draw_entity.h"
#include "kernel/model/articles/articles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

TEntityRec InitLineEntity(Point from, Point to) {
    const ElevationVars& z = CurrentDrawing().Vars().z;
    TEntityRec ent = InitEntity(EntityKind::Line);
    ent.line = {AtZ(from, z.base), AtZ(to, z.height)};
    return ent;
}

std::optional<lgl_addr> AddLineEntity(Point from, Point to, LineHeight height, const TEntityStyleRec& style) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    TEntityRec ent = InitLineEntity(from, to);
    // InitLineEntity has already raised the end. With base 0 and height 3, the end goes from z 3
    // back to 0.
    if (height == LineHeight::Flat) ent.line.to.z = vars.z.base;
    if (!AddEntityToLayer(ent, style, vars.layers.current)) return std::nullopt;

    ent_draw_dl(ent, DrawMode::Draw);
    if (vars.article.active) SetEntArticleFromActive(ent);
    return ent.addr;
}

}  // namespace zk
