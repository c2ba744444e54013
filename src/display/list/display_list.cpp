#include "display/list/display_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "base/text/message_files.h"
#include "display/messages.h"
#include "kernel/vars/display_vars.h"

namespace zk {
namespace {

constexpr std::size_t SmallestSparseList = 100'000;  // items
// Hidings kept beyond those of the last so many, for a list of few slots.
constexpr std::size_t HiddenSlack = 1024;
// Forgotten items that the list keeps, beyond as many as it holds, before it lets go of them.
constexpr std::size_t ForgottenSlack = 4096;
// The places beyond two for each entity held that the index may keep before it is made again.
constexpr std::size_t StaleIndexSlack = 1024;
constexpr double BytesPerMegabyte = 1 << 20;

// Room for so many more, as the row would make it by growing one at a time. Whether it had to grow for them.
template <class T>
bool Reserve(std::vector<T>& row, std::size_t more) {
    if (row.capacity() - row.size() >= more) return false;
    row.reserve(std::max(row.size() + more, 2 * row.capacity()));
    return true;
}

// What a row would take of the heap beyond what it holds, to take so many more.
template <class Row>
std::size_t Growth(const Row& row, std::size_t more) {
    return RowBytes(row, more) - RowBytes(row, 0);
}

std::size_t AreaBytes(std::span<const FilledArea> areas) {
    std::size_t bytes = 0;
    for (const FilledArea& area : areas) bytes += area.region.TotalVertexCount() * sizeof(Point);
    return bytes;
}

// The items of a record and of the records within it that touch an area, but not the items that stand for those.
void ForEachNearItem(const ItemStore& store, const DLEntity& record, const PlanBox& within,
                     FunctionRef<void(const DLItem&)> visit) {
    if (!record.extents.Overlaps(within)) return;
    store.ForEachItem(record, [&](const DLItem& item) {
        if (item.type != DLItem::Type::Entity) return visit(item);
        ForEachNearItem(store, store.entities[item.first], within, visit);
    });
}

}  // namespace

void ZKDispList::Configure(const DisplayVars& display) {
    const auto precision = display.singlePrecisionList ? DisplayListPrecision::Single : DisplayListPrecision::Double;
    if (display.displayList == enabled_ && precision == store_.vertices.Precision()) return;
    MoveRecordOut();
    WillChange();
    Clear();
    enabled_ = display.displayList;
    store_.vertices = VertexStore(precision);
    CountHeldRows();
}

void ZKDispList::SetBudget(std::size_t budget) {
    const bool enabled = enabled_;
    const DisplayListPrecision precision = store_.vertices.Precision();
    MoveRecordOut();
    WillChange();
    std::function<void()> told = std::move(beforeChange);
    *this = {};
    beforeChange = std::move(told);
    enabled_ = enabled;
    store_.vertices = VertexStore(precision);
    budget_ = budget;
    CountHeldRows();
}

void ZKDispList::Clear() {
    MoveRecordOut();
    WillChange();
    overBudget_ = false;
    areaBytes_ = 0;
    stamp_.reset();
    patternArea_.reset();
    store_.Clear();
    slots_.clear();
    slotAddresses_.clear();
    plainLines_.clear();
    index_.Clear();
    hidden_.clear();
    hiddenCount_ = 0;
    unindexed_ = 0;
    inDrawingOrder_ = 0;
    filledAgain_.clear();
    live_ = deadItems_ = forgottenItems_ = 0;
    widestPen_ = 1;
    tallestWithoutLetters_ = 0;
    CountHeldRows();
}

void ZKDispList::MarkComplete(const View& view) {
    stamp_ = {view.projection, view.matrices.full, view.pixelSize};
    MarkInDrawingOrder();
}

PlanBox ZKDispList::PutInDrawingOrder(std::span<const lgl_addr> walked) {
    const std::uint32_t count = SlotCount();
    std::vector<std::uint32_t> order;  // by new slot, the old one
    order.reserve(count);
    std::vector<bool> placed(count);
    for (const lgl_addr address : walked) {
        const std::uint32_t slot = SlotOf(address);
        if (slot == Empty || placed[slot]) continue;
        placed[slot] = true;
        order.push_back(slot);
    }
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (!placed[slot]) order.push_back(slot);
    }
    return Reorder(0, order);
}

std::optional<PlanBox> ZKDispList::PlaceInDrawingOrder(std::span<const Placement> placements) {
    const std::uint32_t count = SlotCount();
    // A place is named by the slot that it follows, one more than that slot, or 0 for the first.
    const auto placeAfter = [](const Placement& placement) { return placement.after ? *placement.after + 1 : 0; };
    std::uint32_t from = count;
    for (const Placement& placement : placements) from = std::min({from, placement.slot, placeAfter(placement)});
    if (from == count) {
        MarkInDrawingOrder();
        return PlanBox{};
    }
    std::vector<std::uint32_t> followedBy(count - from + 1, Empty);
    std::vector<bool> moving(count - from);
    for (const Placement& placement : placements) {
        std::uint32_t& follower = followedBy[placeAfter(placement) - from];
        if (follower != Empty || moving[placement.slot - from]) return std::nullopt;
        follower = placement.slot;
        moving[placement.slot - from] = true;
    }
    std::vector<bool> waiting = moving;
    std::vector<std::uint32_t> order;  // from `from` on, by new slot, the old one
    order.reserve(count - from);
    const auto followers = [&](std::uint32_t place) {
        for (std::uint32_t slot; (slot = followedBy[place - from]) != Empty && waiting[slot - from]; place = slot + 1) {
            waiting[slot - from] = false;
            order.push_back(slot);
        }
    };
    followers(from);
    for (std::uint32_t slot = from; slot < count; ++slot) {
        if (moving[slot - from]) continue;
        order.push_back(slot);
        followers(slot + 1);
    }
    // Those that follow each other in a ring lead back to no slot that stays.
    if (std::ranges::find(waiting, true) != waiting.end()) return std::nullopt;
    return Reorder(from, order);
}

PlanBox ZKDispList::Reorder(std::uint32_t from, std::span<const std::uint32_t> order) {
    const std::uint32_t count = SlotCount();
    PlanBox misplaced;
    const auto misplace = [&](std::uint32_t slot) {
        if (const std::optional<ListedEntity> entity = InSlot(slot)) misplaced.Grow(entity->extents);
    };
    for (std::uint32_t slot = inDrawingOrder_; slot < count; ++slot) misplace(slot);
    for (const std::uint32_t slot : filledAgain_) misplace(slot);
    MarkInDrawingOrder();
    if (std::ranges::is_sorted(order)) return {};

    MoveRecordOut();
    WillChange();
    // The plain lines that no search has put into the index yet go in at the slots they leave.
    IndexPlainLines();
    std::vector<std::uint32_t> newSlotOf(count - from);
    std::vector<std::uint32_t> slots(count - from);
    std::vector<lgl_addr> addresses(count - from);
    for (std::uint32_t place = 0; place < count - from; ++place) {
        newSlotOf[order[place] - from] = from + place;
        slots[place] = slots_[order[place]];
        addresses[place] = slotAddresses_[order[place]];
    }
    std::ranges::copy(slots, slots_.begin() + from);
    std::ranges::copy(addresses, slotAddresses_.begin() + from);
    for (std::uint32_t slot = from; slot < count; ++slot) {
        const lgl_addr address = slotAddresses_[slot];
        slotOfBlock_[static_cast<std::size_t>(address.page)][address.offset / BlockSize] = slot;
    }
    for (Hidden& hidden : hidden_) {
        if (hidden.slot >= from) hidden.slot = newSlotOf[hidden.slot - from];
    }
    index_.Renumber(from, newSlotOf);
    return misplaced;
}

bool ZKDispList::IsCompleteFor(const View& view) const {
    constexpr double Slack = 1.000'001;  // so that a zoom in and out again by the same steps stays within reach
    return stamp_ && stamp_->projection == view.projection && stamp_->matrix == view.matrices.full &&
           view.pixelSize * DisplayListReach * Slack >= stamp_->pixelSize &&
           (!patternArea_ || patternArea_->ContainsInPlan(view.window));
}

void ZKDispList::LimitPatternsTo(const Box& area) {
    if (!patternArea_) {
        patternArea_ = area;
        return;
    }
    // An area that has come to nothing serves no view.
    patternArea_->min = {std::max(patternArea_->min.x, area.min.x), std::max(patternArea_->min.y, area.min.y), 0};
    patternArea_->max = {std::min(patternArea_->max.x, area.max.x), std::min(patternArea_->max.y, area.max.y), 0};
}

bool ZKDispList::IsSparse() const {
    const std::size_t items = store_.items.size() + plainLines_.size();
    return items > SmallestSparseList && deadItems_ > items / 2;
}

std::size_t ZKDispList::Bytes(bool withSpareRoom) const {
    if (withSpareRoom) return RowBytesHeld() + areaBytes_ + index_.MemSize();
    const auto row = [](const auto& held) { return std::span(held).size_bytes(); };
    return sizeof *this + row(store_.entities) + row(store_.items) + store_.vertices.MemSize() + row(store_.areas) +
           areaBytes_ + index_.MemSize() + row(slots_) + row(slotAddresses_) + row(plainLines_) + row(slotOfBlock_) +
           row(hidden_);
}

std::size_t ZKDispList::RowBytesHeld() const {
    const auto row = [](const auto& held) { return RowBytes(held, 0); };
    return sizeof *this + row(store_.entities) + row(store_.items) + store_.vertices.HeldBytes() + row(store_.areas) +
           row(slots_) + row(slotAddresses_) + row(plainLines_) + row(slotOfBlock_) + row(hidden_);
}

bool ZKDispList::IsFarFromBudget(std::size_t given) const { return HeldNow() + heldRows_ + given <= budget_; }

bool ZKDispList::HasRoomFor(const ItemStore& recording) const {
    const std::size_t given = sizeof(std::uint32_t) + sizeof(lgl_addr) + std::span(recording.entities).size_bytes() +
                              std::span(recording.items).size_bytes() +
                              recording.vertices.Count() * sizeof(Vertex<double>) +
                              std::span(recording.areas).size_bytes() + AreaBytes(recording.areas);
    if (IsFarFromBudget(given)) return true;
    const std::size_t grown = Growth(slots_, 1) + Growth(slotAddresses_, 1) +
                              Growth(store_.entities, recording.entities.size()) +
                              Growth(store_.items, recording.items.size()) +
                              (store_.vertices.HeldBytes(recording.vertices.Count()) - store_.vertices.HeldBytes()) +
                              Growth(store_.areas, recording.areas.size()) + AreaBytes(recording.areas);
    return HeldNow() + grown <= budget_;
}

void ZKDispList::KeepOnlyExtents() {
    MoveRecordOut();
    WillChange();
    overBudget_ = true;
    GrowingRow<DLEntity> kept;
    for (std::uint32_t& held : slots_) {
        if (held == Empty || held & PlainMark) continue;
        const DLEntity& record = store_.entities[held];
        held = static_cast<std::uint32_t>(kept.size());
        kept.push_back({.extents = record.extents, .addr = record.addr, .kind = record.kind});
    }
    store_.entities = std::move(kept);
    store_.items = {};
    store_.vertices.Release();
    store_.areas = {};
    areaBytes_ = 0;
    hidden_ = {};
    hiddenCount_ = 0;
    deadItems_ = forgottenItems_ = 0;
    tallestWithoutLetters_ = 0;
    CountHeldRows();
}

void ZKDispList::ClearForRedraw() {
    const bool overBudget = overBudget_;
    Clear();
    overBudget_ = overBudget;
}

const DLEntity& ZKDispList::Put(ItemStore& recording) {
    MoveRecordOut();
    LetGoOfForgottenWhenHeavy();
    const DLEntity& drawn = recording.entities.front();
    const std::size_t room = RoomForRecords();
    const bool listed = HasSlot(drawn.addr);
    if (listed) WillChange();
    const std::uint32_t slot = listed ? SlotOf(drawn.addr) : NewSlot(drawn.addr);
    if (listed && slots_[slot] == Empty && slot < inDrawingOrder_) filledAgain_.push_back(slot);
    Forgotten(slots_[slot]);
    Vacate(slot);
    slots_[slot] = static_cast<std::uint32_t>(store_.entities.size());
    ++live_;
    for (const DLItem& item : recording.items) widestPen_ = std::max<int>(widestPen_, item.width);
    tallestWithoutLetters_ = std::max(tallestWithoutLetters_, recording.TallestWithoutLetters(drawn));
    if (!drawn.extents.IsEmpty()) index_.Add(slot, drawn.extents);

    if (KeepsOnlyExtents()) {
        store_.entities.push_back({.extents = drawn.extents, .addr = drawn.addr, .kind = drawn.kind});
    } else {
        areaBytes_ += AreaBytes(recording.areas);
        store_.Append(recording);
    }
    if (RoomForRecords() != room) CountHeldRows();
    return *RecordInSlot(slot);
}

bool ZKDispList::TakesRecordInPlace(lgl_addr address) const {
    return IsFull() && !recordIn_ && forgottenItems_ == 0 && !HasSlot(address) &&
           store_.vertices.Precision() == VertexStore().Precision();
}

const DLEntity* ZKDispList::PutRecord(Recorder& recorder) {
    if (recordIn_ != &recorder) return nullptr;
    const ItemStore::Ends from = recorder.Start();
    const DLEntity& drawn = store_.entities[from.entities];
    const std::span<const DLItem> items = std::span(store_.items).subspan(from.items);
    const std::span<const FilledArea> areas = std::span(store_.areas).subspan(from.areas);
    // As HasRoomFor would weigh it; nearer the budget, Put weighs it exactly.
    const std::size_t given = sizeof(std::uint32_t) + sizeof(lgl_addr) +
                              std::span(store_.entities).subspan(from.entities).size_bytes() + items.size_bytes() +
                              (store_.vertices.Count() - from.vertices) * sizeof(Vertex<double>) + areas.size_bytes() +
                              AreaBytes(areas);
    if (!IsFull() || forgottenItems_ != 0 || HasSlot(drawn.addr) || !IsFarFromBudget(given)) {
        recorder.LeavePlace();
        return nullptr;
    }
    recordIn_ = nullptr;
    const std::uint32_t slot = NewSlot(drawn.addr);
    slots_[slot] = from.entities;
    ++live_;
    for (const DLItem& item : items) widestPen_ = std::max<int>(widestPen_, item.width);
    tallestWithoutLetters_ = std::max(tallestWithoutLetters_, store_.TallestWithoutLetters(drawn));
    if (!drawn.extents.IsEmpty()) index_.Add(slot, drawn.extents);
    areaBytes_ += AreaBytes(areas);
    if (RoomForRecords() != roomAtRecord_) CountHeldRows();
    recorder.RecordInto(nullptr);
    return RecordInSlot(slot);
}

ItemStore::Ends ZKDispList::OpenRecord(Recorder& recorder) {
    recordIn_ = &recorder;
    roomAtRecord_ = RoomForRecords();
    return store_.End();
}

void ZKDispList::DropRecord(Recorder& recorder) {
    if (recordIn_ != &recorder) return;
    store_.CutBackTo(recorder.Start());
    RecordLeft(recorder);
}

void ZKDispList::RecordLeft(Recorder& recorder) {
    if (recordIn_ != &recorder) return;
    recordIn_ = nullptr;
    if (RoomForRecords() != roomAtRecord_) CountHeldRows();
}

void ZKDispList::MoveRecordOut() {
    if (recordIn_) recordIn_->LeavePlace();
}

std::size_t ZKDispList::PutThinLines(std::span<const LineInPlace> lines) {
    if (KeepsOnlyExtents()) return 0;
    const std::size_t perLine = sizeof(std::uint32_t) + sizeof(lgl_addr) + sizeof(PlainLine);
    if (!IsFarFromBudget(lines.size() * perLine)) {
        const std::size_t grown =
            Growth(slots_, lines.size()) + Growth(slotAddresses_, lines.size()) + Growth(plainLines_, lines.size());
        if (HeldNow() + grown > budget_) return 0;
    }
    const bool slotsGrew = Reserve(slots_, lines.size());
    const bool addressesGrew = Reserve(slotAddresses_, lines.size());
    const bool linesGrew = Reserve(plainLines_, lines.size());
    if (slotsGrew || addressesGrew || linesGrew) CountHeldRows();
    // What NewSlot and Kept do, with what they look up held for the whole run, and the counts of the rows kept here
    // rather than worked out again from each row for each line.
    const bool single = store_.vertices.Precision() == DisplayListPrecision::Single;
    const std::uint32_t firstSlot = SlotCount();
    std::uint32_t slotCount = firstSlot;
    auto plainCount = static_cast<std::uint32_t>(plainLines_.size());
    auto pages = std::ssize(slotOfBlock_);
    // The lines of a plan's layers filled by turns lie in pages far apart, and the entry of nearly each is a miss; even
    // those of a stack, which follow each other in a page, were waited on, the rows that a run fills having pushed
    // them out. So the entry of the line a little ahead is asked for while this one is taken.
    constexpr std::size_t EntriesAhead = 8;
    const auto entryOf = [&](lgl_addr address) -> std::uint32_t& {
        return slotOfBlock_[static_cast<std::size_t>(address.page)]
                           [static_cast<std::uint32_t>(address.offset) / BlockSize];
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + EntriesAhead < lines.size()) {
            const lgl_addr ahead = lines[i + EntriesAhead].addr;
            if (ahead.page < pages) __builtin_prefetch(&entryOf(ahead));
        }
        const LineInPlace& line = lines[i];
        if (!line.finiteInPlan) break;
        const auto [from, to] = line.line;
        if (pages <= line.addr.page) {
            AddPagesUpTo(line.addr.page);
            pages = std::ssize(slotOfBlock_);
        }
        std::uint32_t& slot = entryOf(line.addr);
        if (slot < slotCount && slotAddresses_[slot] == line.addr) break;  // as Owns
        // A regenerate lists the lines in the order of the one before, so nearly every entry names its slot already,
        // and one left as it is need not be written back to memory.
        if (slot != slotCount) slot = slotCount;
        ++slotCount;
        // The rows have room for the whole run, as reserved above. Told so, the compiler leaves out the way by which a
        // row would grow, and with it a good part of each line's instructions.
        if (slots_.size() == slots_.capacity() || slotAddresses_.size() == slotAddresses_.capacity() ||
            plainLines_.size() == plainLines_.capacity())
            __builtin_unreachable();
        slots_.push_back(plainCount++ | PlainMark);
        slotAddresses_.push_back(line.addr);
        plainLines_.push_back(single ? PlainLine{store_.vertices.Kept(from), store_.vertices.Kept(to), line.colour}
                                     : PlainLine{{from.x, from.y}, {to.x, to.y}, line.colour});
    }
    const std::size_t taken = slotCount - firstSlot;
    live_ += taken;
    return taken;
}

std::span<const PlainLine> ZKDispList::PlainRunFrom(std::uint32_t slot, std::uint32_t end) const {
    const std::uint32_t first = slots_[slot];
    if (first == Empty || !(first & PlainMark)) return {};
    std::uint32_t length = 1;
    while (slot + length < end && slots_[slot + length] == first + length) ++length;
    return std::span(plainLines_).subspan(first & ~PlainMark, length);
}

void ZKDispList::Remove(lgl_addr address) {
    const std::uint32_t slot = SlotOf(address);
    if (slot == Empty) return;
    WillChange();
    Forgotten(slots_[slot]);
    Vacate(slot);
}

std::optional<std::uint64_t> ZKDispList::Hide(lgl_addr address) {
    const std::uint32_t slot = SlotOf(address);
    if (slot == Empty || slots_[slot] == Empty) return std::nullopt;
    WillChange();
    const std::size_t room = hidden_.capacity();
    hidden_.push_back({.key = ++lastKey_, .slot = slot, .held = slots_[slot]});
    if (hidden_.capacity() != room) CountHeldRows();
    ++hiddenCount_;
    Vacate(slot);
    // Those that no undo asks for, as when the journal has let their records go, stay in proportion to the list: the
    // hidings older than one for each slot are let go too, and an undo that asks for one draws its entity anew.
    if (hiddenCount_ > 2 * slots_.size() + HiddenSlack) {
        const auto kept = std::ranges::partition_point(
            hidden_, [&](const Hidden& hidden) { return hidden.key + slots_.size() < lastKey_; });
        for (const Hidden& hidden : std::ranges::subrange(hidden_.begin(), kept)) {
            hiddenCount_ -= hidden.held != Empty;
            Forgotten(hidden.held);
        }
        hidden_.erase(hidden_.begin(), kept);
        DropShownHidings();
    }
    return lastKey_;
}

std::optional<std::uint64_t> ZKDispList::LastHidden(lgl_addr address) const {
    if (hidden_.empty() || hidden_.back().key != lastKey_ || hidden_.back().held == Empty) return std::nullopt;
    if (hidden_.back().slot != SlotOf(address)) return std::nullopt;
    return lastKey_;
}

std::optional<ListedEntity> ZKDispList::Show(lgl_addr address, std::uint64_t key) {
    const auto hidden = FindHidden(key);
    if (hidden == hidden_.end() || hidden->slot != SlotOf(address)) return std::nullopt;
    WillChange();
    const Hidden kept = *hidden;
    hidden->held = Empty;
    --hiddenCount_;
    DropShownHidings();
    if (slots_[kept.slot] != Empty) {
        Forgotten(kept.held);
        return std::nullopt;
    }
    slots_[kept.slot] = kept.held;
    if (kept.slot < inDrawingOrder_) filledAgain_.push_back(kept.slot);
    const std::optional<ListedEntity> shown = InSlot(kept.slot);
    // A plain line that a search passed while it was hidden never came into the index.
    if (kept.held & PlainMark && kept.slot < unindexed_) index_.Add(kept.slot, shown->extents);
    ++live_;
    deadItems_ -= shown->ItemCount();
    return shown;
}

void ZKDispList::ForgetHiding(std::uint64_t key) {
    const auto hidden = FindHidden(key);
    if (hidden == hidden_.end()) return;
    Forgotten(hidden->held);
    hidden->held = Empty;
    --hiddenCount_;
    DropShownHidings();
}

void ZKDispList::ForgetHidings() {
    for (const Hidden& hidden : hidden_) {
        if (hidden.held != Empty) Forgotten(hidden.held);
    }
    hidden_.clear();
    hiddenCount_ = 0;
}

// The keys rise by whole numbers, so a key lies no further into the row than it is from the first key, and just there
// unless a hiding before it has been let go.
std::vector<ZKDispList::Hidden>::iterator ZKDispList::FindHidden(std::uint64_t key) {
    if (hidden_.empty() || key < hidden_.front().key) return hidden_.end();
    const std::uint64_t furthest = std::min<std::uint64_t>(key - hidden_.front().key, hidden_.size() - 1);
    auto hidden = hidden_.begin() + static_cast<std::ptrdiff_t>(furthest);
    if (hidden->key != key) hidden = std::ranges::lower_bound(hidden_.begin(), hidden, key, {}, &Hidden::key);
    return hidden->key == key && hidden->held != Empty ? hidden : hidden_.end();
}

void ZKDispList::DropShownHidings() {
    if (hidden_.size() <= 2 * hiddenCount_ + HiddenSlack) return;
    std::erase_if(hidden_, [](const Hidden& hidden) { return hidden.held == Empty; });
}

std::optional<ListedEntity> ZKDispList::Find(lgl_addr address) const {
    const std::uint32_t slot = SlotOf(address);
    return slot != Empty ? InSlot(slot) : std::nullopt;
}

std::vector<ListedEntity> ZKDispList::Near(const PlanBox& area) {
    ReindexWhenStale();
    IndexPlainLines();
    const std::span<const std::uint32_t> found = index_.Find(area);
    // Entities that lie near each other have slots scattered through the rows, and where a slot's entity lies is known
    // only once the slot has been read. So the slots of a batch are asked for at once, then what each of them holds,
    // so that the batch waits for memory about twice rather than two or three times for each entity; a batch stays
    // small enough to be in the cache still when it is read.
    constexpr std::size_t Batch = 32;
    std::vector<ListedEntity> near;
    near.reserve(found.size());
    for (std::size_t from = 0; from < found.size(); from += Batch) {
        const std::span batch = std::span(found).subspan(from, std::min(Batch, found.size() - from));
        for (const std::uint32_t slot : batch) {
            __builtin_prefetch(&slots_[slot]);
            __builtin_prefetch(&slotAddresses_[slot]);
        }
        for (const std::uint32_t slot : batch) {
            const std::uint32_t held = slots_[slot];
            if (held == Empty) continue;
            if (held & PlainMark) {
                __builtin_prefetch(&plainLines_[held & ~PlainMark]);
            } else {
                __builtin_prefetch(&store_.entities[held]);
            }
        }
        for (const std::uint32_t slot : batch) {
            const std::optional<ListedEntity> entity = InSlot(slot);  // the index also knows the places it has left
            if (entity && entity->extents.Overlaps(area)) near.push_back(*entity);
        }
    }
    return near;
}

void ZKDispList::ForEachSegment(const ListedEntity& entity, const PlanBox* within,
                                FunctionRef<void(DLItem::Type, Segment)> visit) const {
    if (entity.line) return visit(DLItem::Type::Outline, {entity.line->from, entity.line->to});
    const auto visitItem = [&](const DLItem& item) {
        store_.ForEachSegment(item, [&](Segment s) { visit(item.type, s); });
    };
    if (within) return ForEachNearItem(store_, *entity.record, *within, visitItem);
    store_.ForEachItem(*entity.record, visitItem);
}

bool ZKDispList::FillContains(const ListedEntity& entity, const PlanBox& within, Point p) const {
    bool inside = false;
    if (!entity.record) return inside;
    ForEachNearItem(store_, *entity.record, within, [&](const DLItem& item) {
        if (item.type == DLItem::Type::Area) inside |= store_.areas[item.first].region.CrossCount(p.x, p.y);
    });
    return inside;
}

std::uint32_t ZKDispList::SlotOf(lgl_addr address) const {
    const auto page = static_cast<std::size_t>(address.page);
    const auto block = static_cast<std::size_t>(address.offset) / BlockSize;
    if (page >= slotOfBlock_.size() || block >= BlocksPerPage) return Empty;
    const std::uint32_t slot = slotOfBlock_[page][block];
    return Owns(address, slot) ? slot : Empty;
}

void ZKDispList::AddPagesUpTo(int page) {
    // A first regenerate meets the pages one by one, and filling each entry of a page by itself cost more than the
    // lines of the page. Every byte of Empty is the same, so the new pages are set at once.
    static_assert(Empty == UINT32_MAX);
    const std::size_t room = slotOfBlock_.capacity();
    const std::size_t had = slotOfBlock_.size();
    slotOfBlock_.resize(static_cast<std::size_t>(page) + 1);
    std::memset(static_cast<void*>(&slotOfBlock_[had]), 0xFF, (slotOfBlock_.size() - had) * sizeof(PageSlots));
    // The held bytes change only where the row has had to grow.
    if (slotOfBlock_.capacity() != room) CountHeldRows();
}

std::uint32_t ZKDispList::NewSlot(lgl_addr address) {
    if (std::ssize(slotOfBlock_) <= address.page) AddPagesUpTo(address.page);
    std::uint32_t& slot = slotOfBlock_[address.page][address.offset / BlockSize];
    if (Owns(address, slot)) return Empty;
    slots_.push_back(Empty);
    slotAddresses_.push_back(address);
    // An entity drawn again after a Clear nearly always finds its entry naming the slot it is given, as PutThinLines
    // does, and an entry left as it is need not be written back to memory.
    const std::uint32_t fresh = SlotCount() - 1;
    if (slot != fresh) slot = fresh;
    return fresh;
}

// A plain line has no place in the index until a search needs it: a regenerate puts many, and a search comes after.
// A slot whose plain line has gone holds nothing, or an entity that Put has indexed.
void ZKDispList::IndexPlainLines() {
    for (; unindexed_ < SlotCount(); ++unindexed_) {
        if (const PlainLine* line = PlainInSlot(unindexed_)) index_.Add(unindexed_, line->Extents());
    }
}

// Each Put of an entity that moved gives the index its new place and leaves the old, which every search then finds and
// drops; an edit that moves many walls, and its undo, would add as many again each time, until a regenerate. Once the
// places outnumber those that the list holds by so many, the index is made again from the slots and the hidings. The
// plain lines come back into it as a search needs them.
void ZKDispList::ReindexWhenStale() {
    if (index_.Count() <= 2 * (live_ + hiddenCount_) + StaleIndexSlack) return;
    index_.Clear();
    const auto add = [&](std::uint32_t slot, std::uint32_t held) {
        if (held == Empty || held & PlainMark) return;
        if (const PlanBox& extents = store_.entities[held].extents; !extents.IsEmpty()) index_.Add(slot, extents);
    };
    for (std::uint32_t slot = 0; slot < SlotCount(); ++slot) add(slot, slots_[slot]);
    for (const Hidden& hidden : hidden_) add(hidden.slot, hidden.held);
    unindexed_ = 0;
}

// Those that are held, slots and hidings alike, keep their order in the rows, so that the plain lines of a run still
// lie side by side.
void ZKDispList::LetGoOfForgottenWhenHeavy() {
    const std::size_t items = store_.items.size() + plainLines_.size();
    if (forgottenItems_ <= items - forgottenItems_ + ForgottenSlack) return;
    WillChange();
    struct Holder {
        std::uint32_t held;
        std::uint32_t* at;  // a slot or a hiding's held
    };
    std::vector<Holder> records, lines;
    const auto gather = [&](std::uint32_t& held) {
        if (held == Empty) return;
        (held & PlainMark ? lines : records).push_back({held & ~PlainMark, &held});
    };
    std::size_t shownItems = 0;
    for (std::uint32_t& held : slots_) {
        shownItems += ItemsHeld(held);
        gather(held);
    }
    for (Hidden& hidden : hidden_) gather(hidden.held);
    std::ranges::sort(records, {}, &Holder::held);
    std::ranges::sort(lines, {}, &Holder::held);

    // A record is held once, but a repeat would only share its new place.
    std::vector<std::uint32_t> kept;
    kept.reserve(records.size());
    for (const Holder& record : records) {
        if (kept.empty() || kept.back() != record.held) kept.push_back(record.held);
    }
    const std::vector<std::uint32_t> moved = store_.KeepOnly(kept);
    for (std::size_t i = 0, k = 0; i < records.size(); ++i) {
        if (kept[k] != records[i].held) ++k;
        *records[i].at = moved[k];
    }
    std::uint32_t toLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::uint32_t from = lines[i].held;
        if (i == 0 || from != lines[i - 1].held) plainLines_[toLine++] = plainLines_[from];
        *lines[i].at = (toLine - 1) | PlainMark;
    }
    plainLines_.resize(toLine);

    areaBytes_ = AreaBytes(store_.areas);
    deadItems_ = store_.items.size() + plainLines_.size() - shownItems;
    forgottenItems_ = 0;
    CountHeldRows();
}

void ZKDispList::Vacate(std::uint32_t slot) {
    const std::optional<ListedEntity> entity = InSlot(slot);
    if (!entity) return;
    deadItems_ += entity->ItemCount();
    --live_;
    slots_[slot] = Empty;
}

bool DispListCanPick(const TModeRec& search) {
    const ZKDispList& list = DisplayListOf(*search.drawing);
    return list.IsFull() && list.IsComplete() && search.scan != Scan::Chain && list.SlotCount() > 0;
}

DispListStats StatsOf(const ZKDispList& list) {
    DispListStats stats{.megabytes = static_cast<double>(list.MemSize()) / BytesPerMegabyte};
    for (std::uint32_t slot = 0; slot < list.SlotCount(); ++slot) {
        if (list.PlainInSlot(slot)) {
            ++stats.entities;
            ++stats.segments;
            continue;
        }
        const DLEntity* entity = list.RecordInSlot(slot);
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
