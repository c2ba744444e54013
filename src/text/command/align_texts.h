// Lining texts up on a line: each slides along its own direction until its point lies on the line.
#pragma once

#include <optional>

#include "kernel/model/texts/text_placement.h"
#include "kernel/vars/text_vars.h"

namespace zk {

struct AlignLine {
    Point through;
    double angle = 0;
};

struct AlignCounts {
    int skipped = 0;     // texts that run between two points, which keep their place
    int notAligned = 0;  // texts that run along the line, and so never meet it
};

// Where a text, an attribute text or a text object goes, with the justification given; nothing for other kinds, and
// for the texts that are counted instead.
std::optional<TextPlacement> AlignTextToLine(const TEntityRec& ent, const AlignLine& line, TextJustify justify,
                                             AlignCounts& counts);

void RegisterAlignTexts();

}  // namespace zk
