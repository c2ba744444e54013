// Shapes: the little byte programs that draw the characters of a vector font.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "geometry/point.h"
#include "geometry/shapes.h"

namespace zk {

// The shapes of one font. Each is a name, a zero byte, and commands up to another zero byte.
struct ShapeLibrary {
    std::string bytes;
    std::unordered_map<int, std::size_t> offsets;  // by shape number
    bool wideNumbers = false;                      // a call to a sub-shape names it in two bytes
};

// What a shape draws, in font units from where the pen stood.
struct Glyph {
    using Stroke = Segment;

    std::vector<Stroke> strokes;
    Point advance;  // where the pen stands afterwards
};

// An unknown number gives an empty glyph. A shape that nests too deep, runs too long or strays absurdly far is cut
// short.
Glyph RunShape(const ShapeLibrary& library, int number);

}  // namespace zk
