/*
 * Places the glyphs of a text: a character matrix sizes, slants and turns a glyph, the pen shifts
 * it, and the entity matrix comes last. The pen stays in coordinates before the entity matrix.
 */
#include "geometry/glyphs/character.h"

#include <cmath>

namespace zk {
namespace {

CharStyle LineFeedStyle(CharStyle style) {
    style.height *= style.lineFeedFactor;
    return style;
}

}  // namespace

Matrix BuildCharMatrix(const CharStyle& style) {
    const double scale = style.height / style.cellHeight;
    // Aspect divides the width: height 6 on a cell of 3 doubles the glyph, and aspect 2 brings its
    // width back to 1. An aspect of 0 counts as 1.
    const double aspect = style.aspect == 0 ? 1 : style.aspect;
    const Point along{std::cos(style.angle), std::sin(style.angle)};
    const Point x = along * (scale / aspect);
    // The slant leans the upright along the baseline and leaves the height unchanged.
    const Point y = Point{-along.y, along.x} * scale + x * std::tan(style.slant);
    return {{{x.x, x.y, 0, 0}, {y.x, y.y, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

CharSetup::CharSetup(const CharStyle& style, const Matrix& entityMatrix)
    : character_(BuildCharMatrix(style)),
      lineFeed_(BuildCharMatrix(LineFeedStyle(style))),
      entity_(entityMatrix),
      inDrawingPlane_(entityMatrix == Matrix{}) {}

Point CharSetup::Advance(char code, const Glyph& glyph, Point pen) const {
    return pen + xform_pnt(glyph.advance, MatrixOf(code));
}

Matrix CharSetup::Placement(char code, Point pen) const {
    Matrix placement = MatrixOf(code);
    placement.cell[3][0] = pen.x;
    placement.cell[3][1] = pen.y;
    placement.cell[3][2] = pen.z;
    return inDrawingPlane_ ? placement : placement * entity_;
}

Point CharSetup::DrawShapeChar(char code, const Glyph& glyph, Point pen, std::vector<Segment>& strokes) const {
    // The pen returned must not go through entity_, or the next character would be transformed
    // twice.
    const auto place = [&](Point p) { return xform_pnt(pen + xform_pnt(p, MatrixOf(code)), entity_); };
    for (const Glyph::Stroke& stroke : glyph.strokes) strokes.push_back({place(stroke.from), place(stroke.to)});
    return Advance(code, glyph, pen);
}

}  // namespace zk
