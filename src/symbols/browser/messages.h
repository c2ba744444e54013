// The texts of the symbol browser. A caption and its hint are split at "|".
#pragma once

#include "base/message.h"

namespace zk::msg {

// The browser's CaptionOf takes what stands before the first bar and HintOf what follows it, so a
// translated text has to keep its bar. Texts without a bar, further down, are shown whole.
inline constexpr Msg BrowseSource{4185, "Browse|Choose what the browser shows"};
inline constexpr Msg BrowseFolder{4186, "Folder...|Show the symbol files of a folder"};
inline constexpr Msg BrowseTemplate{4187, "Template...|Show the entries of a template"};
inline constexpr Msg BrowseDrawing{4188, "Drawing|Show the symbols of the drawing"};
inline constexpr Msg AutoDivisions{4222, "Auto|Fit the number of cells to the number of symbols"};
// Nothing stands before the bar because a box of numbers has no caption; only the hint is taken
// from this text and the next.
inline constexpr Msg DivisionsAcross{4223, "|Choose the number of columns"};
inline constexpr Msg DivisionsDown{4224, "|Choose the number of rows"};
inline constexpr Msg BrowserOptions{4189, "Options|Show the settings of the browser"};
inline constexpr Msg BrowserExplode{4191, "Explode|Place copies of the entities instead of references"};
inline constexpr Msg CloseBrowser{4201, "Close|Hide the symbol browser"};
inline constexpr Msg BrowserIsometric{5050, "Isometric|Show the symbols in an isometric view"};
// While this is ticked, the source and the automatic divisions are kept with the drawing and the
// program's ini file is neither read nor written for them.
inline constexpr Msg RememberInDrawing{5199, "Remember in Drawing|Keep what the browser shows with the drawing"};
// Then the name and NothingToBrowseEnd.
inline constexpr Msg NothingToBrowse{15600, "The symbol browser found no template file and no folder named "};
// Begins with the full stop that ends the sentence, since the name is put directly before it.
inline constexpr Msg NothingToBrowseEnd{15601, ". It shows what it showed before."};  // after the name
inline constexpr Msg RecentFolders{5229, "Recent Folders|Open a folder that was shown lately"};
inline constexpr Msg FavouriteFolders{5230, "Favourite Folders|Open one of the favourite folders"};
inline constexpr Msg AddFavouriteFolder{5231, "Add Current Folder to Favourites|Keep the folder among the favourites"};
// Stands greyed in the favourites menu while the list is empty, so that the menu does not open
// with nothing in it.
inline constexpr Msg NoFavouriteFolders{5232, "(No favourites yet)"};
// The blanks belong to the text: caption "A1" and symbol "Door" give "A1: symbol Door".
inline constexpr Msg SymbolHint{4147, ": symbol "};  // between a cell's caption and the symbol's name
// A blank and the reason of the failure are put after it, so it has to be a sentence of its own.
inline constexpr Msg DivisionsNotSaved{4159, "The divisions could not be kept in this folder."};
inline constexpr Msg ChooseSymbolFolder{4161, "Choose the folder of symbol files to show."};
inline constexpr Msg BrowseTemplateTitle{4166, "Open Template"};

// The options menu
inline constexpr Msg BrowserRotate{4192, "Rotate|Turn the symbols that are placed"};
inline constexpr Msg BrowserSaveSymbol{4193, "Save Symbol|Write a symbol of the drawing to its file"};
inline constexpr Msg BrowserReplace{4194, "Replace|Put another symbol in place of references"};
inline constexpr Msg BrowserPurge{4195, "Purge Unused Symbols|Delete the symbols that nothing uses"};
inline constexpr Msg BrowserReload{4196, "Reload|Read the symbols again from their files"};
// Serves both the reload menu and the menu that refreshes fields, so its wording must suit either.
inline constexpr Msg OfAllLayers{3363, "All Layers|Take the symbols of every layer"};
// The reload menu takes this text and the fields menu the next one, though both mean the layers
// that are on.
inline constexpr Msg OfLayersOnOnly{4828, "On Layers Only|Take the symbols of the layers that are on"};
inline constexpr Msg OfLayersOn{3364, "On Layers|Take the symbols of the layers that are on"};
// Used for the fields menu, where the caption chosen also becomes the label of the undo step.
inline constexpr Msg OfActiveLayer{3365, "Active Layer|Take the symbols of the current layer"};
inline constexpr Msg BrowserEnlarge{4197, "Enlarge|Set the factors by which symbols are placed"};
inline constexpr Msg BrowserZOffset{4198, "Z Offset|Choose the height at which symbols are placed"};
inline constexpr Msg BrowserReports{4199, "Reports|Fill the form of a symbol report"};
// Serves the options menu, where the command is posted as it is, and the menu of a cell, where the
// cell's symbol goes with it.
inline constexpr Msg BrowserEditFields{4200, "Edit Fields|Edit the values of a symbol's fields"};
inline constexpr Msg BrowserEditAttDef{4250, "Edit Attribute Definitions|Change the fields that a symbol asks for"};
inline constexpr Msg BrowserAddAttDef{4301, "Add Attribute Definition|Add a field for symbols to ask for"};
inline constexpr Msg BrowserExtract{4592, "Extract Attributes|List the field values of the drawing's symbols"};
inline constexpr Msg BrowserLookups{4593,
                                    "Refresh Fields From Databases|Fill the linked fields afresh from their files"};
// Can be chosen only while a folder is shown and the next item, scaling by folder, is ticked.
inline constexpr Msg BrowserSymbolScale{5218, "Symbol Scale|Place the folder's symbols at the plot scale"};
inline constexpr Msg BrowserScaleByFolder{5237,
                                          "Symbol Scale by Folder|Let each folder say whether its symbols are scaled"};
// Acts when a refresh comes through the hook; reloads that the browser starts itself keep the
// scroll position.
inline constexpr Msg BrowserAutoRefresh{5260, "Auto Refresh|Go back to the top whenever the symbols change"};

// The menu of a cell
inline constexpr Msg CellSaveAs{3480, "Save As...|Write the symbol to a file"};
// Enabled only while a folder is shown, for the other two sources do not list files to delete.
inline constexpr Msg CellDelete{4203, "Delete|Delete the symbol's file"};
inline constexpr Msg CellRedefine{4304, "Redefine|Make the symbol anew of selected entities"};
// Enabled only for a symbol listed from the drawing; the options menu has a reload of its own for
// many symbols at once.
inline constexpr Msg CellReload{4369, "Reload|Read the symbol again from its file"};
inline constexpr Msg Cell3dView{20012, "3D View|Show the symbol in the 3D viewer"};
inline constexpr Msg CellUpdateHide{20045,
                                    "Update Hide|Draw the hidden lines of the symbol's saved view into it again"};

// Questions and reports
inline constexpr Msg DeleteSymbolFileQuestion{4162, "Delete the symbol file "};  // before the file's name
// Begins with the question mark, as the file's name is put directly before it.
inline constexpr Msg DeleteSymbolFileQuestionEnd{4163, "? It cannot be brought back."};
inline constexpr Msg DeleteSymbolFileTitle{4164, "Delete Symbol File"};
inline constexpr Msg SymbolFileNotDeleted{14302, "The symbol file could not be deleted: "};  // before its name
inline constexpr Msg ReloadAllQuestion{4488,
                                       "Read every symbol that these layers use again from its file? References "
                                       "show the symbols' new content."};
// With the next text it makes one sentence: 12 and 5 give "12 references were looked at, and 5
// fields were filled afresh."
inline constexpr Msg ReferencesRefreshed{4594, " references were looked at, and "};         // between the two counts
inline constexpr Msg FieldsRefreshed{4595, " fields were filled afresh."};                  // after the second count
// The leading blank parts it from the number, which is put before it as bare digits.
inline constexpr Msg SymbolsReloaded{14303, " symbols were read again from their files."};  // after the count

}  // namespace zk::msg

namespace zk::lbl {

// The hint of the options menu's item, whose caption is the compare dialog's title.
inline constexpr Label CompareSymbols{4487, "Compare", "Compare", "Compare each symbol of the drawing with its file"};

}  // namespace zk::lbl
