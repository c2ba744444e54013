// What the random runs do not reach: the screen, listeners, unrecorded changes and a full store.
#include <fmt/format.h>

#include "base/text/lines.h"
#include "kernel/journal/address_changes.h"
#include "kernel/journal/journal_fixture.h"
#include "kernel/journal/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/records/events.h"
#include "kernel/records/hooks.h"
#include "kernel/store/chains.h"
#include "kernel/store/links.h"
#include "kernel/support/store_checker.h"

namespace zk::test {
namespace {

using namespace testing;

// Replaces the drawing hooks with ones that write what they are asked to do into screen, as text
// and in order of the calls. The screen is declared before them, so it is destroyed after them.
class UndoRecords : public JournalTest {
protected:
    std::vector<std::string> screen;
    Override<decltype(KernelHooks::drawEntity)> drawEntity{
        Hooks().drawEntity, [this](const TEntityRec& ent, int mode, bool) {
            screen.push_back(fmt::format("{} colour {}", mode ? "draw" : "erase", +ent.colour));
        }};
    Override<decltype(KernelHooks::updateDisplay)> updateDisplay{
        Hooks().updateDisplay, [this](Drawing&, int flags) { screen.push_back(fmt::format("update {}", flags)); }};
    Override<decltype(KernelHooks::drawLayer)> drawLayer{
        Hooks().drawLayer, [this](const TLayerRec& layer) { screen.emplace_back(layer.on ? "show" : "hide"); }};

    // All but so many of the store's free blocks, taken without a record, as a symbol that a command loads for its
    // own use is.
    lgl_addr Ballast(int blocksLeft) const {
        // Counts the blocks of every page the store may ever have, made or not, less one block a
        // page; PageCount takes those same blocks out of BlocksUsed. With at most 2 pages of 8
        // blocks, one page made and 5 blocks used, room is 2 * 7 - (5 - 1) = 10, and Ballast(1)
        // would take 9.
        const int room = MaxStorePages * (BlocksPerPage - 1) - (Store().BlocksUsed() - Store().PageCount());
        return AllocBlockChain(Store(), room - blocksLeft).value();
    }
};

TEST_F(UndoRecords, WhatChangesNothingIsNotRecorded) {
    TEntityRec polygon = AddPolygon({{0, 0}, {1, 0}, {0, 1}});
    TEntityRec text = AddText("Kitchen");
    TEntityRec object = InitEntity(EntityKind::Object);
    const TEntityRec polyline = AddPolyline({{0, 0}, {1, 0}});
    TAttribRec note = TextAttrib("NOTE", "Existing");
    ASSERT_TRUE(ent_add(object) && AddAtrToChain(*drawing, note));
    Stop();
    const int before = Journal().Count();

    // The polygon has three corners, so vertex 20 lies beyond what counts as its outline, and a
    // difference there is no change.
    polygon.polygon.vertices[20].x = 5;
    for (TEntityRec* ent : {&polygon, &text, &object}) ent_update(*ent);
    polyvert_update(*Vertices(polyline).begin());
    atr_update(note);
    // Joining the scratch set leaves no record; the highlight test below first has to name its set
    // as the tracked one.
    ssAdd(SelectionSet::Scratch, text);
    TLayerRec layer = CurrentLayerRec();
    layer.grid.snapOn = true;
    lyr_put(layer);
    // This order names the one layer there is, so it is the order already in place. The next call
    // names an entity, which is no layer to arrange.
    Journal().RecordLayerArrange({layer.addr});
    Journal().RecordLayerArrange({polygon.addr});
    DeleteLayer(layer = *NewLayer());
    for (const int mode : {0, 0, 1}) Journal().RecordDrawEnt(text, mode, true);

    EXPECT_THAT(History(before), IsEmpty());
}

// Colour 2 gets a step of its own, so that the undo goes from 3 back to 2 and not to the colour
// the line was made with.
TEST_F(UndoRecords, ErasesTheNewLookDrawsTheOldAndUpdatesTheDisplayOnce) {
    TEntityRec line = AddLine(1);
    line.colour = 2;
    ent_update(line);
    Stop();
    Journal().RecordLayoutRedraw(1);
    Journal().RecordDrawEnt(line, 0, true);
    line.colour = 3;
    ent_update(line);
    Journal().RecordDrawEnt(line, 1, true);
    Journal().RecordLayoutRedraw(2);
    Stop();

    Journal().Undo();
    // An undo plays only the layout redraw that opened the step, and after the drawing; the redo
    // below plays both, each at its own end. Emptying the screen here keeps the two walks apart.
    EXPECT_THAT(std::exchange(screen, {}), ElementsAre("erase colour 3", "draw colour 2", "update 1"));
    Journal().Redo();
    EXPECT_THAT(screen, ElementsAre("update 1", "erase colour 2", "draw colour 3", "update 2"));
}

// The first step switches the layer off with redrawing on, the second switches it on again with
// redrawing off. The two undos go back through them in reverse: the first draws nothing, the
// second shows the layer. By then the setting is off, so the walk must go by what held when the
// layer was switched.
TEST_F(UndoRecords, RedrawsASwitchedLayerOnlyIfTheSwitchingDid) {
    TLayerRec layer = GetLayerChecked(CurrentDrawing(), AddLayer());
    for (const bool redraw : {true, false}) {
        Stop();
        Vars().layers.redrawOnSwitch = redraw;
        layer.on = !layer.on;
        lyr_put(layer);
    }
    Stop();
    Journal().Undo();
    Journal().Undo();
    EXPECT_THAT(screen, ElementsAre("show"));
}

TEST_F(UndoRecords, TakesBackAHighlightWhileItsSetIsTracked) {
    TEntityRec line = AddLine(1);
    Stop();
    // The set has to be tracked before the line is highlighted, or the step would hold nothing of
    // the highlight to take back.
    Journal().SetTrackedSet(SelectionSet::Highlight);
    hi_lite(true, line);
    Stop();

    Journal().Undo();
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
    Journal().Redo();
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 1);
}

// The first undo brings back the deleted polyline with its middle vertex at y 7, the second moves
// that vertex back to 0. The listener reads the vertices from the store at the moment it is
// called, so a call made between two records of one step would show up as a missing or wrong
// point.
TEST_F(UndoRecords, ListenersHearOfAPolylineOnlyWhenItIsWhole) {
    TEntityRec polyline = AddPolyline({{0, 0}, {1, 0}, {2, 0}});
    Stop();
    TPolyvertRec middle = Vertices(polyline).ToVector().at(1);
    middle.point.y = 7;
    polyvert_update(middle);
    ent_update(polyline);
    Stop();
    ent_del(polyline);
    Stop();

    std::vector<std::vector<Point>> heard;
    const Subscription listening = Events().entityChanged.Listen(
        [&](Drawing&, lgl_addr entity, EntityChange) { heard.push_back(PointsOf(GetEntityOrFail(entity))); });
    for (const double y : {7, 0}) {
        Journal().Undo();
        // Each also holds for an empty list, so the test asks separately that something was heard.
        EXPECT_THAT(std::exchange(heard, {}),
                    AllOf(Not(IsEmpty()), Each(ElementsAre(Point{0, 0}, Point{1, y}, Point{2, 0}))));
    }
}

// A walk of many changes lets listeners hear of them in batches as it goes: still each polyline only once its
// vertices are back, whichever of its records comes first in the step.
TEST_F(UndoRecords, ListenersHearOfEveryPolylineOfALargeStepOnlyWhenItIsWhole) {
    constexpr int Polylines = 200;
    std::vector<TEntityRec> polylines;
    for (int i = 0; i < Polylines; ++i) polylines.push_back(AddPolyline({{0, 0}, {1, 0}, {2, 0}}));
    Stop();
    for (int i = 0; i < Polylines; ++i) {
        TPolyvertRec middle = Vertices(polylines[i]).ToVector().at(1);
        middle.point.y = 7;
        // Odd polylines are updated before their vertex and even ones after it, so that one step
        // holds both orders and each walk, backward or forward, meets both.
        if (i % 2) ent_update(polylines[i]);
        polyvert_update(middle);
        if (i % 2 == 0) ent_update(polylines[i]);
    }
    Stop();

    std::vector<std::vector<Point>> heard;
    const Subscription listening = Events().entityChanged.Listen(
        [&](Drawing&, lgl_addr entity, EntityChange) { heard.push_back(PointsOf(GetEntityOrFail(entity))); });
    for (const auto& [walk, y] : {std::pair{&TZKUndoBuf::Undo, 0.0}, {&TZKUndoBuf::Redo, 7.0}}) {
        (Journal().*walk)();
        // One call for each of the 200 polylines: being told twice of the same one would fail as
        // well, even if it was whole both times.
        EXPECT_THAT(std::exchange(heard, {}),
                    AllOf(SizeIs(Polylines), Each(ElementsAre(Point{0, 0}, Point{1, y}, Point{2, 0}))));
    }
}

TEST_F(UndoRecords, AnOutlineFromBeforeTheJournalGetsBackAnEndWhoseAddressWasReused) {
    TEntityRec polyline = AddPolyline({{0, 0}, {1, 0}});
    // With the journal cleared, nothing in it tells how the outline was made; the undo has only
    // what the changes below record.
    Journal().Clear();
    const TPolyvertRec first = *Vertices(polyline).begin();
    TPolyvertRec added = polyvert_init();
    added.point = {9, 9};
    ASSERT_TRUE(polyvert_del(first, polyline.polyline.vertices) && polyvert_add(added, polyline.polyline.vertices));
    // The new vertex must sit in the very block that the old first one left. Only then would a
    // journal that goes by addresses alone take the point 9, 9 for the old end at 0, 0.
    ASSERT_EQ(added.addr, first.addr);
    ent_update(polyline);
    Stop();

    Journal().Undo();
    EXPECT_THAT(PointsOf(GetEntityOrFail(polyline.addr)), ElementsAre(Point{0, 0}, Point{1, 0}));
}

// The point is added to the object in memory, and ent_update brings the entity into line with it.
// The first undo must therefore reach the object too, and the second, which takes back the adding
// of the entity, must leave no object behind. The object is asked for anew after each walk rather
// than kept.
TEST_F(UndoRecords, ALiveObjectFollowsItsEntity) {
    TEntityRec ent = InitEntity(EntityKind::Object);
    ASSERT_TRUE(ent_add(ent));
    Stop();
    ObjectOf(ent)->AddPoint({1, 2});
    ent_update(ent);
    Stop();

    Journal().Undo();
    EXPECT_EQ(ObjectOf(ent)->Points().Count(), 0);
    Journal().Undo();
    EXPECT_FALSE(EntHasObject(ent));
}

TEST_F(UndoRecords, RestoresTheOrderOfLayers) {
    const std::vector<lgl_addr> before{Vars().layers.current, AddLayer(), AddLayer()};
    const std::vector<lgl_addr> after{before[2], before[0], before[1]};
    Stop();
    // The new order is recorded while the old chain still stands. An order equal to the present
    // one is not recorded, so after the relinking below this call would leave nothing to undo.
    Journal().RecordLayerArrange(after);
    // Empties the stored chain itself, not a copy, before the layers are linked again one by one
    // at its end.
    ChainEnds& chain = Store().heads.layers = {};
    for (const lgl_addr layer : after) LinkRecordAfter(Store(), chain, chain.last, layer);
    Stop();

    const auto order = [] {
        std::vector<lgl_addr> addresses;
        for (const TLayerRec& layer : Layers()) addresses.push_back(layer.addr);
        return addresses;
    };
    Journal().Undo();
    EXPECT_EQ(order(), before);
    Journal().Redo();
    EXPECT_EQ(order(), after);
    // The layer that was third now stands first, so its number must have become 0: numbers follow
    // the order.
    EXPECT_EQ(GetLayerChecked(CurrentDrawing(), after[0]).number, 0);
}

TEST_F(UndoRecords, NeverMistakesWhatTookAnAddressForWhatHadIt) {
    TEntityRec first = AddLine(1);
    Stop();
    {
        const Unrecorded pause(drawing);
        const lgl_addr address = first.addr;
        ent_del(first);
        ASSERT_EQ(AddLine(2).addr, address);
    }
    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(2));
}

TEST_F(UndoRecords, AnEntityWhoseLayerIsGoneReturnsToTheCurrentOneThoughItIsLocked) {
    const lgl_addr layer = AddLayer();
    AddLine(1);
    AddLine(2, layer);
    TEntityRec line = AddLine(3, layer);
    Stop();
    ent_del(line);
    Stop();
    {
        const Unrecorded pause(drawing);
        lyr_remove(layer);
        DbLockLayer(drawing, Vars().layers.current);
    }
    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1, 3));
    EXPECT_TRUE(IsSound(drawing));
}

// A layer made, given lines and removed again in one step leaves nothing when the step is undone.
TEST_F(UndoRecords, ALayerMadeFilledAndRemovedInOneStepLeavesNothing) {
    AddLine(1);
    Stop();
    const lgl_addr layer = AddLayer();
    {
        // A scratch layer that comes and goes unrecorded in between, as the hidden-line removal's does.
        const Unrecorded pause(drawing);
        const lgl_addr scratch = AddLayer();
        AddLine(9, scratch);
        lyr_remove(scratch);
    }
    AddLine(2, layer);
    AddLine(3, layer);
    lyr_remove(layer);
    Stop();
    // No stop falls between the making of the layer and its removal, so this one undo goes back
    // through all of it.
    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1));
    EXPECT_TRUE(IsSound(drawing));
}

// A layer removed in a step of its own comes back whole, its name and entities with it.
TEST_F(UndoRecords, ARemovedLayerComesBackWithItsNameAndEntities) {
    const lgl_addr layer = AddLayer();
    ASSERT_TRUE(StoreLayerNameAt(drawing, layer, "Image"));
    AddLine(2, layer);
    Stop();
    lyr_remove(layer);
    Stop();
    Journal().Undo();
    const lgl_addr found = DbFindLayer(drawing, "Image");
    ASSERT_TRUE(found);
    // Compares with the address just found rather than the old one, so the test holds even if the
    // layer came back elsewhere. What matters is that its entities point to where it is now.
    EXPECT_EQ(GetEntityOrFail(GetLayerChecked(drawing, found).entities.first).layer, found);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(UndoRecords, WhatFindsNoRoomComesBackAtTheNextAttempt) {
    TEntityRec line = AddLine(1);
    TEntityRec text = AddText(std::string(200, 'x'));
    Stop();
    ent_del(line);
    text.text.content.string = "short";
    ent_update(text);
    Stop();

    // One free block is too few for both the line and the long text, so this undo stays
    // incomplete. The redo must cope with a step only partly undone, and once the ballast is freed
    // the same step, walked again, brings back both.
    const lgl_addr ballast = Ballast(1);
    Journal().Undo();
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::WalkFoundNoRoom)) << "not a walk that was complete";
    Journal().Redo();
    FreeBlockChain(Store(), ballast);
    EXPECT_TRUE(IsSound(drawing));
    EXPECT_EQ(GetEntityOrFail(text.addr).text.content.string, "short");

    Journal().Undo();
    EXPECT_EQ(Entities(drawing).Count(), 2);
    EXPECT_EQ(GetEntityOrFail(text.addr).text.content.string.size(), 200);
}

// What an undo could not bring back into a full store comes back as soon as a later walk frees blocks, without that
// step being walked again; but not where a record of the walk has since taken it away for good.
TEST_F(UndoRecords, WhatFindsNoRoomComesBackOnceAWalkHasFreedSome) {
    TEntityRec opened = AddLine(1);
    Stop();
    AddText(std::string(200, 'x'));
    Stop();
    ent_del(opened);
    Stop();
    const lgl_addr ballast = Ballast(1);
    Journal().Undo();
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::WalkFoundNoRoom));
    EXPECT_THAT(Lines(), ElementsAre(0)) << "the text alone";
    // Taking back the adding of the text frees its blocks, and the line left waiting by the undo
    // before comes back within this walk.
    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1));
    EXPECT_EQ(Entities(drawing).Count(), 1);
    FreeBlockChain(Store(), ballast);
    EXPECT_TRUE(IsSound(drawing));

    // The line that waits for room was added in the step that frees it.
    Journal().Redo();
    AddText(std::string(200, 'y'));
    TEntityRec added = AddLine(2);
    Stop();
    ent_del(added);
    Stop();
    const lgl_addr more = Ballast(1);
    Journal().Undo();
    // The text that went while the line was away came back beside the place where the line was not.
    EXPECT_THAT(Lines(), UnorderedElementsAre(1, 0, 0));
    Journal().Undo();
    EXPECT_THAT(Lines(), UnorderedElementsAre(1, 0));
    FreeBlockChain(Store(), more);
    EXPECT_TRUE(IsSound(drawing));
}

// Entities deleted from the front of a layer each left no previous neighbour; one that waits for room finds others
// in front when it comes back, and goes before its next neighbour rather than first.
TEST_F(UndoRecords, WhatFindsNoRoomComesBackInItsPlace) {
    const int usedBefore = Store().BlocksUsed();
    TEntityRec first = AddLine(1);
    // Measured rather than assumed, so that the ballast below can leave room for exactly two
    // lines.
    const int lineBlocks = Store().BlocksUsed() - usedBefore;
    TEntityRec text = AddText(std::string(400, 'x'));
    TEntityRec third = AddLine(3);
    AddLine(4);
    Stop();
    AddText(std::string(400, 'y'));
    Stop();
    for (TEntityRec* ent : {&first, &text, &third}) ent_del(*ent);
    Stop();
    ASSERT_THAT(Lines(), ElementsAre(4, 0));

    const lgl_addr ballast = Ballast(2 * lineBlocks);
    Journal().Undo();
    ASSERT_EQ(GetErrLineText(), GetMsg(msg::WalkFoundNoRoom));
    EXPECT_THAT(Lines(), ElementsAre(1, 3, 4, 0)) << "the first text waits";
    // Taking the second text away makes room.
    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1, 0, 3, 4));
    FreeBlockChain(Store(), ballast);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(UndoRecords, KeepsAddressesWhereItCanAndListsTheMovesWhereItCannot) {
    TEntityRec line = AddLine(1);
    const lgl_addr home = line.addr;
    Stop();
    ent_del(line);
    Stop();
    Journal().Undo();
    EXPECT_EQ(CurrentLayerRec().entities.first, home);
    EXPECT_THAT(Journal().AddressChanges().List(), IsEmpty());

    Journal().Undo();
    // Occupies the line's old block while the line is undone, so that the redo has to put it at
    // another address and list the move.
    ASSERT_TRUE(Store().ClaimBlock(home));
    Journal().Redo();
    const std::string move = fmt::format("1: SHORTENED* : Changed address from {} to {}, lifespan: ", AddrText(home),
                                         AddrText(CurrentLayerRec().entities.first));
    EXPECT_THAT(Journal().AddressChanges().List(), ElementsAre(move + "1 to 4"));

    // A new edit in the middle of the history drops the deletion that could still be redone, and
    // with it the later part of the move's lifespan: its end falls from 4 to 2.
    AddLine(2);
    EXPECT_THAT(Journal().AddressChanges().List(), ElementsAre(move + "1 to 2"));
    EXPECT_EQ(Journal().AddressChanges().Summary(), "1 Life-Shortened Address Changes");
}

}  // namespace
}  // namespace zk::test
