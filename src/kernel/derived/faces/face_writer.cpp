/*
 * Cuts faces and paths into pieces that fit a polygon record and hands them to the consumer. Send
 * and SendEdges both end in Hand, which refills the one record that the constructor styled from
 * the source, so a consumer must copy whatever it keeps beyond the call. SendRecord passes on a
 * finished record instead. The writer's lifetime brackets its polygons while the pipe converts to
 * 3D.
 */
#include "kernel/derived/faces/face_writer.h"

#include <algorithm>
#include <array>

#include "geometry/space/vectors.h"
#include "kernel/derived/faces/facing.h"
#include "kernel/model/storage/new_entity.h"

namespace zk {
namespace {

constexpr std::size_t Capacity = MaxPolygonVertices;

// Three corners, spread as far as possible round the face.
std::array<Point, 3> SpanningPoints(const Face& face) {
    // Neighbouring vertices of a finely cut circle lie almost in line and would give a poor
    // normal. Eight vertices yield 0, 2 and 5; four yield 0, 1 and 2.
    return {face[0].point, face[face.size() / 3].point, face[2 * face.size() / 3].point};
}

}  // namespace

Face Reversed(Face face) {
    std::ranges::reverse(face);
    // A flag belongs to the edge that starts at its vertex, but reversing makes that vertex the
    // edge's end. A, B, C with flags ab, bc, ca becomes C, B, A with ca, bc, ab, and the swaps
    // shift these to bc, ab, ca.
    for (std::size_t i = 1; i < face.size(); ++i) std::swap(face[i - 1].edgeVisible, face[i].edgeVisible);
    return face;
}

Face WithNormal(Face face, Point normal) {
    for (FaceVertex& vertex : face) vertex.normal = normal;
    return face;
}

Face WithOwnNormal(Face face) {
    const auto [p, q, r] = SpanningPoints(face);
    return WithNormal(std::move(face), vec_normalize(crossprod(p, q, r)));
}

FaceWriter::FaceWriter(const Generation& generation, const TEntityRec& source, const std::optional<Matrix>& placement,
                       SourceSlot slot)
    : generation_(generation),
      source_(source),
      slot_(slot),
      matrix_(placement ? *placement * generation.matrix : generation.matrix),
      mirrored_(mat_det4(matrix_) > Fuzz),
      depth_(generation.pipe.xformDepth, generation.pipe.xformDepth + placement.has_value()),
      polygon_(DbInitEntity(*source.drawing, EntityKind::Polygon)) {
    CopyEntityStyle(source, polygon_);
    polygon_.layer = source.layer;
    if (generation_.pipe.convert3D) generation_.consumer.SetPendingSource(source, slot_);
}

FaceWriter::~FaceWriter() {
    if (generation_.pipe.convert3D) generation_.consumer.FlushPendingSource(slot_);
}

void FaceWriter::Send(const Face& face, FaceTraits traits) {
    if (face.size() <= Capacity) return Hand(face, traits, Ends::Joined);

    // The pieces fan out from the first vertex, and the cuts between them are hidden.
    for (std::size_t from = 1; from + 1 < face.size(); from += Capacity - 2) {
        // The last vertex of a piece is also the second of the next. If a record held 6, ten
        // vertices would go out as 0 to 5, then 0 with 5 to 9.
        const std::size_t end = std::min(from + Capacity - 1, face.size());
        Face piece{face.front()};
        piece.insert(piece.end(), face.begin() + from, face.begin() + end);
        if (from > 1) piece.front().edgeVisible = false;
        if (end < face.size()) piece.back().edgeVisible = false;
        Hand(piece, traits, Ends::Joined);
    }
}

void FaceWriter::SendAsWound(const Face& face, FaceTraits traits) {
    source_.reversed ? Send(Reversed(face), traits) : Send(face, traits);
}

void FaceWriter::SendEdges(std::span<const Point> path, Ends ends) {
    Face run;
    for (const Point p : path) run.push_back({p});
    // A ring too long for one record goes out as open runs, so its first point is repeated to keep
    // the closing chord.
    if (run.size() > Capacity && std::exchange(ends, Ends::Open) == Ends::Joined) run.push_back({path.front()});
    // Runs share an end point, so no chord is lost between them. Fewer than two points send
    // nothing.
    for (std::size_t from = 0; from + 1 < run.size(); from += Capacity - 1) {
        Hand(std::span(run).subspan(from, std::min(Capacity, run.size() - from)), {.role = FaceRole::Edges}, ends);
    }
}

void FaceWriter::SendRecord(const TEntityRec& polygon) {
    generation_.consumer.AddPolygon(generation_.pipe, {polygon, source_, matrix_, generation_.layer, {}});
}

Facing FaceWriter::FacingOf(const Face& face) const {
    const auto [p, q, r] = SpanningPoints(face);
    const Winding winding = face_code(generation_.pipe.view.projection, p, q, r, matrix_);
    if (winding == Winding::EdgeOn) return Facing::EdgeOn;
    // A mirroring matrix turns the winding round, so there a clockwise face is the one that looks
    // at the eye.
    return (winding < Winding::EdgeOn) != mirrored_ ? Facing::Towards : Facing::Away;
}

// Takes at most Capacity vertices; Send and SendEdges cut to that beforehand.
void FaceWriter::Hand(std::span<const FaceVertex> vertices, FaceTraits traits, Ends ends) {
    polygon_.faceRole = traits.role;
    polygon_.openOutline = ends == Ends::Open;
    polygon_.polygon.count = static_cast<int>(vertices.size());
    std::array<Point, Capacity> normals;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        polygon_.polygon.vertices[i] = vertices[i].point;
        polygon_.polygon.edgeVisible[i] = vertices[i].edgeVisible;
        normals[i] = vertices[i].normal;
    }
    const std::span given(normals.data(), traits.hasNormals && generation_.options.normals ? vertices.size() : 0);
    generation_.consumer.AddPolygon(
        generation_.pipe, {polygon_, source_, matrix_, generation_.layer, given, traits.oriented, traits.sideFace});
}

}  // namespace zk
