// From a text to its glyphs, in the text's own plane.
#pragma once

#include <optional>
#include <string_view>

#include "geometry/glyphs/character.h"
#include "kernel/model/texts/true_type.h"

namespace zk {

// For the vector font of a text that has been laid out.
CharStyle CharStyleOf(const TextPart& text, double lineFeedFactor = 1);

// What all characters of one TrueType text share.
class TrueTypeSetup {
public:
    // Nothing when the family cannot be used. Any slant is an italic of 15 degrees.
    static std::optional<TrueTypeSetup> PrepareTTFText(const TEntityRec& ent);

    Contours Outline(char code, Point pen) const;

    // Where the pen stands afterwards.
    Point Advance(char code, Point pen) const;
    Point TTFLineFeed(Point pen, double factor) const;

private:
    TrueTypeSetup(const TTFFontInfo& font, const CharStyle& style, double spacing);

    const TTFFontInfo* font_;
    Matrix character_;
    Point lineDown_;
    double extraAdvance_;
};

}  // namespace zk
