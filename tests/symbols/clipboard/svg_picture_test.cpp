/*
 * Feeds small SVG texts to ReadSvg and checks the shapes that come back. The reader answers with
 * no picture for input that is not SVG, but with a picture lacking shapes when the SVG is sound
 * and its path is not.
 */
#include <gmock/gmock.h>

#include "symbols/clipboard/svg_reader.h"

namespace zk {
namespace {

using testing::SizeIs;

TEST(SvgReader, ReadsFiguresPathsCirclesAndTextsWithTheirTransforms) {
    const std::optional<Picture> picture = ReadSvg(R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="0 0 1000 500">
  <g transform="translate(10,20)" stroke="#ff0000" fill="none">
    <line x1="0" y1="0" x2="100" y2="0"/>
    <polygon points="0,0 50,0 50,50" fill="blue"/>
    <path d="M 0 0 L 10 0 l 0 10 Z M 100 100 C 110 100 120 110 120 120"/>
  </g>
  <circle cx="5" cy="5" r="5" stroke="black"/>
  <ellipse cx="5" cy="5" rx="5" ry="2" stroke="black"/>
  <text x="1" y="2" font-size="20" style="font-weight:bold">Plan  <tspan>A</tspan></text>
</svg>)svg");
    ASSERT_TRUE(picture);
    // 100 mm is 3.937 inches, at 32 units an inch 125.98 units, spread over a viewBox 1000 wide:
    // about 0.126 for each picture unit.
    EXPECT_DOUBLE_EQ(picture->unitsPerPictureUnit, 100 / 25.4 * 32 / 1000);
    const std::vector<PictureShape>& shapes = picture->shapes;
    // Six elements give seven shapes, because the second M in the path starts a shape of its own.
    ASSERT_THAT(shapes, SizeIs(7));
    EXPECT_EQ(shapes[0].kind, PictureShapeKind::Lines);
    EXPECT_EQ(shapes[0].points[0], (Point{10, 20, 0}));
    EXPECT_EQ(shapes[0].pen, (PictureColour{255, 0, 0}));
    EXPECT_TRUE(shapes[1].closed);
    // The polygon's own fill overrides the "none" inherited from its group.
    EXPECT_EQ(shapes[1].fill, (PictureColour{0, 0, 255}));
    EXPECT_EQ(shapes[2].kind, PictureShapeKind::Polyline);
    EXPECT_TRUE(shapes[2].closed);
    // Z sets the closed flag and does not repeat the starting point.
    EXPECT_THAT(shapes[2].points, SizeIs(3));
    EXPECT_EQ(shapes[3].kind, PictureShapeKind::Curve);
    EXPECT_THAT(shapes[3].points, SizeIs(4));
    EXPECT_EQ(shapes[4].kind, PictureShapeKind::Circle);
    EXPECT_EQ(shapes[5].kind, PictureShapeKind::Ellipse);
    EXPECT_EQ(shapes[6].text, "Plan A");
    EXPECT_TRUE(shapes[6].bold);
    // The text height is 0.7 of the font size: 20 gives 14.
    EXPECT_DOUBLE_EQ(shapes[6].height, 14);
}

TEST(SvgReader, RefusesWhatIsNoSvgAndSurvivesBrokenPaths) {
    EXPECT_FALSE(ReadSvg("<html></html>"));
    EXPECT_FALSE(ReadSvg("not xml at all"));
    const std::optional<Picture> picture =
        ReadSvg(R"(<svg xmlns="http://www.w3.org/2000/svg"><path stroke="black" d="M 0 0 L 5 C 1 2"/></svg>)");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->anyRecord);
}

TEST(SvgReader, EndsAPathAtNumbersThatFollowItsClose) {
    const std::optional<Picture> picture = ReadSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg"><path stroke="black" d="M 0 0 L 10 0 L 10 10 Z 5 5 L 0 9"/></svg>)");
    ASSERT_TRUE(picture);
    ASSERT_THAT(picture->shapes, SizeIs(1));
    EXPECT_TRUE(picture->shapes[0].closed);
    // The numbers after Z have no command, so reading stops there and keeps the three corners
    // already closed.
    EXPECT_THAT(picture->shapes[0].points, SizeIs(3));
}

}  // namespace
}  // namespace zk
