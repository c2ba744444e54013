#include "kernel/derived/faces/ring_grid.h"

#include "geometry/curves/curves.h"

namespace zk {

RingGrid::RingGrid(DrawPipe pipe, const TEntityRec& ent) {
    pipe.drawGeometry = pipe.show3DSurfaces = true;
    pipe.planShortcuts = false;
    outline = RoundOutlineOf(pipe, ent);
    directions = ChordDirections(outline.sweep, outline.divisions);
    for (const Circle& ring : outline.rings) {
        std::vector<Point>& row = points.emplace_back();
        for (const double direction : directions) row.push_back(PointOn(ring, direction));
    }
}

bool RingGrid::IsFullTurn() const { return directions.back() - directions.front() > TwoPi - 1e-9; }

Face RingGrid::Disc(std::size_t ring, bool edgesVisible) const {
    Face disc;
    for (const Point p : points[ring]) disc.push_back({p, edgesVisible});
    // Without the repeat of its first point, a circle of the usual divisions just fits one record.
    if (IsFullTurn() && disc.size() > MaxPolygonVertices) disc.pop_back();
    return disc;
}

}  // namespace zk
