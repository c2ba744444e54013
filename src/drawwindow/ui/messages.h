// What the settings dialog says.
#pragma once

#include "base/message.h"
#include "widgets/messages.h"

namespace zk::msg {

inline constexpr Msg SettingsTitle{3675, "Preferences"};
inline constexpr Msg PathsPage{2632, "Paths"};
inline constexpr Msg MiscPage{2633, "Misc"};
inline constexpr Msg FolderColumn{-1308, "Folder for"};
inline constexpr Msg LocationColumn{-1309, "Location"};
inline constexpr Msg SettingsReset{2656, "&Reset|Put the settings of this page back to those of a new installation"};
inline constexpr Msg ResetQuestion{2695, "The settings of this page go back to those of a new installation."};
inline constexpr Msg ResetNothingWritten{2696, "Nothing is written until you click OK."};
inline constexpr Msg ResetGoOn{1442, "Do you want to go on?"};
inline constexpr Msg ChooseSupportFolder{4170, "Choose the folder: "};
// The Misc page
inline constexpr Msg DefaultFonts{2650, "Fonts of new texts"};
inline constexpr Msg DefaultVectorFont{3986, "&Vector font:|The stroke font that new texts get, from the next start"};
inline constexpr Msg DefaultTrueTypeFont{3987,
                                         "&TrueType font:|The TrueType font that new texts get, from the next start"};
inline constexpr Msg AndCopyBox{3150, "And copy"};
inline constexpr Msg AndCopyRemembered{
    3151, "&Remember the copy switch of each tool|Otherwise a tool starts without copying"};
inline constexpr Msg ClipboardBox{2878, "Clipboard"};
inline constexpr Msg CopyInColour{2879, "Copy in &colour|Pictures that go to the clipboard keep their colours"};
inline constexpr Msg CopyMultiStroke{2880,
                                     "Copy wide lines as &strokes|Wide lines reach the clipboard as several strokes"};
inline constexpr Msg IndicatorsBox{4356, "Marks in the drawing"};
inline constexpr Msg ShowReferencePoint{4357, "Mark the &reference point"};
inline constexpr Msg ShowSnapPoint{4358, "Mark the last &snap point"};
inline constexpr Msg ShowAbsoluteZero{4450, "Mark the &absolute zero"};
inline constexpr Msg ViewMemoryBox{3113, "Previous views"};
inline constexpr Msg RememberFreeZoom{
    3114, "Remember &free zooms|Zooms that are not to a listed scale go into the view history too"};
inline constexpr Msg RememberPanScroll{3115,
                                       "Remember &pans and scrolls|Pans and scrolls go into the view history too"};
inline constexpr Msg SymbolPreviewBox{3053, "Symbol previews"};
inline constexpr Msg OrthographicPreview{-950, "&Plan view"};
inline constexpr Msg WheelBox{3766, "Mouse wheel"};
inline constexpr Msg CtrlWheelZoom{3767, "Zoom only with &Ctrl held|Without Ctrl the wheel scrolls"};
inline constexpr Msg ClipCubeBox{3123, "Clip cube"};
inline constexpr Msg ShowClipCube{3124, "Show the &outline of the clip cube"};
inline constexpr Msg XrefBox{3737, "Referenced drawings"};
inline constexpr Msg XrefNesting{4451, "Load the references &inside referenced drawings"};
inline constexpr Msg AutosaveBox{4501, "Autosave"};
inline constexpr Msg AutosaveMinutes{4502, "&Minutes between autosaves:|How often an open drawing is copied aside"};

inline constexpr Msg BrowseEllipsis{9964, "...|Browse for the folder"};

}  // namespace zk::msg
