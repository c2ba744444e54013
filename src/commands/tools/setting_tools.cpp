/*
 * Ties command codes to settings, most of them kept in the current variables. A switch stores on
 * or off, and a few also redraw or tell other parts of the program. The tools for typed values
 * offer the present value and store the answer in a callback, with the symbol scales all passing
 * through TypeFactor.
 */
#include "base/settings/preferences.h"
#include "commands/tools/tool_tables.h"
#include "display/grid.h"
#include "display/regenerate.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_value.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/current_vars.h"
#include "view3d/ui/material_dialogs.h"

namespace zk {
namespace {

constexpr int FactorLength = 6;

// The three switches of regular polygons, each followed by its code that turns it off.
constexpr CommandCode PolygonsByCornerOn = tool::RegularPolygonFirst, PolygonsBySpanOn = ToolOf(1002),
                      PolygonsInscribedOn = ToolOf(1004);
// Stops the build if the last pair no longer ends the range: 1004 turns the switch on, and the
// code after it, which turns it off, must be RegularPolygonLast.
static_assert(CodeOf(PolygonsInscribedOn) + 1 == CodeOf(tool::RegularPolygonLast));

// Kept in the preferences and not with the drawing's variables; the mark is drawn or erased at
// once.
void ShowAbsoluteZero(bool on) {
    Prefs().showAbsoluteZero = on;
    DrawGridOrigin(CurrentDrawing(), on ? DrawMode::Draw : DrawMode::Erase);
}

void UseLayerViewLimits(bool on) {
    CurrentVars().display.layerViewLimits = on;
    // Comes after the setting is stored, so that the redrawing already uses it.
    RedrawAll(CurrentDrawing());
}

void ScaleTextWithPlot(bool on) {
    CurrentVars().text.scaleDependent = on;
    // Turning this on forces sizeOnPaper on as well, but turning it off leaves sizeOnPaper as it
    // is.
    if (on) CurrentVars().text.sizeOnPaper = true;
}

void RenderByMaterial(bool on) {
    CurrentVars().viewer.objectsByMaterial = on;
    // The hook may be unset, so it is tested before the call.
    if (Hooks().refreshLayerManager) Hooks().refreshLayerManager(CurrentDrawing());
}

Next TypeSnapOffset() {
    return Ask(StateId::TypeDistance, TypedValueArgs{CurrentVars().snap.offset},
               [](const TypedValueArgs& answer) { CurrentVars().snap.offset = answer.value; });
}

Next TypeFactor(double offered, Action<double> store) {
    // The callback owns a copy of store, which is called only with an answer.
    return Ask(StateId::TypeReal, TypedValueArgs{offered, FactorLength},
               [store](const TypedValueArgs& answer) { return store(answer.value); });
}

// The pointer to a member selects the axis, so one function serves three rows. With a scale of (1,
// 1, 1), typing 2 for y gives (1, 2, 1).
Action<> TypeSymbolScale(double Point::*axis) {
    return [axis] {
        return TypeFactor(CurrentVars().symbols.scale.*axis,
                          [axis](double f) { CurrentVars().symbols.scale.*axis = f; });
    };
}

Next TypeUniformSymbolScale() {
    // Only x is offered, yet all three are replaced: (1, 2, 3) offers 1, and typing 4 gives (4, 4,
    // 4).
    return TypeFactor(CurrentVars().symbols.scale.x, [](double f) { CurrentVars().symbols.scale = {f, f, f}; });
}

}  // namespace

CodeTable::Rows SettingTools() {
    return {
        {tool::SnapOffset, TypeSnapOffset},
        {tool::SnapOffsetAgain, TypeSnapOffset},
        Switch(PolygonsByCornerOn, [](bool on) { CurrentVars().polygons.byVertex = on; }),
        Switch(PolygonsBySpanOn, [](bool on) { CurrentVars().polygons.byDiameter = on; }),
        Switch(PolygonsInscribedOn, [](bool on) { CurrentVars().polygons.inscribed = on; }),
        Switch(tool::RectanglesOn, [](bool on) { CurrentVars().polygons.rectangle = on; }),
        Switch(tool::CentreMarkerOn, [](bool on) { CurrentVars().polygons.centreMarker = on; }),
        Switch(tool::ExplodeSymbolsOn, [](bool on) { CurrentVars().symbols.explode = on; }),
        Switch(tool::HatchSnapOn, [](bool on) { CurrentVars().snap.hatch = on; }),
        Switch(tool::OffsetPointsOn, [](bool on) { CurrentVars().snap.offsetPoints = on; }),
        {tool::SnapOffsetTyped, TypeSnapOffset},
        Switch(tool::ObjectWallsOn, [](bool on) { CurrentVars().walls.objects = on; }),
        Switch(tool::RenderByColour, RenderByMaterial),
        // The first of the two gives materials by layer, the second by colour; then they are given.
        {tool::MaterialSwitchOn, tool::MaterialSwitchOff,
         [](int second) {
             // Stored first, so that the event and the window that follow find the new choice.
             RenderByMaterial(second != 0);
             Events().settingsChanged(CurrentDrawing());
             ShowMaterialAssignment(CurrentDrawing(), AssignMode::General);
         }},
        Switch(tool::AbsoluteZeroOn, ShowAbsoluteZero),
        Switch(tool::ViewLimitsOn, UseLayerViewLimits),
        Switch(tool::SuppressFirstDimLineOn, [](bool on) { CurrentVars().dims.lines.suppressFirst = on; }),
        Switch(tool::SuppressSecondDimLineOn, [](bool on) { CurrentVars().dims.lines.suppressSecond = on; }),
        Switch(tool::TextScalesWithPlotOn, ScaleTextWithPlot),
        Switch(tool::OrthoOn, [](bool on) { CurrentVars().input.ortho = on; }),
        Switch(tool::ArrowsSwitchOn, [](bool on) { CurrentVars().arrows.asPolyline = on; }),
        {tool::SymbolScaleX, TypeSymbolScale(&Point::x)},
        {tool::SymbolScaleY, TypeSymbolScale(&Point::y)},
        {tool::SymbolScaleZ, TypeSymbolScale(&Point::z)},
        {tool::SymbolScaleAll, TypeUniformSymbolScale},
    };
}

}  // namespace zk
