// The settings of new text, hatches and arrows.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/point.h"
#include "kernel/records/text_format.h"

namespace zk {

enum class TextJustify { Left, Centre, Right };

struct TextVars {
    std::string font = "RomanS";
    FontKind fontKind = FontKind::Shx;
    double size = 192;
    double angle = 0;
    int weight = 1;
    double slant = 0;
    double aspect = 1;
    double lineFactor = 1;
    TTextFlags flags;
    TTFProperties trueType;                   // of texts and dimensions alike
    TextJustify justify = TextJustify::Left;  // of texts that are lined up along a line
    bool sizeOnPaper = false;                 // sizes of texts, dimensions and arrows are given as they will plot
    bool scaleDependent = false;              // and new ones keep that size when the plot scale changes
    bool allCaps = false;
    bool dynamicEntry = true;  // text is typed in the drawing, not in the input line
    std::string reportFont = "RomanS";
    FontKind reportFontKind = FontKind::Shx;

    bool operator==(const TextVars&) const = default;
};

// The rule for islands, and whether the hatch stays with its boundary.
enum class HatchStyle {
    Normal = 1,
    Outermost,
    Ignore,
    AssociativeNormal = 11,
    AssociativeOutermost,
    AssociativeIgnore
};

struct HatchVars {
    std::string pattern = "steel";
    HatchStyle style = HatchStyle::AssociativeNormal;
    double scale = 1;
    double angle = 0;
    Point origin;
    std::uint8_t options = 0b1110;  // bits 1 to 3, as a hatched entity keeps them
    bool boundaryVisible = true;
    bool showOutline = true;  // the polyline of a hatch or fill is drawn while it is entered

    bool operator==(const HatchVars&) const = default;
};

enum class ArrowStyle { Open, Closed, HalfCircle, Circle, EndSegment, Symbol };

// The ratio and the fill of arrowheads are those of dimensions.
struct ArrowVars {
    ArrowStyle style = ArrowStyle::Open;
    double size = 1;  // times the text size
    int weight = 1;
    int colour = 1;
    std::string symbol;
    bool asPolyline = true;       // one entity that carries its head, and not loose lines
    bool headAtStart = false;     // and not at the end of the polyline
    bool polylineOption = false;  // a switch of the arrow menu that the drawing only remembers

    bool operator==(const ArrowVars&) const = default;
};

}  // namespace zk
