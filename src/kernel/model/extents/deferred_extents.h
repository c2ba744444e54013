// Widening a layer's extents by an object that has just been written can wait until a run of writes ends: its
// neighbours may change in the same run, and the object then generates its entities once, where they end up.
#pragma once

#include "base/scoped.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

class TZKEntityObj;

// Whether the joins of the objects that are written wait for the run too, as they may where the objects move
// together, or are made as each is written, as where each copy is joined to what stands before the next comes.
enum class ObjectJoins : bool { Wait, AsWritten };

// While one lives, the objects that are written widen their layers' extents when the outermost one ends.
class ObjectExtentsDeferral : Pinned {
public:
    explicit ObjectExtentsDeferral(Drawing& drawing, ObjectJoins joins = ObjectJoins::Wait);
    ~ObjectExtentsDeferral();

private:
    Drawing& drawing_;
    const ObjectJoins joins_;
};

// The same for a walk of the journal, which begins and ends it through the replay.
void BeginObjectExtentsDeferral(Drawing& drawing);
void EndObjectExtentsDeferral(Drawing& drawing);

// True when a deferral is running in the entity's drawing and has noted the entity, which is an object's.
bool DeferObjectExtents(const TEntityRec& ent);
// The same for the object entity at the address, whose object is given.
bool DeferObjectExtents(Drawing& drawing, lgl_addr entity, TZKEntityObj& object);

// Whether a deferral whose joins wait is running in the drawing: a run of writes to its objects is under way.
bool DeferringObjects(Drawing& drawing);

// For an object that the outermost deferral has noted and that has just been drawn for the last time in the run:
// widens its layer now, while its generated entities are still at hand, rather than reading them all again at the end.
// Does nothing in an inner deferral, whose objects the outer run may change again.
void WidenDrawnObject(const TEntityRec& ent);
// The same for the object whose entity lies at the address, which it need not read.
void WidenDrawnObject(Drawing& drawing, lgl_addr entity);

}  // namespace zk
