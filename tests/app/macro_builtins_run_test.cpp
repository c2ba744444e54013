/*
 * Assembles small macros instruction by instruction, runs them through the program's own key and
 * checks the error line and the drawing afterwards. Each test writes its code, and where needed
 * the starting bytes of a variable, into a macro file that the driver chooses before Shift+F9 is
 * pressed. Op 77 sets the position that an error message ends with, so a stop can be traced to its
 * place.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/macro_file.h"
#include "base/settings/paths.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "macro/assembler.h"
#include "macro/builtins/messages.h"
#include "macro/messages.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr MacroAddr EntVar = 0x2000, ModeVar = 0x2400, Found = 0x2900;

TEST(MacroEntityAccessRun, AMacroWalksTheCurrentLayerAndDeletesWhatItFindsFirst) {
    Driver app;
    app.Line({0, 0}, {10, 0}).Line({0, 5}, {10, 5});
    // The search fills the entity variable and leaves a one-byte answer, which op 57 moves from
    // the stack to Found. Op 131 then deletes the entity held in that same variable.
    const Code code = Addr(ModeVar) + Op(188) +                                                  // a fresh mode
                      Addr(EntVar) + Addr(ModeVar) + Op(185) + Op(187) + Op(57).W(1).A(Found) +  // the first line
                      Addr(EntVar) + Op(131) + End();                                            // deleted
    app.ChooseFile(WriteMacro("walk.zmc", MacroFile(code))).Key("Shift+F9");
    EXPECT_TRUE(app.ErrorLine().empty()) << app.ErrorLine();
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 5}, {10, 5})));
}

TEST(MacroEntityAccessRun, AKindOutsideTheKnownStopsTheMacroAndAddsNothing) {
    Driver app;
    for (const int kind : {0, 46}) {
        const Code code = Op(77).W(7).W(0) + Addr(EntVar) + Op(178) + End();
        // The kind is the first byte of the entity variable, so laying one byte there is enough to
        // choose it.
        std::string file = WithData(MacroFile(code), EntVar, std::string(1, static_cast<char>(kind)));
        app.ChooseFile(WriteMacro("kind.zmc", file)).Key("Shift+F9");
        EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroEntityKindUnknown) + " 7") << kind;
        EXPECT_THAT(app.Entities(), SizeIs(0)) << kind;
    }
}

TEST(MacroEntityAccessRun, AFenceOfTooManyPointsStopsTheMacro) {
    Driver app;
    const Code code =
        Op(77).W(3).W(0) + Addr(ModeVar) + Op(188) + Addr(ModeVar) + Addr(0x3000) + Int(37) + Op(222, 171) + End();
    app.ChooseFile(WriteMacro("fence.zmc", MacroFile(code))).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroPolygonCount) + " 3");
}

TEST(MacroMessagesRun, AMacroWritesMessagesByNumber) {
    Driver app;
    const Code code = Int(msg::MacroMissingText.number) + Op(222, 8) + End();
    app.ChooseFile(WriteMacro("says.zmc", MacroFile(code))).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroMissingText));
}

}  // namespace
}  // namespace zk::test
