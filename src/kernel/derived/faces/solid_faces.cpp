// Polygons, slabs and blocks.
#include <algorithm>
#include <array>

#include "base/settings/preferences.h"
#include "geometry/regions/polygons.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/faces/entity_tessellation.h"
#include "kernel/derived/faces/generators.h"
#include "kernel/model/polylines/voids.h"

namespace zk {
namespace {

constexpr FaceTraits Outward{.oriented = true, .hasNormals = true};

Face Moved(Face face, Point by) {
    for (FaceVertex& vertex : face) vertex.point += by;
    return face;
}

// The loop of a polygon or void, running anticlockwise as seen from the tip of `towards`.
Face LoopFacing(const PolygonPart& polygon, Point towards) {
    const std::span<const Point> vertices = polygon.Vertices();
    Face loop;
    for (std::size_t i = 0; i < vertices.size(); ++i) loop.push_back({vertices[i], polygon.edgeVisible[i]});
    return vec_dot(AreaVector(vertices), towards) < 0 ? Reversed(loop) : loop;
}

// A triangle that faces as a polygon with this area vector does, be that convex or not.
Face FaceInPlane(Point at, Point area) {
    const Point across = vec_normalize(vec_cross(area, std::abs(area.z) > vec_len(area) / 2 ? UnitX : UnitZ));
    const double size = std::sqrt(vec_len(area));
    return {{at}, {at + size * across}, {at + vec_setlen(vec_cross(area, across), size)}};
}

// The body lies to the left of the loop. A side leaves to its cap or its neighbour the edges that those draw.
void SendSeenSides(FaceWriter& writer, const Face& loop, Point rise, bool topSeen) {
    const auto at = [&](std::size_t i) { return loop[i % loop.size()]; };
    const auto side = [&](std::size_t i) {
        const Point from = at(i).point;
        const Point to = at(i + 1).point;
        return Face{{from, topSeen}, {to, at(i + 1).edgeVisible}, {to + rise, !topSeen}, {from + rise}};
    };
    for (std::size_t i = 0; i < loop.size(); ++i) {
        Face face = side(i);
        if (!at(i).edgeVisible || !writer.face_visible(face)) continue;
        const std::size_t previous = i + loop.size() - 1;
        face.back().edgeVisible = at(previous).edgeVisible && !writer.face_visible(side(previous));
        writer.Send(WithOwnNormal(face), Outward);
    }
}

void SlabFacePolyGen(const Generation& generation, const TEntityRec& ent) {
    const std::span<const Point> vertices = ent.polygon.Vertices();
    if (vertices.size() < 3) return;
    const Point rise = ent.polygon.reference - vertices[0];
    const Point area = AreaVector(vertices);
    const Point up = vec_dot(area, rise) < 0 ? -area : area;
    const Face outer = LoopFacing(ent.polygon, up);
    std::vector<Face> holes;
    for (const TEntityRec& hole : Voids(ent)) holes.push_back(LoopFacing(hole.polygon, -up));

    FaceWriter writer(generation, ent);
    const bool topSeen = writer.face_visible(FaceInPlane(vertices[0] + rise, up));
    SendSeenSides(writer, outer, rise, topSeen);
    for (const Face& hole : holes) SendSeenSides(writer, hole, rise, topSeen);

    const auto cap = [&](const Face& loop) { return topSeen ? Moved(loop, rise) : Reversed(loop); };
    for (const Face& hole : holes) writer.Send(cap(hole), {.role = FaceRole::VoidOfNextFace});
    writer.Send(WithNormal(cap(outer), vec_normalize(topSeen ? up : -up)), Outward);
}

// A corner of a block is named by which of the three edges from its first corner lead there.
enum Corner { A, B, C, BC, D, DB, CD, BCD };
using BlockFace = std::array<Corner, 4>;

// Opposite faces follow each other. They look outwards when the three edges are right-handed.
constexpr std::array<BlockFace, 6> BlockFaces{
    {{A, B, DB, D}, {BC, C, CD, BCD}, {C, A, D, CD}, {B, BC, BCD, DB}, {C, BC, B, A}, {D, DB, BCD, CD}}};

std::array<Point, 8> CornersOf(const BlockPart& block) {
    auto [a, b, c, d] = block.corners;
    if (det3(b - a, c - a, d - a) < 0) std::swap(b, c);
    return {a, b, c, b + c - a, d, d + b - a, c + d - a, b + c + d - 2 * a};
}

Face FaceThrough(const std::array<Point, 8>& corners, const BlockFace& names) {
    Face face;
    for (const Corner name : names) face.push_back({corners[name]});
    return WithOwnNormal(face);
}

void BlockFacePolyGen(const Generation& generation, const TEntityRec& ent) {
    const std::array<Point, 8> corners = CornersOf(ent.block);
    FaceWriter writer(generation, ent, ent.matrix);
    std::array<std::array<bool, 8>, 8> drawn{};  // by the corners at the ends of an edge
    for (const BlockFace& names : BlockFaces) {
        Face face = FaceThrough(corners, names);
        const Facing facing = writer.FacingOf(face);
        if (facing == Facing::Away) continue;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto [low, high] = std::minmax(names[i], names[(i + 1) % names.size()]);
            face[i].edgeVisible = !drawn[low][high];
            // A face that is seen edge on may be dropped later, so its neighbours do not rely on it.
            if (facing == Facing::Towards) drawn[low][high] = true;
        }
        writer.Send(face, Outward);
    }
}

}  // namespace

void SlabPolyGen(const Generation& generation, const TEntityRec& ent) {
    if (ent.kind == EntityKind::Slab && generation.options.cullFaces) return SlabFacePolyGen(generation, ent);
    FaceWriter writer(generation, ent);
    TessellatePolyEntity(generation.pipe, ent, [&](const TEntityRec& face) { writer.SendRecord(face); });
}

void BlockPolyGen(const Generation& generation, const TEntityRec& ent) {
    if (generation.options.cullFaces) return BlockFacePolyGen(generation, ent);

    constexpr std::size_t Sides = 4;  // each draws one edge that rises; the last two faces draw the other eight
    const std::array<Point, 8> corners = CornersOf(ent.block);
    FaceWriter writer(generation, ent);
    for (std::size_t i = 0; i < BlockFaces.size(); ++i) {
        Face face = FaceThrough(corners, BlockFaces[i]);
        if (i < Sides) face[0].edgeVisible = face[1].edgeVisible = face[2].edgeVisible = false;
        writer.Send(face, {.oriented = Prefs().oldPolygonNormals, .hasNormals = true});
    }
}

}  // namespace zk
