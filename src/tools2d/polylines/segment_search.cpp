/*
 * Finds the side or vertex of a polyline nearest to a pick, measured as the current view shows it.
 * The searches share one routine, which gathers the contours, moves their stored vertices into
 * view coordinates at the base and the top height, and keeps the closest candidate within the pick
 * aperture. A hit carries the vertex untransformed with a copy of its contour's record, so an edit
 * can go on from there in the polyline's own coordinates.
 */
#include "tools2d/polylines/segment_search.h"

#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

enum class Measure { Side, Vertex };

std::optional<PlineHit> Nearest(const TEntityRec& stored, Point pick, SearchVoids voids, Measure measure) {
    // Read again by address, so that the matrix, heights and chain ends are those stored now.
    const TEntityRec polyline = GetEntityOrFail(stored.addr);
    Drawing& drawing = *polyline.drawing;
    const View view = CurrentView(drawing);
    const double reach = drawing.Vars().selection.aperture * view.pixelSize;
    const Matrix toView = polyline.matrix * view.matrices.full;
    const std::array<double, 2> heights{polyline.polyline.baseZ, polyline.polyline.heightZ};

    std::optional<PlineHit> best;
    // Starts as the square of the reach: an aperture of 5 and a pixel of 0.2 give 1. When nothing
    // comes nearer, the answer stays empty.
    double bestDistance = reach * reach;
    for (const PlineContour& contour : PlineContours(polyline, voids)) {
        for (std::size_t level = 0; level < heights.size(); ++level) {
            for (const TPolyvertRec& vertex : ContourVertices(contour)) {
                // The last vertex of an open contour starts no side, but a vertex search measures
                // it like the others.
                if (measure == Measure::Side && vertex.last && !contour.Closed()) break;
                TPolyvertRec seen = vertex;
                seen.point = xform_pnt(AtZ(vertex.point, heights[level]), toView);
                seen.nextPoint = xform_pnt(AtZ(vertex.nextPoint, heights[level]), toView);
                const double distance =
                    measure == Measure::Side ? disfrompolyvert(seen, pick) : dist2sq(seen.point, pick);
                // On a tie the earlier candidate stays, so the outline wins over a void and,
                // within a contour, the base over the top.
                if (distance >= bestDistance) continue;
                bestDistance = distance;
                best = PlineHit{vertex, contour, level == 1};
            }
        }
    }
    return best;
}

}  // namespace

std::vector<PlineContour> PlineContours(const TEntityRec& polyline, SearchVoids voids) {
    std::vector<PlineContour> contours;
    if (voids != SearchVoids::Only) contours.push_back({polyline, false});
    if (voids == SearchVoids::No) return contours;
    for (const TEntityRec& hole : Voids(polyline)) contours.push_back({hole, true});
    return contours;
}

std::vector<TPolyvertRec> ContourVertices(const PlineContour& contour) {
    std::vector<TPolyvertRec> vertices;
    for (const TPolyvertRec& vertex : Vertices(*contour.owner.drawing, contour.Chain().first))
        vertices.push_back(vertex);
    return vertices;
}

bool WriteContour(PlineContour& contour) {
    return contour.isVoid ? void_update(contour.owner) : ent_update(contour.owner);
}

std::optional<PlineHit> FindPlinSegmentAt(const TEntityRec& polyline, Point pick, SearchVoids voids) {
    return Nearest(polyline, pick, voids, Measure::Side);
}

std::optional<PlineHit> FindPlinVertexAt(const TEntityRec& polyline, Point pick, SearchVoids voids) {
    return Nearest(polyline, pick, voids, Measure::Vertex);
}

std::optional<PlineHit> FindOutlineSegmentAt(const TEntityRec& polyline, Point pick) {
    return Nearest(polyline, pick, SearchVoids::No, Measure::Side);
}

}  // namespace zk
