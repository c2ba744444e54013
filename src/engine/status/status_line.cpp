#include "engine/status/status_line.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// Inches on paper to the foot, as the scales of feet and inches are named: "3/16"", "1 1/2"". The fraction is the
// plainest within a twentieth of the scale, so that a turn of the wheel, a quarter, always changes it; none is too
// fine to read.
std::optional<std::string> InchesToTheFootText(double scale) {
    constexpr double InchesPerFoot = 12, Closeness = 0.05;
    constexpr std::int64_t FinestPart = 64;  // of an inch
    const double inches = scale * InchesPerFoot;
    if (!(inches > 0) || inches >= InchesPerFoot) return std::nullopt;
    for (std::int64_t parts = 1; parts <= FinestPart; parts *= 2) {
        const std::int64_t count = std::llround(inches * static_cast<double>(parts));
        if (count == 0 ||
            std::abs(static_cast<double>(count) / static_cast<double>(parts) - inches) > Closeness * inches)
            continue;
        const std::int64_t whole = count / parts;
        std::int64_t over = count % parts, under = parts;
        while (over != 0 && over % 2 == 0) {
            over /= 2;
            under /= 2;
        }
        std::string text = whole > 0 ? cvintst(whole) : "";
        if (over != 0) text += (whole > 0 ? " " : "") + cvintst(over) + "/" + cvintst(under);
        return text + '"';
    }
    return std::nullopt;
}

// A zoom between the listed scales reads as a ratio in a metric drawing, and in inches to the foot in feet and inches,
// where scales are not ratios; a ratio there too where no fraction of an inch is close enough.
void ShowScaleField(int scaleIndex) {
    const TDrawingVars& vars = CurrentVars();
    const ScaleList& scales = vars.lists.scales;
    if (ListedZoom(scales, scaleIndex)) return ShownStatus().scale.Set(ScaleName(scales, scaleIndex));
    const double scale = vars.view.zoom * ScreenUnitSize();
    const std::optional<std::string> inches =
        IsMetric(vars.units.distance.unitSystem) ? std::nullopt : InchesToTheFootText(scale);
    const std::string text = inches.value_or(ScaleRatioText(scale));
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
