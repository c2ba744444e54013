#include "base/settings/preferences.h"
#include "commands/tools/tool_tables.h"
#include "display/grid.h"
#include "display/regenerate.h"
#include "engine/prompts/ask_value.h"
#include "kernel/records/drawing.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

constexpr int FactorLength = 6;

void ShowAbsoluteZero(bool on) {
    Prefs().showAbsoluteZero = on;
    DrawGridOrigin(CurrentDrawing(), on ? DrawMode::Draw : DrawMode::Erase);
}

void UseLayerViewLimits(bool on) {
    CurrentVars().display.layerViewLimits = on;
    RedrawAll(CurrentDrawing());
}

void ScaleTextWithPlot(bool on) {
    CurrentVars().text.scaleDependent = on;
    if (on) CurrentVars().text.sizeOnPaper = true;
}

void RenderByMaterial(bool on) {
    CurrentVars().viewer.objectsByMaterial = on;
    if (Hooks().refreshLayerManager) Hooks().refreshLayerManager(CurrentDrawing());
}

Next TypeSnapOffset() {
    return Ask(StateId::TypeDistance, TypedValueArgs{CurrentVars().snap.offset},
               [](const TypedValueArgs& answer) { CurrentVars().snap.offset = answer.value; });
}

Next TypeFactor(double offered, Action<double> store) {
    return Ask(StateId::TypeReal, TypedValueArgs{offered, FactorLength},
               [store](const TypedValueArgs& answer) { return store(answer.value); });
}

Action<> TypeSymbolScale(double Point::*axis) {
    return [axis] {
        return TypeFactor(CurrentVars().symbols.scale.*axis,
                          [axis](double f) { CurrentVars().symbols.scale.*axis = f; });
    };
}

Next TypeUniformSymbolScale() {
    return TypeFactor(CurrentVars().symbols.scale.x, [](double f) { CurrentVars().symbols.scale = {f, f, f}; });
}

}  // namespace

CodeTable::Rows SettingTools() {
    return {
        {191, TypeSnapOffset},
        {192, TypeSnapOffset},
        {1000, 1005, Unavailable<int>("Regular polygons")},
        Switch(1006, [](bool on) { CurrentVars().polygons.rectangle = on; }),
        Switch(1008, [](bool on) { CurrentVars().polygons.centreMarker = on; }),
        Switch(1012, [](bool on) { CurrentVars().symbols.explode = on; }),
        Switch(1016, [](bool on) { CurrentVars().snap.hatch = on; }),
        Switch(1018, [](bool on) { CurrentVars().snap.offsetPoints = on; }),
        {1020, TypeSnapOffset},
        Switch(1024, [](bool on) { CurrentVars().walls.objects = on; }),
        Switch(1031, RenderByMaterial),
        {1037, 1038, Unavailable<int>("Assigning materials")},
        Switch(1040, ShowAbsoluteZero),
        Switch(1042, UseLayerViewLimits),
        Switch(1044, [](bool on) { CurrentVars().dims.lines.suppressFirst = on; }),
        Switch(1046, [](bool on) { CurrentVars().dims.lines.suppressSecond = on; }),
        Switch(1048, ScaleTextWithPlot),
        Switch(1050, [](bool on) { CurrentVars().input.ortho = on; }),
        {1054, 1055, Unavailable<int>("Arrows")},
        {3000, TypeSymbolScale(&Point::x)},
        {3001, TypeSymbolScale(&Point::y)},
        {3002, TypeSymbolScale(&Point::z)},
        {3003, TypeUniformSymbolScale},
    };
}

}  // namespace zk
