// The line and function-key entries of the program's interface, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/menu/function_keys.h"
#include "kernel/support/test_drawing.h"
#include "macro/api/exports.h"
#include "macro/support/api_entries.h"

namespace zk::api {
namespace {

// A short string of the text, as a library passes it.
std::vector<ZkShortString> Short(std::string_view text) {
    // The braces make one element that holds the length, and the letters follow it without a
    // terminator: "Ortho" gives six elements, 5 and then its letters.
    std::vector<ZkShortString> s{static_cast<ZkShortString>(text.size())};
    s.insert(s.end(), text.begin(), text.end());
    return s;
}

// The entries change the labels being prepared, and lblson() shows them, so the checks read
// ShownLabels() only after it.
TEST(MacroApiLabels, SetsKeysFromTextsSwitchesAndLooks) {
    test::TestDrawing drawing;
    Entry<zk_Lblsinit_fn>("Lblsinit")();
    Entry<zk_Lblset_C_fn>("Lblset_C")(1, "Walls", "Draw walls");
    // The vectors from Short() live until the end of the statement, so their data() holds for this
    // call only. The answer is the state of the switch.
    EXPECT_TRUE(Entry<zk_Lblsett_fn>("Lblsett")(2, Short("Ortho").data(), 1, Short("Keep lines square").data()));
    EXPECT_FALSE(Entry<zk_Lblsett_C_fn>("Lblsett_C")(3, "Snap", 0, ""));
    Entry<zk_lblsettf_C_fn>("lblsettf_C")(4, "Layer", 3, "Choose the layer");
    // This replaces the hint alone: key 4 keeps the look ActiveLayer that look number 3 gave it.
    Entry<zk_LblMsg_C_fn>("LblMsg_C")(4, "Choose another layer");
    Entry<zk_SetLblHighlighted_fn>("SetLblHighlighted")(6, Short("Door").data(), Short("Place a door").data());
    // The number replaces the hint that key 6 already had, and here it is shown as its digits.
    Entry<zk_LblMsgNumber_fn>("LblMsgNumber")(6, 1200);
    Entry<zk_lblson_fn>("lblson")();

    const TSavedLabels& shown = ShownLabels();
    EXPECT_EQ(shown.Key(1).caption, "Walls");
    EXPECT_EQ(shown.Key(1).hint, "Draw walls");
    EXPECT_EQ(shown.Key(2).look, KeyLook::SwitchOn);
    EXPECT_EQ(shown.Key(3).look, KeyLook::SwitchOff);
    EXPECT_EQ(shown.Key(4).look, KeyLook::ActiveLayer);
    EXPECT_EQ(shown.Key(4).hint, "Choose another layer");
    EXPECT_FALSE(shown.Key(5).IsShown());
    EXPECT_EQ(shown.Key(6).caption, "Door");
    EXPECT_EQ(shown.Key(6).look, KeyLook::Highlighted);
    EXPECT_EQ(shown.Key(6).hint, "1200");

    // The reset drops keys 1 to 6 too, but only the second lblson() brings that to the screen.
    Entry<zk_lblsinit1_fn>("lblsinit1")();
    Entry<zk_lblson_fn>("lblson")();
    EXPECT_FALSE(ShownLabels().Key(1).IsShown()) << "nothing but Exit";
    EXPECT_TRUE(ShownLabels().Key(20).IsShown());
}

TEST(MacroApiLabels, WritesTheLinesAndTheTitle) {
    test::TestDrawing drawing;
    Entry<zk_wrtmsg_fn>("wrtmsg")(Short("Click the first corner.").data(), 0);
    EXPECT_EQ(GetMsgLineText(), "Click the first corner.");
    Entry<zk_wrterr_fn>("wrterr")(Short("That went wrong.").data(), 1);
    // The error line may hold more than the text passed, hence the search for a part.
    EXPECT_THAT(GetErrLineText(), testing::HasSubstr("That went wrong."));
    Entry<zk_wrtlvl_C_fn>("wrtlvl_C")("Stairs", 0);
    EXPECT_EQ(GetMenuLevelText(), "Stairs");
    // The answer depends on the key code alone: 533 forces an exit, a letter does not.
    EXPECT_TRUE(Entry<zk_keyForceExit_fn>("keyForceExit")(533));
    EXPECT_FALSE(Entry<zk_keyForceExit_fn>("keyForceExit")('a'));
}

}  // namespace
}  // namespace zk::api
