#include "plot/ui/sheet_picture.h"

#include <QPainter>

#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "platform/desktop.h"
#include "platform/images/svg_pictures.h"
#include "platform/printing/qt_page.h"
#include "plot/messages.h"
#include "plot/record/recorded_plot.h"

namespace zk {

namespace {

// Nothing when the painter could not draw it, and an error when no SVG picture can be drawn at all.
Result<std::optional<std::string>> DrawPlot(const RecordedPlot& plot, std::string_view title) {
    const DeviceRect sheet = plot.sheet;
    const QString named = ToQString(title);
    return DrawSvgPicture({.width = sheet.right - sheet.left,
                           .height = sheet.top - sheet.bottom,
                           .unitsPerInch = plot.dpi,
                           .title = &named},
                          [&](QPainter& painter) {
                              // The sheet's dots count up from its lower left corner, a picture's down from its upper
                              // left.
                              painter.setTransform({1, 0, 0, -1, -double(sheet.left), double(sheet.top)});
                              PaintPage(painter, 1, [&](PagePainter& page) { plot.Replay(page); });
                          });
}

}  // namespace

std::optional<std::string> SvgOfPlot(const RecordedPlot& plot, std::string_view title) {
    Result<std::optional<std::string>> svg = DrawPlot(plot, title);
    return svg ? *std::move(svg) : std::nullopt;
}

Result<> SavePlotAsPicture(const FilePath& name, const RecordedPlot& plot) {
    const Result<std::optional<std::string>> svg = DrawPlot(plot, FromUtf8(name.filename().native()));
    if (!svg) return svg.error();
    if (!*svg) return Error{GetMsg(msg::SaveFailed) + FromUtf8(name.native()) + '.'};
    return WriteFile(name, **svg);
}

}  // namespace zk
