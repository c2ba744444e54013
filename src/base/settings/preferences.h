// The preferences that hold for the whole program. They are read from the program INI once, at the start.
#pragma once

#include <variant>

namespace zk {

// What the history of previous views records besides the views on the scale list.
struct TRememberKey {
    bool RememberFreeZoom = false;
    bool RememberPanScroll = false;
};

struct Preferences : TRememberKey {
    // Keys and mouse
    bool minusKeyTogglesOvershoot = true;
    bool commaKeyErasesLastEntity = true;
    bool periodKeyRestoresLastEntity = true;
    bool insertKeyDisabled = false;
    bool capsLock = false;  // prompts swap the case of typed letters
    bool reverseWheelZoom = false;
    bool doubleClickForProperties = false;
    bool doubleClickForRfm = false;
    bool doubleClickForSymbolEditor = false;

    // Selecting and snapping
    bool noGridInSelect = true;
    bool automaticCrossingSelection = false;  // a window dragged leftwards selects by crossing
    bool autoFence = false;
    bool shiftForImpliedDeselect = false;
    bool shiftForImpliedMatch = false;
    bool perpendicularSnapToText = true;
    bool xrefDynamicSnapping = true;

    // Hints; delays are in milliseconds
    bool dynamicSnap = true;
    bool dynamicSnapHint = true;
    int dynamicSnapType = 0;  // the indicator's style, 0 or 1
    int dynamicSnapDelay = 250;
    int dynamicSnapHideDelay = 2500;
    int hintDelay = 800;
    int hintHideDelay = 2500;
    bool detailHighlight = true;  // describe the item under the cursor

    // Display
    bool showCurrentReferencePoint = false;
    bool showObjectSnapPoint = false;
    bool showAbsoluteZero = false;
    bool oldLineWeights = false;
    bool drawEllipseAsArc = true;
    bool drawTextInsertionPoint = false;
    bool smoothScreenImages = false;
    int maxVectors = 15000;
    int maxEntities = 1000;
    double maxZoom = 5000;
    int multiViewScalePercentage = 100;
    bool storePaletteInDrawing = true;

    // Printing
    bool strongPrinterChecks = true;
    bool smoothPrintedImages = true;

    // Dimensions and measures
    bool dinStdNoBump = false;
    bool abnt = false;
    bool automaticallyGroupDimensions = true;
    bool suppressWitnessLine1 = true;
    bool doNotRotateDimensionText = false;
    bool superscriptedAreasAndVolumes = true;
    bool metersShowLeadingZero = true;

    // What object entities give to symbols, reduced drawings and exports
    bool autoExtract2D = true;
    bool autoExtract3D = false;
    bool autoExtract2DSymbol = true;
    bool autoExtract3DSymbol = false;

    // Geometry
    bool matrixCorrection = true;
    bool validEntityCheck = true;
    bool oldPolygonNormals = false;
    bool coplanarCheck = false;     // a polygon is pressed flat before it is divided
    bool polygonNormalsFix = true;  // otherwise its triangles are turned as its first corner is

    // Symbols
    bool newSymbolExtents = true;
    bool lockScaleForSymbols = false;
    bool isometricPreviews = false;
    bool symbolEditorUpdatesMaterials = false;

    // Windows, dialogs and files
    bool allowXRefNesting = true;  // the xrefs within a referenced drawing are loaded too
    bool centerDialogBoxes = false;
    bool fixWindowSizes = true;   // a window grows to show all of its controls
    bool oldFileDialogs = false;  // without a preview
    bool resizableFolderBrowser = true;
    bool suppressMacroHintToolbar = false;
    bool sessionFilesLiveWithDrawing = true;

    // These start every run at their defaults, whatever was saved
    bool createSessionFiles = false;
    bool savePlotScaleWithView = false;
    bool editForceTo2D = true;
    bool editForceTo3D = true;
    bool persistentLayerManager = false;

    int WheelZoomFactor() const { return reverseWheelZoom ? -1 : 1; }
};

// The defaults, until they are loaded. A change made here lasts for this run; SavePreference keeps it.
Preferences& Prefs();

// A single-precision display list has a lower default for the zoom limit.
enum class DisplayListPrecision { Single, Double };
void LoadProgramPreferences(DisplayListPrecision precision = DisplayListPrecision::Double);

// Writes one preference, as it is now, to the program INI: SavePreference(&Preferences::showAbsoluteZero).
using PreferenceField = std::variant<bool Preferences::*, int Preferences::*, double Preferences::*>;
void SavePreference(PreferenceField field);

constexpr int PositiveOrDefault(int value, int fallback) { return value > 0 ? value : fallback; }

// What the Shift key means to a prompt that offers an implied match, and to a command that selects.
enum class Shift : bool { Up, Down };
bool ImpliedMatchWanted(Shift shift);
bool SelWantsEntity(bool alreadySelected, Shift shift);

// The clip-cube switches, each loaded and saved on request.
enum class ClipSetting { Display, Extents, Snap };
bool& ClipSwitch(ClipSetting kind);
void LoadClipSetting(ClipSetting kind);
void SaveClipSetting(ClipSetting kind);

}  // namespace zk
