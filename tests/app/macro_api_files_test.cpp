// A library in plain C that works with files, fences, articles, programs and the drawing pipe, run as a user runs
// one.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "base/settings/paths.h"
#include "driver/driver.h"
#include "kernel/records/drawing.h"
#include "macro/run/macro_session.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using testing::HasSubstr;

// Drives a sample library in plain C through the program's own macro run and reads back a line of
// text on what it did. The library is copied to the macro folder, opened by the test, told its
// task, and then started by the program under its file name. The test's handle and the program's
// run share one loaded library, so the task chosen here is seen by the run. The same handle keeps
// the library loaded after the run, so that the report can still be read.
class FilesSample {
public:
    // path_ is declared before handle_ and so is ready, with the file copied, when dlopen uses it.
    // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a run.
    FilesSample() : path_(InMacroFolder(FILES_SAMPLE_LIBRARY)), handle_(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~FilesSample() {
        if (handle_) dlclose(handle_);
    }

    // Runs the task as a macro of the drawing, and answers what it reported.
    std::string Run(Driver& app, int task, const TempDir& folder, const std::string& ownFile = {}) {
        // Task and folders have to be set before Shift+F9, which starts the queued macro. The
        // report is read once the key has been handled, so the tasks here must finish without an
        // answer from the user.
        Call<void (*)(int)>("SampleChoose")(task);
        Call<void (*)(const char*)>("SampleFolder")(folder.Path().c_str());
        Call<void (*)(const char*)>("SampleOwnFile")(ownFile.c_str());
        macroQueuePush(path_.filename().string());
        app.Key("Shift+F9");
        return Call<const char* (*)()>("SampleReport")();
    }

private:
    static FilePath InMacroFolder(const FilePath& library) {
        const FilePath path = GetPathDir(PathEntry::Macros, CreateFolder::Yes) / library.filename();
        // Each test copies the library again; without the overwrite option copy_file fails on a
        // copy that is already there.
        std::filesystem::copy_file(library, path, std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    template <class Fn>
    Fn Call(const char* name) const {
        // Nothing checks Fn against the C function, so the type given at each call must match the
        // library's declaration.
        return reinterpret_cast<Fn>(dlsym(handle_, name));
    }

    FilePath path_;
    void* handle_;
};

// Passed to the library as a plain number, from Fences as 0 to Hide as 6, so the order here has to
// agree with the sample's.
enum Task { Fences, Articles, SymbolFiles, LayerFiles, Programs, Pipe, Hide };

TEST(MacroApiFiles, FencesRefuseAnOverrunAndArticlesKeepWhatTheDrawingStores) {
    Driver app;
    const TempDir folder;
    FilesSample sample;
    EXPECT_EQ(sample.Run(app, Fences, folder), "count 4");
    EXPECT_THAT(app.ErrorLine(), HasSubstr("fewer than 1 or more than 36 points"));
    EXPECT_EQ(sample.Run(app, Articles, folder), "A-17 OAK 4") << "a variant keeps three characters";
}

TEST(MacroApiFiles, SymbolsAndLayersGoToFilesAndBack) {
    Driver app;
    const TempDir folder;
    // The drawing is saved so that it has a file of its own in the folder, which the next task
    // gets as ownFile. The report gives -1 for that file, where writing and reading the other one
    // give 0.
    app.New(folder / "house.qaf").Save();
    FilesSample sample;
    EXPECT_EQ(sample.Run(app, SymbolFiles, folder, CurrentDrawing().Path().native()),
              "created 1 written 0 read 0 DOOR2 own drawing -1 purged 2");
    // The current layer holds the symbol's line and the new one; read twice, then once into an emptied layer.
    EXPECT_EQ(sample.Run(app, LayerFiles, folder), "written 0 read 0 0 count 2");
    EXPECT_TRUE(std::filesystem::exists(folder / "walls.zly"));
}

TEST(MacroApiFiles, ProgramsStartWithoutAShellAndThePipeDrawsIntoTheLibrary) {
    Driver app;
    const TempDir folder;
    FilesSample sample;
    EXPECT_EQ(sample.Run(app, Programs, folder), "exit 3 shell -1 start 1 1");
    // The file would appear if the command line had gone through a shell, which would have run its
    // second part too.
    EXPECT_FALSE(std::filesystem::exists(folder / "ran")) << "no shell ran the rest of the line";
    EXPECT_EQ(sample.Run(app, Pipe, folder), "segments 1 pieces 1") << "the second draw went to the screen";
    const MacroSession* session = CurrentDrawing().Find<MacroSession>();
    // A drawing without a session and one with an idle session both mean that the run is over.
    EXPECT_TRUE(!session || !session->MacroIsActive());
}

TEST(MacroApiFiles, HidesTheLinesOfTheLibrarysSearchInItsView) {
    Driver app;
    const TempDir folder;
    FilesSample sample;
    // One line is what remains of the drawn line in the view after the hiding.
    EXPECT_EQ(sample.Run(app, Hide, folder), "done 1 lines 1") << "what the view shows of the line";
}

}  // namespace
}  // namespace zk::test
