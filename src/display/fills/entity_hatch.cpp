#include "display/fills/entity_hatch.h"

#include <algorithm>
#include <optional>

#include "base/scoped.h"
#include "display/annotation/painting.h"
#include "display/fills/outline_paths.h"
#include "kernel/model/extents/entity_extents.h"

namespace zk {
namespace {

// Kept on each thread from one hatch to the next.
thread_local std::optional<HatchWork> keptWork;
thread_local bool keptWorkInUse = false;

// Edges of a boundary that the kept work may keep room for: what one large hatch grew it to is let go after it.
constexpr std::size_t MostKeptEdges = 4096;

// The kept work, or work of its own for a hatch that is drawn while another is laid, from a line that the other hands
// on.
class WorkPlace : Pinned {
public:
    ~WorkPlace() {
        if (kept_ && work_.boundary.Edges().capacity() > MostKeptEdges) keptWork.reset();
    }

    HatchWork& Work() { return work_; }

private:
    const bool kept_ = !keptWorkInUse;
    std::optional<HatchWork> own_;
    HatchWork& work_ = kept_ ? (keptWork ? *keptWork : keptWork.emplace()) : own_.emplace();
    Override<bool> inUse_{keptWorkInUse, true};
};

double LowestZ(const TEntityRec& ent) {
    if (ent.kind == EntityKind::Polyline) return std::min(+ent.polyline.baseZ, +ent.polyline.heightZ);
    const std::optional<Box> extents = ent_extent(ent);
    return extents ? extents->min.z : 0;
}

std::optional<long> MostSteps(const DrawPipe& pipe) {
    const bool onScreen = pipe.visibleOutput && !pipe.plotOutput && !pipe.clipboardOutput;
    return onScreen ? std::optional(ScreenHatchSteps) : std::nullopt;
}

}  // namespace

void TraceDrawnOutline(const TEntityRec& ent, SegmentSink emit) {
    OutlinePaths(pipe_initplain(ViewerOf(ent)), {}).Trace(ent, emit);
}

void DrawEntityHatch(const DrawContext& context, const TEntityRec& ent) {
    if (const std::optional<THatchDefRec> hatch = GetHatchDefinition(ent)) DrawEntityHatch(context, ent, *hatch);
}

void DrawEntityHatch(const DrawContext& context, const TEntityRec& ent, THatchDefRec hatch) {
    DrawPipe& pipe = context.pipe;
    if (pipe.Stopped()) return;
    if (pipe.hatchScaleOn && !(ent.hatchFollows & HatchFollowsScale)) hatch.scale *= pipe.hatchScale.x;

    const Matrix matrix = OutlineMatrix(ent, context.matrix);
    const Override depth(pipe.xformDepth, pipe.xformDepth + (ent.kind == EntityKind::Polyline));
    const Stylus stylus(context.Under(matrix), ent);
    if (pipe.centreMarksOn) stylus.Mark(hatch.origin, MarkStyle::Cross);

    OutlinePaths paths(pipe, matrix);
    WorkPlace place;
    const HatchEnd end = TraceEntityHatch(
        ent, hatch, LowestZ(ent), MostSteps(pipe),
        [&](const TEntityRec& outline, SegmentSink emit) { paths.Trace(outline, emit); },
        [&](Point from, Point to) { stylus.Line(from, to); }, place.Work());
    if (end == HatchEnd::EndKey) pipe.breakCode = Break::EndKey;
    if (end == HatchEnd::Interrupted) pipe.breakCode = Break::Interrupt;
}

}  // namespace zk
