// Where a text lies. Its box is not stored: it follows from the font, the size, the slant and the justification.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kernel/records/entity.h"

namespace zk {

struct TextCorners {
    Point baseStart;
    Point baseEnd;
    Point topStart;
    Point topEnd;

    // Round the box, from the start of the base line.
    constexpr std::array<Point, 4> Ring() const { return {baseStart, baseEnd, topEnd, topStart}; }

    [[nodiscard]] constexpr TextCorners Transformed(const Matrix& m) const {
        return {xform_pnt(baseStart, m), xform_pnt(baseEnd, m), xform_pnt(topStart, m), xform_pnt(topEnd, m)};
    }
};

// In drawing units. An aspect of 0 counts as 1; the spacing matters to TrueType fonts alone.
double txt_strwidth(std::string_view text, int fontSlot, double spacing, double aspect, double size);

// From the start of the base line to the insertion point, in the text's own frame.
Point text_anchor(TTextFlags flags, double width, double height);

struct TextBoxShape {
    double width = 0;
    double height = 0;
    double angle = 0;
    double slant = 0;
    TTextFlags flags;
};
TextCorners text_box(Point insertion, const TextBoxShape& shape);

// Some plot-stamp tokens have their value only on paper.
enum class TextPurpose : bool { Screen, Plot };

// What a text or an attribute text shows: the text, or the attribute's value, with its plot-stamp tokens filled in.
std::string ShownText(const TEntityRec& ent, TextPurpose purpose = TextPurpose::Screen);

// Expresses the mirror flags as signs: a negative size turns the glyphs over, and a negative aspect reverses them.
void ApplyMirrorFlags(TextPart& text);

// Gives a text the size, aspect, slant and angle that it is drawn with: mirrored, and fitted between its two points
// when it is so justified. True when that changed anything; other kinds are left alone.
bool UpdateTextFit(TEntityRec& ent);

// The same for a text that shows `shown`, with the box that results.
TextCorners LayOutText(TEntityRec& ent, std::string_view shown);

struct CornerOptions {
    bool zeroAngle = false;    // as if the text were not turned about its insertion point
    bool applyMatrix = false;  // through the entity's own matrix
};

// The box of a text or attribute text as UpdateTextFit would leave it, at its base elevation.
TextCorners txt_corners(const TEntityRec& ent, CornerOptions options = {});

}  // namespace zk
