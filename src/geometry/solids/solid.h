// Solids of the Boolean modeller: soups of triangles that are cut along another solid's surface and classified as
// inside it, outside it or on it. A solid need not be closed: a single polygon, an open cylinder or a mesh is a solid
// too, whose inside is the side that its faces turn away from.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "geometry/box.h"
#include "geometry/point.h"

namespace zk {

enum class VertexState : std::uint8_t { Unclassified = 1, Inside = 2, Outside = 3, Boundary = 4 };

enum class FaceState : std::uint8_t {
    Unclassified = 1,
    Inside = 2,
    Outside = 3,
    Same = 4,      // on the other surface, facing the same way
    Opposite = 5,  // on the other surface, facing the other way
};

// The number of a face's appearance in the caller's list; what it stands for is the caller's.
using AppearanceIndex = std::int32_t;

class TZKVertex {
public:
    TZKVertex(Point position, AppearanceIndex colour, VertexState state = VertexState::Unclassified)
        : position(position), colour(colour), state(state) {}

    // Ignored when it is there already.
    void AddNeighbour(TZKVertex& other);
    const std::vector<TZKVertex*>& Neighbours() const { return neighbours_; }

    // Gives the state to this vertex and to every vertex reached from it through unclassified ones.
    void Mark(VertexState to);

    // By x, y and z, each equal within VertexTolerance, then by colour: -1, 0 or 1.
    int Compare(const TZKVertex& other) const;

    Point position;
    AppearanceIndex colour;
    VertexState state;

private:
    std::vector<TZKVertex*> neighbours_;  // those that share a face with it
};

// A triangle. Its corners belong to the solid.
class TZKFace {
public:
    TZKFace(TZKVertex& c1, TZKVertex& c2, TZKVertex& c3);

    // The same three corners, in any order.
    bool SameTriangle(const TZKFace& other) const;
    double Area() const;
    void Flip();
    // The state of the first corner that is inside or outside. False when none is.
    bool StateFromVertices();
    // For a point on the face's plane; its edges count as the face.
    bool Contains(Point p) const;
    void Scale(double factor);

    AppearanceIndex Colour() const { return c1->colour; }

    Point normal;  // a unit vector, by the turn c1, c2, c3
    Box bounds;
    Point centre;
    TZKVertex* c1;
    TZKVertex* c2;
    TZKVertex* c3;
    FaceState state = FaceState::Unclassified;
};

// An infinite line in space.
class TZKLine {
public:
    TZKLine(Point point, Point direction);
    // Where the two faces' planes meet. Nothing when they are parallel.
    static std::optional<TZKLine> Between(const TZKFace& first, const TZKFace& second);

    // From the line's point, negative behind it.
    double SignedDistance(Point p) const;
    std::optional<Point> Intersect(const TZKLine& other) const;
    // The line's point itself when the line lies in the plane.
    std::optional<Point> IntersectPlane(Point normal, Point onPlane) const;
    void Jitter(std::minstd_rand& random);

    Point point;
    Point direction;  // of unit length
};

// Where a segment's end lies on its face.
enum class SegmentEnd : std::uint8_t { Vertex = 1, Face = 2, Edge = 3 };

// The part of an intersection line that lies inside one face.
class TZKSegment {
public:
    // The signs say on which side of the other face's plane each corner of the face lies: -1, 0 or 1.
    TZKSegment(const TZKLine& line, const TZKFace& face, int sign1, int sign2, int sign3);

    bool Whole() const { return ends == 2; }
    bool Overlaps(const TZKSegment& other) const;

    const TZKLine* line;
    int ends = 0;
    double startDistance = 0;
    double endDistance = 0;
    SegmentEnd startKind = SegmentEnd::Face;
    SegmentEnd middleKind = SegmentEnd::Face;
    SegmentEnd endKind = SegmentEnd::Face;
    TZKVertex* startVertex = nullptr;  // an edge end names the first corner of its edge
    TZKVertex* endVertex = nullptr;
    Point startPosition;
    Point endPosition;

private:
    void AddVertexEnd(TZKVertex& vertex);
    void AddEdgeEnd(TZKVertex& from, TZKVertex& to);
    void Order();
};

// What a long cut or classification shows and whether the user wants it stopped.
class SolidReporter {
public:
    virtual ~SolidReporter() = default;
    // The pass is 1 to 4.
    virtual void ShowProgress(int pass, int percent) = 0;
    virtual bool BreakRequested() = 0;
};

// The progress of one Boolean operation, shared by its passes. A break, once seen, stays.
class SolidProgress {
public:
    explicit SolidProgress(SolidReporter* reporter = nullptr) : reporter_(reporter) {}

    // Shows the whole percentage when it changes, and asks for a break at every 25th call.
    void Report(int pass, double fraction);
    void Abort() { aborted_ = true; }
    bool Aborted() const { return aborted_; }
    SolidReporter* Reporter() const { return reporter_; }

private:
    static constexpr int PollEvery = 25;

    SolidReporter* reporter_;
    bool aborted_ = false;
    int lastPercent_ = -1;
    int calls_ = 0;
};

// What went less than cleanly in the operations on a solid, for the caller to report.
struct SolidTrouble {
    int unsettledRays = 0;  // faces whose ray kept running in another face's plane; that face was passed over
    bool runaway = false;   // cutting kept making faces, and was stopped
};

class TZKObject3D {
public:
    TZKObject3D() = default;
    TZKObject3D(const TZKObject3D&) = delete;
    TZKObject3D& operator=(const TZKObject3D&) = delete;

    void AddTriangle(Point p1, Point p2, Point p3, AppearanceIndex colour);
    // An equal vertex that is there already takes the state, and is returned instead.
    TZKVertex& AddVertex(Point position, AppearanceIndex colour, VertexState state);
    // Faces of no area are dropped.
    void AddFace(TZKVertex& c1, TZKVertex& c2, TZKVertex& c3);

    int FaceCount() const { return static_cast<int>(faces_.size()); }
    // Null outside 0 to FaceCount() - 1.
    TZKFace* GetFace(int index) const;

    // Cuts this solid's faces along the other's surface. The pass numbers the progress.
    void SplitByObject(SolidProgress& progress, int pass, const TZKObject3D& other);
    // Classifies every face as inside, outside or on the other solid.
    void ClassifyByObject(SolidProgress& progress, int pass, const TZKObject3D& other);
    void FlipInsideFaces();
    // Its corners come as new, unclassified vertices.
    void CopyFaceIn(const TZKFace& face);
    void ScaleBy(double factor);

    // Of the vertices; an empty solid gives the origin.
    Box Bounds() const;
    const SolidTrouble& Trouble() const { return trouble_; }
    void NoteTrouble(const SolidTrouble& more);

private:
    struct VertexOrder {
        bool operator()(const TZKVertex* a, const TZKVertex* b) const { return a->Compare(*b) < 0; }
    };

    bool CutFace(int index, const TZKSegment& own, const TZKSegment& others);
    void RemoveFace(int index);
    FaceState ClassifyByRay(const TZKFace& face, const TZKObject3D& other, const class FaceTree& tree);

    std::deque<TZKVertex> vertices_;                 // where they live
    std::set<TZKVertex*, VertexOrder> vertexOrder_;  // the sorted list through which they are found
    std::vector<std::unique_ptr<TZKFace>> faces_;
    std::minstd_rand random_;  // jitters rays; seeded the same way each time, so results repeat
    SolidTrouble trouble_;
};

}  // namespace zk
