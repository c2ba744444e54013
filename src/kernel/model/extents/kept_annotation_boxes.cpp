#include "kernel/model/extents/kept_annotation_boxes.h"

#include "base/files/profile.h"
#include "base/settings/preferences.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/outlines/annotation_outline.h"
#include "kernel/records/events.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

template <class Value, class Kept>
std::optional<Value> Found(const Kept& kept, lgl_addr address) {
    const auto found = kept.find(address);
    if (found == kept.end()) return std::nullopt;
    const Value* value = std::get_if<Value>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

KeptAnnotationBoxes::KeptAnnotationBoxes(Drawing& drawing)
    : drawing_(drawing), edits_(Events().entityChanged.Listen([this](Drawing& edited, lgl_addr entity, EntityChange) {
          if (&edited == &drawing_) kept_.erase(entity);
      })) {}

void KeptAnnotationBoxes::Check(const DrawPipe& hitPipe) {
    Circumstances now = Now(hitPipe);
    if (circumstances_ == now) return;
    kept_.clear();
    circumstances_ = std::move(now);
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
        kept_[text.addr] = frame;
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
