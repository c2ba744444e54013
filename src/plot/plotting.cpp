/*
 * Prepares the printer settings of a drawing and runs its plot. PreparePlotter and
 * PreparePlotterForDriver settle the settings first, the one with dialogs and the other with
 * messages for the batcher. RunPlot then starts a job, loads the pens and records either the sheet
 * layout or a single window into it; delivering the job is left to the caller. PlotToPdf does the
 * whole run for the PDF printer and writes the file itself. An interrupted plot comes back as a
 * successful result with a flag, so callers must look at both.
 */
#include "plot/plotting.h"

#include "base/clock.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/units/formats.h"
#include "geometry/space/transforms.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/model/views/view.h"
#include "kernel/records/drawing.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "platform/boxes.h"
#include "plot/batcher.h"
#include "plot/layout/sheet_plot.h"
#include "plot/menu/plot_frame.h"
#include "plot/messages.h"
#include "plot/pdf/pdf_file.h"
#include "plot/pens/drawing_pens.h"
#include "plot/pens/pen_tables_by_scale.h"
#include "plot/record/plot_by_pens.h"
#include "plot/setup/drawing_setup.h"

namespace zk {
namespace {

constexpr double FittedPart = 0.95;  // of the printable area

std::string Joined(std::initializer_list<Msg> parts) {
    std::string text;
    for (const Msg part : parts) text += GetMsg(part);
    return text;
}

// Expects a status of PrinterMissing or CheckPrinterMissing; whatever is not the first is worded
// as the second. True only if the user presses Ok.
bool AskUseDefaultPrinter(const PrintSetupType& setup) {
    const bool main = setup.status == SetupStatus::PrinterMissing;
    const std::string fact = main ? GetMsg(msg::DrawingsPrinter) + setup.printer.name + GetMsg(msg::PrinterIsMissing)
                                  : GetMsg(msg::DrawingsCheckPrinter) + setup.checkPrinter.name +
                                        Joined({msg::CheckPrinterIsMissing, msg::CheckPlotsAreOff});
    return MsgBoxAnswerIs(fact + GetMsg(msg::UseDefaultPrinterInstead),
                          GetMsg(main ? msg::PrinterMissingCaption : msg::CheckPrinterMissingCaption), BoxKind::Warning,
                          {Button::Ok, Button::Cancel}, Button::Ok);
}

// The size is that of the whole box: centre 10, 5 and size 8, 4 give 6, 3 to 14, 7, at height 0.
Box BoxAround(Point centre, Point size) { return {AtZ(centre, 0) - size / 2, AtZ(centre, 0) + size / 2}; }

// In the turned view. A perspective has no extents, and is taken as the screen shows it.
Box ShownExtents(const PlotByPensArgs& args) {
    const View view = CurrentView(*args.search.drawing);
    const Box box = view.IsPerspective() ? view.window : ModeExtentsMeasuringLayers(args.search, ExtentsMode::Plot);
    // Has to leave before the corners are taken, since growing a box by the corners of an empty
    // one would make it look filled.
    if (box.IsEmpty()) return box;

    const Matrix turn = setrot_about(args.centre, Axis::Z, args.angle);
    const Matrix matrix = view.IsPerspective() ? turn : view.matrices.full * turn;
    Box shown;
    // All eight corners are turned, because after a turn any of them may be the outermost. The
    // result is the upright box around them.
    for (const double x : {box.min.x, box.max.x}) {
        for (const double y : {box.min.y, box.max.y}) {
            for (const double z : {box.min.z, box.max.z}) shown.Grow(xform_pnt({x, y, z}, matrix));
        }
    }
    return shown;
}

// The tighter direction decides. Extents of 19 by 7.6 on paper of 10 by 8 give ratios of 1.9 and
// 0.95; 1.9 / 0.95 is 2, so the window is 20 by 16 and the drawing fills 95 percent of its width.
Box FittedWindow(const PlotByPensArgs& args) {
    const Box extents = ShownExtents(args);
    // With nothing to show, the window to scale stays.
    if (extents.IsEmpty()) return args.window;
    const Point paper = args.paper.Size();
    const double enlargement = std::max(extents.Size().x / paper.x, extents.Size().y / paper.y) / FittedPart;
    // Extents without a size, such as a single point, would give a window of no size; they keep
    // the size to scale and only move its centre.
    return BoxAround(extents.Centre(), enlargement > Fuzz ? paper * enlargement : args.window.Size());
}

PlotByPensArgs SingleWindow(const TModeRec& entities, const PrintSetupType& setup, Framing framing) {
    const PlotVars& plot = entities.drawing->Vars().plot;
    const SheetSize area = GetPrintableArea(setup);
    PlotByPensArgs args{.search = entities,
                        .paper = {{}, {area.width, area.length}},
                        .window = PlotWindowOf(*entities.drawing, setup),
                        .centre = plot.rotationCentre,
                        .angle = plot.rotated ? plot.rotation : 0,
                        .scaleIndex = plot.scaleIndex,
                        .checkPlotFactor = setup.CheckPlotFactor()};
    // Needs the paper, the centre, the angle and the window to scale, so args must be filled
    // before this.
    if (framing == Framing::Fit) args.window = FittedWindow(args);
    // The batcher has the last word on the centre and the angle. Its window and paper replace ours
    // only as a pair, since their proportion is the scale of the plot.
    if (const std::optional<PlotPlacement> placement = Batcher().Placement()) {
        args.centre = placement->centre;
        args.angle = placement->angle;
        if (placement->window && placement->paper) {
            args.window = *placement->window;
            args.paper = *placement->paper;
        }
    }
    return args;
}

// The drawing takes on its own table, also where its scale has another.
Result<NamedPenTable> PensForPlot(Drawing& drawing) {
    const Result<NamedPenTable> own = InitPenTable(drawing);
    if (own) LoadPenAssignments(drawing, own->table);
    const FilePath ofScale = PenTableOfScale(drawing, drawing.Vars().plot.scaleIndex);
    // The scale's table serves this plot alone. If there is one, a failure to read the drawing's
    // own table does not stop the plot.
    return ofScale.empty() ? own : InitPenTable(drawing, ofScale);
}

// The paper of another printer becomes a custom size. A check plot that goes to paper does not shrink the file.
PrintSetupType OnPdfPrinter(PrintSetupType setup) {
    // Must look at the output before the printer is replaced below.
    if (!EqualNoCase(setup.Output().name, PdfPrinterName)) setup.checkPlot = CheckPlot::None;
    if (EqualNoCase(setup.printer.name, PdfPrinterName)) return setup;

    const auto printer = UsablePrinter(setup.printer.name);
    // The paper's size is worked out while the setup still names the old printer and its paper.
    if (printer) setup.customPaper = PaperOf(*printer, setup.printer.paperIndex, setup.customPaper);
    // The index just past the standard papers stands for the custom size. If the old printer is
    // not usable its paper is unknown, and the first index is taken.
    setup.printer = {.paperIndex = printer ? static_cast<int>(StandardPapers().size()) : 0};
    return setup;
}

}  // namespace

bool CheckPrintersInstalled() {
    if (!PrinterNames().empty()) return true;
    ShowMsgText(Joined({msg::NoPrinters, msg::NoPrintersMiddle, msg::NoPrintersEnd, msg::NoPrintersAdvice}));
    return false;
}

// A driven run gets the message through the batcher, as no one may be there to close a box.
bool PrinterIsInstalled(bool driven) {
    if (!PrinterNames().empty()) return true;
    if (driven) {
        Batcher().SetMessage(GetMsg(msg::NoPrinterInstalled));
    } else {
        ShowPrinterWarning(Joined({msg::NoPrinterInstalled, msg::NoPrinterInstalledEnd}), GetMsg(msg::InstallAPrinter));
    }
    return false;
}

bool AnyPrinterUsable() {
    // A printer that is listed need not be usable, so each name is tried until one is.
    return std::ranges::any_of(PrinterNames(), [](const std::string& name) { return UsablePrinter(name).has_value(); });
}

void ShowPrinterWarning(std::string_view caption, std::string_view text) {
    ShowCaptionMsgDlg(caption, text, BoxKind::Warning);
}

namespace {

// A drawing that has never been plotted has neither a pen width nor a plot scale.
void FillPlotSettings(Drawing& drawing) {
    TDrawingVars& vars = drawing.Vars();
    // Only zeros are filled in, so calling this again leaves earlier choices alone.
    if (vars.plot.penWidth == 0) vars.plot.penWidth = 1;
    if (vars.plot.scaleIndex == 0) SetPlotScaleIndex(drawing, ViewScaleIndex(vars));
}

}  // namespace

bool PreparePlotterForDriver(Drawing& drawing) {
    FillPlotSettings(drawing);
    const PrintSetupType& setup = LoadDrawingPrinterSettings(drawing, SetupPurpose::PlotterEntry);
    switch (setup.status) {
    case SetupStatus::Loaded: return true;
    case SetupStatus::NotSetUp:
        Batcher().SetMessage(Joined({msg::NoPrinterSetUp, msg::NoPrinterSetUpMiddle, msg::NoPrinterSetUpEnd}) + '.');
        return false;
    case SetupStatus::PrinterMissing:
    // Both cases go on to the message below. Without a default, a compiler can warn when a new
    // status is not handled.
    case SetupStatus::CheckPrinterMissing: break;
    }
    Batcher().SetMessage(GetMsg(msg::StoredPrinterMissing));
    return false;
}

bool PreparePlotter(Drawing& drawing, FunctionRef<bool()> runPrintSetup) {
    FillPlotSettings(drawing);
    const PrintSetupType& setup = LoadDrawingPrinterSettings(drawing, SetupPurpose::PlotterEntry);
    if (setup.status == SetupStatus::Loaded) return true;
    // Comes before any offer to choose a printer, since the print setup would have none to choose
    // from.
    if (!AnyPrinterUsable()) {
        ShowPrinterWarning(GetMsg(msg::NoUsablePrinterCaption), GetMsg(msg::NoUsablePrinter));
        return false;
    }
    // The setup runs only if the user agrees, and its answer decides whether plotting may go on.
    if (setup.status != SetupStatus::NotSetUp) return AskUseDefaultPrinter(setup) && runPrintSetup();

    ShowPrinterWarning(Joined({msg::NoPrinterSetUp, msg::NoPrinterSetUpMiddle, msg::NoPrinterSetUpEnd}),
                       GetMsg(msg::ChoosePrinterNext));
    return runPrintSetup();
}

TModeRec AllLayersOn(Drawing& drawing) {
    TModeRec search = mode_init(drawing);
    mode_lyr(search, Scan::LayersOn);
    return search;
}

Box PlotWindowOf(Drawing& drawing, const PrintSetupType& setup) {
    const SheetSize area = GetPrintableArea(setup);
    // Dividing by the paper length of one drawing unit turns paper into drawing units: an area of
    // 200 by 280 at 10 to the unit covers 20 by 28.
    return BoxAround(FrameCentre(drawing), Point{area.width, area.length} / ToPaperSize(drawing, 1));
}

// A job that cannot start is reported here and also returned, while a failure of the pens or the
// sheet is only returned. Callers must not take every error as already shown.
Result<PrintJob> RunPlot(const TModeRec& entities, const PrintSetupType& setup, Framing framing) {
    Drawing& drawing = *entities.drawing;
    const int start = GetSecondsNow();
    const BusyCursor busy;
    // No autosave is due while the plot runs; the override lasts as long as this object.
    const Override noAutosave(drawing.Vars().project.autosaveMinutes, 0);

    Result<PrintJob> job = StartPrintJob(setup, FromUtf8(drawing.Path().filename().native()));
    if (!job) {
        if (Batcher().IsActive()) {
            Batcher().SetMessage(job.error().text);
        } else {
            ShowPrinterWarning(GetMsg(msg::JobRefusedCaption), job.error().text);
        }
        return job;
    }
    // Needed for a sheet too, although its table is not passed on there: the call also loads the
    // drawing's pen assignments.
    const Result<NamedPenTable> pens = PensForPlot(drawing);
    if (!pens) return pens.error();

    ShowPlottingToMessage(setup);
    // Fitting applies to a single window, so a plot to fit passes over the layout.
    if (drawing.Vars().plot.layoutMode && framing == Framing::ToScale) {
        const Result<bool> sheet = PlotSheet(drawing, setup, job->plot);
        if (!sheet) return sheet.error();
        // PlotSheet tells an interruption, which is false, from an error, which has returned
        // above.
        job->interrupted = !*sheet;
    } else {
        job->interrupted = !PlotByPens(SingleWindow(entities, setup, framing), pens->table, job->plot);
    }

    const int seconds = SecondsSince(start);
    // The time of an interrupted plot is counted as well.
    drawing.Vars().project.plotSeconds += seconds;
    job->interrupted ? wrterri(msg::PlotInterrupted) : WrtElapsedTime(seconds, msg::PlotTime);
    return job;
}

Result<> PlotToPdf(Drawing& drawing, const FilePath& name, Framing framing, PdfLayering layering) {
    // OnPdfPrinter changes a copy, so the printer stored with the drawing stays.
    const PrintSetupType setup = OnPdfPrinter(LoadDrawingPrinterSettings(drawing, SetupPurpose::Plot));
    const Result<PrintJob> job = RunPlot(AllLayersOn(drawing), setup, framing);
    if (!job) return job.error();
    // Turned into an error before the writer is called, so that no half-drawn plot reaches the
    // file.
    if (job->interrupted) return Error{GetMsg(msg::PlotInterrupted)};
    return WritePDFFile(name, job->plot, layering);
}

}  // namespace zk
