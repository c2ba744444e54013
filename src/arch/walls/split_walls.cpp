/*
 * Splits a wall by keeping a copy of it, emptying the stored one, adding a piece for each segment
 * behind it, and deleting the emptied entity last, since the first piece needs it as its anchor. A
 * wall of four points gives three pieces when each can be stored.
 */
#include "arch/walls/split_walls.h"

#include <fmt/format.h>

#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {
namespace {

// Holding the points from `first` to `first + 1`, and right behind `anchor`.
std::optional<TEntityRec> CopyWallSegment(const TZKWalls& whole, int first, TEntityRec& anchor) {
    Drawing& drawing = *anchor.drawing;
    TZKWalls segment(ObjectOrigin{drawing, EntityKind::Wall});
    segment.Assign(whole);
    // The tail goes first, while `first` still counts from the whole wall's start. Of four points
    // with `first` = 1, point 3 is dropped, then point 0, which leaves 1 and 2.
    TZDRKPointList& points = segment.Points();
    while (points.Count() > first + 2) points.Delete(points.Count() - 1);
    for (int before = 0; before < first; ++before) points.Delete(0);

    TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, segment);
    ent.group = anchor.group;
    ent.material = anchor.material;
    if (!AddEntityToLayer(drawing, ent, GetEntityStyle(anchor), anchor.layer)) return std::nullopt;
    ent_relink(anchor, ent);
    ent = GetEntityOrFail(ent.addr);
    ent_draw_dl(ent, DrawMode::Draw);
    return ent;
}

}  // namespace

int SplitWallSegments(lgl_addr address, EraseFirst erase, ReportSplit report) {
    auto ent = ent_get(address);
    TZKWalls* wall = ent ? WallOf(*ent) : nullptr;
    if (!wall || wall->Points().Count() < 3) return 1;

    Drawing& drawing = *ent->drawing;
    TZKWalls whole(ObjectOrigin{drawing, EntityKind::Wall});
    whole.Assign(*wall);
    if (erase == EraseFirst::Yes) EraseFromScreen(*ent, Redraw{LayerIsOn(ent->layer)});
    // Emptied first, so that its neighbours let go of it before its pieces join them.
    wall->Points().Clear();
    ent_update(*ent);

    int pieces = 0;
    TEntityRec anchor = *ent;
    for (int first = 0; first + 1 < whole.Points().Count(); ++first) {
        auto piece = CopyWallSegment(whole, first, anchor);
        if (!piece) break;
        // The next piece goes behind this one, which keeps the pieces in the order of the
        // segments.
        anchor = *piece;
        ++pieces;
    }
    // Read again, because `ent` was taken before the pieces were linked in behind it.
    TEntityRec emptied = GetEntityOrFail(address);
    ent_del(emptied);
    if (report == ReportSplit::Yes)
        WrtReport(fmt::format("{}{}{}", GetMsg(msg::WallSplitInto), pieces, GetMsg(msg::WallSplitPieces)));
    return pieces;
}

}  // namespace zk
