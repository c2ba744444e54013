// A pen table, worked out for one printer: what each colour number looks like as a line and as a fill.
#pragma once

#include "plot/pens/pen_table.h"

namespace zk {

// Passes are plotted in rising order: the pens by their numbers, and then the true colours, which have no pen.
inline constexpr int LastPenPass = 255;
inline constexpr int TrueColourPass = LastPenPass + 1;

struct Ink {
    int pass = 1;
    bool prints = true;     // its pen has a width and a density
    bool withheld = false;  // it is on the pen that is never plotted
    int width = 1;          // dots, without a line's weight
    Rgb line;
    Rgb fill;

    bool Shows() const { return prints && !withheld; }
};

class Inks {
public:
    // A check plot scales the widths along with the drawing.
    Inks(const PenTable& table, int dpi, double checkPlotFactor = 1);

    // A number that is neither a colour of the table nor a true colour counts as colour 1.
    Ink Of(int colour) const;

private:
    std::array<Ink, PlotColourCount> inks_;
    bool allBlack_;
};

// Density 100 keeps the colour, and 0 gives white.
Rgb DensityTint(Rgb colour, int density);

}  // namespace zk
