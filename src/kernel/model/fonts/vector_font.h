// A vector font in memory. Each character is traced once, when it is first needed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "kernel/model/fonts/shx_file.h"

namespace zk {

class VectorFont {
public:
    explicit VectorFont(TShxFontData data) : data_(std::move(data)) {}

    const TShxFontData& Data() const { return data_; }

    // Lives as long as the font. A character without a shape has neither strokes nor an advance.
    const Glyph& GlyphOf(char code) const;

    // In font units: the sum of the characters' advances, each rounded.
    int TextWidth(std::string_view text) const;

private:
    TShxFontData data_;
    mutable std::array<std::optional<Glyph>, 256> glyphs_;
    // Each traced glyph's advance as a width counts it, so that measuring a text only adds them up.
    mutable std::array<std::int16_t, 256> roundedAdvances_{};
};

}  // namespace zk
