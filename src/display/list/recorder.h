// Gathers what is drawn of one entity, and of the entities within it.
#pragma once

#include "display/list/item_store.h"

namespace zk {

class ZKDispList;

// A mark where the view shows it.
struct PlacedMark {
    Point at;
    MarkStyle style;
    int colour;
};

class Recorder {
public:
    // How the outermost entity is being drawn.
    DrawMode mode = DrawMode::Draw;
    bool kept = false;

    bool IsOpen() const { return !levels_.empty(); }
    bool IsOutermost() const { return levels_.size() == 1; }

    // The outermost entity that opens next is recorded straight into the list's rows, past what it holds, where the
    // list takes it as it lies (ZKDispList::PutRecord) rather than copying it from the recorder's own; null for the
    // recorder's own rows. Until the list takes the recording or it is dropped, anything else that would change those
    // rows first has the recording moved into the recorder's own, as if it had been made there (LeavePlace).
    void RecordInto(ZKDispList* list);
    bool RecordsInPlace() const { return place_ != nullptr; }
    void LeavePlace();

    // Opening the outermost entity drops the last one. No stroke of the entity is thinner than `width`.
    DLEntity& Begin(const TEntityRec& ent, int width);
    void End();
    // As End, letting go of what was recorded once the outermost entity closes.
    void Drop();

    // As Begin, AddStroke of the stroke, if any, and End, for an entity within the open one.
    DLEntity& AddPart(const TEntityRec& ent, int width, const Stroke* stroke);
    // As Begin, AddMark of the mark, if any, and End, for an entity within the open one.
    DLEntity& AddMarkPart(const TEntityRec& ent, const PlacedMark* mark);

    // These need an open entity. A stroke that starts where the last one ended continues its run.
    void AddStroke(const Stroke& stroke, DLItem::Type type = DLItem::Type::Outline);
    // As AddStroke for each, in order.
    void AddStrokes(std::span<const Stroke> strokes, DLItem::Type type = DLItem::Type::Outline);
    void AddMark(Point at, MarkStyle style, int colour);
    void AddArea(FilledArea area);
    DLEntity& Innermost() { return Store().entities[levels_.back().entity]; }

    void CloseHatch();

    // The rows that hold the recording, from Start() on: the list's while it records in place.
    ItemStore& Store() { return place_ ? *placeRows_ : own_; }
    const ItemStore& Store() const { return place_ ? *placeRows_ : own_; }
    const ItemStore::Ends& Start() const { return start_; }
    DLEntity& Outermost() { return Store().entities[start_.entities]; }

private:
    struct Level {
        std::uint32_t entity;
        int width;
    };

    // Adds an entity within the open one, whose items `fill` adds, given the entity's extents.
    DLEntity& AddPartWith(const TEntityRec& ent, const auto& fill);
    // What AddPartWith does for a part of one item, whose vertices the store has taken already, written whole: nearly
    // every part of an object is one stroke or one mark, and filling in a part that stood empty cost a good share of
    // the listing of an object. Inline, as Add.
    [[gnu::always_inline]] DLEntity& AddPartOfOne(const TEntityRec& ent, const DLItem& item, const PlanBox& extents);
    // Whether a stroke from the point in this pen goes on with the open run.
    bool ContinuesLastRun(DLItem::Type type, int width, int colour, Point from) const;
    void AddMark(const PlacedMark& mark, PlanBox& extents);
    // Grows `extents`, those of the innermost entity, which the caller keeps for a run of strokes. Inline, since each
    // part of an object comes this way, and a call would cost a good share of what the adding does.
    [[gnu::always_inline]] void Add(const Stroke& stroke, DLItem::Type type, int leastWidth, PlanBox& extents);

    ItemStore own_;
    ZKDispList* place_ = nullptr;  // whose rows hold the recording
    ItemStore* placeRows_ = nullptr;
    ItemStore::Ends start_;          // of the outermost entity in the rows
    bool partsUnaddressed_ = false;  // the outermost entity generates its parts, which have no address of their own
    std::vector<Level> levels_;
    bool runIsOpen_ = false;
    Point runEnd_;  // the last vertex of the open run, as the store keeps it
};

}  // namespace zk
