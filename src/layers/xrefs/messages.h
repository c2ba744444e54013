// What the commands of external references and clip boundaries say.
#pragma once

#include "base/message.h"

namespace zk::msg {

// Clip boundaries
inline constexpr Msg ClickXRefToClip{3794, "Click the reference whose clip boundary is to change."};
// A click while these options are offered moves on to another reference, so the choices apply to
// the reference clicked last.
inline constexpr Msg XRefClipOptions{3795, "Choose what to change of its boundary, or click another reference."};
// This prompt and the next are the symbol twins of the two above, for a command whose
// TXClipArgs::symbols is set. A change of wording in one pair has to be carried over to the other
// by hand.
inline constexpr Msg ClickSymbolToClip{4746, "Click the symbol whose clip boundary is to change."};
inline constexpr Msg SymbolClipOptions{4747, "Choose what to change of its boundary, or click another symbol."};
// The text promises that Exit closes the outline, so the first point need not be clicked a second
// time. Whatever handles Exit at this prompt has to keep that promise.
inline constexpr Msg ClickBoundaryPoint{161, "Click the next point of the boundary. Exit closes it."};
// Points belong to a boundary entered as a polygon, corners to one given by two opposite corners.
// lbl::BoundaryAsPolygon switches between the two, and this wording is how the user sees which is
// in force.
inline constexpr Msg ClickBoundaryFirstPoint{15400, "Click the first point of the boundary."};
inline constexpr Msg ClickBoundaryFirstCorner{15401, "Click the first corner of the boundary."};
inline constexpr Msg ClickBoundaryOppositeCorner{15402, "Click the opposite corner of the boundary."};
// The hint of lbl::BoundaryFromEntity names the same four kinds, so both texts have to change when
// a kind is added or dropped.
inline constexpr Msg ClickBoundaryEntity{4745,
                                         "Click the polyline, arc, circle or ellipse that is to be the boundary."};
// The two heights limit from opposite sides: with 0 as the bottom and 3000 as the top, what lies
// between 0 and 3000 is shown.
inline constexpr Msg EnterClipBottom{-165, "Enter the height below which nothing is shown:"};
inline constexpr Msg EnterClipTop{-166, "Enter the height above which nothing is shown:"};
// From here to BoundaryNotLevel the texts also tell what became of the input. PointWouldCross
// drops a single point and lets the entry go on, while the others turn down the boundary as a
// whole.
inline constexpr Msg ClipEnclosesNothing{410, "That boundary encloses nothing. The boundary stays as it was."};
inline constexpr Msg BoundaryTooShort{5671, "Insufficients points for closed boundary. Clip boundary not set."};
inline constexpr Msg BoundaryCrosses{5672, "Clip boundary is self crossing. Cannot set as new boundary"};
inline constexpr Msg PointWouldCross{5673, "Cannot cross over itself. Point discarded"};
inline constexpr Msg BoundaryHasVoids{5674, "A polyline with holes cannot be a boundary. Nothing was changed."};
inline constexpr Msg BoundaryNotLevel{
    5525, "That polyline does not lie in plan, so it cannot be a boundary. Nothing was changed."};

// Placing a reference
inline constexpr Msg ClickXRefPlace{3122, "Click where the reference goes, or choose how it is placed."};
// Asked when drag rotation is switched off. The typed angle is kept in the settings and serves
// later placements, whereas ClickXRefAngle is asked anew for each reference.
inline constexpr Msg EnterXRefAngle{5675, "Enter the angle at which the reference is placed:"};
// A factor of 2 doubles the size and 0.5 halves it. Negative factors are taken too; one within
// 1e-12 of zero is refused and the old factor stays.
inline constexpr Msg EnterXRefScale{3121, "Enter the factor by which the reference is enlarged:"};
inline constexpr Msg ClickXRefAngle{5676, "Click the direction in which the reference is turned."};
// The texts come in pairs, the state switched on first and the state switched off second, and are
// handed to the menu in that order. Swapping a pair would tell the user the opposite of what was
// set.
inline constexpr Msg XRefByCentreOn{3103, "The reference is held at the middle of its extents."};
inline constexpr Msg XRefByCentreOff{3104, "The reference is held at the zero point of its drawing."};
// The setting decides whether the clip boundary of a new reference starts switched on. Its box is
// stored with the reference in both cases, so clipping can be switched on later.
inline constexpr Msg XRefClipToViewOn{3932, "New references show only the view in which their drawing was saved."};
inline constexpr Msg XRefClipToViewOff{3933, "New references show their drawing whole."};
// This pair follows the setting nestingOff, so its first text belongs to the state in which nested
// references are left out. The menu key of lbl::XRefNesting is lit in the other state, when they
// are shown.
inline constexpr Msg XRefNestingOffOn{4441, "The references within a new reference are left out."};
inline constexpr Msg XRefNestingOffOff{4440, "The references within a new reference are shown too."};
inline constexpr Msg XRefOpenManagerOn{4617, "The reference manager opens after each placement."};
inline constexpr Msg XRefOpenManagerOff{4618, "The reference manager stays closed after a placement."};
// While this is on, the next round skips the choice of a file and loads the last one again.
inline constexpr Msg XRefRepeatOn{4832, "The same drawing is placed again after each placement."};
inline constexpr Msg XRefRepeatOff{4833, "Each placement asks for the drawing to place."};
// The key that leads here is offered only while references are held at their centre, because the
// chosen elevation is used in that case alone.
inline constexpr Msg ChooseXRefHeight{5677, "Choose the elevation at which references are placed."};
// The key pressed before decides whether the lowest or the highest point of the clicked entity
// counts. The height is copied, so moving the entity later does not move the setting.
inline constexpr Msg ClickEntityForXRefHeight{5678, "Click the entity whose height references are to take."};
// The file name is offered as the answer. If it is kept, or the answer is empty, no separate name
// is stored with the reference.
inline constexpr Msg EnterXRefName{5679, "Type the name under which the reference is listed:"};
// Used when loading fails without a noted reason. With one, the reason is shown and XRefRefused is
// joined to it, which is why that text starts with a blank.
inline constexpr Msg XRefNotLoaded{5680, "That drawing could not be loaded. Nothing was placed."};
inline constexpr Msg XRefRefused{17000, " Nothing was placed."};  // after the reason that the drawing was refused
inline constexpr Msg XRefNotPlaced{5681, "The reference could not be added. Nothing was placed."};
// A report and not a refusal: the outer reference stays placed.
inline constexpr Msg NestedXRefsMissing{5682,
                                        "Some references within that drawing could not be loaded. They are left out."};

// Pointing a reference at another drawing: "... settings of this reference?\rplan.qaf"
inline constexpr Msg KeepXRefSettings{4633, "Keep the layers, highlighting and clip boundary of this reference?"};

// The orphan manager
inline constexpr Msg OrphansTitle{3061, "Missing References"};
inline constexpr Msg OrphanXRefsPage{4554, "Referenced drawings"};
inline constexpr Msg OrphanImagesPage{4555, "Images"};
// The bar parts the caption of a button from its hint. The buttons of the reference manager are
// worded the same way, so the bar has to survive any rewording.
inline constexpr Msg RepathOrphans{3062, "Look in Folder...|Look for the chosen files in another folder"};
inline constexpr Msg RedefineOrphans{3704, "Replace...|Show another file in place of the chosen ones"};
inline constexpr Msg ChooseXRefFolder{4172, "Choose the folder that holds the referenced drawings."};
// OrphanModel::RepathImages joins this folder to the bare file name of each image, so an image has
// to lie directly in the folder and not in one below it.
inline constexpr Msg ChooseImageFolder{4553, "Choose the folder that holds the images."};

// The reference manager
inline constexpr Msg XRefManagerTitle{2996, "References"};
inline constexpr Msg XRefManagerWorking{5125, "Binding "};  // joined to the name of the reference and " ..."
inline constexpr Msg LoadedXRefsBox{2997, "Loaded references"};
inline constexpr Msg RefreshBox{3003, "To refresh"};
inline constexpr Msg ReloadBox{3004, "To reload with the layers that are on"};
inline constexpr Msg DeleteBox{3005, "To delete"};
inline constexpr Msg BindBox{3007, "To bind"};
inline constexpr Msg XRefLayersBox{3006, "Layers"};
inline constexpr Msg BindChoice{3009, "Bind"};
inline constexpr Msg BindAllLayers{5683, "All layers"};
// HighlightOnCaption has the same word under another number, so either can be reworded without
// touching the other.
inline constexpr Msg BindLayersOn{2394, "On"};
inline constexpr Msg BindAsSymbol{5053, "As a symbol"};
inline constexpr Msg NestingChoice{4446, "Nested references"};
inline constexpr Msg NestingOnChoice{4447, "Shown"};
inline constexpr Msg NestingOffChoice{4448, "Left out"};
inline constexpr Msg LayerOffButton{2395, "Off"};
inline constexpr Msg AllLayersOnButton{4153, "All On"};
inline constexpr Msg AllLayersOffButton{4154, "All Off"};
inline constexpr Msg XRefViewsBox{4152, "Saved views"};
inline constexpr Msg HighlightBox{3063, "Highlighting"};
inline constexpr Msg HighlightOnCaption{3064, "On"};
inline constexpr Msg HighlightColourCaption{3065, "Colour"};
inline constexpr Msg HighlightLineTypeCaption{3066, "Line type"};
inline constexpr Msg HighlightSpacingCaption{3101, "Spacing"};
inline constexpr Msg NoHighlightLineType{3067, "(none)"};
inline constexpr Msg WholeXRefHighlight{4875, "Whole reference"};
inline constexpr Msg LayerHighlight{4876, "Chosen layer"};
inline constexpr Msg RefreshButton{-1766, "Refresh|Read the chosen references from their files again"};
// Refresh and Reload both read the files again. The difference the hints have to bring out is that
// Reload also takes over which layers are on.
inline constexpr Msg ReloadButton{-1767, "Reload|Read them again and show the layers that are on in their drawings"};
inline constexpr Msg RedefineButton{-1768, "Redefine...|Show another drawing in place of the chosen references"};
inline constexpr Msg RepathButton{-1769, "Repath...|Take the chosen references' drawings from another folder"};
// The hints of this button and the next speak of marking, and lbl::ApplyXRefChanges of writing the
// changes. The wording should not promise that a reference is gone or bound at the click.
inline constexpr Msg DeleteXRefButton{-1770, "Delete|Mark the chosen references to be deleted"};
inline constexpr Msg BindButton{-1771, "Bind|Mark the chosen references to become part of this drawing"};
inline constexpr Msg XrefBox{3737, "Referenced drawings"};
inline constexpr Msg InheritHighlightCheck{3738, "Nested references take the highlighting of the outer one"};
inline constexpr Msg NestedClipBox{5351, "Clipping of nested references"};
inline constexpr Msg MergeClipCheck{5352, "Limit them by the outer reference's boundary too"};
inline constexpr Msg SelectAllItem{4842, "Choose All"};
inline constexpr Msg SelectNoneItem{4843, "Choose None"};
inline constexpr Msg ToggleSelectionItem{4882, "Invert Choice"};
inline constexpr Msg MinimizedNamesItem{4877, "Shortened Names"};
inline constexpr Msg CopyHighlightItem{4878, "Copy Highlighting"};
inline constexpr Msg PasteHighlightItem{4879, "Paste Highlighting"};
inline constexpr Msg ClearHighlightItem{5539, "Clear Highlighting"};
// Two items instead of one switch, since the chosen references may differ in this setting.
inline constexpr Msg NestingOnItem{4880, "Nested References Shown"};
inline constexpr Msg NestingOffItem{4881, "Nested References Left Out"};
inline constexpr Msg RenameXRefItem{5684, "Rename"};
inline constexpr Msg EntityLayerItem{5126, "On layer: "};  // joined to the name of a layer
inline constexpr Msg XRefListHint{4672, "Double-click or press F2 to rename a reference, drag it to mark it"};
inline constexpr Msg ChooseXRefFileTitle{4856, "Choose the Drawing to Show Instead"};
// Here the bar parts the description from the file pattern, not a caption from a hint. The
// description may be reworded, but the pattern decides which files are listed.
inline constexpr Msg XRefSpreadsheetFilter{5285, "Spreadsheets (*.xls)|*.xls", Msg::Data};

}  // namespace zk::msg

namespace zk::lbl {  // number, short caption, long caption, hint

// Labels are numbered apart from messages: 5671 is this label and also msg::BoundaryTooShort.
// Equal numbers in the two namespaces are therefore no clash.
inline constexpr Label ClipBoundary{5671, "Clip", "Clip Boundary", "Limit what a reference shows to a boundary"};
// TXClipArgs has ClipBoundary as its title unless told otherwise, so whoever sets its symbols flag
// has to set this title as well.
inline constexpr Label SymbolClipBoundary{5672, "SymClip", "Symbol Clipping",
                                          "Limit what a symbol shows to a boundary"};
inline constexpr Label XClipOn{-167, "ClipOn", "Clipping On", "Show only what lies within the boundary"};
inline constexpr Label NewBoundary{-251, "NewBound", "New Boundary", "Enter a new boundary point by point"};
inline constexpr Label BoundaryFromEntity{1401, "FromEnt", "From Entity",
                                          "Take a polyline, arc, circle or ellipse as the boundary"};
inline constexpr Label XClipBottom{-168, "Bottom", "Clip Bottom", "Enter the height below which nothing is shown"};
inline constexpr Label XClipTop{-169, "Top", "Clip Top", "Enter the height above which nothing is shown"};
inline constexpr Label ClipIgnoresHeights{-509, "AllZ", "All Heights", "Show what lies at any height"};
inline constexpr Label BoundaryAsPolygon{1330, "Polygon", "Polygon",
                                         "Enter the corners one by one instead of two opposite ones"};
inline constexpr Label ClipHeights{-140, "Heights", "Clip Heights", "Limit what is shown by height"};

// The title of the menus that ask for the place and for the direction; the prompt for the name has
// XRefAskName instead.
inline constexpr Label PlaceXRef{1007, "XRef", "Place Reference", "Show another drawing in this one"};
inline constexpr Label XRefDragRotation{5673, "Rotate", "Drag Rotation", "Turn each reference towards a second point"};
inline constexpr Label XRefScale{5674, "Scale", "Scale", "Enter the factor by which the reference is enlarged"};
inline constexpr Label XRefByCentre{5675, "Centre", "Hold at Centre",
                                    "Hold the reference at the middle of its extents"};
inline constexpr Label XRefHeight{1273, "Height", "Height", "Choose the elevation at which the reference is placed"};
inline constexpr Label XRefClipToView{1113, "ClipView", "Clip to View",
                                      "Show only the view in which its drawing was saved"};
inline constexpr Label XRefNesting{1215, "Nesting", "Nesting", "Show the references within the reference too"};
inline constexpr Label XRefOpenManager{1233, "Manager", "Open Manager", "Open the reference manager after placing"};
inline constexpr Label XRefRepeat{1279, "Repeat", "Repeat", "Place the same drawing again after each placement"};
inline constexpr Label XRefAskName{5676, "Name", "Ask Name", "Ask for the name under which it is listed"};
// This key and the next three store which height is meant, not its value. CurrentXRefZBase looks
// the value up at each placement, so a first preset changed from 2500 to 3000 counts from the next
// reference on.
inline constexpr Label XRefAtBase{5677, "Base", "Base Height", "Place references at the base height"};
inline constexpr Label XRefAtFirst{5678, "Preset 1", "First Preset", "Place references at the first preset height"};
inline constexpr Label XRefAtSecond{5679, "Preset 2", "Second Preset", "Place references at the second preset height"};
// The short caption is the same as that of XClipTop, but this one sets where a reference is placed
// and the other what it shows.
inline constexpr Label XRefAtTop{5680, "Top", "Top Height", "Place references at the top height"};

// OrphanModel removes two different things: for an xref the entity itself, for an image just the
// attribute that names the file, while the entity stays.
inline constexpr Label RemoveOrphans{5681, "Remove", "Remove", "Remove the chosen references from the drawing"};
inline constexpr Label ApplyXRefChanges{789, "Apply", "Apply", "Write the changes and keep the window open"};
inline constexpr Label OrphansDone{274, "Done", "Done", "Close the list of missing references"};

}  // namespace zk::lbl
