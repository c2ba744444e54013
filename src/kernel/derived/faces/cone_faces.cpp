// Whatever has one ring or two: arcs and ellipses, cylinders, cones and truncated cones.
#include "geometry/scalar.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/faces/generators.h"
#include "kernel/derived/faces/ring_grid.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Which edges of a side show.
struct SideEdges {
    bool rims = true;
    bool start = true;
    bool end = true;
};

// The body between a base ring and a top ring or an apex.
class Frustum {
public:
    // Keeps references to the generation, the entity and the grid, and spans into the grid's
    // points, so all of these must outlive it.
    Frustum(const Generation& generation, const TEntityRec& ent, const RingGrid& grid)
        : generation_(generation),
          ent_(ent),
          grid_(grid),
          base_(grid.points.front()),
          top_(grid.points.back()),
          pointed_(ent.kind == EntityKind::Cone),
          straight_(!IsOneOf(ent.kind, EntityKind::Cone, EntityKind::TruncatedCone)),
          capped_(grid.outline.closed),
          writer_(generation, ent, grid.outline.placement) {}

    // Every face, and each line of the surface once.
    void SendPlain() {
        for (std::size_t i = 0; i < grid_.Sides(); ++i) {
            const SideEdges edges = pointed_ ? SideEdges{.start = i == 0 || IsLast(i)} : SideEdges{.end = IsLast(i)};
            writer_.SendAsWound(Side(i, edges), {true, true, true});
        }
        if (capped_) SendCaps(false, Hidden::Kept);
    }

    // The faces that look at the eye. A side draws the line at its end where the next one will not.
    void SendCulled() {
        const std::vector<Facing> facings = SideFacings();
        for (std::size_t i = 0; i < facings.size(); ++i) {
            if (facings[i] == Facing::Away) continue;
            // With four sides of which only side 2 faces away, side 1 draws its end, side 0 leaves
            // that line to the start of side 1, and side 3 draws its end as the last. IsLast comes
            // first so that facings is not read past its end.
            writer_.SendAsWound(Side(i, {.end = IsLast(i) || facings[i + 1] == Facing::Away}), {true, true, true});
        }
        SendCaps(straight_, Hidden::Dropped);
    }

    // Faces that show only their rims, and the silhouette as lines of its own.
    void SendOutline() {
        if (pointed_) SendApexDot();
        const std::vector<Facing> facings = SideFacings();
        const bool partial = !grid_.IsFullTurn();
        for (std::size_t i = 0; i < facings.size(); ++i) {
            // Only a capped body may lose its far sides, since an open one shows them from within.
            if (capped_ && facings[i] == Facing::Away) continue;
            // A capped cylinder leaves its rims to SendCaps below. A cone's cap is sent with its
            // rim hidden, so the sides draw it. Lines up the surface appear only at the two cut
            // ends of a partial turn.
            const SideEdges edges{pointed_ || !capped_, partial && i == 0, partial && IsLast(i)};
            writer_.SendAsWound(Side(i, edges), {capped_, true, true});
        }
        if (capped_) SendCaps(straight_, pointed_ ? Hidden::Dropped : Hidden::Kept);

        for (std::size_t i = partial ? 1 : 0; i < facings.size(); ++i) {
            const Facing before = facings[(i + facings.size() - 1) % facings.size()];
            if ((before == Facing::Towards) != (facings[i] == Facing::Towards)) SendSilhouette(i);
        }
    }

private:
    enum class Hidden : bool { Kept, Dropped };

    bool IsLast(std::size_t side) const { return side + 1 == grid_.Sides(); }

    Point NormalAt(std::size_t i) const {
        // A cylinder's axis runs through the origin, so the ring point itself points outwards.
        // Otherwise the tangent is crossed with the line up the surface: base point (1, 0, 0),
        // tangent (0, 1, 0) and apex (0, 0, 1) give the line (-1, 0, 1) and the normal (1, 0, 1).
        return straight_ ? base_[i] : vec_cross(vec_perp(base_[i]), top_[i] - base_[i]);
    }

    Face Strip(std::size_t from, std::size_t to, SideEdges edges) const {
        // A vertex's flag belongs to the edge that leaves it, so going along the base and back
        // along the top gives rim, end, rim, start. At an apex the two top points fall together,
        // so a cone gets a triangle.
        Face face{{base_[from], edges.rims, NormalAt(from)}, {base_[to], edges.end, NormalAt(to)}};
        if (!pointed_) face.push_back({top_[to], edges.rims, NormalAt(to)});
        face.push_back({top_[from], edges.start, pointed_ ? top_[from] : NormalAt(from)});
        return face;
    }
    Face Side(std::size_t i, SideEdges edges) const { return Strip(i, i + 1, edges); }

    // A body that hangs below its base is wound inside out.
    Facing FacingOf(const Face& face) const { return writer_.FacingOf(top_[0].z < 0 ? Reversed(face) : face); }

    std::vector<Facing> SideFacings() const {
        std::vector<Facing> facings;
        for (std::size_t i = 0; i < grid_.Sides(); ++i) facings.push_back(FacingOf(Side(i, {})));
        return facings;
    }

    Face Cap(std::size_t ring, bool rimVisible, double normalZ) const {
        Face cap = grid_.Disc(ring, rimVisible);
        if (!straight_) cap.front().edgeVisible = cap.back().edgeVisible = true;
        return WithNormal(cap, {0, 0, normalZ});
    }

    void SendCaps(bool rimsVisible, Hidden hidden) {
        constexpr FaceTraits Flat{.oriented = true, .hasNormals = true};
        const auto send = [&](const Face& cap) {
            if (hidden == Hidden::Kept || FacingOf(cap) != Facing::Away) writer_.SendAsWound(cap, Flat);
        };
        // A cylinder's height gives its caps their sign: with the top at z = -5 the base gets a
        // normal of +5 and the top one of -5, both away from the body.
        const double up = straight_ ? top_[0].z : 1;
        send(Reversed(Cap(0, rimsVisible, -up)));
        if (!pointed_) send(Cap(grid_.points.size() - 1, rimsVisible, up));
        // A partial turn is closed by a flat wall from the last ring point back to the first. It
        // takes its own normal, as those at the ring points follow the curved surface.
        if (!grid_.IsFullTurn()) writer_.SendAsWound(WithOwnNormal(Strip(grid_.Sides(), 0, {})), Flat);
    }

    void SendSilhouette(std::size_t i) {
        // A triangle without area, its third point halfway along the line. Only the edge from base
        // to top is visible, so it draws as a single line.
        writer_.SendAsWound({{base_[i]}, {top_[i], false}, {pnt_mean(base_[i], top_[i]), false}});
    }

    // A square two pixels wide, so that a cone shows its tip when it has no silhouette.
    void SendApexDot() {
        const View& view = generation_.pipe.view;
        const Point apex = top_[0];
        double half = view.pixelSize / std::max(Fuzz, mat_scalefactor(generation_.matrix, Measured::InSpace));
        if (view.IsPerspective()) {
            const double toPicturePlane = std::max(Fuzz, ent_.drawing->Vars().perspective.distance);
            // An apex twice as far off as the picture plane gets a square twice as large, which
            // perspective shrinks back to the same pixels.
            half *= std::abs(xform_pnt(apex, writer_.ToView()).z) / toPicturePlane;
        }
        const auto corner = [&](double x, double y) { return FaceVertex{apex + half * Point{x, y}}; };
        writer_.SendAsWound({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }

    const Generation& generation_;
    const TEntityRec& ent_;
    const RingGrid& grid_;
    std::span<const Point> base_;
    std::span<const Point> top_;
    bool pointed_;
    bool straight_;  // a cylinder
    bool capped_;
    FaceWriter writer_;
};

void SendRing(const Generation& generation, const TEntityRec& ent, const RingGrid& grid) {
    const Face disc = grid.Disc(0, true);
    if (grid.outline.closed) return FaceWriter(generation, ent, grid.outline.placement).Send(disc);

    FaceWriter(generation, ent, grid.outline.placement, SourceSlot::Edges)
        .SendEdges(std::span(grid.points[0]).first(disc.size()), Ends{grid.IsFullTurn()});
}

// The 3D arc or the cylinder that an arc or an ellipse amounts to.
TEntityRec InSpace(const DrawPipe& pipe, const TEntityRec& ent, const RoundOutline& outline) {
    const bool ellipse = ent.kind == EntityKind::Ellipse;
    const bool closed = pipe.convert3D && (ellipse ? pipe.capEllipses3D : pipe.capArcs3D);
    const int divisions = ellipse ? outline.divisions : pipe.arcDivisions;
    const auto [start, end] = outline.sweep;
    const auto [top, radius] = outline.rings.back();

    TEntityRec body = ent;
    body.matrix = outline.placement;
    if (outline.rings.size() == 1) {
        body.kind = EntityKind::Arc3d;
        body.arc3d = {divisions, radius, start, end, closed};
    } else {
        body.kind = EntityKind::Cylinder;
        // The division factor applies only to an uncapped body: 16 divisions and a factor of 0.5
        // give 8.
        body.cylinder = {
            closed ? divisions : real_to_int32(divisions * pipe.divisionFactor), radius, top.z, start, end, closed};
    }
    return body;
}

}  // namespace

void ArcPolyGen(const Generation& generation, const TEntityRec& ent) {
    const RingGrid own(generation.pipe, ent);
    if (own.points.empty()) return;
    const RingGrid grid(generation.pipe, InSpace(generation.pipe, ent, own.outline));
    // Frustum gets the entity itself, not the body from InSpace. Its kind is neither cone nor
    // truncated cone, so it is treated as a cylinder.
    grid.points.size() == 1 ? SendRing(generation, ent, grid) : Frustum(generation, ent, grid).SendPlain();
}

void Arc3DPolyGen(const Generation& generation, const TEntityRec& ent) {
    SendRing(generation, ent, RingGrid(generation.pipe, ent));
}

void ConePolyGen(const Generation& generation, const TEntityRec& ent) {
    const RingGrid grid(generation.pipe, ent);
    Frustum frustum(generation, ent, grid);
    if (generation.options.outlines && ent.kind != EntityKind::TruncatedCone) return frustum.SendOutline();
    generation.options.cullFaces&& grid.outline.closed ? frustum.SendCulled() : frustum.SendPlain();
}

}  // namespace zk
