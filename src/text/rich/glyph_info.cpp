/*
 * Settles which font a run gets and measures its characters. SplitFontKind turns a written name
 * into a choice, AvailableFont replaces a choice that cannot be had, and TFontGlyphInfo looks the
 * font up once and then answers for a text height of 1, so callers multiply by their own height.
 */
#include "text/rich/glyph_info.h"

#include <cmath>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/true_type.h"
#include "text/fonts/font_lists.h"

namespace zk {

FontChoice SplitFontKind(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::string_view stem = Trim(name.substr(0, dot));
    // The last dot decides. With no dot the font list is asked; with one, .shx in either case
    // means a vector font and other endings mean TrueType.
    const bool vector = dot == name.npos ? IsInFontList(FontKind::Shx, stem) : EqualNoCase(name.substr(dot), ".shx");
    return {std::string(stem), vector ? FontKind::Shx : FontKind::TrueType};
}

FontChoice AvailableFont(FontChoice wanted) {
    const bool listed = IsInFontList(wanted.kind, wanted.name);
    if (wanted.kind == FontKind::TrueType) return listed ? wanted : FontChoice{DefaultTrueTypeFontName()};
    // Being listed is not enough for a vector font: it must also load, or the default takes its
    // place.
    const bool readable = listed && FontIndexByNameLoaded(wanted.name, wanted.kind).loaded;
    return {readable ? wanted.name : DefaultVectorFontName(), FontKind::Shx};
}

// The measuring methods test family_ first and turn to slot_ when it is null.
TFontGlyphInfo::TFontGlyphInfo(const FontChoice& font, int weight)
    : slot_(font.kind == FontKind::TrueType ? DefaultFontSlot : FontIndexByName(font.name, font.kind)),
      family_(font.kind == FontKind::TrueType ? FindTTFFont(font.name, weight) : nullptr) {}

double TFontGlyphInfo::Advance(char code) const {
    return (family_ ? (*family_)[code].advance : VectorTextWidth(slot_, {&code, 1})) * UnitScale();
}

double TFontGlyphInfo::LineFeed() const {
    // A vector font's line feed is the vertical move of its '\n' glyph, taken without its sign.
    return family_ ? TTFFontInfo::LinePitch : std::abs(VectorGlyph(slot_, '\n').advance.y) * UnitScale();
}

double TFontGlyphInfo::UnitScale() const {
    // Dividing by this height makes a text height of 1 mean the capitals of a family or the cell
    // of a vector font.
    return 1 / (family_ ? TTFFontInfo::CapitalHeight : GetFontHeights(slot_).cellHeight);
}

}  // namespace zk
