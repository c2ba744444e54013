// The texts of the multi-view windows.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Painted in a window for which the current drawing has no stored view.
inline constexpr Msg MultiViewEmpty{4345, "No view here. Shift+click to show the drawing's view in this window."};
// Also part of the name under which a window's view is stored and found again, so views stored
// under another wording are no longer matched to their window.
inline constexpr Msg MultiViewName{4346, "Multi-view "};  // followed by the window's number
inline constexpr Msg MultiViewTitlePrompt{5233, "Title of this view window:"};
// Shown when CheckViewName refuses a title, after which the title is asked for again.
inline constexpr Msg MultiViewTitleInvalid{
    5234, "That title cannot name a view: use 1 to 80 characters, and none of \" * , / : ; < = > ? [ \\ ] |."};
// Serves both as the text painted while a picture is due and as the tip during drawing.
inline constexpr Msg MultiViewDrawing{5543, "Drawing..."};
// The caller adds the title, a closing quote and a full stop: "Drawing the view window 'Multi-view
// 3'."
inline constexpr Msg MultiViewDrawingWindow{5544, "Drawing the view window '"};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

// The popup menu shows the last text of these labels as its status tip.
inline constexpr Label MultiViewStore{1114, "Store", "Store view here",
                                      "Show the drawing's present view in this window"};
inline constexpr Label MultiViewShow{1115, "Show", "Show in drawing", "Show this window's view in the drawing"};
inline constexpr Label MultiViewDelete{1223, "Delete", "Delete view", "Forget this window's view"};
inline constexpr Label MultiViewSaved{1116, "Views", "Saved views", "Show one of the drawing's saved views here"};
inline constexpr Label MultiViewShaded{1117, "Shaded", "Shaded", "Shade the view instead of drawing its lines"};
inline constexpr Label MultiViewFollow{1347, "Follow", "Follow drawing",
                                       "Draw again whatever is drawn on the layers of this view"};
inline constexpr Label MultiViewRedraw{1118, "Redraw", "Redraw", "Draw this window's view again"};
inline constexpr Label MultiViewRedrawAll{1119, "Redraw a", "Redraw all", "Draw every view window again"};
inline constexpr Label MultiViewSwap{1348, "Swap", "Swap views",
                                     "Show this view in the drawing, and the drawing's view here"};
// Only the window goes; its view stays in the drawing.
inline constexpr Label MultiViewHide{1120, "Hide", "Hide window", "Hide this view window"};

}  // namespace zk::lbl
