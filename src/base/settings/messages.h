// The messages of the settings: file extensions, and the captions of the paths table.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The text ends in a blank because the reason is put straight behind it; without the blank the two
// sentences would run together.
inline constexpr Msg SettingsNotSaved{9020, "The change holds only until you quit. "};  // then the reason
inline constexpr Msg PlacementNotSaved{9021, "The window will not be remembered. "};    // then the reason

// Written without a dot, unlike the symbol extensions below, so they cannot be swapped in code
// that joins names: "Plan" and this text make "Planqaf", while "Door" and ".zsy" make "Door.zsy".
inline constexpr Msg DrawingExtension{4068, "qaf", Msg::Data};
inline constexpr Msg SymbolExtension{4145, ".zsy", Msg::Data};
inline constexpr Msg OlderSymbolExtension{15, ".zsm", Msg::Data};
inline constexpr Msg OldestSymbolExtension{2853, ".zso", Msg::Data};

// These captions reach the rows of paths.cpp, where each stands beside an INI key and a default
// sub-folder. Rewording a caption moves no folder. The numbers are those of messages, not of
// PathEntry: Drawings is entry 0 but message 2634.
inline constexpr Msg DrawingsFolder{2634, "Drawings"};
inline constexpr Msg TemplatesFolder{2635, "Templates"};
inline constexpr Msg SymbolsFolder{2636, "Symbols"};
inline constexpr Msg ReportFormsFolder{2637, "Report forms"};
inline constexpr Msg MacrosFolder{2638, "Macros"};
inline constexpr Msg FontsFolder{2639, "Fonts"};
inline constexpr Msg LayerFilesFolder{2640, "Layer files"};
inline constexpr Msg PlotFilesFolder{2641, "Plot files"};
inline constexpr Msg TransferFolder{2643, "DXF and DWG files"};
inline constexpr Msg ToolbarsFolder{4975, "Toolbars"};
inline constexpr Msg HelpFolder{4974, "Help"};
inline constexpr Msg RenderFolder{4977, "Renderings"};
// The entry with this caption is stored under the key PATH_SHADER.
inline constexpr Msg BitmapsFolder{2990, "Bitmaps"};
// A folder's name in the list of paths; the format writes itself in lower case.
inline constexpr Msg O2cObjectsFolder{3868, "o2c objects"};
inline constexpr Msg MaterialsFolder{3869, "Materials"};
inline constexpr Msg TexturesFolder{3910, "Textures"};
inline constexpr Msg SymbolInsertFolder{4947, "Symbols to insert"};
inline constexpr Msg PenTablesFolder{4949, "Pen tables"};
inline constexpr Msg LineTypesFolder{4952, "Line types"};
inline constexpr Msg HatchPatternsFolder{4953, "Hatch patterns"};
inline constexpr Msg DatabasesFolder{4954, "Databases"};
inline constexpr Msg SketchUpFolder{4955, "SketchUp files"};
inline constexpr Msg TextStylesFolder{4957, "Text styles"};
// The caption says styles, while the key PATH_WALLTYPES and the folder "Wall Types/" say types;
// doors and windows differ in the same way.
inline constexpr Msg WallTypesFolder{4959, "Wall styles"};
inline constexpr Msg DoorTypesFolder{4960, "Door styles"};
inline constexpr Msg WindowTypesFolder{4961, "Window styles"};
inline constexpr Msg MaterialBaseFolder{4962, "Base folder of materials"};
inline constexpr Msg DoorSymbolsFolder{4963, "Door symbols"};
inline constexpr Msg SymbolBaseFolder{4964, "Base folder of symbols"};
inline constexpr Msg TextureBaseFolder{4965, "Base folder of textures"};
inline constexpr Msg TypesBaseFolder{4966, "Base folder of wall, door and window styles"};
inline constexpr Msg WindowSymbolsFolder{4973, "Window symbols"};
inline constexpr Msg PlotterSettingsFolder{5015, "Plotter settings"};
// Spelled apart from the folder on disk, which is "Support Files/Color Palettes/".
inline constexpr Msg PalettesFolder{5263, "Colour palettes"};
inline constexpr Msg DimensionStylesFolder{5264, "Dimension styles"};
inline constexpr Msg MessagesAndLabelsFolder{5265, "Messages, labels and menus"};

}  // namespace zk::msg
