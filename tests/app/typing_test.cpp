// Typing in the input field of the main window.
#include <gmock/gmock.h>

#include "driver/matchers.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

TEST(Typing, TheDigitThatOpensTheFieldIsPartOfTheDistance) {
    Driver app;
    app.Pick({0, 0}).Type("12.6.1/2").Type("90");
    EXPECT_THAT(app.Entities(), testing::ElementsAre(IsLine({0, 0}, {0, 150.5})));
}

TEST(Typing, AFunctionKeyFindsWhatIsInTheField) {
    Driver app;
    app.Key("Shift+F10").Press("Settings").Press("Aperture").Key("3").Key("7").Press("Exit");
    EXPECT_EQ(CurrentDrawing().Vars().selection.aperture, 37);
}

}  // namespace
}  // namespace zk::test
