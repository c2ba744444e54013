// What the hidden-line removal works on: the faces and lines of one tile, in the coordinates of the view, where x and
// y are as the window shows them and z grows towards the eye. In a perspective z is the reciprocal of the distance,
// so that what is flat in the model stays flat here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/hidden/hide_faces.h"
#include "kernel/records/address.h"
#include "kernel/records/style.h"

namespace zk {

// The entity that faces and lines come from, and the style in which their lines are drawn.
struct HideSource {
    lgl_addr entity;
    TEntityStyleRec style;
};

struct HideFace {
    int source = 0;
    std::uint32_t first = 0;  // the outline is `count` corners from here in the store's corners
    std::uint32_t count = 0;
    std::uint32_t firstHole = 0;  // and its holes are rings from here in the store's holes
    std::uint32_t holeCount = 0;
    bool convex = true;
    int facing = 1;  // 0 for a face that is seen edge-on, which hides nothing
    Box box;
    HidePlane plane;
};

struct HideLine {
    int source = 0;
    Point from;
    Point to;
};

struct HideRing {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// Enough for several million faces. A store that is full refuses what comes after.
inline constexpr std::size_t DefaultHideCapacity = 4'000'000;

class HideStore {
public:
    explicit HideStore(std::size_t capacity = DefaultHideCapacity) : capacity_(capacity) {}

    // Each answers false, and keeps nothing, when the store is full.
    [[nodiscard]] bool AddSource(const HideSource& source);
    [[nodiscard]] bool AddFace(int source, const Outline& outline, std::span<const Outline> holes, bool convex,
                               int facing, const HidePlane& plane);
    [[nodiscard]] bool AddLine(const HideLine& line);

    // Measures a face and turns it anticlockwise first. Facing is 0 where its area or its normal's z is below the
    // tolerance.
    [[nodiscard]] bool AddMeasuredFace(int source, zk::Outline ring, std::span<const zk::Outline> holes,
                                       double tolerance);

    void Clear();

    int SourceCount() const { return static_cast<int>(sources_.size()); }
    const HideSource& Source(int index) const { return sources_[index]; }
    void DropLastSource() { sources_.pop_back(); }

    std::span<const HideFace> Faces() const { return faces_; }
    std::span<const HideLine> Lines() const { return lines_; }
    std::span<const OutlineVertex> Outline(const HideFace& face) const {
        return {corners_.data() + face.first, face.count};
    }
    std::span<const HideRing> Holes(const HideFace& face) const {
        return {holes_.data() + face.firstHole, face.holeCount};
    }
    std::span<const OutlineVertex> Ring(const HideRing& ring) const {
        return {corners_.data() + ring.first, ring.count};
    }

    // Faces, lines and sources: what counts against the capacity.
    std::size_t Records() const { return faces_.size() + lines_.size() + sources_.size(); }

private:
    bool HasRoom() const { return Records() < capacity_; }

    std::size_t capacity_;
    std::vector<HideSource> sources_;
    std::vector<HideFace> faces_;
    std::vector<HideLine> lines_;
    std::vector<OutlineVertex> corners_;
    std::vector<HideRing> holes_;
};

}  // namespace zk
