// The texts of the panels below the function keys.
#pragma once

#include "base/message.h"

namespace zk::lbl {

// Names the captions of the pads and the hints that explain them, each tied to a fixed number.
// Captions have positive numbers and hints negative ones, and a caption's number does not lead to
// that of its hint: PadPlan is 714, PlanHint -1291. One string holds ten status letters in the
// order listed above it, so 'h', the fifth, is for hatches.
inline constexpr Label PadRecalculate{870, "Rc", "Rc", ""};
inline constexpr Label PadViews{871, "3D", "3D", ""};
inline constexpr Label PadIdentify{872, "Id", "Id", ""};
inline constexpr Label PadZoomWindow{873, "Wn", "Wn", ""};
// 846 lies outside the run from 870 to 873, so a number cannot be told from its neighbours.
inline constexpr Label PadExtents{846, "All", "All", ""};

inline constexpr Label PadPlan{714, "Plan", "Plan", ""};
inline constexpr Label PadParallel{715, "Parallel", "Parallel", ""};
inline constexpr Label PadPerspective{716, "Persp", "Persp", ""};
inline constexpr Label PadFront{717, "Front", "Front", ""};
inline constexpr Label PadBack{718, "Back", "Back", ""};
inline constexpr Label PadLeft{719, "Left", "Left", ""};
inline constexpr Label PadRight{720, "Right", "Right", ""};
// For the two zoom captions the second text differs from the first; for the others here both are
// alike.
inline constexpr Label PadZoomIn{721, "In", "Zoom +", ""};
inline constexpr Label PadZoomOut{722, "Out", "Zoom -", ""};

}  // namespace zk::lbl

namespace zk::msg {

inline constexpr Msg RecalculateHint{-1311, "Measure the drawing anew and show all of it"};
inline constexpr Msg ViewsHint{-1312, "Choose a 3D view"};
// From here to ZoomOutHint the numbers fill -1278 to -1286 without a gap, but not in the order
// listed.
inline constexpr Msg IdentifyHint{-1280, "Tell what an entity is"};
inline constexpr Msg ZoomWindowHint{-1286, "Zoom in on an area"};
inline constexpr Msg ExtentsHint{-1282, "Show the whole drawing"};
// The four hints for moving the view have no caption among the labels above.
inline constexpr Msg PanUpHint{-1279, "Move the view up"};
inline constexpr Msg PanLeftHint{-1281, "Move the view to the left"};
inline constexpr Msg PanRightHint{-1283, "Move the view to the right"};
inline constexpr Msg PanDownHint{-1285, "Move the view down"};
inline constexpr Msg ZoomInHint{-1284, "Zoom in to the next scale"};
inline constexpr Msg ZoomOutHint{-1278, "Zoom out to the next scale"};

inline constexpr Msg PlanHint{-1291, "Look from above"};
inline constexpr Msg ParallelHint{-1287, "Show the parallel view"};
inline constexpr Msg PerspectiveHint{-1289, "Show the perspective"};
inline constexpr Msg FrontHint{-1288, "Show the front elevation"};
inline constexpr Msg BackHint{-1294, "Show the back elevation"};
inline constexpr Msg LeftHint{-1290, "Show the left elevation"};
inline constexpr Msg RightHint{-1292, "Show the right elevation"};

inline constexpr Msg LayerColourHint{-1265, "Choose the colour of the current layer"};
inline constexpr Msg LayerSearchHint{-1271, "Select on all layers that are on, or only on the current one"};

// Snap, walls, ortho, text, hatches, line weights, user line types, dimensions, fills, bitmaps.
inline constexpr Msg StatusLetters{1350, "swothludfb", Msg::Data};
// Marked Msg::Data like the status letters, which the hints are not.
inline constexpr Msg WallObjectsToggle{4802, "T=Walls are drawn in the chosen wall style", Msg::Data};

}  // namespace zk::msg
