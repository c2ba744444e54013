/*
 * Runs short assembled macros that call the entity builtins, then checks macro memory, the drawing
 * and the rubber band for what they did. A test builds a BuiltinRun from its code, writes the
 * variables that the code points at into run.memory, and then calls Go, which sets the stack and
 * code pointers and runs. The order matters: the machine works on that same memory, so a variable
 * written after Go comes too late. Where a test needs a builtin's answer, the macro pops it to
 * Result with op 57.
 */
#include "macro/builtins/entity_builtins.h"

#include <gmock/gmock.h>

#include <numbers>

#include "engine/cursor/rubber_band.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/support/test_drawing.h"
#include "macro/assembler.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/quiet_host.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using namespace test;

constexpr MacroAddr EntVar = 0x2000, PointA = 0x2400, PointB = 0x2410, PointC = 0x2420, PointD = 0x2430;
constexpr MacroAddr ModeVar = 0x2800, Result = 0x2F00;

// A macro whose variables are laid in before it runs.
struct BuiltinRun {
    // Members are set up in the order of their declaration, and the machine is built on memory and
    // host, so it must stay the last of the three.
    explicit BuiltinRun(const Code& code)
        : memory(*MacroMemory::FromBytes(MacroFile(code))), machine(memory, host, 1) {}
    BuiltinRun& Go() {
        machine.MacroSetStack(StackBase);
        machine.MacroSetCode(CodeStart);
        machine.MacroRun();
        return *this;
    }
    TEntityRec Ent() { return MacroGetEnt(memory, EntVar, CurrentDrawing()).ent; }

    MacroMemory memory;
    QuietHost host;
    MacroMachine machine;
};

TEntityRec Line(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    return line;
}

class MacroEntityBuiltins : public DrawingTest {};

TEST_F(MacroEntityBuiltins, MoveRotateAndEnlargeTheEntityVariableOnly) {
    // The three reals are the shift along x, y and z: the end (5, 0, 0) comes to (15, 20, 0).
    BuiltinRun move(Addr(EntVar) + Real(10) + Real(20) + Real(0) + Op(182) + End());
    MacroPutEnt(move.memory, EntVar, Line({0, 0, 0}, {5, 0, 0}));
    EXPECT_EQ(move.Go().Ent().line.to, (Point{15, 20, 0}));

    // PointA is not written, and the turn is expected about the origin: a quarter turn takes (8,
    // 0, 0) to (0, 8, 0). The angle is a float, hence the tolerance below.
    BuiltinRun rotate(Addr(EntVar) + Addr(PointA) + Real(static_cast<float>(std::numbers::pi / 2)) + Op(222, 74) +
                      End());
    MacroPutEnt(rotate.memory, EntVar, Line({0, 0, 0}, {8, 0, 0}));
    const Point turned = rotate.Go().Ent().line.to;
    EXPECT_NEAR(turned.x, 0, 1e-5);
    EXPECT_NEAR(turned.y, 8, 1e-5);

    // One factor for each axis: (4 * 2, 4 * 3, 0 * 1) gives (8, 12, 0).
    BuiltinRun enlarge(Addr(EntVar) + Addr(PointA) + Real(2) + Real(3) + Real(1) + Op(222, 75) + End());
    MacroPutEnt(enlarge.memory, EntVar, Line({0, 0, 0}, {4, 4, 0}));
    EXPECT_EQ(enlarge.Go().Ent().line.to, (Point{8, 12, 0}));
    TModeRec all = mode_init();
    EXPECT_FALSE(ent_first(all)) << "the drawing is not written";
}

TEST_F(MacroEntityBuiltins, GiveATextsCornersAndStopForAnyOtherKind) {
    // Op 77 notes position 6, which the message must carry at its end when the builtin stops on a
    // line.
    BuiltinRun line(Op(77).W(6).W(0) + Addr(EntVar) + Addr(PointA) + Addr(PointB) + Addr(PointC) + Addr(PointD) +
                    Op(222, 81) + End());
    MacroPutEnt(line.memory, EntVar, Line({0, 0, 0}, {4, 4, 0}));
    line.Go();
    EXPECT_THAT(line.host.errors, testing::ElementsAre(GetMsg(msg::MacroNotAText) + " 6"));

    BuiltinRun text(Addr(EntVar) + Addr(PointA) + Addr(PointB) + Addr(PointC) + Addr(PointD) + Op(222, 81) + End());
    TEntityRec hall = InitEntity(EntityKind::Text);
    hall.text.content.string = "Hall";
    hall.text.size = 32;
    hall.text.position = {100, 50, 0};
    MacroPutEnt(text.memory, EntVar, hall);
    text.Go();
    EXPECT_TRUE(text.host.errors.empty());
    const TextCorners box = txt_corners(text.Ent());
    EXPECT_EQ(MacroGetPnt(text.memory, PointA), box.baseStart);
    EXPECT_EQ(MacroGetPnt(text.memory, PointB), box.baseEnd);
    EXPECT_EQ(MacroGetPnt(text.memory, PointC), box.topEnd);
    EXPECT_EQ(MacroGetPnt(text.memory, PointD), box.topStart);
    // A box without height would let the comparisons above pass even with base and top swapped.
    EXPECT_NE(box.topStart, box.baseStart);
}

TEST_F(MacroEntityBuiltins, MoveModeMovesWhatTheSearchFindsAndCountsIt) {
    TEntityRec first = Line({0, 0, 0}, {10, 0, 0});
    TEntityRec second = Line({0, 5, 0}, {10, 5, 0});
    // ent_add leaves the new address in the record, and the moved lines are read back by it below.
    ASSERT_TRUE(ent_add(first));
    ASSERT_TRUE(ent_add(second));
    // The mode from mode_init reaches both lines, and the builtin leaves a two-byte count for op
    // 57 to pop.
    BuiltinRun run(Addr(ModeVar) + Addr(PointA) + Op(222, 2) + Op(57).W(2).A(Result) + End());
    MacroPutMode(run.memory, ModeVar, mode_init());
    MacroPutPnt(run.memory, PointA, {3, 4, 0});
    run.Go();
    EXPECT_EQ(run.memory.GetInt(Result), 2);
    EXPECT_EQ(GetEntityOrFail(first.addr).line.from, (Point{3, 4, 0}));
    EXPECT_EQ(GetEntityOrFail(second.addr).line.to, (Point{13, 9, 0}));
}

TEST_F(MacroEntityBuiltins, TellWhichKindsAnyMatrixMayTransform) {
    for (const auto& [kind, ok] : {std::pair{EntityKind::Line, false}, {EntityKind::Line3d, true}}) {
        BuiltinRun run(Addr(EntVar) + Op(222, 219) + Op(57).W(1).A(Result) + End());
        TEntityRec ent = InitEntity(kind);
        MacroPutEnt(run.memory, EntVar, ent);
        EXPECT_EQ(run.Go().memory.GetByte(Result), ok ? 1 : 0) << int(kind);
    }
}

// Each case pushes exactly the arguments its builtin takes. A builtin that popped too few or too
// many bytes would leave the stack pointer away from StackBase, and whatever the macro did next
// would work on shifted operands.
TEST_F(MacroEntityBuiltins, StartTheDragsOfTheInputStatesAndKeepTheStackInStep) {
    struct Case {
        Code op;
        Code arguments;
        DragMode mode;
    };
    const Code p = Addr(PointA);
    const Case cases[] = {
        {Op(222, 165), p + p + p + Int(0), DragMode::MovePolygon},
        {Op(222, 166), Addr(ModeVar) + p, DragMode::MoveSelection},
        {Op(222, 168), Addr(ModeVar) + p + p + p, DragMode::RotateSelection},
        {Op(222, 186), p + p + Byte(0) + Int(0), DragMode::TwoLines},
        {Op(222, 191), p + Byte(0) + Byte(0) + Int(0), DragMode::Diameter},
        {Op(222, 192), p + Byte(0) + Byte(0) + Int(0), DragMode::Radius},
        {Op(222, 193), p + p + Byte(0) + Byte(0) + Int(0), DragMode::ThreePointCircle},
        {Op(222, 194), Addr(PointA) + Int(3) + Int(1) + p + Byte(0) + Byte(0) + Int(0), DragMode::MovePolygon},
        {Op(222, 195), Addr(PointA) + Int(3) + Int(1) + p + p + p + Byte(0) + Byte(0) + Byte(0) + Int(0),
         DragMode::TurnPlacedPolygon},
        {Op(222, 217), p + Real(1) + Real(2) + Real(3) + Real(4) + Byte(0) + Int(0), DragMode::Bar},
    };
    for (const Case& c : cases) {
        // The rubber band outlives a case, so a drag left by the one before could pass for this
        // one's.
        Rubber().drag.reset();
        BuiltinRun run(c.arguments + c.op + End());
        // Laid in for every case, though just the two selection drags pass its address.
        MacroPutMode(run.memory, ModeVar, mode_init());
        run.Go();
        EXPECT_TRUE(run.host.errors.empty());
        EXPECT_EQ(run.machine.Stack().Pointer(), StackBase) << "drag " << int(c.mode);
        EXPECT_EQ(Rubber().Mode(), c.mode);
    }
}

}  // namespace
}  // namespace zk
