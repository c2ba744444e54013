// The entries of polyline vertex chains: reading, writing and linking vertices, their segments as entities, and the
// measures of a chain. A library keeps the chain's ends in its own variables and writes the owner back itself.
#include "geometry/angles.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/records/drawing.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api::thunks {
namespace {

// The library's two variables that hold the ends of a chain, read before the call and written back after it.
class ChainIn {
public:
    ChainIn(ZkAddr* first, ZkAddr* last) : first_(first), last_(last), chain_{FromC(*first), FromC(*last)} {}
    ~ChainIn() {
        *first_ = ToC(chain_.first);
        *last_ = ToC(chain_.last);
    }
    ChainIn(const ChainIn&) = delete;
    ChainIn& operator=(const ChainIn&) = delete;
    ChainEnds& operator*() { return chain_; }

private:
    ZkAddr* first_;
    ZkAddr* last_;
    ChainEnds chain_;
};

double ChainMeasure(ZkAddr first, double (*measure)(const VertexRange&)) {
    return Guard([&] {
        const lgl_addr start = FromC(first);
        return start ? measure(Vertices(CurrentDrawing(), start)) : 0.0;
    });
}

}  // namespace

void polyvert_init(ZkPolyvertRec* vertex) {
    Guard([&] { *vertex = ToC(zk::polyvert_init()); });
}
ZkBool polyvert_get(ZkPolyvertRec* vertex, ZkAddr address, ZkAddr first) {
    return Guard([&] {
        const auto found = zk::polyvert_get(FromC(address), FromC(first));
        if (!found) return ZkBool{0};
        *vertex = ToC(*found);
        return ZkBool{1};
    });
}
void polyvert_update(const ZkPolyvertRec* vertex) {
    Guard([&] { zk::polyvert_update(FromC(*vertex)); });
}
ZkBool polyvert_add(ZkPolyvertRec* vertex, ZkAddr* first, ZkAddr* last) {
    return Guard([&] {
        TPolyvertRec record = FromC(*vertex);
        ChainIn chain(first, last);
        const bool added = zk::polyvert_add(record, *chain);
        *vertex = ToC(record);
        return Bool(added);
    });
}
ZkBool polyvert_ins(ZkPolyvertRec* vertex, ZkAddr after, ZkAddr* first, ZkAddr* last) {
    return Guard([&] {
        TPolyvertRec record = FromC(*vertex);
        ChainIn chain(first, last);
        const bool added = zk::polyvert_ins(record, FromC(after), *chain);
        *vertex = ToC(record);
        return Bool(added);
    });
}
ZkBool polyvert_del(const ZkPolyvertRec* vertex, ZkAddr* first, ZkAddr* last) {
    return Guard([&] {
        ChainIn chain(first, last);
        return Bool(zk::polyvert_del(FromC(*vertex), *chain));
    });
}
std::int32_t polyvert_count(ZkAddr first) {
    return Guard([&] {
        const lgl_addr start = FromC(first);
        return start ? static_cast<std::int32_t>(zk::polyvert_count(CurrentDrawing(), start)) : 0;
    });
}
// Answers 1 when the copy was made, 0 when the store is full.
std::int32_t polyvert_copy(ZkAddr first, ZkAddr /*last*/, ZkAddr* newFirst, ZkAddr* newLast) {
    return Guard([&] {
        Drawing& drawing = CurrentDrawing();
        const auto copy = DbPolyvertCopy(drawing, FromC(first), drawing);
        if (!copy) return 0;
        *newFirst = ToC(copy->first);
        *newLast = ToC(copy->last);
        return 1;
    });
}

// Segments as entities, and back.
void polyvert2ent(const ZkPolyvertRec* vertex, ZkEntityRec* ent) {
    Guard([&] { *ent = ToC(zk::polyvert2ent(FromC(*vertex))); });
}
// An entity that is no line, arc or marker gives a new vertex.
void ent2polyvert(const ZkEntityRec* ent, ZkPolyvertRec* vertex, ZkBool clockwise) {
    Guard([&] {
        const Turn turn = clockwise ? Turn::Clockwise : Turn::Anticlockwise;
        *vertex = ToC(zk::ent2polyvert(FromC(*ent), turn).value_or(zk::polyvert_init()));
    });
}
double disfrompolyvert(const ZkPolyvertRec* vertex, ZkPoint p) {
    return Guard([&] { return zk::disfrompolyvert(FromC(*vertex), FromC(p)); });
}

// Measures of the chain that begins at first, with its closing segment.
double pline_area(ZkAddr first, ZkAddr /*last*/) { return ChainMeasure(first, &pvert_area); }
double pline_perim(ZkAddr first, ZkAddr /*last*/) { return ChainMeasure(first, &pvert_perim); }

// A segment's bulge and the arc that it stands for.
void arc_to_bulge(ZkPoint centre, double radius, double start, double end, ZkBool anticlockwise, ZkPoint* p1,
                  ZkPoint* p2, double* bulge) {
    const Turn turn = anticlockwise ? Turn::Anticlockwise : Turn::Clockwise;
    const BulgeSegment segment = ArcToPvertBulge({{FromC(centre), radius}, {start, end}}, turn);
    *p1 = ToC(segment.from);
    *p2 = ToC(segment.to);
    *bulge = segment.bulge;
}
// A straight segment, of bulge 0, has no arc: only the direction is written.
void bulge_to_arc(ZkPoint p1, ZkPoint p2, double bulge, ZkPoint* centre, double* radius, double* start, double* end,
                  ZkBool* anticlockwise) {
    *anticlockwise = Bool(bulge > 0);
    if (bulge == 0) return;
    const BulgeArc arc = PvertBulgeToArc(FromC(p1), FromC(p2), bulge);
    const Sweep sweep = fixangs(arc.sweep);
    *centre = ToC(arc.circle.centre);
    *radius = arc.circle.radius;
    *start = sweep.start;
    *end = sweep.end;
}

}  // namespace zk::api::thunks
