// Cutting a solid's faces along the surface of another.
#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/solids/face_tree.h"
#include "geometry/solids/solid.h"
#include "geometry/solids/tolerances.h"

namespace zk {
namespace {

// Cutting stops when a solid grows beyond this many faces for each one that it began with.
constexpr int MostPiecesPerFace = 1000;
constexpr int MostPiecesBeyond = 100000;

// Distances within the tolerance count as 0, so a corner that merely touches the plane is treated
// as lying on it.
int Side(double distance) {
    if (distance > SolidTolerance) return 1;
    if (distance < -SolidTolerance) return -1;
    return 0;
}

// The sides of the face's corners against the other face's plane.
std::array<int, 3> Signs(const TZKFace& face, const TZKFace& plane) {
    const double offset = vec_dot(plane.normal, plane.c1->position);
    return {Side(vec_dot(plane.normal, face.c1->position) - offset),
            Side(vec_dot(plane.normal, face.c2->position) - offset),
            Side(vec_dot(plane.normal, face.c3->position) - offset)};
}

// Three zeros are equal too, so coplanar faces are passed over along with those wholly on one
// side.
bool AllEqual(const std::array<int, 3>& signs) { return signs[0] == signs[1] && signs[1] == signs[2]; }

bool CloseInEveryCoordinate(Point a, Point b) {
    return std::abs(a.x - b.x) <= SolidTolerance && std::abs(a.y - b.y) <= SolidTolerance &&
           std::abs(a.z - b.z) <= SolidTolerance;
}

}  // namespace

// Works through a list that grows while it is read: pieces are appended to faces_ and the loop
// asks FaceCount() anew, so a piece is itself tested against the cutters when its turn comes. The
// other solid is only read, and its tree is built once for the whole pass.
void TZKObject3D::SplitByObject(SolidProgress& progress, int pass, const TZKObject3D& other) {
    const Box otherBounds = other.Bounds();
    if (!BoxesOverlap(Bounds(), otherBounds)) return;
    std::vector<const TZKFace*> otherFaces;
    otherFaces.reserve(other.faces_.size());
    for (const auto& face : other.faces_) otherFaces.push_back(face.get());
    const FaceTree tree(otherFaces);
    // The limit is fixed from the count before any cutting: 12 faces allow 12 * 1000 + 100000 =
    // 112000.
    const int mostFaces = FaceCount() * MostPiecesPerFace + MostPiecesBeyond;

    for (int index = 0; index < FaceCount(); ++index) {
        progress.Report(pass, static_cast<double>(index) / FaceCount());
        if (progress.Aborted()) return;
        if (FaceCount() > mostFaces) {
            trouble_.runaway = true;
            // The progress object is shared by all passes, so this ends the whole operation and
            // not just this pass.
            progress.Abort();
            return;
        }
        // faces_ holds pointers, so this one stays good while pieces are appended, but not once
        // RemoveFace has dropped the face.
        TZKFace* face = faces_[index].get();
        if (!BoxesOverlap(face->bounds, otherBounds)) continue;
        for (const int otherIndex : tree.Overlapping(face->bounds)) {
            const TZKFace& cutter = *otherFaces[otherIndex];
            const auto ownSigns = Signs(*face, cutter);
            if (AllEqual(ownSigns)) continue;
            const auto cutterSigns = Signs(cutter, *face);
            if (AllEqual(cutterSigns)) continue;
            const auto line = TZKLine::Between(*face, cutter);
            if (!line) continue;
            const TZKSegment own(*line, *face, ownSigns[0], ownSigns[1], ownSigns[2]);
            const TZKSegment others(*line, cutter, cutterSigns[0], cutterSigns[1], cutterSigns[2]);
            // Both faces can straddle each other's planes and still miss each other: their
            // stretches of the common line must overlap as well.
            if (!own.Whole() || !others.Whole() || !own.Overlaps(others)) continue;
            if (!CutFace(index, own, others)) continue;
            // A cut whose only piece of any size is the face itself leaves a copy of it at the end.
            if (!face->SameTriangle(*faces_.back())) {
                // The pieces replace the face. Its index now belongs to another face, so the loop
                // steps back to visit that one, and the remaining cutters are left to the pieces.
                RemoveFace(index);
                --index;
                break;
            }
            // This must be asked before the removal, which may destroy the face. If the last entry
            // is the face itself, no piece was added and the face goes; otherwise just the copy
            // goes and the same face meets the next cutter.
            const bool faceIsLast = faces_.back().get() == face;
            RemoveFace(FaceCount() - 1);
            if (faceIsLast) {
                --index;
                break;
            }
        }
    }
}

// Cuts the face along the stretch that its own segment shares with the other face's. The kinds of
// the two ends (corner, edge or interior) choose the pattern of pieces, each of which keeps the
// face's turning direction. Pieces are appended and the old face is left for the caller to remove.
// False means that no piece was added, though corners may have been marked as boundary.
bool TZKObject3D::CutFace(int index, const TZKSegment& own, const TZKSegment& others) {
    TZKFace& face = *faces_[index];
    Point startPosition = own.startPosition;
    double startDistance = own.startDistance;
    SegmentEnd startKind = own.startKind;
    // The cut is the later start and the earlier end: own 0 to 10 against others 4 to 15 gives 4
    // to 10. An end taken from the other segment falls within the own one, so it gets the middle's
    // kind.
    if (own.startDistance + SolidTolerance < others.startDistance) {
        startDistance = others.startDistance;
        startPosition = others.startPosition;
        startKind = own.middleKind;
    }
    Point endPosition = own.endPosition;
    double endDistance = own.endDistance;
    SegmentEnd endKind = own.endKind;
    if (!(own.endDistance - SolidTolerance <= others.endDistance)) {
        endDistance = others.endDistance;
        endPosition = others.endPosition;
        endKind = own.middleKind;
    }
    const SegmentEnd middleKind = own.middleKind;

    // A corner on the cut lies on the other solid's surface, which is worth recording even if no
    // cut follows.
    if (startKind == SegmentEnd::Vertex) own.startVertex->state = VertexState::Boundary;
    if (endKind == SegmentEnd::Vertex) own.endVertex->state = VertexState::Boundary;
    // A cut from corner to corner follows an existing edge or is a single point, so there is
    // nothing to divide.
    if (startKind == SegmentEnd::Vertex && endKind == SegmentEnd::Vertex) return false;

    TZKVertex* corners[] = {face.c1, face.c2, face.c3};
    const AppearanceIndex colour = face.c1->colour;
    const auto added = [&](Point at) -> TZKVertex& { return AddVertex(at, colour, VertexState::Boundary); };
    const auto place = [&](TZKVertex& a, TZKVertex& b, TZKVertex& c) { AddFace(a, b, c); };
    const auto cornerIndex = [&](const TZKVertex* vertex) {
        for (int i = 0; i < 3; ++i) {
            if (corners[i] == vertex) return i;
        }
        return -1;
    };
    const auto corner = [&](int i) -> TZKVertex& { return *corners[((i % 3) + 3) % 3]; };
    const bool sameDistance = std::abs(startDistance - endDistance) <= SolidTolerance;

    if (middleKind == SegmentEnd::Edge) {
        // The segment runs along the edge between the two corners that the face's own segment ends at.
        const int a = cornerIndex(own.startVertex);
        const int b = cornerIndex(own.endVertex);
        if (a < 0 || b < 0 || a == b) return false;
        // With a = 2 and b = 0 the edge starts at 2; with a = 0 and b = 2 the test fails and it
        // again starts at 2, so the pieces turn the same way whichever way the line runs.
        const int first = (b == (a + 1) % 3) ? a : b;  // the edge runs from `first` to the next corner
        TZKVertex& from = corner(first);
        TZKVertex& to = corner(first + 1);
        TZKVertex& opposite = corner(first + 2);
        // One new point is enough here, since the other end is a corner or falls on the same spot.
        if (startKind == SegmentEnd::Vertex || endKind == SegmentEnd::Vertex || sameDistance) {
            const Point at = (startKind == SegmentEnd::Vertex || sameDistance) ? endPosition : startPosition;
            TZKVertex& n = added(at);
            place(from, n, opposite);
            place(n, to, opposite);
            return true;
        }
        // The line may run against the edge, so the new points are ordered by their distance from
        // its first corner; swapped, the middle piece would be turned over.
        const bool startFirst = vec_len(startPosition - from.position) <= vec_len(endPosition - from.position);
        TZKVertex& n1 = added(startFirst ? startPosition : endPosition);
        TZKVertex& n2 = added(startFirst ? endPosition : startPosition);
        place(from, n1, opposite);
        place(n1, n2, opposite);
        place(n2, to, opposite);
        return true;
    }

    const auto isKinds = [&](SegmentEnd a, SegmentEnd b) {
        return (startKind == a && endKind == b) || (startKind == b && endKind == a);
    };
    if (isKinds(SegmentEnd::Vertex, SegmentEnd::Edge)) {
        const bool vertexAtStart = startKind == SegmentEnd::Vertex;
        const int k = cornerIndex(vertexAtStart ? own.startVertex : own.endVertex);
        if (k < 0) return false;
        TZKVertex& n = added(vertexAtStart ? endPosition : startPosition);
        // The new point lies on the edge facing corner k, so joining the two halves the face.
        place(corner(k + 1), n, corner(k));
        place(n, corner(k + 2), corner(k));
        return true;
    }
    if (isKinds(SegmentEnd::Vertex, SegmentEnd::Face)) {
        const bool vertexAtStart = startKind == SegmentEnd::Vertex;
        const int w = cornerIndex(vertexAtStart ? own.startVertex : own.endVertex);
        if (w < 0) return false;
        TZKVertex& n = added(vertexAtStart ? endPosition : startPosition);
        place(corner(w), corner(w + 1), n);
        place(corner(w + 1), corner(w + 2), n);
        place(corner(w + 2), corner(w), n);
        return true;
    }
    if (isKinds(SegmentEnd::Edge, SegmentEnd::Edge)) {
        const int u = cornerIndex(own.startVertex);
        const int v = cornerIndex(own.endVertex);
        if (u < 0 || v < 0 || u == v) return false;
        // P lies on the edge a-b and Q on the edge b-c that follows it.
        const bool startLeads = v == (u + 1) % 3;
        // For an end on an edge, the segment's vertex is the corner where that edge begins. With u
        // = 2 and v = 0, a is 2: P lies on edge 2-0 and Q on 0-1. Corner 0 is cut off as one
        // triangle, and the four-sided rest is split from corner 2.
        const int a = startLeads ? u : v;
        TZKVertex& p = added(startLeads ? startPosition : endPosition);
        TZKVertex& q = added(startLeads ? endPosition : startPosition);
        place(corner(a), p, q);
        place(corner(a), q, corner(a + 2));
        place(p, corner(a + 1), q);
        return true;
    }
    if (isKinds(SegmentEnd::Edge, SegmentEnd::Face)) {
        const bool edgeAtStart = startKind == SegmentEnd::Edge;
        const int e = cornerIndex(edgeAtStart ? own.startVertex : own.endVertex);
        if (e < 0) return false;
        TZKVertex& n1 = added(edgeAtStart ? startPosition : endPosition);
        TZKVertex& n2 = added(edgeAtStart ? endPosition : startPosition);
        // All four pieces meet at the inner point n2; the edge that holds n1 gives two of them and
        // the other edges one each.
        place(corner(e), n1, n2);
        place(n1, corner(e + 1), n2);
        place(corner(e + 1), corner(e + 2), n2);
        place(corner(e + 2), corner(e), n2);
        return true;
    }
    if (isKinds(SegmentEnd::Face, SegmentEnd::Face)) {
        if (CloseInEveryCoordinate(startPosition, endPosition)) {
            TZKVertex& n = added(endPosition);
            place(corner(0), corner(1), n);
            place(corner(1), corner(2), n);
            place(corner(2), corner(0), n);
            return true;
        }
        // The corner towards which the cut points most directly.
        const Point along = startPosition - endPosition;
        double lined[3];
        for (int i = 0; i < 3; ++i) {
            const Point to = endPosition - corners[i]->position;
            // The length of the cut is not divided out because it scales all three values alike. A
            // corner at the end point itself has no direction and counts as 0.
            const double length = vec_len(to);
            lined[i] = length > 0 ? std::abs(vec_dot(along, to / length)) : 0;
        }
        // The comparisons are strict, so a tie for the largest value falls to corner 2.
        int l = 2;
        if (lined[0] > lined[1] && lined[0] > lined[2]) {
            l = 0;
        } else if (lined[1] > lined[2] && lined[1] > lined[0]) {
            l = 1;
        }
        TZKVertex& lv = corner(l);
        TZKVertex& av = corner(l + 1);
        TZKVertex& bv = corner(l + 2);
        // n1 must be the point farther from the chosen corner: it joins the opposite edge, while
        // n2 joins the corner. Exchanged, the five pieces would overlap.
        const bool endFarther = vec_len(endPosition - lv.position) >= vec_len(startPosition - lv.position);
        TZKVertex& n1 = added(endFarther ? endPosition : startPosition);
        TZKVertex& n2 = added(endFarther ? startPosition : endPosition);
        place(av, bv, n1);
        place(av, n1, n2);
        place(bv, n2, n1);
        place(av, n2, lv);
        place(bv, lv, n2);
        return true;
    }
    return false;
}

}  // namespace zk
