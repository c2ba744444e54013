// Draws entities into a list of segments.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "display/dispatch/draw_ent.h"
#include "kernel/support/figures.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {

// The fixture is itself the sink that draw_ent is given: Draw returns the segments that reached
// it, while pens and marks keep the rest until the next Draw.
class DrawerTest : public DrawingTest, private PipeSink {
protected:
    // In the drawing's coordinates, unclipped.
    std::vector<Segment> Draw(const TEntityRec& ent, DrawMode mode = DrawMode::Draw) {
        // Emptied first, so that a test may call Draw repeatedly; earlier results stay valid
        // because segments_ is returned as a copy.
        segments_.clear();
        pens.clear();
        marks.clear();
        draw_ent({pipe, mode, Matrix{}, *this}, ent);
        return segments_;
    }

    DrawPipe pipe;  // a plan at one pixel to the unit
    std::vector<PenStyle> pens;
    std::vector<std::pair<Point, MarkStyle>> marks;

private:
    // Points arrive in the coordinates of the innermost placement while xformDepth is above 0;
    // otherwise the matrix is left out.
    static Point Placed(const DrawPipe& through, Point p, const Matrix& xform) {
        return through.xformDepth > 0 ? xform_pnt(p, xform) : p;
    }

    void AddSegment(DrawPipe& through, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode,
                    Drawing&) override {
        segments_.push_back({Placed(through, from, xform), Placed(through, to, xform)});
        // One pen per segment, at the same index.
        pens.push_back(pen);
    }
    void AddMark(DrawPipe& through, Point at, MarkStyle style, const Matrix& xform, const PenStyle&,
                 DrawMode) override {
        marks.emplace_back(Placed(through, at, xform), style);
    }

    std::vector<Segment> segments_;
};

}  // namespace zk::test
