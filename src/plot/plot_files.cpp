/*
 * Finds the name of the file for a plot and sends the finished job to a PDF, a plot file or a
 * printer. While the batcher is active the name comes from it, without a dialog or a question
 * about replacing; otherwise AskName runs the dialog. DeliverJob ties the parts together: it asks
 * for a name where one is needed, then writes, and reports a failure in one place. The choice of
 * PDF groups is kept in the program's ini file between plots.
 */
#include "plot/plot_files.h"

#include "base/files/file_system.h"
#include "base/function_ref.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "kernel/records/drawing.h"
#include "platform/boxes.h"
#include "platform/messages.h"
#include "plot/batcher.h"
#include "plot/file_choice.h"
#include "plot/messages.h"
#include "plot/pdf/pdf_file.h"

namespace zk {
namespace {

constexpr std::string_view PlotFileExtension = "plt";
constexpr std::string_view PreviewSection = "Plot Preview";
constexpr std::string_view GroupsKey = "PDFLayering";
constexpr std::string_view PictureExtension = ".svg";

// A drawing without a name gives "plot", so a plotter file is proposed as plot.plt;
// replace_extension adds the dot.
FilePath ProposedName(Drawing& drawing, std::string_view extension) {
    FilePath name = drawing.Path().filename();
    if (name.empty()) name = "plot";
    return name.replace_extension(FilePath(std::string(extension)));
}

bool MayWrite(const FilePath& name) {
    std::error_code error;
    // With an error code, exists does not throw but gives false. A path that cannot be examined
    // thus passes without a question, and the write itself has to report the trouble.
    if (!std::filesystem::exists(name, error)) return true;
    return ConfirmYesNo(FromUtf8(name.filename().native()) + GetMsg(msg::PlotFileExists) + GetMsg(msg::ReplaceIt));
}

// An empty name gives nothing, which callers treat like a cancelled dialog. The name is handed
// back to the batcher before it is moved into the result.
std::optional<FilePath> NameFromDriver() {
    std::string name = Batcher().OutputFile();
    if (name.empty()) return std::nullopt;
    Batcher().SetName(name);
    return FilePath(std::move(name));
}

// The dialog starts beside the drawing, or where the last such file went when the drawing lies in no folder. The
// chosen folder is remembered.
std::optional<FilePath> AskName(Drawing& drawing, PlotFileRequest request, PathEntry folder,
                                FunctionRef<void(FilePath&)> adjust) {
    request.folder = FolderBesideOr(drawing.Path(), folder);
    request.proposal = ProposedName(drawing, request.extension);
    std::optional<FilePath> name = ChooseFileToWrite(request);
    if (!name) return std::nullopt;
    // Comes before MayWrite, so that the question is about the file that will be written: if
    // plan.pdf becomes plan.svg, it is plan.svg that may exist already.
    adjust(*name);
    if (!MayWrite(*name)) return std::nullopt;
    // Reached only once the name is accepted, so a cancelled dialog or a refusal leaves the
    // remembered folder as it was.
    SetPathDir(name->parent_path(), folder);
    return name;
}

}  // namespace

std::optional<FilePath> AskPlotFileName(Drawing& drawing, PlotFileKind kind) {
    if (Batcher().IsActive()) return NameFromDriver();
    const bool pdf = kind == PlotFileKind::Pdf;
    return AskName(drawing,
                   {.title = GetMsg(pdf ? msg::SavePdfTitle : msg::SavePlotterOutput),
                    .filter = GetMsg(pdf ? msg::PdfFilter : msg::PlotFileFilter),
                    .extension = pdf ? GetMsg(msg::PdfExtension) : std::string(PlotFileExtension)},
                   pdf ? PathEntry::SaveAsPdf : PathEntry::PlotFiles, [](FilePath&) {});
}

std::optional<SheetFile> AskSheetFileName(Drawing& drawing) {
    if (Batcher().IsActive()) {
        const std::optional<FilePath> name = NameFromDriver();
        return name ? std::optional(SheetFile{*name}) : std::nullopt;
    }
    // Filters count from 1 in the order in which they are joined below: PDF first, then the
    // picture.
    constexpr int PictureType = 2;  // of the filter
    int chosen = 1;
    bool picture = false;
    const std::optional<FilePath> name =
        AskName(drawing,
                {.title = GetMsg(msg::SaveSheetTitle),
                 .filter = GetMsg(msg::PdfFilter) + GetMsg(msg::PictureFilter),
                 .extension = GetMsg(msg::PdfExtension),
                 .chosenFilter = &chosen},
                PathEntry::SaveAsPdf, [&](FilePath& name) {
                    // Runs inside AskName after the dialog has closed, when chosen holds the
                    // user's filter. A name such as plan.SVG counts as a picture under the PDF
                    // filter too, and becomes plan.svg.
                    picture = chosen == PictureType || EqualNoCase(name.extension().native(), PictureExtension);
                    if (picture) name.replace_extension(PictureExtension);
                });
    return name ? std::optional(SheetFile{*name, picture}) : std::nullopt;
}

PdfGroups RememberedPdfGroups() {
    const int remembered = Read_Ini_Integer(PreviewSection, GroupsKey, static_cast<int>(PdfGroups::Layers));
    // The number comes from a file and may be anything, so it is matched and not cast: 0 and 2 are
    // taken as they are, and 7 gives Layers.
    switch (remembered) {
    case static_cast<int>(PdfGroups::None): return PdfGroups::None;
    case static_cast<int>(PdfGroups::Details): return PdfGroups::Details;
    default: return PdfGroups::Layers;  // and a value that is none of them
    }
}

void RememberPdfGroups(PdfGroups groups) { Write_Ini_Integer(PreviewSection, GroupsKey, static_cast<int>(groups)); }

PdfLayering LayeringOf(PdfGroups groups) {
    switch (groups) {
    case PdfGroups::None: return PdfLayering::None;
    case PdfGroups::Layers: return PdfLayering::ByLayer;
    case PdfGroups::Details: return PdfLayering::ByDetail;
    }
    return PdfLayering::ByLayer;  // a value that is none of them
}

// A failure is returned with the file's name put before the writer's reason, and is not shown
// here. DeliverJob puts it on the error line.
Result<> SavePlotAsPdf(const FilePath& name, const PrintJob& job, PdfLayering layering) {
    wrtmsg(GetMsg(msg::SavingTo) + FromUtf8(name.native()));
    if (Result<> written = WritePDFFile(name, job.plot, layering); !written) {
        return Error{GetMsg(msg::SaveFailed) + FromUtf8(name.native()) + ". " + written.error().text};
    }
    WrtReport(GetMsg(msg::PlotWrittenTo) + FromUtf8(name.native()) + '.');
    return {};
}

// Takes its own copy of the job, since the name of the output file is written into its ticket. A
// job that writes a PDF goes that way whatever the output asked for.
void DeliverJob(Drawing& drawing, PrintJob job, JobOutput output) {
    Result<> delivered;
    if (job.WritesPdf()) {
        const std::optional<FilePath> name = AskPlotFileName(drawing, PlotFileKind::Pdf);
        if (!name) return;
        delivered = SavePlotAsPdf(*name, job, LayeringOf(RememberedPdfGroups()));
    } else if (output == JobOutput::File) {
        const std::optional<FilePath> name = AskPlotFileName(drawing, PlotFileKind::PrinterOutput);
        if (!name) return;
        // Must be set before EndPrintJob, which gets the file's name through the ticket.
        job.ticket.outputFile = name->native();
        delivered = EndPrintJob(job);
        if (delivered) WrtReport(GetMsg(msg::PlotWrittenTo) + FromUtf8(name->native()) + '.');
    } else {
        delivered = EndPrintJob(job);
    }
    // All three ways end here, except that a cancelled name has returned before anything was
    // delivered.
    if (!delivered) wrterr(delivered.error().text);
}

}  // namespace zk
