// Drags of an object entity, which generates itself with the cursor among its points.
#pragma once

#include "engine/cursor/drag.h"
#include "kernel/records/entity.h"

namespace zk {

// Has the object generate its entities afresh, and draws them with their line types and weights.
void DrawObjectPreview(DragMode mode, const TEntityRec& ent);

// The record is the caller's, and must outlive the drag. Its object keeps the points that it has.
class ObjectDrag final : public Drag {
public:
    enum class CursorIs : bool { LastPoint, SecondPoint };

    explicit ObjectDrag(const TEntityRec& ent, Ortho ortho = Ortho::No, CursorIs role = CursorIs::LastPoint)
        : Drag(role == CursorIs::LastPoint ? DragMode::ObjectLastPoint : DragMode::ObjectSecondPoint, ortho),
          ent_(ent) {}

    void Draw(Point cursor) const override;

private:
    void DrawWithLastPoint(TZKEntityObj& object, Point cursor) const;
    void DrawWithSecondPoint(TZKEntityObj& object, Point cursor) const;

    const TEntityRec& ent_;
};

}  // namespace zk
