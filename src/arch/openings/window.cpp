#include "arch/openings/window.h"

#include "arch/openings/generators/window_generator.h"
#include "arch/openings/opening_frame.h"
#include "arch/openings/piece_entities.h"
#include "arch/styles/window_style.h"
#include "kernel/records/symbol.h"

namespace zk {
namespace {

std::uint8_t AsSwitch(int percent) { return static_cast<std::uint8_t>(std::clamp(percent, 0, 255)); }

}  // namespace

TZKWindow::TZKWindow(const ObjectOrigin& origin) : TZKArchOpening(origin) {}

TWindowStyleRec TZKWindow::GetStyleRecord() {
    if (const auto* style = dynamic_cast<TWindowStyleObj*>(GetStyleObject())) return style->record;
    return {};
}

double TZKWindow::GetJambCutStart() { return GetStyleRecord().jambs.Protrusion(); }

double TZKWindow::GetJambCutEnd() {
    const TWindowStyleRec style = GetStyleRecord();
    return style.symbol2d.on ? 0 : style.jambs.Protrusion();
}

double TZKWindow::GetHeadCut() { return GetStyleRecord().HeaderDrop(); }

double TZKWindow::PlacementHeight() {
    const TWindowStyleRec style = GetStyleRecord();
    return Record().bySill ? style.sillHeight : style.headHeight;
}

bool TZKWindow::BuildFrame(Point a, Point b, Point c, double baseZ, bool generate) {
    const std::optional<FramePoints> points = ArrangeFramePoints(a, b, c);
    if (!points) return false;

    TWindowStyleRec style = GetStyleRecord();
    const OpeningSwitches& switches = Record();
    OpeningFrame frame{
        .planZ = baseZ, .open2d = switches.open2d, .open3d = switches.open3d, .showMarker = switches.showMarker != 0};

    frame.size = {distance2(points->start, points->end), points->depth, style.height};
    FitToPartSymbols(Owner(), style,
                     style.symbol3d.on ? WindowSymbolSize(style.symbol3d.name, style, Owner()) : std::nullopt,
                     frame.size);

    frame.placement = FramePlacement(*points, frame.size.z, switches.bySill != 0);
    if (generate) AddPieces(*this, GenerateWindow(style, frame));
    return true;
}

// A window stands as open as its style says.
bool TZKWindow::ResetHeader(TEntityRec& ent) {
    const TWindowStyleRec style = GetStyleRecord();
    Record().open2d = AsSwitch(style.open2d);
    Record().open3d = AsSwitch(style.open3d);
    return TZKArchOpening::ResetHeader(ent);
}

void TZKWindow::EnumSymbols(FunctionRef<void(const TSymbolRec&)> visit) {
    const TWindowStyleRec style = GetStyleRecord();
    VisitPartSymbols(Owner(), {&style.symbol3d, &style.symbol2d}, visit);
}

std::optional<Point> WindowSymbolSize(std::string_view name, const TWindowStyleRec& style, Drawing& drawing) {
    const std::optional<Point> extent = PartSymbolExtent(drawing, name);
    if (!extent) return std::nullopt;
    return WindowSizeAround(style, *extent);
}

}  // namespace zk
