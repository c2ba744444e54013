/*
 * Adds simple entities to the current drawing and reads back what a test needs to compare. The
 * adding functions build a record, give it points through SetPoints where it has an outline, and
 * store it. LinesOn reads a layer afresh and checks its links before it returns the line numbers,
 * so one call tests both structure and order. FillStore uses up free blocks, for tests of a store
 * that is nearly full.
 */
#include "kernel/support/sketch.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/store/store.h"
#include "kernel/support/figures.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

// Points of a polyline become chained vertices, while those of other kinds are copied into the
// record's own array, which must be large enough, as nothing here checks the number.
void SetPoints(TEntityRec& ent, Path points) {
    if (ent.kind != EntityKind::Polyline) {
        ent.polygon.count = static_cast<int>(points.size());
        std::ranges::copy(points, ent.polygon.vertices.begin());
        return;
    }
    for (const Point point : points) {
        TPolyvertRec vertex = polyvert_init();
        vertex.point = point;
        EXPECT_TRUE(polyvert_add(vertex, ent.polyline.vertices));
    }
}

TEntityRec AddShape(EntityKind kind, Path points) {
    TEntityRec shape = InitEntity(kind);
    SetPoints(shape, points);
    return Added(shape);
}

}  // namespace

TEntityRec AddLine(int number, lgl_addr layer) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 1.0 * number}, {100, 1.0 * number}};
    EXPECT_TRUE(AddEntityToLayer(line, vars.style, layer ? layer : vars.layers.current));
    return line;
}

TEntityRec AddText(std::string_view string) {
    TEntityRec text = InitEntity(EntityKind::Text);
    text.text.size = 10;
    text.text.content.string = string;
    return Added(text);
}

TEntityRec AddPolyline(Path points) { return AddShape(EntityKind::Polyline, points); }

TEntityRec AddPolygon(Path points) { return AddShape(EntityKind::Polygon, points); }

TEntityRec AddVoid(TEntityRec& owner, Path points) {
    TEntityRec hole;
    if (owner.kind == EntityKind::Polyline) {
        EXPECT_TRUE(plvoid_add(owner, hole));
        SetPoints(hole, points);
        EXPECT_TRUE(void_update(hole));
    } else {
        SetPoints(hole, points);
        EXPECT_TRUE(void_add(owner, hole));
    }
    return hole;
}

lgl_addr AddLayer() { return CreateLayer()->addr; }

std::vector<int> NumbersOf(const EntityRange& lines) {
    std::vector<int> numbers;
    for (const TEntityRec& line : lines) numbers.push_back(static_cast<int>(line.line.from.y));
    return numbers;
}

std::vector<int> LinesOn(lgl_addr layer) {
    const TLayerRec record = GetLayerChecked(CurrentDrawing(), layer);
    // Starts out nil, so the first entity must have a nil link back. After the loop it holds the
    // last entity met, or is still nil for an empty layer, and must equal the recorded end.
    lgl_addr previous;
    for (const TEntityRec& ent : Entities(record)) {
        EXPECT_EQ(ent.prev, previous);
        EXPECT_EQ(ent.layer, layer);
        previous = ent.addr;
    }
    EXPECT_EQ(record.entities.last, previous);
    EXPECT_EQ(int{record.entCount}, Entities(record).Count());
    return NumbersOf(Entities(record));
}

std::vector<Point> PointsOf(const TEntityRec& ent) {
    if (IsPolygonKind(ent.kind)) return {ent.polygon.Vertices().begin(), ent.polygon.Vertices().end()};
    std::vector<Point> points;
    for (const TPolyvertRec& vertex : Vertices(ent)) points.push_back(vertex.point);
    return points;
}

// Stops as soon as there is no room for one block more than asked: with 2, blocks are taken while
// 3 would still fit. A store that already has fewer free is left alone. A failed allocation ends
// the function through ASSERT_TRUE, so the loop cannot spin.
void FillStore(int blocksLeft) {
    TDrawingStore& store = CurrentDrawing().Store();
    while (store.HasRoomFor(blocksLeft + 1)) ASSERT_TRUE(store.AllocBlock());
}

}  // namespace zk::test
