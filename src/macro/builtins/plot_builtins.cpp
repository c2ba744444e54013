/*
 * Plots on behalf of a macro. The short built-ins choose the sheet, the pen table and the printer,
 * and keep their choices in the session that MacroPlot() returns or in the current drawing. Two
 * services run the plotter itself: plot_open sets it up and leaves the session open, and plot_mode
 * needs that open session, makes one plot and closes it. Both hand control to the plotter state
 * and go on in a callback when it is done. A failed choice, opening or plot does not stop the
 * macro, which gets false and, from the printer and plotter calls, an error text.
 */
#include "macro/builtins/plot_builtins.h"

#include <filesystem>
#include <optional>
#include <string>

#include "base/scoped.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"
#include "macro/service/macro_service.h"
#include "plot/layout/sheets.h"
#include "plot/macro_plot.h"
#include "plot/pens/drawing_pens.h"
#include "plot/setup/drawing_setup.h"

namespace zk {
namespace {

using M = MacroMachine;

constexpr std::string_view MacroSettings = "ZKAL";
constexpr std::string_view SavePrinterInfo = "SavePrinterInfo";

// A string argument whose bounds are taken and not used: the text is as long as it says.
std::string PopText(M& m) { return m.Memory().MacroGetStr(PopStringArgument(m).address); }

// Sheets count from 0 here and from 1 in a macro, so callers subtract 1 first: a macro's 0 becomes
// -1 and is refused.
bool IsSheet(int sheet) { return sheet >= 0 && sheet < SheetCount; }

void PlotSheets(bool on) { CurrentDrawing().Vars().plot.layoutMode = on; }

// Choosing a sheet also turns sheet plotting on, so the choice takes effect even after it was
// switched off.
void MakeSheetCurrent(int sheet) {
    CurrentDrawing().Vars().plot.currentSheet = sheet;
    PlotSheets(true);
}

// Compares without regard to case or to blanks around the given name. The first match wins, and
// without one the current sheet stays as it was.
void SheetByName(M& m) {
    const std::string name(Trim(PopText(m)));
    for (int sheet = 0; sheet < SheetCount; ++sheet) {
        if (EqualNoCase(GetSheetName(CurrentDrawing(), sheet), name)) {
            MakeSheetCurrent(sheet);
            m.Stack().PushBool(true);
            return;
        }
    }
    m.Stack().PushBool(false);
}

void SheetByNumber(M& m) {
    const int sheet = m.Stack().PopInt() - 1;
    if (IsSheet(sheet)) MakeSheetCurrent(sheet);
    m.Stack().PushBool(IsSheet(sheet));
}

void SheetName(M& m) {
    const StringArgument dest = PopStringArgument(m);
    const int sheet = m.Stack().PopInt() - 1;
    // For a number out of range the variable is left untouched, and only the false pushed below
    // tells the macro.
    if (IsSheet(sheet)) WriteString(m, dest, GetSheetName(CurrentDrawing(), sheet));
    m.Stack().PushBool(IsSheet(sheet));
}

void ChoosePenTable(M& m) {
    TMacroPlot& session = MacroPlot();
    // Cleared first, so a name that is not found leaves no table chosen rather than the previous
    // one.
    session.penTable.clear();
    const FilePath given = WithSlashes(FilePath(ToUtf8(PopText(m))));
    // The name as given goes before the same name in the support folder. An absolute path gives
    // the same file both times, since joining it to a folder drops the folder.
    for (const FilePath& candidate : {ResolveName(given), ResolveName(GetPathDir(PathEntry::Support) / given)}) {
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code error;
        if (!given.empty() && std::filesystem::is_regular_file(candidate, error)) {
            session.penTable = candidate.string();
            break;
        }
    }
    m.Stack().PushBool(!session.penTable.empty());
}

// The first printer whose name begins with the word or words given.
std::optional<int> FindPrinter(std::string_view name) {
    // The blank at the end makes the match stop at a word's end: "north" finds "North Hall" but
    // not "Northern".
    const std::string wanted = UpperCase(TrimRight(name)) + " ";
    const std::vector<std::string> names = PrinterNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The name gets a blank too, so that a printer given by its full name matches.
        if ((UpperCase(names[i]) + " ").starts_with(wanted)) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The print setup of the drawing takes the printer, with its first paper, as the print setup dialog would.
void ApplyPrinter(const std::string& name) {
    Drawing& drawing = CurrentDrawing();
    PrintSetupType setup = LoadDrawingPrinterSettings(drawing, SetupPurpose::PrintSetup);
    // The paper index goes back to 0 because the old one counted the papers of another printer.
    // Only the rotation is carried over; it is read before the assignment replaces the old values.
    setup.printer = {.name = name, .paperIndex = 0, .deviceRotated = setup.printer.deviceRotated};
    (void)CommitPrintSetup(drawing, setup);
}

void ChoosePrinter(M& m) {
    const StringArgument result = PopStringArgument(m);
    const std::string name = PopText(m);
    TMacroPlot& session = MacroPlot();
    std::string error;
    // While the session is open the printer cannot change: the macro gets the error text and
    // false, and the session keeps the printer it had.
    if (session.open) {
        error = GetMsg(msg::MacroPlotError) + GetMsg(msg::MacroPlotPrinterFixed);
    } else if (const std::optional<int> index = FindPrinter(name)) {
        session.printerIndex = *index;
        session.printerName = PrinterNames()[static_cast<std::size_t>(*index)];
        ApplyPrinter(session.printerName);
    } else {
        error = GetMsg(msg::MacroPlotPrinterMissing) + name + GetMsg(msg::MacroPlotPrinterMissingEnd);
    }
    // Written on success as well, so the macro's variable does not keep an older error.
    WriteString(m, result, error);
    m.Stack().PushBool(error.empty());
}

// An array of 50 strings of 80 characters, each with its length byte.
constexpr std::size_t ListedPrinters = 50;
constexpr std::size_t PrinterNameLength = 80;
// 81 bytes an entry, so the third name starts 162 bytes after the first.
constexpr MacroAddr PrinterNameStride = PrinterNameLength + 1;

void ListPrinters(M& m) {
    const MacroAddr count = m.Stack().PopAddr();
    const MacroAddr list = m.Stack().PopAddr();
    const std::vector<std::string> names = PrinterNames();
    // The count written below is of the names stored, not of the printers installed: with 60
    // printers the macro gets 50.
    const std::size_t listed = std::min(names.size(), ListedPrinters);
    for (std::size_t i = 0; i < listed; ++i) {
        // Cut to 80 characters so that a long name cannot run into the next entry.
        m.Memory().PutStr(list + static_cast<MacroAddr>(i) * PrinterNameStride,
                          std::string_view(names[i]).substr(0, PrinterNameLength));
    }
    m.Memory().PutInt(count, static_cast<std::int16_t>(listed));
}

// The session runs the plotter for the macro while this lives; a macro that stops meanwhile ends it too.
class DrivingThePlotter : Pinned {
public:
    // The batcher gets a pointer to the shared session, not a session of its own. Two of these
    // objects must not overlap, because the end of either one clears both settings.
    DrivingThePlotter() {
        MacroPlot().active = true;
        Batcher().SetMacro(&MacroPlot());
    }
    ~DrivingThePlotter() {
        MacroPlot().active = false;
        Batcher().SetMacro(nullptr);
    }
};

// Output kinds of plot_open; any other plots directly.
constexpr int PreviewOutput = 1;
constexpr int FileOutput = 2;

// 2035, plot_open: sets the plotter up twice, the second time with the paper that the macro asked for, and gives the
// size of the sheet. True when the session is open.
class PlotOpenState final : public MacroService {
    Next Start(MacroCall& call) override {
        TMacroPlot& session = MacroPlot();
        // Must come before the arguments are taken, as the lines below store some of them in the
        // session.
        session.Reset(CurrentDrawing());
        session.settingUp = true;
        result_ = call.String();
        const std::string output = call.GetStr(call.String());
        const int kind = call.Int();
        // Skipping this read would shift every argument after it by one place.
        call.Int();  // taken, and not used
        // The two variables serve both ways: they bring the paper size the macro wants, and Finish
        // writes the sheet's real size into them. Hence the addresses are kept as well as the
        // values.
        first_ = call.Var();
        second_ = call.Var();
        firstSize_ = call.GetReal(first_);
        secondSize_ = call.GetReal(second_);
        paperCode_ = call.Int();
        session.penWidth = call.Int();
        TakeOutputFile(output);
        session.preview = kind == PreviewOutput;
        // File output needs a stored file name as well as the kind.
        session.toFile = kind == FileOutput && !session.outputFile.empty();
        return RunPlotter([this] { return AfterFirstSetup(); });
    }

    // A bare file name is taken without touching the disk, while "out/a/plot.plt" first has the
    // folders out and out/a made.
    void TakeOutputFile(const std::string& output) {
        if (output.empty()) return;
        const FilePath file = WithSlashes(FilePath(ToUtf8(output)));
        const FilePath folder = file.parent_path();
        std::error_code error;
        // The result is not looked at, because a folder that exists already is no failure; the
        // is_directory test below decides.
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        if (folder.empty() || std::filesystem::is_directory(folder, error)) {
            MacroPlot().outputFile = file.string();
        } else {
            MacroPlot().errorText = GetMsg(msg::MacroPlotFolderRefused) + FromUtf8(folder.native());
        }
    }

    template <class Then>
    Next RunPlotter(Then then) {
        // Kept in a member, since this function returns long before the plotter is done.
        driving_.emplace();
        return Ask(StateId::Plotter, [this, then]() -> std::optional<Next> {
            // Released before then() runs, because then() may start the plotter again with a new
            // guard or finish the call.
            driving_.reset();
            return then();
        });
    }

    Next AfterFirstSetup() {
        TMacroPlot& session = MacroPlot();
        session.open = session.errorText.empty();
        // MatchPaper can close the session again, which is why open is tested a second time below.
        if (session.open) MatchPaper();
        if (!session.open) return Finish();
        session.settingUp = true;
        return RunPlotter([this] {
            TMacroPlot& plot = MacroPlot();
            plot.open = plot.errorText.empty();
            if (plot.open) {
                Drawing& drawing = CurrentDrawing();
                // Measured only after the second set-up, when the paper chosen by MatchPaper is in
                // force.
                sheet_ = GetSheetSize(drawing.Vars().plot, LoadDrawingPrinterSettings(drawing, SetupPurpose::Plot));
            }
            return Finish();
        });
    }

    // Finds the printer's paper for the macro's code or sizes and puts it into the drawing's print
    // setup. Without a printer or a fitting paper it closes the session and leaves an error text.
    void MatchPaper() {
        TMacroPlot& session = MacroPlot();
        Drawing& drawing = CurrentDrawing();
        PrintSetupType setup = LoadDrawingPrinterSettings(drawing, SetupPurpose::Plot);
        const std::optional<PrinterInfo> printer = LookUpPrinter(setup.Output().name);
        if (printer && Read_Ini_Bool(MacroSettings, SavePrinterInfo, true)) WritePrinterInfo(*printer);
        const std::optional<PaperMatch> match =
            printer ? MatchMacroPaper(*printer, paperCode_, firstSize_, secondSize_) : std::nullopt;
        if (!match) {
            session.open = false;
            session.errorText = GetMsg(msg::MacroPlotPaperUnsupported);
            return;
        }
        session.paperCode = match->paperCode;
        session.customSize1 = match->customSize1;
        session.customSize2 = match->customSize2;
        // Code 0 leaves the drawing's print setup alone, and the session stays open.
        if (match->paperCode == 0) return;
        // The set-up that follows takes the paper, as the print setup does from the session.
        if (session.CustomPaper()) {
            // A custom paper gets the index after the last listed one: with 6 papers, 0 to 5, it
            // is 6. The printer is certainly there, since no match exists without it. The two
            // sizes go in swapped, the second first.
            setup.printer.paperIndex = static_cast<int>(printer->papers.size());
            setup.customPaper = {static_cast<double>(match->customSize2), static_cast<double>(match->customSize1)};
        } else {
            // Codes count from 1 and indexes from 0, so code 3 is index 2.
            setup.printer.paperIndex = match->paperCode - 1;
        }
        (void)CommitPrintSetup(drawing, setup);
    }

    Next Finish() {
        TMacroPlot& session = MacroPlot();
        session.settingUp = false;
        // If the macro ended while the plotter ran, nobody is left to take results, so neither its
        // memory nor its stack is touched.
        if (MacroGone()) {
            return Next::Return();
        }
        MacroCall call = Call();
        // When opening failed, the two variables keep the sizes the macro put in.
        if (session.open) {
            call.PutReal(first_, sheet_.length);
            call.PutReal(second_, sheet_.width);
        }
        call.PutStr(result_, session.errorText);
        call.PushBool(session.open);
        return Next::Return();
    }

    std::optional<DrivingThePlotter> driving_;
    MacroAddr result_ = 0;
    MacroAddr first_ = 0;
    MacroAddr second_ = 0;
    double firstSize_ = 0;
    double secondSize_ = 0;
    int paperCode_ = 0;
    SheetSize sheet_;
};

// Widths below this leave the rectangles as the macro gave them, whatever their aspect.
constexpr double AspectMinimumWidth = 0.1;
// Guards the division by a2 below and leaves flat rectangles as they are.
constexpr double AspectMinimumRatio = 1e-10;

// The first rectangle takes the aspect of the second, by its width where the second is the higher one.
void KeepAspect(TMacroPlot& session) {
    const Point plot = session.plotCorner2 - session.plotCorner1;
    const Point target = session.targetCorner2 - session.targetCorner1;
    if (std::abs(plot.x) < AspectMinimumWidth || std::abs(target.x) < AspectMinimumWidth) return;
    const double a1 = std::abs(plot.y / plot.x);
    const double a2 = std::abs(target.y / target.x);
    if (a1 < AspectMinimumRatio || a2 < AspectMinimumRatio) return;
    // With corners in rising order the rectangle only shrinks. One 4 wide and 2 high against a
    // square target gets the width 2 / 1 = 2; against a target 4 wide and 1 high it gets the
    // height 4 x 0.25 = 1.
    if (a2 > a1) {
        session.plotCorner2.x = session.plotCorner1.x + plot.y / a2;
    } else {
        session.plotCorner2.y = session.plotCorner1.y + plot.x * a2;
    }
}

// 2036, plot_mode: one plot of the session, which closes it. True when it went without an error.
class PlotModeState final : public MacroService {
    // Takes all its arguments before it looks at whether the session is open, so a refusal leaves
    // the stack in order and Finish knows where to write the error.
    Next Start(MacroCall& call) override {
        TMacroPlot& session = MacroPlot();
        result_ = call.String();
        const bool keepAspect = call.Bool();
        session.rotationAngle = call.Real();
        session.rotationCentre = MacroGetPnt(call.Memory(), call.Var());
        session.targetCorner2 = MacroGetPnt(call.Memory(), call.Var());
        session.targetCorner1 = MacroGetPnt(call.Memory(), call.Var());
        session.plotCorner2 = MacroGetPnt(call.Memory(), call.Var());
        session.plotCorner1 = MacroGetPnt(call.Memory(), call.Var());
        if (keepAspect) KeepAspect(session);
        // Usable rectangles switch sheet plotting off, so the plot follows them and not a sheet.
        if (session.HasUsableRectangles()) PlotSheets(false);
        mode_ = call.Var();
        // A mode that cannot be read leaves the session's earlier one in place.
        if (auto mode = MacroGetMode(call.Memory(), mode_, CurrentDrawing())) session.mode = std::move(*mode);
        if (!session.open) {
            session.errorText = GetMsg(msg::MacroPlotError) + GetMsg(msg::MacroPlotNotOpen);
            return Finish();
        }
        // Finish takes an empty text for success, so an error from before must not remain.
        session.errorText.clear();
        session.settingUp = false;
        // This and the next two are members because the plotter works after Start has returned;
        // the callback releases them when it is done.
        penWidth_.emplace(CurrentDrawing().Vars().plot.penWidth, session.penWidth);
        penTable_.emplace(CurrentDrawing(), session.penTable);
        driving_.emplace();
        return Ask(StateId::Plotter, [this]() -> std::optional<Next> {
            driving_.reset();
            penWidth_.reset();
            penTable_.reset();
            // Closed whether or not the plot succeeded: another plot_mode needs another plot_open,
            // or it gets the error above.
            MacroPlot().open = false;
            return Finish();
        });
    }

    Next Finish() {
        TMacroPlot& session = MacroPlot();
        if (MacroGone()) {
            return Next::Return();
        }
        MacroCall call = Call();
        call.PutStr(result_, session.errorText);
        // Written back to the address it was read from, so the macro sees the mode as the session
        // now has it.
        if (session.mode) MacroPutMode(call.Memory(), mode_, *session.mode);
        call.PushBool(session.errorText.empty());
        return Next::Return();
    }

    // The drawing plots with the session's pen table, where it chose one, and has its own back afterwards.
    class PenTableFor : ::zk::Pinned {
    public:
        // The old table is saved in the initialiser list, before the body replaces it. An empty
        // name changes nothing.
        PenTableFor(Drawing& drawing, const std::string& table)
            : drawing_(drawing), saved_(GetDrawingPenTable(drawing)), changed_(!table.empty()) {
            if (changed_) SetDrawingPenTable(drawing, FilePath(table));
        }
        ~PenTableFor() {
            // Only a table set here is put back.
            if (changed_) SetDrawingPenTable(drawing_, saved_);
        }

    private:
        // A reference, so the drawing has to outlive the plot.
        Drawing& drawing_;
        FilePath saved_;
        bool changed_;
    };

    std::optional<Override<int>> penWidth_;
    std::optional<PenTableFor> penTable_;
    std::optional<DrivingThePlotter> driving_;
    MacroAddr result_ = 0;
    MacroAddr mode_ = 0;
};

constexpr OpTable E223 = OpTable::Escape223;

// Operation 132 takes the opposite of what it sets: true turns sheet plotting off. Operation 135
// closes the session without a plot.
constexpr BuiltinOp Ops[] = {
    {E223, 129, SheetByName},
    {E223, 130, SheetByNumber},
    {E223, 131, SheetName},
    {E223, 132, [](M& m) { PlotSheets(!m.Stack().PopBool()); }},
    {E223, 135, [](M&) { MacroPlot().open = false; }},
    {E223, 136, ChoosePenTable},
    {E223, 137, ChoosePrinter},
    {E223, 138, ListPrinters},
};

}  // namespace

// The span stays valid for the whole run, because Ops is a constant at namespace scope.
std::span<const BuiltinOp> MacroPlotOps() { return Ops; }

// plot_open and plot_mode are missing from Ops because they have to wait for the plotter; they are
// machine states, found by these ids.
void RegisterMacroPlotStates() {
    RegisterState<PlotOpenState>(StateId::MacroPlotOpen);
    RegisterState<PlotModeState>(StateId::MacroPlotMode);
}

}  // namespace zk
