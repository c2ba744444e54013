// The texts of the symbol browser. A caption and its hint are split at "|".
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg BrowseSource{4185, "Browse|Choose what the browser shows"};
inline constexpr Msg BrowseFolder{4186, "Folder...|Show the symbol files of a folder"};
inline constexpr Msg BrowseTemplate{4187, "Template...|Show the entries of a template"};
inline constexpr Msg BrowseDrawing{4188, "Drawing|Show the symbols of the drawing"};
inline constexpr Msg AutoDivisions{4222, "Auto|Fit the number of cells to the number of symbols"};
inline constexpr Msg DivisionsAcross{4223, "|Choose the number of columns"};
inline constexpr Msg DivisionsDown{4224, "|Choose the number of rows"};
inline constexpr Msg BrowserOptions{4189, "Options|Show the settings of the browser"};
inline constexpr Msg BrowserExplode{4191, "Explode|Place copies of the entities instead of references"};
inline constexpr Msg CloseBrowser{4201, "Close|Hide the symbol browser"};
inline constexpr Msg BrowserIsometric{5050, "Isometric|Show the symbols in an isometric view"};
inline constexpr Msg RememberInDrawing{5199, "Remember in Drawing|Keep what the browser shows with the drawing"};
inline constexpr Msg RecentFolders{5229, "Recent Folders|Open a folder that was shown lately"};
inline constexpr Msg FavouriteFolders{5230, "Favourite Folders|Open one of the favourite folders"};
inline constexpr Msg AddFavouriteFolder{5231, "Add Current Folder to Favourites|Keep the folder among the favourites"};
inline constexpr Msg NoFavouriteFolders{5232, "(No favourites yet)"};
inline constexpr Msg SymbolHint{4147, ": symbol "};  // between a cell's caption and the symbol's name
inline constexpr Msg DivisionsNotSaved{4159, "The divisions could not be kept in this folder."};
inline constexpr Msg ChooseSymbolFolder{4161, "Choose the folder of symbol files to show."};
inline constexpr Msg TemplateFilter{4165, "Templates|*.ztm|All files|*|"};
inline constexpr Msg BrowseTemplateTitle{4166, "Open Template"};

}  // namespace zk::msg
