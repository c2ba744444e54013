/*
 * Runs macros that ask questions, label keys, write to the message lines, queue names and feed the
 * key buffer, and checks the effect outside the machine. MacroRun runs in its constructor, so a
 * box presenter or a prepared key buffer must exist before it is made. Captions outlast a run, and
 * the queue is cleared before its test because it is shared as well.
 */
#include "macro/builtins/message_builtins.h"

#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/input/key_buffer.h"
#include "engine/menu/function_keys.h"
#include "kernel/support/test_drawing.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/quiet_host.h"
#include "macro/run/macro_session.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr MacroAddr Text = 0x2000, Out = 0x2400;

// Stores the text at Text before running, so a program can pass that address; results are read
// from its memory afterwards.
struct MacroRun : BuiltinRun {
    explicit MacroRun(const Code& code, std::string_view text = "") : BuiltinRun(code + End()) {
        memory.PutStr(Text, text);
        Go();
    }
};

class MacroMessages : public DrawingTest {};

TEST_F(MacroMessages, AskWithTheButtonsAndKindOfTheCodesAndAnswerByNumber) {
    struct Case {
        int buttons;
        int kind;
        std::string text;
        Button answer;
        Buttons shown;
        BoxKind shownKind;
        std::string shownText;
        int pushed;
    };
    // The pushed number follows the answer, not the buttons shown: Help gives 8 even where the box
    // offers Ok and Cancel. Button codes 0 and 2 show the same pair, and an empty text is replaced
    // by an error text.
    const Case cases[] = {
        {0, 0, "Go on?", Button::Cancel, {Button::Ok, Button::Cancel}, BoxKind::Error, "Go on?", 3},
        {1, 4, "Save?", Button::No, {Button::Yes, Button::No, Button::Cancel}, BoxKind::Confirmation, "Save?", 2},
        {3, 2, "Disk?", Button::Retry, {Button::Abort, Button::Retry, Button::Ignore}, BoxKind::Error, "Disk?", 6},
        {2, 3, "", Button::Ok, {Button::Ok, Button::Cancel}, BoxKind::Information, "Error: Missing message text", 4},
        {2, 5, "x", Button::Help, {Button::Ok, Button::Cancel}, BoxKind::Custom, "x", 8},
    };
    for (const Case& c : cases) {
        std::optional<BoxRequest> asked;
        // Takes the place of the real box while in scope: it keeps the request for the checks and
        // answers at once.
        const ScopedBoxPresenter presenter([&](const BoxRequest& box) {
            asked = box;
            return c.answer;
        });
        MacroRun run(Addr(Text) + Int(c.kind) + Int(c.buttons) + Op(246), c.text);
        ASSERT_TRUE(asked) << c.text;
        EXPECT_EQ(asked->text, c.shownText);
        EXPECT_EQ(asked->kind, c.shownKind) << c.text;
        EXPECT_EQ(asked->buttons, c.shown) << c.text;
        EXPECT_EQ(run.memory.GetInt(StackBase), c.pushed) << c.text;
    }
}

TEST_F(MacroMessages, SetKeyCaptionsFilledToEightAndReadThemBack) {
    MacroRun set(Int(3) + StringArg(Text, 20) + Op(127) + Int(3) + StringArg(Out, 20) + Op(222, 241), "ab");
    EXPECT_EQ(GetLblCaption(3), "ab      ");
    EXPECT_EQ(set.memory.MacroGetStr(Out), "ab      ");

    MacroRun blank(Int(3) + StringArg(Text, 20) + Op(127), "  ");
    EXPECT_EQ(GetLblCaption(3), "ab      ") << "a blank text leaves the key";

    MacroRun toggle(Int(4) + StringArg(Text, 20) + Byte(1) + Op(222, 5), "Ortho");
    EXPECT_TRUE(LblIsOn(4));
    MacroRun hint(Int(4) + StringArg(Text, 20) + Op(222, 180), "Keep lines square");
    EXPECT_EQ(GetLblHint(4), "Keep lines square");

    for (const int key : {0, 21}) {
        MacroRun outside(Int(key) + StringArg(Out, 20) + Op(222, 241));
        outside.memory.PutStr(Out, "old");
        MacroRun again(Int(key) + StringArg(Out, 20) + Op(222, 241));
        EXPECT_EQ(again.memory.MacroGetStr(Out), "") << key;
        // The arguments are taken off the stack even when the key does not exist.
        EXPECT_EQ(again.machine.Stack().Pointer(), StackBase);
    }
}

TEST_F(MacroMessages, WriteTheLinesByText) {
    MacroRun text(StringArg(Text, 40) + Op(97) + StringArg(Text, 40) + Op(98), "Choose the wall.");
    EXPECT_EQ(GetMsgLineText(), "Choose the wall.");
    EXPECT_EQ(GetErrLineText(), "Choose the wall.");
}

TEST(MacroQueue, KeepsTenNamesAndGivesThemBackLastFirst) {
    macroQueueClear();
    Code code;
    // Text + 0x400 is Out, so the last seven names share addresses with the first seven results.
    // That works because all names are queued before the first one is fetched.
    for (int i = 0; i < 11; ++i) code = code + StringArg(Text + 0x100 * i, 20) + Op(223, 71);
    for (int i = 0; i < 11; ++i) code = code + StringArg(Out + 0x100 * i, 20) + Op(223, 72);
    BuiltinRun run(code + End());
    for (int i = 0; i < 11; ++i) run.memory.PutStr(Text + 0x100 * i, "m" + std::to_string(i + 1));
    run.Go();
    // The eleventh name found the queue full and was dropped, so m10 comes back first and m1 last;
    // one more fetch gives an empty text.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(run.memory.MacroGetStr(Out + 0x100 * i), "m" + std::to_string(10 - i));
    EXPECT_EQ(run.memory.MacroGetStr(Out + 0x100 * 10), "");
}

TEST(MacroKeys, PutAKeyInFrontOfTheBufferAndPauseBriefly) {
    while (KeyBufferHasKeys()) KeyBufferPop();
    KeyBufferPushBack(static_cast<Key>('b'));
    MacroRun run(Int('a') + Op(223, 73) + Real(0.001f) + Op(148) + Byte(1) + Op(222, 76));
    EXPECT_EQ(run.machine.Stack().Pointer(), StackBase);
    EXPECT_EQ(KeyBufferPop(), static_cast<Key>('a'));
    EXPECT_EQ(KeyBufferPop(), static_cast<Key>('b'));
}

// A library's pause waits out a break only to hand it on: the library's own check then stops its work.
TEST(LibraryPause, GivesWayToABreakAndHandsItOn) {
    int polls = 0;
    auto now = std::chrono::steady_clock::now();
    // Each look at the clock moves it on by a whole poll interval, so a poll is due every time and
    // the test need not wait in real time.
    const BreakSource user([&polls] { return polls++ == 0 ? Break::Interrupt : Break::None; },
                           [&now] { return now += BreakPollInterval; });
    PauseKeepingPainted(1);
    EXPECT_EQ(polls, 1);
    // The interrupt that ended the pause was kept: it is returned here without a new poll, and
    // just once, since the next call polls again.
    EXPECT_EQ(BreakRequested(), Break::Interrupt);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(BreakRequested(), Break::None);
    EXPECT_EQ(polls, 2);
}

}  // namespace
}  // namespace zk
