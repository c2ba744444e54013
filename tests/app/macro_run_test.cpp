#include <gmock/gmock.h>

#include <fstream>

#include "base/settings/paths.h"
#include "driver/driver.h"
#include "macro/assembler.h"
#include "macro/messages.h"

namespace zk::test {
namespace {

FilePath WriteMacro(std::string_view name, const std::string& file) {
    const FilePath path = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / name;
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

TEST(RunMacro, AStopShowsItsTextAndPositionAndTheRootMenuReturns) {
    Driver app;
    const std::string root = app.MenuTitle();
    const FilePath path = WriteMacro("stops.zmc", MacroFile(Op(77).W(12).W(0) + Int(1) + Op(70) + End()));
    app.ChooseFile(path).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 12");
    EXPECT_EQ(app.MenuTitle(), root);

    // The next run starts afresh: nothing of the stopped macro is left.
    WriteMacro("ends.zmc", MacroFile(End()));
    app.ChooseFile(GetPathDir(PathEntry::Macros) / "ends.zmc").Key("Shift+F9");
    EXPECT_EQ(app.MenuTitle(), root);
}

TEST(RunMacro, AFileWithAWrongHeaderIsRefusedAndTheChoiceReturns) {
    Driver app;
    const FilePath path = WriteMacro("wrong.zmc", MacroFile(End(), -3));
    app.ChooseFile(path).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroHeaderWrong));

    const FilePath right = WriteMacro("right.zmc", MacroFile(Op(77).W(3).W(0) + Op(70)));
    app.ChooseFile(path).ChooseFile(right).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroStopped) + " 3") << "the second choice ran";
}

TEST(RunMacro, AQuestionThatThisVersionCannotAskStopsTheMacro) {
    Driver app;
    // 222/10 asks for a selection with a message of the macro's own.
    const FilePath path = WriteMacro("asks.zmc", MacroFile(Op(77).W(5).W(0) + Op(222, 10) + Int(1) + End()));
    app.ChooseFile(path).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroServiceMissing) + " 5");
}

}  // namespace
}  // namespace zk::test
