/*
 * Pins the palette of colour indices in both directions, from an index to its colour and from a
 * colour to its nearest index.
 */
#include "fileio/dxf/aci_colours.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

// Worked out by hand from the hue, shade and saturation of each index.
TEST(AciColours, GeneratesTheNamedHuedAndGreyIndices) {
    // Fractions are cut off, not rounded: the green of index 20 is a quarter of 255, which is
    // 63.75, and 63 is expected.
    const struct {
        int index;
        Rgb colour;
    } cases[] = {
        {1, {255, 0, 0}},     {5, {0, 0, 255}},      {7, {255, 255, 255}}, {8, {128, 128, 128}},
        {10, {255, 0, 0}},    {11, {255, 127, 127}}, {12, {165, 0, 0}},    {13, {165, 82, 82}},
        {20, {255, 63, 0}},   {21, {255, 159, 127}}, {22, {165, 41, 0}},   {23, {165, 103, 82}},
        {140, {0, 191, 255}}, {218, {38, 0, 38}},    {249, {38, 19, 23}},  {255, {255, 255, 255}},
    };
    for (const auto& c : cases) EXPECT_EQ(AciColour(c.index), c.colour) << c.index;
    EXPECT_EQ(AciColour(0), AciColour(7));
    EXPECT_EQ(AciColour(300), AciColour(7));
}

TEST(AciColours, FindsTheNearestIndexAndTheLowestOfEqualOnes) {
    EXPECT_EQ(NearestAci({255, 0, 0}), 1);  // 10 is the same red
    EXPECT_EQ(NearestAci({250, 5, 3}), 1);
    EXPECT_EQ(NearestAci({0, 0, 250}), 5);
    EXPECT_EQ(NearestAci({165, 82, 82}), 13);
    EXPECT_EQ(NearestAci({255, 255, 255}), 7);
    // Colours are compared rather than indices, as a colour that occurs twice comes back as its
    // lowest index: 10 returns 1.
    for (int index = 1; index <= AciCount; ++index)
        EXPECT_EQ(AciColour(NearestAci(AciColour(index))), AciColour(index));
}

}  // namespace
}  // namespace zk
