/*
 * Checks that a drawing's lights and the switch for their markers are stored with it. Each set of
 * lights is written whole and read back whole, so the tests compare complete values after undo,
 * redo and reopening. Values out of range are corrected on the way in, not refused.
 */
#include "kernel/model/lights/drawing_lights.h"

#include <cmath>
#include <limits>

#include "kernel/journal/journal.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using DrawingLightsTest = DrawingTest;

// The lamps differ in kind, position, colour and switch, so that a mixed-up or lost field shows in
// the comparison.
const DrawingLights Studio{
    .ambient = 0.3,
    .lights = {{.kind = LightKind::Distant, .position = {-1000, 200, 500}, .colour = {255, 0, 0}, .intensity = 0.75},
               {.kind = LightKind::Point, .position = {96, 96, 2400}, .colour = {250, 240, 200}, .on = false}},
};

TEST_F(DrawingLightsTest, AreKeptThroughUndoRedoAndReopening) {
    EXPECT_EQ(GetDrawingLights(drawing), DrawingLights{});
    // Stop points around each change let one Undo or Redo cover exactly one set of lights.
    drawing->Journal().PlaceStopPoint();
    ASSERT_TRUE(SetDrawingLights(drawing, Studio));
    drawing->Journal().PlaceStopPoint();
    DrawingLights dimmer = Studio;
    dimmer.ambient = 0.1;
    dimmer.lights.pop_back();
    ASSERT_TRUE(SetDrawingLights(drawing, dimmer));
    drawing->Journal().PlaceStopPoint();

    drawing->Journal().Undo();
    EXPECT_EQ(GetDrawingLights(drawing), Studio);
    drawing->Journal().Undo();
    EXPECT_EQ(GetDrawingLights(drawing), DrawingLights{});
    drawing->Journal().Redo();
    drawing->Journal().Redo();
    EXPECT_EQ(GetDrawingLights(drawing), dimmer);

    Reopen();
    EXPECT_EQ(GetDrawingLights(drawing), dimmer);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(DrawingLightsTest, KeepEightLampsAndBringValuesWithinRange) {
    DrawingLights many;
    many.ambient = 7;
    // Ten lamps are given and the first eight stay. Ambient 7 is lowered to 1, intensity -2 is
    // raised to 0, and a coordinate that is not a number becomes 0 while its neighbours are kept.
    for (int i = 0; i < 10; ++i) many.lights.push_back({.position = {double(i), 0, 1}, .intensity = -2});
    many.lights[0].position.x = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(SetDrawingLights(drawing, many));
    const DrawingLights stored = GetDrawingLights(drawing);
    EXPECT_EQ(stored.ambient, 1);
    // Asserted, because the lines below index up to lamp 7.
    ASSERT_EQ(stored.lights.size(), MaxDrawingLights);
    EXPECT_EQ(stored.lights[0].position, (Point{0, 0, 1}));
    EXPECT_EQ(stored.lights[7].position, (Point{7, 0, 1}));
    EXPECT_EQ(stored.lights[7].intensity, 0);
}

TEST_F(DrawingLightsTest, MarkersFollowTheDrawingsSwitch) {
    EXPECT_FALSE(LightMarkersShown(drawing));
    ASSERT_TRUE(ShowLightMarkers(drawing, true));
    EXPECT_TRUE(LightMarkersShown(drawing));
    ASSERT_TRUE(ShowLightMarkers(drawing, false));
    EXPECT_FALSE(LightMarkersShown(drawing));
}

}  // namespace
}  // namespace zk::test
