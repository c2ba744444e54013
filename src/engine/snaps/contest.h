// The second stage of an object snap: every candidate offers its points, and the one nearest to the cursor wins.
#pragma once

#include <span>
#include <vector>

#include "engine/snaps/search.h"

namespace zk {

// What a point is to its entity. The point walk's part codes are these too.
enum class SnapMode {
    OffsetFromIntersection = -6,
    OffsetFromMiddle = -2,
    OffsetFromEnd = -1,
    Nearest = 0,
    End = 1,
    Middle = 2,
    Centre = 3,
    Quadrant = 5,
    Intersection = 6,
    Perpendicular = 8,
    Tangent = 9,
    Division = 11,  // plus the number of divisions to the nearer end
};

class SnapContest {
public:
    SnapContest(const SnapSearch& search, std::span<const SnapCandidate> candidates);

    std::optional<SnapPoint> Run();

    // A point of the present candidate: in the drawing, or in the view where it has no one place in the drawing.
    void OfferSnapPoint(Point inDrawing, SnapMode mode);
    void OfferViewSnapPoint(Point inView, SnapMode mode);

    const SnapSearch& search;
    const std::span<const SnapCandidate> candidates;
    // Those whose crossings are offered: all, but in a crowd only the nearest to the cursor, for each pair of them
    // is tried and a dense mesh would have the snap run for minutes.
    const std::vector<const SnapCandidate*> crossed;

private:
    struct Winner {
        Point point;
        SnapMode mode;
        double squaredDistance;
        const SnapCandidate* candidate;
    };

    void Offer(Point inView, Point answer, SnapMode mode);

    const SnapCandidate* present_ = nullptr;
    std::optional<Winner> best_;
};

// Worked out exactly, for a figure seen in plan.
void OfferPlanPoints(SnapContest& contest, const SnapCandidate& figure);

// Taken from how any entity is drawn and walked, in any view.
void OfferDrawnPoints(SnapContest& contest, const SnapCandidate& candidate);

// Where perpendiculars and tangents start.
Point SnapAnchor(const SnapSearch& search);

}  // namespace zk
