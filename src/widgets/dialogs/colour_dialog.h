// The palette dialog: the 255 colours of the palette to choose from, and, as the caller allows, any other colour or
// a change to the palette itself.
#pragma once

#include <cstdint>

namespace zk {

enum class ColourMode {
    FreeRgb,       // the value is a packed colour
    PaletteIndex,  // 1 to 255
    IndexOrFree,   // a drawing's colour number: 1 to 255, or 1000 and above for a colour of its own
    EditPalette,   // an index; the palette's colours, names and file change for good
};

// True when confirmed; the value is then the one chosen. Only the palette editor leaves the palette changed.
bool PickColor(ColourMode mode, std::int32_t& value);

// The same, for a palette colour.
bool GetColorIndex(std::int32_t* number);

}  // namespace zk
