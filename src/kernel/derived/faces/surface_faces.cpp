// Surfaces that curve both ways: tori, domes, surfaces of revolution and mesh surfaces.
#include <algorithm>
#include <array>

#include "base/function_ref.h"
#include "geometry/curves/curves.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/faces/generators.h"
#include "kernel/derived/faces/ring_grid.h"

namespace zk {
namespace {

// Which edges of a facet show. It lies in the band between its ring and the one before.
struct FacetEdges {
    // Each flag belongs to the edge that runs from its own vertex to the next one in Facet: along
    // the facet's ring, back at position i + 1, along the ring before, and forward again at
    // position i.
    bool ring = true;
    bool end = true;
    bool ringBefore = true;
    bool start = true;
};

// From its own ring back to the one before, which is clockwise seen from outside.
Face Facet(const RingGrid& grid, std::size_t ring, std::size_t i, FacetEdges edges) {
    // Needs ring to be at least 1, and reads position i + 1, so a ring holds one point more than
    // it has sides.
    const std::vector<Point>& own = grid.points[ring];
    const std::vector<Point>& before = grid.points[ring - 1];
    return {{own[i], edges.ring}, {own[i + 1], edges.end}, {before[i + 1], edges.ringBefore}, {before[i], edges.start}};
}

// Names each band by its later ring. After an interruption only the last is still made.
void ForEachBand(DrawPipe& pipe, const RingGrid& grid, FunctionRef<void(std::size_t)> visit) {
    const std::size_t rings = grid.points.size();
    // The std::max keeps the loop moving forward. With 10 rings and an interruption at band 3 the
    // next band is max(4, 9) = 9, and then max(10, 9) = 10 ends the loop. With fewer than two
    // rings nothing is visited.
    for (std::size_t ring = 1; ring < rings; ring = pipe.KeepGoing() ? ring + 1 : std::max(ring + 1, rings - 1)) {
        visit(ring);
    }
}

// Holds the ring grid of one torus and sends its facets in one of three ways. The culled and the
// outlined way both go through ForEachFacedBand, because they decide about a facet from its own
// facing and from that of the band before.
class Torus {
public:
    Torus(const Generation& generation, const TEntityRec& ent)
        : generation_(generation),
          torus_(ent.torus),
          grid_(generation.pipe, ent),
          writer_(generation, ent, ent.matrix) {}

    void SendPlain() {
        ForEachBand(generation_.pipe, grid_, [&](std::size_t ring) {
            for (std::size_t i = 0; i < grid_.Sides(); ++i) {
                // Neighbours share edges, so a facet shows only its ring and end edges. The other
                // two are added where no neighbour has drawn them, in the first band and at the
                // first position.
                const Face facet = Tube(ring, i, {.ringBefore = ring == 1, .start = i == 0});
                writer_.SendAsWound(Reversed(facet), {true, true, true});
            }
        });
    }

    // The facets that look at the eye, and one band more, which covers the silhouette.
    void SendCulled() {
        ForEachFacedBand([&](std::size_t ring, const Facings& now, const Facings& before) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                // A facet that is turned away is still sent if the one at the same position in the
                // band before was seen. That is where the extra band comes from.
                if (!IsSeen(now[i]) && !IsSeen(before[i])) continue;
                // At position 0 the neighbour is the last position, but only on a full turn. A
                // partial torus has none there, so its start edge has to be shown.
                const bool neighbourSeen = i > 0 ? IsSeen(now[i - 1]) : grid_.IsFullTurn() && IsSeen(now.back());
                Send(Tube(ring, i, {.ringBefore = !IsSeen(before[i]), .start = !neighbourSeen}));
            }
        });
    }

    // The same facets with only the lines round the tube, and then the silhouette along the rings.
    void SendOutline() {
        Silhouette frontStarts(grid_.Sides());
        Silhouette frontEnds(grid_.Sides());
        ForEachFacedBand([&](std::size_t ring, const Facings& now, const Facings& before) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                const bool last = i + 1 == now.size();
                // The last position gets no extra facet from the band before; it is sent only if
                // it is seen itself.
                if (IsSeen(now[i]) || (IsSeen(before[i]) && !last)) {
                    Send(Tube(ring, i, {false, true, false, i == 0 || last || !IsSeen(before[i])}));
                }
                const bool front = now[i] == Facing::Towards;
                // Band 1 is left out, since it would be compared with the Away placeholders and
                // not with a real band. If position 2 is not Towards in band 3 but is in band 4,
                // frontStarts[2] becomes 4. A later change of the same sort at that position
                // replaces it.
                if (ring > 1 && front != (before[i] == Facing::Towards)) (front ? frontStarts : frontEnds)[i] = ring;
            }
        });
        // The silhouette facets come straight from Facet and have not been given Tube's normals.
        if (generation_.options.normals) return;
        SendSilhouette(frontStarts);
        SendSilhouette(frontEnds);
    }

private:
    using Facings = std::vector<Facing>;
    using Silhouette = std::vector<std::optional<std::size_t>>;  // for each position, the band that it lies before

    static bool IsSeen(Facing facing) { return facing != Facing::Away; }

    Face Tube(std::size_t ring, std::size_t i, FacetEdges edges) const {
        Face facet = Facet(grid_, ring, i, edges);
        // In the order of Facet's vertices: out along the own ring, back along the one before.
        const std::array positions{i, i + 1, i + 1, i};
        for (std::size_t k = 0; k < facet.size(); ++k) {
            // The normal points from the circle in the middle of the tube to the vertex, and is
            // not of unit length. With a radius of 5, a vertex at (7, 0, 0) in direction 0 gets
            // (2, 0, 0).
            facet[k].normal = facet[k].point - sincos(torus_.radius, grid_.directions[positions[k]]);
        }
        return facet;
    }

    void Send(const Face& facet) { writer_.Send(facet, {torus_.closed, true, true}); }

    void ForEachFacedBand(FunctionRef<void(std::size_t, const Facings&, const Facings&)> visit) {
        // Nothing lies before the first band, so it starts from a row that counts as unseen.
        Facings before(grid_.Sides(), Facing::Away);
        ForEachBand(generation_.pipe, grid_, [&](std::size_t ring) {
            Facings now;
            for (std::size_t i = 0; i < grid_.Sides(); ++i) {
                // Facet winds clockwise seen from outside, so it is reversed before its facing is
                // asked for.
                now.push_back(writer_.FacingOf(Reversed(Facet(grid_, ring, i, {}))));
            }
            // The visitor has to run before the move, which empties `now` to make it the next
            // band's `before`.
            visit(ring, now, before);
            before = std::move(now);
        });
    }

    void SendSilhouette(const Silhouette& bands) {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // Only the edge on the ring before shows, so a recorded band of 4 draws its line along
            // ring 3.
            if (bands[i]) writer_.Send(Facet(grid_, *bands[i], i, {false, false, true, false}));
        }
    }

    // Both references must outlive the object, which TorusPolyGen keeps only for the length of one
    // call.
    const Generation& generation_;
    const TorusPart& torus_;
    RingGrid grid_;
    FaceWriter writer_;
};

// Outward facets for every band; at a pole they are triangles.
void ForEachRevolvedFacet(DrawPipe& pipe, const RingGrid& grid, FunctionRef<void(Face)> visit) {
    ForEachBand(pipe, grid, [&](std::size_t ring) {
        const bool toPole = IsPole(grid.outline.rings[ring]);
        const bool fromPole = IsPole(grid.outline.rings[ring - 1]);
        // Between two poles there is no ring to span, so the band has no facets.
        if (toPole && fromPole) return;
        for (std::size_t i = 0; i < grid.Sides(); ++i) {
            const bool atOpenEnd = i + 1 == grid.Sides() && !grid.IsFullTurn();
            // A four-sided facet leaves its end edge to the start edge of the next one, except at
            // the open end of a partial turn, where no next one follows.
            Face facet = Facet(grid, ring, i, {.end = toPole || fromPole || atOpenEnd});
            // At a pole two vertices of the facet coincide, and one of them goes together with the
            // flag of the edge between them. Towards a pole that is own[i], away from one it is
            // before[i + 1]; the end edge stays in both cases.
            if (toPole || fromPole) facet.erase(facet.begin() + (toPole ? 0 : 2));
            visit(Reversed(std::move(facet)));
        }
    });
}

}  // namespace

void TorusPolyGen(const Generation& generation, const TEntityRec& ent) {
    Torus torus(generation, ent);
    if (generation.options.outlines) return torus.SendOutline();
    generation.options.cullFaces ? torus.SendCulled() : torus.SendPlain();
}

void DomePolyGen(const Generation& generation, const TEntityRec& ent) {
    FaceWriter writer(generation, ent, ent.matrix);
    ForEachRevolvedFacet(generation.pipe, RingGrid(generation.pipe, ent), [&](Face facet) {
        // On a sphere round the origin the position vector is itself the outward direction, though
        // not of unit length.
        for (FaceVertex& vertex : facet) vertex.normal = vertex.point;
        writer.SendAsWound(facet, {true, true, true});
    });
}

// A profile may run either way, so these faces are not oriented.
void RevSurfPolyGen(const Generation& generation, const TEntityRec& ent) {
    const RingGrid grid(generation.pipe, ent);
    FaceWriter writer(generation, ent, ent.matrix);
    ForEachRevolvedFacet(generation.pipe, grid, [&](Face facet) {
        writer.SendAsWound(WithOwnNormal(std::move(facet)), {.sideFace = true, .hasNormals = true});
    });
    // Without the check for an empty grid, size() - 1 below would wrap round to a huge index.
    if (ent.revSurface.profile != RevProfile::Capped || grid.points.empty()) return;

    const std::size_t last = grid.points.size() - 1;
    // The two discs close opposite ends, so the first is turned over. A ring at a pole has no
    // opening to close.
    if (!IsPole(grid.outline.rings[0])) writer.SendAsWound(Reversed(grid.Disc(0, true)));
    if (!IsPole(grid.outline.rings[last])) writer.SendAsWound(grid.Disc(last, true));
}

void MeshSurfPolyGen(const Generation& generation, const TEntityRec& ent) {
    const PointGrid rows = PatchPoints(ent.mesh.points, ent.mesh.uDivisions, ent.mesh.vDivisions);
    const FaceTraits traits{.oriented = ent.reversed};
    FaceWriter writer(generation, ent);
    // Both loops start at 1 and look back, so a mesh with a single row or column sends nothing.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<Point>& before = rows[i - 1];
        const std::vector<Point>& row = rows[i];
        for (std::size_t j = 1; j < row.size(); ++j) {
            // Each cell is split along the diagonal from before[j] to row[j - 1], which is hidden
            // in both triangles. The first triangle shows its outer edges only on the rim of the
            // mesh; elsewhere the cell before has already drawn them.
            writer.SendAsWound({{before[j - 1], i == 1}, {before[j], false}, {row[j - 1], j == 1}}, traits);
            writer.SendAsWound({{row[j - 1], false}, {before[j]}, {row[j]}}, traits);
            if (!generation.pipe.KeepGoing()) return;
        }
    }
}

}  // namespace zk
