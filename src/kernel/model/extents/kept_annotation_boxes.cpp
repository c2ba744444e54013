#include "kernel/model/extents/kept_annotation_boxes.h"

#include "base/files/profile.h"
#include "base/settings/preferences.h"
#include "kernel/journal/journal.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/records/events.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

template <class Value, class Kept>
std::optional<Value> Found(const Kept& kept, lgl_addr address) {
    const auto found = kept.find(address);
    if (found == kept.end() || found->second.returning) return std::nullopt;
    const Value* value = std::get_if<Value>(&found->second.boxes);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

KeptAnnotationBoxes::KeptAnnotationBoxes(Drawing& drawing)
    : drawing_(drawing),
      edits_(Events().entityChanged.Listen([this](Drawing& edited, lgl_addr entity, EntityChange change) {
          if (&edited == &drawing_) Announced(entity, change);
      })),
      walks_(Events().undoWalked.Listen([this](Drawing& walked) {
          if (&walked == &drawing_) DropUnsettled();
      })),
      clearings_(Events().undoCleared.Listen([this](Drawing& cleared) {
          if (&cleared == &drawing_) DropUnsettled();
      })) {}

void KeptAnnotationBoxes::Check(const DrawPipe& hitPipe) {
    DropUnsettled();  // what a walk that was cut short may have left
    Circumstances now = Now(hitPipe);
    if (circumstances_ == now) return;
    kept_.clear();
    ++circumstancesCount_;
    circumstances_ = std::move(now);
}

// An entry that waits for its return to be announced goes no further: what the walk has done to the entity since may
// not have been announced either.
KeptAnnotationBoxes::Carried KeptAnnotationBoxes::TakeAway(lgl_addr entity) {
    Kept::node_type node = kept_.extract(entity);
    if (!node.empty() && node.mapped().returning) node = {};
    return {std::move(node), circumstancesCount_};
}

// An entry that is left at the address, for an entity that has left it unannounced, is dropped by the announcement.
void KeptAnnotationBoxes::BringBack(lgl_addr entity, TrackedAddress tracked, Carried carried) {
    if (carried.node.empty() || carried.circumstances != circumstancesCount_) return;
    carried.node.key() = entity;
    carried.node.mapped().returning = tracked;
    if (kept_.insert(std::move(carried.node)).inserted) returned_.push_back(entity);
}

// An entry that waits is settled by the announcement of the return that it waits for, while that entity is still
// there: nothing has been announced of the address since it came back, so it is as the boxes were worked out for.
void KeptAnnotationBoxes::Announced(lgl_addr entity, EntityChange change) {
    const auto found = kept_.find(entity);
    if (found == kept_.end()) return;
    const TrackedAddress returning = found->second.returning;
    if (returning && change == EntityChange::Added && drawing_.Journal().AddressChanges().IsAt(returning, entity)) {
        found->second.returning = {};
        return;
    }
    kept_.erase(found);
}

void KeptAnnotationBoxes::DropUnsettled() {
    for (const lgl_addr entity : returned_) {
        const auto found = kept_.find(entity);
        if (found != kept_.end() && found->second.returning) kept_.erase(found);
    }
    returned_.clear();
}

std::optional<DimensionBoxes> KeptAnnotationBoxes::FindDimension(lgl_addr dimension) const {
    return Found<DimensionBoxes>(kept_, dimension);
}

std::optional<TextFrameCorners> KeptAnnotationBoxes::FindFrame(lgl_addr text) const {
    return Found<TextFrameCorners>(kept_, text);
}

void KeptAnnotationBoxes::KeepFrame(const TEntityRec& text, const TextFrameCorners& frame) {
    if (text.kind == EntityKind::Text && circumstances_ &&
        circumstances_->stamps.LeavesAsStored(text.text.content.string))
        kept_[text.addr] = {frame, {}};
}

KeptAnnotationBoxes::Circumstances KeptAnnotationBoxes::Now(const DrawPipe& hitPipe) const {
    // As the extents and the hit pipe size a text.
    TEntityRec plotSized;
    plotSized.plotSized = true;
    return {.store = drawing_.Store().Serial(),
            .profile = ProfileSwitches(),
            .fontTable = FontTableRestarts(),
            .leadingZero = Prefs().metersShowLeadingZero,
            .shownScale = ShownSize(drawing_, {}, plotSized, 1),
            .hitScale = ShownSize(drawing_, hitPipe, plotSized, 1),
            .stamps = StampMark::Now(),
            .vars = drawing_.Vars()};
}

}  // namespace zk
