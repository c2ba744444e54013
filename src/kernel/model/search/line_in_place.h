// A line as a walk in runs reads it in place, without its whole record.
#pragma once

#include <cstdint>

#include "kernel/records/address.h"
#include "kernel/records/plan_parts.h"

namespace zk {

// What decides how the line is drawn, and its ends. Its layer is kept beside it, as only a plot asks for it: a
// regenerate reads the lines of a plan from their pages' copies, and 72 bytes a line rather than 80 take it less time.
struct LineInPlace {
    lgl_addr addr;
    LinePart line;
    std::int32_t colour = 1;
    std::int32_t lineType = 1;
    std::uint32_t selectionBits = 0;
    std::uint8_t weight = 1;
    std::uint8_t tag = 0;
    std::uint8_t penStyle = 1;
    // The flags share a byte, so that a line fills 72 bytes of its page's copy rather than 80.
    bool hasAttributes : 1 = false;
    bool noPrint : 1 = false;
    // What the fields above come to for drawing the line with a plain pen, as Summarize works it out. A walk keeps the
    // line in its page's copy, which every regenerate reads again, so the tests are made once rather than in each.
    bool finiteInPlan : 1 = false;  // its ends' x and y
    bool thinPen : 1 = false;       // of a weight of at most one
    bool solidPen : 1 = false;      // in both its line type and its pen line type
    bool drawnAlone : 1 = false;    // not a hatch's, without attributes, and not highlighted
    // All three of the above, which nearly every line of a plan is: a plain line whatever the drawing's switches of
    // line weights and types say, told by one test.
    bool plainPen : 1 = false;
};
static_assert(sizeof(LineInPlace) == 72);

// Works out the line's summary from its other fields, in place, as a walk reads each field where it stays.
void Summarize(LineInPlace& line);

}  // namespace zk
