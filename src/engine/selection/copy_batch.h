// Copying entities within the current drawing, and moving either them or their copies.
//
//     CopyBatch batch({.interruptible = true});
//     for (int n = 1; n < count; ++n) batch.Copy(sources, Translation(step * n));
//     WrtCountMsg(batch.Finish());
#pragma once

#include <span>

#include "engine/selection/editing.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/records/hooks.h"

namespace zk {

// Where the commands that copy differ.
struct CopyRules {
    // The copies form the groups of their sources, or one group on each layer. The drawing has a switch for it.
    enum class Groups { AsChosen, Kept, Merged };
    enum class OnFailure { Skip, Stop };

    Groups groups = Groups::AsChosen;
    bool numberGroups = false;  // the lines of a linked wall become a wall of their own
    bool joinAutoSet = true;    // the selection set that collects new entities, if there is one
    bool closeGroups = true;    // the groups of every layer end before the copies and after them
    OnFailure onFailure = OnFailure::Skip;
    bool interruptible = false;
    bool bulk = false;  // the copies are one record of the journal, which undoes and redoes them in one move
};

// All the copies that one action of the user makes.
class [[nodiscard]] CopyBatch : Pinned {
public:
    explicit CopyBatch(CopyRules rules = {});

    // Copies each source, changes the copy, which may send it to another layer, and draws it. Walls that are copied in
    // one call keep their doors and windows. False once the batch has stopped, after which it copies no more.
    bool Copy(std::span<const lgl_addr> sources, const EntityEdit& change);

    // Closes the groups, and returns the number of copies.
    int Finish();

    const std::vector<lgl_addr>& Copies() const { return copies_; }

private:
    bool CopyOne(const TEntityRec& source, const EntityEdit& change, int& lastGroupNumber);
    void ShowCopies(std::size_t first) const;

    const CopyRules rules_;
    const bool keepsGroups_;
    const std::optional<int> autoSet_;
    const BusyCursor busy_;
    std::optional<BulkAdding> bulk_;
    std::vector<lgl_addr> copies_;
    bool stopped_ = false;
};

// Changes what is selected on unlocked layers, or copies of it, and returns how many entities that were.
int TransformSelection(const TModeRec& selection, const EntityEdit& change, bool andCopy = false, CopyRules rules = {});

}  // namespace zk
