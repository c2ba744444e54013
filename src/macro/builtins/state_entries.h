// The entries that start the symbol and template states for macros and the program's interface. Each fills the
// record of its state, which the caller keeps until the state has returned, and says to start the state.
#pragma once

#include <string>

#include "engine/machine/state.h"
#include "symbols/create/create_symbol.h"
#include "symbols/files/symbol_file_states.h"
#include "symbols/insert/choose_symbol.h"
#include "symbols/insert/place_symbol.h"
#include "symbols/insert/prepare_symbol.h"
#include "symbols/templates/template_display.h"
#include "symbols/templates/template_files.h"

namespace zk {

// The five option bytes: the entities move into the symbol, the redraw is journalled, they are no longer
// highlighted, the extents are measured, and the attributes of a symbol that is redefined are cleared.
struct SymbolCreateOptions {
    bool deleteSources = false;
    bool recordDraw = false;
    bool unhighlight = false;
    bool computeExtents = true;
    bool clearAttribs = false;
};

Next callSymCreate(const TModeRec& mode, Point basePoint, std::string name, SymbolCreateOptions options,
                   CreateSymbolArgs& args);
// Writes the symbol to a symbol file of that name.
Next callSymWrite(const TSymbolRec& symbol, const FilePath& name, WriteSymbolArgs& args);
// Reads a symbol from the file, under the name that it has there; the flag reads a symbol that the drawing has again.
Next callSymRead(const FilePath& name, bool redefine, ReadSymbolArgs& args);
// Lets the user choose a symbol.
Next callState403(ChooseSymbolArgs& args);
// Asks for the fields of a template that is being made, into the file.
Next callState408(TemplateFile& file, TemplateFieldsArgs& args);
// Draws the symbol into a template cell, or wipes the cell.
Next callState414(const TSymbolRec& symbol, int cell, bool draw, DrawCellArgs& args);
// Inserts the symbol of the template cell at the point.
Next callState415(Point at, PrepareSymbolArgs& args);
// The same for the symbol that the browser holds; without a click of the browser, the caller runs again.
Next callState415Browser(PrepareSymbolArgs& args);
// Places the symbol at the point.
Next callState416(const TSymbolRec& symbol, Point at, PlaceSymbolArgs& args);
// The template tool and menu, the symbol's fields, and the template window's states.
Next callState401();
Next callState402();
Next callState417();
Next callState426();
Next callState427();
Next callState428();

}  // namespace zk
