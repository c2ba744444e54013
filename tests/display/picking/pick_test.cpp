/*
 * Checks that a point or a box finds the right entities, that erasing takes their ink off the
 * screen, and that erased entities can go back to their layers. InView sets up one known view in
 * which pixels and units are the same size, so the tests can state distances as plain coordinates.
 * Picking runs each of its tests twice, with the display list filled and with it cleared, and
 * expects the same answers. Its Pick prepares the list anew on each call, so a test may add,
 * delete or change entities between picks without a redraw of its own.
 */
#include "display/picking/pick.h"

#include <gmock/gmock.h>

#include "display/draw_entity.h"
#include "display/layer_restore.h"
#include "display/list/display_list.h"
#include "display/picking/box_query.h"
#include "display/picking/list_pick.h"
#include "display/regenerate.h"
#include "display/register.h"
#include "display/screen.h"
#include "display/support/gallery.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/support/figures.h"
#include "kernel/support/lettering.h"
#include "kernel/support/sketch.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using namespace testing;

// A plan from the origin, at one pixel to the unit.
class InView : public LetteringTest {
protected:
    InView() {
        RegisterDisplay();
        // Both colours stand out from the background set next, so a drawn pixel can be told from a
        // blank one.
        for (const int colour : {1, 2}) ThePalette().SetPaletteColor(colour, {200, 100, 0});
        SetScreenBackground({0, 0, 40});
        Vars().view.originX = Vars().view.originY = 0;
        Vars().view.zoom = 1;
        ScreenOf().Resize(800, 800);
        Vars().selection.aperture = 4;
        RedrawAll(drawing);
    }
};

// Whether the display list answers, or the store.
class Picking : public InView, public WithParamInterface<bool> {
protected:
    lgl_addr Pick(Point p, const TModeRec& search = mode_init()) {
        // The check after this makes sure that the intended source answers; without it both runs
        // could go the same way unnoticed. A pick that finds nothing gives the address of an empty
        // record, which the tests read as false.
        GetParam() ? RedrawAll(drawing) : DisplayListOf(drawing).Clear();
        EXPECT_EQ(DispListCanPick(search), GetParam());
        return ent_near_pnt(p, search).value_or(TEntityRec{}).addr;
    }
};
INSTANTIATE_TEST_SUITE_P(Listed, Picking, Bool());

TEST_P(Picking, EachKindIsPickedOnItsOutlineAndNotBesideIt) {
    for (const Exhibit& exhibit : Gallery()) {
        TEntityRec ent = exhibit.Add();
        EXPECT_EQ(Pick(exhibit.onOutline + Point{1, 1}), ent.addr) << exhibit.name;
        EXPECT_FALSE(Pick({310, 495})) << exhibit.name;
        // Each exhibit goes before the next is added, so it cannot be picked in place of a later
        // one.
        ent_del(ent);
    }
}

TEST_P(Picking, TheApertureIsADistanceAndZeroIsNoLimit) {
    const lgl_addr line = Added(LineFigure({100, 100}, {200, 100})).addr;
    EXPECT_EQ(Pick({150, 103.9}), line);
    EXPECT_FALSE(Pick({150, 104.1}));
    Vars().selection.aperture = 0;
    // The line's nearest end is about 781 units away here, yet it is still found.
    EXPECT_EQ(Pick({700, 700}), line);
}

TEST_P(Picking, TheFirstOfEqualsWinsButAMarkerLeads) {
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = {120, 103};
    marker = Added(marker);
    const lgl_addr first = Added(LineFigure({100, 100}, {200, 100})).addr;
    Added(LineFigure({100, 100}, {200, 100}));
    EXPECT_EQ(Pick({150, 101}), first);
    // The marker is 2 away and the line only 1, but the marker wins; one unit lower it is 3 away
    // with the line at 0, and the line wins.
    EXPECT_EQ(Pick({120, 101}), marker.addr);
    EXPECT_EQ(Pick({120, 100}), first);
}

// At the least aperture, a marker's lead reaches farther than the aperture itself.
TEST_P(Picking, AMarkerLeadsAtTheLeastApertureToo) {
    Vars().selection.aperture = 1;
    TEntityRec marker = InitEntity(EntityKind::Marker);
    marker.marker.position = {120, 120};
    marker = Added(marker);
    for (const double off : {2.0, 2.5, 2.9}) {
        EXPECT_EQ(Pick({120 + off, 120}), marker.addr) << off;
        EXPECT_EQ(Pick({120, 120 - off}), marker.addr) << off;
    }
    EXPECT_FALSE(Pick({123.1, 120}));
}

TEST_P(Picking, WhatTheSearchRefusesGivesWayToTheNextNearest) {
    // The arc ends at (150, 100), 2 units from the point picked, while the line passes through
    // that point.
    TEntityRec farther = Added(ArcFigure({{100, 100}, 50}, {0, Pi}));
    const TEntityRec nearer = Added(LineFigure({152, 90}, {152, 110}));
    const Point p{152, 100};
    EXPECT_EQ(Pick(p), nearer.addr);

    TModeRec arcs = mode_init();
    mode_enttype(arcs, EntityKind::Arc);
    TModeRec members = mode_init();
    mode_ss(members, SelectionSet{2});
    // The set is filled after the search names it, so membership has to be read when the pick
    // runs.
    ssAdd(SelectionSet{2}, farther);
    TModeRec used = mode_init();
    mode_ignore(used);
    ent_setunused(nearer);
    for (const TModeRec& search : {arcs, members, used}) EXPECT_EQ(Pick(p, search), farther.addr);

    TModeRec elsewhere = mode_init();
    // The new layer holds neither entity, so nothing is left to give way to.
    mode_1lyr(elsewhere, AddLayer());
    TModeRec locked = mode_init();
    mode_lyrlocked(locked, LockFilter::Locked);
    for (const TModeRec& search : {elsewhere, locked}) EXPECT_FALSE(Pick(p, search));
}

TEST_P(Picking, ABoxFindsWhatLiesInItOrCrossesItAndStopsWhenAsked) {
    const TEntityRec inside = Added(LineFigure({110, 110}, {150, 150}));
    const TEntityRec crossing = Added(LineFigure({50, 130}, {300, 130}));
    // Both ends, (170, 200) and (200, 170), lie outside the box; only the middle of the arc, near
    // (178.8, 178.8), dips into it.
    const TEntityRec arc = Added(ArcFigure({{200, 200}, 30}, {Pi, 3 * HalfPi}));
    Added(LineFigure({400, 400}, {500, 400}));
    // Shares the box's range in x but lies above it, so a test of one axis alone would wrongly
    // take it.
    Added(LineFigure({100, 250}, {180, 250}));
    const TModeRec search = mode_init();
    GetParam() ? RedrawAll(drawing) : DisplayListOf(drawing).Clear();
    ASSERT_EQ(DispListCanPick(search), GetParam());

    std::vector<lgl_addr> found;
    EntitiesInBox(search, Box{{100, 100}, {180, 180}}, [&](const TEntityRec& ent) {
        found.push_back(ent.addr);
        return true;
    });
    EXPECT_THAT(found, UnorderedElementsAre(inside.addr, crossing.addr, arc.addr));

    TModeRec lines = mode_init();
    mode_enttype(lines, EntityKind::Line);
    int visits = 0;
    EntitiesInBox(lines, Box{{100, 100}, {180, 180}}, [&](const TEntityRec& ent) {
        EXPECT_EQ(ent.kind, EntityKind::Line);
        // False on the first visit ends the walk, though two lines match.
        return ++visits < 1;
    });
    EXPECT_EQ(visits, 1);
}

TEST_F(InView, CollectingNearEntitiesEndsAtTheLimit) {
    for (int i = 0; i < 150; ++i) Added(LineFigure({100, 100}, {200, 100}));
    RedrawAll(drawing);
    int count = 0;
    // The count returned is never zero, so the callback never asks to stop and the end must come
    // from the limit. The first call, 5 units off with a reach of 4, must add nothing to the
    // count.
    const auto collect = [&](const TEntityRec&) { return ++count; };
    EXPECT_FALSE(DispListNearEntities(mode_init(), {150, 105}, 4, collect));
    EXPECT_TRUE(DispListNearEntities(mode_init(), {150, 103}, 4, collect));
    EXPECT_EQ(count, MaxNearItems + 1);
}

TEST_F(InView, ErasingLeavesNoPixelBehind) {
    // Returns the frame by value, so blank stays as it was while the screen is drawn on.
    const auto picture = [] { return ScreenOf().Frame(); };
    const Image blank = picture();
    for (const Exhibit& exhibit : Gallery()) {
        TEntityRec ent = exhibit.Add();
        for (const auto erase : {ent_draw_dl, ent_draw_dl_marked}) {
            for (const int style : {1, 3, 4}) {
                ent.lineType = ent.weight = style;
                ent.spacing = 20;
                ent_draw_dl(ent, DrawMode::Draw);
                EXPECT_FALSE(picture() == blank) << exhibit.name;
                erase(ent, DrawMode::Erase, Listing::Listed);
                // Stops at the first failure, since a pixel left behind would spoil every later
                // comparison with blank.
                ASSERT_TRUE(picture() == blank) << exhibit.name << " in style " << style;
            }
        }
    }
}

TEST_F(InView, ErasedEntitiesReturnToTheirLayersAndThePicture) {
    const lgl_addr other = AddLayer();
    AddLine(1);
    AddLine(2, other);
    AddLine(3, other);
    TModeRec all = mode_init();
    mode_lyr(all, Scan::AllLayers);
    EraseModeEntities(all);

    EXPECT_EQ(layer_restore(GetLayerChecked(CurrentDrawing(), Vars().layers.erased)), 3);
    EXPECT_THAT(LinesOn(Vars().layers.current), ElementsAre(1));
    EXPECT_THAT(LinesOn(other), ElementsAre(2, 3));
    // No redraw is asked for after the restore, so the three must already be listed, once each,
    // when it returns.
    EXPECT_EQ(StatsOf(DisplayListOf(drawing)).entities, 3);
}

}  // namespace
}  // namespace zk::test
