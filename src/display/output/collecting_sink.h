// A sink that hands each segment, in the coordinates of the drawing, to whoever collects them: exploding entities
// into lines or points, or gathering the lines of a hatch.
#pragma once

#include <functional>

#include "kernel/model/pipe/output.h"
#include "kernel/records/entity.h"

namespace zk {

class CollectingSink final : public PipeSink {
public:
    using Take = std::function<void(Point from, Point to)>;
    explicit CollectingSink(Take take) : take_(std::move(take)) {}

    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode mode,
                    Drawing& drawing) override;

private:
    Take take_;
};

// A pipe that collects, and paints nothing: plain strokes, in plan, unclipped.
DrawPipe InitExplodePipe(Drawing& drawing);

// Draws the entity through the pipe into the sink, with no matrix of a view.
void CollectSegments(DrawPipe& pipe, const TEntityRec& ent, CollectingSink& sink);

}  // namespace zk
