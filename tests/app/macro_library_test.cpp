/*
 * Runs a macro built as a shared library through the whole program and reads from the library's
 * own log what ran. LoadedSample keeps the library in the process, so the log it returns is the
 * one that the program's run wrote. The tests start the library from the macro queue, the file
 * choice and the toolbox menu, and check refusals through the error line.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <QMenu>
#include <filesystem>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "driver/driver.h"
#include "macro/messages.h"
#include "macro/run/macro_session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"

namespace zk::test {
namespace {

// Holds the library loaded, so that its log outlives the run; the program's load finds the same one.
class LoadedSample {
public:
    explicit LoadedSample(const FilePath& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedSample() {
        if (handle_) dlclose(handle_);
    }
    std::string Log() const {
        const auto log = reinterpret_cast<const char* (*)()>(dlsym(handle_, "SampleLog"));
        return log ? log() : "no log";
    }

private:
    void* handle_;
};

FilePath InMacroFolder(const FilePath& library) {
    const FilePath path = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / library.filename();
    // Without overwrite_existing, copy_file throws when a copy is already in the folder.
    std::filesystem::copy_file(library, path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

TEST(MacroLibrary, RunsItsStatesWithFramesThatKeepTheirValues) {
    Driver app;
    const std::string root = app.MenuTitle();
    const FilePath path = InMacroFolder(SAMPLE_MACRO_LIBRARY);
    // The copy is opened, not the original: another file would load as a library of its own, with
    // a log that the run does not reach.
    const LoadedSample sample(path);
    macroQueuePush(path.filename().string());
    app.Key("Shift+F9");
    EXPECT_EQ(sample.Log(), "init 8100:3 8100:0 frame 1 zeros 8101:3 8101:0 8100:2 frame 2 zeros ");
    EXPECT_EQ(app.MenuTitle(), root);
}

TEST(MacroLibrary, RunsFromElsewhereOnlyWhenTheUserChoseIt) {
    Driver app;
    const LoadedSample sample(SAMPLE_MACRO_LIBRARY);
    macroQueuePush(SAMPLE_MACRO_LIBRARY);
    app.Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroLibraryOutside) + SAMPLE_MACRO_LIBRARY);
    EXPECT_EQ(sample.Log(), "") << "nothing of it ran";

    app.ChooseFile(SAMPLE_MACRO_LIBRARY).Key("Shift+F9");
    EXPECT_THAT(sample.Log(), testing::StartsWith("init 8100:3"));
}

TEST(MacroLibrary, RunsFromTheToolboxMenu) {
    Driver app;
    const FilePath path = InMacroFolder(SAMPLE_MACRO_LIBRARY);
    EditProgramIni([&](TZKIniFile& ini) { ini.WriteString("ToolBox", "MCR_01", path.string()); });
    const LoadedSample sample(path);
    QMenu& toolbox = *app.Window().Menus().FindMenuItem("mToolBox")->menu();
    // The menu is never opened on screen, so the signal that precedes its showing is emitted by
    // hand before the entries are counted.
    Q_EMIT toolbox.aboutToShow();
    ASSERT_EQ(toolbox.actions().size(), 3);
    toolbox.actions()[2]->trigger();
    app.Settle();
    EXPECT_THAT(sample.Log(), testing::StartsWith("init 8100:3")) << app.ErrorLine();
}

TEST(MacroLibrary, RefusesALibraryWithoutMain) {
    Driver app;
    app.ChooseFile(NO_MAIN_MACRO_LIBRARY).Key("Shift+F9");
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroLibraryWithoutMain));
}

}  // namespace
}  // namespace zk::test
