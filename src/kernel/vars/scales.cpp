#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr double UnitsInAnInch = 32;

ScaleEntry* EntryAt(ScaleList& scales, int index) {
    return index >= 1 && index <= MaxListEntries ? &scales.entries[index - 1] : nullptr;
}

}  // namespace

double& ScreenUnitSize() {
    static double size = UnitsInAnInch / 96;
    return size;
}

void SetScaleEntry(ScaleList& scales, int index, double scale) {
    if (ScaleEntry* entry = EntryAt(scales, index)) {
        entry->zoom = scale / ScreenUnitSize();
        entry->factor = UnitsInAnInch / scale;
    }
}

void UpdateScaleFactors(TDrawingVars& vars) {
    for (ScaleEntry& entry : vars.lists.scales.entries) {
        if (entry.zoom != 0 && entry.factor != 0) entry.zoom = UnitsInAnInch / entry.factor / ScreenUnitSize();
    }
    const ScaleEntry* current = EntryAt(vars.lists.scales, vars.view.scaleIndex);
    if (current && current->zoom > 0) vars.view.zoom = current->zoom;
}

}  // namespace zk
