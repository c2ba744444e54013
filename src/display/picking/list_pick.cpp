#include "display/picking/list_pick.h"

#include <algorithm>
#include <cmath>

#include "display/list/display_list.h"
#include "display/list/replay.h"
#include "display/picking/pick.h"
#include "geometry/plan/distance.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {
namespace {

// Only entities whose extents come within so many reaches are measured, and never less than a reach and the lead of a
// marker, which is farther at the least apertures.
constexpr double SearchFactor = 2.1;

// What the list holds around one point.
class Probe {
public:
    Probe(Drawing& drawing, const View& view, Point p, double reach)
        : list_(DisplayListOf(drawing)),
          p_(p),
          area_(PlanBox::At(p).Inflated(std::max(reach * SearchFactor, reach + PickLead(EntityKind::Marker, view)))) {}

    // The candidates lie scattered through the list. Their items and first vertices are asked for all at once, so that
    // measuring them does not wait for memory at each in turn. A plain line holds its ends itself.
    std::vector<ListedEntity> Candidates() const {
        std::vector<ListedEntity> near = list_.Near(area_);
        const ItemStore& store = list_.Store();
        for (const ListedEntity& entity : near) {
            if (entity.record && entity.record->itemCount > 0)
                __builtin_prefetch(&store.items[entity.record->firstItem]);
        }
        for (const ListedEntity& entity : near) {
            if (!entity.record || entity.record->itemCount == 0) continue;
            const DLItem& item = store.items[entity.record->firstItem];
            const bool vertices = item.type != DLItem::Type::Area && item.type != DLItem::Type::Entity;
            if (vertices && item.count > 0) {
                store.vertices.Visit(item.first, 1, [](const auto vertex) { __builtin_prefetch(vertex.data()); });
            }
        }
        return near;
    }

    // With the segments of those entities within it that are near.
    double DistanceTo(const ListedEntity& entity) const {
        double least = NoDistance;
        list_.ForEachSegment(entity, &area_,
                             [&](DLItem::Type, Segment s) { least = std::min(least, dis_from_seg(s.from, s.to, p_)); });
        return std::sqrt(least);
    }

    bool IsInFillOf(const ListedEntity& entity) const { return list_.FillContains(entity, area_, p_); }

private:
    ZKDispList& list_;
    Point p_;
    PlanBox area_;
};

std::optional<TEntityRec> ReadIfWanted(const TModeRec& search, lgl_addr address) {
    const std::optional<TEntityRec> ent = DbGetEntity(*search.drawing, address);
    return ent && ent_pass_mode(*ent, search) ? ent : std::nullopt;
}

}  // namespace

lgl_addr DispListNearestEntity(const TModeRec& search, Point p, double reach) {
    const View view = CurrentView(*search.drawing);
    const Probe probe(*search.drawing, view, p, reach);
    const std::vector<ListedEntity> candidates = probe.Candidates();
    NearEntity best{{}, reach};
    for (const ListedEntity& entity : candidates) {
        const double distance = probe.DistanceTo(entity) - PickLead(entity.kind, view);
        if (distance < best.distance && ReadIfWanted(search, entity.addr)) best = {entity.addr, distance};
    }
    if (best.addr) return best.addr;

    for (const ListedEntity& entity : candidates) {
        if (probe.IsInFillOf(entity) && ReadIfWanted(search, entity.addr)) return entity.addr;
    }
    return {};
}

bool DispListNearEntities(const TModeRec& search, Point p, double reach, FunctionRef<int(const TEntityRec&)> collect) {
    Drawing& drawing = *search.drawing;
    const View view = CurrentView(drawing);
    const PlanBox window = PlanBox::Of(view.window);
    const Probe probe(drawing, view, p, reach);

    // A collector may draw, which can move the entities of the list.
    std::vector<lgl_addr> near;
    for (const ListedEntity& entity : probe.Candidates()) {
        if (ListedVisible(entity, window, &drawing.Vars()) && probe.DistanceTo(entity) < reach) {
            near.push_back(entity.addr);
        }
    }

    bool any = false;
    for (const lgl_addr address : near) {
        const std::optional<TEntityRec> ent = ReadIfWanted(search, address);
        any |= ent.has_value();
        if (ent && collect(*ent) > MaxNearItems) break;
    }
    return any;
}

namespace {

std::vector<Segment> SegmentsOf(const TEntityRec& ent, bool hatchOnly) {
    const ZKDispList& list = DisplayListOf(*ent.drawing);
    const std::optional<ListedEntity> entity = list.Find(ent.addr);
    if (!entity) return {};
    std::vector<Segment> lines;
    list.ForEachSegment(*entity, nullptr, [&](DLItem::Type type, Segment s) {
        if (!hatchOnly || type == DLItem::Type::Hatch) lines.push_back(s);
    });
    return lines;
}

}  // namespace

std::vector<Segment> DispListHatchLines(const TEntityRec& ent) { return SegmentsOf(ent, true); }

std::vector<Segment> DispListSegments(const TEntityRec& ent) { return SegmentsOf(ent, false); }

}  // namespace zk
