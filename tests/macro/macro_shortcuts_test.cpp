/*
 * Exercises the small helpers and host calls behind the shortcut ops: limiting a division count,
 * reading mode flags, toggling a switch and composing the error line. A test passes in a value,
 * then reads the effect from that value, from Vars() or Switches(), or from GetErrLineText(). The
 * error line is checked after each write because the next write replaces it.
 */
#include "macro/builtins/shortcuts.h"

#include <gmock/gmock.h>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "kernel/model/switches.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/run/macro_session.h"

namespace zk {
namespace {

using test::DrawingTest;

// The negative number picks message n of the second file, so Second(149) is the text that
// wrterr_count puts behind its number.
std::string Second(int n) { return GetMsg(Msg{-n, {}}); }

class MacroShortcuts : public DrawingTest {};

TEST_F(MacroShortcuts, ClampDivisionCountsToTheLeastAndThirtySix) {
    struct Case {
        int least, count, clamped;
    };
    // At most one limit applies to a count. With a least of 40, a count of 10 is raised to 40 and
    // stays above 36, while 50 is cut to 36 and isn't raised again.
    for (const Case c :
         {Case{4, 0, 4}, {4, 4, 4}, {4, 20, 20}, {4, 36, 36}, {4, 37, 36}, {4, 100, 36}, {40, 10, 40}, {40, 50, 36}}) {
        Vars().model.minDivisions = c.least;
        int count = c.count;
        clamp_nverts(count);
        EXPECT_EQ(count, c.clamped) << c.least << " " << c.count;
    }
}

TEST_F(MacroShortcuts, ChooseWhetherThe3dToolsMakePolygonsOrSlabs) {
    // Bit zero alone decides: 128 still means polygons and 129 slabs, so higher bits must be
    // masked off and not compared.
    for (const auto& [flag, family] :
         {std::pair{0, PolyMode::Polygons}, {1, PolyMode::Slabs}, {128, PolyMode::Polygons}, {129, PolyMode::Slabs}}) {
        set_blockmode(static_cast<std::uint8_t>(flag));
        EXPECT_EQ(Vars().slabs.family, family) << flag;
    }
    ProgramMacroHost host;  // ops 224/86 to 224/93 hand it the flag + 1
    host.SetPolygonOrSlab(2);
    EXPECT_EQ(Vars().slabs.family, PolyMode::Slabs);
    host.SetPolygonOrSlab(1);
    EXPECT_EQ(Vars().slabs.family, PolyMode::Polygons);
}

TEST_F(MacroShortcuts, LetWorkspaceLayersGoToLayerFilesByBitZero) {
    const Override keep(Switches().workLayers, false);
    ProgramMacroHost host;  // op 222/250
    // The expected values alternate, so from the second mode on a call that did nothing would
    // fail.
    for (const auto& [mode, on] : {std::pair{1, true}, {2, false}, {3, true}, {0, false}}) {
        host.SetWorkLayerMode(mode);
        EXPECT_EQ(Switches().workLayers, on) << mode;
    }
}

TEST_F(MacroShortcuts, ToggleASwitchAndSayWhichWayItWent) {
    struct Case {
        std::uint8_t before, after;
        int message;
    };
    // Toggling flips bit zero and keeps the others, hence 2 becomes 3. The first message goes with
    // the bit turned on, the second with it turned off.
    for (const Case c : {Case{0, 1, 7}, {1, 0, 8}, {2, 3, 7}}) {
        std::uint8_t flag = c.before;
        toggle_msg(flag, 7, 8);
        EXPECT_EQ(flag, c.after);
        EXPECT_EQ(GetErrLineText(), Second(c.message));
    }
}

TEST_F(MacroShortcuts, WriteCountsAndTextsAfterMessagesOfTheSecondFile) {
    wrterr_count(12);
    EXPECT_EQ(GetErrLineText(), "12" + Second(149));
    // Message number 0 puts no text in front.
    wrterr_msgstr(0, "only this");
    EXPECT_EQ(GetErrLineText(), "only this");
    wrterr_msgstr(41, " and this");
    EXPECT_EQ(GetErrLineText(), Second(41) + " and this");
    // This must show message 41 alone, without the addition left by the previous call.
    wrterr_addfail();
    EXPECT_EQ(GetErrLineText(), Second(41));
}

}  // namespace
}  // namespace zk
