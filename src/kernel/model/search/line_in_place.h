// A line as a walk in runs reads it in place, without its whole record.
#pragma once

#include <cstdint>

#include "kernel/records/address.h"
#include "kernel/records/plan_parts.h"

namespace zk {

// What decides how the line is drawn, and its ends.
struct LineInPlace {
    lgl_addr addr;
    LinePart line;
    lgl_addr layer;
    std::int32_t colour = 1;
    std::int32_t lineType = 1;
    std::uint32_t selectionBits = 0;
    std::uint8_t weight = 1;
    std::uint8_t tag = 0;
    std::uint8_t penStyle = 1;
    // The two flags share a byte, so that a line fills 80 bytes of its page's copy rather than 88: a regenerate of a
    // plan reads most of its lines from there.
    bool hasAttributes : 1 = false;
    bool noPrint : 1 = false;
};
static_assert(sizeof(LineInPlace) == 80);

}  // namespace zk
