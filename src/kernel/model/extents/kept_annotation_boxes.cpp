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

template <class Value>
std::optional<Value> Boxes(const auto* entry) {
    if (!entry || entry->returning) return std::nullopt;
    const Value* value = std::get_if<Value>(&entry->boxes);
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
    rows_.Clear();
    mayHold_.clear();
    ++circumstancesCount_;
    circumstances_ = std::move(now);
}

// An entry that waits for its return to be announced goes no further: what the walk has done to the entity since may
// not have been announced either.
KeptAnnotationBoxes::Carried KeptAnnotationBoxes::TakeAway(lgl_addr entity) {
    Held* const slot = Slot(entity, false);
    Held entry = slot ? std::move(*slot) : nullptr;
    if (slot) SetMayHold(entity, false);
    if (entry && entry->returning) entry = nullptr;
    return {std::move(entry), circumstancesCount_};
}

// An entry that is left at the address, for an entity that has left it unannounced, is dropped by the announcement.
void KeptAnnotationBoxes::BringBack(lgl_addr entity, TrackedAddress tracked, Carried carried) {
    if (!carried.entry || carried.circumstances != circumstancesCount_) return;
    Held* const slot = Slot(entity, true);
    if (!slot || *slot) return;
    carried.entry->returning = tracked;
    *slot = std::move(carried.entry);
    SetMayHold(entity, true);
    returned_.push_back(entity);
}

bool KeptAnnotationBoxes::MayHold(lgl_addr entity) const {
    if (!BlockRows<Held>::Holds(entity)) return false;
    const auto page = static_cast<std::size_t>(entity.page);
    const auto place = static_cast<std::size_t>(entity.offset / BlockSize);
    return page < mayHold_.size() && (mayHold_[page][place / PlacesInWord] >> (place % PlacesInWord) & 1) != 0;
}

// An entry that waits is settled by the announcement of the return that it waits for, while that entity is still
// there: nothing has been announced of the address since it came back, so it is as the boxes were worked out for.
void KeptAnnotationBoxes::Announced(lgl_addr entity, EntityChange change) {
    if (MayHold(entity)) AnnouncedOfHeld(entity, change);
}

void KeptAnnotationBoxes::AnnouncedOfHeld(lgl_addr entity, EntityChange change) {
    Held* const slot = Slot(entity, false);
    if (!slot || !*slot) return;
    const TrackedAddress returning = (*slot)->returning;
    if (returning && change == EntityChange::Added && drawing_.Journal().AddressChanges().IsAt(returning, entity)) {
        (*slot)->returning = {};
        return;
    }
    slot->reset();
    SetMayHold(entity, false);
}

void KeptAnnotationBoxes::DropUnsettled() {
    for (const lgl_addr entity : returned_) {
        Held* const slot = Slot(entity, false);
        if (slot && *slot && (*slot)->returning) {
            slot->reset();
            SetMayHold(entity, false);
        }
    }
    returned_.clear();
}

std::optional<DimensionBoxes> KeptAnnotationBoxes::FindDimension(lgl_addr dimension) const {
    return Boxes<DimensionBoxes>(Found(dimension));
}

std::optional<TextFrameCorners> KeptAnnotationBoxes::FindFrame(lgl_addr text) const {
    return Boxes<TextFrameCorners>(Found(text));
}

void KeptAnnotationBoxes::KeepFrame(const TEntityRec& text, const TextFrameCorners& frame) {
    if (text.kind == EntityKind::Text && circumstances_ &&
        circumstances_->stamps.LeavesAsStored(text.text.content.string))
        Keep(text.addr, frame);
}

// An entry is made afresh, so that one that the journal carries is never written.
void KeptAnnotationBoxes::Keep(lgl_addr entity, std::variant<DimensionBoxes, TextFrameCorners> boxes) {
    Held* const slot = Slot(entity, true);
    if (!slot) return;
    *slot = std::make_unique<Entry>(Entry{std::move(boxes), {}});
    SetMayHold(entity, true);
}

KeptAnnotationBoxes::Held* KeptAnnotationBoxes::Slot(lgl_addr entity, bool make) {
    if (!BlockRows<Held>::Holds(entity)) return nullptr;
    return make ? &rows_.Obtain(entity) : rows_.Find(entity);
}

// The address is one that a row holds.
void KeptAnnotationBoxes::SetMayHold(lgl_addr entity, bool may) {
    const auto page = static_cast<std::size_t>(entity.page);
    const auto place = static_cast<std::size_t>(entity.offset / BlockSize);
    if (page >= mayHold_.size()) {
        if (!may) return;
        mayHold_.resize(page + 1);
    }
    const std::uint64_t bit = std::uint64_t{1} << (place % PlacesInWord);
    std::uint64_t& word = mayHold_[page][place / PlacesInWord];
    word = may ? word | bit : word & ~bit;
}

const KeptAnnotationBoxes::Entry* KeptAnnotationBoxes::Found(lgl_addr entity) const {
    if (!BlockRows<Held>::Holds(entity)) return nullptr;
    const Held* const held = rows_.Find(entity);
    return held ? held->get() : nullptr;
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
