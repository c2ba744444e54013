// A run of wall objects drawn point by point: each segment becomes a wall entity of its own.
#pragma once

#include <memory>
#include <optional>

#include "arch/walls/wall.h"

namespace zk {

// Which way the run's first segment extends.
struct WallSide {
    bool left = false;  // the side point lay to the left of the segment
    bool flip = false;
};

// The join, cap and corner toggles, as they were when a point was given.
TWallPointDataObject CurrentWallToggles(Drawing& drawing);

// For a wall whose style puts the given justification on its reference line.
WallSide SideOfWall(Point from, Point to, Point side, WallJustification justification);

class WallRun {
public:
    explicit WallRun(Drawing& drawing);

    // The justification of the current wall style, for the question of the side.
    WallJustification StyleJustification();
    // The side of the first segment changes nothing: the wall lies on its centre line and looks the same both ways.
    bool SideIsMoot();

    // Adds the first segment. False when its wall could not be stored.
    bool Begin(Point from, const TWallPointDataObject& atFrom, Point to, const TWallPointDataObject& atTo,
               const WallSide& side);
    // The next segment, from where the last one ended. Nothing is added for a point that would make no segment.
    bool Continue(Point to, const TWallPointDataObject& atTo);

    // After the last segment was undone, the run goes on from the end of the one before it.
    void GoBackTo(Point point) { live_->Points().SetPoint(live_->Points().Count() - 1, point); }

    bool HasStarted() const { return live_->Points().Count() > 0; }
    Point LastPoint() const { return live_->Points().GetPoint(live_->Points().Count() - 1); }
    // Bound to the live wall, which holds the last point only: for a drag.
    const TEntityRec& Record();

private:
    void Refresh();
    bool Commit();

    Drawing& drawing_;
    std::unique_ptr<TZKWalls> live_;
    TEntityRec record_;
    WallSide side_;
    WallJustification justification_ = WallJustification::Centre;
};

}  // namespace zk
