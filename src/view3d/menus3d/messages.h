/*
 * Holds the wording of the 3D menus and settings, with prompts and reports in msg and the texts of
 * keys and menu titles in lbl. The menu states pass these constants to AskKey, Toggle and
 * RedrawKind, and most reports come in pairs, one for each position of a switch. Being inline
 * constexpr, they can be included from several source files.
 */
#pragma once

#include "base/message.h"
#include "model3d/common/messages.h"
#include "model3d/tools/messages.h"

namespace zk::msg {
inline constexpr Msg Choose3dCommand{754, "Choose a 3D command."};
// Takes the place of the plain prompt, on the main menu and the edit page alike, while the
// projection is a plan.
inline constexpr Msg Choose3dCommandInPlan{9691, "Choose a 3D command. The view is a plan, so it works in plan."};
inline constexpr Msg Choose3dEntity{755, "Choose what to build in 3D."};
inline constexpr Msg Choose3dEntityInPlan{9692, "Choose what to build in 3D. In plan it stands on the base height."};
inline constexpr Msg Choose3dSetting{9693, "Choose a 3D setting to switch or change."};
// The answer is kept within the drawing's minDivisions and 36 before it is stored in
// ModelVars::divisions.
inline constexpr Msg TypeDivisions{264, "Chords of a full circle, for new curved entities:"};
// Goes to ModelVars::secondDivisions, under the same limits as the first count.
inline constexpr Msg TypeSecondDivisions{265, "Chords across, for domes and tori:"};
inline constexpr Msg TypeFirstHeight{9694, "First preset height:"};
inline constexpr Msg TypeSecondHeight{195, "Second preset height:"};

// Shown after the flip, so it describes the search as it now is. The same holds for the pairs
// below.
inline constexpr Msg SearchAllLayers{251, "Searches go through every layer that is on."};
inline constexpr Msg SearchCurrentLayer{252, "Searches go through the current layer only."};
inline constexpr Msg PickControlPoints{9695, "A click finds 3D curves and meshes by their control points."};
inline constexpr Msg PickSurfaces{9696, "A click finds 3D curves and meshes by what they draw."};
inline constexpr Msg SnapAllLayers{9697, "Snapping finds points on every layer that is on."};
inline constexpr Msg SnapCurrentLayer{9698, "Snapping finds points on the current layer only."};
inline constexpr Msg CurvePointsShown{223, "3D curves and the profiles of revolved surfaces show their points."};
inline constexpr Msg CurvePointsHidden{9699, "3D curves and the profiles of revolved surfaces hide their points."};
// The reports on nets, mesh points and slab points are given by RedrawKind, once the entities have
// been drawn again.
inline constexpr Msg MeshNetsShown{9680, "Meshes show their control net."};
inline constexpr Msg MeshNetsHidden{9681, "Meshes hide their control net."};
inline constexpr Msg MeshPointsShown{182, "Meshes show their control points."};
inline constexpr Msg MeshPointsHidden{9682, "Meshes hide their control points."};
// On puts the drawing's current divisions in place of those that each entity carries; off goes
// back to the entity's own.
inline constexpr Msg CurrentDivisionsOn{9683, "Curved entities are drawn with the current divisions."};
inline constexpr Msg CurrentDivisionsOff{254, "Curved entities are drawn with their own divisions."};
inline constexpr Msg DragsOn{571, "Outlines follow the cursor in the 3D commands."};
inline constexpr Msg DragsOff{572, "No outlines follow the cursor in the 3D commands."};
inline constexpr Msg SlabPointsShown{600, "Slabs show their vertices."};
inline constexpr Msg SlabPointsHidden{601, "Slabs hide their vertices."};
}  // namespace zk::msg

namespace zk::lbl {
// A label has a number, a short text, a longer text and a sentence of help. No short text here is
// longer than eight characters.
inline constexpr Label Main3d{-163, "3D Edit", "3D Edit", "Edit entities in 3D"};
// Both the title of the edit page and the key on the entity page that leads back to it.
inline constexpr Label Edit3dPage{-510, "3D Edit", "3D Edit", "Show the 3D edit commands"};
// Used in three places: as the title of the entity page, as the title of Entity3dState, and on the
// key that turns to that page.
inline constexpr Label Entity3dPage{-33, "3D Build", "3D Build", "Show the commands that build in 3D"};
inline constexpr Label Explode3d{9640, "Explode", "Explode", "Break entities into simpler ones"};
inline constexpr Label HideView{-1, "Hide", "Hidden Lines", "Remove the hidden lines of the view"};
inline constexpr Label ShadingMenu{-339, "Shading", "Shading", "Shade the model, and keep the pictures"};
inline constexpr Label Leave3d{253, "Leave", "Leave", "Leave the 3D menus"};

// Names the key that opens the settings. The menu that then opens is titled with lbl::Settings.
inline constexpr Label Settings3d{9641, "3D Set", "3D Settings", "Change the settings of the 3D commands"};
inline constexpr Label SearchLayers{-136, "LyrSrch", "Layer Search", "Search every layer that is on"};
inline constexpr Label PickControl{-124, "CtrlPts", "Control Points",
                                   "Find 3D curves and meshes by their control points"};
inline constexpr Label SnapLayers{9642, "LyrSnap", "Layer Snap", "Snap on every layer that is on"};
inline constexpr Label SnapControl{-221, "SnapCtrl", "Snap Control", "Snap to the control points of 3D curves"};
inline constexpr Label CurvePoints{-125, "CrvPnts", "Curve Points", "Show the points of 3D curves"};
// Net and points are separate switches, yet each of them redraws every mesh surface.
inline constexpr Label MeshNetSetting{-111, "MeshNet", "Mesh Net", "Show the control net of meshes"};
inline constexpr Label MeshPointsSetting{-112, "MeshPnts", "Mesh Points", "Show the control points of meshes"};
inline constexpr Label CurrentDivisions{-137, "CurDivs", "Current Divs", "Draw curves with the current divisions"};
// Base and top are elevations that are also stored for the current layer, unlike the two presets
// below.
inline constexpr Label BaseHeight{9643, "Z Base", "Base Height", "Set the elevation of the base"};
inline constexpr Label TopHeight{9644, "Z Top", "Top Height", "Set the elevation of the top"};
inline constexpr Label FirstPreset{9645, "Preset 1", "First Preset", "Set the first preset height"};
inline constexpr Label SecondPreset{9646, "Preset 2", "Second Preset", "Set the second preset height"};
}  // namespace zk::lbl
