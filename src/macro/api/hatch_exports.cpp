// The entry that hatches the boundaries of a search with a named pattern. The program hatches with every line of the
// pattern at once, when the library hands it the record of the pattern's first line; calls for the lines that follow
// find the work done.
#include <string>

#include "base/text/strings.h"
#include "display/fills/entity_hatch.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/messages.h"

namespace zk::api {

static_assert(sizeof(ZkHatchLineRec) == sizeof(THatchLineRec));
static_assert(offsetof(ZkHatchLineRec, offset) == offsetof(THatchLineRec, offset));
static_assert(offsetof(ZkHatchLineRec, dashLengths) == offsetof(THatchLineRec, dashLengths));
static_assert(offsetof(ZkHatchLineRec, isFirstLine) == offsetof(THatchLineRec, isFirstLine));

namespace thunks {
namespace {

struct HatchCall {
    ZkModeRec* mode;
    ZkHatchLineRec* line;
    std::string pattern;
    double zBottom;
    ZkPoint origin;
    double angle, scale;
    ZkAddr layer;
    std::int32_t stop;
};

// Plain hatching: lines on the layer, at the bottom height, in the current style. A stop value that is not 0 says
// that the hatch ended already.
void Hatch(const HatchCall& call) {
    if (!call.line || !call.line->isFirstLine || call.stop != 0) return;
    call.line->isFirstLine = 0;
    Drawing& drawing = CurrentDrawing();
    const std::string name(Trim(call.pattern));
    const auto loaded = LoadHatchPattern(drawing, name);
    const auto pattern = loaded ? FindHatchPattern(drawing, name) : std::nullopt;
    if (!pattern) {
        // A drawing without room has said so.
        if (loaded || loaded.error() == PatternTrouble::Missing)
            zk::wrterr(GetMsg(msg::MacroHatchPatternMissing) + name);
        return;
    }
    ModeIn mode(call.mode);
    HatchRequest request{.pattern = name,
                         .style = 1,
                         .placement = {FromC(call.origin), call.angle, call.scale},
                         .boundaryVisible = true,
                         .layer = FromC(call.layer),
                         .redraw = Redraw::Yes,
                         .lineStyle = drawing.Vars().style,
                         .z = call.zBottom};
    request.lineStyle.tag = HatchLineTag;
    const auto trace = [](const TEntityRec& ent, SegmentSink emit) { TraceDrawnOutline(ent, emit); };
    (void)HatchModeBoundaries(*mode, request, HatchPatternLines(*pattern), trace);
}

}  // namespace

// The corners bound a preview, which a library does not ask for; the top height is that of the boundaries.
void hatch_mode(ZkModeRec* mode, ZkHatchLineRec* line, const ZkShortString* pattern, double zBottom, double /*zTop*/,
                ZkPoint origin, double angle, double scale, std::int32_t /*unused1*/, ZkAddr layer, ZkPoint /*lower*/,
                ZkPoint /*upper*/, ZkBool /*poll*/, std::int32_t stop, std::int32_t /*unused2*/) {
    Guard([&] { Hatch({mode, line, In(pattern), zBottom, origin, angle, scale, layer, stop}); });
}
void hatch_mode_C(ZkModeRec* mode, ZkHatchLineRec* line, const char* pattern, double zBottom, double /*zTop*/,
                  ZkPoint origin, double angle, double scale, std::int32_t /*unused1*/, ZkAddr layer, ZkPoint /*lower*/,
                  ZkPoint /*upper*/, ZkBool /*poll*/, std::int32_t stop, std::int32_t /*unused2*/) {
    Guard([&] { Hatch({mode, line, InC(pattern), zBottom, origin, angle, scale, layer, stop}); });
}

}  // namespace thunks
}  // namespace zk::api
