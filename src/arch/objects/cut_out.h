// The cut-out: an opening without a style, a gap through the whole height of a wall.
#pragma once

#include "arch/openings/opening.h"

namespace zk {

class TZKCutOut final : public TZKArchOpening {
public:
    explicit TZKCutOut(const ObjectOrigin& origin);

    void SetHeight(double height) { height_.value = height; }
    double GetHeight() override { return height_.value; }
    bool HasFixedWidth() override { return false; }
    double GetFixedWidth() override { return 0; }

    // Both ends on the first face and the start on the second.
    std::array<Point, 3> FrameCorners(const WallLines& lines) const override;

private:
    // A rectangle across the wall with both its diagonals, from the bottom up to the top.
    void BuildGeometry() override;
    double PlacementHeight() override { return 0; }

    TStreamableRecordObject<double> height_;
};

}  // namespace zk
