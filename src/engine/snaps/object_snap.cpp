/*
 * Turns a cursor position into at most one snap point. ObjectSnapAt builds the search and its
 * aperture from the drawing's settings and hands over to FindSnapPoint, which collects the
 * candidates within reach and has a SnapContest choose among their points. With every mode off it
 * stops before collecting, and says so even in a silent search.
 */
#include "engine/snaps/object_snap.h"

#include "base/text/lines.h"
#include "display/picking/list_pick.h"
#include "engine/cursor/cursor.h"
#include "engine/snaps/contest.h"
#include "engine/snaps/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

bool AnyModeOn(const SnapVars& on) {
    return on.nearest || on.endPoint || on.midPoint || on.centre || on.quadrant || on.intersection ||
           on.perpendicular || on.tangent || on.divisionPoints;
}

DrawPipe InitSnapPipe(Drawing& drawing) {
    DrawPipe pipe = pipe_init(drawing);
    pipe.fillsOn &= drawing.Vars().snap.construction;
    pipe.pollBreak = true;
    return pipe;
}

}  // namespace

std::optional<SnapPoint> ObjectSnapAt(Drawing& drawing, Point cursor, SnapOptions options) {
    TModeRec search = mode_init(drawing);
    if (drawing.Vars().snap.allLayers) mode_lyr(search, Scan::LayersOn);
    // At least one pixel, so that an aperture of 0 still gives the search some reach.
    const int pixels = std::max(drawing.Vars().selection.aperture, 1);
    return FindSnapPoint(search, cursor, CurrentView(drawing).pixdis_to_drw(pixels), options);
}

std::optional<SnapPoint> FindSnapPoint(const TModeRec& among, Point cursor, double aperture, SnapOptions options) {
    Drawing& drawing = *among.drawing;
    if (!AnyModeOn(drawing.Vars().snap)) {
        wrterri(msg::NoSnapModeOn);
        return std::nullopt;
    }

    // Needs its name: an unnamed object would end with this statement instead of lasting through
    // the collection and the contest.
    const Unrecorded pause(drawing);
    const SnapSearch search{drawing,  InitSnapPipe(drawing),  drawing.Vars().snap, options, AtZ(cursor, 0),
                            aperture, Cursor(drawing).input3d};
    const std::vector<SnapCandidate> candidates = CollectSnapCandidates(search, among);
    // Placed before the contest, whose work grows with the crowd. Reporting and strict searches go
    // on regardless.
    if (candidates.size() > MaxNearItems && !options.report && !options.strict) return std::nullopt;

    auto found = SnapContest(search, candidates).Run();
    if (!found && options.report) wrterri(candidates.empty() ? msg::NothingToSnapTo : msg::NoSnapPoint);
    return found;
}

}  // namespace zk
