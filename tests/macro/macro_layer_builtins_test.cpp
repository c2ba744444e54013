/*
 * Runs assembled macros against the layer operations and checks both the answers on the macro
 * stack and the layers of the current drawing. MacroRun puts a text into macro memory, runs the
 * code at once and leaves the results on the stack, where Byte and Pushed read them from the
 * bottom up. The drawing is shared by the runs within a test, so what one macro creates, locks or
 * makes current is the starting point of the next, and the order of the runs is part of each test.
 */
#include "macro/builtins/layer_builtins.h"

#include <gmock/gmock.h>

#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr MacroAddr Text = 0x2000, Out = 0x2400, Found = 0x2800;

struct MacroRun : BuiltinRun {
    // Op 77 goes first to note position 6, which ends the message of a macro that stops. The base
    // class does not run by itself, so the text can still be laid in before Go.
    explicit MacroRun(const Code& code, std::string_view text = "") : BuiltinRun(Op(77).W(6).W(0) + code + End()) {
        memory.PutStr(Text, text);
        Go();
    }
    // Within this struct the name hides the assembler's Byte. The offset counts from the bottom of
    // the stack, so results are found in the order they were pushed.
    std::uint8_t Byte(int at = 0) { return memory.GetByte(StackBase + at); }
    lgl_addr Pushed() { return UnpackAddress(memory.GetAddr(StackBase)); }
};

// Pushes a layer's address in the packed form that macros hold.
Code Layer(lgl_addr address) { return Addr(PackAddress(address)); }

class MacroLayers : public DrawingTest {
protected:
    // Reads the layer again after the name is stored, so the test gets the record as the drawing
    // has it.
    TLayerRec Named(std::string_view name) {
        TLayerRec layer = *CreateLayer();
        StoreLayerName(layer, name, LayerNameForm::Short);
        return GetLayerChecked(CurrentDrawing(), layer.addr);
    }
};

TEST_F(MacroLayers, WalkFromTheFirstToNilAndCountThem) {
    const lgl_addr first = LyrFirstAddr();
    const TLayerRec second = Named("WALLS");
    // Op 222/12 leaves the count in bytes 0 and 1. Ops 210, 212 and 212 go to the first layer, the
    // second and nil, and op 211 replaces that address by a byte, found at offset 2.
    MacroRun walk(Op(222, 12) + Op(210) + Op(212) + Op(212) + Op(211));
    EXPECT_THAT(walk.host.errors, IsEmpty());
    EXPECT_EQ(walk.memory.GetInt(StackBase), 2);
    EXPECT_EQ(walk.Byte(2), 1) << "the walk ends at nil";

    MacroRun next(Layer(first) + Op(212));
    EXPECT_EQ(next.Pushed(), second.addr);
    // No layer lies at this address. The step from it must still leave a four-byte nil, which puts
    // the answer of op 209 at offset 4.
    MacroRun outside(Layer({.page = 90000, .offset = 64}) + Op(212) + Layer({.page = 90000, .offset = 64}) + Op(209));
    EXPECT_FALSE(outside.Pushed()) << "the stack stays in step";
    EXPECT_EQ(outside.Byte(4), 0);
}

TEST_F(MacroLayers, FindByShortNameInAnyCaseOrByFullNameExactly) {
    const TLayerRec upper = Named("WALLS");
    struct Case {
        std::string name;
        int op;
        bool found;
    };
    // Op 23 ignores case and outer blanks, so "  walls " finds WALLS; op 125 compares the name as
    // it stands, so "walls" does not.
    for (const Case& c :
         {Case{"  walls ", 23, true}, {"doors", 23, false}, {"WALLS", 125, true}, {"walls", 125, false}}) {
        // The two take their name differently: op 23 a string with its capacity, op 125 a bare
        // address.
        const Code find =
            c.op == 23 ? StringArg(Text, 40) + Addr(Found) + Op(222, 23) : Addr(Text) + Addr(Found) + Op(223, 125);
        MacroRun run(find, c.name);
        EXPECT_EQ(run.Byte(), c.found ? 1 : 0) << c.name;
        // A search that fails must leave nil in the variable.
        EXPECT_EQ(run.memory.GetEntAddr(Found), c.found ? upper.addr : lgl_addr{}) << c.name;
    }
    const TLayerRec lower = Named("stairs");
    MacroRun stored(StringArg(Text, 40) + Addr(Found) + Op(222, 23), " STAIRS");
    EXPECT_EQ(stored.memory.GetEntAddr(Found), lower.addr) << "a name stored in lower case";
}

TEST_F(MacroLayers, CreateNameLockAndSwitchLayers) {
    MacroRun create(StringArg(Text, 40) + Addr(Found) + Op(222, 24), "Roof");
    ASSERT_EQ(create.Byte(), 1);
    const TLayerRec roof = GetLayerChecked(CurrentDrawing(), create.memory.GetEntAddr(Found));
    // A short name is stored filled with blanks to eight characters; op 205 below gives it back
    // without them.
    EXPECT_EQ(roof.name.view(), "Roof    ");
    EXPECT_TRUE(roof.on);

    MacroRun name(Layer(roof.addr) + StringArg(Out, 40) + Op(205) + Layer(roof.addr) + Addr(Out + 0x100) +
                  Op(223, 124));
    EXPECT_EQ(name.memory.MacroGetStr(Out), "Roof");
    EXPECT_EQ(name.memory.MacroGetStr(Out + 0x100), GetFullLayerName(roof));

    MacroRun lock(Layer(roof.addr) + Byte(1) + Op(234) + Layer(roof.addr) + Op(235));
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), roof.addr).lock, LayerLock::Locked);
    EXPECT_EQ(lock.Byte(), 1) << "locked says true";

    const lgl_addr current = Vars().layers.current;
    // The same request goes to both layers, so the difference in outcome comes from one being
    // current.
    MacroRun off(Layer(roof.addr) + Byte(0) + Byte(0) + Op(222, 59) + Layer(current) + Byte(0) + Byte(0) + Op(222, 59));
    EXPECT_FALSE(GetLayerChecked(CurrentDrawing(), roof.addr).on);
    EXPECT_TRUE(GetLayerChecked(CurrentDrawing(), current).on) << "the current layer stays on";

    MacroRun setCurrent(Layer(roof.addr) + Op(203) + Op(204));
    EXPECT_EQ(Vars().layers.current, roof.addr);
    EXPECT_EQ(setCurrent.Pushed(), roof.addr);
}

// Running out of layers and naming a layer that cannot be read are handled differently: the first
// answers 0 and lets the macro go on, the second stops it with a message. Each new layer is
// asserted, so a failing CreateLayer ends the test instead of looping forever.
TEST_F(MacroLayers, RefuseTheThousandAndFirstAndStopWhereNoLayerCanBeRead) {
    while (numlayer() < MaxLayers) ASSERT_TRUE(CreateLayer());
    MacroRun full(StringArg(Text, 40) + Addr(Found) + Op(222, 24), "More");
    EXPECT_EQ(full.Byte(), 0);
    EXPECT_THAT(full.host.errors, IsEmpty());

    MacroRun missing(Layer({.page = 90000, .offset = 64}) + Op(222, 42));
    EXPECT_THAT(missing.host.errors, ElementsAre(GetMsg(msg::MacroLayerUnreadable) + " 6"));
}

TEST_F(MacroLayers, DeleteALayerOfTheDrawingButNeverTheCurrentOne) {
    const TLayerRec doors = Named("DOORS");
    TEntityRec line = InitEntity(EntityKind::Line);
    line.line = {{0, 0, 0}, {1, 0, 0}};
    // New entities go to the current layer, so DOORS has to be current before the line is added.
    Vars().layers.current = doors.addr;
    ASSERT_TRUE(ent_add(line));
    MacroRun clear(Layer(doors.addr) + Op(222, 43));
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), doors.addr).entCount, 0);

    // The same call is made twice: while DOORS is current both layers remain, and once the first
    // layer is current again it succeeds.
    MacroRun current(Layer(doors.addr) + Op(222, 42));
    EXPECT_EQ(numlayer(), 2);
    Vars().layers.current = LyrFirstAddr();
    MacroRun other(Layer(doors.addr) + Op(222, 42));
    EXPECT_EQ(numlayer(), 1);
    EXPECT_THAT(other.host.errors, IsEmpty());
}

}  // namespace
}  // namespace zk
