#include "kernel/journal/replay.h"

#include <ranges>
#include <utility>

#include "base/scoped.h"
#include "kernel/journal/records.h"

namespace zk {

lgl_addr Replay::Find(TrackedAddress tracked) const {
    const lgl_addr address = addresses.Translate(tracked);
    return store.IsAllocated(address) ? address : lgl_addr{};
}

void Replay::Settle() {
    firstLast.Repair(store);
    AnnounceAll();
}

void Replay::AnnounceAll() {
    // As most settlings between the objects that a walk draws last find: a deferral of nothing defers nothing.
    if (unannounced_.empty()) return;
    const ReplayHooks& hooks = ReplayFloorHooks();
    hooks.beginDeferral(drawing);
    const Finally deferred([&] { hooks.endDeferral(drawing); });
    // What the hooks announce meanwhile waits for the next settling. The list keeps its room, since a walk settles
    // after almost every record.
    std::vector<News> news = std::exchange(unannounced_, {});
    TrackedAddress settled;
    for (const auto& [entity, change] : news) {
        const lgl_addr address = Find(entity);
        if (!address) continue;
        // An entity brought back with its attributes is news once for itself and once for each of them: it is
        // settled once, since nothing has changed it between.
        if (!(entity == settled)) hooks.settled(drawing, address);
        settled = entity;
        Events().entityChanged(drawing, address, change);
    }
    if (unannounced_.empty()) {
        news.clear();
        unannounced_ = std::move(news);
    }
}

void Replay::Finish() {
    firstLast.Repair(store);
    firstLast.Verify(store);
    AnnounceAll();
}

void Replay::WalkBegins() {
    ReplayFloorHooks().beginDeferral(drawing);
    ReplayFloorHooks().beginHold(drawing);
    holding_ = true;
    drawObjectsLast = true;
}

void Replay::ObjectsSettled() {
    if (std::exchange(holding_, false)) ReplayFloorHooks().endHold(drawing);
}

void Replay::WalkEnded() {
    drawObjectsLast = false;
    const Finally deferred([&] { ReplayFloorHooks().endDeferral(drawing); });
    ObjectsSettled();
}

void Replay::DrawWaitingObjects(std::optional<TrackedAddress> only) {
    const auto draw = [&](const Drawn& waiting) {
        if (only && !(waiting.entity == *only)) return false;
        Settle();
        // The last drawing of the walk measures the object.
        ReplayFloorHooks().drawWaiting(drawing, Find(waiting.entity), waiting.toDisplayList, !only, waiting.kept);
        return true;
    };
    if (!only) {
        // From the last back: they settled in the order in which they wait, and the last to settle, which the network
        // moved or joined last, still lie in the processor's caches when a walk has brought back thousands.
        for (const Drawn& waiting : std::views::reverse(std::exchange(drawnLast_, {}))) draw(waiting);
        return;
    }
    std::erase_if(drawnLast_, draw);
}

void Replay::WaitForRoom(TZKUndoRecBase& record, TrackedAddress subject) {
    const int index = life.direction == Direction::Undo ? life.end : life.start;
    waiting_.push_back({&record, subject, life, index});
    usedWhenFull_ = store.BlocksUsed();
}

void Replay::Settled(TrackedAddress subject) {
    std::erase_if(waiting_, [&](const Waiting& each) { return each.subject == subject; });
}

void Replay::ForgetRecordsFrom(int index) {
    std::erase_if(waiting_, [&](const Waiting& each) { return each.index >= index; });
}

// One at a time, so that a record that meets a damaged store drops only itself. One that finds no room again waits
// at the back, and the others with it.
void Replay::BringBackWaiting() {
    while (!waiting_.empty() && store.BlocksUsed() < usedWhenFull_) {
        const Waiting next = waiting_.front();
        waiting_.erase(waiting_.begin());
        life = next.life;
        next.record->Apply(*this, next.life.direction);
    }
}

}  // namespace zk
