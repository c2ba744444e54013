// TrueType families as texts use them: polygons in font units, in which the capital A is CapitalHeight tall.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "kernel/records/entity.h"

namespace zk {

// Each is closed, and a point is inside when an odd number of them surround it.
using Contours = std::vector<std::vector<Point>>;

struct TrueTypeGlyph {
    Contours contours;
    double advance = 0;
};

struct TTFFontInfo {
    static constexpr double CapitalHeight = 100;
    // In capital heights: a whole character cell, with its room for accents and descenders.
    static constexpr double LinePitch = 1.6;

    const TrueTypeGlyph& operator[](char code) const { return glyphs[static_cast<unsigned char>(code)]; }

    // What a spacing factor adds to each advance.
    double TTFCharSpacing(double factor) const;

    std::array<TrueTypeGlyph, 256> glyphs;
};

// Read once for each family and boldness, and good until the cache is cleared. A line weight of 3 or more is bold, and
// the default family stands in for one that is not installed. Null, explained on the error line, when that fails too.
const TTFFontInfo* FindTTFFont(std::string_view family, int weight);
void ClearTTFFontCache();

// In drawing units. The spacing counts once, and a bold text is measured as a normal one: stored texts are justified
// by this width.
double TTFStringWidth(std::string_view family, std::string_view text, double spacing, double aspect, double height);

inline constexpr std::string_view CharSpacingAttrib = "TTFChSpace";

// The factor on the distance between a text's characters, 0.75 to 4.
double GetTTFCharSpacing(const TEntityRec& ent);

// The properties of a text or dimension, with its own colour in place of each that is not set.
TTFProperties GetEntityTTFProps(const TEntityRec& ent);

}  // namespace zk
