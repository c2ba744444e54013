/*
 * Drives the boolean command by keys and picks, from two groups of boxes to the symbol that the
 * operation stores, and calls some of the steps beneath it directly. An area selection switches
 * entities in or out of the group being built; Shift+F2 goes on from the first group to the
 * second, and pressed again it computes. The result is stored as a symbol first and placed by a
 * later pick, so a test can look at its faces without placing it. Tests without the command cover
 * the symbol's name and the splitting of four-sided faces.
 */
#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/solids/boolean_modeller.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/sample_reference.h"
#include "kernel/support/sketch.h"
#include "model3d/boolean/result_symbol.h"
#include "model3d/boolean/solid_sources.h"
#include "model3d/register.h"
#include "platform/break_poll.h"
#include "symbols/register.h"

namespace zk::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int ShiftF2 = 12;

class Boolean : public CommandTest {
protected:
    Boolean() {
        RegisterSymbols();
        RegisterModel3d();
        // One test puts box B on a layer of its own, and the area selection has to reach it there.
        Vars().selection.allLayers = true;
    }

    // A box from the corner, with its edges along the axes.
    TEntityRec Box(Point min, Point max, int colour = 1) {
        TEntityRec block = InitEntity(EntityKind::Block);
        // A block is held as one corner and the ends of the three edges that leave it; the corner
        // at max is implied.
        block.block.corners = {min, {max.x, min.y, min.z}, {min.x, max.y, min.z}, {min.x, min.y, max.z}};
        EXPECT_TRUE(ent_add(block));
        block.colour = colour;  // a new entity takes the current style
        ent_update(block);
        return block;
    }

    void Begin() {
        // The command is started from the menu of a waiting prompt, so a prompt with F1 bound to
        // it is run first.
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::Boolean3d); }), {}, {}); });
        Press(Key::F1);
    }

    void SelectArea(Point corner, Point opposite) {
        Press(Key::F3);
        Pick(corner);
        Pick(opposite);
    }

    // A from (100, 100, 0) to (300, 300, 200), B within the area from (150, 150) to (250, 250); both moved along x.
    void Operands(BooleanOperation operation, Point bMin, Point bMax, double dx = 0) {
        // A is 200 wide and its selection area 220, so steps of 300 keep the boxes of one run out
        // of the areas of the next.
        const Point by{dx, 0, 0};
        Box(Point{100, 100, 0} + by, Point{300, 300, 200} + by, 3);
        Box(bMin + by, bMax + by, 5);
        Begin();
        // This area takes in both boxes. The smaller one holds B whole but none of A's sides, so
        // selecting it switches B alone.
        SelectArea(Point{90, 90} + by, Point{310, 310} + by);
        SelectArea(Point{150, 150} + by, Point{250, 250} + by);  // B again, which leaves the first group
        Press(Key::ShiftF2);
        // The command starts on the difference, which therefore has no key to press here.
        if (operation == BooleanOperation::Union) Press(Key::F8);
        if (operation == BooleanOperation::Intersection) Press(Key::F9);
        SelectArea(Point{150, 150} + by, Point{250, 250} + by);
        Press(Key::ShiftF2);
    }

    std::vector<TSymbolRec> AllSymbols() const {
        std::vector<TSymbolRec> all;
        for (const TSymbolRec& symbol : Symbols()) all.push_back(symbol);
        return all;
    }

    // By the divergence theorem, over the fans of the symbol's polygons.
    static double Volume(const TSymbolRec& symbol) {
        double sixfold = 0;
        for (const TEntityRec& ent : SymbolEntities(symbol)) {
            const auto corners = ent.polygon.Vertices();
            for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
                // Six times the signed volume of the tetrahedron from the origin to this triangle.
                // A face wound the wrong way would count with the opposite sign, so the sum also
                // depends on the faces looking outwards.
                sixfold += vec_dot(corners[0], vec_cross(corners[i], corners[i + 1]));
            }
        }
        return sixfold / 6;
    }
};

TEST_F(Boolean, GivesTheVolumesOfBoxesWorkedOutByHandAndPlacesTheResult) {
    // B stands in the middle of A's top: 80 by 80 of it, 100 deep.
    const struct {
        BooleanOperation operation;
        // A is 8,000,000 and the part that both share 640,000, which leaves 7,360,000 for the
        // difference. B goes on for another 100 above A, so the union adds 640,000 and comes to
        // 8,640,000.
        double volume;
    } cases[] = {
        {BooleanOperation::Difference, 200.0 * 200 * 200 - 80 * 80 * 100},
        {BooleanOperation::Intersection, 80 * 80 * 100},
        {BooleanOperation::Union, 200.0 * 200 * 200 + 80 * 80 * 100},
    };
    std::size_t made = 0;
    for (const auto& [operation, volume] : cases) {
        SCOPED_TRACE(static_cast<int>(operation));
        Operands(operation, {160, 160, 100}, {240, 240, 300}, 300.0 * made);
        // A run stores one symbol before anything is placed. The count goes up only here, after
        // Operands has used the old one for the shift.
        ASSERT_THAT(AllSymbols(), SizeIs(++made));
        const TSymbolRec result = AllSymbols().back();
        EXPECT_NEAR(Volume(result), volume, 1e-3);
        Pick({500, 700});
        const auto placed = AllEntities();
        ASSERT_THAT(placed, SizeIs(3 * made));
        EXPECT_EQ(placed.back().kind, EntityKind::SymbolRef);
        EXPECT_EQ(placed.back().symbolRef.name.str(), result.name.str());
        Press(Key::ShiftF10);
    }
    GetUndoBuf().Undo();  // the last placing
    // A run leaves two boxes and one reference, nine entities after three runs; the undo takes
    // back the last reference alone.
    EXPECT_THAT(AllEntities(), SizeIs(3 * made - 1));
}

TEST_F(Boolean, FacesKeepTheColourMaterialAndLayerOfTheirSource) {
    Box({100, 100, 0}, {300, 300, 200}, 3);
    TEntityRec b = Box({160, 160, 100}, {240, 240, 300}, 1000 + 0x123456);
    b.layer = AddLayer();
    TMaterialRec glass;
    glass.transparency = 50;
    b.material = AddMaterial(CurrentDrawing(), glass);
    ASSERT_NE(b.material, NoMaterial);
    // The layer and the material were set on the record in memory only, so it has to be written
    // back before the command reads the box.
    ent_update(b);
    Begin();
    SelectArea({90, 90}, {310, 310});
    SelectArea({150, 150}, {250, 250});
    Press(Key::ShiftF2);
    SelectArea({150, 150}, {250, 250});
    Press(Key::ShiftF2);
    ASSERT_THAT(AllSymbols(), SizeIs(1)) << GetErrLineText();
    // The difference takes the walls of the pit from B and the rest from A, so both sources must
    // show among the faces.
    std::set<std::int32_t> colours;
    std::set<std::string> layers;
    std::set<MaterialNumber> materials;
    for (const TEntityRec& ent : SymbolEntities(AllSymbols()[0])) {
        colours.insert(ent.colour);
        materials.insert(ent.material);
        layers.insert(GetFullLayerName(GetLayerChecked(CurrentDrawing(), ent.layer)));
    }
    EXPECT_THAT(colours, UnorderedElementsAre(3, 1000 + 0x123456));
    EXPECT_THAT(layers, SizeIs(2));
    EXPECT_THAT(materials, UnorderedElementsAre(NoMaterial, b.material));
}

// An object inside a symbol generates its faces in a store of its own: they keep the layer of the symbol that the
// object lies on, as a plain face beside it does, and not a copy of the object's own layer.
TEST_F(Boolean, FacesThatAnObjectInASymbolGeneratesKeepTheLayerOfTheObject) {
    const SampleClass walls(EntityKind::Wall);
    ASSERT_TRUE(StoreLayerNameAt(CurrentDrawing(), Vars().layers.current, "Walls"));
    TLayerRec bay = AddSymbolLayer(CurrentDrawing());
    ASSERT_TRUE(StoreLayerName(bay, "Bay"));
    TLayerRec sill = AddSymbolLayer(CurrentDrawing());
    ASSERT_TRUE(StoreLayerName(sill, "Sill"));
    TSymbolRec window = AddSymbolToDrawing(CurrentDrawing(), "Window").value();
    TEntityRec block = DbInitEntity(CurrentDrawing(), EntityKind::Block);
    // Stands at x = 20, clear of the block that the object builds at the origin, so both bodies
    // keep their faces in the result.
    block.block.corners = {{{20, 0, 0}, {21, 0, 0}, {20, 1, 0}, {20, 0, 2}}};
    ASSERT_TRUE(DbAddEntity({window, sill.addr}, block, {}) && sym_update(window));
    ASSERT_TRUE(AddSampleToSymbol(window, EntityKind::Wall, bay.addr, BuildsBlock({}, {1, 1, 2}, 1)).addr);
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = window.name;
    reference.symbolRef.symbol = window.addr;
    ASSERT_TRUE(ent_add(reference));

    // The same list goes to SolidFromEntities and to ToSymbol, so it has to outlive both calls.
    TPolyInfoList list;
    SolidProgress progress;
    const std::unique_ptr<TZKObject3D> solid = SolidFromEntities(list, {reference.addr}, progress);
    ASSERT_TRUE(solid);
    const std::optional<TSymbolRec> result = ToSymbol(*solid, list, CurrentDrawing());
    ASSERT_TRUE(result);
    std::set<std::string> layers;
    for (const TEntityRec& ent : SymbolEntities(*result)) {
        layers.insert(GetFullLayerName(GetLayerChecked(CurrentDrawing(), ent.layer)));
    }
    EXPECT_THAT(layers, UnorderedElementsAre("Bay", "Sill"));
}

TEST_F(Boolean, TogglesEntitiesInAndOutOfTheGroups) {
    Box({100, 100, 0}, {300, 300, 200});
    Begin();
    // The caption serves as a probe of the group being built: it is blank while that group is
    // empty.
    EXPECT_EQ(GetLblCaption(ShiftF2), "");
    SelectArea({90, 90}, {310, 310});
    EXPECT_EQ(GetLblCaption(ShiftF2), "Second Solid");
    SelectArea({90, 90}, {310, 310});
    EXPECT_EQ(GetLblCaption(ShiftF2), "");

    SelectArea({90, 90}, {310, 310});
    Press(Key::ShiftF2);
    SelectArea({90, 90}, {310, 310});  // the first group's box does not join the second
    EXPECT_EQ(GetLblCaption(ShiftF2), "");
}

TEST_F(Boolean, AResultWithNoFacesStoresNoSymbol) {
    // B starts at 300 and A ends at 200, so they share nothing.
    Operands(BooleanOperation::Intersection, {160, 160, 300}, {240, 240, 400});
    EXPECT_THAT(AllSymbols(), IsEmpty());
    EXPECT_EQ(GetErrLineText(), "The result has no faces, so no symbol was made. Both groups are empty again.");
    EXPECT_EQ(GetLblCaption(ShiftF2), "");
}

TEST_F(Boolean, ABreakStoresNothing) {
    auto clock = std::chrono::steady_clock::now();
    // The clock moves on a second at each reading, so a poll that goes by elapsed time comes due
    // without real waiting. The source has to stay in scope while Operands runs.
    const BreakSource breaking([] { return Break::Interrupt; }, [&clock] { return clock += std::chrono::seconds(1); });
    Operands(BooleanOperation::Difference, {160, 160, 100}, {240, 240, 300});
    EXPECT_THAT(AllSymbols(), IsEmpty());
    EXPECT_THAT(AllEntities(), SizeIs(2));
}

TEST(BooleanSymbolName, AddsASuffixWhenTheNameIsTaken) {
    TestDrawing drawing;
    const ClockParts now{.year = 2026, .month = 12, .day = 9, .time = {.hour = 8, .minute = 5, .second = 7}};
    // Day, month, year, hour, minute and second, two digits each: 9 gives 09 and 2026 gives 26. A
    // name in use gets the first free suffix, counted from 2.
    EXPECT_EQ(ResultSymbolName(*drawing, now), "091226080507");
    ASSERT_TRUE(AddSymbolToDrawing(*drawing, "091226080507"));
    EXPECT_EQ(ResultSymbolName(*drawing, now), "091226080507-2");
    ASSERT_TRUE(AddSymbolToDrawing(*drawing, "091226080507-2"));
    EXPECT_EQ(ResultSymbolName(*drawing, now), "091226080507-3");
}

}  // namespace
}  // namespace zk::test

namespace zk::test {
namespace {

// A dart whose second corner points inwards: split from its first corner, one triangle would lie outside it.
TEST(BooleanOperand, SplitsAConcaveQuadrilateralInsideItself) {
    const std::array<Point, 4> darts[] = {
        {Point{0, 10}, Point{2, 2}, Point{10, 0}, Point{0, 0}},
        {Point{2, 2}, Point{10, 0}, Point{0, 0}, Point{0, 10}},  // the same, from the corner that points inwards
    };
    for (const auto& dart : darts) {
        TZKObject3D solid;
        AddQuadrilateral(solid, dart, 0);
        double area = 0;
        // Cut from (2, 2) to (0, 0), the dart gives two triangles of 10 each. Cut from (0, 10) to
        // (10, 0) it would give 30 + 50 = 80, so the sum shows a wrong cut.
        for (int i = 0; i < solid.FaceCount(); ++i) area += solid.GetFace(i)->Area();
        EXPECT_NEAR(area, 20, 1e-9);
    }
}

}  // namespace
}  // namespace zk::test
