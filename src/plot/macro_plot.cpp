/*
 * Keeps the state of a macro's plot and answers the plotter from it, matches the paper that the
 * macro asks for against a printer's list, and writes a printer's bins and papers to a text file.
 * The session is one object shared by its callers, so a value set for one plot stays until it is
 * reset or overwritten. Placement works from the corners, angle and centre as they are when it is
 * called, so they must be set before the plotter asks. Papers are numbered from 1 in the file,
 * just as MatchMacroPaper counts them.
 */
#include "plot/macro_plot.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "base/files/profile.h"
#include "base/settings/ini_file.h"
#include "base/text/strings.h"
#include "plot/plotting.h"

namespace zk {
namespace {

// Rectangles narrower or lower than this cannot be plotted onto one another.
constexpr double UsableExtent = 0.1;
// A turn whose fraction of a whole turn is below this is none.
constexpr double WholeTurnFraction = 1e-6;
// Custom sizes match a paper of the list within this many tenths of a millimetre.
constexpr double SameSize = 0.1;
// One unit is 7.9375 tenths of a millimetre, so 272 units, which are 8.5 inches, come to 2159.
constexpr double TenthsPerUnit = 254.0 / 32;  // drawing units are 1/32 inch

constexpr std::string_view InfoFile = "ZDRKPrinterInfo.TXT";
constexpr std::string_view InternalNameKey = "Zandrik_InternalName";
constexpr std::string_view SizeKeyPrefix = "Size_";
constexpr std::string_view BinKeyPrefix = "Bin_";

bool Usable(Point a, Point b) { return std::abs(b.x - a.x) > UsableExtent && std::abs(b.y - a.y) > UsableExtent; }

Box Around(Point a, Point b) {
    Box box;
    box.Grow(a);
    box.Grow(b);
    return box;
}

}  // namespace

void TMacroPlot::Reset(Drawing& drawing) {
    settingUp = false;
    active = false;
    errorText.clear();
    preview = true;
    mode = AllLayersOn(drawing);
    outputFile.clear();
    toFile = false;
    plotCorner1 = plotCorner2 = targetCorner1 = targetCorner2 = rotationCentre = {};
    rotationAngle = 0;
    paperCode = customSize1 = customSize2 = 0;
    printerIndex = -1;
    printerName.clear();
    penTable.clear();
}

bool TMacroPlot::HasUsableRectangles() const {
    return Usable(plotCorner1, plotCorner2) && Usable(targetCorner1, targetCorner2);
}

Point TMacroPlot::GetRotationCentre() const {
    const double turns = rotationAngle / (2 * std::numbers::pi);
    // Only the part beyond whole turns counts: a quarter turn leaves 0.25 and keeps the stored
    // centre, an angle of 0 leaves 0 and gives the origin.
    return std::abs(turns - std::trunc(turns)) < WholeTurnFraction ? Point{} : rotationCentre;
}

std::optional<PlotPlacement> TMacroPlot::Placement() const {
    PlotPlacement placement{.centre = GetRotationCentre(), .angle = rotationAngle};
    // When either rectangle is too thin, window and paper stay unset here, but the turn is still
    // passed on.
    if (HasUsableRectangles()) {
        placement.window = Around(plotCorner1, plotCorner2);
        placement.paper = Around(targetCorner1, targetCorner2);
    }
    return placement;
}

TMacroPlot& MacroPlot() {
    static TMacroPlot session;
    return session;
}

std::optional<PaperMatch> MatchMacroPaper(const PrinterInfo& printer, int paperCode, double first, double second) {
    // Tested before the list, so that asking for no paper succeeds even on a printer that lists
    // none.
    if (paperCode == 0) return PaperMatch{};
    if (printer.papers.empty()) return std::nullopt;
    const bool custom = paperCode == CustomPaperCode;
    const double s1 = custom ? first * TenthsPerUnit : first;
    const double s2 = custom ? second * TenthsPerUnit : second;
    for (std::size_t i = 0; i < printer.papers.size(); ++i) {
        const int code = static_cast<int>(i) + 1;
        const PaperSize& size = printer.papers[i].size;
        if (!custom && code == paperCode) return PaperMatch{.paperCode = code};
        // Width is compared with the first size and length with the second, never crosswise. A hit
        // returns the listed code with both custom sizes 0, which the session's CustomPaper()
        // reads as a listed paper.
        if (custom && std::abs(size.width - s1) < SameSize && std::abs(size.length - s2) < SameSize) {
            return PaperMatch{.paperCode = code};
        }
    }
    if (!custom || !printer.customPaper) return std::nullopt;
    const PaperRange& range = *printer.customPaper;
    if (s1 < range.smallest.width || s1 > range.largest.width || s2 < range.smallest.length ||
        s2 > range.largest.length) {
        return std::nullopt;
    }
    // The sizes change places: customSize1 takes the length and customSize2 the width, as
    // PaperLength() and PaperWidth() read them. For 272 by 352 units they are 2794 and 2159.
    return PaperMatch{.paperCode = paperCode,
                      .customSize1 = static_cast<int>(std::lround(s2)),
                      .customSize2 = static_cast<int>(std::lround(s1))};
}

FilePath PrinterInfoFileName() { return GetExeDir() / InfoFile; }

void WritePrinterInfo(const PrinterInfo& printer) {
    const FilePath file = PrinterInfoFileName();
    Result<TZKIniFile> ini = TZKIniFile::Load(file);
    if (!ini) return;
    // Without a port the heading ends at the colon, as it reads back.
    const std::string section(TrimRight(printer.name + " : " + printer.location));
    // Erased first, or entries of a longer earlier list would remain after the new ones.
    ini->EraseSection(section);
    ini->WriteString(section, InternalNameKey, printer.name);
    for (std::size_t i = 0; i < printer.bins.size(); ++i) {
        ini->WriteString(section, fmt::format("{}{:03d}", BinKeyPrefix, i + 1), printer.bins[i].name);
    }
    for (std::size_t i = 0; i < printer.papers.size(); ++i) {
        const PaperSize& size = printer.papers[i].size;
        // Four significant digits, in inches: a paper of 8.5 by 11 as the first of the list gives
        // Size_0001 with "8.5 x 11".
        ini->WriteString(section, fmt::format("{}{:04d}", SizeKeyPrefix, i + 1),
                         fmt::format("{:.4g} x {:.4g}", size.width / TenthsPerInch, size.length / TenthsPerInch));
    }
    (void)ini->Save(file);
}

}  // namespace zk
