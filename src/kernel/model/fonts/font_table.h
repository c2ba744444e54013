// The fonts in use, for the whole program. A font is read when it is first asked for by name, and is known by its slot
// from then on. A slot that was never given out reads as a nameless vector font without a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/model/fonts/vector_font.h"
#include "kernel/records/text_format.h"

namespace zk {

inline constexpr int DefaultFontSlot = 0;

// Any kind but TrueType means a vector font. That is sought in the font folder, then beside the current drawing; one
// that cannot be read still gets a slot, and is drawn and measured as the default font.
int FontIndexByName(std::string_view name, FontKind kind);

struct FoundFont {
    int slot;
    bool loaded;
};
FoundFont FontIndexByNameLoaded(std::string_view name, FontKind kind);

// In font units.
struct FontHeights {
    int cellHeight = 0;
    int spaceWidth = 0;

    bool operator==(const FontHeights&) const = default;
};
// Never below 1.
FontHeights GetFontHeights(int slot);

FontKind FontKindOf(int slot);
std::string GetFontName(int slot);

// The slot's own font, else the default font; null when there is not even that.
const VectorFont* GetVectorFontData(int slot);
// The strokes and advance of a character in that font.
const Glyph& VectorGlyph(int slot, char code);
// In font units; 0 for a TrueType font.
int VectorTextWidth(int slot, std::string_view text);

// In font units: the text's width as VectorTextWidth gives it, and the cell height as GetFontHeights does.
struct VectorTextExtent {
    int width = 0;
    int cellHeight = 1;
};
// Both from one look at the table, since every text that is drawn is measured. None for a TrueType font.
std::optional<VectorTextExtent> MeasureVectorText(int slot, std::string_view text);

// Starts the table afresh with the font of the settings in the default slot. If that cannot be read, the first font of
// the font folder that can takes its place, in the settings too. False when there is none.
[[nodiscard]] bool CheckDefaultFont();
// The vector font of new texts.
std::string DefaultVectorFontName();

void ClearFontTable();
// How often the table has been started afresh or told of other TrueType families. While this and the profile stay the
// same, a font keeps its slot and a text in it measures the same.
int FontTableRestarts();

struct TrueTypeFamily {
    std::string name;
    int logicalHeight = 0;
    int logicalWidth = 0;
};
// Says what is installed, before the first TrueType font is asked for. Any other family is measured as the default.
void SetTrueTypeFamilies(std::vector<TrueTypeFamily> families, std::string defaultName);
const std::string& DefaultTrueTypeFontName();

// The installed family that a TrueType font file names, as the text styles of other programs' files do:
// "liberation serif.ttf" and "LiberationSerif-Bold.ttf" are both "Liberation Serif". Without such a family, the
// file's name less its folder and extension.
std::string TrueTypeFamilyOfFile(std::string_view file);

// A stored TrueType switch is on only when it is exactly 1.
constexpr bool NormaliseFlagByte(std::uint8_t flag) { return flag == 1; }

}  // namespace zk
