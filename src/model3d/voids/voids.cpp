#include "model3d/voids/voids.h"

#include <limits>
#include <vector>

#include "display/picking/pick.h"
#include "engine/selection/editing.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/break_poll.h"

namespace zk {

std::optional<TEntityRec> ss_single_ent(SelectionSet set) {
    const std::vector<lgl_addr> members = SsMembers(CurrentDrawing(), set);
    if (members.size() != 1) return std::nullopt;
    return ent_get(members.front());
}

std::optional<TEntityRec> FindNearVoid(const TEntityRec& host, Point at) {
    Drawing& drawing = *host.drawing;
    const DrawPipe pipe = pipe_draw(drawing);
    const int pixels = drawing.Vars().selection.aperture;
    const double reach = pipe.view.pixdis_to_drw(pixels);
    // An aperture of 0 is no limit.
    double best = pixels > 0 ? reach * reach : std::numeric_limits<double>::infinity();
    std::optional<TEntityRec> found;
    for (const TEntityRec& hole : Voids(host)) {
        const std::span<const Point> outline = hole.polygon.Vertices();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Segment edge{outline[i], outline[(i + 1) % outline.size()]};
            const std::optional<Segment> seen = pipe_clipline(pipe, edge, pipe.view.matrices.entity);
            if (!seen) continue;
            const double distance = dis_from_seg(seen->from, seen->to, AtZ(at, 0));
            if (distance >= best) continue;
            best = distance;
            found = hole;
        }
    }
    return found;
}

int AddVoidsFromSelection(TEntityRec& host, const TModeRec& selection) {
    TModeRec search = selection;
    mode_enttype(search, EntityKind::Polygon, EntityKind::Slab);
    int count = 0;
    for (const lgl_addr address : SelectedAddresses(search)) {
        std::optional<TEntityRec> source = ent_get(address);
        const bool fits = source && IsOneOf(source->kind, EntityKind::Polygon, EntityKind::Slab) &&
                          source->addr != host.addr && void_count(*source) == 0;
        if (fits) {
            host = GetEntityOrFail(host.addr);
            TEntityRec hole = *source;
            if (void_add(host, hole)) {
                EraseFromScreen(*source, Redraw::Yes);
                ent_del(*source);
                ++count;
            }
        }
        if (BreakRequested() != Break::None) break;
    }
    host = GetEntityOrFail(host.addr);
    return count;
}

bool DeleteVoid(TEntityRec& host, const TEntityRec& hole) {
    // A host that cannot be written back would go on heading the freed void.
    if (!MayWriteBack(host)) return false;
    EraseFromScreen(host, Redraw::Yes);
    void_del(host, hole);
    const bool written = ent_update(host);
    ShowEntity(host);
    return written;
}

bool DetachPolygonVoid(TEntityRec& host, const TEntityRec& hole) {
    if (!MayWriteBack(host)) return false;
    TEntityRec detached = InitEntity(host.kind);
    detached.polygon = hole.polygon;
    detached.polygon.voids = {};
    detached.polygon.slab = host.kind == EntityKind::Slab;
    if (!AddEntityToLayer(detached, GetEntityStyle(host), CurrentLayerRec().addr)) return false;
    ShowEntity(detached);
    SetEntGroupEnd(detached);
    const bool deleted = DeleteVoid(host, hole);
    host = GetEntityOrFail(host.addr);
    return deleted;
}

}  // namespace zk
