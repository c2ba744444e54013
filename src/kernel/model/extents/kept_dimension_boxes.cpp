/*
 * Holds boxes in a map by address. An announced change erases one entry, while Check empties the
 * map when a new snapshot of the layout settings differs from the last. Find compares nothing
 * itself, so Check must run first.
 */
#include "kernel/model/extents/kept_dimension_boxes.h"

#include "base/files/profile.h"
#include "base/settings/preferences.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/records/events.h"
#include "kernel/store/store.h"

namespace zk {

KeptDimensionBoxes::KeptDimensionBoxes(Drawing& drawing)
    : drawing_(drawing), edits_(Events().entityChanged.Listen([this](Drawing& edited, lgl_addr entity, EntityChange) {
          // Changes in other drawings are announced here too, and their addresses may coincide
          // with ones kept here.
          if (&edited == &drawing_) boxes_.erase(entity);
      })) {}

void KeptDimensionBoxes::Check() {
    Circumstances now = Now();
    // On the first call circumstances_ is empty, which equals no snapshot, so one is stored.
    if (circumstances_ == now) return;
    boxes_.clear();
    circumstances_ = std::move(now);
}

std::optional<DimensionBoxes> KeptDimensionBoxes::Find(lgl_addr dimension) const {
    const auto found = boxes_.find(dimension);
    return found == boxes_.end() ? std::nullopt : std::optional(found->second);
}

KeptDimensionBoxes::Circumstances KeptDimensionBoxes::Now() const {
    // As the dimension's extents size its text.
    TEntityRec plotSized;
    plotSized.plotSized = true;
    return {.store = drawing_.Store().Serial(),
            .profile = ProfileSwitches(),
            .fontTable = FontTableRestarts(),
            .leadingZero = Prefs().metersShowLeadingZero,
            .shownScale = ShownSize(drawing_, {}, plotSized, 1),
            .vars = drawing_.Vars()};
}

}  // namespace zk
