/*
 * Binds an xref into the drawing and checks what takes its place. The fixture writes a small plan
 * to a file and adds a turned, enlarged and moved reference to it; the tests then call BindXRef
 * with different options and look up the copies by layer name. They cover the choice of layers,
 * the geometry, hatches, binding as a symbol, and a store too full for the copies.
 */
#include "layers/xrefs/binding.h"

#include <gmock/gmock.h>

#include <numbers>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/store/messages.h"
#include "kernel/support/figures.h"
#include "kernel/support/sketch.h"
#include "layers/support/xref_fixture.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr double Turn = std::numbers::pi / 6;

// A drawing with a hatched square on "Furniture existing", which is on, and a line on "Hidden", which is off; an xref
// to it, turned by 30 degrees, enlarged twice and moved to (500, 100).
class BindXRefs : public XRefCommandTest {
protected:
    BindXRefs() {
        const FilePath file = WriteFurniture();
        // The move comes last, so the distance (500, 100) is not itself turned and enlarged.
        placement = catscale(setrotate(Turn, Axis::Z), {2, 2, 2}) * settran({500, 100, 0});
        xref = AddXRef(file, placement);
        xref.spacing = 2 * 384;
        ent_update(xref);
    }

    FilePath WriteFurniture() const {
        // While plan lives it is the current drawing, so the calls below that name no drawing
        // build in it and not in the fixture's.
        TestDrawing plan;
        TLayerRec furniture = GetLayerChecked(CurrentDrawing(), LyrFirstAddr());
        StoreLayerName(furniture, "Furniture existing");
        TEntityRec square = Added(ChainFigure({{{0, 0}}, {{40, 0}}, {{40, 40}}, {{0, 40}}}));
        THatchDefRec hatch;
        hatch.pattern = "ANSI31";
        hatch.origin = {10, 10, 0};
        EXPECT_TRUE(StoreHatchDefinition(square, hatch, 0));
        TLayerRec hidden = *CreateLayer();
        StoreLayerName(hidden, "Hidden");
        AddLine(1, hidden.addr);
        // Read again because the line was added after this record was fetched; lyr_put would
        // otherwise write back the layer as it was without the line.
        hidden = GetLayerChecked(CurrentDrawing(), hidden.addr);
        hidden.on = false;
        lyr_put(hidden);
        return Write(plan, "plan");
    }

    // Gives an empty list both for a missing layer and for one without entities, so a test that
    // must tell them apart looks up the layer itself.
    std::vector<TEntityRec> OnLayer(std::string_view name) const {
        std::vector<TEntityRec> found;
        const auto layer = FindCurrentLayerByFullName(name);
        if (!layer) return found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.layer == *layer) found.push_back(ent);
        }
        return found;
    }

    Matrix placement;
    TEntityRec xref;
};

TEST_F(BindXRefs, OntoLayersOfTheSameNamesThroughTheMatrixAndDeletesTheXRef) {
    const BindOutcome outcome = BindXRef(xref, {});
    EXPECT_TRUE(outcome.bound);
    EXPECT_TRUE(outcome.whole);
    EXPECT_FALSE(ent_get(xref.addr)) << "the xref is gone";
    EXPECT_FALSE(FindCurrentLayerByFullName("Hidden")) << "only the layers that the xref shows come along";

    // Capitals and a trailing space do not matter to the search, while the check below shows that
    // the layer keeps its spelling from the plan.
    const std::vector<TEntityRec> furniture = OnLayer("FURNITURE EXISTING ");
    ASSERT_THAT(furniture, SizeIs(1));
    EXPECT_THAT(outcome.added, ElementsAre(furniture.front().addr));
    EXPECT_EQ(Trim(GetFullLayerName(GetLayerChecked(CurrentDrawing(), furniture.front().layer))), "Furniture existing");
    const Box box = *ent_extent(furniture.front());
    // The corner (40, 40) is enlarged to (80, 80), turned to about (29.3, 109.3) and moved to
    // about (529.3, 209.3). It is the highest corner of the turned square, so its y must be the
    // top of the box.
    const Point corner = xform_pnt({40, 40, 0}, placement);
    EXPECT_NEAR(box.max.y, corner.y, 1e-6) << "the square is turned and enlarged as the xref showed it";
    EXPECT_DOUBLE_EQ(furniture.front().spacing, 2 * DefaultLineSpacing);
}

TEST_F(BindXRefs, KeepsTheLookOfHatches) {
    (void)BindXRef(xref, {});
    const auto hatch = GetHatchDefinition(OnLayer("Furniture existing").front());
    ASSERT_TRUE(hatch);
    EXPECT_DOUBLE_EQ(hatch->scale, 2);
    EXPECT_NEAR(hatch->angle, Turn, 1e-12);
    // The hatch origin takes the same path as the outline: (10, 10) ends at about (507.3, 127.3).
    // Without this the pattern would shift against the square.
    EXPECT_THAT(hatch->origin, IsPoint(xform_2d({10, 10, 0}, placement), 1e-9));
}

TEST_F(BindXRefs, EveryLayerComesAlongWhenAskedAndUnlistedOnesAreOff) {
    (void)BindXRef(xref, {.listedOnly = false});
    const auto hidden = FindCurrentLayerByFullName("hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(GetLayerChecked(CurrentDrawing(), *hidden).on);
    EXPECT_THAT(OnLayer("Hidden"), SizeIs(1));
}

TEST_F(BindXRefs, ReusesALayerOfTheSameFullName) {
    TLayerRec mine = *CreateLayer();
    StoreLayerName(mine, "  furniture EXISTING");
    // Counted after the layer of the same name is made, so an equal count afterwards shows that
    // binding added no layer.
    const std::size_t layers = std::ranges::distance(Layers(drawing));
    (void)BindXRef(xref, {});
    EXPECT_EQ(std::ranges::distance(Layers(drawing)), layers);
    EXPECT_THAT(OnLayer("furniture existing"), SizeIs(1));
}

TEST_F(BindXRefs, AsASymbolPlacedWhereTheXRefWasNumberedWhenTheNameIsTaken) {
    // Both references come from the file "plan", so both would give their symbol that name; the
    // one bound second gets "plan(1)".
    TEntityRec second = AddXRef(FileOf("plan"));
    (void)BindXRef(xref, {.asSymbol = true});
    (void)BindXRef(second, {.asSymbol = true});
    EXPECT_TRUE(FindSymbolByName(drawing, "plan"));
    EXPECT_TRUE(FindSymbolByName(drawing, "plan(1)"));
    std::vector<TEntityRec> references;
    for (const TEntityRec& ent : AllEntities()) {
        if (ent.kind == EntityKind::SymbolRef) references.push_back(ent);
        EXPECT_NE(ent.kind, EntityKind::XRef);
    }
    ASSERT_THAT(references, SizeIs(2));
    // The first reference stands for the xref with the placement, and its matrix is taken over
    // unchanged, without rounding.
    EXPECT_EQ(references.front().matrix, placement);
}

TEST_F(BindXRefs, KeepsTheXRefWhenTheDrawingHasNoRoomForTheCopies) {
    // With the store full the copies cannot be made, and deleting the xref all the same would lose
    // what it shows.
    FillStore(0);
    const BindOutcome outcome = BindXRef(xref, {});
    EXPECT_FALSE(outcome.whole);
    EXPECT_TRUE(ent_get(xref.addr)) << "nothing of it is lost";
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::DrawingFull));
}

}  // namespace
}  // namespace zk::test
