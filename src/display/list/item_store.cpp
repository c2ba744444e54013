#include "display/list/item_store.h"

#include "geometry/plan/distance.h"

namespace zk {
namespace {

void ForEachEdge(const Tgpc_polygon& region, FunctionRef<void(Segment)> visit) {
    for (const Tgpc_polygon::Contour& contour : region.Contours()) {
        for (std::size_t i = 1; i < contour.size(); ++i) visit({contour[i - 1], contour[i]});
        if (!contour.empty() && !samepnt2(contour.back(), contour.front(), Fuzz))
            visit({contour.back(), contour.front()});
    }
}

std::uint32_t CountOf(const auto& vector) { return static_cast<std::uint32_t>(vector.size()); }

}  // namespace

void ItemStore::ForEachSegment(const DLItem& item, FunctionRef<void(Segment)> visit) const {
    switch (item.type) {
    case DLItem::Type::Entity: return;
    case DLItem::Type::Area: return ForEachEdge(areas[item.first].region, visit);
    case DLItem::Type::Mark: return visit({vertices[item.first], vertices[item.first]});
    default:
        for (std::uint32_t i = item.first + 1; i < item.first + item.count; ++i) visit({vertices[i - 1], vertices[i]});
    }
}

void ItemStore::Append(ItemStore& other) {
    const std::uint32_t firstEntity = CountOf(entities);
    for (const DLEntity& entity : other.entities) entities.emplace_back(entity).firstItem += CountOf(items);
    for (const DLItem& item : other.items) {
        items.emplace_back(item).first += item.type == DLItem::Type::Entity ? firstEntity
                                          : item.type == DLItem::Type::Area ? CountOf(areas)
                                                                            : vertices.Count();
    }
    vertices.Append(other.vertices);
    std::ranges::move(other.areas, std::back_inserter(areas));
}

void ItemStore::Clear() {
    entities.clear();
    items.clear();
    vertices.Clear();
    areas.clear();
}

}  // namespace zk
