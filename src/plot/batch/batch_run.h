// A batch plot run: one command of its list at a time, each with a result that the log and the caller hear of.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "kernel/records/address.h"
#include "plot/batch/batch_commands.h"

namespace zk {

class Drawing;

// How a run opens a drawing without asking anything, and closes it again without keeping what the run changed. The
// layer that keeps documents fills these in.
struct BatchDocuments {
    // With `ignoreBusy`, a drawing that another holds or whose autosave is newer is opened from its file.
    std::function<Result<Drawing*>(const FilePath& file, bool ignoreBusy)> open;
    std::function<void(Drawing&)> close;
};
BatchDocuments& TheBatchDocuments();

enum class BatchOutput { Printer = 0, PltFile = 1, PlainPltFile = 2, PdfFile = 3 };

struct BatchOptions {
    bool ignoreBusy = true;
    BatchOutput output = BatchOutput::PdfFile;
    bool log = false;       // the results are added to the log file of the output folder
    FilePath outputFolder;  // where the files go, unless a command says otherwise
};

enum class StepOutcome { Done, Failed, Stopped };

struct StepReport {
    int index = 0;
    BatchStep step;
    StepOutcome outcome = StepOutcome::Done;
    std::string result;
};

class BatchRun {
public:
    BatchRun(BatchCommandList commands, BatchOptions options);
    ~BatchRun();

    // Runs the next command, unless a pause is still waiting, and says how it went. Nothing once the run has ended.
    // A run that is told to stop closes the drawing that it opened, and ends.
    std::optional<StepReport> Step(bool stopRequested = false);
    bool Ended() const { return ended_; }

    // "2 of 2 plots done." and how many drawings could not be opened.
    std::string StatusLine() const;
    int PlotsDone() const { return plotsDone_; }
    int OpenFailures() const { return openFailures_; }
    const BatchCommandList& Commands() const { return commands_; }

private:
    std::string Run(const BatchStep& step);
    std::string Open(const std::string& file);
    std::string Plot();
    std::string Close();
    std::string RunCommandLines();
    std::string LoadLayer(const std::string& file);
    void ExpandStoredChoice();
    FilePath OutputFolder() const;
    void Log(std::string_view line);
    void Finish();

    BatchCommandList commands_;
    BatchOptions options_;
    int next_ = 0;
    bool ended_ = false;
    Drawing* drawing_ = nullptr;  // that the run opened
    bool failedDrawing_ = false;  // its later commands are left out, up to its Close
    BatchOutput output_;
    std::string suffix_;  // after the drawing's name in the names of files
    FilePath lastFile_;   // that the last plot wrote
    FilePath folder_;
    FilePath penTable_;
    int plotsPlanned_ = 0;
    int plotsDone_ = 0;
    int openFailures_ = 0;
    std::optional<std::chrono::steady_clock::time_point> pauseUntil_;
    std::string logText_;
    std::vector<std::string> commandLines_;
    std::vector<lgl_addr>
        loadedLayers_;  // by LayerFile, in the drawing open now  // between BeginDOSCommands and EndDOSCommands
};

}  // namespace zk
