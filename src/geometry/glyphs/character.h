// Places the glyphs of a vector font along a text.
#pragma once

#include <vector>

#include "geometry/glyphs/shape.h"
#include "geometry/matrix.h"
#include "geometry/shapes.h"

namespace zk {

struct CharStyle {
    double height = 1;      // drawing units
    double cellHeight = 1;  // the same height in font units
    double angle = 0;
    double slant = 0;           // radians from the upright, towards the end of the text
    double aspect = 1;          // height over width; 0 counts as 1
    double lineFeedFactor = 1;  // stretches the line feed alone
};

// From font units to the text's plane.
Matrix BuildCharMatrix(const CharStyle& style);

// What all characters of one text share.
class CharSetup {
public:
    // `entityMatrix` takes the text's plane into the drawing.
    explicit CharSetup(const CharStyle& style, const Matrix& entityMatrix = {});

    // Where the pen stands after a character. The pen lies in the text's plane.
    Point Advance(char code, const Glyph& glyph, Point pen) const;

    // From the glyph's font units to the drawing, with the glyph's origin at the pen: the map by which DrawShapeChar
    // places each point, and the same to the last bit while the text's plane is the drawing's.
    Matrix Placement(char code, Point pen) const;

    // Appends the character's strokes, in the drawing's coordinates, and gives the advanced pen.
    Point DrawShapeChar(char code, const Glyph& glyph, Point pen, std::vector<Segment>& strokes) const;

private:
    const Matrix& MatrixOf(char code) const { return code == '\n' ? lineFeed_ : character_; }

    Matrix character_;
    Matrix lineFeed_;
    Matrix entity_;
    bool inDrawingPlane_;  // the entity's matrix is the identity, which places nothing
};

}  // namespace zk
