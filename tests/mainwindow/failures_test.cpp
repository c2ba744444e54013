#include <gmock/gmock.h>

#include <stdexcept>

#include "kernel/records/drawing.h"
#include "mainwindow/failures.h"
#include "mainwindow/messages.h"
#include "platform/boxes.h"

namespace zk::test {
namespace {

// A failure that costs only the command says that the drawing is still open, and says nothing of one where none was.
TEST(Failures, SayThatTheDrawingIsStillOpenOnlyWhereOneIs) {
    std::vector<std::string> texts;
    const ScopedBoxPresenter boxes([&texts](const BoxRequest& box) {
        texts.push_back(box.text);
        return Button::Ok;
    });
    Drawing drawing;
    const std::logic_error failure("A record refers to a drawing or object that is no longer open.");
    ReportFailure(&drawing, failure);
    ReportFailure(nullptr, failure);
    EXPECT_THAT(texts, testing::ElementsAre("The command failed and was ended. Your drawing is still open. The cause: "
                                            "A record refers to a drawing or object that is no longer open.",
                                            "The command failed and was ended. The cause: A record refers to a "
                                            "drawing or object that is no longer open."));
}

}  // namespace
}  // namespace zk::test
