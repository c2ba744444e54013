// The lines of the menu text file: number, caption, shortcut, hint.
#pragma once

#include "base/message.h"
#include "mainwindow/menus/menu_texts.h"

namespace zk::msg {

inline constexpr Msg MenuTextFile{2617, "ZdrkWin.mnu", Msg::Data};

}  // namespace zk::msg

namespace zk::mnu {

inline constexpr MenuText File{1, "File"};
inline constexpr MenuText New{2, "&New...", "Ctrl+N", "Start a new drawing"};
inline constexpr MenuText Open{3, "&Open...", "Ctrl+O", "Open a drawing"};
inline constexpr MenuText Close{4, "&Close", "", "Close this drawing"};
inline constexpr MenuText CloseAll{5, "Clos&e All", "", "Close every drawing"};
inline constexpr MenuText Save{6, "&Save", "Ctrl+S", "Save this drawing"};
inline constexpr MenuText SaveAs{7, "Save &As...", "Ctrl+Shift+S", "Save this drawing under another name"};
inline constexpr MenuText SaveAll{8, "Save A&ll", "", "Save every open drawing"};
inline constexpr MenuText SaveAsBitmap{216, "Save as &Image...", "", "Save what the window shows as a picture"};
inline constexpr MenuText Exit{20, "E&xit", "Ctrl+Q", "Close every drawing and end the program"};

inline constexpr MenuText Edit{21, "Edit"};
inline constexpr MenuText Undo{22, "&Undo", "Ctrl+Z", "Take back the last step"};
inline constexpr MenuText Redo{23, "&Redo", "Ctrl+Y", "Repeat the step that was taken back"};

// Tool windows
inline constexpr MenuText Coordinates{249, "Coordinates"};
inline constexpr MenuText ErrorLine{266, "Reports"};
inline constexpr MenuText MessageLine{267, "Prompts"};
inline constexpr MenuText MacroComment{268, "Macro Comment"};
inline constexpr MenuText FunctionKeys{269, "Function Keys"};

}  // namespace zk::mnu
