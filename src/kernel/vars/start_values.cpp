/*
 * Gives a drawing's variables the state of a new drawing, and separately loads the settings of the
 * o2c viewer. SetStartValues clears all but the lists, then works out the view from the scale list
 * and the window, so the scales must be filled in beforehand. LoadO2cViewerSettings has to come
 * after it, since the reset also clears the viewer settings.
 */
#include "kernel/vars/start_values.h"

#include <algorithm>
#include <string>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/strings.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/messages.h"

namespace zk {
namespace {

constexpr int StartScaleIndex = 10;

std::string NumberedName(Msg stem, int number, std::size_t maxLength) {
    // The cut is made at the end, where the number stands, so the stem must be short enough to
    // leave room for the digits.
    return (GetMsg(stem) + std::to_string(number)).substr(0, maxLength);
}

// A short scale list gives its last entry, and an empty one leaves a free zoom.
void SetStartView(TDrawingVars& vars, WindowPixels window) {
    CurrentViewVars& view = vars.view;
    const int index = std::min(StartScaleIndex, vars.lists.scales.count);
    if (index > 0 && vars.lists.scales.entries[index - 1].zoom > 0) {
        view.scaleIndex = vars.plot.scaleIndex = index;
        view.zoom = vars.lists.scales.entries[index - 1].zoom;
    }
    // Puts the drawing's zero point in the middle of the window, and so needs the final zoom. A
    // window 800 pixels wide at zoom 0.5 shows 1600 units, from -800 to 800.
    view.originX = -window.width / 2.0 / view.zoom;
    view.originY = -window.height / 2.0 / view.zoom;

    // All the quick views start as copies of the start view and differ only in their numbers.
    for (int number = 1; QuickView & slot : vars.views.quick) {
        slot = {view.originX, view.originY, view.scaleIndex,
                NumberedName(msg::QuickViewName, number++, QuickViewNameLength)};
    }
}

void NameSets(SetVars& sets) {
    for (int number = 1; std::string & name : sets.names) {
        name = strpad(NumberedName(msg::SetName, number++, SetNameLength), SetNameLength);
    }
}

void ReadIniStartValues(TDrawingVars& vars) {
    // The fallback is the value just reset, so without an ini entry the default of 15 minutes
    // stays.
    vars.project.autosaveMinutes = Read_Ini_Integer("General", "Autosave Interval", vars.project.autosaveMinutes);
    vars.symbols.attributesAllCaps =
        Read_Ini_Bool("General", "Symbol Attribute AllCaps", vars.symbols.attributesAllCaps);
    vars.browser.folder = Read_Ini_String("SymbolBrowser", "SymbolFolder");
    vars.browser.templateFile = Read_Ini_String("SymbolBrowser", "TemplateFile");
    vars.browser.autoDivisions = Read_Ini_Bool("SymbolBrowser", "AutoDivisions", vars.browser.autoDivisions);
    vars.templates.symbolFolder = GetPathDir(PathEntry::Symbols).string();
}

}  // namespace

void SetStartValues(TDrawingVars& vars, WindowPixels window, PackedTime now) {
    // The new value is built in full before it is assigned, so the lists survive while every other
    // member returns to its default.
    vars = {.lists = vars.lists};
    SetStartView(vars, window);
    NameSets(vars.sets);
    ReadIniStartValues(vars);
    vars.project.created = vars.project.lastUsed = now;
    // One shared moment for the three clocks lets the counted minutes start from zero.
    vars.session.totalSince = vars.session.periodSince = vars.session.pausedSince = now;
}

void LoadO2cViewerSettings(TDrawingVars& vars, int backgroundColour) {
    constexpr std::string_view Section = "o2cViewer";
    const auto text = [&](std::string_view key, std::string_view fallback = "") {
        return Read_Ini_String(Section, key, fallback);
    };
    const auto flag = [&](std::string_view key, bool fallback) { return IniStrToBool(text(key), fallback); };
    const auto real = [&](std::string_view key, double fallback) { return Read_Ini_aFloat(Section, key, fallback); };

    // Fallbacks come from fresh defaults, not from what `vars.viewer` held before.
    const ViewerVars start;
    // Read with 0 as the fallback, so that a missing entry, a zero and a negative number all lead
    // to the default below. The field in the second area accepts only positive values.
    const double enlargement = real("GroundPlaneEnlargeFactor", 0);
    // Replaces the settings as a whole. Objects go by material unless the entry reads LAYER, in
    // capitals or not.
    vars.viewer = {
        .objectsByMaterial = StrApplyCase(text("Objects By"), CaseRule::Upper) != "LAYER",
        .useXRefLights = flag("UseXRefLights", start.useXRefLights),
        .smoothDistance = real("Smooth Distance", start.smoothDistance),
        .smoothAngle = real("Smooth Angle", start.smoothAngle),
        .groundPlane = flag("GroundPlane", start.groundPlane),
        .groundPlaneAtBase = flag("GroundPlaneAtBase", start.groundPlaneAtBase),
        .groundPlaneHeight = real("GroundPlaneAtHeight", start.groundPlaneHeight),
        .groundPlaneEnlargement = enlargement > 0 ? enlargement : start.groundPlaneEnlargement,
        .groundPlaneMaterialFile = std::string(Trim(text("GroundPlaneMaterialFile", start.groundPlaneMaterialFile))),
        .backgroundColour = Read_Ini_Integer(Section, "BackGround Color", backgroundColour),
        .backgroundBitmap = text("BackGround Bitmap"),
        .lights = Read_Ini_Integer(Section, "Lights", start.lights),
        .rememberLastView = flag("Remember Last View", start.rememberLastView),
    };
}

}  // namespace zk
