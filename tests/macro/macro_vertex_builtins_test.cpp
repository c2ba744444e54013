/*
 * Runs macro programs for polyline vertices, bulges and the voids of polygons, and checks the
 * results on the stack, in macro variables and in the drawing. Chains grow through two variables
 * that hold their first and last address, which the adding op updates. Voids are found again
 * through the address written into their macro record.
 */
#include "macro/builtins/vertex_builtins.h"

#include <gmock/gmock.h>

#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using namespace test;
using testing::IsEmpty;

// Vertex records are placed 0x40 bytes apart, so four of them fill 0x2000 up to 0x2100, where
// First begins. A fifth would overlap it.
constexpr MacroAddr Vertex = 0x2000, First = 0x2100, Last = 0x2104, Real1 = 0x2200, Dir = 0x2240, P1 = 0x2300,
                    P2 = 0x2310, Centre = 0x2320, Owner = 0x3000, Hole = 0x3400;

class MacroVertices : public DrawingTest {};

TEST_F(MacroVertices, BuildAChainFromNothingAndMeasureIt) {
    Code code;
    for (int i = 0; i < 4; ++i) {
        // First and Last are passed by address, since the op has to write the new ends of the
        // chain back to them.
        code = code + Addr(Vertex + 0x40 * i) + Addr(First) + Addr(Last) + Op(222, 200);
    }
    // Op 55 pushes the four bytes held in First or Last, the chain address itself, whereas
    // Addr(First) would push where the variable lies. The final Addr(0) passes a nil chain.
    code = code + Op(55).W(4).A(First) + Op(222, 205) + Op(55).W(4).A(First) + Op(55).W(4).A(Last) + Op(222, 225) +
           Addr(0) + Op(222, 205);
    BuiltinRun run(code + End());
    // Two nil ends stand for an empty chain, which is the starting state the first add must
    // recognise.
    run.memory.PutEntAddr(First, {});
    run.memory.PutEntAddr(Last, {});
    const Point corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i) {
        TPolyvertRec vertex = polyvert_init();
        vertex.point = corners[i];
        MacroPutVertex(run.memory, Vertex + 0x40 * i, vertex);
    }
    run.Go();
    EXPECT_THAT(run.host.errors, IsEmpty());
    // Adding writes the address of the stored vertex back into the macro's record, and that must
    // be the start of the chain.
    EXPECT_EQ(run.memory.GetEntAddr(First), MacroGetVertex(run.memory, Vertex, CurrentDrawing()).addr)
        << "the first vertex of an empty chain is both its ends";
    // The results lie in the order of the ops: a 2-byte count at 0, the 4-byte area at 2, and the
    // second count at 6. The square of 10 by 10 gives the area 100.
    EXPECT_EQ(run.memory.GetInt(StackBase), 4);
    EXPECT_NEAR(run.memory.GetReal(StackBase + 2), 100, 1e-4);
    EXPECT_EQ(run.memory.GetInt(StackBase + 6), 0) << "the nil chain has no vertices";
}

TEST_F(MacroVertices, TurnABulgeIntoItsArcAndBack) {
    // A bulge is the tangent of a quarter of the arc's angle, so 1 gives 4 * atan(1), a half
    // circle. Its chord of 10 is the diameter, hence radius 5 and a centre at x = 5. The sign
    // changes only the direction.
    for (const double bulge : {1.0, -1.0}) {
        BuiltinRun run(Addr(P1) + Addr(P2) + Real(static_cast<float>(bulge)) + Addr(Centre) + Addr(Real1) +
                       Addr(Real1 + 4) + Addr(Real1 + 8) + Addr(Dir) + Op(222, 206) + End());
        MacroPutPnt(run.memory, P1, {0, 0, 0});
        MacroPutPnt(run.memory, P2, {10, 0, 0});
        run.Go();
        EXPECT_EQ(run.memory.GetByte(Dir), bulge > 0 ? 1 : 0);
        EXPECT_NEAR(run.memory.GetReal(Real1), 5, 1e-5) << "a half circle";
        EXPECT_NEAR(MacroGetPnt(run.memory, Centre).x, 5, 1e-5);
    }
}

TEST_F(MacroVertices, AddAndDeleteTheVoidsOfAPolygon) {
    TEntityRec square = InitEntity(EntityKind::Polygon);
    square.polygon.count = 4;
    square.polygon.vertices = {Point{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    const TEntityRec outline = Added(square);
    BuiltinRun add(Addr(Owner) + Addr(Hole) + Op(222, 96) + Addr(Owner) + Addr(Hole) + Op(222, 97) + End());
    MacroPutEnt(add.memory, Owner, outline);
    add.Go();
    EXPECT_THAT(add.host.errors, IsEmpty());
    EXPECT_EQ(add.memory.GetByte(StackBase), 1);
    // After both ops the address of the stored void stands 22 bytes into its macro record. Loading
    // it from there proves that the drawing holds it.
    const auto hole = void_load(CurrentDrawing(), add.memory.GetEntAddr(Hole + 22));
    // Ends the test if nothing was loaded, as the code below dereferences hole.
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->kind, EntityKind::Void);

    // Op 222/99 loads the void by address and pushes whether it exists, before and after op
    // 222/102 clears the owner's voids. The two answers are therefore one byte each, 1 and then 0.
    BuiltinRun load(Addr(Hole + 0x400) + Addr(PackAddress(hole->addr)) + Op(222, 99) + Addr(Owner) + Op(222, 102) +
                    Addr(Hole + 0x400) + Addr(PackAddress(hole->addr)) + Op(222, 99) + End());
    // The polygon is fetched again, because outline was copied before it had a void.
    MacroPutEnt(load.memory, Owner, GetEntityOrFail(outline.addr));
    load.Go();
    EXPECT_EQ(load.memory.GetByte(StackBase), 1);
    EXPECT_EQ(load.memory.GetByte(StackBase + 1), 0) << "every void is gone";
}

}  // namespace
}  // namespace zk
