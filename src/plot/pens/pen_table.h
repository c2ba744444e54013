// How the drawing's colours come out on paper, and the file that says so.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/files/file_path.h"
#include "base/result.h"
#include "base/rgb.h"
#include "kernel/vars/project_vars.h"

namespace zk {

inline constexpr int PenCount = 15;
inline constexpr int NonPrintingPen = 0;
inline constexpr int FullDensity = 100;

struct PlotPen {
    double width = 0.25;        // millimetres
    int density = FullDensity;  // percent; less is a tint towards white
    std::optional<Rgb> colour;  // in place of the entity's

    bool operator==(const PlotPen&) const = default;
};

// When entities with a fill or an image are plotted. The numbers are those of the file.
enum class FillPlotOrder { First = 0, Last = 1, WithTheirPens = 2 };

struct PenTable {
    std::array<PlotPen, PenCount> pens;  // pen n is at n - 1
    ColourPenMap penOfColour = AllOnFirstPen();
    FillPlotOrder fillOrder = FillPlotOrder::First;
    bool mapFillColours = false;  // fills take the colour and the density of their pen
    bool allBlack = false;

    // Any other number has a plain pen.
    PlotPen Pen(int number) const { return number >= 1 && number <= PenCount ? pens[number - 1] : PlotPen{}; }

    bool operator==(const PenTable&) const = default;
};

// As typed or stored. What is no number gives the width or the density of a plain pen.
double PenWidthOf(std::string_view text);
int PenDensityOf(std::string_view text);
std::string PenWidthText(double width);

// The tables of earlier versions, with an item to a line. LoadPenFile reads them too.
bool IsOldPenFile(const FilePath& name);

// Writes such a table anew beside the old one, which did not say whether it plots all black. Gives the new name.
Result<FilePath> ConvertOldPenFile(const FilePath& name, bool allBlack);

Result<PenTable> LoadPenFile(const FilePath& name);

struct PenFile {
    PenTable table;
    bool old = false;  // as IsOldPenFile says
};

// As LoadPenFile, but a file read before is read again only once it has changed.
Result<PenFile> ReadPenFile(const FilePath& name);

// What else the file holds is kept.
Result<> SavePenFile(const FilePath& name, const PenTable& table);

}  // namespace zk
