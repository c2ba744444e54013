// The plotter menu: the user's door to plotting. From here the drawing is plotted, to paper or a file, at a scale, on a
// printer and paper that the print setup chose, with the sheet placed where the user wants it.
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "display/busy_cursor.h"
#include "display/regenerate.h"
#include "edit2d/messages.h"
#include "engine/command_flags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_scale.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/status/status_line.h"
#include "engine/values/messages.h"
#include "kernel/model/xrefs/xref_upkeep.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/batcher.h"
#include "plot/menu/plot_frame.h"
#include "plot/menu/sheet_pages.h"
#include "plot/menu/states.h"
#include "plot/messages.h"
#include "plot/pens/drawing_pens.h"
#include "plot/plot_files.h"
#include "plot/plotting.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/settings_file.h"
#include "plot/ui/plot_dialogs.h"

namespace zk {
namespace {

constexpr std::string_view PreviewSection = "Plot Preview";
constexpr std::string_view PreviewKey = "DoPreview";
constexpr int PenWidthDigits = 2;

// A name that a key macro types, up to Shift+F10 or Enter. Without a folder, it lies in the given one.
std::optional<FilePath> NameFromKeyMacro(PathEntry folder) {
    // With no macro typing, the caller gets nothing and opens its dialog instead. The check comes
    // first because the loop below also ends on an empty buffer, and the two cases would then look
    // alike.
    if (!KeyBufferHasKeys()) return std::nullopt;
    std::string name;
    while (KeyBufferHasKeys()) {
        const Key key = KeyBufferPop();
        if (key == Key::ShiftF10 || key == Key::Enter) break;
        // Codes from 1 to 255 go into the name as one character each; a key with another code is
        // taken from the buffer and adds nothing.
        const int code = static_cast<int>(key);
        if (code > 0 && code < 256) name += static_cast<char>(code);
    }
    const FilePath path(name);
    // A typed "a/b" has a parent path and is used as it stands, while a bare "b" becomes folder/b.
    return path.has_parent_path() ? path : GetPathDir(folder) / path;
}

// Compares just the printer name, paper index, custom paper and layout rotation. EditPrintSetup
// uses it to decide whether a shown frame must be placed again, so a setup that differs in
// something else leaves the frame alone.
bool SameSheet(const PrintSetupType& a, const PrintSetupType& b) {
    return a.printer.name == b.printer.name && a.printer.paperIndex == b.printer.paperIndex &&
           a.customPaper == b.customPaper && a.layoutRotated == b.layoutRotated;
}

// Each Prompt draws one step from the members: the rotation centre if step_ says so, then pages_
// while the sheet pages are open, then the main page. A handler changes those members or returns
// the next question, and the following Prompt picks up from there. Finish puts back what the
// constructor saved.
class PlotterMenuState final : public Command {
public:
    // What the menu may change is saved here, before the first prompt, for Finish to restore.
    // drawing_ has to be declared before units_ and view_, which are read through it, since
    // members are initialised in the order of their declaration.
    PlotterMenuState()
        : drawing_(CurrentDrawing()),
          labels_(SaveLblState()),
          units_(drawing_.Vars().units.distance.unitSystem),
          inputFlag_(GetInputFlag()),
          view_(drawing_.Vars().view) {}

    ~PlotterMenuState() override { Finish(); }

private:
    enum class Step { Main, RotationCentre };

    Next Prompt() override {
        if (!entered_) {
            // Set before EnterMenu runs, so the preparation is tried once even if it fails. A
            // driver that wants the setup alone leaves as soon as that has succeeded, with nothing
            // plotted.
            entered_ = true;
            if (!EnterMenu()) return Next::Return();
            if (driven_ && Batcher().SetupOnly()) return Next::Return();
        }
        if (step_ == Step::RotationCentre) return AskRotationCentre();
        if (pages_.IsOpen()) return pages_.Prompt();
        return MainPage();
    }

    void Leave() override { Finish(); }

    // What the menu needs before it shows: a printer that is there, and the drawing's settings.
    bool EnterMenu() {
        WrtReport(msg::PreparingPlot);
        const BusyCursor busy;
        driven_ = Batcher().IsActive();
        preview_ = driven_ ? Batcher().Preview() : Read_Ini_Bool(PreviewSection, PreviewKey, true);
        if (!PrinterIsInstalled(driven_)) return false;

        const bool ready = driven_ ? PreparePlotterForDriver(drawing_)
                                   : PreparePlotter(drawing_, [this] { return RunPrintSetupDialog(drawing_); });
        if (!ready) return false;
        // Comes after the steps that can fail, so a menu that never shows does not get this far.
        // Finish does not undo it: the object lasts until the command itself is destroyed.
        if (!driven_) xrefLayers_.emplace(drawing_, Scan::LayersOn);
        return true;
    }

    Next MainPage() {
        ShowFrame();
        if (driven_) {
            // A driven run passes here twice. The first time the flag is false and PlotNow makes
            // the job; PlotNow ends in Prompt, which comes back here, finds the flag true and
            // leaves. Without the flag it would plot without end.
            if (std::exchange(autoKeySent_, true)) return Next::Return();
            return PlotNow(Batcher().WantsFile() ? JobOutput::File : JobOutput::Paper,
                           Batcher().Entities().value_or(AllLayersOn(drawing_)));
        }
        if (!std::exchange(jobEnded_, false)) ShowPlottingToMessage(PrintSetupOf(drawing_));
        return AskPoint(MainKeys(), msg::PlotterPrompt, [](Point) {});
    }

    Menu MainKeys() {
        PlotVars& plot = drawing_.Vars().plot;
        return Menu(lbl::Plotter)
            .Act(Key::F1, lbl::Plot, [this] { return PlotNow(JobOutput::Paper, AllLayersOn(drawing_)); })
            .Act(Key::F3, lbl::PlotToFile, [this] { return PlotNow(JobOutput::File, AllLayersOn(drawing_)); })
            .Act(Key::F4, lbl::PlotScale, [this] { return ChooseScale(); })
            .Act(Key::F5, lbl::PensByScale, [this] { RunPenTableScalesDialog(drawing_, ScaleMode::Scales); })
            .Act(Key::F6, lbl::PenTable, [this] { ChoosePenTable(); })
            .Act(Key::F7, lbl::PenWidth,
                 [this] {
                     wrtlvli(lbl::PenWidth);
                     PlotVars& vars = drawing_.Vars().plot;
                     return AskInteger(msg::EnterPenWidth, vars.penWidth, PenWidthDigits, Into(vars.penWidth),
                                       Sign::Dropped);
                 })
            .Act(Key::F8, lbl::PlotSelection, [this] { return AskWhatToPlot(); })
            .Act(Key::F10, lbl::MoveFrame,
                 [this] {
                     drawing_.Vars().plot.layoutMode = false;  // what the frame holds is plotted, not the sheets
                     return PlaceFrame();
                 })
            .Act(
                Key::ShiftF2, lbl::RotatePlot, [this] { return ToggleRotation(); }, SwitchLook(plot.rotated))
            .Act(Key::ShiftF3, lbl::SaveSettings, [this] { Report(SavePlotSettingsAs(drawing_)); })
            .Act(Key::ShiftF4, lbl::LoadSettings, [this] { return LoadSettings(); })
            .Toggle(Key::ShiftF5, lbl::Preview, preview_, msg::PreviewOn, msg::PreviewOff)
            .Act(Key::ShiftF7, lbl::Layout,
                 [this] {
                     frameShown_ = false;
                     ClearRubberBand();
                     pages_.Open();
                 })
            .Act(Key::ShiftF8, lbl::PrintSetup, [this] { return EditPrintSetup(); })
            .Act(Key::ShiftF9, lbl::Views3d,
                 [this] {
                     frameShown_ = false;
                     ClearRubberBand();
                     return Ask(StateId::Viewer, [this] { frameShown_ = false; });
                 })
            .Exit();
    }

    // The sheet stays on the drawing where it was placed, for as long as the menu shows.
    void ShowFrame() {
        // Runs on each return to the main page, because steps in between clear the band. The sheet
        // size is worked out afresh from the plot variables and the print setup, so a new scale or
        // paper needs no stored size to be kept in step.
        if (!frameShown_) return ClearRubberBand();
        const SheetSize sheet = GetSheetSize(drawing_.Vars().plot, PrintSetupOf(drawing_));
        const Box frame = PlacedFrame(drawing_, sheet);
        SetDrag<SheetOutlineDrag>(OutlineOf(drawing_, frame.Size()), PlotToDrawing(drawing_, frame.Centre()),
                                  std::vector<Edge>{}, SheetOutlineDrag::Follows::No);
    }

    // Shared by the paper, file, selection and driven plots; search says which entities go in. A
    // failed job writes its error, an interrupted one is neither previewed nor delivered, and a
    // finished one goes to the preview only if preview is on and it is bound for paper. Each
    // outcome ends in Prompt.
    Next PlotNow(JobOutput output, const TModeRec& search) {
        ClearRubberBand();
        const Result<PrintJob> job = RunPlot(search, LoadDrawingPrinterSettings(drawing_, SetupPurpose::Plot));
        plotted_ = true;
        jobEnded_ = true;
        if (!job) {
            wrterr(job.error().text);
        } else if (!job->interrupted) {
            // A driver that asks for the preview gets it, as the user does.
            if (preview_ && output == JobOutput::Paper) {
                RunPrintPreview(drawing_, *job);
            } else {
                DeliverJob(drawing_, *job, output);
            }
        }
        if (!frameShown_) RegenView(drawing_);
        return Prompt();
    }

    Next AskWhatToPlot() {
        ClearRubberBand();
        Menu keys(lbl::PlotSelection);
        keys.Toggle(Key::ShiftF5, lbl::Preview, preview_, msg::PreviewOn, msg::PreviewOff).Exit([] {});
        return AskSelection(keys, msg::SelectToPlot,
                            [this](const Selection& selection) { return PlotNow(JobOutput::Paper, selection); });
    }

    Next ChooseScale() {
        return Ask(StateId::PlotScale, PlotScaleArgs{}, [this](PlotScaleArgs& args) -> std::optional<Next> {
            WrtReport(GetMsg(msg::PlotScaleIs) +
                      ScaleName(drawing_.Vars().lists.scales, drawing_.Vars().plot.scaleIndex));
            // A shown frame was placed for the old scale, so a change sends the user to place it
            // again. With no frame shown, or the same scale chosen, the empty result just returns
            // to the menu.
            if (args.changed && frameShown_) return PlaceFrame();
            return std::nullopt;
        });
    }

    Next PlaceFrame() {
        ClearRubberBand();
        return Ask(StateId::FramePlacement,
                   FramePlacementArgs{.callerZoom = drawing_.Vars().view.zoom, .frameShown = frameShown_},
                   [this](FramePlacementArgs& args) { frameShown_ = args.frameShown; });
    }

    // On sheets each detail keeps its own place, so the sheets turn by an angle alone; the drawing's own view turns
    // about a point of the drawing.
    Next ToggleRotation() {
        PlotVars& plot = drawing_.Vars().plot;
        // The flag is turned over first and the rest follows from its new value. Turning on asks
        // for an angle, after a centre if layout mode is off; turning off asks for neither, and
        // outside layout mode it redraws and has a shown frame placed again.
        ToggleWithMsg(plot.rotated, msg::PlotRotationOn, msg::PlotRotationOff);
        if (plot.layoutMode) return plot.rotated ? AskRotationAngle() : Prompt();
        if (plot.rotated) {
            step_ = Step::RotationCentre;
            return Prompt();
        }
        RegenView(drawing_);
        return frameShown_ ? PlaceFrame() : Prompt();
    }

    Next AskRotationCentre() {
        ClearRubberBand();
        Menu keys(lbl::Rotate);
        // The flag was already switched on before the centre was asked for, so leaving here must
        // switch it off, or the plot would stay rotated without a centre having been chosen.
        keys.Exit([this] {
            drawing_.Vars().plot.rotated = false;
            step_ = Step::Main;
        });
        return AskPoint(keys, msg::RotateCentre, [this](Point centre) {
            drawing_.Vars().plot.rotationCentre = centre;
            // Back to Main before the angle is asked; otherwise the Prompt after it would ask for
            // the centre again.
            step_ = Step::Main;
            return AskRotationAngle();
        });
    }

    Next AskRotationAngle() {
        return AskAngle(msg::EnterRotateAngle, drawing_.Vars().plot.rotation,
                        [this](double angle) -> std::optional<Next> {
                            drawing_.Vars().plot.rotation = angle;
                            if (drawing_.Vars().plot.layoutMode) {
                                frameShown_ = false;
                                return std::nullopt;
                            }
                            return frameShown_ ? std::optional(PlaceFrame()) : std::nullopt;
                        });
    }

    void ChoosePenTable() {
        if (const auto typed = NameFromKeyMacro(PathEntry::PenTables)) return SetDrawingPenTable(drawing_, *typed);
        RunPenTableDialog(drawing_);
    }

    Next LoadSettings() {
        Result<bool> loaded = false;
        if (const auto typed = NameFromKeyMacro(PathEntry::PlotterSettings)) {
            loaded = LoadPlotSettings(drawing_, *typed, WithPosition::Yes);
        } else {
            loaded = LoadPlotSettingsDialog(drawing_);
        }
        // There are three outcomes: an error is written, false without an error changes nothing
        // here, and true outside layout mode redraws and asks for the frame to be placed, whether
        // or not one was showing.
        if (!loaded) {
            wrterr(loaded.error().text);
        } else if (*loaded && !drawing_.Vars().plot.layoutMode) {  // sheets keep their details where they are
            RegenView(drawing_);
            return PlaceFrame();
        }
        return Prompt();
    }

    Next EditPrintSetup() {
        const PrintSetupType before = PrintSetupOf(drawing_);
        if (!RunPrintSetupDialog(drawing_)) return Prompt();
        if (!SameSheet(before, PrintSetupOf(drawing_)) && frameShown_) return PlaceFrame();
        return Prompt();
    }

    static void Report(const Result<>& outcome) {
        if (!outcome) wrterr(outcome.error().text);
    }

    // Whichever way the menu is left.
    void Finish() {
        // Both Leave and the destructor come here, so the work is done once and a second call
        // returns at once.
        if (std::exchange(finished_, true)) return;
        // The pages close before the views are compared, since closing may itself bring back the
        // view that a saved view had replaced. Compared earlier, the check would judge a view that
        // is about to change.
        pages_.Close();
        ClearRubberBand();
        if (drawing_.Vars().view != view_) {
            drawing_.Vars().view = view_;
            Events().viewChanged(drawing_);
            ClearAndRegen(drawing_);
        }
        drawing_.Vars().units.distance.unitSystem = units_;
        SetInputFlag(inputFlag_);
        wrtscl();
        // A driver's choice must not become the user's, and a menu that was never prompted still
        // holds the default instead of the stored value, so neither is written.
        if (!driven_ && entered_) Write_Ini_Bool(PreviewSection, PreviewKey, preview_);
        RestoreLblState(labels_, ShowLabels::No);
        SetBusyCursor(false);
    }

    Drawing& drawing_;
    TSavedLabels labels_;
    UnitSystem units_;
    bool inputFlag_;
    CurrentViewVars view_;  // as the user left it; placing the sheet zooms
    Step step_ = Step::Main;
    bool entered_ = false;
    bool finished_ = false;
    bool driven_ = false;
    bool preview_ = true;
    bool autoKeySent_ = false;
    bool frameShown_ = false;
    bool plotted_ = false;
    bool jobEnded_ = false;
    // SheetPages calls this when the user goes to a detail: the detail's view becomes the one to
    // keep, so Finish sees no difference and does not bring the earlier view back.
    SheetPages pages_{drawing_, [this] { view_ = drawing_.Vars().view; }};
    std::optional<XRefLayersSetAsideForPlot> xrefLayers_;  // while the menu is open
};

// Chooses the plot scale from the drawing's list; a scale other than the one before tells the caller so.
class PlotScaleState final : public Command {
public:
    explicit PlotScaleState(PlotScaleArgs& args) : args_(args), drawing_(CurrentDrawing()) {}

private:
    Next Prompt() override {
        WrtReport(GetMsg(msg::PlotScaleIs) + ScaleName(drawing_.Vars().lists.scales, drawing_.Vars().plot.scaleIndex));
        wrtlvli(lbl::ChoosePlotScale);
        return AskScale([this](int index) {
            // Choosing the present scale again leaves changed untouched, so the caller does not
            // ask for the frame to be placed again. Either way the state returns after one answer.
            if (index != drawing_.Vars().plot.scaleIndex) {
                args_.changed = true;
                SetPlotScaleIndex(drawing_, index);
            }
            return Next::Return();
        });
    }

    PlotScaleArgs& args_;
    Drawing& drawing_;
};

}  // namespace

void RegisterPlotterMenu() {
    RegisterState<PlotterMenuState>(StateId::Plotter);
    RegisterState<PlotScaleState, PlotScaleArgs>(StateId::PlotScale);
}

}  // namespace zk
