/*
 * Runs macro programs that read, change, add, find and delete attributes and purge symbols,
 * against a real drawing. A test places records at fixed macro addresses, runs the ops, and then
 * looks both at the macro's memory and at what the drawing now stores. The two are separate
 * copies, so a record fetched before a run must be fetched again to see its changes. Locked layers
 * and symbols still in use have to survive unharmed.
 */
#include "macro/builtins/symbol_builtins.h"

#include <gmock/gmock.h>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// The three input records get 0x400 bytes each. Pnt has room for a second point at Pnt + 12, right
// behind the first one's three 4-byte reals.
constexpr MacroAddr SymVar = 0x2000, AtrVar = 0x2400, EntVar = 0x2800, Found = 0x3000, Text = 0x3400, Pnt = 0x3600;

// Construction only loads the program and the text. The test calls Go() itself, after it has put
// the records that the program reads into memory.
struct MacroRun : BuiltinRun {
    explicit MacroRun(const Code& code, std::string_view text = "") : BuiltinRun(code + End()) {
        memory.PutStr(Text, text);
    }
    // Hides the inherited Go() to return the run, so that a call can be chained.
    MacroRun& Go() {
        BuiltinRun::Go();
        return *this;
    }
    // Decodes the attribute record that the macro holds at an address, which may differ from the
    // one stored in the drawing.
    TAttribRec Atr(MacroAddr at = AtrVar) { return MacroGetAtr(memory, at, CurrentDrawing()); }
};

class MacroSymbols : public DrawingTest {};

TEST_F(MacroSymbols, ReadAndSetEachKindOfValue) {
    struct Case {
        const char* what;
        AttribKind kind;
        Code code;
        std::function<void(MacroRun&)> check;
    };
    // The integer starts as 70000, of which a 16-bit read keeps 70000 - 65536 = 4464. The text of
    // 100 characters is cut to 80 as a value and to 12 as a name, without an error. The cases for
    // the real, the point and the name go through two ops, one that sets and one that reads back,
    // so either can break them.
    const Case cases[] = {
        {"the low 16 bits", AttribKind::Integer, Addr(AtrVar) + Op(223, 26),
         [](MacroRun& run) { EXPECT_EQ(run.memory.GetInt(StackBase), 4464); }},
        {"set an integer", AttribKind::Integer, Addr(AtrVar) + Int(-5) + Op(223, 23),
         [](MacroRun& run) { EXPECT_EQ(run.Atr().integer, -5); }},
        {"set a real", AttribKind::Real, Addr(AtrVar) + Real(2.5f) + Op(223, 35) + Addr(AtrVar) + Op(223, 33),
         [](MacroRun& run) { EXPECT_FLOAT_EQ(run.memory.GetReal(StackBase), 2.5f); }},
        {"a text cut to 80", AttribKind::Text, Addr(AtrVar) + StringArg(Text, 200) + Op(223, 25),
         [](MacroRun& run) { EXPECT_EQ(run.Atr().text.view(), std::string(80, 'x')); }},
        {"a point", AttribKind::Point,
         Addr(AtrVar) + Addr(Pnt) + Op(223, 37) + Addr(AtrVar) + Addr(Pnt + 12) + Op(223, 34),
         [](MacroRun& run) {
             // Op 223/37 stored the point from Pnt and 223/34 wrote it out to the second place, so
             // equality proves the trip through the attribute.
             EXPECT_EQ(MacroGetPnt(run.memory, Pnt + 12), (Point{1, 2, 3}));
         }},
        {"the name cut to 12", AttribKind::Integer,
         Addr(AtrVar) + StringArg(Text, 200) + Op(223, 30) + Addr(AtrVar) + StringArg(Found, 40) + Op(223, 20),
         [](MacroRun& run) { EXPECT_EQ(run.memory.MacroGetStr(Found), std::string(12, 'x')); }},
        {"its kind", AttribKind::Point, Addr(AtrVar) + Op(223, 22),
         [](MacroRun& run) { EXPECT_EQ(run.memory.GetInt(StackBase), 5); }},
    };
    for (const Case& c : cases) {
        // The text is longer than both limits, so each cut really takes place.
        MacroRun run(c.code, std::string(100, 'x'));
        // A new record for each case keeps one case's changes from the next. The integer matters
        // only to the kinds that read it.
        TAttribRec attribute = atr_init(c.kind, "NOTE");
        attribute.integer = 70000;
        MacroPutAtr(run.memory, AtrVar, attribute);
        MacroPutPnt(run.memory, Pnt, {1, 2, 3});
        run.Go();
        EXPECT_THAT(run.host.errors, IsEmpty()) << c.what;
        c.check(run);
    }
}

TEST_F(MacroSymbols, AddFindAndDeleteAttributesOfSymbolsAndTheDrawing) {
    TSymbolRec door = SymbolWith("DOOR", {LineFigure({0, 0, 0}, {1, 0, 0})});
    // The first op attaches the attribute to the symbol, and the second searches the same symbol
    // by name and copies the hit to Found. The search text is lower case and the name upper case,
    // so the match must ignore case.
    MacroRun add(Addr(SymVar) + Addr(AtrVar) + Op(223, 16) + Addr(SymVar) + StringArg(Text, 20) + Addr(Found) +
                 Op(223, 21));
    MacroPutSym(add.memory, SymVar, door);
    MacroPutAtr(add.memory, AtrVar, TextAttrib("MAKER", "Oak & Co"));
    add.memory.PutStr(Text, "maker");
    add.Go();
    EXPECT_THAT(add.host.errors, IsEmpty());
    EXPECT_EQ(add.memory.GetByte(StackBase), 1);
    EXPECT_EQ(add.Atr(Found).text.view(), "Oak & Co");

    // The copy made at the start predates the new attribute, so the symbol is read again from the
    // drawing.
    door = *sym_get(door.addr);
    const TSymbolRec window = SymbolWith("WINDOW", {LineFigure({0, 0, 0}, {1, 0, 0})});
    struct Case {
        lgl_addr start;
        bool found;
    };
    // Op 223/15 starts from a packed address instead of a symbol record. A symbol without
    // attributes and a nil address must both give 0, not an error.
    for (const Case c : {Case{door.addr, true}, {window.addr, false}, {lgl_addr{}, false}}) {
        MacroRun find(Addr(SymVar) + Addr(PackAddress(c.start)) + StringArg(Text, 20) + Addr(Found) + Op(223, 15),
                      "MAKER");
        find.Go();
        EXPECT_EQ(find.memory.GetByte(StackBase), c.found ? 1 : 0);
    }

    // The same pair of steps, adding and then finding, for attributes that belong to the drawing
    // itself and not to a symbol.
    MacroRun system(Addr(AtrVar) + Op(223, 44) + StringArg(Text, 20) + Addr(Found) + Op(223, 46), "PROJECT");
    MacroPutAtr(system.memory, AtrVar, TextAttrib("PROJECT", "School"));
    system.Go();
    EXPECT_EQ(system.memory.GetByte(StackBase), 1);
    EXPECT_TRUE(AtrFindInChain(AttribChain(CurrentDrawing()), "project"));
    MacroRun drop(Addr(Found) + Op(223, 47));
    // The stored attribute is looked up and copied into this run's memory, because the delete op
    // works from the record at Found.
    MacroPutAtr(drop.memory, Found, *AtrFindInChain(AttribChain(CurrentDrawing()), "project"));
    drop.Go();
    EXPECT_FALSE(AtrFindInChain(AttribChain(CurrentDrawing()), "project"));
}

TEST_F(MacroSymbols, LeaveEntitiesOfLockedLayersAlone) {
    TEntityRec line = Added(LineFigure({0, 0, 0}, {5, 0, 0}));
    TLayerRec layer = CurrentLayerRec();
    // The lock takes effect only once the layer is written back with lyr_put, as the record here
    // is a copy.
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    MacroRun add(Addr(EntVar) + Addr(AtrVar) + Op(223, 38));
    MacroPutEnt(add.memory, EntVar, line);
    MacroPutAtr(add.memory, AtrVar, TextAttrib("NOTE", "x"));
    add.Go();
    // The op passes over the entity silently: the macro isn't stopped, yet the attribute must be
    // missing from the drawing.
    EXPECT_THAT(add.host.errors, IsEmpty());
    EXPECT_FALSE(AtrFindInChain(GetEntityOrFail(line.addr), "NOTE"));

    // Repeating the same program with the lock lifted shows that the lock alone held the attribute
    // back.
    layer.lock = LayerLock::Unlocked;
    lyr_put(layer);
    MacroRun unlocked(Addr(EntVar) + Addr(AtrVar) + Op(223, 38));
    MacroPutEnt(unlocked.memory, EntVar, line);
    MacroPutAtr(unlocked.memory, AtrVar, TextAttrib("NOTE", "x"));
    unlocked.Go();
    EXPECT_TRUE(AtrFindInChain(GetEntityOrFail(line.addr), "NOTE"));
}

TEST_F(MacroSymbols, PurgeOnlyTheSymbolsThatNoEntityPlaces) {
    const TSymbolRec placed = SymbolWith("CHAIR", {LineFigure({0, 0, 0}, {1, 0, 0})});
    // This reference is what keeps CHAIR alive through both purges.
    Added(ReferenceTo(placed));
    MacroRun none(Op(240));
    none.Go();
    EXPECT_TRUE(FindSymbolByName(CurrentDrawing(), "CHAIR"));

    SymbolWith("TABLE", {LineFigure({0, 0, 0}, {1, 0, 0})});
    // After the purge, op 223/0 pushes a symbol address. With TABLE gone it has to be that of
    // CHAIR, which also shows that the remaining chain is still intact.
    MacroRun one(Op(240) + Op(223, 0));
    one.Go();
    EXPECT_TRUE(FindSymbolByName(CurrentDrawing(), "CHAIR"));
    EXPECT_FALSE(FindSymbolByName(CurrentDrawing(), "TABLE"));
    EXPECT_EQ(UnpackAddress(one.memory.GetAddr(StackBase)), placed.addr);
}

}  // namespace
}  // namespace zk
