// The entries that take entities apart: exploding one into a layer of its own, and the centroid of a polyline.
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/records/drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/view_builtins.h"

namespace zk::api::thunks {

// True when the layer took all that the entity is made of; the refusal is on the error line.
ZkBool ent_explode(const ZkEntityRec* ent, ZkAddr layer, std::int32_t mode) {
    return Guard([&] { return Bool(zk::ent_explode(FromC(*ent), FromC(layer), mode) == 0); });
}

// The chain from its first vertex; the last and the two switches are taken as the measure has no need of them.
void pline_centroid(ZkAddr first, ZkAddr /*last*/, double* area, ZkPoint* moments, ZkPoint* centroid, ZkBool /*flag1*/,
                    ZkBool /*flag2*/) {
    Guard([&] {
        const lgl_addr start = FromC(first);
        const AreaMoments measured = start ? zk::pline_centroid(Vertices(CurrentDrawing(), start)) : AreaMoments{};
        *area = measured.area;
        *moments = ToC(measured.moments);
        *centroid = ToC(measured.Centroid());
    });
}

}  // namespace zk::api::thunks
