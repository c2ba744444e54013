// A macro's plot session: the macro opens it with its output, paper and pen width, may choose a printer and a pen
// table, and then plots a window of the drawing onto a rectangle of the sheet, turned about a centre. While it plots,
// the session is the driver that answers the plotter's questions, in place of the user.
#pragma once

#include <optional>
#include <string>

#include "geometry/box.h"
#include "kernel/model/search/mode.h"
#include "platform/printing/printers.h"
#include "plot/batcher.h"

namespace zk {

class Drawing;

class TMacroPlot final : public PlotDriver {
public:
    // Everything but `open` goes back to its start: preview on, all layers, no printer, pen table or paper.
    void Reset(Drawing& drawing);

    bool open = false;       // plot_open succeeded, and no plot has run since
    bool settingUp = false;  // the plotter is run to set up, not to plot
    bool active = false;     // the plotter runs for the macro
    std::optional<TModeRec> mode;
    bool preview = true;
    std::string outputFile;
    bool toFile = false;
    Point plotCorner1, plotCorner2;      // the window of the drawing, adjusted for the aspect
    Point targetCorner1, targetCorner2;  // the rectangle of the sheet that it fills
    int paperCode = 0;                   // 0 is none; see MatchMacroPaper
    int customSize1 = 0;                 // tenths of a millimetre; 0 while a listed paper is used
    int customSize2 = 0;
    int printerIndex = -1;  // in PrinterNames()
    std::string printerName;
    std::string penTable;  // empty is none
    double rotationAngle = 0;
    Point rotationCentre;
    int penWidth = 0;
    std::string errorText;

    // Both rectangles are wider and higher than a tenth of a unit.
    bool HasUsableRectangles() const;
    // The origin while the turn is a whole number of turns.
    Point GetRotationCentre() const;

    bool Preview() const override { return preview; }
    bool WantsFile() const override { return toFile; }
    bool SetupOnly() const override { return settingUp; }
    std::string PrinterName() const override { return printerName; }
    int PrinterIndex() const override { return printerIndex; }
    std::string PenTableName() const override { return penTable; }
    bool CustomPaper() const override { return customSize1 > 0 && customSize2 > 0; }
    int PaperWidth() const override { return customSize2; }
    int PaperLength() const override { return customSize1; }
    std::string OutputFile() const override { return outputFile; }
    void SetMessage(const std::string& text) override { errorText = text; }
    std::optional<TModeRec> Entities() const override { return mode; }
    std::optional<PlotPlacement> Placement() const override;
};

// The one session, which lasts as long as the program.
TMacroPlot& MacroPlot();

// The paper code of a macro: the place of a paper in the printer's list, from 1; or this one for a size of its own.
inline constexpr int CustomPaperCode = 256;

struct PaperMatch {
    int paperCode = 0;
    int customSize1 = 0;  // tenths of a millimetre
    int customSize2 = 0;
};

// Finds the paper that a macro asks for: by its code, or in custom mode (code 256) by its size, given in drawing units,
// else as a size of the printer's own when it takes one that large. Code 0 asks for none and always matches.
std::optional<PaperMatch> MatchMacroPaper(const PrinterInfo& printer, int paperCode, double first, double second);

// The file that tells macros which bins and papers each printer has: in the profile.
FilePath PrinterInfoFileName();
// The printer's section of that file, written afresh.
void WritePrinterInfo(const PrinterInfo& printer);

}  // namespace zk
