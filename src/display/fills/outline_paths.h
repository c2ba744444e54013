// The outline of an entity with the very chords that its drawer shows, so that what fills it meets it.
#pragma once

#include <vector>

#include "geometry/regions/hatching.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

class OutlinePaths {
public:
    // For entities that the pipe draws under this matrix.
    OutlinePaths(const DrawPipe& pipe, const Matrix& matrix);

    // Of an arc, circle, ellipse, curve, polygon or slab at its base; of a polyline in its own coordinates. Voids are
    // left out.
    std::vector<Point> Of(TEntityRec ent);
    // The same path as the segments from each of its points to the next.
    void Trace(TEntityRec ent, SegmentSink emit);

private:
    // Lays an arc, circle or ellipse at its base; false for any other kind.
    static bool LaidAtBase(TEntityRec& ent);
    void Drawn(const TEntityRec& ent, SegmentSink emit);
    std::vector<Point> OfPolyline(const TEntityRec& polyline);

    DrawPipe pipe_;
};

// The matrix under which the outline of an entity lies.
inline Matrix OutlineMatrix(const TEntityRec& ent, const Matrix& outer) {
    return ent.kind == EntityKind::Polyline ? ent.matrix * outer : outer;
}

}  // namespace zk
