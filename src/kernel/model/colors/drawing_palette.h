// Where the program's palette comes from and goes to: the files in the palette folder, and the copy in a drawing.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "kernel/records/drawing.h"

namespace zk {

// Without its folder. The colour dialog shows and changes it.
std::string& CurrentPaletteFileName();
// The one that the program INI names, or the shipped one.
std::string ConfiguredPaletteFileName();

struct PaletteOptions {
    bool setIni = false;          // new drawings start with this file from now on
    bool drawingFirst = false;    // a load prefers the drawing's own copy to the file
    bool adjust = false;          // a load ends by adjusting to the background
    bool storeInDrawing = false;  // the drawing gets a copy
};

Result<> WritePaletteFile(Drawing& drawing, std::string_view name, PaletteOptions options = {});
// False, after a box that says so, when the file cannot be read.
bool LoadPaletteFile(Drawing& drawing, std::string_view name, PaletteOptions options = {});

// False when the store is full.
bool StorePaletteInDrawing(Drawing& drawing);
// False when the drawing has no copy.
bool LoadPaletteFromDrawing(Drawing& drawing, PaletteOptions options = {});

// Notes in the drawing which file it uses.
void SetDrawingPaletteAttr(Drawing& drawing, std::string_view name);

// For a drawing that has just been opened or made. Only an opened one is asked which file it uses.
enum class PaletteChoice { Configured, OfDrawing };
void LoadDrawingPalette(Drawing& drawing, PaletteChoice choice);

}  // namespace zk
