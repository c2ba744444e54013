/*
 * Carries out a batch plot in small turns: each call of Step runs one command, waits in a pause or
 * ends the run. Step passes the command to Run, whose answer is empty on success and else the
 * reason for the failure, and makes a report and a log line of it. Commands act on the open
 * drawing or on members such as the printer, the output and the name's suffix, which a later Plot
 * reads and the next Open resets. Finish puts back the drawing that was open at the start and
 * writes the log.
 */
#include "plot/batch/batch_run.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "base/date_format.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "engine/input/feed.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/projection_slots.h"
#include "platform/printing/printers.h"
#include "platform/process_runner.h"
#include "plot/batch/drawing_choice.h"
#include "plot/batch/messages.h"
#include "plot/layout/sheets.h"
#include "plot/messages.h"
#include "plot/pdf/pdf_file.h"
#include "plot/pens/drawing_pens.h"
#include "plot/plot_files.h"
#include "plot/plotting.h"
#include "plot/print_job.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

// The commands that a run carries out while no drawing is open.
constexpr BatchCommand WithoutDrawing[] = {
    BatchCommand::Open,       BatchCommand::OpenFromProject, BatchCommand::Close,
    BatchCommand::End,        BatchCommand::SetOutputFolder, BatchCommand::BeginDosCommands,
    BatchCommand::DosCommand, BatchCommand::EndDosCommands,
};

bool NeedsNoDrawing(BatchCommand command) {
    return std::ranges::find(WithoutDrawing, command) != std::end(WithoutDrawing);
}

// Those that open or close a drawing, and so cannot be taken back within it.
bool ChangesDrawing(BatchCommand command) {
    return command == BatchCommand::Open || command == BatchCommand::OpenFromProject || command == BatchCommand::Close;
}

// What the run window says before a command that it names in words of its own, with the command's argument after the
// words, alone or in quotes. The others are "Running" and their name; the end says nothing.
enum class Argument { None, Plain, Quoted };

struct StatusRow {
    BatchCommand command;
    Msg before;
    Argument argument;
};

constexpr StatusRow StatusRows[] = {
    {BatchCommand::Open, msg::StatusOpening, Argument::Plain},
    {BatchCommand::OpenFromProject, msg::StatusOpening, Argument::Plain},
    {BatchCommand::CurrentView, msg::StatusCurrentView, Argument::None},
    {BatchCommand::ViewByName, msg::StatusTwoDView, Argument::Quoted},
    {BatchCommand::ViewByNumber, msg::StatusTwoDViewNumber, Argument::Plain},
    {BatchCommand::View3dByName, msg::StatusSavedView, Argument::Quoted},
    {BatchCommand::Sheet, msg::StatusSheet, Argument::Quoted},
    {BatchCommand::Plot, msg::StatusPlotting, Argument::None},
    {BatchCommand::Close, msg::StatusClosing, Argument::None},
};

std::string Now() { return FormatDateTime("m/dd/yyyy  h:nn AM/PM", GetClockParts()); }

constexpr std::string_view StartViewName = "-BATCHPL";
constexpr int FirstLetterMacroKey = 1000;  // the key of a character's macro is this and its code
constexpr std::string_view PltExtension = ".PLT";

// The run made last. Each run remembers the one before it and puts that back when it is destroyed,
// so nested runs must be destroyed in the reverse order of their making.
BatchRun* running = nullptr;

// The drawing's paper, by its name, on another printer; else that printer's first.
PrinterChoice PaperOn(const std::string& printer, const PrinterChoice& drawing) {
    // A paper's index counts within one printer's list, so it cannot be copied to another. A paper
    // at index 4 of the drawing's printer may stand at 1 here, and is found by its name. When
    // either printer is unknown, or the name is not in the list, the index keeps its default.
    PrinterChoice choice{.name = printer};
    const std::optional<PrinterInfo> before = LookUpPrinter(drawing.name);
    const std::optional<PrinterInfo> after = LookUpPrinter(printer);
    if (!before || !after || drawing.paperIndex >= std::ssize(before->papers)) return choice;
    const std::string& paper = before->papers.at(drawing.paperIndex).name;
    const auto same = std::ranges::find(after->papers, paper, &Paper::name);
    if (same != after->papers.end()) choice.paperIndex = static_cast<int>(same - after->papers.begin());
    return choice;
}

}  // namespace

BatchRun* RunningBatch() { return running; }
bool IsBatchRunning() { return running && running->IsRunning(); }

std::string StatusBefore(const BatchStep& step) {
    if (step.command == BatchCommand::End) return {};
    const auto row = std::ranges::find(StatusRows, step.command, &StatusRow::command);
    if (row == std::end(StatusRows)) return GetMsg(msg::StatusRunning) + BatchCommandName(step.command);
    switch (row->argument) {
    case Argument::None: return GetMsg(row->before);
    case Argument::Plain: return GetMsg(row->before) + step.argument;
    case Argument::Quoted: return GetMsg(row->before) + step.argument + GetMsg(msg::StatusQuoteEnd);
    }
    return GetMsg(row->before);  // an argument that is none of them
}

// The run changes the view and the plot and display settings of a drawing that was open at its start, and puts them
// back at its end.
struct BatchRun::Start {
    SavedViewRec view;
    PlotVars plot;
    DisplayVars display;
};

// Shared by all runs. Opening and closing are done by the functions stored here: without an `open`
// each opening fails with a message, without a `close` the run just lets go of the drawing.
BatchDocuments& TheBatchDocuments() {
    static BatchDocuments documents;
    return documents;
}

BatchRun::BatchRun(BatchCommandList commands, BatchOptions options)
    : commands_(std::move(commands)), options_(std::move(options)), output_(options_.output) {
    plotsPlanned_ = static_cast<int>(std::ranges::count(commands_, BatchCommand::Plot, &BatchStep::command));
    Log("");
    Log(GetMsg(msg::BatchLogStarted) + " " + Now());
    if (options_.copies > 1) {
        Log(GetMsg(msg::BatchLogCopies) + std::to_string(options_.copies) + GetMsg(msg::BatchLogCopiesEnd));
    }
    Log("");
    if (options_.drawing) {
        drawing_ = startDrawing_ = options_.drawing;
        // Copied before the first command can change them; Finish puts them back.
        start_ = std::make_unique<Start>(view_getcurr(*startDrawing_), startDrawing_->Vars().plot,
                                         startDrawing_->Vars().display);
        start_->view.name = StartViewName;
    }
    previous_ = std::exchange(running, this);
}

BatchRun::~BatchRun() {
    // Closes only what the run itself opened; a drawing that was open at the start stays open.
    if (drawing_ && drawing_ != startDrawing_) Close();
    running = previous_;
}

// What a command changes in the drawing, which a stop inside it takes back: its steps of the journal, its variables
// and the layers that it read.
class BatchRun::Undoable {
public:
    // Needs an open drawing, to which it keeps a reference for its whole life.
    explicit Undoable(BatchRun& run)
        : run_(run),
          drawing_(*run.drawing_),
          transaction_(drawing_),
          vars_(drawing_.Vars()),
          loadedLayers_(run.loadedLayers_) {}
    // A destructor's body runs before the members are destroyed, which is what puts the variables
    // back ahead of the journal's steps.
    ~Undoable() {
        if (kept_) return;
        run_.loadedLayers_ = loadedLayers_;
        drawing_.Vars() = vars_;
    }
    void Keep() {
        kept_ = true;
        transaction_.Commit();
    }

private:
    BatchRun& run_;
    Drawing& drawing_;
    Transaction transaction_;  // rolls back, unless kept, once the variables are put back
    TDrawingVars vars_;
    std::vector<lgl_addr> loadedLayers_;
    bool kept_ = false;
};

// An empty answer has two meanings: a pause still lasts, or the run has ended.
std::optional<StepReport> BatchRun::Step(bool stopRequested) {
    if (ended_) return std::nullopt;
    stopRequested = stopRequested || stop_;
    if (pause_) {
        // Does not block: the call returns at once until the time is up. Changes to the system's
        // time do not move the steady clock.
        if (!stopRequested && std::chrono::steady_clock::now() < pause_->until) return std::nullopt;
        const int index = std::exchange(pause_, std::nullopt)->index;
        if (stopRequested) return Stopped(index, msg::StepStopped);
        StepReport done{index, commands_.at(index), StepOutcome::Done, {}};
        Log(BatchCommandName(done.step.command) + "  " + done.step.argument + "  ");
        return done;
    }
    if (stopRequested || next_ >= static_cast<int>(commands_.size())) {
        // Held to the last command: with next_ at 5 in a list of 5 it is 4. An empty list gives
        // -1; then there is no command to report, and even a stop just finishes the run.
        const int index = std::min(next_, static_cast<int>(commands_.size()) - 1);
        if (!stopRequested || index < 0) {
            if (drawing_ && drawing_ != startDrawing_) Close();
            Finish();
            return std::nullopt;
        }
        return Stopped(index, msg::StoppedBeforeRunning);
    }
    // Moved on before the command runs: ExpandStoredChoice inserts at next_, and a Pause records
    // next_ - 1 as its own index.
    const int index = next_++;
    // A copy, since GetViewsToPlot inserts into commands_, which may move the elements in memory
    // while Run still holds a reference to the step.
    const BatchStep step = commands_.at(index);
    driverFailed_ = false;
    stopReached_ = false;
    std::string result;
    // Commands that replace or close the drawing run without the guard, which would be left with a
    // reference to a drawing that is gone.
    if (drawing_ && !ChangesDrawing(step.command)) {
        Undoable before(*this);
        result = Run(step);
        // A command that merely failed keeps what it had changed; only a stop takes it back.
        if (!stopReached_) before.Keep();
    } else {
        result = Run(step);
    }
    // Stands after the guard's block, so that the changes are rolled back before Stopped closes
    // the drawing.
    if (std::exchange(stopReached_, false)) return Stopped(index, msg::StepStopped);
    // A pause that has just begun gets its report later, from the branch above, once its time is
    // up.
    if (pause_ && result.empty()) return std::nullopt;
    StepReport report{index, step, StepOutcome::Done, {}};
    if (!result.empty()) {
        report.outcome = StepOutcome::Failed;
        // A text that came from the driver is shown as it is, without the general words in front.
        report.result = driverFailed_ ? result : GetMsg(msg::StepFailed) + result;
        // Makes Run skip what follows on this drawing. After a Sheet that was not found, for
        // example, the next Plot must not plot whatever view happened to be set.
        if (drawing_ && step.command != BatchCommand::Close) failedDrawing_ = true;
    } else if (step.command == BatchCommand::Plot) {
        report.result = GetMsg(msg::StepPlotted);
        if (!lastFile_.empty()) report.result += GetMsg(msg::StepWroteFile) + FromUtf8(lastFile_.native());
    } else if (step.command == BatchCommand::SetPrinter && printer_) {
        report.result = GetMsg(msg::BatchPrinterChosen) + printer_->name;
    } else if (step.command == BatchCommand::Open || step.command == BatchCommand::OpenFromProject) {
        // Taken out, so that the next drawing's warnings do not begin with this one's.
        report.result = std::exchange(opening_, {});
    }
    Log(BatchCommandName(step.command) + "  " + step.argument + "  " + report.result);
    // Comes after the step's own log line, since Finish writes the log to its file.
    if (step.command == BatchCommand::End) Finish();
    return report;
}

// Asking has an effect: when a stop is wanted, the answer true also records that the running
// command was cut short, and Step then rolls it back and ends the run. So ask only where the work
// really breaks off on true.
bool BatchRun::BreaksForStop() {
    if (!stop_) return false;
    stopReached_ = true;
    return true;
}

// The command at the index is the one that the stop cut short, or that would have run next; the result says which.
// The log says so before it ends.
StepReport BatchRun::Stopped(int index, Msg result) {
    StepReport stopped{index, commands_.at(index), StepOutcome::Stopped, GetMsg(result)};
    Log(BatchCommandName(stopped.step.command) + "  " + stopped.step.argument + "  " + stopped.result);
    if (drawing_ && drawing_ != startDrawing_) Close();
    Finish();
    return stopped;
}

std::string BatchRun::Run(const BatchStep& step) {
    // Close and End come before the checks, so that they work after a failure and without a
    // drawing.
    if (step.command == BatchCommand::Close) return Close();
    if (step.command == BatchCommand::End) return {};
    // After a failure everything else is skipped, an Open too, until a Close clears the mark.
    if (drawing_ && failedDrawing_) return GetMsg(msg::StepSkipped);
    // Past this check, a command that is not in WithoutDrawing may use drawing_ without testing
    // it.
    if (!drawing_ && !NeedsNoDrawing(step.command)) {
        return GetMsg(step.command == BatchCommand::Plot ? msg::NothingToPlot : msg::NeedsADrawing);
    }
    const std::string& argument = step.argument;
    switch (step.command) {
    case BatchCommand::Open:
    case BatchCommand::OpenFromProject: {
        std::string failure = Open(argument);
        // Set after the call, because Open clears the suffix.
        if (failure.empty() && step.command == BatchCommand::OpenFromProject) suffix_ = GetMsg(msg::CurrentViewSuffix);
        return failure;
    }
    case BatchCommand::Prepare: return Prepare();
    case BatchCommand::CurrentView:
        drawing_->Vars().plot.layoutMode = false;
        suffix_ = GetMsg(msg::CurrentViewSuffix);
        return {};
    case BatchCommand::Sheet:
        for (int sheet = 0; sheet < SheetCount; ++sheet) {
            // Case and surrounding blanks do not count. Of two sheets with the same name, the one
            // with the lower number is taken.
            if (!EqualNoCase(Trim(GetSheetName(*drawing_, sheet)), Trim(argument))) continue;
            drawing_->Vars().plot.currentSheet = sheet;
            drawing_->Vars().plot.layoutMode = true;
            suffix_ = GetMsg(msg::SheetSuffix) + argument;
            return {};
        }
        return GetMsg(msg::NoSuchSheet) + argument + GetMsg(msg::NoSuchViewEnd);
    case BatchCommand::ViewByName:
    case BatchCommand::ViewByNumber: {
        TDrawingVars& vars = drawing_->Vars();
        // Commands number the views from 1, the array from 0, so "3" means quick.at(2). A text
        // without a number gives 0, which fits no view, as k + 1 is at least 1.
        const int number = step.command == BatchCommand::ViewByNumber ? BatchNumber(argument) : 0;
        for (int k = 0; k < QuickViewCount; ++k) {
            const QuickView& quick = vars.views.quick.at(k);
            const bool match = step.command == BatchCommand::ViewByNumber
                                   ? number == k + 1
                                   : EqualNoCase(Trim(quick.name), Trim(argument));
            // An entry with a scale index below 1 is passed over even when its name or number
            // fits. By name, the search then goes on to a later entry of the same name.
            if (!match || quick.scaleIndex < 1) continue;
            vars.plot.layoutMode = false;
            SetViewProjection(*drawing_, ProjectionKind::Plan, Redraw::No);
            vars.view.originX = quick.originX;
            vars.view.originY = quick.originY;
            vars.plot.scaleIndex = quick.scaleIndex;
            // Finish puts the start drawing's view back only when this is set; the plot and
            // display settings go back in any case.
            viewsChanged_ = true;
            suffix_ = GetMsg(msg::NumberedViewSuffix) + argument;
            return {};
        }
        if (step.command == BatchCommand::ViewByNumber) return GetMsg(msg::NoSuchNumberedView) + argument + ".";
        return GetMsg(msg::NoSuchNamedView) + argument + GetMsg(msg::NoSuchViewEnd);
    }
    case BatchCommand::View3dByName: return ShowSavedView(argument);
    case BatchCommand::Plot: return Plot();
    case BatchCommand::SetPlotToFile: output_ = BatchOutput::PlainPltFile; return {};
    case BatchCommand::SetPlotToPltFile: output_ = BatchOutput::PltFile; return {};
    case BatchCommand::SetPlotToPdfFile: output_ = BatchOutput::PdfFile; return {};
    case BatchCommand::SetPenWidth: drawing_->Vars().plot.penWidth = BatchNumber(argument); return {};
    case BatchCommand::SetOutputFolder:
        folder_ = WithSlashes(ToUtf8(argument));
        if (!FolderExists(folder_) && !ForceDirs(folder_)) {
            // Forgotten again, so that GetOutputFolder falls back on the folder of the options or
            // the standard one.
            folder_.clear();
            return GetMsg(msg::BatchFolderNotMade) + argument;
        }
        return {};
    case BatchCommand::LoadPenTable: {
        FilePath name = WithSlashes(ToUtf8(argument));
        if (!name.has_extension()) name += GetMsg(msg::PenTableExtension);
        // The name as given comes first, then its last part in the support folder: "pens/fine.x"
        // is looked for there as "fine.x".
        for (const FilePath& candidate : {name, GetPathDir(PathEntry::Support) / name.filename()}) {
            if (!FileExists(candidate)) continue;
            SetDrawingPenTable(*drawing_, candidate);
            return {};
        }
        return GetMsg(msg::BatchPenTableNotFound) + argument;
    }
    case BatchCommand::GetViewsToPlot: ExpandStoredChoice(); return {};
    case BatchCommand::SetPrinter: return SetPrinter(argument);
    case BatchCommand::SetPrinterBin: return SetPrinterBin(argument);
    case BatchCommand::DateTimeStamp: return {};
    case BatchCommand::Pause:
        // An argument without a number means 0 seconds, so the next Step already reports the pause
        // as done.
        pause_ = Pause{next_ - 1, std::chrono::steady_clock::now() + std::chrono::seconds(BatchNumber(argument))};
        return {};
    // The lines are only gathered until EndDosCommands runs them as one script; a new beginning
    // drops those not yet run.
    case BatchCommand::BeginDosCommands: commandLines_.clear(); return {};
    case BatchCommand::DosCommand: commandLines_.push_back(argument); return {};
    case BatchCommand::EndDosCommands: return RunCommandLines();
    // On only for an argument that reads as 1; "0", "2", "yes" or nothing turn it off. The two
    // cases below read theirs in the same way.
    case BatchCommand::ShowLineWeight: drawing_->Vars().display.weights = BatchNumber(argument) == 1; return {};
    case BatchCommand::ShowHatch: drawing_->Vars().display.hatches = BatchNumber(argument) == 1; return {};
    case BatchCommand::SetOvershoot: drawing_->Vars().display.overshoot = BatchNumber(argument) == 1; return {};
    case BatchCommand::LayerFile: return LoadLayer(argument);
    case BatchCommand::KeyboardMacro:
        // Only the first character counts: "A", code 65, gives key 1065. The cast keeps a byte
        // above 127 from becoming negative and so falling below 1000. An empty argument takes the
        // macro away.
        keyMacro_ = argument.empty() ? Key::None : Key{FirstLetterMacroKey + static_cast<unsigned char>(argument[0])};
        return {};
    // Answered before the switch already; listed so that it names every command.
    case BatchCommand::Close:
    case BatchCommand::End: return {};
    }
    return {};
}

// The lines become a script that only its owner may read or run, which deletes itself at its end. The run does not
// wait for it.
std::string BatchRun::RunCommandLines() {
    // Takes the lines out, so that a second EndDosCommands with no new lines does nothing.
    std::vector<std::string> lines = std::exchange(commandLines_, {});
    if (lines.empty()) return {};
    const FilePath folder = GetPathDir(PathEntry::Temp, CreateFolder::Yes);
    FilePath script;
    for (int n = 0; script.empty() || std::filesystem::exists(script); ++n) {
        script = folder / fmt::format("BPL{}-{}.sh", std::chrono::steady_clock::now().time_since_epoch().count(), n);
    }
    std::ofstream file(script);
    std::filesystem::permissions(script, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    file << "#!/bin/sh\n";
    for (const std::string& line : lines) file << ToUtf8(line) << '\n';
    file << "rm -f '" << script.native() << "'\n";
    // Closed before the start, because the text may still be in the buffer; a write that fails
    // shows in the stream's state only once it is flushed.
    file.close();
    if (!file || !StartDetached(script, {})) return GetMsg(msg::CommandLinesNotRun);
    return {};
}

// Into a layer of its own, which every later plot of the drawing shows.
std::string BatchRun::LoadLayer(const std::string& file) {
    Result<TLayerRec, LayerError> layer = CreateLayer(*drawing_);
    if (!layer) return "Unknown Error loading layer file";
    StoreLayerNameAt(*drawing_, layer->addr, "BATCHPLT");
    const Override quiet(drawing_->Vars().layers.redrawOnSwitch, false);
    FilePath name = WithSlashes(ToUtf8(file));
    if (!name.has_extension()) name += GetMsg(msg::LayerFileExtension);
    switch (LoadLayerFile(*drawing_, name, layer->addr, {.redraw = false})) {
    // Only a layer that was read is remembered for the plots; the next Open forgets the list.
    case LayerReadOutcome::Read: loadedLayers_.push_back(layer->addr); return {};
    case LayerReadOutcome::NotFound: return "Layer File Not Found";
    case LayerReadOutcome::Unreadable: return "Layer File Invalid format";
    case LayerReadOutcome::Locked: return "Target Layer is Locked";
    case LayerReadOutcome::CopyFailed: return "Unknown Error loading layer file";
    }
    return "Unknown Error loading layer file";  // a value that is none of them
}

std::string BatchRun::Open(const std::string& file) {
    // The run holds one drawing at a time, so an Open with no Close before it closes the old one,
    // even the drawing that was open at the start.
    if (drawing_) Close();
    const auto& open = TheBatchDocuments().open;
    using Opened = BatchDocuments::Opened;
    const Result<Opened> opened = open ? open(WithSlashes(ToUtf8(file)), options_.ignoreBusy)
                                       : Result<Opened>(Error{GetMsg(msg::BatchCommandNotAvailable)});
    // An opener that succeeds without giving a drawing counts as a failure too, with no reason
    // added. As drawing_ stays null, commands that need a drawing then fail with a message of
    // their own until another Open succeeds.
    if (!opened || !opened->drawing) {
        ++openFailures_;
        return GetMsg(msg::OpenFailed) + (opened ? std::string() : opened.error().text);
    }
    drawing_ = opened->drawing;
    for (const std::string& warning : opened->warnings) opening_ += (opening_.empty() ? "" : " ") + warning;
    failedDrawing_ = false;
    // What was chosen for the last drawing does not carry over: a printer, bin, macro, output or
    // folder holds only until the next Open, and its command must stand after the Open that it is
    // meant for.
    printer_.reset();
    bin_.reset();
    keyMacro_ = Key::None;
    loadedLayers_.clear();
    output_ = options_.output;
    suffix_.clear();
    folder_.clear();
    return {};
}

// The log goes here too, into the folder that is in force when the run ends.
FilePath BatchRun::GetOutputFolder() const {
    if (!folder_.empty()) return folder_;
    if (!options_.outputFolder.empty()) return options_.outputFolder;
    return GetPathDir(PathEntry::PlotFiles, CreateFolder::Yes);
}

// Plain plot files go by the drawing's name alone, and so do plots whose suffix is blank.
// Otherwise a suffix_ of "Plans 1/50 " becomes "-Plans 1-50".
std::string BatchRun::GetOutputNameSuffix() const {
    if (output_ == BatchOutput::PlainPltFile || Trim(suffix_).empty()) return {};
    std::string suffix(Trim("-" + suffix_));
    // A sheet may be named for its scale, as "Plans 1/50", which no file's name may hold.
    std::ranges::replace_if(
        suffix, [](char c) { return c == '/' || c == '\\'; }, '-');
    return suffix;
}

// The printer of that name, in any case, before one whose name goes on after it and a blank: "Laser" is "Laser 2"
// only where no printer is called "Laser".
std::string BatchRun::SetPrinter(const std::string& name) {
    const std::vector<std::string> printers = PrinterNames();
    const std::string wanted = UpperCase(Trim(name));
    auto found =
        std::ranges::find_if(printers, [&](const std::string& printer) { return UpperCase(Trim(printer)) == wanted; });
    if (found == printers.end()) {
        // The blank added on both sides makes whole words match: "LASER 2 " starts with "LASER "
        // but not with "LAS ". The first such printer in the list is taken.
        found = std::ranges::find_if(
            printers, [&](const std::string& printer) { return (UpperCase(printer) + " ").starts_with(wanted + " "); });
    }
    if (found == printers.end()) return GetMsg(msg::BatchPrinterNotFound) + name;
    printer_ = Printer{static_cast<int>(found - printers.begin()), *found};
    return {};
}

// Among the input slots of the printer that SetPrinter chose, or else of the drawing's, by name in any case.
std::string BatchRun::SetPrinterBin(const std::string& name) {
    // Cleared first, so that a name that is not found leaves no earlier bin in force.
    bin_.reset();
    // The printer in force at this moment decides, so the command must stand after the SetPrinter
    // whose slots it names.
    const std::string printer =
        printer_ ? printer_->name : LoadDrawingPrinterSettings(*drawing_, SetupPurpose::Plot).printer.name;
    const std::optional<PrinterInfo> info = LookUpPrinter(printer);
    const std::vector<PaperBin> bins = info ? info->bins : std::vector<PaperBin>{};
    const auto found =
        std::ranges::find_if(bins, [&](const PaperBin& bin) { return EqualNoCase(Trim(bin.name), Trim(name)); });
    if (found == bins.end()) return GetMsg(msg::BatchBinNotFound) + name;
    bin_ = *found;
    return {};
}

std::string BatchRun::BinName() const { return bin_ ? bin_->name : std::string(); }

// The stem and the extension, or with "-2", "-3" and on after the stem where an earlier plot of this run wrote that
// name. A name once written stays taken, so the next plot of the same name goes on from the number after the last one
// taken, rather than passing every one before it again: a batch of a few hundred plots of one view would.
FilePath BatchRun::OwnFile(const FilePath& stem, std::string_view extension) {
    constexpr int FirstNumber = 2;  // the plain name is the first
    FilePath plain = stem;
    // Appended, not set with replace_extension, which would take the end of a stem such as "Plans
    // 1.50" for an extension and cut it off.
    plain += extension;
    // A reference into the map, so the number reached is there at the next call. The first
    // "plan.PLT" leaves 2 behind; the second plot becomes "plan-2.PLT" and leaves 3. Had another
    // drawing of this run already written "plan-2.PLT", the loop would go on to "plan-3.PLT".
    int& number = nextNumbers_[plain];  // none for the plain name
    for (;;) {
        FilePath file = plain;
        if (number != 0) {
            file = stem;
            file += "-" + std::to_string(number) + std::string(extension);
        }
        number = number == 0 ? FirstNumber : number + 1;
        // The insertion is both test and claim: it fails for a name already taken. The set knows
        // the names of this run only, not what lies on the disk.
        if (written_.insert(file).second) return file;
    }
}

std::string BatchRun::PenTableName() const { return FromUtf8(penTable_.native()); }
std::string BatchRun::OutputFile() const { return FromUtf8(outputFile_.native()); }
void BatchRun::SetOutputFileName(const std::string& name) { lastFile_ = ToUtf8(name); }

// The plotter loads the drawing's printer and plot settings and checks them, as it does before a plot. A PDF needs no
// printer of the desktop.
std::string BatchRun::Prepare() {
    if (output_ == BatchOutput::PdfFile) return {};
    const Override preparing(preparing_, true);
    Batcher().SetBatch(this);
    const Finally alone([] { Batcher().SetBatch(nullptr); });
    // Emptied first, so that an old message cannot pass for the reason of a new failure.
    driverMessage_.clear();
    if (PreparePlotterForDriver(*drawing_)) return {};
    driverFailed_ = true;
    return driverMessage_;
}

std::string BatchRun::ShowSavedView(const std::string& name) {
    const std::optional<SavedViewRec> view = FindSavedViewTrimmed(*drawing_, name);
    if (!view) return GetMsg(msg::NoSavedViewNamed) + name + GetMsg(msg::NoSuchViewEnd);
    // Tested before anything is applied, so that a view that cannot be shown leaves the drawing as
    // it was.
    if (!ProjectionSlot(view->kind)) return GetMsg(msg::SavedViewNotShown) + name + GetMsg(msg::SavedViewNotShownEnd);
    ApplySavedView(*view, WithPlotScale::Yes);
    ViewRestoreLayers(*view);
    drawing_->Vars().plot.layoutMode = false;
    viewsChanged_ = true;
    suffix_ = GetMsg(msg::ViewSuffix) + name;
    return {};
}

std::string BatchRun::Plot() {
    // Cleared first, so that a plot sent to a printer is not reported with the file of the plot
    // before it.
    lastFile_.clear();
    // Played before every plot, until a KeyboardMacro without an argument or the next Open clears
    // it.
    if (keyMacro_ != Key::None) PlayKeyMacro();
    for (const lgl_addr layer : loadedLayers_) {
        // Read afresh for each plot, since a command after the loading may have switched the layer
        // off.
        TLayerRec record = GetLayerChecked(*drawing_, layer);
        if (record.on) continue;
        record.on = true;
        DbPutLayer(record);
    }
    // Still without an extension: a drawing with the stem "house" and the suffix "-A" give
    // "house-A" in the output folder. OwnFile adds the rest.
    const FilePath named = GetOutputFolder() / (drawing_->Path().stem().native() + ToUtf8(GetOutputNameSuffix()));
    // Holds until this method returns; a count of 0 or less in the options still makes one copy.
    const Override copies(PlotCopies(), std::max(1, options_.copies));
    switch (output_) {
    case BatchOutput::PdfFile: {
        // The name counts as taken from here on, even when the writing fails.
        const FilePath file = OwnFile(named, "." + GetMsg(msg::PdfExtension));
        if (const Result<> written = PlotToPdf(*drawing_, file, Framing::ToScale, LayeringOf(options_.pdfGroups));
            !written) {
            return written.error().text;
        }
        lastFile_ = file;
        ++plotsDone_;
        return {};
    }
    case BatchOutput::Printer:
    case BatchOutput::PltFile:
    case BatchOutput::PlainPltFile: {
        PrintSetupType setup = LoadDrawingPrinterSettings(*drawing_, SetupPurpose::Plot);
        // Changes only this local setup; the printer stored with the drawing stays as it is.
        if (printer_ && setup.printer.name != printer_->name) setup.printer = PaperOn(printer_->name, setup.printer);
        Result<PrintJob> job = RunPlot(AllLayersOn(*drawing_), setup);
        if (!job) return job.error().text;
        // An interrupted job comes back as a value, not as an error, and needs its own test. If
        // BreaksForStop recorded the interruption, Step passes over this text and reports the
        // stop.
        if (job->interrupted) return GetMsg(msg::PlotInterrupted);
        job->ticket.bin = bin_;
        if (output_ == BatchOutput::Printer && !job->WritesPdf()) {
            if (const Result<> printed = EndPrintJob(*job); !printed) return printed.error().text;
            ++plotsDone_;
            return {};
        }
        // A plot file holds what the printer would have been sent; the PDF printer sends it a PDF.
        const FilePath file = OwnFile(
            named, output_ == BatchOutput::Printer ? "." + GetMsg(msg::PdfExtension) : std::string(PltExtension));
        job->ticket.outputFile = file.native();
        const Result<> written =
            job->WritesPdf() ? WritePDFFile(file, job->plot, LayeringOf(options_.pdfGroups)) : EndPrintJob(*job);
        if (!written) return written.error().text;
        lastFile_ = file;
        ++plotsDone_;
        return {};
    }
    }
    return {};
}

// The key goes to the drawing's command as the window's Alt and a letter would, which plays that letter's key macro.
void BatchRun::PlayKeyMacro() {
    if (FindCurrentDrawing() != drawing_) ActivateDrawing(drawing_);
    SendMenuKey(keyMacro_);
}

std::string BatchRun::Close() {
    if (!drawing_) return {};
    // drawing_ is null before the close function runs, so whatever that function sets off does not
    // find the drawing in this run any more.
    Drawing& closing = *std::exchange(drawing_, nullptr);
    failedDrawing_ = false;
    // Once the start drawing is closed, nothing is left to put back. Finish goes by start_, and
    // with it still set would reach through a null startDrawing_.
    if (&closing == startDrawing_) {
        startDrawing_ = nullptr;
        start_.reset();
    }
    if (const auto& close = TheBatchDocuments().close) close(closing);
    return {};
}

// Puts the stored targets right after the running command, each with a Plot behind it: A and B
// become A, Plot, B, Plot. The planned count rises by 2, since the constructor could count only
// the Plot steps in the list at that time. Without targets the list stays as it is.
void BatchRun::ExpandStoredChoice() {
    BatchCommandList inserted;
    for (const BatchStep& target : StoredPlotTargets(*drawing_)) {
        inserted.push_back(target);
        inserted.push_back({BatchCommand::Plot, {}});
        ++plotsPlanned_;
    }
    commands_.insert(commands_.begin() + next_, inserted.begin(), inserted.end());
}

std::string BatchRun::StatusLine() const {
    std::string line =
        fmt::format("{}{}{}{}", plotsDone_, GetMsg(msg::PlotsDone), plotsPlanned_, GetMsg(msg::PlotsPlannedEnd));
    if (openFailures_ > 0) line += fmt::format(" {}{}", openFailures_, GetMsg(msg::OpensFailed));
    return line;
}

// Only gathers the text in memory; Finish writes it, so a line must be logged before then to reach
// the file.
void BatchRun::Log(std::string_view line) {
    logText_ += line;
    logText_ += "\r\n";
}

void BatchRun::Finish() {
    // Later calls do nothing, so the settings are put back and the log is written once.
    if (std::exchange(ended_, true)) return;
    if (start_) {
        TDrawingVars& vars = startDrawing_->Vars();
        vars.plot = start_->plot;
        vars.display = start_->display;
        // Leaves out the plot scale, which has just come back with the plot settings.
        if (viewsChanged_) ApplySavedView(start_->view, WithPlotScale::No);
        start_.reset();
    }
    Log("");
    Log(StatusLine());
    Log("");
    Log(GetMsg(msg::BatchLogEnded) + " " + Now());
    Log("");
    if (!options_.log) return;
    const FilePath file = GetOutputFolder() / GetMsg(msg::BatchLogFile);
    const Result<std::string> before = ReadFile(file);
    // The log grows from run to run: the old text is written again with this run's after it. Where
    // there is none yet, the title comes first.
    const std::string start = before && !before->empty() ? *before : GetMsg(msg::BatchLogTitle) + "\r\n";
    (void)WriteFile(file, start + logText_);
}

}  // namespace zk
