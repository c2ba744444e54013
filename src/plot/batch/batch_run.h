// A batch plot run: one command of its list at a time, each with a result that the log and the caller hear of.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/result.h"
#include "engine/keys.h"
#include "kernel/records/address.h"
#include "platform/printing/printers.h"
#include "plot/batch/batch_commands.h"
#include "plot/batcher.h"
#include "plot/plot_files.h"

namespace zk {

class Drawing;

// How a run opens a drawing without asking anything, and closes it again without keeping what the run changed. The
// layer that keeps documents fills these in.
struct BatchDocuments {
    struct Opened {
        Drawing* drawing = nullptr;
        std::vector<std::string> warnings;  // what the user would have been told in boxes as it opened
    };
    // With `ignoreBusy`, a drawing that another holds or whose autosave is newer is opened from its file.
    std::function<Result<Opened>(const FilePath& file, bool ignoreBusy)> open;
    std::function<void(Drawing&)> close;
};
BatchDocuments& TheBatchDocuments();

enum class BatchOutput { Printer = 0, PltFile = 1, PlainPltFile = 2, PdfFile = 3 };

struct BatchOptions {
    bool ignoreBusy = true;
    BatchOutput output = BatchOutput::PdfFile;
    bool log = false;       // the results are added to the log file of the output folder
    FilePath outputFolder;  // where the files go, unless a command says otherwise
    int copies = 1;         // of each plot on paper
    PdfGroups pdfGroups = PdfGroups::Layers;
    bool skipRedraws = false;    // the screen is left alone while the run lasts
    Drawing* drawing = nullptr;  // open at the start: the run works on it without opening one, and leaves it open
};

enum class StepOutcome { Done, Failed, Stopped };

struct StepReport {
    int index = 0;
    BatchStep step;
    StepOutcome outcome = StepOutcome::Done;
    std::string result;
};

// What the window's status line says while the command runs.
std::string StatusBefore(const BatchStep& step);

// While it lasts, it answers the plotter's questions in the user's place, and the program asks it whether a batch is
// running.
class BatchRun final : public PlotDriver {
public:
    BatchRun(BatchCommandList commands, BatchOptions options);
    ~BatchRun() override;

    // Runs the next command and says how it went; a Pause is reported when it is over. Nothing while a pause waits,
    // or once the run has ended. A run that is told to stop closes the drawing that it opened, and ends; a Pause that
    // still waits is the command that is stopped.
    std::optional<StepReport> Step(bool stopRequested = false);
    bool Ended() const { return ended_; }
    int NextIndex() const { return pause_ ? pause_->index : next_; }  // of the command that runs, or runs next
    void SetSkipRedraws(bool skip) { options_.skipRedraws = skip; }
    // The window's Stop: the next step records it, and work that asks for a break meanwhile stops.
    void RequestStop() { stop_ = true; }
    bool StopRequested() const { return stop_; }
    // For the program's break poll: true once Stop is asked, and the command that runs is then the one stopped, which
    // leaves the drawing as it was before it.
    bool BreaksForStop();

    bool IsRunning() const { return !ended_; }
    bool SkipScreenRedraws() const { return IsRunning() && options_.skipRedraws; }
    // While a Prepare checks the drawing's printer, and plots nothing.
    bool IsPreparing() const { return preparing_; }
    bool PlotsToPltFile() const { return output_ == BatchOutput::PltFile || output_ == BatchOutput::PlainPltFile; }
    bool PlotsToPdfFile() const { return output_ == BatchOutput::PdfFile; }
    // A SetOutputFolder's, else the run's, else the folder of plot files.
    FilePath GetOutputFolder() const;
    // "-Sheet 2" after the drawing's name in the names of files, with "-" for each slash of the sheet's or view's
    // name; nothing for a plain plot file.
    std::string GetOutputNameSuffix() const;

    // "2 of 2 plots done." and how many drawings could not be opened.
    std::string StatusLine() const;
    int PlotsDone() const { return plotsDone_; }
    int OpenFailures() const { return openFailures_; }
    const BatchCommandList& Commands() const { return commands_; }

    // What the plotter asks.
    bool Preview() const override { return false; }
    bool WantsFile() const override { return output_ != BatchOutput::Printer; }
    bool SetupOnly() const override { return preparing_; }
    std::string BinName() const override;
    std::string PrinterName() const override { return printer_ ? printer_->name : std::string(); }
    int PrinterIndex() const override { return printer_ ? printer_->index : -1; }
    std::string PenTableName() const override;
    std::string OutputFile() const override;
    void SetMessage(const std::string& text) override { driverMessage_ = text; }
    void SetOutputFileName(const std::string& name) override;

private:
    std::string Run(const BatchStep& step);
    StepReport Stopped(int index, Msg result);
    class Undoable;
    std::string SetPrinter(const std::string& name);
    std::string SetPrinterBin(const std::string& name);
    FilePath OwnFile(const FilePath& stem, std::string_view extension);
    std::string Prepare();
    std::string ShowSavedView(const std::string& name);
    std::string Open(const std::string& file);
    std::string Plot();
    void PlayKeyMacro();
    std::string Close();
    std::string RunCommandLines();
    std::string LoadLayer(const std::string& file);
    void ExpandStoredChoice();
    void Log(std::string_view line);
    void Finish();

    BatchCommandList commands_;
    BatchOptions options_;
    int next_ = 0;
    bool ended_ = false;
    Drawing* drawing_ = nullptr;  // that the run opened, or was started on
    Drawing* startDrawing_ = nullptr;
    struct Start;
    std::unique_ptr<Start> start_;  // what a drawing open at the start goes back to
    bool viewsChanged_ = false;
    BatchRun* previous_ = nullptr;  // that was running when this one began
    bool driverFailed_ = false;     // the plotter's message is the whole result
    bool stop_ = false;
    bool stopReached_ = false;  // the command that runs heard of the stop
    bool preparing_ = false;
    std::string driverMessage_;   // of the plotter, in place of a box
    FilePath outputFile_;         // that the plotter is to write
    bool failedDrawing_ = false;  // its later commands are left out, up to its Close
    BatchOutput output_;
    std::string suffix_;   // after the drawing's name in the names of files
    std::string opening_;  // what the last open would have said in boxes, for its step's result
    FilePath lastFile_;    // that the last plot wrote
    FilePath folder_;
    FilePath penTable_;
    int plotsPlanned_ = 0;
    int plotsDone_ = 0;
    int openFailures_ = 0;
    struct Pause {
        int index;  // of the Pause command
        std::chrono::steady_clock::time_point until;
    };
    std::optional<Pause> pause_;
    struct Printer {
        int index;  // among the printers
        std::string name;
    };
    std::optional<Printer> printer_;       // of a SetPrinter, for the drawing open now
    std::optional<PaperBin> bin_;          // of a SetPrinterBin, for the drawing open now
    Key keyMacro_ = Key::None;             // of a KeyboardMacro, played before each plot of the drawing open now
    std::set<FilePath> written_;           // by this run's plots, which never write over each other
    std::map<FilePath, int> nextNumbers_;  // by the name without a number: the first that OwnFile has not yet passed
    std::string logText_;
    std::vector<std::string> commandLines_;  // between BeginDOSCommands and EndDOSCommands
    std::vector<lgl_addr> loadedLayers_;     // by LayerFile, in the drawing open now
};

// The run that is going on, if any.
BatchRun* RunningBatch();
bool IsBatchRunning();

}  // namespace zk
