/*
 * Turns strokes, marks and areas into the flat rows of an ItemStore, either the recorder's own or,
 * after RecordInto, those of a display list. Begin and End bracket an entity and may nest; levels_
 * holds the open ones, and what is added goes to the innermost. Strokes that join end to end share
 * one run of vertices for as long as nothing else comes between them. Extents grow with each
 * addition and pass to the enclosing entity when a part is finished. LeavePlace can carry a
 * record, even an open one, from the list back into the recorder's own rows.
 */
#include "display/list/recorder.h"

#include "display/list/display_list.h"
#include "display/output/painter.h"
#include "kernel/records/entity.h"

namespace zk {
namespace {

bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The same for both ends of a stroke, in one test, since every stroke is asked: infinity less itself is a NaN, as is a
// NaN less anything, and the sum carries it to the comparison, which fails.
bool AreFinite(Point from, Point to) {
    // Relies on IEEE arithmetic: under an option such as -ffast-math the compiler may take x - x
    // for 0 and let every stroke pass.
    return (from.x - from.x) + (from.y - from.y) + (to.x - to.x) + (to.y - to.y) == 0;
}

bool GeneratesItsParts(EntityKind kind) { return kind == EntityKind::Dimension || IsObjectEntityKind(kind); }

// Clamped, not cut off: a style of 300 is stored as 255, where a bare cast would give 44.
std::uint8_t StoredStyle(MarkStyle style) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(static_cast<std::uint32_t>(style), UINT8_MAX));
}

}  // namespace

// The list is borrowed and must outlive its use here. Null sends later records to the recorder's
// own rows; nothing already recorded is moved, which is what LeavePlace does.
void Recorder::RecordInto(ZKDispList* list) {
    place_ = list;
    placeRows_ = list ? &list->store_ : nullptr;
}

void Recorder::LeavePlace() {
    if (!place_) return;
    ZKDispList& list = *std::exchange(place_, nullptr);
    placeRows_ = nullptr;
    if (list.recordIn_ != this) return;  // it has not begun there
    own_.TakeOver(list.store_, start_);
    // In its own rows the record starts at 0, so open levels are renumbered: with a start of 12,
    // entities 12 and 14 become 0 and 2. The last run stays last, so the next stroke can still
    // continue it.
    for (Level& level : levels_) level.entity -= start_.entities;
    start_ = {};
    list.RecordLeft(*this);
}

// The reference returned holds only until another entity is added, which may move the row.
DLEntity& Recorder::Begin(const TEntityRec& ent, int width) {
    const bool nested = IsOpen();
    if (!nested && place_) {
        start_ = place_->OpenRecord(*this);
    } else if (!nested) {
        // The recorder's own rows hold one record at a time; the next outermost entity replaces
        // it.
        own_.Clear();
        start_ = {};
    }
    // Set by the outermost entity alone and kept for everything within it, so parts of a dimension
    // get no address at any depth.
    if (!nested) partsUnaddressed_ = GeneratesItsParts(ent.kind);
    ItemStore& rows = Store();
    const auto index = static_cast<std::uint32_t>(rows.entities.size());
    if (nested) rows.items.push_back({.type = DLItem::Type::Entity, .first = index});
    levels_.push_back({index, width});
    // Otherwise a first stroke starting where the parent's last one ended would lengthen the
    // parent's run.
    runIsOpen_ = false;

    DLEntity& entity = rows.entities.emplace_back();
    entity.kind = ent.kind;
    entity.firstItem = static_cast<std::uint32_t>(rows.items.size());
    if (!nested || !partsUnaddressed_) entity.addr = ent.addr;
    return entity;
}

void Recorder::End() {
    ItemStore& rows = Store();
    DLEntity& entity = Innermost();
    entity.itemCount = static_cast<std::uint32_t>(rows.items.size()) - entity.firstItem;
    levels_.pop_back();
    runIsOpen_ = false;
    if (!IsOpen()) return;
    rows.items[entity.firstItem - 1].count = entity.itemCount;
    Innermost().extents.Grow(entity.extents);
}

// For a nested entity this does no more than End, so its items stay. An outermost one in a list is
// handed back to the list, and the recorder then stops recording there.
void Recorder::Drop() {
    End();
    if (IsOpen() || !place_) return;
    place_->DropRecord(*this);
    RecordInto(nullptr);
    start_ = {};
}

bool Recorder::ContinuesLastRun(DLItem::Type type, int width, int colour, Point from) const {
    const ItemStore& rows = Store();
    // Checked first, since without an open run the last item may belong to another entity, or not
    // exist.
    if (!runIsOpen_) return false;
    const DLItem& last = rows.items.back();
    // Compared exactly, without tolerance, because the joint is stored once: a run has no second
    // point for a start that is slightly off.
    return last.type == type && last.colour == colour && last.width == width && from.x == runEnd_.x &&
           from.y == runEnd_.y;
}

inline void Recorder::Add(const Stroke& stroke, DLItem::Type type, int leastWidth, PlanBox& extents) {
    ItemStore& rows = Store();
    const Point from = stroke.from;
    const Point to = stroke.to;
    // A stroke left out does not close the run, so the next one may still continue it from
    // runEnd_.
    if (!AreFinite(from, to)) return;
    // Limited before the comparison: with a least width of 3, strokes of widths 1 and 2 both
    // become 3 and can share a run.
    const int width = std::min(std::max(stroke.width, leastWidth), MaxPenWidth);
    if (ContinuesLastRun(type, width, stroke.colour, from)) {
        // Strokes A-B and B-C make one item with the vertices A, B and C and a count of 3. The new
        // vertex lands directly after the run's last one because whatever else adds vertices
        // closes the run.
        ++rows.items.back().count;
    } else {
        rows.items.push_back({.type = type,
                              .width = static_cast<std::uint16_t>(width),
                              .colour = stroke.colour,
                              .first = rows.vertices.Count(),
                              .count = 2});
        rows.vertices.Add(from);
        extents.Grow(PlanBox::At(from));
    }
    rows.vertices.Add(to);
    extents.Grow(PlanBox::At(to));
    runEnd_ = to;
    runIsOpen_ = true;
}

DLEntity& Recorder::AddPartWith(const TEntityRec& ent, const auto& fill) {
    ItemStore& rows = Store();
    const auto index = static_cast<std::uint32_t>(rows.entities.size());
    // Kept as an index, since fill may add items and so move the row.
    const std::size_t standIn = rows.items.size();
    rows.items.push_back({.type = DLItem::Type::Entity, .first = index});
    runIsOpen_ = false;

    DLEntity& part = rows.entities.emplace_back();
    part.kind = ent.kind;
    part.firstItem = static_cast<std::uint32_t>(rows.items.size());
    if (!partsUnaddressed_) part.addr = ent.addr;
    // fill may add items and vertices but no entities, which could move the row and leave part
    // dangling.
    fill(part.extents);
    part.itemCount = static_cast<std::uint32_t>(rows.items.size()) - part.firstItem;
    rows.items[standIn].count = part.itemCount;
    runIsOpen_ = false;
    Innermost().extents.Grow(part.extents);
    return part;
}

// Does in one go what AddPartWith does around fill, for a part with a single item. The item's
// vertices must already be stored.
inline DLEntity& Recorder::AddPartOfOne(const TEntityRec& ent, const DLItem& item, const PlanBox& extents) {
    ItemStore& rows = Store();
    const auto index = static_cast<std::uint32_t>(rows.entities.size());
    const auto firstItem = static_cast<std::uint32_t>(rows.items.size()) + 1;
    rows.items.push_back({.type = DLItem::Type::Entity, .first = index, .count = 1});
    rows.items.push_back(item);
    runIsOpen_ = false;
    Innermost().extents.Grow(extents);
    return rows.entities.emplace_back(DLEntity{
        .extents = extents,
        .addr = partsUnaddressed_ ? lgl_addr{} : ent.addr,
        .firstItem = firstItem,
        .itemCount = 1,
        .kind = ent.kind,
    });
}

DLEntity& Recorder::AddPart(const TEntityRec& ent, int width, const Stroke* stroke) {
    ItemStore& rows = Store();
    // The part is still listed, without items, so the caller gets an entity either way.
    if (!stroke || !AreFinite(stroke->from, stroke->to)) return AddPartWith(ent, [](PlanBox&) {});
    // The stroke opens a run of its own, as Add would have it.
    const DLItem item{.type = DLItem::Type::Outline,
                      .width = static_cast<std::uint16_t>(std::min(std::max(stroke->width, width), MaxPenWidth)),
                      .colour = stroke->colour,
                      .first = rows.vertices.Count(),
                      .count = 2};
    rows.vertices.Add(stroke->from);
    rows.vertices.Add(stroke->to);
    PlanBox extents = PlanBox::At(stroke->from);
    extents.Grow(PlanBox::At(stroke->to));
    runEnd_ = stroke->to;
    return AddPartOfOne(ent, item, extents);
}

DLEntity& Recorder::AddMarkPart(const TEntityRec& ent, const PlacedMark* mark) {
    ItemStore& rows = Store();
    if (!mark || !IsFinite(mark->at)) return AddPartWith(ent, [](PlanBox&) {});
    const DLItem item{.type = DLItem::Type::Mark,
                      .mark = StoredStyle(mark->style),
                      .colour = mark->colour,
                      .first = rows.vertices.Count(),
                      .count = 1};
    rows.vertices.Add(mark->at);
    return AddPartOfOne(ent, item, PlanBox::At(mark->at));
}

void Recorder::AddStroke(const Stroke& stroke, DLItem::Type type) {
    Add(stroke, type, levels_.back().width, Innermost().extents);
}

void Recorder::AddStrokes(std::span<const Stroke> strokes, DLItem::Type type) {
    // The entity and its extents stay where they are while only items and vertices are added.
    PlanBox& held = Innermost().extents;
    PlanBox extents = held;
    const int leastWidth = levels_.back().width;
    for (const Stroke& stroke : strokes) Add(stroke, type, leastWidth, extents);
    held = extents;
}

void Recorder::AddMark(Point at, MarkStyle style, int colour) { AddMark({at, style, colour}, Innermost().extents); }

void Recorder::AddMark(const PlacedMark& mark, PlanBox& extents) {
    ItemStore& rows = Store();
    if (!IsFinite(mark.at)) return;
    rows.items.push_back({.type = DLItem::Type::Mark,
                          .mark = StoredStyle(mark.style),
                          .colour = mark.colour,
                          .first = rows.vertices.Count(),
                          .count = 1});
    rows.vertices.Add(mark.at);
    extents.Grow(PlanBox::At(mark.at));
    // The mark is now the last item and its vertex the last vertex, so a later stroke can't
    // lengthen the run before it.
    runIsOpen_ = false;
}

void Recorder::AddArea(FilledArea area) {
    ItemStore& rows = Store();
    // Fewer than three vertices enclose nothing. As nothing is added, an open run stays open.
    if (area.region.TotalVertexCount() < 3) return;
    // Extents are read before the area is moved away below.
    Innermost().extents.Grow(PlanBox::Of(area.region.GetExtents()));
    rows.items.push_back({.type = DLItem::Type::Area, .first = static_cast<std::uint32_t>(rows.areas.size())});
    rows.areas.push_back(std::move(area));
    runIsOpen_ = false;
}

void Recorder::CloseHatch() {
    ItemStore& rows = Store();
    if (!IsOpen()) return;
    // Runs to the end of the row, so outlines in parts of the innermost entity become hatch as
    // well. An outline stroke that follows no longer matches the last run's type and opens a new
    // one.
    for (DLItem& item : std::span(rows.items).subspan(Innermost().firstItem)) {
        if (item.type == DLItem::Type::Outline) item.type = DLItem::Type::Hatch;
    }
}

}  // namespace zk
