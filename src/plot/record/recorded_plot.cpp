/*
 * Replays the recorded marks in the order of the list, each on its layer and, where it has a clip,
 * inside that clip. Render runs the same replay on an image, so the preview comes from the same
 * commands.
 */
#include "plot/record/recorded_plot.h"

namespace zk {
namespace {

void Paint(PagePainter& page, const PlotLines& lines) {
    PagePen pen = lines.pen;
    page.UsePen(pen);
    for (std::size_t i = 0; i < lines.starts.size(); ++i) {
        if (const double start = i < lines.dashStarts.size() ? lines.dashStarts[i] : 0; start != pen.dashStart) {
            pen.dashStart = start;
            page.UsePen(pen);
        }
        // A polyline ends where the next one starts, the last at the end of the points: starts {0,
        // 4} with 10 points give points 0 to 3 and 4 to 9.
        const std::size_t end = i + 1 < lines.starts.size() ? lines.starts[i + 1] : lines.points.size();
        page.DrawPolyline(std::span(lines.points).first(end).subspan(lines.starts[i]));
    }
}

void Paint(PagePainter& page, const PlotFill& fill) { page.Fill(fill.contours, fill.colour); }

void Paint(PagePainter& page, const PlotImage& placed) { page.DrawImage(placed.image, placed.placement); }

void Paint(PagePainter& page, const PageText& text) { page.AddSearchableText(text); }

}  // namespace

void RecordedPlot::Replay(PagePainter& page) const {
    for (const PlotCommand& command : commands) {
        const auto paint = [&] { std::visit([&](const auto& mark) { Paint(page, mark); }, command.mark); };
        page.EnterLayer(command.layer);
        command.clip.empty() ? paint() : page.Clipped(command.clip, paint);
    }
}

Image RecordedPlot::Render(DeviceRect part, ImageSize size) const {
    return RenderPage(part, size, [this](PagePainter& page) { Replay(page); });
}

}  // namespace zk
