#include "display/list/recorder.h"

#include "display/output/painter.h"
#include "kernel/records/entity.h"

namespace zk {
namespace {

bool IsFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The same for both ends of a stroke, in one test, since every stroke is asked: infinity less itself is a NaN, as is a
// NaN less anything, and the sum carries it to the comparison, which fails.
bool AreFinite(Point from, Point to) {
    return (from.x - from.x) + (from.y - from.y) + (to.x - to.x) + (to.y - to.y) == 0;
}

bool GeneratesItsParts(EntityKind kind) { return kind == EntityKind::Dimension || IsObjectEntityKind(kind); }

std::uint8_t StoredStyle(MarkStyle style) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(static_cast<std::uint32_t>(style), UINT8_MAX));
}

}  // namespace

DLEntity& Recorder::Begin(const TEntityRec& ent, int width) {
    const bool nested = IsOpen();
    if (!nested) store_.Clear();
    const auto index = static_cast<std::uint32_t>(store_.entities.size());
    if (nested) store_.items.push_back({.type = DLItem::Type::Entity, .first = index});
    levels_.push_back({index, width});
    runIsOpen_ = false;

    DLEntity& entity = store_.entities.emplace_back();
    entity.kind = ent.kind;
    entity.firstItem = static_cast<std::uint32_t>(store_.items.size());
    if (!nested || !GeneratesItsParts(store_.entities.front().kind)) entity.addr = ent.addr;
    return entity;
}

void Recorder::End() {
    DLEntity& entity = Innermost();
    entity.itemCount = static_cast<std::uint32_t>(store_.items.size()) - entity.firstItem;
    levels_.pop_back();
    runIsOpen_ = false;
    if (!IsOpen()) return;
    store_.items[entity.firstItem - 1].count = entity.itemCount;
    Innermost().extents.Grow(entity.extents);
}

bool Recorder::ContinuesLastRun(DLItem::Type type, int width, int colour, Point from) const {
    if (!runIsOpen_) return false;
    const DLItem& last = store_.items.back();
    return last.type == type && last.colour == colour && last.width == width && from.x == runEnd_.x &&
           from.y == runEnd_.y;
}

inline void Recorder::Add(const Stroke& stroke, DLItem::Type type, int leastWidth, PlanBox& extents) {
    const Point from = stroke.from;
    const Point to = stroke.to;
    if (!AreFinite(from, to)) return;
    const int width = std::min(std::max(stroke.width, leastWidth), MaxPenWidth);
    if (ContinuesLastRun(type, width, stroke.colour, from)) {
        ++store_.items.back().count;
    } else {
        store_.items.push_back({.type = type,
                                .width = static_cast<std::uint16_t>(width),
                                .colour = stroke.colour,
                                .first = store_.vertices.Count(),
                                .count = 2});
        store_.vertices.Add(from);
        extents.Grow(PlanBox::At(from));
    }
    store_.vertices.Add(to);
    extents.Grow(PlanBox::At(to));
    runEnd_ = to;
    runIsOpen_ = true;
}

DLEntity& Recorder::AddPartWith(const TEntityRec& ent, const auto& fill) {
    const auto index = static_cast<std::uint32_t>(store_.entities.size());
    const std::size_t standIn = store_.items.size();
    store_.items.push_back({.type = DLItem::Type::Entity, .first = index});
    runIsOpen_ = false;

    DLEntity& part = store_.entities.emplace_back();
    part.kind = ent.kind;
    part.firstItem = static_cast<std::uint32_t>(store_.items.size());
    if (!GeneratesItsParts(store_.entities.front().kind)) part.addr = ent.addr;
    fill(part.extents);
    part.itemCount = static_cast<std::uint32_t>(store_.items.size()) - part.firstItem;
    store_.items[standIn].count = part.itemCount;
    runIsOpen_ = false;
    Innermost().extents.Grow(part.extents);
    return part;
}

inline DLEntity& Recorder::AddPartOfOne(const TEntityRec& ent, const DLItem& item, const PlanBox& extents) {
    const auto index = static_cast<std::uint32_t>(store_.entities.size());
    const auto firstItem = static_cast<std::uint32_t>(store_.items.size()) + 1;
    store_.items.push_back({.type = DLItem::Type::Entity, .first = index, .count = 1});
    store_.items.push_back(item);
    runIsOpen_ = false;
    Innermost().extents.Grow(extents);
    return store_.entities.emplace_back(DLEntity{
        .extents = extents,
        .addr = GeneratesItsParts(store_.entities.front().kind) ? lgl_addr{} : ent.addr,
        .firstItem = firstItem,
        .itemCount = 1,
        .kind = ent.kind,
    });
}

DLEntity& Recorder::AddPart(const TEntityRec& ent, int width, const Stroke* stroke) {
    if (!stroke || !AreFinite(stroke->from, stroke->to)) return AddPartWith(ent, [](PlanBox&) {});
    // The stroke opens a run of its own, as Add would have it.
    const DLItem item{.type = DLItem::Type::Outline,
                      .width = static_cast<std::uint16_t>(std::min(std::max(stroke->width, width), MaxPenWidth)),
                      .colour = stroke->colour,
                      .first = store_.vertices.Count(),
                      .count = 2};
    store_.vertices.Add(stroke->from);
    store_.vertices.Add(stroke->to);
    PlanBox extents = PlanBox::At(stroke->from);
    extents.Grow(PlanBox::At(stroke->to));
    runEnd_ = stroke->to;
    return AddPartOfOne(ent, item, extents);
}

DLEntity& Recorder::AddMarkPart(const TEntityRec& ent, const PlacedMark* mark) {
    if (!mark || !IsFinite(mark->at)) return AddPartWith(ent, [](PlanBox&) {});
    const DLItem item{.type = DLItem::Type::Mark,
                      .mark = StoredStyle(mark->style),
                      .colour = mark->colour,
                      .first = store_.vertices.Count(),
                      .count = 1};
    store_.vertices.Add(mark->at);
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
    if (!IsFinite(mark.at)) return;
    store_.items.push_back({.type = DLItem::Type::Mark,
                            .mark = StoredStyle(mark.style),
                            .colour = mark.colour,
                            .first = store_.vertices.Count(),
                            .count = 1});
    store_.vertices.Add(mark.at);
    extents.Grow(PlanBox::At(mark.at));
    runIsOpen_ = false;
}

void Recorder::AddArea(FilledArea area) {
    if (area.region.TotalVertexCount() < 3) return;
    Innermost().extents.Grow(PlanBox::Of(area.region.GetExtents()));
    store_.items.push_back({.type = DLItem::Type::Area, .first = static_cast<std::uint32_t>(store_.areas.size())});
    store_.areas.push_back(std::move(area));
    runIsOpen_ = false;
}

void Recorder::CloseHatch() {
    if (!IsOpen()) return;
    for (DLItem& item : std::span(store_.items).subspan(Innermost().firstItem)) {
        if (item.type == DLItem::Type::Outline) item.type = DLItem::Type::Hatch;
    }
}

}  // namespace zk
