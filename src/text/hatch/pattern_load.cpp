/*
 * Loads a pattern into the drawing and reports a missing one on the error line, while lack of room
 * passes silently because it was already reported.
 */
#include "text/hatch/pattern_load.h"

#include "base/text/lines.h"
#include "kernel/model/hatches/pattern_files.h"
#include "text/hatch/messages.h"

namespace zk {

bool LoadPatternToHatch(Drawing& drawing, std::string_view name) {
    const auto loaded = LoadHatchPattern(drawing, name);
    if (loaded) return true;
    switch (loaded.error()) {
    case PatternTrouble::Missing: wrterri(msg::HatchPatternNotFound); break;
    case PatternTrouble::NoRoom: break;  // the drawing has said so
    }
    return false;
}

}  // namespace zk
