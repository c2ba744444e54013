/*
 * Fills one Preferences object from the program INI and writes single values back. A table ties
 * each member to its section and key, and the member's type picks the Read or Write overload, so a
 * new preference of a known type needs only a row. Loading sets the defaults, reads over them and
 * then repairs values that cannot be used; saving writes what is in memory, so the member must be
 * changed first. The three clip settings have a small table of their own and are loaded and saved
 * one at a time.
 */
#include "base/settings/preferences.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/files/profile.h"
#include "base/settings/program_ini.h"

namespace zk {
namespace {

// A Fixed row is passed over when loading, so its member starts from the default whatever the INI
// says. SavePreference writes it all the same.
enum class AtStart { Read, Fixed };

struct PreferenceRow {
    std::string_view section;
    std::string_view key;
    // Holds a pointer to a bool, int or double member; std::visit later recovers the type.
    PreferenceField field;
    AtStart atStart = AtStart::Read;
};

// Sections are found in any case, so "XREFS" and "XRefs" are one section, as are "Debug" and
// "DEBUG". A key is unique only together with its section: "Enhanced Bitmap" stands for screen
// images under "Display" and for printed ones under "Printer".
constexpr PreferenceRow Rows[] = {
    {"General", "PKeyRememberFreeZoom", &Preferences::RememberFreeZoom},
    {"General", "PKeyRememberPanScroll", &Preferences::RememberPanScroll},
    {"General", "MinusKeyTogglesOvershoot", &Preferences::minusKeyTogglesOvershoot},
    {"General", "CommaKeyErasesLastEntity", &Preferences::commaKeyErasesLastEntity},
    {"General", "PeriodKeyRestoresLastEntity", &Preferences::periodKeyRestoresLastEntity},
    {"General", "Insert Key Disabled", &Preferences::insertKeyDisabled},
    {"General", "CapsLock", &Preferences::capsLock},
    {"General", "Reverse Scroll Wheel Zoom", &Preferences::reverseWheelZoom},
    {"General", "Double Click For Properties", &Preferences::doubleClickForProperties},
    {"General", "Double Click For RFM", &Preferences::doubleClickForRfm},
    {"General", "Double Click For Symbol Editor", &Preferences::doubleClickForSymbolEditor},
    {"General", "NoGridInSelect", &Preferences::noGridInSelect},
    {"General", "Automatic Crossing Selection", &Preferences::automaticCrossingSelection},
    {"General", "Auto Fence", &Preferences::autoFence},
    {"General", "Shift For Implied Deselect", &Preferences::shiftForImpliedDeselect},
    {"General", "Shift For Implied Match", &Preferences::shiftForImpliedMatch},
    {"General", "Perpendicular Snap to Text", &Preferences::perpendicularSnapToText},
    {"XREFS", "Allow Nesting", &Preferences::allowXRefNesting},
    {"XRefs", "Dynamic Snapping", &Preferences::xrefDynamicSnapping},
    {"Hints", "Dynamic Snap", &Preferences::dynamicSnap},
    {"Hints", "Dynamic Snap Hint", &Preferences::dynamicSnapHint},
    {"General", "Detail Highlight", &Preferences::detailHighlight},
    {"General", "Show Current Reference Point", &Preferences::showCurrentReferencePoint},
    {"General", "Show Object Snap Point", &Preferences::showObjectSnapPoint},
    {"General", "Show Absolute Zero", &Preferences::showAbsoluteZero},
    {"General", "Old Line Weights", &Preferences::oldLineWeights},
    {"General", "Draw Ellipse As Arc", &Preferences::drawEllipseAsArc},
    {"Debug", "Draw Text Insertion Point", &Preferences::drawTextInsertionPoint},
    {"Display", "Enhanced Bitmap", &Preferences::smoothScreenImages},
    {"PaletteFile", "Store In Drawing", &Preferences::storePaletteInDrawing},
    {"Printer", "Strong Printer Checks", &Preferences::strongPrinterChecks},
    {"Printer", "Enhanced Bitmap", &Preferences::smoothPrintedImages},
    {"General", "DINStdNoBump", &Preferences::dinStdNoBump},
    {"General", "ABNT", &Preferences::abnt},
    {"General", "Automatically Group Dimensions", &Preferences::automaticallyGroupDimensions},
    {"General", "Suppress Witness Line 1", &Preferences::suppressWitnessLine1},
    {"General", "Do Not Rotate Dimension Text", &Preferences::doNotRotateDimensionText},
    {"General", "Superscripted Areas and Volumes", &Preferences::superscriptedAreasAndVolumes},
    {"General", "Meters Show Leading Zero", &Preferences::metersShowLeadingZero},
    {"General", "Auto Extract 2D", &Preferences::autoExtract2D},
    {"General", "Auto Extract 3D", &Preferences::autoExtract3D},
    {"General", "Auto Extract 2D Symbol", &Preferences::autoExtract2DSymbol},
    {"General", "Auto Extract 3D Symbol", &Preferences::autoExtract3DSymbol},
    {"General", "Matrix Correction", &Preferences::matrixCorrection},
    {"General", "Valid Entity Check", &Preferences::validEntityCheck},
    {"General", "Old Polygon Normals", &Preferences::oldPolygonNormals},
    {"General", "CoplanarCheck", &Preferences::coplanarCheck},
    {"General", "Polygon Normals GL Fix", &Preferences::polygonNormalsFix},
    {"General", "NewSymbolExtents", &Preferences::newSymbolExtents},
    {"DEBUG", "Lock Scale For Symbols", &Preferences::lockScaleForSymbols},
    {"TemplateWindow", "IsometricOn", &Preferences::isometricPreviews},
    {"o2cViewer", "Symbol Editor Updates Drawing Materials", &Preferences::symbolEditorUpdatesMaterials},
    {"General", "CenterDialogBoxes", &Preferences::centerDialogBoxes},
    {"General", "FixWindowSizes", &Preferences::fixWindowSizes},
    {"General", "Old File Dialogs", &Preferences::oldFileDialogs},
    {"SymbolBrowser", "Resizable Folder Browser", &Preferences::resizableFolderBrowser},
    {"Toolbars", "Suppress Macro Hint Toolbar", &Preferences::suppressMacroHintToolbar},
    {"Paths", "Session Files Live With Drawing", &Preferences::sessionFilesLiveWithDrawing},
    {"General", "Create Session Files", &Preferences::createSessionFiles, AtStart::Fixed},
    {"General", "Save Current Plot Scale With View", &Preferences::savePlotScaleWithView, AtStart::Fixed},
    {"General", "EditForceTo2D", &Preferences::editForceTo2D, AtStart::Fixed},
    {"General", "EditForceTo3D", &Preferences::editForceTo3D, AtStart::Fixed},
    {"Layer Manager", "Persistent", &Preferences::persistentLayerManager, AtStart::Fixed},
    {"Hints", "Dynamic Snap Type", &Preferences::dynamicSnapType},
    {"Hints", "Dynamic Snap Delay", &Preferences::dynamicSnapDelay},
    {"Hints", "Dynamic Snap Hide Delay", &Preferences::dynamicSnapHideDelay},
    {"Hints", "Delay", &Preferences::hintDelay},
    {"Hints", "Hide Delay", &Preferences::hintHideDelay},
    {"Display", "Max Vectors", &Preferences::maxVectors},
    {"Display", "Max Entities", &Preferences::maxEntities},
    {"MultiView Windows", "Scale Correction Percentage", &Preferences::multiViewScalePercentage},
    {"General", "Max Zoom", &Preferences::maxZoom},
};

// Takes the place of the default, not of a limit: a "Max Zoom" of 2000 in the INI still holds in
// single precision.
constexpr double SinglePrecisionMaxZoom = 500;

// The value passed in is also the fallback, here and in the two overloads below, so the member
// must hold its default before it is read.
void Read(const PreferenceRow& row, bool& value) {
    value = IniReadBoolText(ProgramIniFileOpen(), row.section, row.key, value);
}
void Read(const PreferenceRow& row, int& value) { value = Read_Ini_Integer(row.section, row.key, value); }
void Read(const PreferenceRow& row, double& value) { value = Read_Ini_aFloat(row.section, row.key, value); }

void Write(const PreferenceRow& row, bool value) { Write_Ini_Bool(row.section, row.key, value); }
void Write(const PreferenceRow& row, int value) { Write_Ini_Integer(row.section, row.key, value); }
void Write(const PreferenceRow& row, double value) { Write_Ini_aFloat(row.section, row.key, value); }

// Works on memory only; the INI keeps the text it had until the preference is saved.
void MakeUsable(Preferences& prefs, const Preferences& defaults) {
    prefs.maxVectors = PositiveOrDefault(prefs.maxVectors, defaults.maxVectors);
    prefs.maxEntities = PositiveOrDefault(prefs.maxEntities, defaults.maxEntities);
    // A delay that cannot be used becomes 1 and not its own default, unlike the two limits above.
    for (int* delay : {&prefs.dynamicSnapDelay, &prefs.dynamicSnapHideDelay, &prefs.hintDelay, &prefs.hintHideDelay}) {
        *delay = PositiveOrDefault(*delay, 1);
    }
    // At least one of the two extractions is on after loading: if the INI turns both off, 2D is
    // turned on again.
    if (!prefs.autoExtract3D) prefs.autoExtract2D = true;
    // Zero counts as not set and gives the default, which is 500 in single precision.
    if (prefs.maxZoom == 0) prefs.maxZoom = defaults.maxZoom;
}

struct ClipRow {
    std::string_view section;
    std::string_view key;
    bool on;
};

// The position in the array is the number of the ClipSetting, so the rows must keep the order of
// that enum. The flags hold until LoadClipSetting is called for the row.
struct ClipRows {
    std::array<ClipRow, 3> byKind{{
        {"General", "CLIPCUBE_DISPLAY", false},
        {"MSP", "ClipCube Extents", true},
        {"General", "Snap Clipping", true},
    }};
};

// The one way to the rows, so that switching, loading and saving work on the same flag. A kind
// beyond the third row makes at() throw std::out_of_range.
ClipRow& RowOf(ClipSetting kind) {
    static ProfileCache<ClipRows> rows;
    return rows.Get().byKind.at(static_cast<std::size_t>(kind));
}

}  // namespace

// Gives the live object: a change counts at once for all who read it, but reaches the INI only
// through SavePreference.
Preferences& Prefs() {
    static ProfileCache<Preferences> preferences;
    return preferences.Get();
}

void LoadProgramPreferences(DisplayListPrecision precision) {
    Preferences defaults;
    if (precision == DisplayListPrecision::Single) defaults.maxZoom = SinglePrecisionMaxZoom;

    // The whole object is replaced first, so loading again drops changes that were not saved and
    // puts the Fixed members back to their defaults.
    Preferences& prefs = Prefs() = defaults;
    for (const PreferenceRow& row : Rows) {
        if (row.atStart == AtStart::Read) std::visit([&](auto field) { Read(row, prefs.*field); }, row.field);
    }
    // Must follow the loop, since the repairs look at the values read, and one of them at two
    // members together.
    MakeUsable(prefs, defaults);
}

void SavePreference(PreferenceField field) {
    for (const PreferenceRow& row : Rows) {
        // Two fields are equal only if they point to the same member. A field without a row writes
        // nothing and reports nothing.
        if (row.field == field) std::visit([&](auto member) { Write(row, Prefs().*member); }, field);
    }
}

// With the preference on, a match needs Shift down; with it off, a match needs Shift up.
bool ImpliedMatchWanted(Shift shift) { return (shift == Shift::Down) == Prefs().shiftForImpliedMatch; }

bool SelWantsEntity(bool alreadySelected, Shift shift) {
    // Shift alone decides here: up selects and down deselects, whatever the entity was before.
    if (Prefs().shiftForImpliedDeselect) return shift == Shift::Up;
    // Without the preference a pick toggles: an unselected entity is selected and a selected one
    // is let go, unless Shift is down, which keeps it.
    return !alreadySelected || shift == Shift::Down;
}

// Writing through the reference changes the setting for this run; SaveClipSetting must follow to
// keep it.
bool& ClipSwitch(ClipSetting kind) { return RowOf(kind).on; }

void LoadClipSetting(ClipSetting kind) {
    ClipRow& row = RowOf(kind);
    // The fallback is true for all three, not the flag in the table: "CLIPCUBE_DISPLAY" is off
    // before loading, but on afterwards if the key is missing.
    row.on = Read_Ini_Bool(row.section, row.key, true);
}

void SaveClipSetting(ClipSetting kind) {
    const ClipRow& row = RowOf(kind);
    Write_Ini_Bool(row.section, row.key, row.on);
}

}  // namespace zk
