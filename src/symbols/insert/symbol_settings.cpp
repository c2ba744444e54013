/*
 * Builds the status line of the symbol placement settings from the current drawing's variables and
 * asks the questions that alter them. A question starts with the stored value and hands the answer
 * to a callback, which stores it in the drawing's variables. Scale and spacing answers first pass
 * a check that refuses factors near zero; a stored scale, spacing or drag limit is then reported
 * with the fresh line.
 */
#include "symbols/insert/symbol_settings.h"

#include <cmath>

#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "engine/drags/insert_matrix.h"
#include "engine/prompts/ask_number.h"
#include "geometry/space/vectors.h"
#include "kernel/vars/current_vars.h"
#include "symbols/messages.h"

namespace zk {
namespace {

constexpr double SmallestScale = 1e-12;
constexpr int DragLimitDigits = 4;

SymbolVars& Settings() { return CurrentDrawing().Vars().symbols; }

std::string ScalesText() {
    const Point scale = Settings().scale;
    return GetMsg(msg::SettingsScaleX) + cvrllst(scale.x) + GetMsg(msg::SettingsScaleY) + cvrllst(scale.y) +
           GetMsg(msg::SettingsScaleZ) + cvrllst(scale.z);
}

// Refuses what no symbol could be drawn at.
bool ScaleUsable(double factor) {
    // The sign is ignored, so -1 passes, while 0 and 1e-12 itself are refused.
    if (std::abs(factor) > SmallestScale) return true;
    wrterri(msg::ScaleTooSmall);
    return false;
}

struct AxisPrompt {
    Msg prompt;
    double Point::*field;
};

AxisPrompt PromptOf(ScaleAxis axis) {
    switch (axis) {
    case ScaleAxis::X: return {msg::EnterXFactor, &Point::x};
    case ScaleAxis::Y: return {msg::EnterYFactor, &Point::y};
    case ScaleAxis::Z: return {msg::EnterZFactor, &Point::z};
    // One number has to stand for three here: with factors 2, 3 and 4 the question offers 2.
    case ScaleAxis::All: return {msg::EnterSymbolScale, &Point::x};
    }
    return {msg::EnterXFactor, &Point::x};
}

}  // namespace

void ShowSymbolSettings() {
    const TDrawingVars& vars = CurrentVars();
    const SymbolVars& symbols = vars.symbols;
    std::string line = GetMsg(msg::SettingsAngle);
    line +=
        symbols.autoRotate ? GetMsg(msg::AngleByPoint) : FormatAngle(symbols.angle, AngleKind::Absolute, vars.units);
    line += ScalesText();
    // The height is left out only when the option is on and the view is a plan; in other views the
    // insertion height is still shown.
    if (symbols.heightOffInPlan && vars.view.projection == ProjectionKind::Plan) {
        line += GetMsg(msg::HeightOffInPlan);
    } else {
        line += GetMsg(msg::SettingsHeight) + cvdisst(DefaultInsertZ(), vars.units.distance);
    }
    WrtReport(line);
}

// Cuts the three blanks that open SettingsScaleX and part it from the angle in the full line.
void ShowSymbolScales() { WrtReport(ScalesText().substr(3)); }

Next AskSymbolScale(ScaleAxis axis) {
    const AxisPrompt prompt = PromptOf(axis);
    return AskReal(prompt.prompt, Settings().scale.*prompt.field, [axis, prompt](double factor) {
        if (!ScaleUsable(factor)) return;
        SymbolVars& settings = Settings();
        // A common factor also becomes the spacing factor; a factor for one axis leaves the
        // spacing alone.
        if (axis == ScaleAxis::All) {
            settings.scale = setpoint(factor);
            settings.spacingFactor = factor;
        } else {
            settings.scale.*prompt.field = factor;
        }
        ShowSymbolSettings();
    });
}

Next AskSymbolSpacing() {
    return AskReal(msg::EnterSpacingFactor, Settings().spacingFactor, [](double factor) {
        if (!ScaleUsable(factor)) return;
        Settings().spacingFactor = factor;
        ShowSymbolSettings();
    });
}

Next AskSymbolAngle() {
    return AskAngle(msg::EnterSymbolAngle, Settings().angle, [](double angle) {
        Settings().angle = angle;
        wrterri(msg::AngleFixed);
    });
}

Next AskSymbolDragLimit() {
    int& limit = CurrentDrawing().Vars().edit.dragLimit;
    return AskInteger(msg::EnterDragLimit, limit, DragLimitDigits, [&limit](int answer) {
        limit = answer;
        ShowSymbolSettings();
    });
}

}  // namespace zk
