#include "plot/ui/sheet_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "platform/printing/qt_page.h"
#include "plot/messages.h"
#include "plot/record/recorded_plot.h"

namespace zk {

bool NamesAPicture(const FilePath& name) { return EqualNoCase(name.extension().native(), ".svg"); }

Result<> SavePlotAsPicture(const FilePath& name, const RecordedPlot& plot) {
    const DeviceRect sheet = plot.sheet;
    const QSize size(sheet.right - sheet.left, sheet.top - sheet.bottom);
    QBuffer content;
    QSvgGenerator svg;
    svg.setOutputDevice(&content);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(plot.dpi);
    svg.setTitle(QString::fromLatin1(name.filename().c_str()));

    QPainter painter;
    if (!painter.begin(&svg)) return Error{GetMsg(msg::SaveFailed) + FromUtf8(name.native()) + '.'};
    // The sheet's dots count up from its lower left corner, a picture's down from its upper left.
    painter.setTransform({1, 0, 0, -1, -double(sheet.left), double(sheet.top)});
    PaintPage(painter, 1, [&](PagePainter& page) { plot.Replay(page); });
    painter.end();
    return WriteFile(name, std::string_view(content.data().constData(), static_cast<std::size_t>(content.size())));
}

}  // namespace zk
