// Steps, labels, transactions and barriers.
#include "kernel/journal/journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/version.h"
#include "kernel/journal/address_changes.h"
#include "kernel/journal/journal_fixture.h"
#include "kernel/journal/messages.h"
#include "kernel/journal/records.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/editing/erase.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/records/hooks.h"
#include "kernel/support/store_checker.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

// The title hook's " Walls " names a step that has no label of its own, with the blanks trimmed,
// while SetStopLabel gives the next stop point the name "Door" instead. The second Stop() in a row
// adds no empty step: after Door is undone, one Undo takes Walls and the next already finds
// nothing.
TEST_F(JournalTest, NamesStepsAndSaysWhatCanBeWalked) {
    const Override title(Hooks().menuTitle, [] { return " Walls "; });
    AddLine(1);
    Stop();
    Stop();
    Journal().SetStopLabel("Door");
    AddLine(2);
    // Undo works from a closed step, so the changes made since the last stop point cannot be
    // undone until Stop() closes them.
    EXPECT_FALSE(Journal().GetUndoItem().enabled) << "the step is still open";
    Stop();

    Journal().Undo();
    EXPECT_EQ(GetErrLineText(), "Undo complete (Door)");
    EXPECT_EQ(Journal().GetUndoItem(), (UndoItem{true, "Undo Walls"}));
    EXPECT_EQ(Journal().GetRedoItem(), (UndoItem{true, "Redo Door"}));

    Journal().Undo();
    Journal().Undo();
    EXPECT_EQ(GetErrLineText(), "There is nothing left for Undo");
    Journal().Redo();
    EXPECT_EQ(GetErrLineText(), "Redo complete (Walls)");

    AddLine(3);
    Stop();
    EXPECT_EQ(Journal().GetRedoItem(), (UndoItem{false, "Redo"}));
    EXPECT_THAT(Lines(), ElementsAre(1, 3));
}

TEST_F(JournalTest, OnlyAForcedStopCutsAGestureOrAHighlight) {
    TEntityRec line = AddLine(1);
    {
        // The override lasts only for this block, so the later Stop() is held back by the
        // highlight alone and not by the gesture.
        const Override dragging(Hooks().gestureRunning, [] { return true; });
        Stop();
    }
    ssAdd(SelectionSet::Highlight, line);
    AddLine(2);
    Stop();
    AddLine(3);
    Journal().ForceStopPoint();
    AddLine(4);
    Journal().ForceStopPoint();

    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1, 2, 3));
    Journal().Undo();
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_EQ(ssLength(SelectionSet::Highlight), 0);
}

// A step that holds nothing but group marks would give the user an Undo with no visible effect.
// The second Stop() therefore removes the stop point before the mark and closes one step over both
// the line and the mark. That step keeps the label "Line", and a single Undo takes the line away.
TEST_F(JournalTest, JoinsAStepOfGroupMarksToTheOneBefore) {
    Journal().SetStopLabel("Line");
    AddLine(1);
    Stop();
    StopGroupAllLayers();
    Stop();

    EXPECT_THAT(History(), ElementsAre("--------Stop---------- ()", StartsWith("Add Entity  (Line at address: ("),
                                       "--Stop Point Auto-Removed", StartsWith("Group Mark Entity"),
                                       "--------Stop---------- (Line)"));
    Journal().Undo();
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(JournalTest, ATransactionIsOneStepInWhichPausesStillHold) {
    Transaction transaction(drawing);
    AddLine(1);
    Journal().ForceStopPoint();
    {
        const Unrecorded pause(drawing);
        AddLine(2);
    }
    AddLine(3);
    transaction.Commit();
    Stop();

    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(2));
    Journal().Redo();
    EXPECT_THAT(Lines(), ElementsAre(1, 2, 3));
}

TEST_F(JournalTest, AnAbandonedTransactionTakesBackOnlyItsOwnChanges) {
    AddLine(1);
    Stop();
    { const Transaction empty(drawing); }
    AddLine(2);
    {
        Transaction outer(drawing);
        AddLine(3);
        {
            const Transaction inner(drawing);
            AddLine(4);
        }
        EXPECT_THAT(Lines(), ElementsAre(1, 2, 3));
        EXPECT_TRUE(Journal().InTransaction());
    }
    EXPECT_THAT(Lines(), ElementsAre(1, 2));
    EXPECT_FALSE(Journal().InTransaction());
}

TEST_F(JournalTest, RollingBackReachesToTheLastStopPointAndLeavesNoTrace) {
    AddLine(1);
    Stop();
    AddLine(2);
    wrterr("as it was");
    EXPECT_TRUE(Journal().BeginTransaction());
    AddLine(3);
    Journal().RollBackTransaction();
    Journal().RollBackTransaction();

    EXPECT_THAT(Lines(), ElementsAre(1));
    EXPECT_EQ(GetErrLineText(), "as it was");
    EXPECT_FALSE(Journal().GetRedoItem().enabled);
}

TEST_F(JournalTest, TrackingAnotherSetRestoresItsMembersAndBarsEarlierSteps) {
    TEntityRec line = AddLine(1);
    Stop();
    Journal().SetTrackedSet(SelectionSet::Scratch);
    ssAdd(SelectionSet::Scratch, line);
    Stop();

    Journal().Undo();
    EXPECT_EQ(ssLength(SelectionSet::Scratch), 0);
    EXPECT_EQ(Journal().GetUndoItem(), (UndoItem{false, GetMsg(msg::UndoBarred)}));
    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1));

    Journal().ResetTrackedSets();
    Journal().Undo();
    EXPECT_THAT(Lines(), IsEmpty());
}

// A history without changes is given up without a question, so no box appears. With a step in it
// the answer decides: the first call comes back false and keeps the step, and after a Yes the
// history is cleared down to a single record.
TEST_F(JournalTest, AsksBeforeClearingAHistoryThatHoldsSomething) {
    EXPECT_TRUE(Journal().ConfirmClear(msg::UndoWord));
    EXPECT_THAT(boxes.Boxes(), IsEmpty());
    AddLine(1);
    Stop();

    EXPECT_FALSE(Journal().ConfirmClear(msg::UndoWord));
    EXPECT_TRUE(Journal().GetUndoItem().enabled);
    boxes.WillAnswer(Button::Yes);
    EXPECT_TRUE(Journal().ConfirmClear(msg::UndoWord));
    EXPECT_THAT(History(), SizeIs(1));
}

TEST(JournalSettings, RecordsNothingWhenDisabled) {
    const FreshProfile profile;
    // The setting is written before the drawing is made, so it is in force for the very first
    // record. Not even the stop points are counted then.
    Write_Ini_Bool("Undo", "Disabled", true);
    const TestDrawing drawing;
    GetUndoBuf().PlaceStopPoint();
    AddLine(1);
    GetUndoBuf().PlaceStopPoint();
    EXPECT_EQ(GetUndoBuf().Count(), 0);
}

// While the hook names a running macro, stop points do not cut, so both lines stay in one open
// step and Undo is disabled. The first stop point after the macro closes the step, whose caption
// is the macro's name in capitals. The test makes its own drawing because the setting has to be
// written first.
TEST(JournalSettings, CanMakeAMacroOneStep) {
    const FreshProfile profile;
    Write_Ini_Bool("Undo", "TreatMacroAsTransaction", true);
    const TestDrawing drawing;
    TZKUndoBuf& journal = GetUndoBuf();
    journal.PlaceStopPoint();
    {
        const Override macro(Hooks().runningMacro, [] { return "Stairs"; });
        AddLine(1);
        journal.PlaceStopPoint();
        AddLine(2);
        journal.PlaceStopPoint();
        EXPECT_FALSE(journal.GetUndoItem().enabled);
    }
    journal.PlaceStopPoint();

    EXPECT_EQ(journal.GetUndoItem().caption, "Undo STAIRS");
    journal.Undo();
    EXPECT_THAT(LinesOn(drawing->Vars().layers.current), IsEmpty());
}

// The log names every record that the journal writes, in these words.
TEST(JournalWords, NameAddressesAndEntitiesAsTheLogHasThem) {
    EXPECT_EQ(AddrText({3, 120}), "(3, 120)");
    EXPECT_EQ(AddrText({-1, 0}), "(-1, 0)");
    EXPECT_EQ(AddrText({INT32_MAX, INT32_MIN}), "(2147483647, -2147483648)");
    // The label shows the recorded address, (2, 16), and not the identity. A role, where one is
    // given, takes the place of the kind's name, so a polyline in the role of a void reads
    // PolylineVoid.
    const TrackedAddress line{.recorded = {2, 16}, .identity = 1};
    EXPECT_EQ(EntityLabel(EntityKind::Line, line), " (Line at address: (2, 16))");
    EXPECT_EQ(EntityLabel(EntityKind::Polyline, line, Role::PolylineVoid), " (PolylineVoid at address: (2, 16))");
}

TEST_F(JournalTest, DescribesAnAddedAndADeletedEntityByKindAndAddress) {
    TEntityRec line = AddLine(1);
    // The address is turned to text before the deletion, so the expected words do not depend on
    // what ent_del leaves in the record. History(1) passes over the first record, the stop point
    // that the history starts with.
    const std::string at = AddrText(line.addr);
    ent_del(line);
    EXPECT_THAT(History(1), ElementsAre("Add Entity  (Line at address: " + at + ")",
                                        "Delete Entity  (Line at address: " + at + ")"));
}

// What is added in bulk is one record; a record that may depend on those entities closes it, and the step still
// undoes and redoes whole.
TEST_F(JournalTest, KeepsEntitiesAddedInBulkAsOneRecordUntilAnotherNeedsThem) {
    const int before = Journal().Count();
    {
        const BulkAdding bulk(*drawing);
        AddLine(1);
        TEntityRec second = AddLine(2);
        AddLine(3);
        ent_del(second);
        AddLine(4);
        AddLine(5);
    }
    EXPECT_THAT(History(before), ElementsAre(StartsWith("Add 3 Entities, from (Line at address: "),
                                             StartsWith("Delete Entity  (Line"), StartsWith("Add 2 Entities")));
    Stop();
    EXPECT_THAT(Lines(), ElementsAre(1, 3, 4, 5));

    Journal().Undo();
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_TRUE(IsSound(*drawing));
    Journal().Redo();
    EXPECT_THAT(Lines(), ElementsAre(1, 3, 4, 5));
    EXPECT_TRUE(IsSound(*drawing));
}

// A bulk record makes the records of its entities only when it is first undone: the history says the same before and
// after, and undo and redo give back what was there, a polyline's vertices too.
TEST_F(JournalTest, NamesAndGivesBackEntitiesAddedInBulkAlikeBeforeAndAfterTheirFirstUndo) {
    const int before = Journal().Count();
    const std::size_t emptyStore = drawing->Store().BlocksUsed();
    {
        const BulkAdding bulk(*drawing);
        // One entity added in bulk is worded like an ordinary addition, "Add Entity", without a
        // count. The next block adds three, and its record is named after the first of them, the
        // polyline.
        AddLine(1);
    }
    Stop();
    {
        const BulkAdding bulk(*drawing);
        AddPolyline({{0, 0}, {100, 0}, {100, 100}});
        AddLine(2);
        AddLine(3);
    }
    Stop();
    const std::vector<std::string> named = History(before);
    EXPECT_THAT(named, Contains(StartsWith("Add Entity  (Line at address: ")));
    EXPECT_THAT(named, Contains(StartsWith("Add 3 Entities, from (Polyline at address: ")));
    const std::size_t added = drawing->Store().BlocksUsed();
    const std::vector<int> lines = Lines();

    Journal().Undo();
    EXPECT_THAT(Lines(), ElementsAre(1));
    Journal().Undo();
    EXPECT_THAT(Lines(), IsEmpty());
    // Equal block counts show that Undo also gave back the blocks of the polyline's vertices,
    // which a look at the lines alone would not tell.
    EXPECT_EQ(drawing->Store().BlocksUsed(), emptyStore);
    Journal().Redo();
    Journal().Redo();
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(drawing->Store().BlocksUsed(), added);
    EXPECT_EQ(History(before), named);
    EXPECT_TRUE(IsSound(*drawing));
}

// Lines with attributes, and a polyline with a void, on two layers, and a line on a locked layer.
class ErasureTest : public JournalTest {
protected:
    // Both added layers exist by now, since members are initialised before the constructor's body
    // runs. The line goes onto the third layer before that layer is locked. The closing Stop()
    // keeps this setup out of the step that a test makes, so one Undo in a test returns to exactly
    // this drawing.
    ErasureTest() {
        AddLine(1);
        TEntityRec noted = AddLine(2, second);
        EXPECT_TRUE(AddAtrToChain(noted, TextAttrib("NOTE", "Existing wall")));
        EXPECT_TRUE(ent_update(noted));
        TEntityRec outline = AddPolyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        AddVoid(outline, {{10, 10}, {20, 10}, {20, 20}});
        AddLine(3);
        AddLine(4, locked);
        DbLockLayer(drawing, locked);
        Stop();
    }

    int EraseAll(bool keepForRecall) {
        TModeRec all = mode_init();
        mode_lyr(all, Scan::AllLayers);
        const int erased = EraseModeEntities(all, {.report = false, .keepForRecall = keepForRecall});
        Stop();
        return erased;
    }

    // The lines of each layer, and what the store holds.
    std::string Picture() const {
        // Two equal pictures mean the same layers with the same counts, the same kinds in the same
        // order, attributes on the same entities and as many blocks in use. Entity addresses are
        // left out.
        std::string picture;
        for (const TLayerRec& layer : Layers(*drawing)) {
            picture += fmt::format("{} {}:", AddrText(layer.addr), layer.entCount);
            for (const TEntityRec& ent : Entities(layer)) {
                picture += fmt::format(" {}{}", static_cast<int>(ent.kind), ent.attributes.empty() ? "" : "+");
            }
            picture += '\n';
        }
        return picture + fmt::format("blocks {}", drawing->Store().BlocksUsed());
    }

    const lgl_addr second = AddLayer();
    const lgl_addr locked = AddLayer();
};

// However many entities an erase takes, with whatever they own, the journal keeps one record of it, which undo and
// redo carry out whole.
TEST_F(ErasureTest, KeepsAnEraseAsOneRecordThatUndoAndRedoCarryOutWhole) {
    const std::string before = Picture();
    const int count = Journal().Count();
    EXPECT_EQ(EraseAll(false), 4);
    EXPECT_THAT(History(count),
                ElementsAre(StartsWith("Erase 4 Entities, from (Line at address: "), HasSubstr("Stop")));
    const std::string erased = Picture();
    EXPECT_THAT(LinesOn(locked), ElementsAre(4));

    Journal().Undo();
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(IsSound(*drawing));
    Journal().Redo();
    EXPECT_EQ(Picture(), erased);
    EXPECT_TRUE(IsSound(*drawing));
    // The second Undo works from a record that has already been undone and redone once, which
    // shows that walking it does not use it up.
    Journal().Undo();
    EXPECT_EQ(Picture(), before);
}

// An erase that keeps what it took for recall moves it to a hidden layer with marks; undo takes both back.
TEST_F(ErasureTest, TakesBackAnEraseKeptForRecallAsOneStep) {
    const std::string before = Picture();
    const int count = Journal().Count();
    EXPECT_EQ(EraseAll(true), 4);
    // The two new records are the erase and the stop point that EraseAll places after it; the move
    // to the hidden layer adds none of its own.
    EXPECT_EQ(Journal().Count(), count + 2);
    EXPECT_THAT(LinesOn(Vars().layers.erased), SizeIs(4));

    Journal().Undo();
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(IsSound(*drawing));
}

// The saved bytes, less the text of the time that a save stamps on the drawing's release: to the second, it may turn
// between two saves of the same drawing.
std::vector<std::byte> SavedAtNoTime(TestDrawing& drawing) {
    std::vector<std::byte> image = drawing.Save();
    const std::optional<TAttribRec> stamp =
        AtrFindInChain(*drawing, drawing->Store().heads.systemAttributes.first, ProgramVersion());
    // An empty text must not reach the loop below: std::search finds an empty pattern at once,
    // std::fill_n would not advance, and the loop would never end.
    if (!stamp || stamp->text.view().empty()) return image;
    const auto text = std::as_bytes(std::span(stamp->text.view()));
    // Each occurrence of the text is overwritten with zero bytes of the same length, so nothing
    // behind it shifts and two images stay comparable byte for byte. fill_n returns the place
    // behind the filled run, where the search goes on.
    for (auto at = image.begin(); (at = std::search(at, image.end(), text.begin(), text.end())) != image.end();) {
        at = std::fill_n(at, text.size(), std::byte{});
    }
    return image;
}

// The attributes that an erased entity owned go and come back with it, in their order and their blocks, so that the
// saved drawing is the same after each walk; attributes whose owner stays keep records of their own.
TEST_F(ErasureTest, BringsBackTheAttributesOfWhatItErasedAsTheyWere) {
    TEntityRec text = AddText("Room 12");
    for (const auto& [name, value] : {std::pair{"AREA", "12 m2"}, {"FLOOR", "Oak"}, {"USE", "Office"}}) {
        EXPECT_TRUE(AddAtrToChain(text, TextAttrib(name, value)));
    }
    EXPECT_TRUE(ent_update(text));
    TEntityRec kept = AddLine(5);
    EXPECT_TRUE(AddAtrToChain(kept, TextAttrib("NOTE", "Stays")));
    EXPECT_TRUE(ent_update(kept));
    TEntityRec noted = *DbGetEntity(*drawing, DbGetLayer(*drawing, second)->entities.first);
    Stop();
    const std::vector<std::byte> before = SavedAtNoTime(drawing);
    {
        const BulkErasing erasing(*drawing);
        ent_del(text);
        DelAtrChain(kept);
        EXPECT_TRUE(ent_update(kept));
        ent_del(noted);
    }
    Stop();
    const std::vector<std::byte> erased = SavedAtNoTime(drawing);

    // The second round repeats the walk with records that have been used before. Each round ends
    // in the erased state, so one more Undo is needed before the names are read.
    for (int round = 0; round < 2; ++round) {
        Journal().Undo();
        EXPECT_TRUE(IsSound(*drawing));
        EXPECT_TRUE(SavedAtNoTime(drawing) == before) << "undo, round " << round;
        Journal().Redo();
        EXPECT_TRUE(IsSound(*drawing));
        EXPECT_TRUE(SavedAtNoTime(drawing) == erased) << "redo, round " << round;
    }
    Journal().Undo();
    std::vector<std::string> names;
    for (const lgl_addr layer : {Vars().layers.current, second}) {
        for (const TEntityRec& ent : Entities(*DbGetLayer(*drawing, layer))) {
            for (const TAttribRec& attribute : Attributes(ent)) names.emplace_back(attribute.name.view());
        }
    }
    EXPECT_THAT(names, ElementsAre("ShxFontName", "AREA", "FLOOR", "USE", "NOTE", "NOTE"));
}

// A transaction that is not committed takes back the erase inside it, and what came before stays.
TEST_F(ErasureTest, LetsATransactionTakeBackAnEraseWithinIt) {
    const std::string before = Picture();
    {
        const Transaction transaction(*drawing);
        TModeRec all = mode_init();
        mode_lyr(all, Scan::AllLayers);
        EXPECT_EQ(EraseModeEntities(all, {.report = false, .keepForRecall = false}), 4);
        EXPECT_THAT(Lines(), IsEmpty());
    }
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(IsSound(*drawing));
}

// A transaction within bulk work takes back only what it added itself.
TEST_F(JournalTest, TakesBackATransactionWithinBulkWorkAlone) {
    const BulkAdding bulk(*drawing);
    AddLine(1);
    {
        const Transaction transaction(*drawing);
        AddLine(2);
    }
    AddLine(3);
    EXPECT_THAT(Lines(), ElementsAre(1, 3));
}

}  // namespace
}  // namespace zk::test
