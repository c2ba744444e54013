// The texts of the toolbars.
#pragma once

#include "base/message.h"
#include "mainwindow/menus/menu_texts.h"
#include "symbols/shared_messages.h"  // the extension of templates

namespace zk::msg {

// Each entry ties a number to its English text. The numbers in this file all differ, but they do
// not follow the order of the lines, so look through the whole file before giving one to a new
// text.
inline constexpr Msg ChooseToolbarFile{9970, "Choose a toolbar file for this toolbar"};
inline constexpr Msg NoToolbarFiles{9971, "There are no toolbar files in the toolbar folder yet."};
inline constexpr Msg ContextToolbarHint{9972, "Choose the toolbar that each command shows here"};
// Ends in a colon and a space because a value is put straight after it. Without the space the two
// would run together, here and in the other texts that end so.
inline constexpr Msg NotStarted{9973, "This program could not be started: "};  // then the program
// Says that nothing was run, so it is true only where the button stops before any macro starts.
// The same holds for the template, command and keys texts below, each of which ends with the thing
// that was refused.
inline constexpr Msg ToolbarMacroMissing{
    9531, "The macro of this button is not in the macro folder; its toolbar file names it. Nothing was run. File: "};
inline constexpr Msg ToolbarTemplateMissing{
    9532, "The template of this button is not there; its toolbar file names it. Nothing was opened. File: "};
inline constexpr Msg ToolbarCommandNotANumber{
    9533, "The command of this button is not a number; its toolbar file gives it. Nothing was run. Command: "};
// A button's keys are played from a ^ onwards; with none in the text there is no place to begin,
// and the keys are quoted so that the user can find them in the toolbar file.
inline constexpr Msg ToolbarKeysWithoutStart{
    9678, "The keys of this button have no ^ to start them, so none was played; its toolbar file gives them. Keys: "};
// Ends in a full stop and a space, not a colon, since a whole sentence follows it.
inline constexpr Msg ButtonNeedsDrawing{9534,
                                        "That button works in a drawing, and none is open. "};  // then NoDrawingOpen
// HintChevrons compares this text with the tip that a chevron already has and sets it only where
// they differ, so calling it again changes nothing.
inline constexpr Msg ChevronHint{4245, "Show the buttons for which the toolbar has no room"};

}  // namespace zk::msg

namespace zk::lbl {

// One number covers three texts, which run from the shortest name to a full description.
inline constexpr Label DrawingOrder{1235, "Order", "Drawing Order", "Put entities in front of or behind others"};

}  // namespace zk::lbl

namespace zk::mnu {

// Titles of toolbars are of type MenuText, which is also what the constructor of CodeToolbar takes
// for its title.
inline constexpr MenuText DrawToolbar{233, "Draw"};
inline constexpr MenuText EditToolbar{234, "Edit"};
inline constexpr MenuText ContextToolbar{235, "Context"};
inline constexpr MenuText StandardToolbar{236, "Standard"};

}  // namespace zk::mnu

namespace zk::msg {

// Choosing the context toolbars
inline constexpr Msg ContextOk{4260, "OK"};
// The buttons of this dialog and those of the toolbar switches below have numbers of their own
// even where the words are the same, so changing a text here leaves the other dialog as it is.
inline constexpr Msg ContextCancel{4261, "Cancel"};
inline constexpr Msg ContextTitle{4262, "Context Toolbars"};
// Reads on into the next text, with a choice after each: "While you are in" something, "the
// context toolbar shows" something. Reword the two together, or the sentence breaks.
inline constexpr Msg ContextNames{-1747, "While you are in"};
inline constexpr Msg ContextFiles{-1748, "the context toolbar shows"};
// Tells the user that the choice is in force although saving failed, so it fits only where the new
// toolbars are applied regardless of the failure.
inline constexpr Msg ContextNotSaved{9974,
                                     "The context toolbars could not be saved, and apply until the program ends: "};

// Showing and hiding the toolbars
inline constexpr Msg SwitchOk{4246, "OK"};
inline constexpr Msg SwitchCancel{4247, "Cancel"};
// The & marks the letter that works as the shortcut, so it is not shown itself.
inline constexpr Msg SwitchApply{4248, "&Apply"};
inline constexpr Msg SwitchTitle{4249, "Toolbars"};
inline constexpr Msg ClassicPads{4556, "Below the function keys"};
// Two texts in one, parted by a bar: a short caption with its shortcut letter, then a description.
// A bar inside either part would make the split unclear.
inline constexpr Msg ClassicNavigation{4557, "&Navigation|Buttons that zoom and move the view"};
inline constexpr Msg ClassicProjection{4558, "&Projection|Buttons that choose the projection"};
inline constexpr Msg ClassicStatus{4559, "&Status|The current layer, colour, scale and line type"};

}  // namespace zk::msg

namespace zk::msg {

// The context view toolbar
inline constexpr Msg RefreshViewHint{-1297, "Draw the view again"};
// RenderViewerHint has the same words under another number; a change to one does not reach the
// other.
inline constexpr Msg ObjectViewerHint{-1298, "Look at the model in the 3D viewer"};
inline constexpr Msg ShadedHint{-1299, "Show the view shaded"};
inline constexpr Msg HiddenLinesHint{-1300, "Show the view without its hidden lines"};
inline constexpr Msg AddViewHint{-1301, "Save this view under a name"};
inline constexpr Msg UpdateViewHint{-1302, "Replace a saved view by this one"};
inline constexpr Msg NewClipCubeHint{-1303, "Show only what lies in a box that you draw"};
inline constexpr Msg ClipCubeHint{-1304, "Switch the clipping box on or off"};
// The six turning hints go with the parallel views, in pairs about one axis. Up and Down in the
// names only tell the two directions apart; which way the model turns is said by the text, such as
// right and left for the y axis.
inline constexpr Msg TurnUpXHint{-929, "Turn the model forwards about the x axis"};
inline constexpr Msg TurnDownXHint{-930, "Turn the model backwards about the x axis"};
inline constexpr Msg TurnUpYHint{-931, "Turn the model to the right about the y axis"};
inline constexpr Msg TurnDownYHint{-932, "Turn the model to the left about the y axis"};
inline constexpr Msg TurnUpZHint{-933, "Turn the model anticlockwise about the z axis"};
inline constexpr Msg TurnDownZHint{-934, "Turn the model clockwise about the z axis"};
// The ten walking hints go with the perspective, where the eye moves and not the model. Look turns
// the eyes on the spot, while Step and Walk change the place, so LookRightHint and StepRightHint
// are not interchangeable.
inline constexpr Msg WalkForwardHint{-940, "Walk forwards"};
inline constexpr Msg WalkBackHint{-941, "Walk backwards"};
inline constexpr Msg LookRightHint{-942, "Turn your eyes to the right"};
inline constexpr Msg LookLeftHint{-943, "Turn your eyes to the left"};
inline constexpr Msg StepUpHint{-944, "Rise"};
inline constexpr Msg StepDownHint{-945, "Sink"};
inline constexpr Msg StepRightHint{-946, "Step to the right"};
inline constexpr Msg StepLeftHint{-947, "Step to the left"};
inline constexpr Msg LookUpHint{-948, "Look up"};
inline constexpr Msg LookDownHint{-949, "Look down"};

// The projection pad, besides those of the classic panels
inline constexpr Msg IsometricHint{-1293, "Show the isometric view"};
inline constexpr Msg ObliqueHint{-1295, "Show the oblique view"};

// The switches toolbar: caption=hint
inline constexpr Msg SnapSwitch{3969, "s=Snap to the grid of the current layer"};
inline constexpr Msg WallsSwitch{3970, "w=Draw walls instead of lines"};
inline constexpr Msg OrthoSwitch{3971, "o=Keep lines at right angles"};
inline constexpr Msg TextSwitch{3972, "t=Show text"};
inline constexpr Msg HatchSwitch{3973, "h=Show hatching"};
inline constexpr Msg WeightSwitch{3974, "l=Show line weights"};
// The letter l is taken by the line weights, so the line types go by u.
inline constexpr Msg LineTypeSwitch{3975, "u=Show line types"};
inline constexpr Msg DimensionSwitch{3976, "d=Show dimensions"};
inline constexpr Msg FillSwitch{3977, "f=Show fills"};
inline constexpr Msg ImageSwitch{3978, "b=Show images"};

// The rendering toolbar
inline constexpr Msg RenderViewerHint{5167, "Look at the model in the 3D viewer"};
// Its number lies outside the run from 5167 to 5172 that the other rendering hints share.
inline constexpr Msg SunShaderHint{5510, "Shade the model in sunlight"};
inline constexpr Msg MaterialByLayerHint{5168, "Give each layer its own material"};
inline constexpr Msg MaterialByColourHint{5169, "Give each colour its own material"};
inline constexpr Msg LoadMaterialsHint{5170, "Load a table of materials"};
inline constexpr Msg EditMaterialsHint{5171, "Edit the materials"};
inline constexpr Msg RenderingSettingsHint{5172, "Set how the model is rendered"};

}  // namespace zk::msg

namespace zk::mnu {

inline constexpr MenuText ViewToolbar{237, "View"};
inline constexpr MenuText SwitchesToolbar{238, "Switches"};
inline constexpr MenuText NavigationToolbar{245, "Navigation"};
inline constexpr MenuText ProjectionToolbar{246, "Projection"};
inline constexpr MenuText RenderingToolbar{247, "Rendering"};

}  // namespace zk::mnu

namespace zk::msg {

// The status toolbar
inline constexpr Msg ColourListHint{-1266, "The colour of the current layer: "};
inline constexpr Msg LayerButtonHint{-1267, "Manage the layers"};
inline constexpr Msg LayerListHint{-1268, "The current layer: "};
inline constexpr Msg LineTypeButtonHint{-1269, "Manage the line types"};
inline constexpr Msg LineTypeListHint{-1270, "The current line type: "};
inline constexpr Msg ScaleListHint{-1272, "The scale of the view: "};
inline constexpr Msg InputModeListHint{-1277, "How typed points are read: "};
inline constexpr Msg ViewButtonHint{-1275, "Go to a saved view, or save this one"};
inline constexpr Msg ViewListHint{-1276, "The saved view: "};
// The nine modes are worded to follow InputModeListHint, as in "How typed points are read:
// Relative x, y". Relative and absolute come in pairs, save for direction and distance, which
// stands alone.
inline constexpr Msg RelativeCartesianMode{3979, "Relative x, y"};
inline constexpr Msg AbsoluteCartesianMode{3980, "Absolute x, y"};
inline constexpr Msg RelativePolarMode{3981, "Relative distance, angle"};
inline constexpr Msg AbsolutePolarMode{3982, "Absolute distance, angle"};
inline constexpr Msg DirectionDistanceMode{3983, "Direction, then distance"};
inline constexpr Msg RelativeCylindricalMode{-1257, "Relative cylindrical"};
inline constexpr Msg AbsoluteCylindricalMode{-1258, "Absolute cylindrical"};
inline constexpr Msg RelativeSphericalMode{-1259, "Relative spherical"};
inline constexpr Msg AbsoluteSphericalMode{-1260, "Absolute spherical"};

// The styles toolbar
inline constexpr Msg WallStylesButtonHint{-1607, "Manage the wall styles"};
// Unlike the walls button, the door and window buttons promise a second step, placing one, after
// the styles have been managed.
inline constexpr Msg DoorStylesButtonHint{-1608, "Manage the door styles, then place a door"};
inline constexpr Msg WindowStylesButtonHint{-1609, "Manage the window styles, then place a window"};
inline constexpr Msg WallStyleListHint{-1610, "The style of new walls: "};
inline constexpr Msg DoorStyleListHint{-1611, "The style of new doors: "};
inline constexpr Msg WindowStyleListHint{-1612, "The style of new windows: "};

}  // namespace zk::msg

namespace zk::mnu {

inline constexpr MenuText StatusToolbar{248, "Status"};
// The user reads "Styles", although the constant speaks of types; its hints are those of the
// styles toolbar above.
inline constexpr MenuText TypesToolbar{250, "Styles"};

}  // namespace zk::mnu
