#include "engine/status/status_line.h"

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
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

void ShowScaleField(int scaleIndex) {
    const ScaleList& scales = CurrentVars().lists.scales;
    ShownStatus().scale.Set(ListedZoom(scales, scaleIndex)
                                ? ScaleName(scales, scaleIndex)
                                : cvrllst(CurrentVars().view.zoom * ScreenUnitSize()).substr(0, LongestScaleText));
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
