// What the polygon generators share: they describe faces, and a writer turns those into records for the consumer.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/scoped.h"
#include "kernel/derived/faces/polygon_walk.h"

namespace zk {

struct Generation {
    DrawPipe& pipe;
    const Matrix& matrix;
    PolygonConsumer& consumer;
    FaceOptions options;
    lgl_addr layer;  // that the faces are shown on
};

struct FaceVertex {
    Point point;
    bool edgeVisible = true;  // of the edge that starts here
    Point normal = {};
};

// Seen from outside its body, a face runs anticlockwise.
using Face = std::vector<FaceVertex>;

// In the opposite order. Each edge keeps its visibility, and each vertex its normal.
[[nodiscard]] Face Reversed(Face face);
[[nodiscard]] Face WithNormal(Face face, Point normal);
[[nodiscard]] Face WithOwnNormal(Face face);

struct FaceTraits {
    bool oriented = false;
    bool sideFace = false;
    bool hasNormals = false;
    FaceRole role = FaceRole::Face;
};

enum class Facing { Away, EdgeOn, Towards };
enum class Ends : bool { Open, Joined };

// Lives for the polygons of one entity.
class FaceWriter : Pinned {
public:
    // With a placement, the faces lie in the entity's own coordinates.
    FaceWriter(const Generation& generation, const TEntityRec& source, const std::optional<Matrix>& placement = {},
               SourceSlot slot = SourceSlot::Faces);
    ~FaceWriter();

    // A face with more vertices than a record holds goes out in pieces, and must be convex.
    void Send(const Face& face, FaceTraits traits = {});
    // The same, but reversed when the entity is.
    void SendAsWound(const Face& face, FaceTraits traits = {});
    void SendEdges(std::span<const Point> path, Ends ends = Ends::Open);
    void SendRecord(const TEntityRec& polygon);

    // Of a convex face.
    Facing FacingOf(const Face& face) const;
    bool face_visible(const Face& face) const { return FacingOf(face) != Facing::Away; }

    const Matrix& ToView() const { return matrix_; }

private:
    void Hand(std::span<const FaceVertex> vertices, FaceTraits traits, Ends ends);

    const Generation& generation_;
    const TEntityRec& source_;
    SourceSlot slot_;
    Matrix matrix_;
    bool mirrored_;
    Override<int> depth_;
    TEntityRec polygon_;
};

}  // namespace zk
