// One plotted sheet, recorded once and replayed to the preview, a printer or a file.
#pragma once

#include <string>
#include <variant>

#include "platform/printing/page.h"

namespace zk {

// Polylines that share a pen.
struct PlotLines {
    PagePen pen;
    std::vector<DevicePoint> points;
    std::vector<std::uint32_t> starts;  // of each polyline, in `points`
    std::vector<double> dashStarts;     // how far into the pen's dashes each polyline starts; missing ones at none
};

struct PlotFill {
    Rgb colour;
    std::vector<DeviceContour> contours;
};

struct PlotImage {
    Image image;
    ImagePlacement placement;
};

struct PlotCommand {
    std::variant<PlotLines, PlotFill, PlotImage, PageText> mark;
    int layer = 0;
    std::vector<DeviceContour> clip;  // none for no limit
    int detail = -1;                  // of `RecordedPlot::details`; none outside a sheet
};

// In the printer's dots from the lower left corner of the paper, with the drawing upright: x along the sheet, y up.
struct RecordedPlot {
    int dpi = 600;
    DeviceRect sheet;
    DeviceRect printable;
    std::vector<std::string> layers;  // their names, in the drawing's order
    std::vector<PlotCommand> commands;
    std::vector<std::string> details;  // of a sheet, in the order in which they were plotted

    void Replay(PagePainter& page) const;

    // For a preview. The part may reach beyond the sheet.
    Image Render(DeviceRect part, ImageSize size) const;
};

}  // namespace zk
