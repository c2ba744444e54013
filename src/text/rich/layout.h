// Sets runs of text in lines. The result lies level, with its insertion point at the origin.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "geometry/shapes.h"
#include "kernel/model/texts/text_box.h"
#include "text/rich/rich_text.h"

namespace zk {

struct BlockFormat {
    double width = 0;  // of the frame; with 0 it fits the longest line, and nothing wraps
    double margin = 0;
    double lineFactor = 1;
    HorizontalAlign horizontal = HorizontalAlign::Left;  // of the block at the origin, and of the lines in the block
    VerticalAlign vertical = VerticalAlign::Top;
};

// As much of a run as lies on one line and fits into one text entity.
struct TextPiece {
    std::string text;
    TMTextFormatRec format;
    Point start;  // of its base line
};

struct TextLayout {
    std::vector<TextPiece> pieces;
    std::vector<Segment> bars;  // of fractions
    TextCorners frame;
};

TextLayout LayoutTextObject(std::span<const TMTextObject> runs, const BlockFormat& block);

}  // namespace zk
