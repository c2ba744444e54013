// A drawing that is saved with a password asks for it whenever it is opened.
#include <filesystem>

#include "base/files/file_system.h"
#include "commands/settings/drawing/messages.h"
#include "driver/matchers.h"
#include "fileio/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// The dialog's label, as the user reads it.
std::string Caption(Msg prompt) {
    std::string caption = GetMsg(prompt);
    if (caption.ends_with(':')) caption.pop_back();
    return caption;
}

std::function<void(OpenDialog&)> Typing(std::string password, Msg prompt = msg::EnterPassword) {
    return [password, prompt](OpenDialog& dialog) { dialog.Set(Caption(prompt), password); };
}

class Password : public testing::Test {
protected:
    // A plan with one line, saved with the password "Oak", and what a session that stopped dead left beside it: an
    // autosave of the same plan that is newer than the file, and one that is older.
    Password() {
        app.Line({0, 0}, {120, 0});
        app.InDialog(Typing("Oak", msg::NewPassword)).InDialog(Typing("Oak", msg::RepeatPassword));
        app.Key("Shift+F10").Press("Settings").Press("Password");
        EXPECT_EQ(app.ErrorLine(), GetMsg(msg::PasswordChanged));
        app.Save().Close();

        const auto saved = fs::last_write_time(plan);
        for (const auto& [autosave, age] : {std::pair{newer, -1}, std::pair{older, 1}}) {
            fs::copy_file(plan, autosave);
            fs::last_write_time(autosave, saved - std::chrono::minutes(age));
        }
        app.TakeBoxes();
    }

    void TryToOpen() { app.ChooseFile("plan.qaf").Menu("mStartOpen"); }

    Driver app;
    const FilePath plan = app.PathOf("plan.qaf");
    const FilePath newer = app.PathOf("plan.arf");
    const FilePath older = app.PathOf("plan.arb");
};

TEST_F(Password, ThreeWrongOnesRefuseTheDrawingAndCostNoAutosave) {
    app.InDialog([](OpenDialog& dialog) {
        EXPECT_EQ(dialog.Title(), "Password Dialog");
        dialog.Set(Caption(msg::EnterPassword), "oak");
    });
    app.InDialog(Typing("")).InDialog(Typing("Oak "));
    TryToOpen();

    EXPECT_EQ(FindCurrentDrawing(), nullptr);
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr(GetMsg(msg::WasNotClosed))));
    for (const FilePath& file : {plan, newer, older}) EXPECT_TRUE(FileExists(file)) << file;
}

TEST_F(Password, TheRightOneOpensTheDrawing) {
    app.InDialog(Typing("oak")).InDialog(Typing("Oak"));
    TryToOpen();

    ASSERT_NE(FindCurrentDrawing(), nullptr);
    EXPECT_EQ(app.Title(), "plan.qaf - Zandrik KV");
    EXPECT_THAT(app.Entities(), ElementsAre(IsLine({0, 0}, {120, 0})));
    EXPECT_EQ(CurrentDrawing().Vars().project.password, "Oak");
}

}  // namespace
}  // namespace zk::test
