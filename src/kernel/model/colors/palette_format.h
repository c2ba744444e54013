// A palette as a text file, and as the bytes that a drawing keeps of it.
#pragma once

#include <string>
#include <string_view>

#include "kernel/model/colors/palette.h"

namespace zk {

// One line for each entry: red, green, blue and name.
std::string PaletteFileText(const Palette& palette);
// Takes the entries up to the first line that is damaged or cut off; the others stay as they are.
void ReadPaletteFileText(std::string_view text, Palette& palette);

// The colours of entries 1 to 255, then those of their names that are not the default.
std::string PaletteBlob(const Palette& palette);
// What a short blob lacks stays as it is.
void ReadPaletteBlob(std::string_view blob, Palette& palette);

}  // namespace zk
