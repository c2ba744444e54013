// Blank entity records, and the passing of styles between records.
#pragma once

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

// A record with the drawing's current style and the defaults of its kind. An object entity may bring its object.
TEntityRec DbInitEntity(Drawing& drawing, EntityKind kind, Handle<TZKEntityObj> object = {});
inline TEntityRec InitEntity(EntityKind kind, Handle<TZKEntityObj> object = {}) {
    return DbInitEntity(CurrentDrawing(), kind, object);
}

// The style's objectPart is passed on in neither direction.
void SetEntityStyle(const TEntityStyleRec& style, TEntityRec& ent);
// While the entity's drawing has one overshoot for all, the style gets that.
TEntityStyleRec GetEntityStyle(const TEntityRec& ent);
inline void CopyEntityStyle(const TEntityRec& source, TEntityRec& target) {
    SetEntityStyle(GetEntityStyle(source), target);
}

}  // namespace zk
