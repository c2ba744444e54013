/*
 * Works out the look of each table colour once, in the constructor, so that Of only looks those up
 * and computes just the true colours. A line goes through PushPlotColor, the density tint and the
 * swap of white for black, while a fill skips some of these steps.
 */
#include "plot/pens/inks.h"

#include "geometry/scalar.h"
#include "kernel/model/colors/palette.h"

namespace zk {
namespace {

constexpr double MmPerInch = 25.4;
constexpr double WidestPen = 100;  // millimetres

int PassOfPen(int pen) { return pen >= NonPrintingPen && pen <= LastPenPass ? pen : 1; }

// White would not show.
Rgb OnPaper(Rgb colour) { return colour == White ? Black : colour; }

Rgb LineColour(Rgb colour, int density) { return OnPaper(DensityTint(ThePalette().PushPlotColor(colour), density)); }

}  // namespace

// Scales each part's distance from 255: a part of 55 at density 50 is 200 away, keeps 100 of that
// and becomes 155.
Rgb DensityTint(Rgb colour, int density) {
    const auto tint = [&](int part) {
        return static_cast<std::uint8_t>(UINT8_MAX - real_to_int32((UINT8_MAX - part) * density / double{FullDensity}));
    };
    return {tint(colour.red), tint(colour.green), tint(colour.blue)};
}

Inks::Inks(const PenTable& table, int dpi, double checkPlotFactor) : allBlack_(table.allBlack) {
    // Where every colour is on the non-printing pen, none is withheld.
    const bool anyPenPlots = std::ranges::any_of(table.penOfColour, [](int pen) { return pen != NonPrintingPen; });
    for (int i = 0; i < PlotColourCount; ++i) {
        const int pass = PassOfPen(table.penOfColour[i]);
        const PlotPen pen = table.Pen(pass);
        // A pen of 0.5 mm at 254 dpi comes to 5 dots; the minimum of 1 below keeps thin pens
        // visible.
        const double dots = std::min(pen.width, WidestPen) * checkPlotFactor * dpi / MmPerInch;

        Ink& ink = inks_[i];
        ink = {.pass = pass,
               .prints = pen.width > 0 && pen.density > 0,
               .withheld = pass == NonPrintingPen && anyPenPlots,
               .width = std::max(real_to_int32(dots), 1)};
        if (allBlack_) continue;

        const Rgb own = ThePalette().GetColorRGB(i + 1);
        ink.line = LineColour(pen.colour.value_or(own), pen.density);
        ink.fill = OnPaper(table.mapFillColours ? DensityTint(pen.colour.value_or(own), pen.density) : own);
    }
}

Ink Inks::Of(int colour) const {
    if (colour < FirstDirectColor) return inks_[colour >= 1 && colour <= PlotColourCount ? colour - 1 : 0];
    if (allBlack_) return {.pass = TrueColourPass};

    const Rgb own = ThePalette().GetColorRGB(colour);
    // The fill skips OnPaper, so a true white area stays white.
    return {.pass = TrueColourPass, .line = LineColour(own, FullDensity), .fill = own};
}

}  // namespace zk
