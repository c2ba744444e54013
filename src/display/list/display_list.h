// What has been drawn of a drawing's entities, so that a pan, a zoom or a pick need not read them again.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "display/list/item_store.h"
#include "display/list/recorder.h"
#include "display/list/spatial_index.h"
#include "display/output/mark_shapes.h"
#include "kernel/model/search/line_in_place.h"
#include "kernel/model/search/mode.h"
#include "kernel/store/block.h"

namespace zk {

struct DisplayVars;

// How far the list may be zoomed into before it is drawn anew: what it keeps is drawn fine enough for pixels this many
// times smaller than those it was drawn for.
inline constexpr double DisplayListReach = 2;

// What a chord on screen may stray from its curve, in pixels of the finest zoom that the list is replayed at. The
// arcs of a plot have a limit of their own, in dots.
inline constexpr double MostChordStray = 0.5;

// What the list may hold of the heap, in bytes. An entity that would take it beyond is drawn straight to the window,
// and from then until it is cleared the list keeps only the extents of its entities, as it does when it is switched
// off: a perspective full of hatched faces could fill it with more than a hundred million vertices.
inline constexpr std::size_t DisplayListBudget = std::size_t{1} << 30;
// Beyond this share of its budget the list keeps patterns only within the window, and a pan draws anew: a full drawing
// of patterned faces around the window, each period a curl of twenty strokes, would take the rest.
inline constexpr std::size_t BudgetShareBeyondWindow = 8;

// A line of the drawing with a thin solid pen, drawn on its own: most of a plan. It has no record of its own, only its
// place in a flat row, with its ends as the list's precision keeps them; a replay reads nothing else.
struct PlainLine {
    Vertex<double> from;
    Vertex<double> to;
    std::int32_t colour = 1;

    PlanBox Extents() const {
        PlanBox box = PlanBox::At(from);
        box.Grow(PlanBox::At(to));
        return box;
    }
};

// An entity of the list as its readers see it, whichever way the list keeps it.
struct ListedEntity {
    PlanBox extents;
    lgl_addr addr;
    EntityKind kind = EntityKind::Line;
    const DLEntity* record = nullptr;  // with its items in the list's store; null for a plain line
    const PlainLine* line = nullptr;   // null for a record

    std::uint32_t ItemCount() const { return record ? record->itemCount : 1; }
};

// A drawing's slot. Each address has a slot of its own, which it keeps when its entity is erased or drawn again; the
// order of the slots is that of drawing. References into the list last until it is next changed.
class ZKDispList {
public:
    ZKDispList() = default;
    // A copy would hold its rows without their spare room, which the count of what the list holds would not know.
    ZKDispList(const ZKDispList&) = delete;
    ZKDispList& operator=(const ZKDispList&) = delete;
    ZKDispList(ZKDispList&&) = default;
    ZKDispList& operator=(ZKDispList&&) = default;

    // Takes over the drawing's switch and precision. A change empties the list.
    void Configure(const DisplayVars& display);
    void Clear();
    // Empties it before all that it serves is drawn into it anew. One that keeps only extents because its budget was
    // spent goes on doing so, since the same view would spend it again; a Clear lets it try again.
    void ClearForRedraw();

    // Whether it keeps whole entities. When the user has switched it off, or its budget is spent, it keeps only their
    // extents.
    bool IsFull() const { return !KeepsOnlyExtents() && !suspended; }
    bool KeepsOnlyExtents() const { return !enabled_ || overBudget_; }

    // In bytes. The list is emptied, and lets go of its room, as when it was made. Tests give a small one.
    void SetBudget(std::size_t budget);
    // Whether it can take over a recording without going beyond its budget.
    bool HasRoomFor(const ItemStore& recording) const;
    bool HasRoomBeyondWindow() const { return MemSize() < budget_ / BudgetShareBeyondWindow; }
    // Lets go of all but the extents of its entities, and keeps no more until it is cleared. What it holds is to be
    // painted first.
    void KeepOnlyExtents();
    // What it holds of the heap, spare room included, and what it uses of that.
    std::size_t HeldBytes() const { return Bytes(true); }
    std::size_t MemSize() const { return Bytes(false); }

    // The list is complete once every layer has been drawn into it, and until it is cleared. It serves a view of the
    // same projection until that view is zoomed in beyond its reach.
    void MarkComplete(const View& view);
    bool IsComplete() const { return stamp_.has_value(); }
    bool IsCompleteFor(const View& view) const;
    // The slots from this one on were given after the list was made complete, to entities drawn since, each at the end:
    // an undo puts back an erased entity where it stood in its layer, and a regeneration would draw it there, before
    // those that follow it.
    std::uint32_t SlotsInDrawingOrder() const { return inDrawingOrder_; }
    // The slots before those that took an entity again since: one changed, one that an undo shows again, which may
    // stand elsewhere in its layer by then, and a new one given the address of one erased, which comes at the end.
    std::span<const std::uint32_t> SlotsFilledAgain() const { return filledAgain_; }
    bool IsInDrawingOrder() const { return inDrawingOrder_ == SlotCount() && filledAgain_.empty(); }
    void MarkInDrawingOrder() {
        inDrawingOrder_ = SlotCount();
        filledAgain_.clear();
    }
    // Where the address's entity is listed.
    std::optional<std::uint32_t> ListedSlotOf(lgl_addr address) const {
        const std::uint32_t slot = SlotOf(address);
        return slot != Empty && slots_[slot] != Empty ? std::optional(slot) : std::nullopt;
    }
    // Orders the slots as a walk of the layers meets their addresses, those that it does not meet coming after, and
    // returns the extents of those that were given or filled again after the list was complete, where the picture may
    // differ from what it paints now; empty where no slot moves.
    PlanBox PutInDrawingOrder(std::span<const lgl_addr> walked);
    // A slot, and the one that it is to follow in the order of drawing: none for the first.
    struct Placement {
        std::uint32_t slot;
        std::optional<std::uint32_t> after;
    };
    // What PutInDrawingOrder does, where what was given or filled again since is placed each after the slot it names,
    // and the others keep their order: only the slots from the first place that changes are moved. None, having moved
    // nothing, where two would follow the same slot, or they follow each other in a ring.
    std::optional<PlanBox> PlaceInDrawingOrder(std::span<const Placement> placements);
    // Its patterns are solid outside this area of the view, and it serves no view that shows more.
    void LimitPatternsTo(const Box& area);
    // Whether so much of it is dead that it is better built anew.
    bool IsSparse() const;

    // Takes over a recording, whose outermost entity must be stored, and replaces any of the same address.
    const DLEntity& Put(ItemStore& recording);
    // Whether a recording of the entity may be made in the list's own rows (Recorder::RecordInto): for one new to a
    // list that keeps whole entities, with the vertices of a recorder's own rows, and has let go of none, so that
    // putting it moves nothing. It saves the copy that Put makes of every entity that a regenerate lists.
    bool TakesRecordInPlace(lgl_addr address) const;
    // What Put does, for the recording that the recorder made in the list's rows. Null, having moved it into the
    // recorder's own rows, where Put must take it instead: where it would go beyond the budget, or the list has
    // changed since it began.
    const DLEntity* PutRecord(Recorder& recorder);
    // What Put does for the recording of a line with a thin solid pen, but only for an address new to the list and
    // ends that are finite: false, having done nothing, for any other.
    bool PutThinLine(lgl_addr address, Point from, Point to, int colour) {
        LineInPlace line{.addr = address, .line = {from, to}, .colour = colour};
        Summarize(line);
        return PutThinLines({&line, 1}) == 1;
    }
    // The same for the lines of a run, each with a thin solid pen, in order: how many it took before the first that
    // it would refuse, or the end. Each line's summary says whether its ends are finite.
    std::size_t PutThinLines(std::span<const LineInPlace> lines);
    void Remove(lgl_addr address);
    // Takes an erased entity off the list but keeps what it drew, as the list keeps whatever it no longer shows, until
    // the list is cleared. Returns the key that shows it again, which no other hiding is given; nothing when it is not
    // listed.
    std::optional<std::uint64_t> Hide(lgl_addr address);
    // The key of the entity's hiding when it was the last that the list made.
    std::optional<std::uint64_t> LastHidden(lgl_addr address) const;
    // Puts back what the hiding of that key took off, in its own slot; nothing when that hiding is no longer kept, or
    // the slot holds another drawing of the entity.
    std::optional<ListedEntity> Show(lgl_addr address, std::uint64_t key);
    // Lets go of what the hiding of that key took off, as of one shown again: nobody will ask for it.
    void ForgetHiding(std::uint64_t key);
    // Lets go of every hiding, after a change of how entities are drawn: what they kept shows the entities as they
    // were drawn before it, and an undo that asks for one draws its entity anew.
    void ForgetHidings();
    std::size_t HiddenCount() const { return hiddenCount_; }
    std::optional<ListedEntity> Find(lgl_addr address) const;
    bool HasSlot(lgl_addr address) const { return SlotOf(address) != Empty; }

    const ItemStore& Store() const { return store_; }
    std::uint32_t SlotCount() const { return static_cast<std::uint32_t>(slots_.size()); }
    // Nothing for an empty slot.
    std::optional<ListedEntity> InSlot(std::uint32_t slot) const {
        const std::uint32_t held = slots_[slot];
        if (held == Empty) return std::nullopt;
        if (held & PlainMark) {
            const PlainLine& line = plainLines_[held & ~PlainMark];
            return ListedEntity{line.Extents(), slotAddresses_[slot], EntityKind::Line, nullptr, &line};
        }
        const DLEntity& record = store_.entities[held];
        return ListedEntity{record.extents, record.addr, record.kind, &record, nullptr};
    }
    // The general record in a slot, or null where it holds a plain line or nothing.
    const DLEntity* RecordInSlot(std::uint32_t slot) const {
        return slots_[slot] & PlainMark ? nullptr : &store_.entities[slots_[slot]];
    }
    bool IsEmpty() const { return live_ == 0; }

    // The plain line in a slot, or null where the slot holds anything else or nothing.
    const PlainLine* PlainInSlot(std::uint32_t slot) const {
        const std::uint32_t held = slots_[slot];
        return held != Empty && held & PlainMark ? &plainLines_[held & ~PlainMark] : nullptr;
    }
    // The plain lines of the slots from `slot` on that lie side by side in the flat row, as those of a run do, but
    // not from `end` on. Empty where the slot holds no plain line.
    std::span<const PlainLine> PlainRunFrom(std::uint32_t slot, std::uint32_t end) const;
    // The plain lines that the list took last, as many as are asked for, in the order it took them.
    std::span<const PlainLine> LastPlainLines(std::size_t count) const { return std::span(plainLines_).last(count); }

    // The entities whose extents touch an area, in the order of their slots.
    std::vector<ListedEntity> Near(const PlanBox& area);
    // The places that the index holds, those that entities have left included.
    std::size_t IndexedPlaces() const { return index_.Count(); }

    // The segments of an entity, with the type of the item each belongs to: a mark as one without length, the edges
    // of an area. Those of the entities within it come too where their extents touch `within`, and never without it.
    void ForEachSegment(const ListedEntity& entity, const PlanBox* within,
                        FunctionRef<void(DLItem::Type, Segment)> visit) const;
    // Whether a point lies in a fill of the entity or of those within it that touch `within`.
    bool FillContains(const ListedEntity& entity, const PlanBox& within, Point p) const;

    // How many pixels wide lines and marks can reach beyond the extents of their entities.
    int Overhang() const { return widestPen_ + MaxMarkRadius; }

    // No text that is listed without its letters is taller.
    float TallestTextWithoutLetters() const { return tallestWithoutLetters_; }

    bool suspended = false;  // put an Override on it around work that must not be recorded
    // While set, called before anything that the list holds changes or goes, and its slots are read as they stand:
    // what it has listed may wait to be painted from it. Put an Override on it.
    std::function<void()> beforeChange;

private:
    friend class Recorder;

    // A recorder begins, ends or drops a recording in the rows, or has moved it out of them.
    ItemStore::Ends OpenRecord(Recorder& recorder);
    void DropRecord(Recorder& recorder);
    void RecordLeft(Recorder& recorder);
    // Before anything else changes the rows, the recording that they hold moves out of them.
    void MoveRecordOut();

    void WillChange() const {
        if (beforeChange) beforeChange();
    }

    static constexpr std::uint32_t Empty = UINT32_MAX;
    static constexpr std::uint32_t PlainMark = 1U << 31;  // on a slot's index into the plain lines

    struct Stamp {
        ProjectionKind projection;
        Matrix matrix;
        double pixelSize;
    };

    std::size_t Bytes(bool withSpareRoom) const;
    // What the rows hold of the heap, spare room included, with the list itself.
    std::size_t RowBytesHeld() const;
    // HeldBytes, with the rows' part as it was last counted. The budget is weighed for every entity and run of lines
    // that a regenerate lists, and the rows seldom grow, so they are counted again only where one has grown; the
    // regions of the areas and the index change with nearly every entity and are taken as they stand.
    std::size_t HeldNow() const { return heldRows_ + areaBytes_ + index_.MemSize(); }
    void CountHeldRows() { heldRows_ = RowBytesHeld(); }
    // Whether rows given so many bytes more must stay within the budget, whatever they held. A row that grows takes at
    // most as much again as it held, or what it is given, so until the list comes near half its budget, how much each
    // would grow need not be worked out.
    bool IsFarFromBudget(std::size_t given) const;
    // The room of the rows that Put fills, in their own elements. Put only ever adds to them, so where the sum is
    // unchanged, none of them has grown.
    std::size_t RoomForRecords() const {
        return slots_.capacity() + slotAddresses_.capacity() + store_.entities.capacity() + store_.items.capacity() +
               store_.vertices.Capacity() + store_.areas.capacity();
    }
    std::uint32_t SlotOf(lgl_addr address) const;
    // Whether a slot that a block's entry names is that of the block's address; an entry from before a Clear may name
    // any slot, or one that is not there.
    bool Owns(lgl_addr address, std::uint32_t slot) const {
        return slot < SlotCount() && slotAddresses_[slot] == address;
    }
    // Empty where the address has a slot already.
    std::uint32_t NewSlot(lgl_addr address);
    [[gnu::noinline]] void AddPagesUpTo(int page);
    void IndexPlainLines();
    void ReindexWhenStale();
    // Puts the slots from `from` on in the order of their old slots in `order`, and answers as PutInDrawingOrder.
    PlanBox Reorder(std::uint32_t from, std::span<const std::uint32_t> order);
    void Vacate(std::uint32_t slot);
    // The items of what a slot or a hiding holds, a plain line counting one.
    std::uint32_t ItemsHeld(std::uint32_t held) const {
        if (held == Empty) return 0;
        return held & PlainMark ? 1 : store_.entities[held].itemCount;
    }
    // What a slot or a hiding held, and nothing holds now: no undo can show it again.
    void Forgotten(std::uint32_t held) { forgottenItems_ += ItemsHeld(held); }
    // Lets go, in place, of what no slot and no hiding holds, once that outweighs the rest: a run of edits lists what
    // each changed afresh, and their undos, drawing them again, would otherwise grow the list by all of it each time.
    void LetGoOfForgottenWhenHeavy();

    bool enabled_ = true;
    bool overBudget_ = false;
    std::size_t budget_ = DisplayListBudget;
    std::size_t areaBytes_ = 0;                  // what the regions of the filled areas hold
    std::size_t heldRows_ = sizeof(ZKDispList);  // as RowBytesHeld last came to
    std::optional<Stamp> stamp_;
    std::optional<Box> patternArea_;
    ItemStore store_;
    Recorder* recordIn_ = nullptr;         // whose recording lies in the rows, past what they hold
    std::size_t roomAtRecord_ = 0;         // RoomForRecords as that recording began
    std::vector<std::uint32_t> slots_;     // by slot, the index of a general record or, marked, of a plain line
    std::vector<lgl_addr> slotAddresses_;  // by slot, the address that owns it, apart from the plain lines, which a
                                           // replay reads alone
    std::vector<PlainLine> plainLines_;
    // By page, the slot of each block's address. An entry counts only where the slot that it names is owned by that
    // address, so that a Clear, which comes before every regenerate, leaves the entries as they are.
    // A page's entries are left unmade as the row grows, and AddPagesUpTo fills them all at once.
    struct PageSlots {
        PageSlots() noexcept {}  // NOLINT: left unmade on purpose
        std::uint32_t& operator[](std::size_t block) { return entries[block]; }
        std::uint32_t operator[](std::size_t block) const { return entries[block]; }
        std::array<std::uint32_t, BlocksPerPage> entries;
    };
    std::vector<PageSlots> slotOfBlock_;
    // What a hidden entity's slot held, under the key that shows it again.
    struct Hidden {
        std::uint64_t key;
        std::uint32_t slot;  // never Empty, so never that of an address without a slot
        std::uint32_t held;  // Empty once it has been shown again, until the row lets it go
    };
    // Each erase hides thousands and its undo shows them again, so the hidings lie in a row in the order of their
    // keys, where one is found by halves, rather than each in a node of its own.
    std::vector<Hidden>::iterator FindHidden(std::uint64_t key);
    // Lets go of those shown again once they outnumber the others, so that the row stays in proportion to them.
    void DropShownHidings();

    std::vector<Hidden> hidden_;
    std::size_t hiddenCount_ = 0;  // of those in the row that have not been shown again
    std::uint64_t lastKey_ = 0;
    SpatialIndex index_;
    std::uint32_t unindexed_ = 0;       // the first slot from which plain lines are still to be put into the index
    std::uint32_t inDrawingOrder_ = 0;  // the slots before it are in the order of a walk of the layers
    std::vector<std::uint32_t> filledAgain_;
    std::size_t live_ = 0;
    std::size_t deadItems_ = 0;       // plain lines count one each
    std::size_t forgottenItems_ = 0;  // of those, what nothing holds any more
    int widestPen_ = 1;
    float tallestWithoutLetters_ = 0;
};

inline ZKDispList& DisplayListOf(Drawing& drawing) { return drawing.Get<ZKDispList>(); }

// Whether the list of the search's drawing can stand in for its store.
bool DispListCanPick(const TModeRec& search);

struct DispListStats {
    int entities = 0;  // with those within others
    int segments = 0;
    int marks = 0;
    double megabytes = 0;
};

DispListStats StatsOf(const ZKDispList& list);
std::string DispListStatsText(const ZKDispList& list);

}  // namespace zk
