#include "display/list/item_store.h"

#include <array>
#include <span>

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

constexpr std::size_t TypeIndex(DLItem::Type type) { return static_cast<std::size_t>(type); }

// Grows the row as adding the other's one by one would have grown it at most, which is what the list weighs.
template <class T>
void AppendRow(std::vector<T>& row, const std::vector<T>& other) {
    const std::size_t needed = row.size() + other.size();
    if (needed > row.capacity()) row.reserve(std::max(needed, 2 * row.capacity()));
    row.insert(row.end(), other.begin(), other.end());
}

}  // namespace

float ItemStore::TallestWithoutLetters(const DLEntity& entity) const {
    if (!entity.lettersLeftOut) return 0;
    float tallest = entity.textHeight;
    ForEachItem(entity, [&](const DLItem& item) {
        if (item.type == DLItem::Type::Entity) tallest = std::max(tallest, TallestWithoutLetters(entities[item.first]));
    });
    return tallest;
}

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
    const std::uint32_t firstItem = CountOf(items);
    AppendRow(entities, other.entities);
    for (DLEntity& entity : std::span(entities).subspan(firstEntity)) entity.firstItem += firstItem;
    // What an item's first names lies in the row of its type.
    std::array<std::uint32_t, TypeIndex(DLItem::Type::Entity) + 1> past{};
    past.fill(vertices.Count());
    past[TypeIndex(DLItem::Type::Area)] = CountOf(areas);
    past[TypeIndex(DLItem::Type::Entity)] = firstEntity;
    AppendRow(items, other.items);
    for (DLItem& item : std::span(items).subspan(firstItem)) item.first += past[TypeIndex(item.type)];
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
