/*
 * Assembles short macros, runs them against a test drawing, and compares what they leave in
 * memory, on the stack and in the drawing. Kernel records go into macro memory through the
 * MacroPut functions, the ops work on them there, and Ent and Mode turn them back into kernel
 * records. Each MacroRun has a memory and a stack of its own, while entities, layers and selection
 * sets stay in the drawing and carry over to the next macro of the same test.
 */
#include "macro/builtins/entity_access.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "display/register.h"
#include "display/screen.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/quiet_host.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr MacroAddr EntVar = 0x2000, OtherVar = 0x2400, ModeVar = 0x2800, PolyVar = 0x3000;
constexpr MacroAddr Word1 = 0x3400, Word2 = 0x3402, Text = 0x3500;
constexpr MacroAddr Words = 0x3600;  // seven integers

struct MacroRun : BuiltinRun {
    using BuiltinRun::BuiltinRun;
    MacroRun& Go() {
        BuiltinRun::Go();
        return *this;
    }
    TEntityRec Ent(MacroAddr at = EntVar) { return MacroGetEnt(memory, at, CurrentDrawing()).ent; }
    TModeRec Mode() { return *MacroGetMode(memory, ModeVar, CurrentDrawing()); }
    // What the macro left on its stack, from the bottom.
    MacroAddr Pushed(int index = 0) { return memory.GetAddr(StackBase + 4 * index); }
};

// Returns the record after ent_add has filled in its address, by which the tests find the line
// again.
TEntityRec AddLine(Point from, Point to) {
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {from, to};
    EXPECT_TRUE(ent_add(line));
    return line;
}

class MacroEntityAccess : public DrawingTest {};

TEST_F(MacroEntityAccess, JoinAndSplitAddressesPageFirst) {
    // Joins 7 and -3 into an address and splits it again. Op(183) gets the variables in the order
    // Word2, Word1, and the page goes to Word1, the one pushed last.
    MacroRun run(Int(7) + Int(-3) + Op(184) + Addr(Word2) + Addr(Word1) + Op(183) + End());
    run.Go();
    EXPECT_TRUE(run.host.errors.empty());
    EXPECT_EQ(run.memory.GetInt(Word1), -3) << "the page is the integer pushed last";
    EXPECT_EQ(run.memory.GetInt(Word2), 7);

    MacroRun nil(Addr(EntVar) + Op(202) + Op(55).W(4).A(EntVar) + Op(199) + Op(57).W(1).A(Word1) + End());
    // Starts from an address that is not nil, so that the nil read back must come from Op(202).
    nil.memory.PutLong(EntVar, 0x00400002);
    nil.Go();
    EXPECT_EQ(nil.memory.GetByte(Word1), 1);
    EXPECT_FALSE(nil.memory.GetEntAddr(EntVar));
}

// The macro's walk: a fresh mode, its first entity read into the variable, then the address of the next.
Code Walk(const Code& makeMode) {
    // EntVar goes on the stack before Op(185) puts the first address above it, since Op(187) takes
    // both. Its answer, whether an entity was read, goes to Word1, and the address of the next
    // entity stays on the stack for Pushed.
    return makeMode + Addr(EntVar) + Addr(ModeVar) + Op(185) + Op(187) + Op(57).W(1).A(Word1) + Addr(EntVar) +
           Addr(ModeVar) + Op(186) + End();
}

TEST_F(MacroEntityAccess, WalkAFreshModeOfTheCurrentLayer) {
    MacroRun empty(Walk(Addr(ModeVar) + Op(188)));
    empty.Go();
    EXPECT_EQ(empty.memory.GetByte(Word1), 0) << "an empty layer gives nil at once";
    EXPECT_EQ(empty.Mode().locks, LockFilter::Unlocked);
    EXPECT_EQ(empty.Mode().scan, Scan::OneLayer);

    const TEntityRec first = AddLine({0, 0, 0}, {10, 0, 0});
    const TEntityRec second = AddLine({0, 5, 0}, {10, 5, 0});
    MacroRun walk(Walk(Addr(ModeVar) + Op(188)));
    walk.Go();
    EXPECT_TRUE(walk.host.errors.empty());
    EXPECT_EQ(walk.Ent().addr, first.addr);
    EXPECT_EQ(UnpackAddress(walk.Pushed()), second.addr);
}

TEST_F(MacroEntityAccess, NarrowAModeByKindBoxAndSet) {
    const TEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc.centre = {50, 50, 0};
    circle.arc.radius = 5;
    ASSERT_TRUE(ent_add(circle));
    TEntityRec far = AddLine({500, 500, 0}, {510, 500, 0});

    struct Case {
        const char* what;
        Code narrow;
        lgl_addr first;
    };
    // The plain line was added first, so a mode that ignored the narrowing would give that one.
    // The kind must skip to the circle, while the box from 400 to 600 and set 3 must both skip to
    // the far line.
    const Case cases[] = {
        {"kind", Addr(ModeVar) + Int(2) + Op(194), circle.addr},
        {"box", Addr(ModeVar) + Real(400) + Real(400) + Real(600) + Real(600) + Op(193), far.addr},
        {"set", Addr(ModeVar) + Int(3) + Op(197), far.addr},
    };
    ssAdd(SelectionSet{3}, far);
    for (const Case& c : cases) {
        MacroRun run(Addr(ModeVar) + Op(188) + c.narrow + Addr(ModeVar) + Op(185) + End());
        run.Go();
        EXPECT_THAT(run.host.errors, ElementsAre()) << c.what;
        EXPECT_EQ(UnpackAddress(run.Pushed()), c.first) << c.what;
    }
    (void)line;
}

TEST_F(MacroEntityAccess, RefuseFencesOfTooFewOrTooManyPoints) {
    for (const int count : {0, 37, -1}) {
        MacroRun run(Op(77).W(9).W(0) + Addr(ModeVar) + Addr(PolyVar) + Int(count) + Op(222, 171) + End());
        // Writes a mode without a fence, so that the check after the refusal shows that none was
        // added.
        MacroPutMode(run.memory, ModeVar, mode_init());
        run.Go();
        EXPECT_THAT(run.host.errors, ElementsAre(GetMsg(msg::MacroPolygonCount) + " 9")) << count;
        EXPECT_FALSE(run.Mode().fence) << count;
    }
    MacroRun ok(Addr(ModeVar) + Addr(PolyVar) + Int(3) + Op(222, 171) + End());
    MacroPutMode(ok.memory, ModeVar, mode_init());
    MacroPutPoly(ok.memory, PolyVar, std::vector<Point>{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
    ok.Go();
    ASSERT_TRUE(ok.Mode().fence);
    EXPECT_EQ(ok.Mode().fence->vertices.size(), 3u);
}

TEST_F(MacroEntityAccess, GetAnEntityOrAnEmptyRecordOfKindZero) {
    const TEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    MacroRun found(Addr(EntVar) + Addr(PackAddress(line.addr)) + Op(187) + End());
    found.Go();
    EXPECT_EQ(found.memory.GetByte(StackBase), 1);
    EXPECT_EQ(found.Ent().line.to, (Point{10, 0, 0}));

    MacroRun missing(Addr(EntVar) + Addr(PackAddress({.page = 90, .offset = 64})) + Op(187) + End());
    // The variable holds a whole line beforehand, so the zero kind shows that a failed read clears
    // it and does not leave the old data.
    MacroPutEnt(missing.memory, EntVar, line);
    missing.Go();
    EXPECT_EQ(missing.memory.GetByte(StackBase), 0);
    EXPECT_EQ(missing.memory.GetByte(EntVar), 0) << "kind 0";
}

TEST_F(MacroEntityAccess, KeepSelectionSetsAndStopForSetsThatDoNotExist) {
    const TEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    MacroRun run(Int(5) + Addr(EntVar) + Op(217) + Int(5) + Addr(EntVar) + Op(219) + Int(5) + Op(220) + End());
    MacroPutEnt(run.memory, EntVar, line);
    run.Go();
    EXPECT_TRUE(run.host.errors.empty());
    EXPECT_EQ(run.memory.GetByte(StackBase), 1) << "a member";
    // The count lies one byte above the base, as the answer to the membership question takes a
    // single byte.
    EXPECT_EQ(run.memory.GetInt(StackBase + 1), 1) << "one long";

    // Set 5 still holds the line from the run before, since the sets belong to the drawing and not
    // to a macro's memory.
    MacroRun del(Int(5) + Addr(EntVar) + Op(218) + Int(5) + Op(220) + End());
    MacroPutEnt(del.memory, EntVar, line);
    del.Go();
    EXPECT_EQ(del.memory.GetByte(StackBase), 1);
    EXPECT_EQ(del.memory.GetInt(StackBase + 1), 0);

    for (const int set : {-1, 16}) {
        MacroRun wrong(Op(77).W(4).W(0) + Int(set) + Op(220) + End());
        wrong.Go();
        EXPECT_THAT(wrong.host.errors, ElementsAre(GetMsg(msg::MacroNoSuchSet) + " 4")) << set;
    }
}

TEST_F(MacroEntityAccess, NameTheEightNamedSets) {
    // A name holds 8 characters, so the ninth letter of Furniture is lost when the name is set.
    // The variable that it is read into has room for 20.
    MacroRun name(Int(2) + StringArg(Text, 20) + Op(222, 141) + Int(2) + StringArg(Text + 40, 20) + Op(222, 140) +
                  End());
    name.memory.PutStr(Text, "Furniture");
    name.Go();
    EXPECT_EQ(Vars().sets.names[2], "Furnitur");
    EXPECT_EQ(name.memory.MacroGetStr(Text + 40), "Furnitur");

    MacroRun shortName(Int(1) + StringArg(Text, 20) + Op(222, 141) + Int(1) + StringArg(Text + 40, 3) + Op(222, 140) +
                       End());
    shortName.memory.PutStr(Text, "Wall");
    shortName.Go();
    EXPECT_EQ(Vars().sets.names[1], "Wall    ") << "filled with blanks";
    EXPECT_EQ(shortName.memory.MacroGetStr(Text + 40), "Wal") << "blanks dropped, cut to the variable";

    // The names are indexed by set number from 0, so with eight of them 8 is the first number past
    // the end. Reading and writing stop with a message of their own.
    for (const auto& [op, stop] : {std::pair{140, msg::MacroSetNameUnreadable}, {141, msg::MacroSetNameUnwritable}}) {
        MacroRun wrong(Op(77).W(2).W(0) + Int(8) + StringArg(Text, 20) + Op(222, op) + End());
        wrong.Go();
        EXPECT_THAT(wrong.host.errors, ElementsAre(GetMsg(stop) + " 2"));
    }
}

TEST_F(MacroEntityAccess, ReadTheClockAndLeaveTheSeventhVariable) {
    Code code;
    for (int i = 0; i < 7; ++i) code = code + Addr(Words + 2 * i);
    MacroRun run(code + Op(222, 239) + End());
    // The seventh variable, 12 bytes in, gets a mark that the op must leave, though its address is
    // pushed and taken off the stack like the others.
    run.memory.PutInt(Words + 12, 99);
    const ClockParts before = GetClockParts();
    run.Go();
    EXPECT_EQ(run.memory.GetInt(Words), before.year);
    EXPECT_EQ(run.memory.GetInt(Words + 2), before.month);
    // The year and month are compared with the reading taken before the run. This value may move
    // on between the two readings, so just its sign is checked.
    EXPECT_GE(run.memory.GetInt(Words + 6), 0);
    EXPECT_EQ(run.memory.GetInt(Words + 12), 99);
    EXPECT_EQ(run.machine.Stack().Pointer(), StackBase);
}

TEST_F(MacroEntityAccess, CopyAnEntityAndUpdateOnALockedLayerOnlyThroughTheOverride) {
    const TEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    MacroRun copy(Addr(EntVar) + Addr(OtherVar) + Byte(0) + Byte(0) + Op(222, 57) + End());
    MacroPutEnt(copy.memory, EntVar, line);
    copy.Go();
    EXPECT_TRUE(copy.host.errors.empty());
    EXPECT_NE(copy.Ent(OtherVar).addr, line.addr);
    EXPECT_EQ(Entities(mode_init()).Count(), 2);

    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    // The order counts: the refused update comes first, while the line still ends at 10. Once the
    // override has moved the end to 20, a refused update would look like a successful one.
    for (const auto& [op, moves] : {std::pair{Op(129), false}, {Op(223, 54), true}}) {
        MacroRun update(Addr(EntVar) + op + End());
        TEntityRec moved = GetEntityOrFail(line.addr);
        moved.line.to = {20, 0, 0};
        MacroPutEnt(update.memory, EntVar, moved);
        update.Go();
        EXPECT_EQ(GetEntityOrFail(line.addr).line.to == Point(20, 0, 0), moves);
    }
}

// A plan from the origin at one pixel to the unit, with a line on a layer that is not the current one.
class MacroNearest : public MacroEntityAccess {
protected:
    MacroNearest() {
        RegisterDisplay();
        Vars().view.originX = Vars().view.originY = 0;
        Vars().view.zoom = 1;
        ScreenOf().Resize(400, 400);
        Vars().selection.aperture = 10;
        // The current layer is switched just for adding the line and then put back, so that a mode
        // of the current layer misses it.
        const lgl_addr current = Vars().layers.current;
        other = CreateLayer()->addr;
        Vars().layers.current = other;
        line = AddLine({100, 100, 0}, {200, 100, 0});
        Vars().layers.current = current;
    }
    // The settings are shared between tests, so the defaults are put back here.
    ~MacroNearest() override { MacroEntityAccessSettings() = {}; }

    lgl_addr other;
    TEntityRec line;
};

TEST_F(MacroNearest, SearchTheLayersThatAreOnForAModeOfOneLayerUnlessTold) {
    for (const bool widen : {true, false}) {
        MacroEntityAccessSettings().oldEntNear = widen;
        // The pick at (150, 102) lies 2 units above the line, which is 2 pixels at a zoom of 1 and
        // well within the aperture of 10. Distance cannot cause a miss, so the choice of layers
        // alone decides.
        MacroRun run(Addr(ModeVar) + Op(188) + Addr(EntVar) + Real(150) + Real(102) + Addr(ModeVar) + Byte(0) +
                     Op(166) + End());
        run.Go();
        EXPECT_TRUE(run.host.errors.empty());
        EXPECT_EQ(run.memory.GetByte(StackBase), widen ? 1 : 0) << widen;
        if (widen) {
            EXPECT_EQ(run.Ent().addr, line.addr);
        } else {
            EXPECT_EQ(run.memory.GetLong(EntVar + 22), 0) << "a record of zeros";
        }
        // The widened search must leave the macro's own variable as it was, or later searches with
        // the same mode would reach more layers than the macro asked for.
        EXPECT_EQ(run.Mode().scan, Scan::OneLayer) << "the mode keeps its own scan";
        EXPECT_EQ(run.Mode().locks, LockFilter::Unlocked);
    }
}

}  // namespace
}  // namespace zk
