/*
 * Places the glyphs of a text one after another. A setup is prepared once per text and holds the
 * character matrix and the line step; the caller then passes a pen position through Outline and
 * Advance for each character, as the setup itself keeps no position.
 */
#include "kernel/model/texts/glyphs.h"

#include "kernel/model/fonts/font_table.h"

namespace zk {

CharStyle CharStyleOf(const TextPart& text, double lineFeedFactor) {
    return {.height = text.size,
            .cellHeight = static_cast<double>(GetFontHeights(text.fontSlot).cellHeight),
            .angle = text.angle,
            // A negative aspect mirrors the slant along with the glyphs, so it must not be mirrored beforehand.
            .slant = text.aspect < 0 ? -text.slant : text.slant,
            .aspect = text.aspect,
            .lineFeedFactor = lineFeedFactor};
}

std::optional<TrueTypeSetup> TrueTypeSetup::PrepareTTFText(const TEntityRec& ent) {
    constexpr double Italic = radians(15);
    const TTFFontInfo* font = FindTTFFont(ent.text.fontName, ent.weight);
    if (!font) return std::nullopt;

    CharStyle style = CharStyleOf(ent.text);
    // CharStyleOf has filled in the cell of the vector font; TrueType glyphs are measured by the
    // height of a capital.
    style.cellHeight = TTFFontInfo::CapitalHeight;
    // Size and sign of the slant do not count: 5 and -20 degrees both give 15.
    if (style.slant != 0) style.slant = Italic;
    return TrueTypeSetup(*font, style, GetTTFCharSpacing(ent));
}

TrueTypeSetup::TrueTypeSetup(const TTFFontInfo& font, const CharStyle& style, double spacing)
    : font_(&font),
      character_(BuildCharMatrix(style)),
      lineDown_(sincos(TTFFontInfo::LinePitch * style.height, style.angle - HalfPi)),
      extraAdvance_(font.TTFCharSpacing(spacing)) {}

Contours TrueTypeSetup::Outline(char code, Point pen) const {
    // A copy, so that moving the points leaves the font's own contours alone.
    Contours contours = (*font_)[code].contours;
    for (std::vector<Point>& contour : contours) {
        for (Point& point : contour) point = pen + xform_pnt(point, character_);
    }
    return contours;
}

Point TrueTypeSetup::Advance(char code, Point pen) const {
    // The extra spacing is added before the matrix is applied, so it is scaled and turned along
    // with the glyph's advance.
    return pen + xform_pnt({(*font_)[code].advance + extraAdvance_, 0}, character_);
}

Point TrueTypeSetup::TTFLineFeed(Point pen, double factor) const { return pen + lineDown_ * factor; }

}  // namespace zk
