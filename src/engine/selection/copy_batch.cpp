#include "engine/selection/copy_batch.h"

#include <optional>

#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/selection/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

bool KeepsGroups(CopyRules::Groups groups) {
    if (groups == CopyRules::Groups::AsChosen) return CurrentDrawing().Vars().edit.copyKeepsGroups;
    return groups == CopyRules::Groups::Kept;
}

}  // namespace

CopyBatch::CopyBatch(CopyRules rules)
    : rules_(rules),
      keepsGroups_(KeepsGroups(rules.groups)),
      autoSet_(rules.joinAutoSet ? CurrentDrawing().Vars().sets.AppendTarget() : std::nullopt) {
    if (rules_.closeGroups) StopGroupAllLayers();
    if (rules_.bulk) bulk_.emplace(CurrentDrawing());
}

bool CopyBatch::Copy(std::span<const lgl_addr> sources, const EntityEdit& change) {
    const TimeStampUpdate update;
    // Each copy joins what stands as it comes, but the copies are measured and drawn once all of them stand where
    // they go: a wall is then built once, among the copies of its neighbours, rather than where its source stands to
    // be measured there and again where it goes.
    const ObjectExtentsDeferral deferral(CurrentDrawing(), ObjectJoins::AsWritten);
    const std::size_t first = copies_.size();
    int lastGroupNumber = 0;
    try {
        for (const lgl_addr source : sources) {
            if (rules_.interruptible && BreakRequested() != Break::None) stopped_ = true;
            if (stopped_) break;
            const bool copied = CopyOne(GetEntityOrFail(source), change, lastGroupNumber);
            stopped_ = !copied && rules_.onFailure == CopyRules::OnFailure::Stop;
        }
    } catch (...) {
        // The copies made before the failure stand, and are drawn; the failure is the one to report, whatever their
        // drawing meets.
        try {
            ShowCopies(first);
        } catch (const std::exception&) {
        }
        throw;
    }
    ShowCopies(first);
    return !stopped_;
}

// In the order in which they were made, as each would have been drawn as it came.
void CopyBatch::ShowCopies(std::size_t first) const {
    // Within a bulk record the copies are drawn again once, when a walk brings them back.
    std::optional<Unrecorded> quiet;
    if (bulk_) quiet.emplace(CurrentDrawing());
    for (std::size_t index = first; index < copies_.size(); ++index) {
        // One that no longer stands is not drawn.
        const std::optional<TEntityRec> copy = DbGetEntity(CurrentDrawing(), copies_[index]);
        if (!copy) continue;
        ShowEntity(*copy);
        WidenDrawnObject(*copy);
    }
}

bool CopyBatch::CopyOne(const TEntityRec& source, const EntityEdit& change, int& lastGroupNumber) {
    auto copy = ent_copy(source);
    if (!copy) return false;

    const lgl_addr address = copy->addr;
    change(*copy);
    if (!ent_update(*copy)) {
        TEntityRec unchanged = GetEntityOrFail(address);
        ent_del(unchanged);
        return false;
    }
    if (rules_.numberGroups) AssignGroupNumberOnCopy(source, *copy, lastGroupNumber);
    if (keepsGroups_ && DbIsGroupEnd(CurrentDrawing(), source.addr)) SetEntGroupEnd(*copy);
    if (autoSet_) ssAdd(SelectionSet{*autoSet_}, *copy);
    copies_.push_back(copy->addr);
    return true;
}

int CopyBatch::Finish() {
    if (!keepsGroups_ && rules_.closeGroups) StopGroupAllLayers();
    // The copies were drawn as they came; a walk that brings them back draws the picture again once for all of them.
    if (bulk_ && !copies_.empty()) CurrentDrawing().Journal().RecordLayoutRedraw(UpdateList);
    if (autoSet_) wrtmsgi(msg::CopiesJoinedSet);
    return static_cast<int>(copies_.size());
}

int TransformSelection(const TModeRec& selection, const EntityEdit& change, bool andCopy, CopyRules rules) {
    if (!andCopy) return ForEachSelected(selection, [&](const TEntityRec& ent) { Modify(ent.addr, change); });

    CopyBatch batch(rules);
    batch.Copy(SelectedAddresses(selection), change);
    return batch.Finish();
}

}  // namespace zk
