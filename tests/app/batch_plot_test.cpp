#include <gmock/gmock.h>

#include <sstream>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "driver/driver.h"
#include "driver/script.h"
#include "fileio/documents.h"
#include "kernel/records/drawing.h"
#include "plot/batch/batch_run.h"
#include "plot/batch/session_files.h"

namespace zk::test {
namespace {

using namespace testing;

// Two drawings of a line each, saved and closed.
void TwoDrawings(Driver& app) {
    for (const char* name : {"a.qaf", "b.qaf"}) {
        app.New(name).Line({0, 0}, {100, 0}).Save();
        app.Answer(Button::No).Close();
    }
    (void)app.TakeBoxes();
}

FilePath Session(Driver& app) {
    const FilePath session = app.PathOf("job.bps");
    const std::string text = "Zandrik Batch Plot Drawing List\n" + app.PathOf("a.qaf").native() + "\n" +
                             app.PathOf("missing.qaf").native() + "\n" + app.PathOf("b.qaf").native() + "\n";
    EXPECT_TRUE(WriteFile(session, text));
    return session;
}

TEST(BatchPlot, PlotsEveryDrawingThatOpensAndLogsTheOneThatDoesNot) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    std::istringstream script("batch " + Session(app).native());
    std::ostringstream out;
    ASSERT_TRUE(RunScript(app, script, out));

    EXPECT_THAT(out.str(), HasSubstr("the file is not there."));
    EXPECT_THAT(out.str(), HasSubstr("2 of 2 plots done. 1 of the drawings could not be opened."));
    EXPECT_TRUE(FileExists(app.PathOf("a-Current view.pdf")));
    EXPECT_TRUE(FileExists(app.PathOf("b-Current view.pdf")));
    EXPECT_THAT(*ReadFile(app.PathOf("ZKPlot.log")), HasSubstr("2 of 2 plots done."));
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_THAT(OpenDrawings(), IsEmpty()) << "the run's drawings are closed";
}

TEST(BatchPlot, AStopAfterTheFirstPlotClosesTheDrawingAndWritesNoMore) {
    Driver app({.newDrawing = false});
    TwoDrawings(app);
    const auto entries = ReadSessionFile(Session(app), {});
    ASSERT_TRUE(entries);
    BatchRun run(BuildFilesSession(*entries), {.outputFolder = app.PathOf("")});
    std::optional<StepReport> last;
    while (!last || last->step.command != BatchCommand::Plot) last = run.Step();
    const std::optional<StepReport> stopped = run.Step(true);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->outcome, StepOutcome::Stopped);
    EXPECT_TRUE(run.Ended());
    EXPECT_EQ(run.Step(), std::nullopt);
    EXPECT_THAT(OpenDrawings(), IsEmpty());
    EXPECT_TRUE(FileExists(app.PathOf("a-Current view.pdf")));
    EXPECT_FALSE(FileExists(app.PathOf("b-Current view.pdf")));
}

}  // namespace
}  // namespace zk::test
