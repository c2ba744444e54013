// A sink that measures how close an entity comes to a point of the view.
#pragma once

#include "geometry/plan/distance.h"
#include "kernel/model/pipe/clipping.h"

namespace zk {

class NearestSink final : public PipeSink {
public:
    explicit NearestSink(Point reference) : reference_(reference) {}

    // In plan. Nothing until something has come that is not clipped away.
    std::optional<double> SquaredDistance() const { return least_; }

    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle&, DrawMode,
                    Drawing&) override {
        if (const auto seen = pipe_clipline(pipe, {from, to}, xform))
            KeepMinDistance(dis_from_seg(seen->from, seen->to, reference_));
    }

    void AddMark(DrawPipe& pipe, Point at, MarkStyle, const Matrix& xform, const PenStyle&, DrawMode) override {
        if (const auto seen = pipe_xformpnt(pipe, at, xform)) KeepMinDistance(dist2sq(*seen, reference_));
    }

private:
    void KeepMinDistance(double squared) { least_ = std::min(least_.value_or(squared), squared); }

    Point reference_;
    std::optional<double> least_;
};

}  // namespace zk
