/*
 * Keeps the records of a tile in flat arrays, where a face refers to its source, corners and holes
 * by index. AddMeasuredFace prepares a ring and hands it on to AddFace, which copies outline and
 * holes into one shared array of corners. Those indexes hold until Clear, which empties the arrays
 * together.
 */
#include "display/hidden/hide_store.h"

#include <cmath>

namespace zk {

bool HideStore::AddSource(const HideSource& source) {
    if (!HasRoom()) return false;
    sources_.push_back(source);
    return true;
}

bool HideStore::AddFace(int source, const zk::Outline& outline, std::span<const zk::Outline> holes, bool convex,
                        int facing, const HidePlane& plane) {
    // Tested before anything is written, so a refusal leaves no stray corners behind.
    if (!HasRoom()) return false;
    HideFace face{.source = source,
                  .first = static_cast<std::uint32_t>(corners_.size()),
                  .count = static_cast<std::uint32_t>(outline.size()),
                  .firstHole = static_cast<std::uint32_t>(holes_.size()),
                  .holeCount = static_cast<std::uint32_t>(holes.size()),
                  .convex = convex && holes.empty(),
                  .facing = facing,
                  .plane = plane};
    for (const OutlineVertex& vertex : outline) {
        corners_.push_back(vertex);
        face.box.Grow(vertex.point);
    }
    // The holes do not widen the box, which comes from the outline alone.
    for (const zk::Outline& hole : holes) {
        holes_.push_back({static_cast<std::uint32_t>(corners_.size()), static_cast<std::uint32_t>(hole.size())});
        corners_.insert(corners_.end(), hole.begin(), hole.end());
    }
    faces_.push_back(face);
    return true;
}

bool HideStore::AddMeasuredFace(int source, zk::Outline ring, std::span<const zk::Outline> holes, double tolerance) {
    const FaceShapeResult shape = FaceShape(ring, tolerance);
    if (shape.orientation < 0) ReverseRing(ring);
    const HidePlane plane = NewellPlane(ring);
    // A face with facing 0 is stored all the same, so its edges can still be drawn.
    const int facing = std::abs(plane.c) >= tolerance && shape.orientation != 0 ? 1 : 0;
    RotateFaceStart(ring);
    return AddFace(source, ring, holes, shape.convex, facing, plane);
}

bool HideStore::AddLine(const HideLine& line) {
    if (!HasRoom()) return false;
    lines_.push_back(line);
    return true;
}

void HideStore::Clear() {
    sources_.clear();
    faces_.clear();
    lines_.clear();
    corners_.clear();
    holes_.clear();
}

}  // namespace zk
