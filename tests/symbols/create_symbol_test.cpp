/*
 * Builds symbols from the entities of a test drawing and reads the stored copies back.
 * CreateSymbolFromEntities takes a selection, a base point and a name; its options decide whether
 * the sources are deleted and whether objects go in whole or as the lines they generate. As
 * sources stay by default, what one call leaves in the drawing becomes part of the next symbol,
 * and several tests build on that.
 */
#include "symbols/create/create_symbol.h"

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"
#include "symbols/create/symbol_extents.h"
#include "symbols/messages.h"

namespace zk::test {
namespace {

using namespace testing;

class CreateSymbol : public DrawingTest {
protected:
    static TEntityRec AddLine(Point from, Point to) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {from, to};
        EXPECT_TRUE(ent_add(line));
        return line;
    }

    // The number doubles as the x position, so texts with the same number lie on top of each
    // other; only the number matters to these tests.
    static TEntityRec AddAttribText(std::int32_t number) {
        TEntityRec text = InitEntity(EntityKind::AttribText);
        text.text.position = {1.0 * number, 0, 0};
        text.text.size = 1;
        text.text.field.valueNumber = number;
        EXPECT_TRUE(ent_add(text));
        return text;
    }

    static TModeRec Everything() {
        TModeRec mode = mode_init();
        mode_lyr(mode, Scan::AllLayers);
        return mode;
    }

    static std::vector<TEntityRec> InDrawing() {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : Entities(Everything())) found.push_back(ent);
        return found;
    }

    // Numbers come in the order in which the symbol yields its entities, which the expected lists
    // below rely on.
    static std::vector<std::int32_t> NumbersIn(const TSymbolRec& symbol) {
        std::vector<std::int32_t> numbers;
        for (const TEntityRec& ent : SymbolEntities(symbol)) numbers.push_back(ent.text.field.valueNumber);
        return numbers;
    }
};

TEST_F(CreateSymbol, MovesTheBasePointToTheOriginAndRedefinesInPlace) {
    AddLine({10, 10, 0}, {20, 10, 0});
    const auto first = CreateSymbolFromEntities(Everything(), {10, 10, 0}, "Table");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entCount, 1);
    // The base point (10, 10) is subtracted from the line, so its end (20, 10) is stored as (10,
    // 0), and the extents follow the moved copy.
    EXPECT_THAT(SymbolEntities(*first).begin()->line.to, IsWithinDistanceOf(1e-12, Point{10, 0, 0}));
    EXPECT_THAT(first->maxPnt, IsWithinDistanceOf(1e-12, Point{10, 0, 0}));
    EXPECT_THAT(InDrawing(), SizeIs(1));

    AddLine({0, 0, 0}, {0, 5, 0});
    // Names match whatever their case, so "TABLE" redefines "Table" at its old address. The first
    // line was left in the drawing, hence two entities now.
    const auto again = CreateSymbolFromEntities(Everything(), {}, "TABLE", {.deleteSources = true});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->addr, first->addr);
    EXPECT_EQ(again->entCount, 2);
    EXPECT_THAT(InDrawing(), IsEmpty());
}

TEST_F(CreateSymbol, RefusesASymbolThatWouldContainItselfThroughAnother) {
    AddLine({0, 0, 0}, {1, 0, 0});
    const TSymbolRec inner = CreateSymbolFromEntities(Everything(), {}, "Inner", {.deleteSources = true}).value();
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = "Inner";
    reference.symbolRef.symbol = inner.addr;
    ASSERT_TRUE(ent_add(reference));
    // The sources stay here, so the reference to Inner is still in the drawing beside the
    // reference to Outer that is added next.
    ASSERT_TRUE(CreateSymbolFromEntities(Everything(), {}, "Outer"));

    TEntityRec outer = InitEntity(EntityKind::SymbolRef);
    outer.symbolRef.name = "Outer";
    outer.symbolRef.symbol = FindSymbolAddr(drawing, "Outer");
    ASSERT_TRUE(ent_add(outer));
    // The selection holds a reference to Outer, which holds Inner, so storing it as "inner" would
    // close a circle.
    EXPECT_FALSE(CreateSymbolFromEntities(Everything(), {}, "inner", {.deleteSources = true}));
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SymbolWouldContainItself));
    // A refusal changes nothing: Inner keeps its single line, and both references survive although
    // deleting the sources was asked for.
    EXPECT_EQ(FindSymbolByName(drawing, "Inner")->entCount, 1);
    EXPECT_THAT(InDrawing(), SizeIs(2));
}

TEST_F(CreateSymbol, GivesAttributeTextsNumbersOfTheirOwn) {
    struct Case {
        std::vector<std::int32_t> numbers, expected;
    };
    // A repeated number takes the next one above the highest in use: 3, 3 becomes 3, 4. In 0, 5, 5
    // the zero becomes 6, the first 5 stays and the second becomes 7. A lone zero is left as it
    // is.
    const Case cases[] = {{{3, 3}, {3, 4}}, {{0, 5, 5}, {6, 5, 7}}, {{0}, {0}}, {{2, 1}, {2, 1}}};
    for (const Case& c : cases) {
        for (const std::int32_t number : c.numbers) AddAttribText(number);
        // Deleting the sources empties the drawing, so that each case numbers its own texts only.
        const auto symbol = CreateSymbolFromEntities(Everything(), {}, "Labels", {.deleteSources = true});
        ASSERT_TRUE(symbol);
        EXPECT_EQ(NumbersIn(*symbol), c.expected);
    }
}

TEST_F(CreateSymbol, TakesWhatAWallGeneratesInPlanOntoALayerOfItsOwn) {
    const SampleClass walls(EntityKind::Wall);
    const TEntityRec wall = AddSample(drawing, EntityKind::Wall);
    // The wall record holds no line itself; this callback supplies one face, limited to plan, for
    // the symbol to take.
    SampleOf(wall).build = [](SampleObject& object) {
        TEntityRec face = DbInitEntity(object.Geometry().Store(), EntityKind::Line);
        face.line = {{0, 0, 0}, {10, 0, 0}};
        ASSERT_TRUE(object.AddGeometryEntity(face, MakeStyle2DOnly({})));
    };
    const std::string layerName = GetFullLayerName(CurrentLayerRec());

    const auto plan = CreateSymbolFromEntities(Everything(), {}, "Corner");
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->entCount, 1);
    const TEntityRec face = *SymbolEntities(*plan).begin();
    EXPECT_EQ(face.kind, EntityKind::Line);
    EXPECT_EQ(GetFullLayerName(*DbGetLayer(drawing, face.layer)), layerName + "_2d");

    // With keepObjects the wall itself goes into the symbol. It is still in the drawing because
    // the call before did not delete it.
    const auto whole = CreateSymbolFromEntities(Everything(), {}, "Walls", {.keepObjects = true});
    EXPECT_EQ(SymbolEntities(*whole).begin()->kind, EntityKind::Wall);
}

TEST_F(CreateSymbol, RecordsTheExtentsOfLayersLimitedToPlanOr3d) {
    AddLine({0, 0, 0}, {4, 2, 0});
    AddLine({1, 1, 0}, {9, 9, 0});
    TSymbolRec symbol = CreateSymbolFromEntities(Everything(), {}, "Mixed").value();
    auto entities = SymbolEntities(symbol).begin();
    TLayerRec planLayer = *DbGetLayer(drawing, entities->layer);
    // Both lines were drawn on one layer, so limiting the first one's layer covers both, and the
    // plan extents run from (0, 0) to (9, 9).
    SetLayerShow2D3DOnly(planLayer, {.only2d = true});

    SetSymbolExtentAttribs(symbol, symbol);
    EXPECT_EQ(AtrFindInChain(symbol, "*MinExt2D")->point, (Point{0, 0, 0}));
    EXPECT_EQ(AtrFindInChain(symbol, "*MaxExt2D")->point, (Point{9, 9, 0}));
    // No layer of the symbol is limited to 3D, so no such extents are recorded.
    EXPECT_FALSE(AtrFindInChain(symbol, "*MinExt3D"));
}

}  // namespace
}  // namespace zk::test
