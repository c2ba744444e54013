// The font of a run of text, and its measures.
#pragma once

#include <string>
#include <string_view>

#include "kernel/records/text_format.h"

namespace zk {

struct TTFFontInfo;

struct FontChoice {
    std::string name;
    FontKind kind = FontKind::TrueType;

    bool operator==(const FontChoice&) const = default;
};

// "Simplex.shx" is a vector font and "Arial.ttf" a family. A bare name is a vector font if the font folder has it.
FontChoice SplitFontKind(std::string_view name);

// The font itself if it can be had, and otherwise the default font of its kind.
FontChoice AvailableFont(FontChoice wanted);

// Lengths are for a text height of 1.
class TFontGlyphInfo {
public:
    TFontGlyphInfo(const FontChoice& font, int weight);

    double Advance(char code) const;
    // From one base line to the next.
    double LineFeed() const;

private:
    double UnitScale() const;

    int slot_;
    const TTFFontInfo* family_;  // null for a vector font
};

}  // namespace zk
