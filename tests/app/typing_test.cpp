// Typing in the input field of the main window.
#include <gmock/gmock.h>

#include "driver/matchers.h"
#include "engine/status/input_field.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

// The distance reads as 12 feet, 6 inches and a half: 144 + 6 + 0.5 = 150.5 inches. The second
// entry is the angle, 90 degrees, hence straight up.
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

TEST(Typing, EscapeClosesTheFieldAndLeavesThePromptAsItWas) {
    Driver app;
    app.Pick({0, 0});
    const std::string prompt = app.MessageLine();
    app.Key("1").Key("2").Key("Escape");
    EXPECT_FALSE(ShownInputField().visible);
    EXPECT_EQ(app.MessageLine(), prompt);
    app.Type("10").Key("4").Key("Escape");
    EXPECT_FALSE(ShownInputField().visible);
    EXPECT_EQ(app.MessageLine(), prompt);
    EXPECT_THAT(app.Entities(), testing::IsEmpty());

    // The first point outlived both escapes, and the distance of 10 was dropped with its angle, so
    // this pick draws a plain line from the origin.
    app.Pick({24, 0});
    EXPECT_THAT(app.Entities(), testing::ElementsAre(IsLine({0, 0}, {24, 0})));
}

// The part after the dot is minutes, so 45.75 asks for 75 of them. The refusal leaves the angle
// still wanted, and 4x5 answers the same question.
TEST(Typing, ARefusedAngleKeepsTheReasonThatItsReaderGave) {
    Driver app;
    app.Pick({0, 0}).Type("10");
    app.Type("45.75");
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("Minutes must be less than 60"));
    app.Type("4x5");
    EXPECT_THAT(app.ErrorLine(), testing::HasSubstr("That is not an angle"));
}

}  // namespace
}  // namespace zk::test
