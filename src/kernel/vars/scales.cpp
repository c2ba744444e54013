/*
 * Turns the scales of the list into zooms for the present screen and finds the entry that a view
 * is at. Indexes count from 1, and 0 stands for no entry. Each entry keeps a `factor` that does
 * not depend on the screen beside a `zoom` that does, so UpdateScaleFactors has to run after
 * ScreenUnitSize changes.
 */
#include "kernel/vars/scales.h"

#include <algorithm>
#include <cmath>

#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "base/units/formats.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Goes by the capacity of the list, not its `count`, so SetScaleEntry can fill an entry before it
// is in use.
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
        // For 1/48 at 96 dpi the zoom is 2 / UnitsPerInch, which gives a foot 24 pixels, a quarter
        // inch. The factor is 48 * UnitsPerInch.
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

bool ScaleSuitsUnits(const ScaleList& scales, int index, UnitSystem units) {
    if (index < 1 || index > scales.count) return false;
    const std::string name = ScaleName(scales, index);
    const bool inInches = name.find_first_of("\"'") != std::string::npos;
    const bool asRatio = name.starts_with("1:");
    return IsMetric(units) ? !inInches : !asRatio;
}

int ClosestScaleIndex(const ScaleList& scales, double zoom, UnitSystem units) {
    int closest = 0;
    for (int index = 1; index <= scales.count; ++index) {
        if (!ScaleSuitsUnits(scales, index, units)) continue;
        const auto distance = [&](int i) { return std::abs(scales.entries[i - 1].zoom - zoom); };
        // The strict comparison keeps the earlier entry on a tie.
        if (closest == 0 || distance(index) < distance(closest)) closest = index;
    }
    return closest;
}

int ViewScaleIndex(const TDrawingVars& vars) {
    const ScaleList& scales = vars.lists.scales;
    if (ListedZoom(scales, vars.view.scaleIndex)) return vars.view.scaleIndex;
    return ClosestScaleIndex(scales, vars.view.zoom, vars.units.distance.unitSystem);
}

void UpdateScaleFactors(TDrawingVars& vars) {
    for (ScaleEntry& entry : vars.lists.scales.entries) {
        // Entries past `count` are visited too; blank ones are passed over, which also avoids a
        // division by zero.
        if (entry.zoom != 0 && entry.factor != 0) entry.zoom = UnitsPerInch / entry.factor / ScreenUnitSize();
    }
    const ScaleEntry* current = EntryAt(vars.lists.scales, vars.view.scaleIndex);
    if (current && current->zoom > 0) vars.view.zoom = current->zoom;
}

void SetPlotScaleIndex(Drawing& drawing, int index) { drawing.Vars().plot.scaleIndex = index; }

}  // namespace zk
