/*
 * Sends finished report lines to one of three places: text entities in the drawing, a text file or
 * the default printer. For the drawing, the distance between lines comes from a trial text with
 * the current lettering, and blank lines take up space without becoming entities. For the printer,
 * TicketFor picks resolution and paper, LayOut turns them into dots, and PaintLine fills the glyph
 * outlines of each line, page by page.
 */
#include "symbols/reports/report_output.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/files/safe_writer.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/draw_entity.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/current_vars.h"
#include "platform/font_outlines.h"
#include "platform/printing/printers.h"
#include "symbols/reports/messages.h"
#include "text/command/text_lettering.h"

namespace zk {
namespace {

// The printed page: 10 points a letter, and a margin of three quarters of an inch all round.
constexpr double PrintedPoints = 10;
constexpr double PointsPerInch = 72;
// In letter heights, from baseline to baseline.
constexpr double LineSpacing = 1.2;
constexpr double MarginInches = 0.75;
constexpr std::string_view PrintedPaper = "A4";
constexpr std::string_view PrintTitle = "Report";

// Device dots with y growing upwards, so later lines have smaller y.
struct PageLayout {
    double dotsPerEm = 0;
    int lineDots = 0;
    int left = 0;
    int top = 0;  // the first baseline
    std::size_t linesPerPage = 1;
};

PageLayout LayOut(const PrintTicket& ticket) {
    const double dotsPerInch = ticket.dpi;
    const double lengthDots = ticket.paper.length / TenthsPerInch * dotsPerInch;
    PageLayout page;
    page.dotsPerEm = PrintedPoints / PointsPerInch * dotsPerInch;
    page.lineDots = std::max(1, static_cast<int>(std::lround(page.dotsPerEm * LineSpacing)));
    page.left = static_cast<int>(std::lround(MarginInches * dotsPerInch));
    page.top = static_cast<int>(std::lround(lengthDots - MarginInches * dotsPerInch - page.dotsPerEm));
    const int usable = page.top - page.left;
    // left also stands for the bottom margin, as the margins are equal. In the example 2808 dots
    // hold 56 steps, and the first baseline makes 57 lines. At least one line is kept, or the page
    // loop would not advance.
    page.linesPerPage = static_cast<std::size_t>(std::max(1, usable / page.lineDots + 1));
    return page;
}

// Each glyph filled, from the pen at the baseline's start.
void PaintLine(PagePainter& painter, const FontOutlines& font, std::string_view line, DevicePoint pen, double em) {
    // Kept as a real and rounded only per vertex, so rounding errors do not add up along the line.
    double x = pen.x;
    for (const char c : line) {
        const GlyphOutline& glyph = font[static_cast<unsigned char>(c)];
        std::vector<DeviceContour> contours;
        for (const GlyphOutline::Contour& contour : glyph.contours) {
            DeviceContour& dots = contours.emplace_back();
            for (const GlyphOutline::Vertex& v : contour) {
                dots.push_back(
                    {static_cast<int>(std::lround(x + v.x * em)), static_cast<int>(std::lround(pen.y + v.y * em))});
            }
        }
        // A glyph without contours, such as a blank, paints nothing but still moves the pen.
        if (!contours.empty()) painter.Fill(contours, Rgb{});
        x += glyph.advance * em;
    }
}

// Starts from A4 and changes to the first paper the printer lists if its list lacks A4. A printer
// that cannot be looked up keeps the ticket's default resolution.
PrintTicket TicketFor(const std::string& printer) {
    PrintTicket ticket{.printer = printer, .title = std::string(PrintTitle)};
    const std::optional<PrinterInfo> info = LookUpPrinter(printer);
    if (info) ticket.dpi = info->dpi;
    for (const Paper& paper : StandardPapers()) {
        if (paper.name == PrintedPaper) ticket.paper = paper.size;
    }
    if (info && !info->papers.empty()) {
        const bool hasA4 = std::ranges::any_of(info->papers, [](const Paper& p) { return p.name == PrintedPaper; });
        if (!hasA4) ticket.paper = info->papers.front().size;
    }
    return ticket;
}

}  // namespace

// Each line of the report lies below the one before as the lines of typed text do: by the line feed of the second
// font at the current size, times the line spacing setting, so that the descenders of one line keep clear of the
// capitals of the next.
int PlaceReportInDrawing(const std::vector<std::string>& lines, Point at) {
    const TDrawingVars& vars = CurrentVars();
    TEntityRec lettering = InitEntity(EntityKind::Text);
    calctext(lettering, TextSource::Report);
    // Subtracting the position leaves a pure offset, which can be added to any point. calctext
    // must have filled in the lettering first.
    const Point step = TextCursorLineFeed(lettering, vars.text.lineFactor) - lettering.text.position;
    int placed = 0;
    for (const std::string& line : lines) {
        const std::string_view text = TrimRight(line);
        if (!Trim(text).empty()) {
            TEntityRec ent = InitEntity(EntityKind::Text);
            ent.text.position = at;
            ent.text.content.string = text;
            calctext(ent, TextSource::Report);
            TEntityStyleRec style = vars.style;
            // The weight is the text's own, while the rest of the style is the current one.
            style.weight = GetEntityStyle(ent).weight;
            if (AddEntityToLayer(ent, style, vars.layers.current)) {
                ent_draw_dl(ent, DrawMode::Draw);
                ++placed;
            }
        }
        // Outside the test, so that a blank line moves the point down too.
        at = at + step;
    }
    return placed;
}

Result<> WriteReportFile(const FilePath& file, const std::vector<std::string>& lines) {
    std::string content;
    // The last line gets its line end too; a report without lines writes an empty file.
    for (const std::string& line : lines) content += line + "\n";
    if (Result<> written = WriteFile(file, content); !written) return written.error();
    return {};
}

// Printer and font are checked before the first page is sent. A report without lines prints
// nothing and returns true.
bool PrintReport(const std::vector<std::string>& lines, std::string_view fixedPitchFamily) {
    const std::string printer = TheSpooler()->DefaultName();
    if (printer.empty()) {
        wrterri(msg::NoPrinter);
        return false;
    }
    const std::optional<FontOutlines> font = LoadFontOutlines(fixedPitchFamily, FontWeight::Normal);
    if (!font) {
        wrterri(msg::NoPrintFont);
        return false;
    }
    const PrintTicket ticket = TicketFor(printer);
    const PageLayout page = LayOut(ticket);
    for (std::size_t first = 0; first < lines.size(); first += page.linesPerPage) {
        const std::size_t end = std::min(lines.size(), first + page.linesPerPage);
        // Captures the page's bounds by reference, so it is valid only within this turn of the
        // loop.
        const auto content = [&](PagePainter& painter) {
            for (std::size_t i = first; i < end; ++i) {
                const int y = page.top - static_cast<int>(i - first) * page.lineDots;
                PaintLine(painter, *font, lines[i], {page.left, y}, page.dotsPerEm);
            }
        };
        if (!TheSpooler()->Print(ticket, content)) {
            wrterri(msg::PrinterRefused);
            return false;
        }
    }
    return true;
}

}  // namespace zk
