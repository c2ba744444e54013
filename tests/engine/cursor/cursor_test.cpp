/*
 * Checks how a cursor position is snapped, and what feedback is then painted for it. The pure
 * snapping functions are tested on plain offsets. The fixture runs a command that asks for a
 * point, moves the cursor and counts painted pixels in one row of the frame. A last test covers
 * the text shown in place of coordinates.
 */
#include "engine/cursor/cursor.h"

#include "base/settings/preferences.h"
#include "display/screen.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/feedback.h"
#include "engine/cursor/rubber_band.h"
#include "engine/cursor/snapping.h"
#include "engine/prompts/ask_point.h"
#include "engine/status/coordinates.h"
#include "engine/support/command_test.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

TEST(Snapping, PullsOntoTheNearestDirection) {
    // Snapping projects the offset onto the direction: (10, 9) on 45 degrees gives (9.5, 9.5), a
    // length of about 13.4. With a spacing of 2 that length is rounded to 14.
    const std::tuple<Point, AngleSnap, Point> cases[] = {
        {{10, 3}, {}, {10, 0}},
        {{3, -10}, {}, {0, -10}},
        {{10, 9}, {.divisions = 8}, {9.5, 9.5}},
        {{10, 9}, {.divisions = 8, .spacing = 2}, sincos(14, Pi / 4)},
        {{10, -3}, {.start = HalfPi, .divisions = 2}, {0, -3}},
    };
    for (const auto& [offset, snap, wanted] : cases) {
        EXPECT_TRUE(samepnt2(SnapToAngle(offset, snap), wanted, 1e-9)) << offset.x << ", " << offset.y;
    }
    // The side that is too long for the ratio is shortened and keeps its sign: for (-10, 2) the
    // width becomes 2 * 2 = 4, for (10, -8) the height becomes 10 / 2 = 5.
    EXPECT_EQ(LockRatio({-10, 2}, 2), (Point{-4, 2}));
    EXPECT_EQ(LockRatio({10, -8}, 2), (Point{10, -5}));
}

class CursorTest : public CommandTest {
protected:
    CursorTest() { Vars().style.colour = RGBtoZDRKRGB({255, 0, 0}); }

    void AskWith(std::function<void()> setUp) {
        // The setup runs inside the command, before it asks for the point.
        Run([setUp] { return setUp(), AskPoint({}, {}, {}); });
    }

    // How many pixels of a row of the frame, from x = 100 up to 300, are not blank.
    int InkInRow(int y) {
        PaintFeedback(drawing);
        const Image& frame = ScreenOf(drawing).Frame();
        int count = 0;
        // Frame rows count downwards while y counts upwards, hence the flip. Pixel (0, 0) serves
        // as the blank colour, so no feedback may cover that corner.
        for (int x = 100; x < 300; ++x) count += frame.At(x, frame.Height() - 1 - y) != frame.At(0, 0);
        return count;
    }
};

TEST_F(CursorTest, SnapsToTheGridAndToOrthoOnlyInsideTheWindow) {
    TLayerRec layer = CurrentLayerRec();
    layer.grid.snapOn = true;
    layer.grid.snapSpacing = {10, 20};
    layer.gridOrigin = {1, 0};
    lyr_put(layer);
    AskWith([] { SetRubberLine({0, 100}); });

    EXPECT_TRUE(MoveCursor(drawing, {203, 128}));
    // The grid starts at x = 1, so 203 goes to 1 + 20 * 10 = 201, and 128 goes to 6 * 20 = 120.
    // Ortho then pulls y to the 100 of the rubber line's start.
    EXPECT_EQ(Cursor().raw, (Point{201, 120}));
    EXPECT_EQ(Cursor().point, (Point{201, 100}));
    // Lands on the same grid point, so nothing has changed.
    EXPECT_FALSE(MoveCursor(drawing, {204, 127}));

    Move({2003, 128});
    EXPECT_EQ(Cursor().point, (Point{2003, 128}));
}

TEST_F(CursorTest, TheRubberLineFollowsWithoutLeavingATrail) {
    AskWith([] { SetRubberLine({50, 200}); });
    Move({400, 230});
    EXPECT_EQ(InkInRow(200), 200);
    // Ortho now makes the line vertical at x = 50, outside the counted columns; any ink left would
    // be the old line's.
    Move({55, 600});
    EXPECT_EQ(InkInRow(200), 0);
}

TEST_F(CursorTest, ASelectionBoxDraggedLeftwardsIsDashed) {
    const Override automatic(Prefs().automaticCrossingSelection, true);
    for (const auto& [anchorX, cursorX] : {std::pair{50.0, 400.0}, {400.0, 50.0}}) {
        AskWith([x = anchorX] {
            Rubber().anchor = {x, 200};
            SetDrag<SelectionBoxDrag>(SelectionBoxDrag::Sides::AlongScreen);
        });
        Move({cursorX, 300});
        EXPECT_GT(InkInRow(200), 20);
        // A solid edge fills all 200 counted pixels, a dashed one fewer.
        EXPECT_EQ(InkInRow(200) < 200, cursorX < anchorX);
    }
}

TEST(Coordinates, JoinedTextStaysOnOneLine) {
    const TestDrawing drawing;
    drawing->Get<HintStyle>().joinLines = true;
    ShowCoordText("Wall:\r\n   brick\r\nouter");
    // The break after the colon becomes spaces, the other one a comma.
    EXPECT_EQ(ShownCoordinates().Get().text, "Wall:  brick,outer");
}

}  // namespace
}  // namespace zk::test
