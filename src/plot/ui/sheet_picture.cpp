#include "plot/ui/sheet_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "platform/desktop.h"
#include "platform/printing/qt_page.h"
#include "plot/messages.h"
#include "plot/record/recorded_plot.h"

namespace zk {

std::optional<std::string> SvgOfPlot(const RecordedPlot& plot, std::string_view title) {
    const DeviceRect sheet = plot.sheet;
    const QSize size(sheet.right - sheet.left, sheet.top - sheet.bottom);
    QBuffer content;
    QSvgGenerator svg;
    svg.setOutputDevice(&content);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(plot.dpi);
    svg.setTitle(ToQString(title));

    QPainter painter;
    if (!painter.begin(&svg)) return std::nullopt;
    // The sheet's dots count up from its lower left corner, a picture's down from its upper left.
    painter.setTransform({1, 0, 0, -1, -double(sheet.left), double(sheet.top)});
    PaintPage(painter, 1, [&](PagePainter& page) { plot.Replay(page); });
    if (!painter.end()) return std::nullopt;
    return content.data().toStdString();
}

Result<> SavePlotAsPicture(const FilePath& name, const RecordedPlot& plot) {
    const std::optional<std::string> svg = SvgOfPlot(plot, FromUtf8(name.filename().native()));
    if (!svg) return Error{GetMsg(msg::SaveFailed) + FromUtf8(name.native()) + '.'};
    return WriteFile(name, *svg);
}

}  // namespace zk
