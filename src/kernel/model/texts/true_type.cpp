/*
 * Loads TrueType outlines, scales them to a common capital height and caches them by boldness and
 * family, for measuring strings among other things. FindTTFFont fills the cache on first request
 * and returns pointers into it, which last until ClearTTFFontCache. The two functions on entities
 * supply a text's character spacing and its outline and fill properties, with defaults for missing
 * or unusable values.
 */
#include "kernel/model/texts/true_type.h"

#include <algorithm>
#include <map>
#include <memory>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/message_files.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/messages.h"
#include "platform/font_outlines.h"

namespace zk {
namespace {

constexpr int LightestBoldWeight = 3;
constexpr std::string_view LastResortFamily = "Arial";

using FontsByFamily = std::map<std::string, std::unique_ptr<const TTFFontInfo>, LessNoCase>;

std::map<FontWeight, FontsByFamily>& Cache() {
    static std::map<FontWeight, FontsByFamily> cache;
    return cache;
}

double HeightOf(const GlyphOutline& glyph) {
    // Starting from 0, a glyph without contours, or wholly below the base line, has no height; for
    // 'A', Load takes that as an unusable font.
    double top = 0;
    for (const GlyphOutline::Contour& contour : glyph.contours) {
        for (const GlyphOutline::Vertex vertex : contour) top = std::max(top, vertex.y);
    }
    return top;
}

TrueTypeGlyph Enlarged(const GlyphOutline& outline, double factor) {
    TrueTypeGlyph glyph{.advance = outline.advance * factor};
    for (const GlyphOutline::Contour& contour : outline.contours) {
        std::vector<Point>& points = glyph.contours.emplace_back();
        for (const auto [x, y] : contour) points.push_back({x * factor, y * factor});
    }
    return glyph;
}

std::unique_ptr<const TTFFontInfo> Load(std::string_view family, FontWeight weight) {
    std::optional<FontOutlines> outlines = LoadFontOutlines(family, weight);
    // Each fallback keeps the weight, and FindTTFFont caches the result under the family asked
    // for, not under its substitute.
    if (!outlines) outlines = LoadFontOutlines(DefaultTrueTypeFontName(), weight);
    if (!outlines) outlines = LoadFontOutlines(LastResortFamily, weight);

    const double capital = outlines ? HeightOf((*outlines)['A']) : 0;
    if (capital == 0) return nullptr;

    auto font = std::make_unique<TTFFontInfo>();
    std::ranges::transform(*outlines, font->glyphs.begin(), [&](const GlyphOutline& outline) {
        // With an 'A' 1400 units high, each coordinate and advance is multiplied by CapitalHeight
        // / 1400.
        return Enlarged(outline, TTFFontInfo::CapitalHeight / capital);
    });
    return font;
}

}  // namespace

double TTFFontInfo::TTFCharSpacing(double factor) const {
    constexpr double SpacesPerStep = 1.6;
    // A factor of 1 adds nothing, 1.5 adds 0.8 of a space's advance, and 0.75 takes off 0.4 of
    // one.
    return (factor - 1) * SpacesPerStep * (*this)[' '].advance;
}

const TTFFontInfo* FindTTFFont(std::string_view family, int weight) {
    const FontWeight boldness = weight >= LightestBoldWeight ? FontWeight::Bold : FontWeight::Normal;
    FontsByFamily& fonts = Cache()[boldness];
    if (const auto known = fonts.find(family); known != fonts.end()) return known->second.get();

    // A failed load is stored as null too, so the message appears once for a family and boldness
    // until the cache is cleared.
    const TTFFontInfo* font = fonts.emplace(family, Load(family, boldness)).first->second.get();
    if (!font) wrterr(GetMsg(msg::FamilyUnusableBefore) + std::string(family) + GetMsg(msg::FamilyUnusableAfter));
    return font;
}

void ClearTTFFontCache() { Cache().clear(); }

double TTFStringWidth(std::string_view family, std::string_view text, double spacing, double aspect, double height) {
    const TTFFontInfo* font = FindTTFFont(family, 1);
    if (!font) return 0;
    double width = font->TTFCharSpacing(spacing);
    for (const char code : text) width += (*font)[code].advance;
    return width * height / TTFFontInfo::CapitalHeight / aspect;
}

double GetTTFCharSpacing(const TEntityRec& ent) {
    constexpr double Tightest = 0.75;
    constexpr double Widest = 4;
    if (!ent.attributes.first) return 1;
    const std::optional<TAttribRec> spacing = AtrFindInChain(ent, CharSpacingAttrib);
    // NaN is turned away here because std::clamp would let it through; an infinite value ends at a
    // limit.
    if (!spacing || spacing->kind != AttribKind::Real || std::isnan(spacing->real)) return 1;
    return std::clamp(double{spacing->real}, Tightest, Widest);
}

TTFProperties GetEntityTTFProps(const TEntityRec& ent) {
    const bool dimension = ent.kind == EntityKind::Dimension;
    const int own = dimension ? ent.dim.dimtxtclr : ent.colour;
    TTFProperties properties = dimension ? ent.dim.dmttfprops : ent.text.ttf;
    // Lettering with neither outline nor filling would not show.
    if (!properties.outline) properties.filled = true;
    if (properties.outlineColour < 1) properties.outlineColour = own;
    if (properties.fillColour < 1) properties.fillColour = own;
    return properties;
}

}  // namespace zk
