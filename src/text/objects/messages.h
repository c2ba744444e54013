// The messages and labels of text objects and their placement.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The title names the kind of text that is edited, since plain and formatted text objects are
// separate kinds of entity.
inline constexpr Msg EditPlainTextTitle{4689, "Edit Text"};
inline constexpr Msg EditRichTextTitle{4690, "Edit Formatted Text"};

}  // namespace zk::msg

namespace zk::msg {

// Worded like PickTextStart of the text command, under its own number. It is asked while the new
// object has no point.
inline constexpr Msg PickTextObjectStart{-1562, "Click where the text is to start, or choose a setting to change."};
// Asked for the second point of a new text object and also for the new width of a placed one.
inline constexpr Msg PickTextObjectWidth{-1563,
                                         "Click how far the text is to run: that distance along it is its width."};
inline constexpr Msg EnterTextObjectMargin{-1564, "Enter the gap between the text and its frame: "};
inline constexpr Msg PickTextObjectToWiden{4715, "Click the text object whose width is to change."};
// Ends "Select the entity to ...".
inline constexpr Msg SelectTextObjectsToDelete{5540, "delete, of which only text objects go"};
// Follows the number of text objects that went.
inline constexpr Msg TextObjectsDeleted{5541, " text objects were deleted."};
// Reports that hideTextPreview has become true, so it is handed to ToggleWithMsg ahead of
// TextPreviewShown.
inline constexpr Msg TextPreviewHidden{5530, "Only the cross hairs are shown before a text object is placed."};
inline constexpr Msg TextPreviewShown{5531, "The text object is shown at the cursor before it is placed."};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

// Offered once the object has its first point, because the text is entered right after that click.
inline constexpr Label EditTextObject{1337, "Edit", "Edit Text", "Edit the text in the text editor"};
inline constexpr Label TextObjectMargin{1338, "Margin", "Frame Margin", "Set the gap between the text and its frame"};
inline constexpr Label TextObjectFrame{1339, "Frame", "Frame", "Draw a frame around the text"};
inline constexpr Label TextObjectFrameStyle{1382, "FrmStyle", "Frame Style", "Choose how the frame is drawn"};
inline constexpr Label TextObjectWidth{1340, "Width", "Width by Point", "Give the text a width by a second point"};
inline constexpr Label TextObjectLineFactor{1341, "LineSpc", "Line Spacing", "Set the spacing of the text's lines"};
// Also the title of the menu while the new width is being picked.
inline constexpr Label WidenTextObject{1355, "ReWidth", "Change Width", "Give a text object a new width"};
inline constexpr Label DeleteTextObjects{1497, "Delete", "Delete Texts", "Delete the text objects in a selection"};
inline constexpr Label TextObjectPreview{1495, "Preview", "Preview", "Show the text at the cursor before it is placed"};
// Belongs to the frame style question, so it can be reached only while the frame is switched on.
inline constexpr Label FillTextFrame{1353, "Filled", "Filled Frame", "Fill the frame in the colour of its style"};

}  // namespace zk::lbl
