/*
 * Turns the triangles of a finished solid into the polygons of a new symbol. ToSymbol first adds
 * an empty symbol, then files the faces by colour and normal, so that each face finds its possible
 * neighbours quickly. MergeInto grows an outline triangle by triangle, and SymbolWriter stores the
 * outlines and gathers their extents. Triangles that joined nothing are written last, and only
 * then are the extents and the count saved with the symbol. If no polygon could be stored, or that
 * last update fails, the symbol is deleted again.
 */
#include "model3d/boolean/result_symbol.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include <fmt/format.h>

#include "base/clock.h"
#include "kernel/journal/journal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/solid_parts.h"
#include "kernel/records/style.h"

namespace zk {
namespace {

constexpr double NormalTolerance = 1e-5;
constexpr double CornerTolerance = 1e-10;
constexpr double NormalCell = 1e-4;  // normals within NormalTolerance lie in the same cell or the next

// The face belongs to the solid, which must outlive this record. alive turns false once the
// triangle is part of a larger polygon, and keeps it from being written twice.
struct MergedFace {
    const TZKFace* face;
    bool alive = true;
};

using CellKey = std::array<std::int64_t, 4>;
struct CellHash {
    // The order of the parts counts, so swapped components of a normal usually hash apart. Keys
    // that still collide are told apart by the array's own equality.
    std::size_t operator()(const CellKey& key) const {
        std::size_t hash = 0;
        for (const std::int64_t part : key) hash = hash * 1000003 ^ std::hash<std::int64_t>{}(part);
        return hash;
    }
};

// Rounding can part normals that are nearly equal: 0.707149 falls in cell 7071 and 0.707151 in
// cell 7072, though they differ by only 0.000002. The offsets let the caller look in the
// neighbouring cells too.
CellKey CellOf(AppearanceIndex colour, Point normal, int dx = 0, int dy = 0, int dz = 0) {
    return {colour, std::llround(normal.x / NormalCell) + dx, std::llround(normal.y / NormalCell) + dy,
            std::llround(normal.z / NormalCell) + dz};
}

bool SameNormal(Point a, Point b) {
    return std::abs(a.x - b.x) <= NormalTolerance && std::abs(a.y - b.y) <= NormalTolerance &&
           std::abs(a.z - b.z) <= NormalTolerance;
}

bool SameCorner(Point a, Point b) {
    return std::abs(a.x - b.x) <= CornerTolerance && std::abs(a.y - b.y) <= CornerTolerance &&
           std::abs(a.z - b.z) <= CornerTolerance;
}

// Grows the polygon by the third corner of a triangle that shares one of its edges. False when it shares none.
bool MergeInto(std::vector<Point>& polygon, const TZKFace& face) {
    const Point corners[] = {face.c1->position, face.c2->position, face.c3->position};
    int matches = 0;
    int positions[3] = {};
    int third = -1;
    for (int c = 0; c < 3; ++c) {
        bool matched = false;
        for (int i = 0; i < static_cast<int>(polygon.size()); ++i) {
            if (!SameCorner(corners[c], polygon[i])) continue;
            // Positions count from 1, so the first corner of the polygon is 1 and the last equals
            // its size.
            if (matches < 3) positions[matches] = i + 1;
            ++matches;
            matched = true;
            break;
        }
        if (!matched) third = c;
    }
    // Exactly two shared corners can make a shared edge. With three matches there is no new corner
    // to add, and with fewer there is no edge.
    if (matches != 2 || third < 0) return false;
    const int i = std::min(positions[0], positions[1]);
    const int j = std::max(positions[0], positions[1]);
    // The edge from the last corner back to the first: in A B C D, a triangle on D and A has
    // positions 1 and 4, and its third corner goes to the end.
    if (i == 1 && j == static_cast<int>(polygon.size())) {
        polygon.push_back(corners[third]);
        return true;
    }
    // An edge between neighbours: in A B C D, a triangle on B and C has positions 2 and 3, and its
    // third corner X gives A B X C D. Two shared corners that are not neighbours, such as A and C,
    // leave the polygon as it was.
    if (j == i + 1) {
        polygon.insert(polygon.begin() + i, corners[third]);
        return true;
    }
    return false;
}

// Keeps the style and layer of the last colour, so a run of polygons of one appearance looks them
// up once. It holds references to the symbol, the list and the drawing, which must outlive it.
class SymbolWriter {
public:
    SymbolWriter(TSymbolRec& symbol, const TPolyInfoList& list, Drawing& drawing, Point shift)
        : symbol_(symbol), list_(list), drawing_(drawing), shift_(shift) {}

    void Add(const std::vector<Point>& corners, AppearanceIndex colour) {
        if (colour != lastColour_) Appearance(colour);
        // Without a layer the polygon is left out and not counted, so Added() can be lower than
        // the number of calls.
        if (!layer_) return;
        TEntityRec polygon = DbInitEntity(drawing_, EntityKind::Polygon);
        polygon.polygon.count = static_cast<std::int32_t>(corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) polygon.polygon.vertices[i] = corners[i] + shift_;
        polygon.material = style_.material;
        // The extents are gathered here, from stored polygons only, and ToSymbol writes them once
        // at the end instead of widening the symbol at each addition.
        if (!DbAddEntity({symbol_, *layer_}, polygon, style_, {.widenExtents = false})) return;
        for (const Point p : polygon.polygon.Vertices()) extents_.Grow(p);
        ++added_;
    }

    int Added() const { return added_; }
    const Box& Extents() const { return extents_; }

private:
    void Appearance(AppearanceIndex colour) {
        lastColour_ = colour;
        style_ = InitEntityStyle();
        // Cleared first, so that an index outside the list or a failed lookup cannot leave the
        // layer of the previous colour in force.
        layer_.reset();
        if (colour < 0 || colour >= static_cast<int>(list_.items.size())) return;
        const TPolyInfo& info = list_.items[colour];
        style_.colour = info.colour;
        Drawing& source = info.store ? *info.store : drawing_;
        style_.material = TranslateMaterialIndex(source, drawing_, info.material);
        // The probe is never stored. It only carries the layer's address together with the drawing
        // where that address holds.
        TEntityRec probe = DbInitEntity(info.layerStore ? *info.layerStore : drawing_, EntityKind::Polygon);
        probe.layer = info.layerAddress;
        if (const auto layer = FindOrCopyEntityLayer(drawing_, probe)) layer_ = layer->addr;
    }

    TSymbolRec& symbol_;
    const TPolyInfoList& list_;
    Drawing& drawing_;
    Point shift_;
    AppearanceIndex lastColour_ = -1;
    TEntityStyleRec style_;
    std::optional<lgl_addr> layer_;
    int added_ = 0;
    Box extents_;
};

}  // namespace

std::string ResultSymbolName(Drawing& drawing, const ClockParts& now) {
    const std::string stamp = fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}", now.day, now.month, now.year % 100,
                                          now.time.hour, now.time.minute, now.time.second);
    std::string name = stamp;
    // 5 March 2024 at 14:07:09 gives "050324140709"; if that is taken, "050324140709-2" is tried
    // next.
    for (int suffix = 2; FindSymbolAddr(drawing, name); ++suffix) name = fmt::format("{}-{}", stamp, suffix);
    return name;
}

std::optional<TSymbolRec> ToSymbol(TZKObject3D& solid, const TPolyInfoList& list, Drawing& drawing) {
    if (solid.FaceCount() == 0) return std::nullopt;
    // Held until the return, so it covers the making of the symbol, its polygons and its deletion
    // alike.
    const Unrecorded quiet(drawing);
    const std::string name = ResultSymbolName(drawing, GetClockParts());
    auto symbol = AddSymbolToDrawing(drawing, name);
    if (!symbol) return std::nullopt;

    const Box bounds = solid.Bounds();
    // The solid still lies relative to the list's origin. With bounds from 0 to 10 in x and 0 to 4
    // in y and an origin at height 3, the shift is (-5, -2, 3), and the corner (10, 4, 0) becomes
    // (5, 2, 3).
    const Point shift{-bounds.Centre().x, -bounds.Centre().y, list.origin.z};
    SymbolWriter writer(*symbol, list, drawing, shift);

    std::vector<MergedFace> faces;
    faces.reserve(solid.FaceCount());
    std::unordered_map<CellKey, std::vector<int>, CellHash> cells;
    for (int i = 0; i < solid.FaceCount(); ++i) {
        const TZKFace* face = solid.GetFace(i);
        faces.push_back({face});
        cells[CellOf(face->Colour(), face->normal)].push_back(i);
    }

    // From the last face to the first, each gathers the earlier faces that extend it in its plane.
    std::vector<int> candidates;
    for (int index = static_cast<int>(faces.size()) - 1; index >= 0; --index) {
        MergedFace& merged = faces[index];
        if (!merged.alive) continue;
        const TZKFace& face = *merged.face;
        candidates.clear();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto cell = cells.find(CellOf(face.Colour(), face.normal, dx, dy, dz));
                    if (cell == cells.end()) continue;
                    for (const int other : cell->second) {
                        if (other < index && faces[other].alive) candidates.push_back(other);
                    }
                }
            }
        }
        // The candidates come cell by cell; sorting gives one order from last to first across the
        // cells. Each is tried once for this polygon, and one that does not fit yet stays alive
        // for a later turn of the loop.
        std::sort(candidates.begin(), candidates.end(), std::greater<>());
        std::vector<Point> polygon{face.c1->position, face.c2->position, face.c3->position};
        for (const int other : candidates) {
            // Each merge adds one corner, so stopping here keeps the outline within the vertices
            // that a polygon may have.
            if (static_cast<int>(polygon.size()) >= MaxPolygonVertices) break;
            const TZKFace& next = *faces[other].face;
            // Cells only narrow the search, so the tolerance is tested here, against the starting
            // face, which keeps small deviations from adding up. The edge that MergeInto demands
            // then rules out parallel planes.
            if (next.Colour() != face.Colour() || !SameNormal(next.normal, face.normal)) continue;
            if (MergeInto(polygon, next)) faces[other].alive = false;
        }
        // A merge adds a corner, so a face that absorbed others always gets here and none of them
        // is lost. One still at three corners waits for the loop below.
        if (polygon.size() > 3) {
            writer.Add(polygon, face.Colour());
            merged.alive = false;
        }
    }
    for (const MergedFace& merged : faces) {
        if (!merged.alive) continue;
        const TZKFace& face = *merged.face;
        writer.Add({face.c1->position, face.c2->position, face.c3->position}, face.Colour());
    }

    if (writer.Added() == 0) {
        DeleteSymbol(*symbol);
        return std::nullopt;
    }
    symbol->minPnt = writer.Extents().min;
    symbol->maxPnt = writer.Extents().max;
    symbol->entCount = writer.Added();
    symbol->used = true;
    symbol->spareFlag = 0;
    if (!sym_update(*symbol)) {
        DeleteSymbol(*symbol);
        return std::nullopt;
    }
    return symbol;
}

}  // namespace zk
