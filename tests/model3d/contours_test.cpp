/*
 * Tests contour lines from the small calculations up to the whole command. The colour of a level
 * and the place of its label are computed without a drawing; the other tests start the command,
 * type or switch its settings, and mostly select markers or a triangle and read what was added.
 * Selecting comes last because it draws the contours at once with the settings then in force. The
 * command goes on afterwards, so a test can select again without starting anew.
 */
#include <gmock/gmock.h>

#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "model3d/register.h"
#include "model3d/terrain/contour_run.h"
#include "model3d/terrain/contour_settings.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(ContourColours, HighlightTheIntervalOrColourTheBands) {
    TContourSettings hilite;
    hilite.base = 0;
    hilite.increment = 1;
    hilite.doHilite = true;
    hilite.hiliteInterval = 5;
    hilite.hiliteColour = 15;
    // With levels 1 apart the highlight falls on every fifth one from the base, below it too; a
    // level in between gets no colour.
    for (const double height : {5.0, 10.0, -5.0}) EXPECT_EQ(ContourColour(height, hilite), 15) << height;
    EXPECT_EQ(ContourColour(4, hilite), std::nullopt);

    TContourSettings bands;
    bands.increment = 1;
    bands.doColourSlice = true;
    bands.sliceSize = 10;
    bands.numSliceColours = 3;
    for (int i = 0; i < MostBandColours; ++i) bands.sliceColours[i] = static_cast<std::uint8_t>(i + 1);
    // The band is the height divided by 10 and rounded down, and the three colours repeat: 35 is
    // band 3 and takes colour 1 again. At -5 the band is -1, which wraps round to the last colour;
    // rounding towards zero would give band 0 and colour 1.
    EXPECT_EQ(ContourColour(5, bands), 1);
    EXPECT_EQ(ContourColour(15, bands), 2);
    EXPECT_EQ(ContourColour(25, bands), 3);
    EXPECT_EQ(ContourColour(35, bands), 1);
    EXPECT_EQ(ContourColour(-5, bands), 3);  // the band below the base counts upwards
}

TEST(ContourLabels, GoToTheEndOrTheExtremePointThatTheModeNames) {
    const std::vector<Point> open{{10, 0}, {5, 3}, {0, 5}};
    const std::vector<Point> ring{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The second point is a neighbour of the first: the one further in at an open end, the next
    // corner round on a ring. The ring has two corners at each extreme, and the one earlier in the
    // list is expected, as (10, 10) is before (0, 10) in mode 4.
    const struct {
        const std::vector<Point>& contour;
        int mode;
        Point at, toward;
    } cases[] = {
        {open, 0, {0, 5}, {5, 3}},  {open, 1, {10, 0}, {5, 3}},   {open, 2, {0, 5}, {5, 3}},
        {open, 3, {10, 0}, {5, 3}}, {ring, 4, {10, 10}, {0, 10}}, {ring, 5, {0, 0}, {10, 0}},
        {ring, 6, {0, 0}, {10, 0}}, {ring, 7, {10, 0}, {10, 10}},
    };
    for (const auto& c : cases) {
        const auto [at, toward] = ContourLabelPlace(c.contour, c.mode);
        EXPECT_EQ(at, c.at) << c.mode;
        EXPECT_EQ(toward, c.toward) << c.mode;
    }
}

class Contours : public CommandTest {
protected:
    Contours() {
        RegisterModel3d();
        Vars().selection.allLayers = true;
        // Typed heights are then inches of 32 units: 0.25 stands for 8 units and 24 for 768.
        Vars().units.distance.unitSystem = UnitSystem::DecimalInches;
    }

    void Marker(Point at) {
        TEntityRec marker = InitEntity(EntityKind::Marker);
        marker.marker.position = at;
        ASSERT_TRUE(ent_add(marker));
    }

    void Begin() {
        Run([] { return AskPoint(Menu().On(Key::F1, [] { return Next::Start(StateId::Contours); }), {}, {}); });
        Press(Key::F1);
    }

    void SelectAll() {
        Press(Key::F3);
        Pick({5, 5});
        Pick({1000, 700});
    }

    // Keeps the drawing order, which the tests rely on to find the lowest level first.
    std::vector<TEntityRec> Polylines() const {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : AllEntities()) {
            if (ent.kind == EntityKind::Polyline) found.push_back(ent);
        }
        return found;
    }
};

TEST_F(Contours, RingAHillOfMarkersAtEveryLevel) {
    for (const Point p : {Point{100, 100, 0}, Point{500, 100, 0}, Point{500, 500, 0}, Point{100, 500, 0}}) Marker(p);
    Marker({300, 300, 40});
    Begin();
    Press(Key::F8);
    Enter("0");
    Press(Key::F9);
    Enter("0.25");  // inches: 8 units
    SelectAll();
    // 8 units between levels, 40 high: the foot of the hill lies on level 0, levels 8 to 32 ring the top, and the top
    // only touches 40.
    const auto rings = Polylines();
    ASSERT_THAT(rings, SizeIs(5));
    for (const TEntityRec& ring : rings) {
        EXPECT_TRUE(ring.polyline.closed);
        // Above the foot, a level cuts the four edges that run down from the top marker, once
        // each.
        EXPECT_EQ(Vertices(ring).Count(), 4);
    }
    EXPECT_EQ(rings[0].polyline.baseZ, 0);
    EXPECT_EQ(rings[4].polyline.baseZ, 32);
}

TEST_F(Contours, AreOneStepToUndoAndRefusedByALockedLayer) {
    for (const Point p : {Point{100, 100, 0}, Point{500, 100, 0}, Point{300, 500, 40}}) Marker(p);
    Begin();
    Press(Key::F9);
    Enter("0.25");
    SelectAll();
    EXPECT_THAT(Polylines(), SizeIs(testing::Gt(2)));
    // One undo takes back the whole run, however many levels it drew.
    GetUndoBuf().Undo();
    EXPECT_THAT(Polylines(), SizeIs(0));

    TLayerRec layer = CurrentLayerRec();
    layer.lock = LayerLock::Locked;
    lyr_put(layer);
    SelectAll();
    EXPECT_THAT(Polylines(), SizeIs(0));
    EXPECT_EQ(GetErrLineText(), "That layer is locked. Nothing was changed.");
}

TEST_F(Contours, KeepTheirSettingsInTheDrawingAndRefuseASmallIncrement) {
    Begin();
    Press(Key::F9);
    // Noted while the prompt is open, so that the same state after the refusal shows that the
    // question still stands.
    const StateId asking = WaitingState();
    Enter("0.01");
    EXPECT_EQ(WaitingState(), asking);  // asked again
    EXPECT_EQ(GetMsgLineText(), "The height between levels must be at least 0.5. Enter it again: ");
    Enter("24");
    // Read from the drawing while the command still runs: a setting is stored as soon as it is
    // entered.
    const TContourSettings stored = ReadContourSettings(CurrentDrawing());
    EXPECT_EQ(stored.increment, 24 * 32);
    EXPECT_THAT(GetErrLineText(), testing::HasSubstr("Height between levels: 24.000\""));
    Press(Key::F10);
    EXPECT_TRUE(ReadContourSettings(CurrentDrawing()).doHilite);
    Press(Key::ShiftF1);  // bands turn the highlight off
    EXPECT_FALSE(ReadContourSettings(CurrentDrawing()).doHilite);
    EXPECT_TRUE(ReadContourSettings(CurrentDrawing()).doColourSlice);
}

TEST_F(Contours, SliceTrianglesInPolygonMode) {
    TEntityRec triangle = InitEntity(EntityKind::Polygon);
    triangle.polygon.count = 3;
    triangle.polygon.vertices[0] = {100, 100, 4};
    triangle.polygon.vertices[1] = {500, 100, 20};
    triangle.polygon.vertices[2] = {100, 500, 20};
    ASSERT_TRUE(ent_add(triangle));
    Begin();
    Press(Key::ShiftF7);
    Press(Key::F9);
    Enter("0.25");
    Press(Key::ShiftF4);  // with labels
    SelectAll();
    // The corners lie at 4, 20 and 20, so of the levels 8 apart only 8 and 16 fall between them. A
    // cut runs from side to side and stays open: at 8 it joins (200, 100) and (100, 200), a
    // quarter of the way up.
    const auto lines = Polylines();
    ASSERT_THAT(lines, SizeIs(2));  // at 8 and 16
    EXPECT_FALSE(lines[0].polyline.closed);
    EXPECT_EQ(lines[0].polyline.baseZ, 8);
    std::vector<std::string> labels;
    for (const TEntityRec& ent : AllEntities()) {
        if (ent.kind == EntityKind::Text) labels.emplace_back(ent.text.content.string.view());
    }
    EXPECT_THAT(labels, ElementsAre(".250\"", ".500\""));
}

}  // namespace
}  // namespace zk::test
