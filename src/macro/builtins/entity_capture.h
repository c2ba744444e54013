// Turns what a drawing pipe draws into plain 3D entities: each line it emits becomes a 3D line, and each polygon of
// the polygon walk a 3D polygon, on a layer of the caller's choosing.
#pragma once

#include "kernel/derived/faces/polygon_walk.h"
#include "kernel/model/pipe/output.h"
#include "kernel/records/address.h"
#include "kernel/records/style.h"

namespace zk {

class EntityCapture final : public PipeSink, public PolygonConsumer {
public:
    EntityCapture(Drawing& drawing, lgl_addr layer, const TEntityStyleRec& style)
        : drawing_(&drawing), layer_(layer), style_(style) {}

    // A line: both ends through the matrix.
    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                    Drawing& drawing) override;
    // A polygon: its vertices in use through the matrix, the rest of its slots as they are.
    void AddPolygon(DrawPipe& pipe, const GeneratedPolygon& generated) override;
    // Marks and everything else make nothing; that is PipeSink's AddMark.

    int Count() const { return count_; }
    // The first entity that could not be added stops the capture.
    bool Stopped() const { return stopped_; }

private:
    void Add(TEntityRec& ent);

    Drawing* drawing_;
    lgl_addr layer_;
    TEntityStyleRec style_;
    int count_ = 0;
    bool stopped_ = false;
};

}  // namespace zk
