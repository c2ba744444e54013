/*
 * Checks hidden line removal from the drawing to the lines left visible. Hidden runs both stages
 * in order: Collect fills the store with the faces and hatch lines of the entities on visible
 * layers, then RemoveHiddenLines works out what shows. The tests mostly compare the count and
 * total length of those lines, worked out by hand from simple blocks and squares. View, clip cube
 * and tiles are read from the drawing, so they must be set before Hidden is called.
 */
#include "display/hidden/collect_faces.h"

#include <gmock/gmock.h>

#include <cmath>

#include "display/hidden/remove_hidden.h"
#include "geometry/angles.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/projections.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class CollectFacesTest : public DrawingTest {
protected:
    // A window of 1000 by 800 at a zoom of 1, with the drawing's origin in its middle: x from -500
    // to 500 and y from -400 to 400 are in view.
    CollectFacesTest() {
        drawing->Get<Viewport>() = {1000, 800};
        Vars().view.zoom = 1;
        Vars().view.originX = -500;
        Vars().view.originY = -400;
        EXPECT_TRUE(CreateProjectionViews(drawing));
    }

    // A block is stored as one corner and the ends of the three edges that leave it.
    static TEntityRec Block(Point at, Point size) {
        TEntityRec block = InitEntity(EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        return Added(block);
    }

    // Each call starts the collection over, so a test may change the drawing and call again
    // without old faces piling up.
    HideOutcome Collect(HideTile tile = {}) {
        TModeRec mode = mode_init(drawing);
        mode_lyr(mode, Scan::LayersOn);
        return entitiesTo3DPolygons(drawing, mode, tile, store, {.quiet = true});
    }

    std::vector<VisibleLine> Hidden(HideTile tile = {}) {
        // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_EQ(Collect(tile), HideOutcome::Done);
        return RemoveHiddenLines(store, std::nullopt);
    }

    // Measures in the plane of the view only, leaving depth out.
    static double Length(const std::vector<VisibleLine>& lines) {
        double sum = 0;
        for (const VisibleLine& line : lines) sum += std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
        return sum;
    }

    HideStore store;
};

TEST_F(CollectFacesTest, ShowsTheTopOfABlockInPlanAndNineEdgesInAParallelView) {
    Block({0, 0, 0}, {100, 200, 300});
    const auto plan = Hidden();
    EXPECT_THAT(plan, SizeIs(4));
    // In plan the upright edges shrink to points and the top covers the bottom, which leaves 2 *
    // (100 + 200).
    EXPECT_NEAR(Length(plan), 600, 1e-6);

    SavedViewRec view = view_getcurr(drawing);
    view_calcpara(view, {50, 100, 150}, radians(-30), radians(35), 0);
    view_setcurr(view, Redraw::No);
    // A box seen from a corner shows three faces with nine edges between them; the other three
    // meet at the far corner, behind the box.
    EXPECT_THAT(Hidden(), SizeIs(9));
}

TEST_F(CollectFacesTest, TheHatchOfAPolylineShowsWhereNoFaceCoversIt) {
    THatchHeader rows = CreateHatchPattern(drawing, "rows").value();
    ASSERT_TRUE(AppendHatchPatternLine(rows, {.offset = {0, 1}}));
    TEntityRec square = ChainFigure({{{0, 0}}, {{200, 0}}, {{200, 200}}, {{0, 200}}});
    square.polyline.closed = true;
    square = Added(square);
    ASSERT_TRUE(StoreHatchDefinition(square, {.scale = 10, .pattern = "rows"}, 0));
    // The rows of the hatch, which run across inside the square.
    const auto hatchRows = [](const std::vector<VisibleLine>& lines) {
        std::vector<VisibleLine> inside;
        for (const VisibleLine& line : lines) {
            // The limits of 1 and 199 leave out the square's own sides at y = 0 and 200.
            const bool across = std::abs(line.from.y - line.to.y) < 1e-6 && line.from.y > 1 && line.from.y < 199;
            if (across) inside.push_back(line);
        }
        return inside;
    };
    // Taken before the first collection, to compare with the position afterwards.
    const UndoItem undo = drawing->Journal().GetUndoItem();
    const auto open = hatchRows(Hidden());
    // Rows 10 apart within 200 lie at 10, 20 and so on to 190, which is 19 of them, each 200 long.
    ASSERT_THAT(open, SizeIs(19));
    EXPECT_NEAR(Length(open), 19 * 200, 1e-6);
    // The rows went through the scratch layer, which is gone again and left nothing to undo.
    EXPECT_EQ(std::ranges::distance(Layers(drawing)), 1);
    EXPECT_FALSE(DbFindLayer(drawing, "*TEMP*"));
    EXPECT_EQ(drawing->Journal().GetUndoItem(), undo);
    // Nor does a locked current layer keep them from it.
    ASSERT_TRUE(DbLockLayer(drawing, CurrentLayerRec(drawing).addr));
    EXPECT_THAT(hatchRows(Hidden()), SizeIs(19));
    ASSERT_TRUE(DbUnlockLayer(drawing, CurrentLayerRec(drawing).addr));

    // A block stands on the right half of it.
    Block({100, -50, 0}, {150, 300, 100});
    const auto covered = hatchRows(Hidden());
    // The block reaches beyond the square above, below and to the right and stands 100 high, so
    // each row keeps just its left half, up to x = 100.
    EXPECT_NEAR(Length(covered), 19 * 100, 1e-6);
    EXPECT_TRUE(std::ranges::all_of(
        covered, [](const VisibleLine& line) { return std::max(line.from.x, line.to.x) <= 100 + 1e-6; }));
}

TEST_F(CollectFacesTest, TheHatchOfAPolylineInASymbolShowsWhereTheSymbolIsPlaced) {
    THatchHeader rows = CreateHatchPattern(drawing, "rows").value();
    ASSERT_TRUE(AppendHatchPatternLine(rows, {.offset = {0, 1}}));
    TSymbolRec symbol = SymbolWith("TILE", {});
    TEntityRec square = ChainFigure({{{0, 0}}, {{200, 0}}, {{200, 200}}, {{0, 200}}});
    square.polyline.closed = true;
    // The square is stored in the symbol before the hatch is attached to it, and sym_update
    // follows once the contents are complete.
    ASSERT_TRUE(DbAddEntity({symbol, Vars().layers.current}, square, {}));
    ASSERT_TRUE(StoreHatchDefinition(square, {.scale = 10, .pattern = "rows"}, 0));
    ASSERT_TRUE(sym_update(symbol));
    Added(ReferenceTo(symbol, settran({250, 0, 0})));

    int rowsSeen = 0;
    for (const VisibleLine& line : Hidden()) {
        const bool across = std::abs(line.from.y - line.to.y) < 1e-6 && line.from.y > 1 && line.from.y < 199;
        // The symbol is placed 250 to the right. Rows left at the symbol's own coordinates would
        // begin at x = 0 and not be counted.
        if (across && std::min(line.from.x, line.to.x) >= 250 - 1e-6) ++rowsSeen;
    }
    EXPECT_EQ(rowsSeen, 19);
}

TEST_F(CollectFacesTest, TheClipCubeCutsFacesAndShowsTheirCutEdges) {
    Block({0, 0, 0}, {100, 200, 300});
    SetClipCube(drawing, {true, false, {{-10, -10, -10}, {50, 300, 400}}});
    const auto lines = Hidden();
    EXPECT_THAT(lines, SizeIs(4));
    // The cube leaves the block's x from 0 to 50: two sides of 50 and two of 200, one of which is
    // the new edge along the cut.
    EXPECT_NEAR(Length(lines), 2 * 50 + 2 * 200, 1e-6);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const VisibleLine& line) {
        return std::abs(line.from.x - 50) < 1e-9 && std::abs(line.to.x - 50) < 1e-9;
    }));
}

// A square face made of two triangles whose shared diagonal is hidden, seen whole and cut by the clip cube: the
// diagonal is never drawn, and the cut adds the edge along the cube.
TEST_F(CollectFacesTest, HiddenEdgesStayHiddenWhereTheClipCubeCutsTheirFace) {
    const auto triangle = [](Point a, Point b, Point c, int hidden) {
        TEntityRec face = InitEntity(EntityKind::Polygon);
        face.polygon.count = 3;
        face.polygon.vertices[0] = a;
        face.polygon.vertices[1] = b;
        face.polygon.vertices[2] = c;
        // Edge i runs from vertex i to the next one, and the last edge returns to vertex 0.
        face.polygon.edgeVisible[hidden] = false;
        return Added(face);
    };
    triangle({0, 0, 0}, {100, 0, 0}, {100, 100, 0}, 2);  // from (100, 100) back to the start: the diagonal
    // The diagonal is edge 0 here and has to be hidden in both triangles, since either would draw
    // it.
    triangle({0, 0, 0}, {100, 100, 0}, {0, 100, 0}, 0);
    EXPECT_NEAR(Length(Hidden()), 400, 1e-6);

    SetClipCube(drawing, {true, false, {{-10, -10, -10}, {50, 200, 10}}});
    const auto lines = Hidden();
    // Below and above 50 each, the left side 100, and 100 along the cut at x = 50, which is made
    // of a piece from each triangle.
    EXPECT_NEAR(Length(lines), 50 + 100 + 50 + 100, 1e-6);  // no piece of the diagonal, 50 * sqrt(2) long
}

TEST_F(CollectFacesTest, ATileSkipsWhatLiesOutsideIt) {
    Block({100, 0, 0}, {100, 100, 100});
    Vars().hide.tiled = true;
    Vars().hide.tilesX = 2;
    Vars().hide.tilesY = 1;
    // Two columns split the view at x = 0, and the block stands from 100 to 200, wholly in the
    // second.
    EXPECT_THAT(Hidden({.column = 0}), IsEmpty());
    // The block is left out while collecting, before any hiding is worked out, so it takes no room
    // in the store.
    EXPECT_THAT(store.Faces(), IsEmpty());
    EXPECT_THAT(Hidden({.column = 1, .number = 2}), SizeIs(4));
}

TEST_F(CollectFacesTest, AFullStoreStopsTheCollection) {
    Block({0, 0, 0}, {100, 100, 100});
    Block({300, 0, 0}, {100, 100, 100});
    // Too small for the faces of two blocks; the collection must report this rather than go on
    // with part of the drawing.
    store = HideStore(3);
    EXPECT_EQ(Collect(), HideOutcome::StoreFull);
}

}  // namespace
}  // namespace zk::test
namespace zk {
// GoogleTest calls this to show a line in a failure message. It finds it by the argument's
// namespace, so the function has to be in zk beside VisibleLine, not in zk::test.
void PrintTo(const VisibleLine& line, std::ostream* out) {
    *out << "(" << line.from.x << "," << line.from.y << ")-(" << line.to.x << "," << line.to.y << ")";
}
}  // namespace zk
