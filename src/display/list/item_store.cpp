/*
 * Reads geometry back out of the rows of drawn entities, and cuts, merges and compacts those rows.
 * They refer to each other by index, so moving a stretch of one row means correcting the numbers
 * that name it: firstItem in the entities, and first in the items, whose target row depends on the
 * item's type. TakeOver, Append and KeepOnly each do this with a table of shifts indexed by type.
 */
#include "display/list/item_store.h"

#include <algorithm>
#include <array>
#include <span>

#include "geometry/plan/distance.h"

namespace zk {
namespace {

// The closing edge is added only where the last point differs from the first, so a contour stored
// as A B C and one stored as A B C A both give three edges.
void ForEachEdge(const Tgpc_polygon& region, FunctionRef<void(Segment)> visit) {
    for (const Tgpc_polygon::Contour& contour : region.Contours()) {
        for (std::size_t i = 1; i < contour.size(); ++i) visit({contour[i - 1], contour[i]});
        if (!contour.empty() && !samepnt2(contour.back(), contour.front(), Fuzz))
            visit({contour.back(), contour.front()});
    }
}

std::uint32_t CountOf(const auto& vector) { return static_cast<std::uint32_t>(vector.size()); }

// Entity is the last type, so TypeIndex(Entity) + 1 is the length of a table with a place for
// every type.
constexpr std::size_t TypeIndex(DLItem::Type type) { return static_cast<std::size_t>(type); }

// Grows the row as adding the other's one by one would have grown it at most, which is what the list weighs.
template <class T>
void AppendRow(GrowingRow<T>& row, const GrowingRow<T>& other) {
    // At most one reallocation: 6 values in room for 8, given 5 more, grow to max(11, 16) = 16.
    row.append(other.begin(), other.end());
}

}  // namespace

// An entity without the flag gives 0 before its parts are looked at, so a part's missing letters
// count only if each entity around it has the flag too.
float ItemStore::TallestWithoutLetters(const DLEntity& entity) const {
    if (!entity.lettersLeftOut) return 0;
    float tallest = entity.textHeight;
    ForEachItem(entity, [&](const DLItem& item) {
        if (item.type == DLItem::Type::Entity) tallest = std::max(tallest, TallestWithoutLetters(entities[item.first]));
    });
    return tallest;
}

// A run of 4 vertices starting at 10 gives three segments: 10-11, 11-12 and 12-13.
void ItemStore::ForEachSegment(const DLItem& item, FunctionRef<void(Segment)> visit) const {
    switch (item.type) {
    case DLItem::Type::Entity: return;
    case DLItem::Type::Area: return ForEachEdge(areas[item.first].region, visit);
    case DLItem::Type::Mark: return visit({vertices[item.first], vertices[item.first]});
    default:
        for (std::uint32_t i = item.first + 1; i < item.first + item.count; ++i) visit({vertices[i - 1], vertices[i]});
    }
}

ItemStore::Ends ItemStore::End() const { return {CountOf(entities), CountOf(items), vertices.Count(), CountOf(areas)}; }

// The ends must not lie beyond the present counts, since resize would then add default records
// instead of letting any go.
void ItemStore::CutBackTo(const Ends& ends) {
    entities.resize(ends.entities);
    items.resize(ends.items);
    vertices.KeepFirst(ends.vertices);
    areas.erase(areas.begin() + ends.areas, areas.end());
}

// The other must be a different store, because this one is emptied first. Its rows then start at
// 0, so every index taken over only has the matching start subtracted.
void ItemStore::TakeOver(ItemStore& other, const Ends& from) {
    Clear();
    entities.assign(other.entities.begin() + from.entities, other.entities.end());
    for (DLEntity& entity : entities) entity.firstItem -= from.items;
    std::array<std::uint32_t, TypeIndex(DLItem::Type::Entity) + 1> before{};
    // Vertices are the default, as four of the six types name them. With starts of 40 vertices, 2
    // areas and 3 entities, an outline's 45 becomes 5, an area's 2 becomes 0 and an entity's 4
    // becomes 1.
    before.fill(from.vertices);
    before[TypeIndex(DLItem::Type::Area)] = from.areas;
    before[TypeIndex(DLItem::Type::Entity)] = from.entities;
    items.assign(other.items.begin() + from.items, other.items.end());
    for (DLItem& item : items) item.first -= before[TypeIndex(item.type)];
    other.vertices.Visit(from.vertices, other.vertices.Count() - from.vertices, [this](const auto taken) {
        for (const Point p : taken) vertices.Add(p);
    });
    std::move(other.areas.begin() + from.areas, other.areas.end(), std::back_inserter(areas));
    // Last, since the steps above read the other's rows up to their ends.
    other.CutBackTo(from);
}

void ItemStore::Append(ItemStore& other) {
    const std::uint32_t firstEntity = CountOf(entities);
    const std::uint32_t firstItem = CountOf(items);
    AppendRow(entities, other.entities);
    for (DLEntity& entity : std::span(entities).subspan(firstEntity)) entity.firstItem += firstItem;
    // What an item's first names lies in the row of its type.
    std::array<std::uint32_t, TypeIndex(DLItem::Type::Entity) + 1> past{};
    // Read before the vertices and areas are appended, or the shifts would include the newcomers.
    // With 50 vertices here, an incoming run that starts at 4 starts at 54 afterwards.
    past.fill(vertices.Count());
    past[TypeIndex(DLItem::Type::Area)] = CountOf(areas);
    past[TypeIndex(DLItem::Type::Entity)] = firstEntity;
    AppendRow(items, other.items);
    for (DLItem& item : std::span(items).subspan(firstItem)) item.first += past[TypeIndex(item.type)];
    vertices.Append(other.vertices);
    // The other keeps its number of areas, but their contents have been moved out.
    std::ranges::move(other.areas, std::back_inserter(areas));
}

std::vector<std::uint32_t> ItemStore::KeepOnly(std::span<const std::uint32_t> outermost) {
    std::vector<std::uint32_t> moved;
    moved.reserve(outermost.size());
    // Append puts each record in a stretch of each row, and the records' stretches in the order of their outermost
    // entities, so each stretch moves down past what was let go before it without reaching one that is still to move.
    std::uint32_t toEntity = 0, toItem = 0, toVertex = 0, toArea = 0;
    for (const std::uint32_t first : outermost) {
        // Copied out, because the loop over the entities below may overwrite this very record.
        const std::uint32_t firstItem = entities[first].firstItem;
        const std::uint32_t itemCount = entities[first].itemCount;
        // The outermost entity itself; itemCount takes in the items of nested entities, so parts
        // at every depth are counted.
        std::uint32_t entityCount = 1;
        std::uint32_t vertexFrom = UINT32_MAX, vertexEnd = 0, areaFrom = UINT32_MAX, areaEnd = 0;
        for (const DLItem& item : std::span(items).subspan(firstItem, itemCount)) {
            switch (item.type) {
            case DLItem::Type::Entity: ++entityCount; break;
            case DLItem::Type::Area:
                areaFrom = std::min(areaFrom, item.first);
                areaEnd = std::max(areaEnd, item.first + 1);
                break;
            case DLItem::Type::Outline:
            case DLItem::Type::Hatch:
            case DLItem::Type::TextBox:
            case DLItem::Type::Mark:
                vertexFrom = std::min(vertexFrom, item.first);
                vertexEnd = std::max(vertexEnd, item.first + item.count);
                break;
            }
        }
        // Without vertices the start is still UINT32_MAX and the end 0; this makes it an empty
        // stretch at 0. The shift computed from it may wrap round, but no item of the record uses
        // it.
        vertexFrom = std::min(vertexFrom, vertexEnd);
        areaFrom = std::min(areaFrom, areaEnd);
        // How far down each row this record moves.
        std::array<std::uint32_t, TypeIndex(DLItem::Type::Entity) + 1> down{};
        down.fill(vertexFrom - toVertex);
        down[TypeIndex(DLItem::Type::Area)] = areaFrom - toArea;
        down[TypeIndex(DLItem::Type::Entity)] = first - toEntity;
        const std::uint32_t itemsDown = firstItem - toItem;

        moved.push_back(toEntity);
        // Rising order is needed, since source and target may overlap. With first 5, three
        // entities and toEntity 2, entities 5, 6 and 7 go to 2, 3 and 4, and an item naming 6
        // names 3.
        for (std::uint32_t i = first; i < first + entityCount; ++i) {
            DLEntity& entity = entities[toEntity++];
            entity = entities[i];
            entity.firstItem -= itemsDown;
        }
        for (std::uint32_t i = firstItem; i < firstItem + itemCount; ++i) {
            DLItem& item = items[toItem++];
            item = items[i];
            item.first -= down[TypeIndex(item.type)];
        }
        vertices.MoveDown(vertexFrom, vertexEnd - vertexFrom, toVertex);
        toVertex += vertexEnd - vertexFrom;
        for (std::uint32_t i = areaFrom; i < areaEnd; ++i) {
            // An area already in its place is skipped, since moving an object onto itself need not
            // keep its contents.
            if (toArea != i) areas[toArea] = std::move(areas[i]);
            ++toArea;
        }
    }
    entities.resize(toEntity);
    items.resize(toItem);
    vertices.KeepFirst(toVertex);
    areas.erase(areas.begin() + toArea, areas.end());
    return moved;
}

void ItemStore::Clear() {
    entities.clear();
    items.clear();
    vertices.Clear();
    areas.clear();
}

}  // namespace zk
