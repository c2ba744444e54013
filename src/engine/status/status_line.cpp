#include "engine/status/status_line.h"

#include <algorithm>
#include <cmath>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "display/hooks.h"
#include "engine/menu/function_keys.h"
#include "engine/status/coordinates.h"
#include "engine/status/messages.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/views/current_view.h"
#include "kernel/records/events.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr std::size_t LongestScaleText = 13;

bool IsCurrent(const Drawing& drawing) { return &drawing == FindCurrentDrawing(); }

void ShowSettings() {
    wrtlyr();
    wrtstat();
    wrtltype();
}

void ShowView() {
    wrtscl();
    ShowViewName();
}

void ReportCurrentLayer(Drawing& drawing) {
    if (!IsCurrent(drawing)) return;
    ShowSettings();
    WrtReport(GetMsg(msg::CurrentLayerIs) + std::string(TrimRight(ShownStatus().layer.Get().name)) + '.');
}

void ShowNoDrawing() {
    StatusLine& status = ShownStatus();
    status.layer.Set({});
    for (auto* field : {&status.lineType, &status.scale, &status.viewName}) field->Set({});
    wrtstat();
}

auto IfCurrent(void (*show)()) {
    return [show](Drawing& drawing) {
        if (IsCurrent(drawing)) show();
    };
}

}  // namespace

StatusLine& ShownStatus() {
    static StatusLine status;
    return status;
}

void wrtlyr() {
    if (const auto layer = DbGetLayer(CurrentDrawing(), CurrentVars().layers.current)) ShowLayerStatus(*layer);
}

void wrtstat() { ShownStatus().switchesChanged(); }

void wrtltype() { ShownStatus().lineType.Set(std::string(lineTypeByIndex(CurrentVars().style.lineType).name)); }

void wrtscl() { ShowScaleField(CurrentVars().view.scaleIndex); }

void ShowViewName() {
    const auto view = view_get(LastViewGoneTo(CurrentDrawing()));
    ShownStatus().viewName.Set(view ? std::string(TrimRight(view->name)) : "");
}

void UpdateTypesToolbar(TypeList list) {
    for (const TypeList row : {TypeList::Walls, TypeList::Doors, TypeList::Windows}) {
        if (list == row || list == TypeList::All) ShownStatus().typesChanged(row);
    }
}

void ShowLayerStatus(const TLayerRec& layer) {
    ShownStatus().layer.Set({GetFullLayerName(layer), layer.colour, layer.lock != LayerLock::Unlocked});
}

// Length on paper to length in the drawing, as a ratio of whole numbers: "1:327", "2:1".
std::string ScaleRatioText(double scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return {};
    if (scale < 1) return "1:" + cvintst(std::max<std::int64_t>(1, std::llround(std::min(1 / scale, 1e15))));
    return cvintst(std::llround(std::min(scale, 1e15))) + ":1";
}

// A zoom between the listed scales reads as a ratio in a metric drawing, and as the nearest listed scale in feet and
// inches, where scales are not ratios.
void ShowScaleField(int scaleIndex) {
    const TDrawingVars& vars = CurrentVars();
    const ScaleList& scales = vars.lists.scales;
    if (ListedZoom(scales, scaleIndex)) return ShownStatus().scale.Set(ScaleName(scales, scaleIndex));
    const UnitSystem units = vars.units.distance.unitSystem;
    const int nearest = IsMetric(units) ? 0 : ClosestScaleIndex(scales, vars.view.zoom, units);
    const std::string text =
        nearest > 0 ? ScaleName(scales, nearest) : ScaleRatioText(vars.view.zoom * ScreenUnitSize());
    ShownStatus().scale.Set(text.substr(0, LongestScaleText));
}

void UpdateStatusLine() {
    ShowSettings();
    ShowView();
    ShowZBaseHeight(CurrentDrawing());
    SyncToggleLbls();
    UpdateTypesToolbar(TypeList::All);
}

void ConnectStatusLine() {
    TheDisplayHooks().showLayer = ShowLayerStatus;
    TheDisplayHooks().showScale = IfCurrent(wrtscl);
    Hooks().reportCurrentLayer = ReportCurrentLayer;

    static const Subscription subscriptions[] = {
        Events().drawingActivated.Listen([](Drawing* drawing) { drawing ? UpdateStatusLine() : ShowNoDrawing(); }),
        Events().settingsChanged.Listen(IfCurrent(ShowSettings)),
        Events().waitingForInput.Listen(IfCurrent(ShowSettings)),
        Events().waitingForInput.Listen(IfCurrent(ShowView)),
    };
}

}  // namespace zk
