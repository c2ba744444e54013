#include "display/list/display_list.h"

#include <fmt/format.h>

#include "base/text/message_files.h"
#include "display/messages.h"
#include "kernel/vars/display_vars.h"

namespace zk {
namespace {

constexpr std::size_t SmallestSparseList = 100'000;  // items
constexpr double BytesPerMegabyte = 1 << 20;

}  // namespace

void ZKDispList::Configure(const DisplayVars& display) {
    const auto precision = display.singlePrecisionList ? DisplayListPrecision::Single : DisplayListPrecision::Double;
    if (display.displayList == enabled_ && precision == store_.vertices.Precision()) return;
    Clear();
    enabled_ = display.displayList;
    store_.vertices = VertexStore(precision);
}

void ZKDispList::Clear() {
    stamp_.reset();
    store_.Clear();
    slots_.clear();
    plainOfSlot_.clear();
    plainLines_.clear();
    slotOfBlock_.clear();
    index_.Clear();
    unindexed_ = 0;
    live_ = deadItems_ = 0;
    widestPen_ = 1;
    tallestWithoutLetters_ = 0;
}

void ZKDispList::MarkComplete(const View& view) { stamp_ = {view.projection, view.matrices.full, view.pixelSize}; }

bool ZKDispList::IsCompleteFor(const View& view) const {
    constexpr double Slack = 1.000'001;  // so that a zoom in and out again by the same steps stays within reach
    return stamp_ && stamp_->projection == view.projection && stamp_->matrix == view.matrices.full &&
           view.pixelSize * DisplayListReach * Slack >= stamp_->pixelSize;
}

bool ZKDispList::IsSparse() const {
    return store_.items.size() > SmallestSparseList && deadItems_ > store_.items.size() / 2;
}

const DLEntity& ZKDispList::Put(ItemStore& recording) {
    const DLEntity& drawn = recording.entities.front();
    const std::uint32_t slot = HasSlot(drawn.addr) ? SlotOf(drawn.addr) : NewSlot(drawn.addr);
    Vacate(slot);
    slots_[slot] = static_cast<std::uint32_t>(store_.entities.size());
    ++live_;
    for (const DLItem& item : recording.items) widestPen_ = std::max<int>(widestPen_, item.width);
    if (drawn.lettersLeftOut) tallestWithoutLetters_ = std::max(tallestWithoutLetters_, drawn.textHeight);
    if (!drawn.extents.IsEmpty()) index_.Add(slot, drawn.extents);

    if (enabled_) {
        store_.Append(recording);
    } else {
        store_.entities.push_back({.extents = drawn.extents, .addr = drawn.addr, .kind = drawn.kind});
    }
    return *InSlot(slot);
}

bool ZKDispList::PutThinLine(lgl_addr address, Point from, Point to, int colour) {
    const std::uint32_t slot = NewSlot(address);
    if (slot == Empty) return false;
    slots_[slot] = static_cast<std::uint32_t>(store_.entities.size());
    ++live_;
    const std::uint32_t first = store_.vertices.Count();
    const auto [keptFrom, keptTo] = store_.vertices.AddSegment(from, to);
    plainLines_.push_back({keptFrom, keptTo, colour});
    plainOfSlot_[slot] = static_cast<std::uint32_t>(plainLines_.size() - 1);

    PlanBox extents = PlanBox::At(from);
    extents.Grow(PlanBox::At(to));
    store_.entities.push_back({.extents = extents,
                               .addr = address,
                               .firstItem = static_cast<std::uint32_t>(store_.items.size()),
                               .itemCount = 1,
                               .kind = EntityKind::Line});
    store_.items.push_back({.type = DLItem::Type::Outline, .colour = colour, .first = first, .count = 2});
    return true;
}

void ZKDispList::Remove(lgl_addr address) {
    if (HasSlot(address)) Vacate(SlotOf(address));
}

const DLEntity* ZKDispList::Find(lgl_addr address) const {
    return HasSlot(address) ? InSlot(SlotOf(address)) : nullptr;
}

std::vector<const DLEntity*> ZKDispList::Near(const PlanBox& area) {
    IndexPlainLines();
    std::vector<const DLEntity*> near;
    for (const std::uint32_t slot : index_.Find(area)) {
        const DLEntity* entity = InSlot(slot);  // the index also knows the places that it has left
        if (entity && entity->extents.Overlaps(area)) near.push_back(entity);
    }
    return near;
}

std::size_t ZKDispList::MemSize() const {
    return sizeof *this + store_.MemSize() + index_.MemSize() + std::span(slots_).size_bytes() +
           std::span(plainOfSlot_).size_bytes() + std::span(plainLines_).size_bytes() +
           std::span(slotOfBlock_).size_bytes();
}

std::uint32_t ZKDispList::SlotOf(lgl_addr address) const {
    const auto page = static_cast<std::size_t>(address.page);
    const auto block = static_cast<std::size_t>(address.offset) / BlockSize;
    return page < slotOfBlock_.size() && block < BlocksPerPage ? slotOfBlock_[page][block] : Empty;
}

std::uint32_t ZKDispList::NewSlot(lgl_addr address) {
    while (std::ssize(slotOfBlock_) <= address.page) slotOfBlock_.emplace_back().fill(Empty);
    std::uint32_t& slot = slotOfBlock_[address.page][address.offset / BlockSize];
    if (slot != Empty) return Empty;
    slots_.push_back(Empty);
    plainOfSlot_.push_back(Empty);
    return slot = SlotCount() - 1;
}

// A plain line has no place in the index until a search needs it: a regenerate puts many, and a search comes after.
// A slot whose plain line has gone holds nothing, or an entity that Put has indexed.
void ZKDispList::IndexPlainLines() {
    for (; unindexed_ < SlotCount(); ++unindexed_) {
        if (PlainInSlot(unindexed_)) index_.Add(unindexed_, InSlot(unindexed_)->extents);
    }
}

void ZKDispList::Vacate(std::uint32_t slot) {
    const DLEntity* entity = InSlot(slot);
    if (!entity) return;
    deadItems_ += entity->itemCount;
    --live_;
    slots_[slot] = plainOfSlot_[slot] = Empty;
}

bool DispListCanPick(const TModeRec& search) {
    const ZKDispList& list = DisplayListOf(*search.drawing);
    return list.IsFull() && list.IsComplete() && search.scan != Scan::Chain && list.SlotCount() > 0;
}

DispListStats StatsOf(const ZKDispList& list) {
    DispListStats stats{.megabytes = static_cast<double>(list.MemSize()) / BytesPerMegabyte};
    for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
        const DLEntity* entity = list.InSlot(slot);
        if (!entity) continue;
        ++stats.entities;
        for (const DLItem& item : std::span(list.Store().items).subspan(entity->firstItem, entity->itemCount)) {
            using enum DLItem::Type;
            stats.entities += item.type == Entity;
            stats.marks += item.type == Mark;
            if (item.type == Outline || item.type == Hatch) stats.segments += static_cast<int>(item.count) - 1;
        }
    }
    return stats;
}

std::string DispListStatsText(const ZKDispList& list) {
    const DispListStats stats = StatsOf(list);
    return fmt::format("{} {}, {} {}, {} {}, {:.2f} {}", stats.entities, GetMsg(msg::ListEntities), stats.segments,
                       GetMsg(msg::ListSegments), stats.marks, GetMsg(msg::ListMarks), stats.megabytes,
                       GetMsg(msg::ListMegabytes));
}

}  // namespace zk
