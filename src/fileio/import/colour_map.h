// Between the drawing's palette and the 255 index colours of DWG and DXF files: for each colour of one side, the
// nearest of the other, with the corrections of the colour table file beside the palette.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/files/file_path.h"
#include "base/rgb.h"

namespace zk {

// Entry 0 is the colour that stands for colour 0 of the other side; entry n (1..255) is the colour that n becomes.
using ColourMapTable = std::array<std::uint8_t, 256>;

enum class ColourDirection { ToFile, FromFile };

// The colours of one side, 1..255 (entry 0 is unused).
using ColourArray = std::array<Rgb, 256>;

// For each colour 1..255 of the source, the target colour at the smallest squared distance in RGB; of equal ones
// the lowest.
ColourMapTable NearestColors(const ColourArray& source, const ColourArray& target);

// The palette's own colours, as an exchanged file takes them: the entry that a drawing area of its colour turned to
// its inverse counts as the colour it is.
ColourArray PaletteColours();
ColourArray FileColours();

// The colour table file of the current palette, in the support folder.
FilePath ColourTableFile();

// Both directions, computed and then corrected by the colour table file when there is one.
struct ColourMaps {
    ColourMapTable toFile;
    ColourMapTable fromFile;
};
ColourMaps ReadColorMaps();

// Writes both directions into the colour table file, every key of them. An existing file is replaced only when the
// user agrees; false when declined or when it cannot be written, which the error line then says.
bool WriteColourTableFile(const ColourMaps& maps);

// The dialog that shows both directions and lets the user correct them.
void RunColourMapDialog();

// The table for one direction. Without useTable every colour stays as it is, and colour 0 becomes 7.
ColourMapTable LoadColorMapTable(ColourDirection direction, bool useTable);

}  // namespace zk
