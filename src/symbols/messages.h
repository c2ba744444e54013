// What placing and making symbols tells the user, and the captions of their keys.
#pragma once

#include "base/message.h"
#include "symbols/scale_messages.h"

namespace zk::msg {

// Choosing a symbol
inline constexpr Msg ClickSymbol{5, "Click a symbol in the template, in the browser or in the drawing."};
// Opens with the period that ends the sentence, so the file name is joined in front without one.
inline constexpr Msg AfterSymbolFile{8821, ". Choose another."};  // after the name of the file
// Before the name of the file, then AfterDrawingUnread and the reason that the drawing's opening gives.
inline constexpr Msg DrawingUnreadAsSymbol{15404, "This drawing could not be read to place as a symbol: "};
inline constexpr Msg AfterDrawingUnread{17001, ". "};  // between the name of the file and the reason
inline constexpr Msg DrawingShowsNothing{15405, "This drawing shows nothing on its layers that are on: "};
// Five pairs of a caption and its patterns, parted by bars, with semicolons between the patterns
// of one pair. A translation must keep the bars in number and place, or captions and patterns
// change roles.
inline constexpr Msg SymbolOrDrawingFilter{
    15403,
    "Symbols and drawings (*.zsy *.qaf)|*.zsy;*.qaf|Symbols (*.zsy)|*.zsy|Drawings (*.qaf)|*.qaf|DWG and DXF "
    "files (*.dwg *.dxf)|*.dwg;*.dxf|All files (*.*)|*.*"};

// Placing a symbol
inline constexpr Msg PlaceSymbolPrompt{30, "Click where the symbol goes, or choose a setting."};
inline constexpr Msg PastePrompt{3011, "Click where the clipboard's entities go, or choose a setting."};
// Belongs to automatic rotation: the click gives a direction, where EnterSymbolAngle takes a typed
// number.
inline constexpr Msg ClickRotationPoint{1588, "Click a point in the direction that the symbol is to face."};
inline constexpr Msg EnterSymbolAngle{414, "Enter the angle of the symbol:"};
// AskSymbolScale shows this for ScaleAxis::All. The text names the line types because that answer
// is stored as the spacing factor too.
inline constexpr Msg EnterSymbolScale{1633, "Enter the factor for x, y, z and the line types: "};
// AutoRotateOn and AngleFixed report the two ways of setting the angle: by a click for each
// symbol, or one value for those that follow.
inline constexpr Msg AutoRotateOn{1584, "Each symbol now faces a second point that you click."};
inline constexpr Msg AngleFixed{1585, "Symbols are placed at the angle that you entered."};
// ScaleUsable shows this for a magnitude of 1e-12 or less, before the factor is stored; hence the
// promise in the second sentence.
inline constexpr Msg ScaleTooSmall{1620, "A factor of 0 cannot be used. The factor stays as it was."};
// Texts that end in "Nothing was placed" or "Nothing was pasted" hold only while the drawing is
// untouched, so they belong before the first entity is added.
inline constexpr Msg CloseTemplateFirst{110, "Close the template before placing the symbol. Nothing was placed."};
inline constexpr Msg ExplodeOnlyInPlan{1621, "Symbols can be exploded only in a plan view. Nothing was placed."};
inline constexpr Msg PasteOnlyInPlan{5018, "Entities can be pasted only in a plan view. Nothing was pasted."};
// Unlike the refusals above, this one still places the symbol, as a reference.
inline constexpr Msg ReferenceOnlySymbol{1891, "This symbol can only be placed whole, so it was not exploded."};
inline constexpr Msg LockedTargetLayer{5020, "An entity was left out, since its layer is locked."};
inline constexpr Msg PlaceSymbolStep{2977, "Place Symbol"};
// The total is joined between two texts: "Pasted: 1 entity." or "Pasted: 12 entities."; a total of
// 0 takes the plural as well.
inline constexpr Msg Pasted{3019, "Pasted: "};            // before the count of entities placed
inline constexpr Msg PastedEntity{3021, " entity."};      // after a total of one
inline constexpr Msg PastedEntities{3020, " entities."};  // after any other total
// After the count of entities pasted, before the names of the symbols, joined by commas.
inline constexpr Msg PastedShowOwnSymbols{
    15406, " They show this drawing's own symbols, which differ from the copied ones of the same name: "};
// A symbol's name goes between these two.
inline constexpr Msg OwnSymbolPlaced{15408, "This drawing's own symbol "};
// For a symbol named Oak the two halves give "This drawing's own symbol Oak is placed, which
// differs from the file chosen." The blanks on both sides of the name are in the texts. Reload
// Symbol is the wide caption of lbl::ReloadSymbol, and the two must change together.
inline constexpr Msg AfterOwnSymbolName{
    15409, " is placed, which differs from the file chosen. Reload Symbol reads the file's in its place."};
inline constexpr Msg EnterClipSymbolName{5511, "Enter a name for the symbol made of the clipboard's entities:"};
inline constexpr Msg SymbolNameTaken{5512, "The drawing has a symbol of that name already. Enter another."};
// Names ending in On and Off are the two reports of one option. They state the effect, so the user
// need not know the option's name.
inline constexpr Msg ExplodeOn{94, "Symbols are placed as copies of their entities."};
inline constexpr Msg ExplodeOff{95, "Symbols are placed whole, as references."};
inline constexpr Msg HoldAtCentreOn{5287, "The symbol is held at the middle of its extents."};
inline constexpr Msg HoldAtCentreOff{5288, "The symbol is held at its base point."};
// On and Off are turned round against HoldAtCentre: there On means the middle of the extents, here
// Off does.
inline constexpr Msg PasteAtOriginOn{3135, "The clipboard's entities are held at their origin."};
inline constexpr Msg PasteAtOriginOff{3134, "The clipboard's entities are held at the middle of their extents."};
inline constexpr Msg ExplodeToCurrentLayer{4276, "Exploded entities go to the current layer."};
inline constexpr Msg ExplodeToLayersByName{4277, "Exploded entities go to the layers of their own names."};
inline constexpr Msg PasteByNameOn{3022, "Pasted entities go to the layers of their own names."};
inline constexpr Msg PasteByNameOff{3023, "Pasted entities go to the current layer."};
// With a symbol placed at 30 degrees, On leaves a text drawn at 0 degrees at 0, and Off turns it
// to 30.
inline constexpr Msg FixedTextOn{8822, "Texts in placed symbols keep their angle."};
inline constexpr Msg FixedTextOff{8823, "Texts in placed symbols turn with the symbol."};
inline constexpr Msg PointZOn{8824, "Symbols are placed at the height of the point that you click."};
// OnPolygonOff has the same wording under another number, so a change to one must be made in both
// if they are to agree.
inline constexpr Msg PointZOff{8825, "Symbols are placed at the height of the settings."};
inline constexpr Msg PasteKeepsGroupsOn{5130, "Pasted entities keep their groups."};
// Regrouping goes by layer: entities that land on three layers form three groups, whatever groups
// they had.
inline constexpr Msg PasteKeepsGroupsOff{5131, "Pasted entities form one group on each layer."};
inline constexpr Msg MirrorOn{5054, "Holding Ctrl mirrors the symbol left to right, and Shift upside down."};
inline constexpr Msg MirrorOff{5055, "Ctrl and Shift do not mirror the symbol."};
inline constexpr Msg ExplodeKeepsGroupsOn{5128, "Exploded entities keep their groups."};
inline constexpr Msg ExplodeKeepsGroupsOff{5129, "Exploded entities form one group on each layer."};
inline constexpr Msg ShowLayersOn{5013, "Layers that are off are switched on when pasted entities go to them."};
inline constexpr Msg ShowLayersOff{5014, "Layers that are off stay off when pasted entities go to them."};
inline constexpr Msg FollowPlotScaleOn{5547, "Placed symbols follow the plot scale."};
inline constexpr Msg FollowPlotScaleOff{5548, "Placed symbols keep their size whatever the plot scale."};
inline constexpr Msg ClipboardEmpty{8826, "The clipboard holds nothing to paste."};

}  // namespace zk::msg

namespace zk::lbl {

// The arguments are the number, the classic caption, the wide caption and the hint. The classic
// captions here fit eight characters, the least width that the label editor allows for that
// column; ShowLyrs and Redefine fill it.
inline constexpr Label PlaceSymbol{1220, "Place", "Place Symbol", "Place a symbol"};
inline constexpr Label AutoRotate{642, "Rotate", "Auto Rotate", "Turn each symbol towards a second point"};
// Number 1005 is also that of msg::WasDeleted, so a number identifies a text only together with
// its kind, message or label.
inline constexpr Label HoldAtCentre{1005, "Centre", "Hold at Centre", "Hold the symbol at the middle of its extents"};
inline constexpr Label ExplodeOnInsert{571, "Explode", "Explode", "Place copies of the entities, not a reference"};
inline constexpr Label PasteInPlace{1354, "InPlace", "In Place", "Paste where the entities were copied"};
inline constexpr Label ToCurrentLayer{1275, "CurLayer", "Current Layer", "Put exploded entities on the current layer"};
inline constexpr Label ToLayersByName{1277, "ByName", "Layers by Name",
                                      "Put exploded entities on the layers of their own names"};
// Repeats the captions of ToLayersByName for pasted entities. The hint tells the two apart, and
// the separate number lets them differ.
inline constexpr Label PasteByName{999, "ByName", "Layers by Name", "Put pasted entities on the layers of their names"};
// A negative number is valid for a label; the label editor lists it after the positive ones, so
// -66 comes before -107.
inline constexpr Label PasteToCurrent{-66, "CurLayer", "Current Layer", "Put pasted entities on the current layer"};
inline constexpr Label SymbolHeight{375, "Z Offset", "Z Offset", "Choose the height at which symbols are placed"};
inline constexpr Label PasteHeight{1274, "Z Offset", "Z Offset", "Choose the height at which entities are pasted"};
inline constexpr Label FixedText{8829, "FixText", "Fixed Text", "Keep the angle of texts in placed symbols"};
inline constexpr Label PointZ{1299, "PointZ", "Point Height", "Place symbols at the height of the clicked point"};
inline constexpr Label PasteKeepsGroups{1426, "Groups", "Keep Groups", "Keep the groups of pasted entities"};
inline constexpr Label MirrorWithKeys{8827, "Mirror", "Mirror", "Let Ctrl and Shift mirror the symbol"};
inline constexpr Label ExplodeKeepsGroups{1425, "Groups", "Keep Groups", "Keep the groups of exploded entities"};
inline constexpr Label FollowPlotScale{8828, "PlotScl", "Plot Scale", "Let placed symbols follow the plot scale"};
inline constexpr Label ShowLayers{1390, "ShowLyrs", "Show Layers", "Switch on layers that receive entities"};

}  // namespace zk::lbl

namespace zk::msg {

// The line of placement settings
inline constexpr Msg SettingsAngle{109, "Angle: "};
// Takes the place of the formatted angle while automatic rotation is on.
inline constexpr Msg AngleByPoint{1587, "by a second point"};  // after "Angle: "
// The three leading blanks matter to the code: ShowSymbolScales cuts exactly three characters.
// With one blank fewer, it would print "cale x".
inline constexpr Msg SettingsScaleX{1567, "   Scale x: "};
inline constexpr Msg SettingsScaleY{8830, "  y: "};  // after the factor along x, and again for z
inline constexpr Msg SettingsScaleZ{8831, "  z: "};
inline constexpr Msg SettingsHeight{1586, "   Height: "};

}  // namespace zk::msg

namespace zk::msg {

inline constexpr Msg InsertSymbolTitle{1527, "Insert Symbol"};

}  // namespace zk::msg

namespace zk::msg {

// If symbol A shows B, then B cannot take in A, nor anything that holds A. The check has to come
// before the change for the last sentence to be true.
inline constexpr Msg SymbolWouldContainItself{
    1458, "A symbol cannot contain itself, not even through others. Nothing was changed."};
inline constexpr Msg SourcesKept{8832, "Some entities could not go into the symbol; they stay in the drawing."};

}  // namespace zk::msg

namespace zk::msg {

// Two kinds of answer are open here, a choice or a typed name; a name that matches nothing gets
// the next message.
inline constexpr Msg ChooseClipboardEntry{8833, "Choose an earlier content of the clipboard, or type its name."};
inline constexpr Msg NoSuchClipboardEntry{8834, "The clipboard keeps nothing of that name."};
inline constexpr Msg ClipboardEntryUnread{8835, "That content of the clipboard could not be read. Nothing was pasted."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label ClipboardEntries{-517, "Clips", "Clipboard List", "Choose an earlier content of the clipboard"};
inline constexpr Label DeleteAllClips{-519, "DelAll", "Delete All", "Delete everything that the clipboard keeps"};

}  // namespace zk::lbl

namespace zk::msg {

// Templates
inline constexpr Msg TemplateSignature{18, "Zandrik template file", Msg::Data};
inline constexpr Msg NotATemplate{1475, "This is not a template file: "};

}  // namespace zk::msg

namespace zk::msg {

// The symbol commands
inline constexpr Msg ChooseScaleToChange{1634, "Choose the factor to change."};
inline constexpr Msg ChooseHeightSource{8836, "Choose where the height of placed symbols comes from."};
inline constexpr Msg ClickEntityForHeight{3395, "Click the entity whose height symbols are to take."};
// The minus sign is part of the number here; dropping it would refer to a different message.
inline constexpr Msg EnterFirstHeight{-188, "Enter the first preset height:"};
inline constexpr Msg EnterSecondHeight{-195, "Enter the second preset height:"};
// The first of two clicks: the old symbol, then with ClickReplacement the new one. In the other
// order the wrong references would change.
inline constexpr Msg ClickSymbolToReplace{1201, "Click the symbol whose references are to be replaced."};
inline constexpr Msg ClickReplacement{1203, "Click the symbol that is to take their place."};
// Joined it reads "Select the entity to replace the references in", so it has no capital and no
// closing period.
inline constexpr Msg SelectReferencesToReplace{1445, "replace the references in"};  // joined to "Select the entity to "
// The blank at the start parts the text from the number, as in "12 references were replaced."
inline constexpr Msg ReferencesReplaced{8837, " references were replaced."};        // after their number
// The reference is replaced all the same; what is lost is its own values, and the symbol's
// defaults show instead.
inline constexpr Msg ValuesNotKept{
    15407, "The drawing is full: a replaced reference could not keep its attribute values, and shows the defaults."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label SymbolScales{267, "Scale", "Symbol Scale", "Set the factors by which symbols are placed"};
inline constexpr Label SymbolRotation{8838, "Rotate", "Symbol Angle", "Set the angle at which symbols are placed"};
inline constexpr Label HeightFromBase{-107, "Base", "Base Height", "Place symbols at the base height"};
// Uses the height that FirstHeight sets; SecondHeight does the same for HeightFromSecond.
inline constexpr Label HeightFromFirst{-109, "Preset 1", "First Preset", "Place symbols at the first preset height"};
inline constexpr Label HeightFromSecond{-113, "Preset 2", "Second Preset", "Place symbols at the second preset height"};
inline constexpr Label HeightFromTop{-108, "Top", "Top Height", "Place symbols at the top height"};
// For an entity from height 2 to height 5 this gives 2, and HeightOfTop gives 5.
inline constexpr Label HeightOfBottom{1046, "EntBase", "Entity Bottom", "Take the bottom of an entity as the height"};
inline constexpr Label HeightOfTop{1047, "EntTop", "Entity Top", "Take the top of an entity as the height"};
inline constexpr Label FirstHeight{-110, "Set 1", "Set Preset 1", "Type the first preset height"};
inline constexpr Label SecondHeight{-114, "Set 2", "Set Preset 2", "Type the second preset height"};
inline constexpr Label ReplaceSymbols{573, "Replace", "Replace Symbol", "Put another symbol in place of references"};
inline constexpr Label EverySymbol{568, "All", "All Symbols", "Replace the references of every symbol"};
// Shares the caption All with EverySymbol, whose choice is wider: the references of every symbol.
inline constexpr Label TakeEveryOne{569, "All", "All", "Take every one of them"};
inline constexpr Label OtherSymbol{1403, "Restart", "Other Symbol", "Choose another symbol to replace"};

}  // namespace zk::lbl

namespace zk::msg {

// The template pane
inline constexpr Msg OpenTemplateTitle{405, "Open or Make a Template"};
inline constexpr Msg MakeTemplate{403, "Make a new template of this name?"};
inline constexpr Msg NoTemplateShown{399, "No template is shown."};
inline constexpr Msg DrawingTemplate{1499, "Showing the template "};  // before its file
inline constexpr Msg EnterTemplateColumns{19, "Enter the number of columns of the template:"};
inline constexpr Msg EnterTemplateRows{20, "Enter the number of rows of the template:"};
// Needs the number joined, as in "Report field 3"; the prompts for the name and the type belong to
// one field.
inline constexpr Msg ReportFieldNumber{377, "Report field "};  // before its number
inline constexpr Msg EnterFieldName{387, "Enter the name of the report field, or press Exit when there are no more:"};
inline constexpr Msg ChooseFieldType{391, "Choose what the field holds."};
inline constexpr Msg ClickEntryToRemove{378, "Click the cell whose entry is to leave the template."};
inline constexpr Msg ClickInTemplate{382, "Click a cell of the template."};
// Concerns the entry in the template; deleting the symbol's file has its own question below.
inline constexpr Msg RemoveEntry{379, "Remove this entry from the template?"};
inline constexpr Msg DeleteSymbolFile{1510, "Delete the symbol file "};  // before its name and a question mark
inline constexpr Msg SymbolFileDeleted{1008, "The symbol file "};        // before its name
inline constexpr Msg WasDeleted{1005, " was deleted."};
inline constexpr Msg TemplateNotWritten{2482, "The template could not be written. Nothing was changed: "};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label OpenTemplate{195, "Open", "Open Template", "Open a template, or make a new one"};
inline constexpr Label CloseTemplate{200, "Close", "Close Template", "Close the template pane"};
inline constexpr Label TemplateDivisions{557, "Division", "Divisions", "Set the columns and rows of the template"};
inline constexpr Label RemoveTemplateEntry{218, "Remove", "Remove Entry", "Take a symbol out of the template"};
inline constexpr Label TextField{187, "Text", "Text", "Make the field hold a text"};
inline constexpr Label NumberField{188, "Number", "Number", "Make the field hold a number"};
inline constexpr Label MoneyField{189, "Money", "Money", "Make the field hold a sum of money"};

}  // namespace zk::lbl

namespace zk::msg {

// The template menu
inline constexpr Msg ChooseTemplateCommand{413, "Choose a template command, or click a cell to place its symbol."};
inline constexpr Msg OnPolygonOn{2648, "Symbols stand on the polygon under them, and take its slope."};
inline constexpr Msg OnPolygonOff{2649, "Symbols are placed at the height of the settings."};
inline constexpr Msg ClickSymbolToRedefine{1204, "Click the cell of the symbol to define anew."};
inline constexpr Msg SelectNewContent{1483, "make the symbol of"};  // joined to "Select the entity to "
inline constexpr Msg SelectMoreContent{408, "add to the symbol"};   // likewise
inline constexpr Msg ClickNewBasePoint{1143, "Click the base point of the symbol."};
inline constexpr Msg NotInTemplate{409, "The base point must lie in the drawing, not in the template."};
// Not a failure: the work goes on and makes a new symbol where no file exists.
inline constexpr Msg SymbolFileMissing{1843, "The symbol has no file yet, so it is made anew."};
// Begins with a closing quotation mark, so the opening mark and the symbol's name have to be
// joined in front.
inline constexpr Msg NothingToReload{1209, "\" symbol in this drawing, so there is nothing to read again."};
inline constexpr Msg ClickSymbolToReload{1207, "Click the cell of the symbol to read again from its file."};
inline constexpr Msg ReloadSymbol{1208, "Read the symbol again from its file: "};  // before its name and "?"
inline constexpr Msg ReloadAllSymbols{1745, "Read every symbol that the drawing shows again from its file?"};
inline constexpr Msg ReloadingSymbols{1747, "Reading the symbols again..."};
inline constexpr Msg SymbolNotReloaded{1746, "This symbol could not be read again: "};  // before its name
// KeepSourcesOff is the state that the key's caption, Delete Sources, describes: name and caption
// run opposite ways.
inline constexpr Msg KeepSourcesOn{-1844, "The entities that the symbol is made of stay in the drawing."};
inline constexpr Msg KeepSourcesOff{-1845, "The entities that the symbol is made of go into it."};
inline constexpr Msg ScaleByTemplateOn{8839, "Each template says whether its symbols follow the plot scale."};
inline constexpr Msg ScaleByTemplateOff{8840, "Templates do not say how their symbols are scaled."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label OnPolygon{633, "OnPoly", "On Polygons", "Stand symbols on the polygons under them"};
inline constexpr Label TemplateSymbols{198, "NewSyms", "New Symbols",
                                       "Make symbols one after another for the template"};
inline constexpr Label SymbolFields{572, "Fields", "Symbol Fields", "Edit the fields of symbols"};
inline constexpr Label RedefineSymbol{575, "Redefine", "Redefine Symbol", "Make a symbol anew of entities"};
inline constexpr Label PurgeSymbols{574, "Purge", "Purge Symbols", "Delete the symbols that nothing uses"};
// The message text AfterOwnSymbolName quotes this wide caption. msg::ReloadSymbol is a different
// thing, the question asked for one file.
inline constexpr Label ReloadSymbol{579, "Reload", "Reload Symbol", "Read a symbol again from its file"};
inline constexpr Label EditSymbolFields{197, "EditFlds", "Edit Fields", "Edit the values of a symbol's fields"};
inline constexpr Label ReportForm{196, "Form", "Report Form", "Fill the form of a symbol report"};
inline constexpr Label ScaleByTemplate{1441, "TmplScl", "Template Scale",
                                       "Let each template set the plot scale of its symbols"};
inline constexpr Label MakeSymbolNow{585, "Begin", "Begin", "Make the symbol of what is selected"};
// While this is on, the settings line ends with msg::HeightOffInPlan in plan views and still shows
// a height in other views.
inline constexpr Label HeightOffInPlan{1045, "PlanZOff", "Plan Without Z",
                                       "Place symbols in plan views without a height of their own"};
inline constexpr Label KeepSources{1472, "DelSrc", "Delete Sources", "Take the selected entities into the symbol"};

}  // namespace zk::lbl

namespace zk::msg {

// This is a file name and no sentence for the user; in translation it would point to a different
// file.
inline constexpr Msg FolderSettingsFile{4158, "zandrik-folder.ini", Msg::Data};
// Opens with the same three blanks as SettingsHeight, because ShowSymbolSettings puts it in the
// same place.
inline constexpr Msg HeightOffInPlan{3393, "   Height: none in plan views"};  // ends the line of the symbol settings
inline constexpr Msg DrawingCellSymbol{14, "Drawing the symbol "};  // before the name shown in a cell, then "."

}  // namespace zk::msg
