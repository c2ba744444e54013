/*
 * Drives macros through the whole program: a test assembles byte code, writes it into the macro
 * folder, starts it with a key or a command and then acts as the user at its questions. Op 77 sets
 * the position that a stop shows, so the tests give it a number of their own and look for it in
 * the error line. They cover stops, breaks, refused files, entities and outlines handed over in
 * variables, and hidden lines. The last part pushes a sentinel under the arguments of services and
 * built-ins and checks that it is on top again afterwards.
 */
#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <functional>
#include <numbers>

#include "app/macro_file.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "engine/input/command_code.h"
#include "engine/prompts/messages.h"
#include "fileio/documents.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/messages.h"
#include "kernel/support/store_checker.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/messages.h"
#include "macro/records/entity_layout.h"
#include "macro/run/macro_session.h"
#include "mainwindow/main_window.h"
#include "platform/break_poll.h"
#include "plot/batch/batch_run.h"
#include "support/failing_files.h"

namespace zk::test {
namespace {

TEST(RunMacro, AStopShowsItsTextAndPositionAndTheRootMenuReturns) {
    Driver app;
    const std::string root = app.MenuTitle();
    // Op 77 records 12 as the position and op 70 stops there, so the End behind it is not reached.
    const FilePath path = WriteMacro("stops.zmc", MacroFile(Op(77).W(12).W(0) + Int(1) + Op(70) + End()));
    app.ChooseFile(path).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 12");
    EXPECT_EQ(app.MenuTitle(), root);

    // The next run starts afresh: nothing of the stopped macro is left.
    WriteMacro("ends.zmc", MacroFile(End()));
    app.ChooseFile(GetPathDir(PathEntry::Macros) / "ends.zmc").Key("Shift+F9");
    EXPECT_EQ(app.MenuTitle(), root);
}

// The first macro asks for a layer; another is run over its question, which ends it; the question is then answered.
TEST(RunMacro, AQuestionWhoseMacroWasEndedMeanwhileIsLeftWithoutIt) {
    Driver app;
    const std::string root = app.MenuTitle();
    app.ChooseFile(WriteMacro("asks.zmc", MacroFile(Addr(0x10400) + Op(215) + End()))).Key("Shift+F9");
    // The question must still be open here, or the second run would have nothing to end.
    ASSERT_NE(app.MenuTitle(), root);
    app.ChooseFile(WriteMacro("ends.zmc", MacroFile(End()))).Code(CodeOf(tool::RunMacro));

    app.Key("Shift+F10");
    EXPECT_EQ(app.MenuTitle(), root);
    // Drawing a line shows that input goes to the program again and not to the ended macro.
    app.Line({0, 0}, {120, 0});
    EXPECT_THAT(app.Entities(), testing::SizeIs(1));
}

TEST(RunMacro, AFileWithAWrongHeaderIsRefusedAndTheChoiceReturns) {
    Driver app;
    // The -3 makes only the header wrong; the code behind it is a plain End.
    const FilePath path = WriteMacro("wrong.zmc", MacroFile(End(), -3));
    app.ChooseFile(path).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroHeaderWrong));

    const FilePath right = WriteMacro("right.zmc", MacroFile(Op(77).W(3).W(0) + Op(70)));
    // Two choices are lined up: the first file is refused, which brings the choice back, and the
    // second answers it.
    app.ChooseFile(path).ChooseFile(right).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 3") << "the second choice ran";
}

TEST(RunMacro, AFileThatCannotBeReadIsExplainedInABoxAndTheChoiceReturns) {
    // The call that reads the macro is found by failing each in turn, until the box comes.
    for (int n = 1; n < 50; ++n) {
        // Each round gets a new Driver, so that a failed call in one leaves nothing behind for the
        // next.
        Driver app;
        const FilePath path = WriteMacro("unreadable.zmc", MacroFile(End()));
        const FilePath right = WriteMacro("right.zmc", MacroFile(Op(77).W(3).W(0) + Op(70)));
        app.ChooseFile(path).ChooseFile(right);
        {
            // Armed only after both files are written and for the run alone; otherwise the calls
            // that write them would be counted and fail too.
            const FailingFiles files(n);
            app.Key("Shift+F9");
        }
        const std::vector<std::string> boxes = app.TakeBoxes();
        // No box means that the call failed in this round was not the one that reads the macro, so
        // the next is tried.
        if (boxes.empty()) continue;
        EXPECT_THAT(boxes, testing::ElementsAre(path.string() + GetMsg(msg::MacroUnreadable) + "\n" +
                                                GetMsg(msg::MacroUnreadableHelp)));
        EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 3") << "the second choice ran";
        return;
    }
    // Reached only when none of the 49 rounds brought a box; without this the test would pass
    // having checked nothing.
    ADD_FAILURE() << "no call of the run read the macro";
}

TEST(RunMacro, AMacroStartsWithoutWhatCopyingToTheClipboardLeftInTheDrawing) {
    Driver app;
    // The third name shows that the macro's start picks attributes out by name and does not simply
    // empty the chain.
    for (const char* name : {"clipcpylyr", "cliptmplyr", "kept"}) {
        ASSERT_TRUE(AddAtrToChain(AttribOwner(CurrentDrawing()), TextAttrib(name, "layer")));
    }
    app.ChooseFile(WriteMacro("ends.zmc", MacroFile(End()))).Key("Shift+F9");
    std::vector<std::string> left;
    for (const TAttribRec& attribute : Attributes(AttribChain(CurrentDrawing()))) left.push_back(attribute.name.str());
    EXPECT_THAT(left, testing::Contains("kept"));
    EXPECT_THAT(left, testing::Not(testing::Contains(testing::StartsWith("clip"))));
}

TEST(RunMacro, TheUnsettledQuestionStopsTheMacroAsAnInstructionItLacks) {
    Driver app;
    // 222/242 stands for a question that is not settled.
    const FilePath path = WriteMacro("asks.zmc", MacroFile(Op(77).W(5).W(0) + Op(222, 242) + Int(1) + End()));
    app.ChooseFile(path).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroUnknownOp) + " 5");
}

TEST(RunMacro, EachStopShowsItsTextAndPositionAndTheRootMenuReturns) {
    struct Case {
        Msg message;
        Code code;
        // Only the case of the full stack needs a base of its own; the others take the usual one.
        MacroAddr stackBase = StackBase;
    };
    const float rightAngle = static_cast<float>(std::numbers::pi / 2);
    const Case cases[] = {
        {msg::MacroStackFull, Int(1), MacroMemory::CodeLimit},
        {msg::MacroStackEmpty, Op(57).W(2).A(0x2000)},
        {msg::MacroIndexOutOfRange, Addr(0x1000) + Int(0) + Int(5) + Int(6) + Op(75).W(2).W(0)},
        {msg::MacroCodeOutOfRange, Op(52).A(MacroMemory::CodeLimit + 1)},
        {msg::MacroUnknownOp, Op(229)},
        {msg::MacroStopped, Op(70)},
        {msg::MacroUnknownVariable, Op(44).W(2).W(112)},
        {msg::MacroTangentInfinite, Real(rightAngle) + Op(222, 117)},
        {msg::MacroRealDivisionByZero, Real(1) + Real(0) + Op(17)},
        // A polygon of 37 corners to go on from, which no polygon holds.
        {msg::MacroEntityCountTooLarge, Int(37) + Op(57).W(2).A(0x5000) + StringArg(0x5100, 80) + Addr(0x5200) +
                                            Addr(0x5300) + Addr(0x5000) + Addr(0x5400) + Op(222, 216)},
    };
    // One Driver serves all the cases, so anything that a stop left behind would meet the next
    // macro.
    Driver app;
    const std::string root = app.MenuTitle();
    int position = 100;
    for (const Case& c : cases) {
        // The position goes up with each case, from 101 to 110, so an error line left over from
        // the case before cannot pass for the new one.
        std::string file = MacroFile(Op(77).W(++position).W(0) + c.code + End());
        // Bytes 8 to 11 of the file hold the stack's base. Four bytes replace four, so nothing
        // behind them moves. With the base at CodeLimit, the first push already finds the stack
        // full.
        file.replace(8, 4, Code{}.A(c.stackBase).bytes);
        app.ChooseFile(WriteMacro("stop.zmc", file)).Key("Shift+F9");
        EXPECT_EQ(app.ErrorLine(), GetMsg(c.message) + " " + std::to_string(position));
        EXPECT_EQ(app.MenuTitle(), root);
    }
}

TEST(RunMacro, ABreakStopsALoopThatNeverEnds) {
    Driver app;
    const std::string root = app.MenuTitle();
    // Every poll is answered with a break, so the loop ends at the first one.
    const BreakSource breaking([] { return Break::Interrupt; });
    // Op 77 with its two words takes 5 bytes, so CodeStart + 5 is the address of the jump itself.
    const Code code = Op(77).W(3).W(0) + Op(52).A(CodeStart + 5);
    app.ChooseFile(WriteMacro("endless.zmc", MacroFile(code))).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroBroken) + " 3");
    EXPECT_EQ(app.MenuTitle(), root);
}

// A macro or a button may queue a name that is not there: the user is told which, and the run ends.
TEST(RunMacro, AQueuedMacroThatIsNotThereIsNamed) {
    Driver app;
    const std::string root = app.MenuTitle();
    macroQueuePush("no_such_macro");
    app.Key("Shift+F9");
    FilePath missing = GetPathDir(PathEntry::Macros) / "no_such_macro";
    // For a path, += adds to the last name, where / would start a further level below it.
    missing += GetMsg(msg::MacroExtension);
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroQueuedMissing) + missing.string());
    EXPECT_EQ(app.MenuTitle(), root);
}

// A pause (a unit is 1.82 s, and a macro may ask for days) gives way to a break at once: the macro stops in it.
TEST(RunMacro, ABreakStopsAMacroThatPauses) {
    Driver app;
    const BreakSource breaking([] { return Break::Interrupt; });
    // Two units would last 3.64 s if the pause ran out.
    const Code code = Op(77).W(3).W(0) + Real(2) + Op(148);
    app.ChooseFile(WriteMacro("pausing.zmc", MacroFile(code + End()))).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroBroken) + " 3");
}

// What the user does while a macro that jumps to itself runs: each stops it, and a closed window closes then.
TEST(RunMacro, EscCtrlCTheBatchsStopAndClosingTheWindowBreakAMacroThatNeverEnds) {
    const FilePath endless = WriteMacro("endless.zmc", MacroFile(Op(77).W(3).W(0) + Op(52).A(CodeStart + 5)));
    using Act = std::function<void(QWindow&, BatchRun&)>;
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers held, char typed) -> Act {
        // The act is called long after press has returned, so it holds the key, the modifiers and
        // the character by value.
        return [=](QWindow& window, BatchRun&) {
            // Qt takes over a posted event and deletes it, so it must come from new. Posting
            // leaves it in the queue, where the running macro has to find it.
            QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, key, held, QString(QChar(typed))));
        };
    };
    const std::pair<std::string_view, Act> cases[] = {
        {"Esc", press(Qt::Key_Escape, Qt::NoModifier, '\x1B')},
        {"Ctrl+C", press(Qt::Key_C, Qt::ControlModifier, '\x03')},
        {"Stop", [](QWindow&, BatchRun& batch) { batch.RequestStop(); }},
        {"closing", [](QWindow& window, BatchRun&) { QCoreApplication::postEvent(&window, new QCloseEvent); }},
    };
    for (const auto& [what, act] : cases) {
        Driver app;
        BatchRun batch({{BatchCommand::End}}, {});  // a run that lasts while the macro runs, as a keyboard macro's
        QWindow& window = *app.Window().windowHandle();
        // Key does not return while the macro loops, so the act has to be set up beforehand. The
        // timer can fire only if the running macro lets Qt handle events; if it did not, the test
        // would hang here.
        QTimer::singleShot(100, &window, [&window, &batch, &act] { act(window, batch); });
        app.ChooseFile(endless).Key("Shift+F9");
        // The closing case is judged by the drawings and the window, since its window does not
        // stay to show an error line.
        if (what == "closing") {
            EXPECT_THAT(OpenDrawings(), testing::IsEmpty()) << "the window closes once the macro has stopped";
            EXPECT_FALSE(app.Window().isVisible());
        } else {
            EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroBroken) + " 3") << what;
        }
    }
}

// An entity variable of kind 1, a line whose second point lies at (96, 48): 3 by 1.5 inches.
constexpr MacroAddr LineVar = 0x2000;
constexpr MacroAddr KeyVar = 0x1000;
constexpr MacroAddr PointVar = 0x1010;

std::string LineVariable() {
    Code record;
    // The kind takes two bytes and zeros fill up to byte 98. The first point lies in the 12 bytes
    // from 86, which the macro copies in later; the second follows directly behind it.
    record.W(1);
    record.bytes.resize(98, '\0');
    record.R(96).R(48).R(0);
    return record.bytes;
}

TEST(RunMacro, AsksAPointAddsALineFromItAndOneUndoTakesItAway) {
    Driver app;
    const std::string root = app.MenuTitle();
    // 2001 pops the key variable, then the point variable; the answer flag is dropped.
    const Code code = Addr(PointVar) + Addr(KeyVar) + Op(96) + Op(74).W(-2) +   //
                      Addr(PointVar) + Addr(LineVar + 86) + Int(12) + Op(72) +  // the point is the line's first
                      Addr(LineVar) + Op(178) + End();
    const FilePath path = WriteMacro("line.zmc", WithData(MacroFile(code), LineVar, LineVariable()));
    // One pick answers the only question, so the macro runs on to its End. The picked point
    // becomes the line's start, while the end stays at the 96 and 48 units laid in the variable,
    // which are 3 and 1.5 inches.
    app.ChooseFile(path).Key("Shift+F9").Pick({1, 1});
    EXPECT_THAT(app.Entities(), testing::ElementsAre(IsLine({1, 1}, {3, 1.5})));
    EXPECT_EQ(app.MenuTitle(), root) << "the macro has ended";

    // The macro ran as a single step for the user, so a single undo must empty the drawing.
    app.Undo();
    EXPECT_THAT(app.Entities(), testing::IsEmpty());
}

// The answers of three services go straight into the kind part of an entity variable, which the macro then adds.
constexpr MacroAddr FreshVar = 0x1020;  // a byte of 1: start afresh
constexpr MacroAddr PromptVar = 0x1100;

TEST(RunMacro, TheArcThePolygonAndTheOutlineComeBackInTheMacrosVariables) {
    const MacroAddr at = LineVar;
    const Code prompt = StringArg(PromptVar, 80);
    // The key variable is pushed last because the service pops it first. The answers land 86, 98,
    // 102 and 106 bytes into the entity variable, where the add finds them without any copying.
    const Code arc = prompt + Addr(FreshVar) + Addr(at + 86) + Addr(at + 106) + Addr(at + 102) + Addr(at + 98) +
                     Addr(KeyVar) + Op(222, 161);
    // The number of corners goes to byte 86 and the corners themselves to byte 102.
    const Code polygon = prompt + Addr(FreshVar) + Addr(at + 102) + Addr(at + 86) + Addr(KeyVar) + Op(222, 216);
    // Bytes 86 and 90 receive the first and the last vertex of the chain, and byte 94 tells
    // whether it is closed.
    const Code outline = prompt + Int(0) + Byte(1) + Byte(1) + Addr(at + 94) + Addr(FreshVar) + Addr(at + 90) +
                         Addr(at + 86) + Addr(KeyVar) + Op(222, 210);
    struct Case {
        EntityKind kind;
        Code ask;
        std::vector<std::string> close;
    };
    const Case cases[] = {
        {EntityKind::Arc, arc, {}},
        {EntityKind::Polygon, polygon, {"Shift+F10"}},
        {EntityKind::Polyline, outline, {"Shift+F10"}},
    };
    for (const Case& c : cases) {
        Driver app;
        // After the entity is added, a key is asked for, with the keys as the macro had them.
        std::string file = MacroFile(c.ask + Op(74).W(-2) + Addr(at) + Op(178) + Addr(KeyVar) + Op(119) + End());
        file = WithData(file, FreshVar, "\x01");
        // The prompt is a length byte of 11, then its eleven characters.
        file = WithData(file, PromptVar,
                        "\x0B"
                        "of the test");
        Code record;
        // The kind must be laid beforehand: the services are given addresses from byte 86 on and
        // so do not set it.
        record.W(static_cast<int>(c.kind));
        record.bytes.resize(MacroEntitySize, '\0');
        record.bytes[94] = 1;  // a closed outline, which the polyline input keeps
        app.ChooseFile(WriteMacro("answers.zmc", WithData(file, at, record.bytes))).Key("Shift+F9");
        // In drawing units the picks are (32, 32), (96, 32) and (32, 96). For the arc the first is
        // the centre and the second gives the radius, 96 - 32 = 64. For the polygon the third is
        // the corner whose y is checked as 96.
        app.Pick({1, 1}).Pick({3, 1}).Pick({1, 3});
        // The arc is complete with its third point; the other two go on taking points until
        // Shift+F10.
        for (const std::string& key : c.close) app.Key(key);
        EXPECT_EQ(app.Caption(2), "") << "the keys of the question are gone with it";
        // Answers the macro's last question, so that it runs to its End and the entity can be
        // looked at.
        app.Key("a");

        const std::vector<TEntityRec> made = app.Entities();
        ASSERT_EQ(made.size(), 1u) << static_cast<int>(c.kind) << " " << app.ErrorLine();
        const TEntityRec& ent = made.front();
        EXPECT_EQ(ent.kind, c.kind);
        switch (c.kind) {
        case EntityKind::Arc:
            EXPECT_NEAR(ent.arc.centre.x, 32, 1e-3);
            EXPECT_NEAR(ent.arc.centre.y, 32, 1e-3);
            EXPECT_NEAR(ent.arc.radius, 64, 1e-3);
            break;
        case EntityKind::Polygon:
            ASSERT_EQ(ent.polygon.count, 3);
            EXPECT_NEAR(ent.polygon.vertices[2].y, 96, 1e-3);
            break;
        default:
            EXPECT_TRUE(ent.polyline.closed);
            // Three picks give three vertices: closing the outline adds none.
            EXPECT_EQ(polyvert_count(CurrentDrawing(), ent.polyline.vertices.first), 3);
            EXPECT_TRUE(IsSound(CurrentDrawing())) << "the chain is the polyline's";
            break;
        }
    }
}

// The first question starts afresh, the second goes on from the chain of the first; the macro builds nothing.
TEST(RunMacro, OutlinesThatTheMacroLeavesUnusedGoWhenItEnds) {
    constexpr MacroAddr FirstVar = 0x1030, LastVar = 0x1034, ClosedVar = 0x1038;
    // Both questions use the same byte at FreshVar, which is laid as 1 just once, so the second
    // finds there what the first has left.
    const Code outline = StringArg(PromptVar, 80) + Int(0) + Byte(1) + Byte(1) + Addr(ClosedVar) + Addr(FreshVar) +
                         Addr(LastVar) + Addr(FirstVar) + Addr(KeyVar) + Op(222, 210);
    Driver app;
    const FilePath path = WriteMacro("unused.zmc", WithData(MacroFile(outline + outline + End()), FreshVar, "\x01"));
    app.ChooseFile(path).Key("Shift+F9");
    app.Pick({1, 1}).Pick({3, 1}).Key("Shift+F10");
    // The second question adds one point to the chain of two and is closed in the same way.
    app.Pick({3, 3}).Key("Shift+F10");
    // The macro has to be over before the drawing is examined, because the unused vertices go only
    // at its end.
    EXPECT_FALSE(CurrentDrawing().Get<MacroSession>().MacroIsActive());
    EXPECT_THAT(app.Entities(), testing::IsEmpty());
    EXPECT_TRUE(IsSound(CurrentDrawing())) << "no vertex is left that nothing owns";

    // Undo and redo of the run must not bring back a vertex without an owner either.
    app.Undo();
    EXPECT_TRUE(IsSound(CurrentDrawing()));
    app.Redo();
    EXPECT_TRUE(IsSound(CurrentDrawing()));
}

TEST(RunMacro, HidesTheLinesOfWhatItsModeFindsAndTheUserPlacesThem) {
    Driver app;
    TEntityRec block = InitEntity(EntityKind::Block);
    // The block measures 30 by 60 by 90 inches at 32 units to the inch.
    block.block = {{Point{0, 0, 0}, Point{960, 0, 0}, Point{0, 1920, 0}, Point{0, 0, 2880}}};
    ASSERT_TRUE(ent_add(block));
    constexpr MacroAddr ModeVar = 0x3000, ViewVar = 0x3400;
    // A fresh mode; a view of zeros, which is a fresh plan view; no layer of the macro's; not quiet.
    const Code code = Addr(ModeVar) + Op(188) + Addr(ModeVar) + Addr(0xFFFFFFFF) + Addr(ViewVar) + Byte(0) + Byte(0) +
                      Op(222, 150) + Op(74).W(-1) + End();
    app.ChooseFile(WriteMacro("hide.zmc", MacroFile(code))).Key("Shift+F9");
    EXPECT_EQ(app.MenuTitle(), "View Image");
    app.Press("Current Layer");
    std::vector<TEntityRec> lines;
    // The block itself stays in the drawing, so the lines are picked out by kind. Seen from above,
    // its upright edges shrink to points, which leaves the four sides of the top.
    for (const TEntityRec& ent : app.Entities()) {
        if (ent.kind == EntityKind::Line) lines.push_back(ent);
    }
    EXPECT_THAT(lines, testing::SizeIs(4)) << "the top of the block, as the plan shows it";
}

// Cancelling the hidden lines takes away the layer that holds them even when the user has made it current meanwhile:
// the layer that was current before is current again, and what follows works on it.
TEST(RunMacro, CancelledHiddenLinesTakeTheirLayerAwayEvenWhenItWasMadeCurrent) {
    Driver app;
    TEntityRec block = InitEntity(EntityKind::Block);
    block.block = {{Point{0, 0, 0}, Point{960, 0, 0}, Point{0, 1920, 0}, Point{0, 0, 2880}}};
    ASSERT_TRUE(ent_add(block));
    // Counted before the macro runs, to be compared once the image's layer should be gone again.
    const int layers = numlayer();
    constexpr MacroAddr ModeVar = 0x3000, ViewVar = 0x3400;
    const Code code =
        Addr(ModeVar) + Addr(0xFFFFFFFF) + Addr(ViewVar) + Byte(0) + Byte(0) + Op(222, 150) + Op(74).W(-1) + End();
    app.ChooseFile(WriteMacro("hide.zmc", MacroFile(code))).Code(CodeOf(tool::RunMacro));
    ASSERT_EQ(app.MenuTitle(), "View Image");
    // Read before Shift+Tab moves on to another layer: this is the one that has to be current
    // again at the end.
    const lgl_addr current = CurrentDrawing().Vars().layers.current;
    app.Key("Shift+Tab");  // the image's layer, the last, becomes current
    ASSERT_NE(CurrentDrawing().Vars().layers.current, current);
    app.Key("Shift+F10").Key("Ctrl+C");
    EXPECT_THAT(app.ErrorLine(), testing::Not(testing::HasSubstr(GetMsg(msg::DatabaseError))));
    EXPECT_TRUE(IsSound(CurrentDrawing()));
    // The number of layers shows that the image's layer is gone, and the check after it that the
    // drawing's current layer is not the one taken away.
    EXPECT_EQ(numlayer(), layers);
    EXPECT_EQ(CurrentDrawing().Vars().layers.current, current);
    EXPECT_THAT(app.Entities(), testing::SizeIs(1));
    // A new entity goes onto the current layer, so this would fail if that layer no longer
    // existed.
    app.Line({0, 0}, {120, 0});
    EXPECT_THAT(app.Entities(), testing::SizeIs(2));
}

TEST(RunMacro, ReadsASymbolFromAFolderAndAName) {
    Driver app;
    const FilePath folder = GetPathDir(PathEntry::Macros, CreateFolder::Yes);
    const TSymbolRec desk = AddSymbolToDrawing(CurrentDrawing(), "Desk").value();
    ASSERT_EQ(WriteSymbolFile(desk, folder / "desk.zsy"), WriteOutcome::Written);
    constexpr MacroAddr SymbolVar = 0x3000, NameVar = 0x3400, FolderVar = 0x3500;
    // 2024 pops the symbol, the name and the folder; the macro stops at 1 when it pushed 0, else at 2.
    Code code = Addr(FolderVar) + Addr(NameVar) + Addr(SymbolVar) + Op(223, 13) + Int(0) + Op(46).W(2);
    // The jump leads to the second position op. Behind the code so far lie the jump itself with 1
    // + 4 bytes, the first position op with 1 + 2 + 2 and its stop with 1. These numbers must
    // follow any change to the code appended next.
    const auto fail = static_cast<MacroAddr>(CodeStart + code.bytes.size() + 5 + 5 + 1);
    code = code + Op(49).A(fail) + Op(77).W(1).W(0) + Op(70) + Op(77).W(2).W(0) + Op(70);
    // The literal is split after the length byte because d and e are hex digits, and the escape
    // would otherwise run on into the name.
    std::string file = WithData(MacroFile(code), NameVar,
                                "\x08"
                                "desk.zsy");
    std::string where = folder.string();
    while (where.ends_with('/')) where.pop_back();  // a folder without a separator at its end
    // A single length byte leaves room for at most 255 characters of path.
    file = WithData(file, FolderVar, std::string(1, static_cast<char>(where.size())) + where);
    app.ChooseFile(WriteMacro("read.zmc", file)).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 1");
}

TEST(RunMacro, RefusesToAddAnEntityOfNoKind) {
    Driver app;
    for (const int kind : {0, 46}) {
        // The kind is stored in the first two bytes of the variable and the rest stays zero.
        // Position 9 is set beforehand, so the message can be tied to this macro.
        const Code code = Op(77).W(9).W(0) + Int(kind) + Op(57).W(2).A(LineVar) + Addr(LineVar) + Op(178) + End();
        app.ChooseFile(WriteMacro("nokind.zmc", MacroFile(code))).Key("Shift+F9");
        EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroEntityKindUnknown) + " 9");
        EXPECT_THAT(app.Entities(), testing::IsEmpty());
    }
}

// The arguments of a service, in the order in which it pops them: V a variable, I an integer, B a boolean, R a real,
// E an entity address, S a string argument.
struct ServiceCase {
    // Names the row when a check fails; the run itself does not use it.
    int state;
    Code op;
    std::string_view pops;
    // The bytes that the call leaves on the stack as its answer, which the macro must drop to
    // uncover the sentinel.
    int resultBytes;
    // Rows that name no input get Shift+F10, while an explicit empty list means that nothing is
    // entered.
    std::vector<std::string> input = {"Shift+F10"};
};

// ServiceMacro steps on before it uses an address, so the first variable lies at 0x10400.
constexpr MacroAddr VariablesAt = 0x10000;  // each variable gets 1 KiB of zeros
constexpr MacroAddr SentinelAt = 0x0F00;
// Two bytes, like any integer of a macro, and unlike the zeros pushed as arguments, so that a zero
// left over is not taken for it.
constexpr int Sentinel = 0x5A5A;
constexpr int InStep = 7777;
constexpr int OutOfStep = 1111;

// What the error line says when the call left the stack as it found it.
std::string StoppedInStep() { return GetMsg(msg::MacroStopped) + " " + std::to_string(InStep); }

// A built-in, which asks nothing of the user.
ServiceCase BuiltIn(Code op, std::string_view pops, int resultBytes) {
    return {0, std::move(op), pops, resultBytes, {}};
}

// Pushes the sentinel and the arguments, asks, drops the result and stops at InStep when the sentinel is what lies
// beneath, else at OutOfStep.
std::string ServiceMacro(const ServiceCase& c) {
    Code code = Int(Sentinel);
    MacroAddr variable = VariablesAt;
    // What is pushed first comes off last, so the string is walked from its end and the argument
    // popped last goes on first.
    for (auto kind = c.pops.rbegin(); kind != c.pops.rend(); ++kind) {
        switch (*kind) {
        // Variables and strings step the same counter, so no two arguments share memory.
        case 'V': code = code + Addr(variable += 0x400); break;
        case 'I': code = code + Int(0); break;
        case 'B': code = code + Byte(0); break;
        case 'R': code = code + Real(1); break;
        // This address stands for no entity; the call has to cope with that and still pop all four
        // bytes.
        case 'E': code = code + Addr(0xFFFFFFFF); break;
        case 'S': code = code + StringArg(variable += 0x400, 80); break;
        }
    }
    // The store takes two bytes off the stack and the load pushes them again for the comparison.
    // With "VV" and a two-byte answer, the stack holds the sentinel and the addresses 0x10400 and
    // 0x10800; the call replaces the addresses with its answer, and dropping 2 bytes uncovers the
    // sentinel.
    code = code + c.op + Op(74).W(-c.resultBytes) + Op(57).W(2).A(SentinelAt) + Op(55).W(2).A(SentinelAt) +
           Int(Sentinel) + Op(46).W(2);
    const auto failAt = static_cast<MacroAddr>(CodeStart + code.bytes.size() + 5 + 4 + 1);
    code = code + Op(49).A(failAt) + Op(77).W(InStep).W(0) + Op(70) + Op(77).W(OutOfStep).W(0) + Op(70);
    return MacroFile(code);
}

TEST(RunMacro, EveryServiceKeepsTheStackInStepWhateverTheAnswer) {
    // The letters read from the top of the stack down: VVS means two addresses and then the
    // string. Some services have a row for each way of answering, as 2001 has with Shift+F10 and
    // with a pick, since both ways must leave the same number of bytes.
    const ServiceCase cases[] = {
        {2001, Op(96), "VV", 2, {"Shift+F10"}},
        {2001, Op(96), "VV", 2, {"Pick"}},
        {2002, Op(92), "V", 0, {"Enter"}},
        {2003, Op(93), "V", 0, {"Enter"}},
        {2004, Op(95), "V", 0, {"Enter"}},
        {2005, Op(172), "V", 0, {"F1"}},
        {2006, Op(214), "VVS", 2},
        {2007, Op(222, 10), "VVI", 2},
        {2008, Op(222, 11), "V", 0, {"F3"}},
        {2009, Op(119), "V", 0, {"a"}},
        {2010, Op(94), "V", 0, {"Enter"}},
        {2011, Op(215), "V", 0, {"F1"}},
        {2012, Op(174), "IV", 0, {"Type:abc"}},
        {2013, Op(169), "I", 0, {}},
        {2015, Op(222, 20), "BVVVV", 1, {}},
        {2016, Op(222, 28), "VV", 2, {"Enter"}},
        {2017, Op(222, 29), "VIVII", 2, {"Type:x"}},
        {2018, Op(222, 30), "VV", 2, {"Enter"}},
        {2019, Op(222, 31), "VV", 2, {"Enter"}},
        {2020, Op(222, 32), "VV", 2, {"Enter"}},
        {2021, Op(223, 8), "BBVVVV", 0, {}},
        {2022, Op(165), "I", 1, {"F5"}},
        {2023, Op(223, 12), "VV", 2, {}},
        {2024, Op(223, 13), "VVV", 2, {}},
        {2025, Op(222, 45), "BVVIV", 1, {}},
        {2026, Op(167), "BVVVVVVVVVV", 1, {}},
        {2027, Op(222, 58), "VV", 0, {}},
        {2029, Op(164), "I", 0, {}},
        {2030, Op(222, 150), "BBVEV", 1, {"Shift+F10"}},
        {2031, Op(222, 161), "VVVVVVS", 2, {"Shift+F10"}},
        {2031, Op(222, 161), "VVVVVVS", 2, {"Pick", "Pick", "Pick"}},
        {2032, Op(222, 177), "BBVE", 2, {}},
        {2033, Op(222, 178), "VE", 2, {}},
        {2034, Op(222, 179), "E", 0, {}},
        {2038, Op(222, 188), "RBBV", 0, {}},
        {2039, Op(222, 187), "BIVV", 2},
        {2040, Op(222, 198), "BVBVVEIRRVRRVV", 0, {}},
        {2041, Op(222, 210), "VVVVVBBIS", 2, {"Shift+F10"}},
        {2042, Op(222, 216), "VVVVS", 2, {"Shift+F10"}},
        {2043, Op(224, 69), "", 0, {"Shift+F10"}},
        {2044, Op(222, 231), "BVV", 2, {"Shift+F10"}},
        {2044, Op(222, 231), "BVV", 2, {"Pick"}},
        {2045, Op(226), "VVV", 2},
        {2047, Op(222, 249), "BBVE", 2, {}},
        {2048, Op(222, 251), "BBIIVEV", 1, {}},
        {2049, Op(230), "VVS", 2},
        {2050, Op(222, 253), "VVVVVBBIS", 2, {"Shift+F10"}},
        {2035, Op(223, 133), "SSIIVVII", 1, {}},
        {2036, Op(223, 134), "SBRVVVVVV", 1, {}},
    };
    for (const ServiceCase& c : cases) {
        // Each service gets a program of its own, so that no open question or added entity of one
        // row meets the next.
        Driver app;
        const FilePath path = WriteMacro("service.zmc", ServiceMacro(c));
        app.ChooseFile(path).Key("Shift+F9");
        // Three points that do not lie on one line, enough for the arc, whose row has the most
        // picks.
        const Inches picks[] = {{1, 1}, {3, 1}, {1, 3}};
        std::size_t picked = 0;
        for (const std::string& input : c.input) {
            if (input == "Pick") {
                app.Pick(picks[picked++]);
            } else if (input.starts_with("Type:")) {
                // Cuts off the five characters of the prefix and types the rest.
                app.Type(input.substr(5));
            } else {
                app.Key(input);
            }
        }
        // If the input did not end the question, the macro would still be waiting and the stop
        // text would not be there, so this checks the answer as well as the stack.
        EXPECT_EQ(app.ErrorLine(), StoppedInStep()) << "state " << c.state;
    }
}

// The built-ins that draw on the screen, keep views, plot, build fences and start programs take what they are given,
// however little it says, and push what they promise. Those whose zeros stop the macro are tested on their own.
TEST(RunMacro, EveryBuiltInKeepsTheStackInStep) {
    // The widths behind the letters are part of the check: an address or a real takes four bytes,
    // an integer two and a boolean one. A single wrong letter therefore shifts the sentinel.
    const ServiceCase cases[] = {
        BuiltIn(Op(222, 159), "IIRRRR", 0),
        BuiltIn(Op(222, 190), "IIVBII", 0),
        BuiltIn(Op(222, 80), "BIIIIS", 0),
        BuiltIn(Op(222, 172), "II", 0),
        BuiltIn(Op(222, 173), "VV", 0),
        BuiltIn(Op(147), "VVRR", 0),
        BuiltIn(Op(222, 153), "", 4),
        BuiltIn(Op(222, 55), "V", 0),
        BuiltIn(Op(222, 196), "VVRV", 0),
        BuiltIn(Op(222, 197), "VVVV", 0),
        BuiltIn(Op(222, 15), "V", 0),
        BuiltIn(Op(222, 16), "V", 0),
        BuiltIn(Op(222, 17), "V", 0),
        BuiltIn(Op(222, 18), "V", 0),
        BuiltIn(Op(222, 144), "BVV", 0),
        BuiltIn(Op(222, 229), "VVV", 0),
        BuiltIn(Op(221), "S", 0),
        BuiltIn(Op(222, 21), "IS", 0),
        BuiltIn(Op(222, 22), "IS", 0),
        BuiltIn(Op(222, 84), "S", 0),
        BuiltIn(Op(222, 142), "SI", 0),
        BuiltIn(Op(223, 126), "", 2),
        BuiltIn(Op(223, 127), "I", 0),
        BuiltIn(Op(222, 246), "V", 1),
        BuiltIn(Op(224, 182), "VVVV", 0),
        BuiltIn(Op(224, 183), "VVVV", 0),
        BuiltIn(Op(224, 184), "VVVV", 0),
        BuiltIn(Op(224, 185), "VVVV", 0),
        BuiltIn(Op(138), "VV", 0),
        BuiltIn(Op(140), "VV", 0),
        BuiltIn(Op(222, 19), "IIIIIIRR", 0),
        BuiltIn(Op(222, 151), "V", 0),
        BuiltIn(Op(222, 124), "", 4),
        BuiltIn(Op(222, 212), "", 4),
        BuiltIn(Op(222, 127), "EV", 1),
        BuiltIn(Op(236), "EV", 1),
        BuiltIn(Op(222, 126), "V", 0),
        BuiltIn(Op(222, 128), "V", 0),
        BuiltIn(Op(222, 129), "BV", 0),
        BuiltIn(Op(222, 130), "V", 0),
        BuiltIn(Op(243), "IV", 0),
        BuiltIn(Op(244), "IV", 1),
        BuiltIn(Op(222, 230), "BBV", 0),
        BuiltIn(Op(222, 131), "IVV", 0),
        BuiltIn(Op(222, 132), "IRRVV", 0),
        BuiltIn(Op(222, 133), "IIRRRVV", 0),
        BuiltIn(Op(222, 134), "IVRVVV", 0),
        BuiltIn(Op(222, 135), "I", 0),
        BuiltIn(Op(222, 211), "BI", 0),
        BuiltIn(Op(222, 152), "", 2),
        BuiltIn(Op(222, 228), "V", 0),
        BuiltIn(Op(222, 87), "", 0),
        BuiltIn(Op(222, 88), "", 0),
        BuiltIn(Op(222, 89), "VV", 0),
        BuiltIn(Op(222, 136), "SVI", 0),
        BuiltIn(Op(222, 137), "", 2),
        BuiltIn(Op(224, 130), "V", 0),
        BuiltIn(Op(238), "VV", 0),
        BuiltIn(Op(239), "VV", 0),
        BuiltIn(Op(242), "S", 0),
        BuiltIn(Op(223, 129), "S", 1),
        BuiltIn(Op(223, 130), "I", 1),
        BuiltIn(Op(223, 131), "SI", 1),
        BuiltIn(Op(223, 132), "B", 0),
        BuiltIn(Op(223, 135), "", 0),
        BuiltIn(Op(223, 136), "S", 1),
        BuiltIn(Op(223, 137), "SS", 1),
        BuiltIn(Op(223, 138), "VV", 0),
        BuiltIn(Op(224, 147), "VVVVVVVV", 0),
        BuiltIn(Op(224, 148), "VVRRRVRRRVVVVVVV", 0),
        BuiltIn(Op(224, 140), "BIVVVV", 3),
        BuiltIn(Op(224, 141), "BIVVVV", 1),
        BuiltIn(Op(224, 142), "IVVVV", 3),
        BuiltIn(Op(224, 143), "IVVVV", 1),
    };
    // One Driver runs all the rows, since these calls ask nothing; what one of them leaves in the
    // program is there for the next.
    Driver app;
    for (const ServiceCase& c : cases) {
        app.ChooseFile(WriteMacro("builtin.zmc", ServiceMacro(c))).Key("Shift+F9");
        // The op's bytes go through unsigned char so that 222 is shown as 222 and not as -34. A -1
        // stands for an op without a second byte.
        EXPECT_EQ(app.ErrorLine(), StoppedInStep())
            << static_cast<int>(static_cast<unsigned char>(c.op.bytes[0])) << "/"
            << (c.op.bytes.size() > 1 ? static_cast<int>(static_cast<unsigned char>(c.op.bytes[1])) : -1);
    }
}

}  // namespace
}  // namespace zk::test
