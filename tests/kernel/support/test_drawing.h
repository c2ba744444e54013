// A drawing for a test to work in.
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "support/box_recorder.h"

namespace zk::test {

// A new drawing in memory, which is the current one while this lives. Its journal has not been started.
class TestDrawing {
public:
    TestDrawing();

    Drawing& operator*() const { return *drawing_; }
    Drawing* operator->() const { return drawing_.get(); }
    operator Drawing&() const { return *drawing_; }

    // Saves the drawing, closes it and opens what was saved. Addresses stay good; records and references do not.
    void Reopen();
    // The bytes of the saved file.
    std::vector<std::byte> Save();

private:
    void Adopt(std::unique_ptr<Drawing> drawing);

    std::unique_ptr<Drawing> drawing_;
    std::optional<ScopedDrawing> current_;
};

// For TEST_F. No box waits for an answer.
class DrawingTest : public testing::Test {
protected:
    TDrawingStore& Store() const { return drawing->Store(); }
    TDrawingVars& Vars() const { return drawing->Vars(); }
    void Reopen() { drawing.Reopen(); }

    BoxRecorder boxes;
    TestDrawing drawing;
};

}  // namespace zk::test
