/*
 * Treats a polyline and its voids as one set of outlines, for changes and deletions that must
 * reach them all. Vertices are changed in the store, whereas the matrix, the elevations and the
 * polyline's own chain ends change in the caller's record.
 */
#include "kernel/model/polylines/polyline.h"

#include <utility>

#include "geometry/space/matrix_analysis.h"
#include "kernel/journal/journal.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/entity_storage.h"

namespace zk {
namespace {

// Records that the stored owner lets go of its chains. Undo then hands them back once their vertices exist again.
void RecordChainsDropped(const TEntityRec& ent, ChainOwner owner) {
    Drawing& drawing = *ent.drawing;
    if (!drawing.Journal().IsRecording()) return;
    // Works on the stored record rather than the caller's, so that no other change the caller has
    // made is stored along with it.
    auto stored = owner == ChainOwner::Void ? plvoid_load(drawing, ent.addr) : DbGetEntity(drawing, ent.addr);
    if (!stored || stored->kind != ent.kind) return;

    *VertexChainOf(*stored) = {};
    if (ChainEnds* voids = VoidChainOf(*stored)) *voids = {};
    if (owner == ChainOwner::Void) {
        void_update(*stored);
    } else {
        StoreEntityRecord(*stored);
    }
}

}  // namespace

std::vector<VertexRange> Outlines(const TEntityRec& polyline) {
    std::vector<VertexRange> outlines{Vertices(polyline)};
    for (const TEntityRec& hole : Voids(polyline)) outlines.push_back(Vertices(hole));
    return outlines;
}

void PlineApplyMatrix(TEntityRec& polyline) {
    const Matrix matrix = std::exchange(polyline.matrix, {});
    const bool mirrors = mat_mirrors(matrix);
    for (const VertexRange& outline : Outlines(polyline)) {
        for (TPolyvertRec vertex : outline) {
            vertex.point = xform_xy(vertex.point, matrix);
            // A mirror image turns the other way: an arc of bulge 0.414 becomes one of -0.414.
            if (mirrors && vertex.segment == SegmentKind::Arc) vertex.bulge = -vertex.bulge;
            polyvert_update(vertex);
        }
    }
    polyline.polyline.baseZ += mat_origin(matrix).z;
    polyline.polyline.heightZ += mat_origin(matrix).z;
    ScaleArrowhead(polyline, mat_avgscale(matrix));
}

void ClearPlineChains(TEntityRec& ent, ChainOwner owner) {
    ChainEnds* vertices = VertexChainOf(ent);
    if (!vertices) return;
    void_delall(ent);
    // Comes before the vertices are deleted, so that undo, which runs backwards, has restored them
    // by the time it reaches this record.
    RecordChainsDropped(ent, owner);
    DbPolyvertClear(*ent.drawing, *vertices);
}

}  // namespace zk
