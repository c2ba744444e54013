// Lettering a text as the drawing's settings say.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

enum class TextSource {
    Text = 0,
    Dimension = 1,
    Report = 2,  // the text settings with the font of reports
};

// Gives a text that has its string and position its elevations, size, weight, slant, aspect, angle and font. Except in
// a dimension, blanks at its end are dropped; in a vector font those at its start become a shift of the position.
void calctext(TEntityRec& ent, TextSource source = TextSource::Text);

}  // namespace zk
