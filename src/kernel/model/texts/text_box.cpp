/*
 * Measures a text and works out the four corners of its box. LayOutText is the centre: it resolves
 * the font, turns the mirror flags into signs, measures the shown string, fits it between its two
 * points where the justification asks for that, and hands the result to text_box. It changes the
 * entity it is given, which UpdateTextFit relies on, while txt_corners runs it on a copy. The
 * signs carry through: a backwards text has a negative width, so its box runs against its angle.
 */
#include "kernel/model/texts/text_box.h"

#include <bit>
#include <cstdint>

#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/model/texts/true_type.h"
#include "kernel/records/hooks.h"

namespace zk {
namespace {

bool RunsBetweenPoints(TTextFlags flags) {
    return flags.horizontal == HorizontalAlign::Aligned || flags.horizontal == HorizontalAlign::Fit;
}

// Negative for a text that runs backwards.
double SignedWidth(const TEntityRec& ent, std::string_view shown) {
    const TextPart& text = ent.text;
    const double spacing = text.trueType && ent.kind == EntityKind::Text ? GetTTFCharSpacing(ent) : 1;
    // Just the sign counts for Aligned and Fit, whose width is matched to the two points
    // afterwards; with the stored magnitude, a second fitting would measure a Fit text as fitted
    // already and lose its aspect.
    const double aspect = RunsBetweenPoints(text.flags) ? std::copysign(1, text.aspect) : text.aspect;
    return txt_strwidth(shown, text.fontSlot, spacing, aspect, text.size);
}

// False when the text is not justified that way, or has nothing to fit.
bool FitTextBetweenPoints(TextPart& text, double width) {
    const double distance = distance2(text.position, text.second);
    if (!RunsBetweenPoints(text.flags) || distance == 0 || width == 0) return false;

    // A text 20 wide between points 10 apart gives 2: Fit takes an aspect of 2, which halves the
    // width alone, while Aligned halves the size.
    const double excess = std::abs(width) / distance;
    text.angle = angle(text.position, text.second);
    if (text.flags.horizontal == HorizontalAlign::Fit) {
        text.aspect = std::copysign(excess, text.aspect);
    } else {
        text.size /= excess;
    }
    return true;
}

}  // namespace

double txt_strwidth(std::string_view text, int fontSlot, double spacing, double aspect, double size) {
    if (aspect == 0) aspect = 1;
    const std::optional<VectorTextExtent> vector = MeasureVectorText(fontSlot, text);
    if (!vector) return TTFStringWidth(GetFontName(fontSlot), text, spacing, aspect, size);
    return vector->width * size / vector->cellHeight / aspect;
}

Point text_anchor(TTextFlags flags, double width, double height) {
    Point anchor;
    if (flags.horizontal == HorizontalAlign::Centre) anchor.x = width / 2;
    if (flags.horizontal == HorizontalAlign::Right) anchor.x = width;
    if (flags.horizontal == HorizontalAlign::Middle) anchor = {width / 2, height / 2};
    // Tested last, so that a vertical Middle or Top overrides the half height of a horizontal
    // Middle.
    if (flags.vertical == VerticalAlign::Middle) anchor.y = height / 2;
    if (flags.vertical == VerticalAlign::Top) anchor.y = height;
    return anchor;
}

TextCorners text_box(Point insertion, const TextBoxShape& shape) {
    const Point along = sincos(1, shape.angle);
    // An upright text, as most are, leans at its own angle, whose sine and cosine are those already worked out; the
    // bits are compared, since the angle less a slant of -0 can differ from it in the sign of a zero.
    const double leaning = shape.angle - shape.slant;
    const Point up = std::bit_cast<std::uint64_t>(leaning) == std::bit_cast<std::uint64_t>(shape.angle)
                         ? Point{-along.y, along.x}
                         : Point{-std::sin(leaning), std::cos(leaning)};
    const Point anchor = text_anchor(shape.flags, shape.width, shape.height);

    const Point start = insertion - along * anchor.x - up * anchor.y;
    const Point end = start + along * shape.width;
    return {start, end, start + up * shape.height, end + up * shape.height};
}

std::string ShownText(const TEntityRec& ent, TextPurpose purpose) {
    const bool attribute = ent.kind == EntityKind::AttribText;
    // Holds the attribute's value for as long as `stored` points into it.
    const std::string value = attribute ? GetAttTextValue(ent) : std::string();
    const std::string_view stored = attribute ? std::string_view(value) : std::string_view(ent.text.content.string);
    if (!Hooks().expandTextTokens) return std::string(stored);
    return Hooks().expandTextTokens(*ent.drawing, stored, StampContext::Drawing, purpose == TextPurpose::Plot);
}

void ApplyMirrorFlags(TextPart& text) {
    // Width is proportional to size over aspect, so the two signs together make it negative
    // exactly for a backwards text; upside down alone negates both, and the width stays positive.
    const double mirrored = text.flags.backwards != text.flags.upsideDown ? -1 : 1;
    text.size = std::copysign(text.size, text.flags.upsideDown ? -1 : 1);
    text.aspect = std::copysign(text.aspect == 0 ? 1 : text.aspect, mirrored);
    text.slant = std::copysign(text.slant, mirrored);
}

bool UpdateTextFit(TEntityRec& ent) {
    if (!IsTextKind(ent.kind)) return false;
    const auto lettering = [&text = ent.text] { return std::array{text.size, text.aspect, text.slant, text.angle}; };
    const auto before = lettering();
    LayOutText(ent, ShownText(ent));
    return lettering() != before;
}

TextCorners LayOutText(TEntityRec& ent, std::string_view shown) {
    TextPart& text = ent.text;
    // The slot and the signs come first, because SignedWidth reads both.
    text.fontSlot = FontIndexByName(text.fontName, text.trueType ? FontKind::TrueType : FontKind::Shx);
    ApplyMirrorFlags(text);

    Point start = text.position;
    double width = SignedWidth(ent, shown);
    if (FitTextBetweenPoints(text, width)) {
        width = std::copysign(distance2(text.position, text.second), width);
        // The width is negative here, so from the second point the box runs back to the first.
        if (text.flags.backwards) start = text.second;
    }
    return text_box(AtZ(start, text.baseZ), {width, text.size, text.angle, text.slant, text.flags});
}

TextCorners txt_corners(const TEntityRec& ent, CornerOptions options) {
    TEntityRec fitted = ent;
    TextCorners corners = LayOutText(fitted, ShownText(ent));
    // Turned back by the fitted angle, since fitting may have replaced the stored one, and before
    // the entity's matrix applies.
    if (options.zeroAngle) corners = corners.Transformed(setrot_about(ent.text.position, Axis::Z, -fitted.text.angle));
    return options.applyMatrix ? corners.Transformed(ent.matrix) : corners;
}

}  // namespace zk
