/*
 * Exercises the life of an entity in the store: adding, updating, moving between layers, grouping,
 * lettering and deleting. Lines carry a number as their y coordinate, so the order of a layer's
 * chain and its group ends can be compared as lists of integers. Records held by a test are copies
 * that grow stale once neighbours or sets change, and several tests pass such copies on purpose.
 * Results are therefore mostly read back through the layer or by address.
 */
#include "kernel/model/entities/entities.h"
#include "base/text/lines.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/model/texts/attribute_values.h"
#include "kernel/store/blob.h"
#include "kernel/store/chains.h"
#include "kernel/store/entity_fields.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EntityTest : public DrawingTest {
protected:
    // Walks the chain in order and gives the numbers of the lines that close a group, so the
    // position in the result tells the order of the groups.
    std::vector<int> GroupEndsOn(lgl_addr address) {
        std::vector<int> numbers;
        for (const TEntityRec& line : Entities(GetLayerChecked(CurrentDrawing(), address))) {
            if (line.groupEnd) numbers.push_back(static_cast<int>(line.line.from.y));
        }
        return numbers;
    }

    // Fixed when the fixture is built, so it goes on naming the starting layer after a test has
    // made another one current.
    const lgl_addr layer = Vars().layers.current;
};

// Whether the layer is read and written for each deletion, or held for many and written once.
TEST_F(EntityTest, DeletingMendsTheChainWhereverTheEntityStood) {
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        // A new layer for each turn keeps the lines of the first turn out of the second one's
        // counts.
        const lgl_addr on = AddLayer();
        const Override current(Vars().layers.current, on);
        std::vector lines{AddLine(0), AddLine(1), AddLine(2),
                          AddLine(3)};  // each a copy from before it had a successor
        std::optional<LayerHold> hold;
        if (held) hold.emplace(*drawing);

        // The middle, the first and the last line go in turn, which covers a neighbour on both
        // sides and either end of the chain. The last deletion then empties the layer.
        EXPECT_TRUE(ent_del(lines[1]));
        EXPECT_THAT(LinesOn(on), ElementsAre(0, 2, 3));
        EXPECT_TRUE(ent_del(lines[0]));
        EXPECT_TRUE(ent_del(lines[3]));
        EXPECT_THAT(LinesOn(on), ElementsAre(2));
        EXPECT_EQ(GetLayerChecked(CurrentDrawing(), on).entCount, 1);
        // Ending the hold writes the layer, so the same list is now checked against what was
        // stored.
        hold.reset();
        EXPECT_THAT(LinesOn(on), ElementsAre(2));
        EXPECT_TRUE(ent_del(lines[2]));
        EXPECT_THAT(LinesOn(on), IsEmpty());
        EXPECT_EQ(GetLayerChecked(CurrentDrawing(), on).entCount, 0);
        // The record still names its old address, but a second deletion is refused instead of
        // harming the chain.
        EXPECT_FALSE(ent_del(lines[2]));
    }
}

TEST_F(EntityTest, DeletingGivesBackEveryBlock) {
    // This line stays, so the count is taken and compared with the layer in use.
    AddLine(0);
    const int before = Store().BlocksUsed();

    TEntityRec polyline = AddPolyline({{0, 0}, {9, 0}, {9, 9}});
    AddVoid(polyline, {{5, 1}, {8, 1}, {8, 4}});
    TEntityRec polygon = AddPolygon({{0, 0}, {9, 0}, {9, 9}});
    AddVoid(polygon, {{5, 1}, {8, 1}, {8, 4}});
    TEntityRec text = AddText("Kitchen");
    ASSERT_TRUE(AddAtrToChain(text, IntegerAttrib("Room", 7)) && ent_update(text));
    TEntityRec reference = InitEntity(EntityKind::SymbolRef);
    reference.symbolRef.name = "Chair";
    ASSERT_TRUE(ent_add(reference) && WriteBlobChain(Store(), reference.symbolRef.valueBlock, "oak"));
    ssAdd(SelectionSet{2}, reference);

    // Between them the four own vertices, voids, an attribute, a value text and a place in a set.
    // The block count would show a leftover from the first four, and the length of set 2 one from
    // the last.
    for (TEntityRec* ent : {&polyline, &polygon, &text, &reference}) EXPECT_TRUE(ent_del(*ent));
    EXPECT_EQ(Store().BlocksUsed(), before);
    EXPECT_EQ(ssLength(*drawing, SelectionSet{2}), 0);
}

// A field's texts are written once it has been added, and go with it through deletion, undo and redo.
TEST_F(EntityTest, AFieldsTextsAreFreedWithItThroughUndoAndRedo) {
    TZKUndoBuf& journal = drawing->Journal();
    journal.PlaceStopPoint();
    const int before = Store().BlocksUsed();
    TEntityRec field = InitEntity(EntityKind::AttribText);
    ASSERT_TRUE(ent_add(field));
    // The texts can only follow the addition, because ent_add clears the text addresses in a
    // record that already names some. The closing ent_update stores the new addresses with the
    // field.
    AttribField& texts = field.text.field;
    ASSERT_TRUE(WriteTextBlock(*drawing, texts.tag, "WIDTH") && WriteTextBlock(*drawing, texts.prompt, "Width?") &&
                WriteTextBlock(*drawing, texts.defaultValue, "30") && ent_update(field));
    // Addition with texts and deletion become two separate steps, so the first Undo restores the
    // field with its texts and the second removes them again.
    journal.ForceStopPoint();
    const int added = Store().BlocksUsed();
    ASSERT_TRUE(ent_del(field));
    journal.ForceStopPoint();
    EXPECT_EQ(Store().BlocksUsed(), before);

    // Looks the field up from the end of the layer at each call, so the text addresses come from
    // the store and not from the old record.
    const auto stored = [&] { return *ent_get(CurrentLayerRec().entities.last); };
    journal.Undo();
    EXPECT_EQ(Store().BlocksUsed(), added);
    EXPECT_EQ(ReadTextBlock(*drawing, stored().text.field.tag), "WIDTH");
    journal.Undo();
    EXPECT_EQ(Store().BlocksUsed(), before);
    journal.Redo();
    EXPECT_TRUE(IsSound(drawing));
    EXPECT_EQ(Store().BlocksUsed(), added);
    EXPECT_EQ(ReadTextBlock(*drawing, stored().text.field.defaultValue), "30");
    journal.Redo();
    EXPECT_EQ(Store().BlocksUsed(), before);
    EXPECT_TRUE(IsSound(drawing));
}

// A record read from the store and added again is a new entity: the texts that it names stay its source's.
TEST_F(EntityTest, AnAddedCopyOfAStoredFieldTakesNoneOfItsTexts) {
    TEntityRec field = InitEntity(EntityKind::AttribText);
    ASSERT_TRUE(ent_add(field) && WriteTextBlock(*drawing, field.text.field.tag, "WIDTH") && ent_update(field));
    const int before = Store().BlocksUsed();
    TEntityRec copy = field;
    ASSERT_TRUE(ent_add(copy));
    // Had the copy kept the address, two fields would own one text, and deleting the copy would
    // take the source's tag with it.
    EXPECT_EQ(copy.text.field.tag, lgl_addr{});
    EXPECT_TRUE(IsSound(drawing));
    ASSERT_TRUE(ent_del(copy));
    EXPECT_EQ(Store().BlocksUsed(), before);
    EXPECT_EQ(ReadTextBlock(*drawing, ent_get(field.addr)->text.field.tag), "WIDTH");
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(EntityTest, ABrokenChainIsReportedBeforeAnythingIsDeleted) {
    AddLine(0);
    TEntityRec middle = AddLine(1);
    AddLine(2);
    // The middle line now claims to have no successor while the layer names another line as its
    // last. ent_del has to notice the contradiction before it frees a block, which is why the line
    // can still be read afterwards.
    stored::Next.Set(Store(), middle.addr, {});
    EXPECT_THAT([&] { ent_del(middle); }, RaisesDbError(DbError::DeletedEntityNotLast));
    EXPECT_TRUE(ent_get(middle.addr));
}

TEST_F(EntityTest, UpdatingResizesTheChainAndLeavesItAloneWhenItCannot) {
    TEntityRec text = AddText("Hall");
    // Going from 100 characters to 10 shortens the chain from 8 blocks to 7, so both growing and
    // shrinking are covered.
    for (const auto& [length, blocks] : {std::pair{100, 8}, {10, 7}}) {
        text.text.content.string = std::string(length, 'x');
        EXPECT_TRUE(ent_update(text));
        EXPECT_EQ(ChainLength(Store(), text.addr), blocks);
        EXPECT_EQ(ent_get(text.addr)->text.content.string.size(), length);
    }

    text.text.content.string = std::string(200, 'x');
    // With two blocks free the 200 characters do not fit, and the stored chain keeps the 7 blocks
    // of the short text.
    FillStore(2);
    EXPECT_FALSE(ent_update(text));
    EXPECT_EQ(ChainLength(Store(), text.addr), 7);
}

TEST_F(EntityTest, AnOldCopyOfARecordDisturbsNeitherLinksNorSets) {
    TEntityRec old = AddLine(0);
    AddLine(1);
    TEntityRec fresh = *ent_get(old.addr);
    ssAdd(SelectionSet::Highlight, fresh);

    old.colour = 5;
    EXPECT_TRUE(ent_update(old));
    EXPECT_THAT(LinesOn(layer), ElementsAre(0, 1));
    EXPECT_TRUE(ssMember(SelectionSet::Highlight, *ent_get(old.addr)));
}

TEST_F(EntityTest, NamingAnotherLayerMovesTheEntityAndClosesItsOldGroup) {
    const lgl_addr other = AddLayer();
    AddLine(0);
    TEntityRec moved = AddLine(1);
    StopGroupOnLayer(layer);
    AddLine(2);
    AddLine(3, other);

    moved.layer = other;
    EXPECT_TRUE(ent_update(moved));
    EXPECT_THAT(LinesOn(layer), ElementsAre(0, 2));
    EXPECT_THAT(LinesOn(other), ElementsAre(3, 1));
    EXPECT_THAT(GroupEndsOn(layer), ElementsAre(0));
}

TEST_F(EntityTest, ALockedLayerRefusesEveryChangeUnlessOverridden) {
    const lgl_addr open = AddLayer();
    TEntityRec inside = AddLine(0);
    TEntityRec outside = AddLine(1, open);
    DbLockLayer(drawing, layer);

    // Takes the record by value, so a refused move leaves the target layer out of the shared
    // inside and outside records.
    const auto moveTo = [](TEntityRec ent, lgl_addr target) {
        ent.layer = target;
        return ent_update(ent);
    };
    // The changes cover both directions, out of the locked layer and into it. The addition works
    // on its own copy of the line.
    const std::function<bool()> changes[] = {
        [&] { return ent_update(inside); },
        [&] { return UpdateEntityInPlace(inside); },
        [&] { return ent_del(inside); },
        [&, line = inside]() mutable { return ent_add(line); },
        [&] { return moveTo(inside, open); },
        [&] { return moveTo(outside, layer); },
        [&] { return ent_relink(outside, inside); },
        [&] { return ent_group(inside).has_value(); },
    };
    for (const auto& change : changes) {
        // Clearing the message first makes each change report the lock itself, rather than pass on
        // the text left by the one before.
        wrterr("");
        EXPECT_FALSE(change());
        EXPECT_EQ(GetErrLineText(), GetMsg(msg::LayerLocked));
        EXPECT_THAT(LinesOn(layer), ElementsAre(0));
        EXPECT_THAT(LinesOn(open), ElementsAre(1));
    }

    const Override unlocked(Switches().lockOverride, true);
    AddLine(2);
    EXPECT_THAT(LinesOn(layer), ElementsAre(0, 2));
}

TEST_F(EntityTest, NewEntitiesJoinTheSetThatCollectsThem) {
    Vars().sets.active = 1 << 3;
    AddLine(0);
    Vars().sets.append = true;
    AddLine(1);
    EXPECT_THAT(NumbersOf(Entities(drawing, SelectionSet{3})), ElementsAre(1));
    EXPECT_THAT(LinesOn(layer), ElementsAre(0, 1));
}

TEST_F(EntityTest, RelinkingPutsAnEntityIntoItsAnchorsGroup) {
    struct Case {
        int anchor, moved;
        std::vector<int> order, groupEnds;
    };
    // The groups are 0-1 and 2-3; line 4 lies on another layer.
    for (const Case& c :
         {Case{0, 3, {0, 3, 1, 2}, {1, 2}}, Case{3, 0, {1, 2, 3, 0}, {1, 0}}, Case{1, 2, {0, 1, 2, 3}, {2, 3}},
          Case{0, 1, {0, 1, 2, 3}, {1, 3}}, Case{1, 4, {0, 1, 4, 2, 3}, {4, 3}}}) {
        const lgl_addr own = AddLayer();
        // Braced elements are evaluated from left to right, which guarantees that the lines enter
        // the chain in the order of their numbers.
        std::vector lines{AddLine(0, own), AddLine(1, own), AddLine(2, own), AddLine(3, own), AddLine(4, AddLayer())};
        SetEntGroupEnd(lines[1]);
        SetEntGroupEnd(lines[3]);

        EXPECT_TRUE(ent_relink(lines[c.anchor], lines[c.moved]));
        EXPECT_EQ(LinesOn(own), c.order);
        EXPECT_EQ(GroupEndsOn(own), c.groupEnds);
        // The caller's anchor record is brought up to date too, not just the stored one.
        EXPECT_EQ(lines[c.anchor].next, lines[c.moved].addr);
    }
}

TEST_F(EntityTest, AGroupKeepsItsEndWhenItsLastEntityGoes) {
    AddLine(0);
    StopGroupAllLayers();
    std::vector lines{AddLine(1), AddLine(2), AddLine(3)};
    StopGroupAllLayers();

    EXPECT_EQ(ent_group(lines[2])->addr, lines[0].addr);
    ent_del(lines[2]);
    EXPECT_THAT(GroupEndsOn(layer), ElementsAre(0, 2));
}

TEST_F(EntityTest, CopiesOfALinkedWallShareANewNumber) {
    std::vector<int> numbers;
    // Carries the source number from call to call, so that successive lines of one wall can be
    // recognised.
    int lastSourceNumber = 0;
    // The first two lines share number 1. The second ends the group, so the next 7 is a different
    // wall and gets 2, then 9 gets 3. A source number of 0 means no linked wall and stays 0.
    for (const auto& [wall, endsGroup] : {std::pair{7, false}, {7, true}, {7, false}, {9, false}, {0, false}}) {
        TEntityRec source = AddLine(0);
        source.group.number = wall;
        if (endsGroup) SetEntGroupEnd(source);
        TEntityRec copy = AddLine(1);
        AssignGroupNumberOnCopy(source, copy, lastSourceNumber);
        numbers.push_back(int{ent_get(copy.addr)->group.number});
        EXPECT_EQ(DbIsGroupEnd(drawing, copy.addr), endsGroup);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 1, 2, 3, 0));
}

TEST_F(EntityTest, ALinkedWallCountsItsLinksInItsFirstLine) {
    std::vector lines{AddLine(0), AddLine(1)};
    // Lines without group words give 0.
    EXPECT_EQ(UpdateEntityGroupNumber(lines[1]), 0);
    for (TEntityRec& line : lines) {
        line.group = {GroupWords::LinkedWall, 5, 1, 2};
        ent_update(line);
    }
    // Asked through the second line, the count still goes from 2 to 3 in the first line of the
    // group, where it is stored.
    EXPECT_EQ(UpdateEntityGroupNumber(lines[1]), 3);
    EXPECT_EQ(ent_get(lines[0].addr)->group, (GroupWords{GroupWords::LinkedWall, 5, 1, 3}));
}

TEST_F(EntityTest, LetteringTurnsLeadingBlanksIntoAShift) {
    Vars().text.size = 60;
    Vars().text.aspect = 2;
    // A quarter turn sends the shift along y and leaves x at 0.
    Vars().text.angle = HalfPi;
    Vars().dims.text.size = 33;
    const auto lettered = [](TextSource source) {
        TEntityRec ent = InitEntity(EntityKind::Text);
        ent.text.content.string = "  a b ";
        calctext(ent, source);
        return ent.text;
    };

    const TextPart vector = lettered(TextSource::Text);
    const FontHeights font = GetFontHeights(vector.fontSlot);
    EXPECT_EQ(vector.content.string.view(), "a b");
    // The factor of 60 equals two blanks times size 60 divided by aspect 2, and the font's ratio
    // of space width to cell height scales it.
    EXPECT_THAT(vector.position, IsPoint({0, 60.0 * font.spaceWidth / font.cellHeight}));

    const TextPart dimension = lettered(TextSource::Dimension);
    // A dimension keeps its blanks at both ends and takes its size from the dimension settings.
    EXPECT_EQ(dimension.content.string.view(), "  a b ");
    EXPECT_EQ(+dimension.size, 33);

    Vars().text.reportFontKind = FontKind::TrueType;
    // A report in a TrueType font loses the trailing blank but keeps the leading ones in the
    // string.
    EXPECT_EQ(lettered(TextSource::Report).content.string.view(), "  a b");
}

}  // namespace
}  // namespace zk::test
