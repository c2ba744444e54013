/*
 * Formats a distance in the drawing's units for the error report, and fetches a palette name for a
 * colour.
 */
#include "kernel/derived/reports.h"

#include <fmt/format.h>

#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/distance_text.h"
#include "kernel/model/colors/palette.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

void WrtErrDistance(std::string_view text, double distance, Drawing& drawing) {
    WrtReport(fmt::format("{}{}.", text, cvdisst(distance, drawing.Vars().units.distance)));
}

std::string GetColorNameStr(std::int32_t colour) {
    // Copies the trimmed text, so the caller owns it.
    return std::string(TrimRight(ThePalette().GetPaletteColorName(colour)));
}

}  // namespace zk
