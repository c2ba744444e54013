/*
 * Makes, saves and reopens a test's drawing; both construction and reopening go through Adopt, and
 * a failed step throws its error text.
 */
#include "kernel/support/test_drawing.h"

#include "kernel/model/header/drawing_file.h"

namespace zk::test {
namespace {

template <class T>
T Required(Result<T> result) {
    if (!result) throw std::runtime_error(result.error().text);
    return *std::move(result);
}

}  // namespace

TestDrawing::TestDrawing() { Adopt(Required(NewDrawing())); }

void TestDrawing::Reopen() { Adopt(Required(OpenDrawing(MemoryStoreFile(Save())))); }

std::vector<std::byte> TestDrawing::Save() {
    Required(UpdateDrawingFile(*drawing_));
    return drawing_->Store().Image();
}

void TestDrawing::Adopt(std::unique_ptr<Drawing> drawing) {
    // The scope refers to the old drawing, so it must end before the assignment destroys that
    // drawing.
    current_.reset();
    drawing_ = std::move(drawing);
    current_.emplace(*drawing_);
}

}  // namespace zk::test
