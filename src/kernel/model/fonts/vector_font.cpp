/*
 * Runs a character's shape on first use and keeps the glyph together with its rounded advance,
 * from which text widths are summed.
 */
#include "kernel/model/fonts/vector_font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zk {
namespace {

template <class Integer>
Integer Saturated(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Clamped first, since casting a double outside the integer's range is undefined: 40000
    // becomes 32767 for 16 bits.
    return static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

const Glyph& VectorFont::GlyphOf(char code) const {
    const auto number = static_cast<std::uint8_t>(code);
    std::optional<Glyph>& glyph = glyphs_[number];
    // Shape 0 is the font information, not a drawing.
    if (!glyph) {
        glyph = number == 0 ? Glyph{} : RunShape(data_.shapes, number);
        roundedAdvances_[number] = Saturated<std::int16_t>(std::nearbyint(glyph->advance.x));
    }
    return *glyph;
}

int VectorFont::TextWidth(std::string_view text) const {
    std::int64_t width = 0;
    for (const char code : text) {
        const auto number = static_cast<std::uint8_t>(code);
        // Until the glyph is traced its advance still reads 0, so this must come before the sum.
        if (!glyphs_[number]) GlyphOf(code);
        width += roundedAdvances_[number];
    }
    return Saturated<int>(static_cast<double>(width));
}

}  // namespace zk
