#include "arch/openings/style_preview.h"

#include <gmock/gmock.h>

#include <cmath>

#include "geometry/box.h"

namespace zk {
namespace {

using testing::SizeIs;

// The area of a face as the eye sees it, with its sign: positive when it turns anticlockwise.
double SeenArea(const std::vector<Point>& corners) {
    double twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

TEST(StylePreview, AWallShowsEachFaceItsTopAndItsEnds) {
    const auto faces = WallPreviewFaces({{0, 3}, {160, 5}});
    ASSERT_THAT(faces, SizeIs(2 + 1 + 2));
    EXPECT_EQ(faces[0].colour, 3);
    EXPECT_EQ(faces[1].colour, 5);
    for (const PreviewFace& face : faces) EXPECT_THAT(face.corners, SizeIs(4));
    EXPECT_THAT(WallPreviewFaces({{0, 3}}), SizeIs(1));
}

TEST(StylePreview, ADoorIsMadeOfFacesThatCoverWhatItsLinesOutline) {
    const TDoorStyleRec style;
    const auto faces = DoorPreviewFaces(style, 160);
    ASSERT_FALSE(faces.empty());
    double seen = 0;
    for (const PreviewFace& face : faces) {
        EXPECT_GE(face.corners.size(), 3u);
        seen += std::abs(SeenArea(face.corners));
    }
    EXPECT_GT(seen, 0);
    // Every face lies within what the lines of the sample reach.
    Box lines;
    for (const PreviewLine& line : DoorPreview(style, 160)) lines.Grow(Box::Around({line.line.from, line.line.to}));
    for (const PreviewFace& face : faces) {
        for (const Point p : face.corners) EXPECT_TRUE(lines.Inflated(1e-6).ContainsInPlan(p));
    }
}

}  // namespace
}  // namespace zk
