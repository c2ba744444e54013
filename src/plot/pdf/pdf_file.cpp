/*
 * Writes a recorded plot as a PDF of one page, by replaying it into a painter that makes the
 * page's streams. PDF objects refer to each other by number, so numbers are reserved for objects
 * whose content is known only later. Grouping by detail is first turned into grouping by layer, so
 * the writing itself knows no details. Failure is reported by the last step, which finishes the
 * file.
 */
#include "plot/pdf/pdf_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/clock.h"
#include "base/version.h"
#include "geometry/scalar.h"

namespace zk {
namespace {

std::string Information() {
    const ClockParts now = GetClockParts();
    return fmt::format("<< /Creator {} /Producer {} /CreationDate (D:{:04}{:02}{:02}{:02}{:02}{:02}) >>",
                       PdfText("Zandrik PDF Generator V1.31"), PdfText(fmt::format("Zandrik {}", ProgramVersion())),
                       now.year, now.month, now.day, now.time.hour, now.time.minute, now.time.second);
}

// The groups are those of the page's layers, in their order; the font is that of its searchable texts.
std::string Resources(const PdfPageParts& parts, std::span<const PdfObject> groups, std::optional<PdfObject> font) {
    std::string images;
    for (std::size_t i = 0; i < parts.images.size(); ++i)
        images += PdfImageName(i) + ' ' + PdfRef(parts.images[i]) + ' ';
    std::string layers;
    // Groups are taken by position but named by layer number: layers 3 and 7 get groups[0] and
    // groups[1]. Both lists must therefore have the same order and length.
    for (std::size_t i = 0; const int layer : parts.layers)
        layers += PdfLayerName(layer) + ' ' + PdfRef(groups[i++]) + ' ';

    const std::string fonts = font ? fmt::format("/Font << {} {} >> ", PdfTextFontName, PdfRef(*font)) : "";
    return fmt::format("<< {}{}{}/ProcSet [ /PDF {}{}] >>", images.empty() ? "" : "/XObject << " + images + ">> ",
                       layers.empty() ? "" : "/Properties << " + layers + ">> ", fonts, font ? "/Text " : "",
                       images.empty() ? "" : "/ImageC ");
}

std::string Page(const RecordedPlot& plot, PdfObject parent, PdfObject resources, PdfObject contents) {
    // PDF measures in points, 72 to the inch: 5100 dots at 600 to the inch give 612.
    const auto points = [&](int dots) { return real_to_int32(dots * PointsPerInch / plot.dpi); };
    return fmt::format("<< /Type /Page /Parent {} /Resources {} /MediaBox [ 0 0 {} {} ] /Contents {} >>",
                       PdfRef(parent), PdfRef(resources), points(plot.sheet.right), points(plot.sheet.top),
                       PdfRef(contents));
}

std::string OptionalContent(std::span<const PdfObject> groups) {
    if (groups.empty()) return {};
    // The registered sign lies outside plain ASCII, so PdfText writes this title as UTF-16.
    return fmt::format("/OCProperties << /D << /Order [[{0} {1}]] >> /OCGs [{1}] >> ",
                       PdfText("Zandrik\xAE Drawing File"), PdfRefs(groups));
}

// The details of a sheet take the place of the layers: each mark belongs to the detail that plotted it.
RecordedPlot GroupedByDetail(const RecordedPlot& plot) {
    RecordedPlot grouped = plot;
    grouped.layers = plot.details;
    // Details now stand where the layers were, so the detail's number serves as the layer's. A
    // mark with a negative detail goes to group 0.
    for (PlotCommand& command : grouped.commands) command.layer = std::max(command.detail, 0);
    return grouped;
}

Result<> WriteGroupedPDFFile(const FilePath& name, const RecordedPlot& plot, PdfLayering layering) {
    // Optional content groups came with PDF 1.5.
    PdfObjects file(name, layering == PdfLayering::None ? "1.2" : "1.5");
    const PdfObject contents = file.Reserve();
    const PdfObject resources = file.Reserve();
    const PdfObject information = file.Add(Information());
    const PdfObject outlines = file.Add("<< /Type /Outlines /Count 0 >>");
    // The page names its parent and the parent lists the page, so one number has to exist before
    // either is written.
    const PdfObject pages = file.Reserve();
    const PdfObject page = file.Add(Page(plot, pages, resources, contents));
    file.Write(pages, fmt::format("<< /Type /Pages /Count 1 /Kids [ {} ] >>", PdfRef(page)));
    const PdfObject opening = file.Add(fmt::format("<< /S /GoTo /D [ {} /Fit ] >>", PdfRef(page)));

    PdfPage painter(file, plot.dpi, layering, std::max(plot.sheet.right, plot.sheet.top));
    // Only after the replay are the layers, images and use of text known, which the groups and
    // resources below depend on.
    plot.Replay(painter);
    const PdfPageParts parts = painter.Finish();

    std::vector<PdfObject> groups;
    for (const int layer : parts.layers) {
        groups.push_back(file.Add(fmt::format("<< /Type /OCG /Name {} >>", PdfText(plot.layers.at(layer)))));
    }
    file.Write(contents, "[ " + PdfRefs(parts.contents) + ']');
    const std::optional<PdfObject> font = parts.hasText ? std::optional(file.Add(PdfTextFont)) : std::nullopt;
    file.Write(resources, Resources(parts, groups, font));
    const PdfObject catalogue =
        file.Add(fmt::format("<< /Type /Catalog /Pages {} /Outlines {} /OpenAction {} {}>>", PdfRef(pages),
                             PdfRef(outlines), PdfRef(opening), OptionalContent(groups)));
    if (Result<> written = file.Finish(catalogue, information); !written) return written.error();
    return {};
}

}  // namespace

Result<> WritePDFFile(const FilePath& name, const RecordedPlot& plot, PdfLayering layering) {
    if (layering == PdfLayering::ByDetail) {
        // This calls itself once at most, since ByLayer does not come back here.
        if (plot.details.empty()) return WritePDFFile(name, plot, PdfLayering::ByLayer);
        return WriteGroupedPDFFile(name, GroupedByDetail(plot), PdfLayering::ByLayer);
    }
    return WriteGroupedPDFFile(name, plot, layering);
}

}  // namespace zk
