// What the settings dialog says.
#pragma once

#include "base/message.h"
#include "layers/xrefs/messages.h"
#include "widgets/messages.h"

namespace zk::msg {

inline constexpr Msg SettingsTitle{3675, "Preferences"};
// The same name as the widget class in the settings dialog, as with InterfacePage further down.
// The msg:: prefix keeps them apart, so code that uses both should not pull this namespace in.
inline constexpr Msg PathsPage{2632, "Paths"};
inline constexpr Msg MiscPage{2633, "General"};
// The headings of the two columns in the folder table, in this order.
inline constexpr Msg FolderColumn{-1308, "Folder for"};
inline constexpr Msg LocationColumn{-1309, "Location"};
// The part before the bar is the label and the part after it the hint, as with Caption's text and
// hint. The ampersand marks the letter that works with Alt, here R. A text without a bar has a
// label only.
inline constexpr Msg SettingsReset{2656, "&Reset|Put the settings of this page back to those of a new installation"};
// Reset joins this and the next two into one question: a line break follows this one, and an empty
// line separates the last.
inline constexpr Msg ResetQuestion{2695, "The settings of this page go back to those of a new installation."};
inline constexpr Msg ResetNothingWritten{2696, "Nothing is written until you click OK."};
inline constexpr Msg ResetGoOn{1442, "Do you want to go on?"};
// Ends in a space because the caption of the folder's row is added straight after it to form the
// prompt.
inline constexpr Msg ChooseSupportFolder{4170, "Choose the folder: "};
// The Misc page
inline constexpr Msg DefaultFonts{2650, "Default fonts"};
// The combo box under this label starts with the list of Shx fonts, and is refilled from the font
// folder when a reset of the paths moves that folder.
inline constexpr Msg DefaultVectorFont{3986,
                                       "&Vector font:|The stroke font that stands in for a missing one, in a drawing "
                                       "or in an imported file, from the next start"};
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
// Stands for the value 0 of the preview choice; its partner with the value 1 is IsometricPreview,
// which is not declared among these.
inline constexpr Msg OrthographicPreview{-950, "&Plan view"};
inline constexpr Msg WheelBox{3766, "Mouse wheel"};
inline constexpr Msg CtrlWheelZoom{3767, "Zoom only with &Ctrl held|Without Ctrl the wheel scrolls"};
inline constexpr Msg ClipCubeBox{3123, "Clip cube"};
inline constexpr Msg ShowClipCube{3124, "Show the &outline of the clip cube"};
inline constexpr Msg XrefNesting{4451, "Load the references &inside referenced drawings"};
inline constexpr Msg AutosaveBox{4501, "Autosave"};
// The field beside this label takes whole numbers from 1 to 999.
inline constexpr Msg AutosaveMinutes{4502, "&Minutes between autosaves:|How often an open drawing is copied aside"};

// The Interface page
inline constexpr Msg InterfacePage{2687, "Interface"};
// The word Caption in this name and the next sets the tab's text apart from the page itself. Both
// are passed to AddPage, which shows the whole text on the tab, so a bar and a hint would appear
// there too.
inline constexpr Msg ExchangePageCaption{3107, "DXF/DWG"};
inline constexpr Msg ToolboxPageCaption{3108, "Toolbox"};
inline constexpr Msg MacrosInFolderGroup{2876, "Macros in the folder"};
inline constexpr Msg MacrosInToolboxGroup{2877, "Macros in the Toolbox menu"};
inline constexpr Msg AddToToolbox{4936, "&Add >|Add the selected macros to the Toolbox menu"};
inline constexpr Msg RemoveFromToolbox{4937, "< &Remove|Take the selected macros out of the Toolbox menu"};
inline constexpr Msg MoveMacroUp{3814, "Move &Up|Move the selected macro one place up the menu"};
inline constexpr Msg MoveMacroDown{3815, "Move &Down|Move the selected macro one place down the menu"};
// This text and the next two carry their own spaces and commas at the ends. Trimming them would
// make the font's name, size and style run together.
inline constexpr Msg FontIs{3936, "Font: "};
inline constexpr Msg FontSize{3937, ", size "};
inline constexpr Msg FontStyle{3938, ", "};
inline constexpr Msg KeyNameColour{3939, "Key names|The colour of F1 to F10 beside the function keys"};
inline constexpr Msg KeyTextColour{3940, "Caption|The colour of the caption"};
inline constexpr Msg KeyHighlightColour{3941, "Highlight|The colour of the key while the mouse is over it"};
inline constexpr Msg KeyHighlightTextColour{3942,
                                            "Highlighted caption|The colour of the caption while the mouse is over it"};
// This and the next three name the four groups of key colours that InterfaceSettings holds as
// normal, activeLayer, switchOn and switchOff.
inline constexpr Msg NormalKeys{3943, "Keys"};
inline constexpr Msg ActiveLayerKeys{3944, "The current layer"};
inline constexpr Msg SwitchOnKeys{3945, "Switches that are on"};
inline constexpr Msg SwitchOffKeys{3946, "Switches that are off"};
inline constexpr Msg TestKey{3947, "Try it|Point at this key to see its highlight"};
inline constexpr Msg DrawingAreaBox{3948, "Drawings"};
// A change of this colour makes every open drawing regenerate when the settings are written.
inline constexpr Msg DrawingAreaColour{3117, "Background|The colour behind every drawing"};
inline constexpr Msg TooltipsBox{3716, "Hints"};
inline constexpr Msg HintShowAfter{3717, "Show after:"};
inline constexpr Msg HintLong{3718, "long"};
inline constexpr Msg HintShort{3719, "short"};
inline constexpr Msg HintHideAfter{4151, "Hide after:"};
inline constexpr Msg HintColour{3720, "Colour|The colour of the hints of the controls"};
// From here to the end of the page's captions no Alt letter occurs twice: C, S, H, F, E, D, P, M,
// N, T and L. R belongs to the Reset button, which is there on every page. A new caption needs a
// letter outside these, as Qt does not trigger a control directly when two share one.
inline constexpr Msg HintsOfControls{4660, "Of the &controls"};
inline constexpr Msg HintsAtSnapPoints{4661, "At &snap points"};
inline constexpr Msg UndockedToolbarsBox{3988, "Floating toolbars"};
inline constexpr Msg HideUndockedToolbars{
    3989, "&Hide them while another program is in front|Toolbars that are not docked come back with the program"};
inline constexpr Msg CommandToolbarsBox{2652, "Toolbars of commands"};
inline constexpr Msg FirstToolbar{4354, "&First:|The toolbar file of the first toolbar of commands"};
inline constexpr Msg SecondToolbar{4355, "S&econd:|The toolbar file of the second toolbar of commands"};
inline constexpr Msg ToolbarShown{3949, "Shown|Show the toolbar, and choose its file"};
inline constexpr Msg IconSizeBox{4353, "Icon size"};
// Needed because the icon size is stored with the other settings but has no visible effect at that
// moment, unlike the colours.
inline constexpr Msg IconSizeNextStart{4449, "The toolbars take the new icon size when the program starts again."};
inline constexpr Msg FunctionKeysBox{4255, "Function keys"};
inline constexpr Msg RaisedKeys{4256, "Raise&d keys|Draw the function keys as buttons rather than flat"};
// Switching this makes the program read its label files again and relabel the keys, as the short
// and the long captions are not both kept on the keys.
inline constexpr Msg ShortKeyCaptions{4257, "Short ca&ptions|The keys show the short form of each caption"};
inline constexpr Msg DynamicSnapBox{4662, "Snap points under the cursor"};
inline constexpr Msg DynamicSnapMark{4663, "&Mark the snap point|When the mouse rests near one"};
inline constexpr Msg DynamicSnapHint{4664, "&Name the snap point in a hint"};
inline constexpr Msg DynamicSnapStyle{4665, "Mark"};
// The star is stored as snapType 0 and the large square as 1, so the order of the two matters to
// whoever binds them.
inline constexpr Msg DynamicSnapStar{4666, "S&tar"};
inline constexpr Msg DynamicSnapSquare{4667, "&Large square"};
inline constexpr Msg CalibrationTitle{4453, "Calibrate the Screen"};

// Used by the button in each row of the folder table: the dots become its text and the rest its
// tooltip.
inline constexpr Msg BrowseEllipsis{9964, "...|Browse for the folder"};

}  // namespace zk::msg
