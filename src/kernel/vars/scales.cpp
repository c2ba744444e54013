#include "kernel/vars/scales.h"

#include <algorithm>
#include <cmath>

#include "base/text/strings.h"
#include "base/units/formats.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

ScaleEntry* EntryAt(ScaleList& scales, int index) {
    return index >= 1 && index <= MaxListEntries ? &scales.entries[index - 1] : nullptr;
}

}  // namespace

double& ScreenUnitSize() {
    static double size = UnitsPerInch / 96.0;
    return size;
}

void SetScaleEntry(ScaleList& scales, int index, double scale) {
    if (ScaleEntry* entry = EntryAt(scales, index)) {
        entry->zoom = scale / ScreenUnitSize();
        entry->factor = UnitsPerInch / scale;
    }
}

std::optional<double> ListedZoom(const ScaleList& scales, int index) {
    if (index < 1 || index > scales.count || scales.entries[index - 1].zoom <= 0) return std::nullopt;
    return scales.entries[index - 1].zoom;
}

std::string ScaleName(const ScaleList& scales, int index) {
    return index >= 1 && index <= scales.count ? std::string(Trim(scales.entries[index - 1].name)) : std::string();
}

int ClosestScaleIndex(const ScaleList& scales, double zoom) {
    const auto used = scales.Used();
    const auto distance = [&](const ScaleEntry& entry) { return std::abs(entry.zoom - zoom); };
    return used.empty() ? 0 : static_cast<int>(std::ranges::min_element(used, {}, distance) - used.begin()) + 1;
}

int ViewScaleIndex(const TDrawingVars& vars) {
    const ScaleList& scales = vars.lists.scales;
    return ListedZoom(scales, vars.view.scaleIndex) ? vars.view.scaleIndex : ClosestScaleIndex(scales, vars.view.zoom);
}

void UpdateScaleFactors(TDrawingVars& vars) {
    for (ScaleEntry& entry : vars.lists.scales.entries) {
        if (entry.zoom != 0 && entry.factor != 0) entry.zoom = UnitsPerInch / entry.factor / ScreenUnitSize();
    }
    const ScaleEntry* current = EntryAt(vars.lists.scales, vars.view.scaleIndex);
    if (current && current->zoom > 0) vars.view.zoom = current->zoom;
}

void SetPlotScaleIndex(Drawing& drawing, int index) { drawing.Vars().plot.scaleIndex = index; }

}  // namespace zk
