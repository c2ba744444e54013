// What the macro built-ins say: why a macro stopped.
#pragma once

#include "base/message.h"

namespace zk::msg {
// Texts that stop a macro end in "Position:" and read complete only with a place written after
// them. Those without that ending are shown or handed back as they stand.
inline constexpr Msg MacroSetRefused{
    1323, "The macro stopped, because the selection set could not take the entity: it is full. Position:"};
inline constexpr Msg MacroCopyFailed{1469, "The macro stopped, because an entity could not be copied. Position:"};
// The range is narrower than the 0 to 15 of MacroNoSuchSet: by these wordings set 9 can be used,
// but has no name to ask for.
inline constexpr Msg MacroSetNameUnreadable{
    1541, "The macro stopped, because it asked for the name of a set other than 0 to 7. Position:"};
// The counterpart for giving a name, so that the number alone tells a failed write from a failed
// read.
inline constexpr Msg MacroSetNameUnwritable{
    1542, "The macro stopped, because it tried to name a set other than 0 to 7. Position:"};
// Both limits are allowed by this wording: 1 and 36 points pass, 0 and 37 do not.
inline constexpr Msg MacroPolygonCount{
    13651, "The macro stopped, because a polygon of it counts fewer than 1 or more than 36 points. Position:"};
inline constexpr Msg MacroNoSuchSet{
    13652, "The macro stopped, because it named a selection set other than 0 to 15. Position:"};

// Strings
inline constexpr Msg MacroSubstringTooLong{
    1446, "The macro stopped, because a part of a text is longer than the variable that is to take it. Position:"};
inline constexpr Msg MacroDeleteOutside{
    1447, "The macro stopped, because it tried to delete characters beyond the end of a text. Position:"};
// Covers two causes, a wrong place and a lack of room, and does not tell which of them it was.
inline constexpr Msg MacroInsertRefused{
    1449, "The macro stopped, because a text could not be inserted there, or would not fit. Position:"};
// For a whole text, where MacroSubstringTooLong is for a part taken out of one.
inline constexpr Msg MacroStringTooLong{
    1450, "The macro stopped, because a text is longer than the variable that is to take it. Position:"};
inline constexpr Msg MacroStringVariableBroken{
    1454, "The macro stopped, because a text variable has bounds that make no sense. Position:"};

// Talking to the user
inline constexpr Msg MacroMissingText{13653, "Error: Missing message text"};

// Layers
inline constexpr Msg MacroLayerNotMade{
    1409, "The macro stopped, because no new layer could be made: the drawing is full. Position:"};
inline constexpr Msg MacroLayerUnreadable{
    1410, "The macro stopped, because it tried to delete a layer that it could not read. Position:"};

// Symbols and attributes
inline constexpr Msg MacroAttribRefused{
    1386, "The macro stopped, because a symbol or the drawing could not take the attribute: it is full. Position:"};
// For entities and layers; MacroAttribRefused says the same of symbols and the drawing.
inline constexpr Msg MacroAttribRefusedHere{
    1423, "The macro stopped, because an entity or layer could not take the attribute: it is full. Position:"};

// Maths
inline constexpr Msg MacroRootOfNegative{
    1274, "The macro stopped, because it asked for the square root of a negative number. Position:"};
// Zero is refused here as well, while the square root is refused only below 0.
inline constexpr Msg MacroLogarithmOfNonPositive{
    1275, "The macro stopped, because it asked for the logarithm of a number that is not above 0. Position:"};

// The screen and the drawing's settings
inline constexpr Msg MacroColourNotNameable{
    1544, "The macro stopped, because it tried to name a colour other than 1 to 15. Position:"};
// Pens reach further than names: colour 16 can have a pen, but MacroColourNotNameable rules out a
// name for it.
inline constexpr Msg MacroColourHasNoPen{
    1546, "The macro stopped, because it asked for the pen of a colour other than 1 to 255. Position:"};
inline constexpr Msg MacroColourPenUnset{
    1547, "The macro stopped, because it tried to give a pen to a colour other than 1 to 255. Position:"};

// Views and exploding
inline constexpr Msg MacroViewRefused{
    1545,
    "The macro stopped, because the view could not be saved: its name is not allowed, or the drawing is full. "
    "Position:"};
inline constexpr Msg ExplodeLayerUnreadable{1412, "The layer to explode into cannot be read. Nothing was exploded."};
// Promises that no part was kept, so it fits only where the parts already added have been taken
// out again.
inline constexpr Msg ExplodeRefused{
    1413, "The drawing could not take all the parts of the exploded entity. None of them were kept."};
// The wording for a running macro; ExplodeLayerUnreadable says the same without a position.
inline constexpr Msg MacroExplodeLayerUnreadable{
    15300, "The macro stopped, because the layer to explode into cannot be read. Position:"};
inline constexpr Msg MacroExplodeRefused{
    15308, "The macro stopped, because the drawing could not take the parts of an exploded entity. Position:"};

// Plotting. The first is joined to the second or the third, the fourth to a printer's name and the fifth, and the
// last to the name of a folder.
inline constexpr Msg MacroPlotError{15301, "ZKAL ERROR: "};
inline constexpr Msg MacroPlotPrinterFixed{15302, "You cannot change printers when ZKAL plotting system is open."};
inline constexpr Msg MacroPlotNotOpen{15303, "You must call plot_open before calling plot_mode!"};
// Opens a quote that MacroPlotPrinterMissingEnd closes. ChoosePrinter puts the name between them
// as the macro gave it, as in "Printer 'North' not found".
inline constexpr Msg MacroPlotPrinterMissing{15304, "Printer '"};
inline constexpr Msg MacroPlotPrinterMissingEnd{15305, "' not found"};
// Handed back without the MacroPlotError prefix. PlotOpenState also uses it when the printer
// itself cannot be looked up.
inline constexpr Msg MacroPlotPaperUnsupported{15306, "Paper Size Not Supported"};
// The blank at the end belongs to the text, since the folder's name is appended directly.
inline constexpr Msg MacroPlotFolderRefused{15307, "Unable to create output directory: "};

// Vertices
inline constexpr Msg MacroVertexRefused{
    1613, "The macro stopped, because a polyline could not take another vertex: the drawing is full. Position:"};
}  // namespace zk::msg
