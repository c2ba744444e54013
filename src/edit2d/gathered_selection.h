// The entities that a command holds, highlighted, while it asks what to do with them.
#pragma once

#include "engine/machine/state.h"
#include "engine/selection/copy_batch.h"
#include "engine/selection/highlight.h"
#include "geometry/box.h"

namespace zk {

struct Turning;

// A member of a state. The entities are kept in SelectionSet::Scratch, which follows them through an undo and loses
// those that are erased.
class GatheredSelection : Pinned {
public:
    GatheredSelection() { Clear(); }
    ~GatheredSelection() { Clear(); }

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    std::optional<TEntityRec> First() const;

    void Add(TEntityRec& ent);
    void Clear();

    // Takes what is selected on unlocked layers, drops what is selected a second time, and reports the numbers. True
    // when the command can go on: something is held, and no more selections are to come.
    bool Gather(const TModeRec& selection, bool moreToCome);

    // Has them follow the cursor, or only their box if they exceed the drawing's drag limit.
    void DragFrom(Point base) const;
    void DragAround(const Turning& turning) const;

    // Changes them and lets them go, or changes copies and holds on for more. Either is one step to undo.
    void Transform(const EntityEdit& change, bool andCopy, CopyRules rules = {});

private:
    TModeRec Search() const;
    std::optional<Box> StandIn() const;

    Drawing& drawing_ = CurrentDrawing();
    Highlight highlight_;
};

Next AskDragLimit();

}  // namespace zk
