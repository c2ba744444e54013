// What the wall, door and window style editors say.
#pragma once

#include "base/message.h"
#include "symbols/shared_messages.h"

namespace zk::msg {

inline constexpr Msg DoorStylesTitle{-1329, "Door Styles"};
inline constexpr Msg WindowStylesTitle{-1403, "Window Styles"};
inline constexpr Msg WallStylesTitle{-1658, "Wall Styles"};

// In the texts with a bar, a short caption stands before it and a sentence on what the control
// does after it. Keep the bar when rewording.
inline constexpr Msg ShowStyleFiles{-1505,
                                    "Show style files|List the style files of the folder beside the drawing's styles"};
inline constexpr Msg StyleNewButton{-1497, "New...|Make a new style from the default style file"};
inline constexpr Msg StyleLoadButton{-1498, "Load|Read the chosen style file into the drawing"};
inline constexpr Msg StyleSaveButton{-1499, "Save|Write the style to its file in the folder"};
inline constexpr Msg StyleSaveAsButton{-1773, "Save As...|Write the style to a file of another name"};
inline constexpr Msg StyleSetActiveButton{-1500, "Set Current|New objects take this style"};
inline constexpr Msg StyleApplyButton{-1501, "Apply|Put the changes into the drawing's style"};
// Revert copies the drawing's style back over the working copy. Apply changes that style, so what
// was applied stays.
inline constexpr Msg StyleRevertButton{-1502, "Revert|Drop the changes made since the last Apply"};
inline constexpr Msg StylePurgeButton{5207, "Purge|Remove the styles that nothing in the drawing uses"};
inline constexpr Msg StyleFolderButton{9421, "Folder...|Choose the folder whose style files are listed"};
inline constexpr Msg HowItIsDrawn{-1489, "How it is drawn"};
inline constexpr Msg StyleColour{-1490, "Colour"};
inline constexpr Msg StyleLineType{-1492, "Line type"};
inline constexpr Msg StyleLineWidth{-1491, "Line width"};
inline constexpr Msg StyleLineSpacing{-1493, "Line spacing"};
inline constexpr Msg StyleWinLineType{-1494, "Pen line type"};
inline constexpr Msg StyleWinLineSpacing{-1495, "Pen line type spacing"};
inline constexpr Msg StyleMaterial{-1496, "Material"};
inline constexpr Msg StyleImportMaterials{-1746,
                                          "Import...|Read material files into the drawing and give this part the last"};
inline constexpr Msg ImportMaterialsTitle{9440, "Import Materials"};
// Here the bars separate pairs of a description and its pattern, unlike the bars of the captions,
// and the text ends with one.
inline constexpr Msg MaterialFileFilter{9441, "Materials (*.ini)|*.ini|All files (*.*)|*.*|"};
inline constexpr Msg StyleSymbolBrowse{9422, "Symbol...|Choose the symbol file that stands in for this part"};
inline constexpr Msg StyleSymbolName{9423, "Symbol"};
inline constexpr Msg ChooseDoorStyleFolder{-1367, "Choose the folder of the door style files"};
inline constexpr Msg ChooseWindowStyleFolder{-1449, "Choose the folder of the window style files"};
inline constexpr Msg ChooseWallStyleFolder{-1546, "Choose the folder of the wall style files"};
inline constexpr Msg ChooseStyleSymbol{4933, "Choose a Symbol"};

// These three are asked when the user leaves a changed style for another row, a new style or
// another folder. Accepting the dialog, Apply and the saves put the changes in without asking.
inline constexpr Msg KeepDoorChanges{-1398, "The door style has changed. Put the changes into the drawing?"};
inline constexpr Msg KeepWindowChanges{-1483, "The window style has changed. Put the changes into the drawing?"};
inline constexpr Msg KeepWallChanges{-1506, "The wall style has changed. Put the changes into the drawing?"};
inline constexpr Msg NewDoorStyleTitle{-1394, "New Door Style"};
inline constexpr Msg NewWindowStyleTitle{-1484, "New Window Style"};
inline constexpr Msg NewWallStyleTitle{-1508, "New Wall Style"};
// One prompt serves the three kinds, whose titles stand above. An empty answer ends the question
// without a new style.
inline constexpr Msg NewStylePrompt{-1395, "The name of the new style:"};
inline constexpr Msg NotAStyleName{4716, "A style name is the name of its file: leave out \\ / : * ? \" < > and |."};
// Shown while the name is still being typed in, so the dialog stays open for another one.
inline constexpr Msg DoorStyleNameTaken{-1396, "The drawing has a door style of that name. Choose another name."};
inline constexpr Msg WindowStyleNameTaken{-1486, "The drawing has a window style of that name. Choose another name."};
inline constexpr Msg WallStyleNameTaken{-1510, "The drawing has a wall style of that name. Choose another name."};
// Asked when a style file is loaded and the drawing holds a style of its name. Answering no leaves
// the drawing's style as it is.
inline constexpr Msg ReplaceDoorStyle{-1397, "The drawing has a door style of that name. Replace it by the file's?"};
inline constexpr Msg ReplaceWindowStyle{-1487,
                                        "The drawing has a window style of that name. Replace it by the file's?"};
inline constexpr Msg ReplaceWallStyle{-1507, "The drawing has a wall style of that name. Replace it by the file's?"};
// Doors open by degrees, 0 to 180, and windows by per cent, 0 to 100. The wording has to agree
// with the widest opening in the editor's table of kinds.
inline constexpr Msg DoorOpening2d{-1679, "Opening angle in plan"};
inline constexpr Msg DoorOpening3d{-1680, "Opening angle in 3D"};
inline constexpr Msg WindowOpening2d{9428, "Open in plan, per cent"};
inline constexpr Msg WindowOpening3d{9429, "Open in 3D, per cent"};
// A blank line and the warning that a purge cannot be undone follow these texts in the question,
// so each is a whole sentence.
inline constexpr Msg PurgeDoorStyles{5203, "The door styles that no door uses will be removed from the drawing."};
inline constexpr Msg PurgeWindowStyles{5204, "The window styles that no window uses will be removed from the drawing."};
inline constexpr Msg PurgeWallStyles{5202, "The wall styles that no wall uses will be removed from the drawing."};

// Both head the first page of a wall style. The count can be edited, while the width is a note
// worked out from the lines.
inline constexpr Msg WallLineCount{-1518, "Lines"};
inline constexpr Msg WallOverallWidth{1190, "Overall width"};

inline constexpr Msg DoorFreeOpening{-1624, "Free opening"};

// The style records store the door types as 0 to 6 in this order, from Hinged to Overhead. The
// pairing of number and caption is made in the editor, not here.
inline constexpr Msg HingedDoorType{-1331, "Hinged"};
inline constexpr Msg DoubleDoorType{-1332, "Double hinged"};
inline constexpr Msg FoldingDoorType{-1333, "Folding"};
inline constexpr Msg DoubleFoldingDoorType{-1334, "Double folding"};
inline constexpr Msg BypassDoorType{-1335, "Bypass sliding"};
inline constexpr Msg PocketDoorType{-1336, "Pocket"};
inline constexpr Msg OverheadDoorType{-1337, "Overhead"};
// The window types are stored as 0 to 5 in this order, so Fixed is 0 and Sliding is 5.
inline constexpr Msg FixedWindowType{-1406, "Fixed"};
inline constexpr Msg CasementWindowType{-1407, "Casement"};
inline constexpr Msg AwningWindowType{-1408, "Awning"};
inline constexpr Msg HopperWindowType{-1409, "Hopper"};
inline constexpr Msg DoubleHungWindowType{-1410, "Double hung"};
inline constexpr Msg SlidingWindowType{-1411, "Sliding"};
inline constexpr Msg SwingAsArc{-1663, "Arc"};
inline constexpr Msg SwingAsLine{-1664, "Line"};
inline constexpr Msg MuntinsFull{-1471, "Full"};
inline constexpr Msg MuntinsHalf{-1472, "Half"};
inline constexpr Msg MuntinsNone{-1473, "None"};

inline constexpr Msg LineWallStylesTitle{3048, "Line Walls"};
inline constexpr Msg LineWallStylesGroup{3041, "Wall styles"};
// The two arrows step through the list as it is shown, which starts with the drawing's own
// settings.
inline constexpr Msg PreviousStyle{9431, "<<|Show the style before this one"};
inline constexpr Msg NextStyle{9432, ">>|Show the style after this one"};
inline constexpr Msg DeleteLineWallStyle{9430, "Delete|Remove this style from the file"};
inline constexpr Msg SaveLineWallStyleAs{9434, "Save As...|Keep these settings as a new style"};
inline constexpr Msg LineWallKind{2515, "Wall"};
inline constexpr Msg TwoLineWallKind{9435, "Two lines"};
inline constexpr Msg ThreeLineWallKind{9436, "Three lines"};
inline constexpr Msg FourLineWallKind{9437, "Four lines"};
// Ticking this enables the group captioned Highlighted face. Inside is then stored as false and
// Outside as true.
inline constexpr Msg HighlightOneFace{2532, "Draw one face in a style of its own"};
inline constexpr Msg LineWallDefaults{3045, "Defaults|Give the shown style the settings it starts with"};
// This width is for walls of two or three lines. The three measures after it are for four lines,
// where the wall is made up of its leaves and the cavity.
inline constexpr Msg LineWallWidth{2522, "Wall width"};
inline constexpr Msg LineWallInside{2524, "Inner leaf"};
inline constexpr Msg LineWallCavity{2525, "Cavity"};
inline constexpr Msg LineWallOutside{2523, "Outer leaf"};
inline constexpr Msg LineWallFaces{2516, "Faces"};
inline constexpr Msg LineWallHighlight{2531, "Highlighted face"};
inline constexpr Msg HighlightInside{3042, "Inside"};
inline constexpr Msg HighlightOutside{3043, "Outside"};
inline constexpr Msg LineWallCentre{2526, "Centre line"};
inline constexpr Msg LineWallCavityLines{2527, "Cavity lines"};
inline constexpr Msg LineWallColour{2518, "Colour"};
inline constexpr Msg LineWallLineType{2520, "Line type"};
inline constexpr Msg LineWallWeight{2519, "Weight"};
inline constexpr Msg LineWallSpacing{2517, "Spacing"};
// Shown as one question with the next text on a line of its own.
inline constexpr Msg NoLineWallStyleFile{2507, "There is no file of line-wall styles yet."};
inline constexpr Msg MakeLineWallStyleFile{2508, "Make an empty one?"};
// The style's name and a question mark are put straight after this text, so the space at its end
// must stay.
inline constexpr Msg ReallyDeleteLineWallStyle{2528, "Delete the line-wall style "};  // "... Thick?"
// The 60 repeats the limit in the dialog of line walls. Change both together, or the text will
// give a wrong count.
inline constexpr Msg TooManyLineWallStyles{2506,
                                           "The file holds 60 styles already. Delete one before you add another."};
inline constexpr Msg LineWallStyleName{3047, "Name of the new style"};
inline constexpr Msg LineWallStyleNameEmpty{3046, "A style needs a name."};
// The star is a reserved name, so a style saved to the file cannot take it.
inline constexpr Msg LineWallStyleNameStar{3044, "\"*\" stands for the drawing's own settings. Choose another name."};
// Then the name typed and LineWallStyleNameTakenEnd.
inline constexpr Msg LineWallStyleNameTaken{2512, "There is a style called "};
// Joined straight to the name, so the space at its beginning must stay.
inline constexpr Msg LineWallStyleNameTakenEnd{2513, " already. Choose another name."};  // after the name typed

}  // namespace zk::msg

namespace zk::lbl {
// A Label and not a Msg: it carries several texts of its own, and the button made from it
// overwrites the shown style.
inline constexpr Label SaveLineWallStyle{860, "Save", "Save", "Write this style to the file"};
}  // namespace zk::lbl
