// Drags of all that a search finds, in its own colours. They leave the drawing as it is.
#pragma once

#include "engine/drags/preview.h"
#include "engine/drags/turning.h"
#include "kernel/model/search/mode.h"

namespace zk {

// The base point follows the cursor.
class MoveSelectionDrag final : public Drag {
public:
    MoveSelectionDrag(TModeRec selection, Point base)
        : Drag(DragMode::MoveSelection, Ortho::Yes), selection_(std::move(selection)), base_(base) {}
    void Draw(Point cursor) const override;

private:
    TModeRec selection_;
    Point base_;
};

class RotateSelectionDrag final : public Drag {
public:
    RotateSelectionDrag(TModeRec selection, const Turning& turning)
        : Drag(DragMode::RotateSelection, Ortho::Yes), selection_(std::move(selection)), turning_(turning) {}
    void Draw(Point cursor) const override;

private:
    TModeRec selection_;
    Turning turning_;
};

// Each entity turns about the middle of its own extents, in place of the turning's centre.
class RotateEachDrag final : public Drag {
public:
    RotateEachDrag(TModeRec selection, const Turning& turning)
        : Drag(DragMode::RotateEach, Ortho::Yes), selection_(std::move(selection)), turning_(turning) {}
    void Draw(Point cursor) const override;

private:
    TModeRec selection_;
    Turning turning_;
};

// For laying a view out on a sheet: the selection is turned about the base point, which follows the cursor, and the
// clip cube goes along. Texts show as frames.
class MoveClippedDrag final : public Drag {
public:
    MoveClippedDrag(TModeRec selection, Point base, double angle = 0)
        : Drag(DragMode::MoveClipped), selection_(std::move(selection)), base_(base), angle_(angle) {}
    void Draw(Point cursor) const override;

private:
    TModeRec selection_;
    Point base_;
    double angle_;
};

}  // namespace zk
