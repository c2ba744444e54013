// Old stroke fonts, which the program's older versions kept in CHR files, and their conversion into SHX shape fonts.
//
//     signature, one byte, then glyph records to the end: code (u8), byte length (i16), advance in hundredths (i16),
//     and the glyph's bytes, which are shape bytes but for a fractional arc (11) and a few codes of their own
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"

namespace zk {

struct ChrGlyph {
    int advance = 0;  // in font units
    std::string bytes;
};

struct TChrFont {
    std::string name;
    std::array<ChrGlyph, 256> glyphs;
    int cellHeight = 32;
    int spaceWidth = 32;
};

struct ChrReadOptions {
    bool fixWidths = false;  // printable glyphs without an advance get the average of the others
};

// Nothing when the signature is wrong or the space has no bytes. A record that is cut short ends the font.
std::optional<TChrFont> ParseChrFont(std::string_view bytes, std::string name, ChrReadOptions options = {});
std::optional<TChrFont> LoadChrFont(const FilePath& file, ChrReadOptions options = {});

// At most 255 of its bytes. A glyph without any is drawn as the space.
ChrGlyph GetChrGlyph(const TChrFont& font, unsigned char code);

// The bytes of the SHX file: a shape font, or a unifont when a glyph needs shapes of its own for its arcs.
std::string ConvertChrFont(const TChrFont& font);

// Gives every CHR font of the font folder an SHX file of the same name, unless it has one. The first run converts
// them all. A font that cannot be read or written is passed over, and no half-written file is left.
void ConvertChrFonts();

}  // namespace zk
