#include "plot/plot_files.h"

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/drawing.h"
#include "platform/boxes.h"
#include "platform/messages.h"
#include "plot/batcher.h"
#include "plot/hooks.h"
#include "plot/messages.h"
#include "plot/pdf/pdf_file.h"

namespace zk {
namespace {

constexpr std::string_view PlotFileExtension = "plt";
constexpr std::string_view PreviewSection = "Plot Preview";
constexpr std::string_view GroupsKey = "PDFLayering";

FilePath ProposedName(Drawing& drawing, std::string_view extension) {
    FilePath name = drawing.Path().filename();
    if (name.empty()) name = "plot";
    return name.replace_extension(FilePath(std::string(extension)));
}

bool MayWrite(const FilePath& name) {
    std::error_code error;
    if (!std::filesystem::exists(name, error)) return true;
    return ConfirmYesNo(FromUtf8(name.filename().native()) + GetMsg(msg::PlotFileExists) + GetMsg(msg::ReplaceIt));
}

}  // namespace

std::optional<FilePath> AskPlotFileName(Drawing& drawing, PlotFileKind kind) {
    if (Batcher().IsActive()) {
        std::string name = Batcher().OutputFile();
        if (name.empty()) return std::nullopt;
        Batcher().SetName(name);
        return FilePath(std::move(name));
    }
    if (!PlotHooks().chooseFileToWrite) return std::nullopt;
    const bool pdf = kind != PlotFileKind::PrinterOutput;
    const std::string filter = !pdf                        ? GetMsg(msg::PlotFileFilter)
                               : kind == PlotFileKind::Pdf ? GetMsg(msg::PdfFilter)
                                                           : GetMsg(msg::PdfFilter) + GetMsg(msg::PictureFilter);
    const PathEntry folder = pdf ? PathEntry::SaveAsPdf : PathEntry::PlotFiles;
    const std::string extension = pdf ? GetMsg(msg::PdfExtension) : std::string(PlotFileExtension);
    const std::optional<FilePath> name =
        PlotHooks().chooseFileToWrite({.title = GetMsg(!pdf                        ? msg::SavePlotterOutput
                                                       : kind == PlotFileKind::Pdf ? msg::SavePdfTitle
                                                                                   : msg::SaveSheetTitle),
                                       .filter = filter,
                                       .extension = extension,
                                       .folder = GetPathDir(folder, CreateFolder::Yes),
                                       .proposal = ProposedName(drawing, extension)});
    if (!name || !MayWrite(*name)) return std::nullopt;
    SetPathDir(name->parent_path(), folder);
    return name;
}

PdfGroups RememberedPdfGroups() {
    const int remembered = Read_Ini_Integer(PreviewSection, GroupsKey, static_cast<int>(PdfGroups::Layers));
    return remembered == static_cast<int>(PdfGroups::None) ? PdfGroups::None : PdfGroups::Layers;
}

void RememberPdfGroups(PdfGroups groups) { Write_Ini_Integer(PreviewSection, GroupsKey, static_cast<int>(groups)); }

PdfLayering LayeringOf(PdfGroups groups) {
    return groups == PdfGroups::None ? PdfLayering::None : PdfLayering::ByLayer;
}

Result<> SavePlotAsPdf(const FilePath& name, const PrintJob& job, PdfLayering layering) {
    wrtmsg(GetMsg(msg::SavingTo) + FromUtf8(name.native()));
    if (Result<> written = WritePDFFile(name, job.plot, layering); !written) {
        return Error{GetMsg(msg::SaveFailed) + FromUtf8(name.native()) + ". " + written.error().text};
    }
    wrterr(GetMsg(msg::PlotWrittenTo) + FromUtf8(name.native()) + '.');
    return {};
}

void DeliverJob(Drawing& drawing, PrintJob job, JobOutput output) {
    Result<> delivered;
    if (job.WritesPdf()) {
        const std::optional<FilePath> name = AskPlotFileName(drawing, PlotFileKind::Pdf);
        if (!name) return;
        delivered = SavePlotAsPdf(*name, job, LayeringOf(RememberedPdfGroups()));
    } else if (output == JobOutput::File) {
        const std::optional<FilePath> name = AskPlotFileName(drawing, PlotFileKind::PrinterOutput);
        if (!name) return;
        job.ticket.outputFile = name->native();
        delivered = EndPrintJob(job);
        if (delivered) wrterr(GetMsg(msg::PlotWrittenTo) + FromUtf8(name->native()) + '.');
    } else {
        delivered = EndPrintJob(job);
    }
    if (!delivered) wrterr(delivered.error().text);
}

}  // namespace zk
