/*
 * Sets up an engine on a test drawing and feeds it moves, picks, keys and text. The constructor
 * resets what tests share, registers display and engine, and fixes the view. Run installs a prompt
 * as the root state and starts the machine, after which the input methods act on whatever state is
 * waiting. The destructor unwinds those states.
 */
#include "engine/support/command_test.h"

#include "base/text/lines.h"
#include "display/register.h"
#include "display/screen.h"
#include "engine/cursor/cursor.h"
#include "engine/hooks.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/register.h"
#include "engine/status/input_field.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

class Asking final : public Command {
public:
    explicit Asking(std::function<Next()> prompt) : prompt_(std::move(prompt)) {}

private:
    Next Prompt() override { return prompt_(); }

    std::function<Next()> prompt_;
};

}  // namespace

// The listener is in place before the engine is registered. It reads failureExpected when a
// command fails, so a test can set that at any time before.
CommandTest::CommandTest()
    : failures_(OnMachine().commandFailed.Listen([this](Drawing&, const std::exception& e) {
          if (!failureExpected) ADD_FAILURE() << e.what();
      })) {
    // These are shared by all tests in the process, so what an earlier one left behind has to go.
    EngineHooks() = {};
    KeyMacro() = {};
    KeyBufferClear();
    wrterr("");
    RegisterDisplay();
    RegisterEngine();

    TLayerRec layer = CurrentLayerRec();
    layer.grid = {};
    lyr_put(layer);

    Vars().view.originX = Vars().view.originY = 0;
    Vars().view.scaleIndex = 0;
    Vars().view.zoom = 1;
    ScreenOf(drawing).Resize(1024, 768);
    ScreenOf(drawing).RecalcViewWindow();
}

// Ends the waiting states while the base class still holds the drawing.
CommandTest::~CommandTest() { drawing->Get<Machine>().Unwind(); }

void CommandTest::Start() { drawing->Get<Machine>().ResetStateMachine(); }

void CommandTest::Reopen() {
    drawing->Get<Machine>().Unwind();
    DrawingTest::Reopen();
    Start();
}

void CommandTest::Run(std::function<Next()> prompt) {
    // Registered before Start, which enters the root state. Each entry makes a new command with a
    // copy of the prompt, so what the prompt captures by reference must live as long as it can be
    // asked.
    RegisterState(StateId::Root, [prompt](const std::any&) { return std::make_unique<Asking>(prompt); });
    Start();
}

void CommandTest::Move(Point to) { MoveCursor(drawing, to); }

void CommandTest::Pick(Point at, InputKind kind) {
    Move(at);
    FeedPick(kind);
}

void CommandTest::Press(std::string_view caption) {
    // Keys count from 1, and the first with the caption is pressed. A missing caption fails the
    // test instead of being passed over.
    for (int key = 1; key <= FunctionKeyCount; ++key) {
        if (ShownLabels().Key(key).caption == caption) return Press(FunctionKey(key));
    }
    ADD_FAILURE() << "The menu " << ShownLabels().title << " has no key " << caption;
}

void CommandTest::Type(std::string_view keys) {
    for (const char key : keys) Press(KeyOf(key));
}

void CommandTest::Enter(std::string_view text) {
    EXPECT_TRUE(ShownInputField().visible) << "Nothing asks for " << text;
    SubmitInputField(text);
}

StateId CommandTest::WaitingState() const { return drawing->Get<Machine>().CurState(); }

std::vector<TEntityRec> CommandTest::AllEntities() const {
    std::vector<TEntityRec> all;
    for (const TLayerRec& layer : Layers(drawing)) {
        // Follows the layer's chain through the record just added, so the result is grouped by
        // layer. The null address of an empty layer ends the loop before back() is called.
        for (lgl_addr at = layer.entities.first; at; at = all.back().next)
            all.push_back(DbGetEntityOrFail(drawing, at));
    }
    return all;
}

}  // namespace zk::test
