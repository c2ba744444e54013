/*
 * Checks both line type tables of a drawing, its own types and the Windows pen styles, from
 * loading and storing to copying and purging. Entities refer to a type by slot number, so many
 * tests watch which slot a type gets and that it keeps it. Types come from library files, from the
 * drawing's store or from one old definition file, and damaged input in them must cost no more
 * than the damaged part. The fixture runs on a fresh profile, so the library files that tests
 * write stay out of other tests.
 */
#include "kernel/model/linetypes/line_types.h"

#include "base/compression.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/old_line_type_file.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/usage/line_type_use.h"
#include "kernel/store/blob.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The profile is the first base, so it exists before the drawing is built and outlasts it.
class LineTypesTest : private FreshProfile, public DrawingTest {
protected:
    static void WriteLibraryFile(std::string_view name, const std::string& keys) {
        ASSERT_TRUE(WriteFile(LineTypeLibrary().FileOf(name), "[Line Definition]\n" + keys));
    }

    static TEntityRec AddLineOfType(int slot) {
        TEntityRec line = AddLine(0);
        line.lineType = slot;
        // The type was set on the record in hand, which has to be stored before the drawing counts
        // as using it.
        EXPECT_TRUE(ent_update(line));
        return line;
    }

    static constexpr std::string_view OldFile = "*A/B ;note\n2\n0 50\n90 -25\n\n>a_b\nx\n0 100\n*\n1\n*Last\n1\n0 0\n";
};

TEST_F(LineTypesTest, BuiltInTypesAnswerForEverySlotThatHasNoOther) {
    EXPECT_EQ(lineTypeByIndex(DottedLineType).name, "Dotted");
    // Slot 5 is the first one free for a drawing's own types and is still empty here; empty and
    // impossible numbers alike answer with the solid type.
    for (const int nothing : {-1, 0, 5, 180}) EXPECT_EQ(lineTypeByIndex(nothing).slot, SolidLineType);
    EXPECT_EQ(GetLineTypeIndex(drawing, " dashed "), DashedLineType);

    EXPECT_THAT(GetLoadedWinLines(drawing), SizeIs(27));
    EXPECT_EQ(GetWinLineTypeByIndex(2).Cap(), WinLineCap::Flat);
    EXPECT_EQ(GetWinLineTypeByIndex(24).penStyle, 0x10107);
    EXPECT_THAT(GetWinLineTypeByIndex(24).pattern, ElementsAre(6, 1, 1, 1, 6, 0));
    EXPECT_EQ(GetWinLineTypeByIndex(28).slot, SolidWinLineType);
}

TEST_F(LineTypesTest, EveryShippedTypeLoadsAndEndsOnePeriodAlongTheLine) {
    const std::vector<std::string> names = LineTypeLibrary().Names();
    // Without this check an empty library would pass the loop below unnoticed.
    ASSERT_GE(names.size(), 12);
    for (const std::string& name : names) {
        Point end;
        // Adds up the moves of one period. They must end at (1, 0), or the pattern would drift off
        // the line as it repeats. Along() is used because a stored x can have 100 added to it.
        for (const auto& move : lineTypeByIndex(LoadLineType(drawing, name)).segments) end += {move.Along(), move.y};
        EXPECT_LT(vec_len(end - Point{1, 0}), 1e-6) << name;
    }
}

TEST_F(LineTypesTest, FilesAreReadTolerantlyAndWrittenWhole) {
    // A decimal comma and double blanks are accepted, Seg2 with its single number is dropped, and
    // the unreadable second number of Seg3 counts as 0. The type takes the name as it was asked
    // for, "odd".
    WriteLibraryFile("Odd", "Segments=3\nFactor=-2\nSeg1=0,5  0.25\nSeg2=7\nSeg3=100.5 x\n");
    const int slot = LoadLineType(drawing, "odd");
    const line_desc odd = lineTypeByIndex(slot);
    EXPECT_EQ(odd, (line_desc{5, true, 12, "odd", {{0.5, 0.25}, {100.5, 0}}}));

    // The name contains a dot, and ".5" must not be taken for an extension when the file is
    // written.
    ASSERT_TRUE(SaveLineTypeToFile(drawing, "ODD", LineTypeLibrary().folder / "Odd 1.5"));
    EXPECT_EQ(ReadLineTypeFile("Odd 1.5").value().segments, odd.segments);

    WriteLibraryFile("Odd", "Segments=1\nSeg1=1 0\n");
    // A loaded type is not read again when its file changes, only on request. The reload keeps the
    // slot, so entities that use the number get the new pattern.
    EXPECT_THAT(lineTypeByIndex(LoadLineType(drawing, "Odd")).segments, SizeIs(2));
    EXPECT_EQ(LoadLineType(drawing, "Odd", Reload::Yes), slot);
    EXPECT_THAT(lineTypeByIndex(slot).segments, SizeIs(1));
}

TEST_F(LineTypesTest, HostileNamesAndFilesLoadNothing) {
    WriteLibraryFile("Huge", "Segments=2000000000\nSeg1=1 0\n");
    WriteLibraryFile("Negative", "Segments=-1\nSeg1=1 0\n");
    // The last two lead out of the library folder and back to a type that can be loaded by its
    // plain name; with either kind of slash they find nothing.
    for (const char* name : {"Huge", "Negative", "Missing", "../Line Types/Center", "..\\Line Types\\Center"}) {
        EXPECT_EQ(GetLineTypeIndex(drawing, name), std::nullopt) << name;
    }
}

TEST_F(LineTypesTest, ListsPutTheBuiltInTypesFirstAndNameNothingTwice) {
    LoadLineType(drawing, "zigzag");
    LoadLineType(drawing, "Center");
    EXPECT_THAT(GetLoadedLines(drawing, {.sorted = true}),
                ElementsAre("Solid", "Dotted", "Dashed", "Dash Dot", "Center", "zigzag"));
    // The two loaded types have files too and are counted once: four built-in types plus the names
    // in the library.
    EXPECT_THAT(GetLoadedLines(drawing, {.withFiles = true}), SizeIs(4 + LineTypeLibrary().Names().size()));
}

TEST_F(LineTypesTest, BothTablesSurviveSaving) {
    const line_desc batt = lineTypeByIndex(LoadLineType(drawing, "Batt"));
    const line_desc hidden = lineTypeByIndex(LoadLineType(drawing, "Hidden"));
    // The stored pen table separates its fields by commas, so the comma in the name comes back as
    // an underscore.
    WinLineTypes(drawing).Put(30, {.penStyle = 7, .name = "Long, short", .pattern = {9, 1, 2, 1}});
    Reopen();
    // The second time shows that what was read from the store is also written again unchanged.
    Reopen();
    EXPECT_EQ(lineTypeByIndex(5), batt);
    EXPECT_EQ(lineTypeByIndex(6), hidden);
    EXPECT_EQ(GetWinLineTypeByIndex(30), (TWinLineDesc{30, 7, "Long_ short", {9, 1, 2, 1}}));
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(LineTypesTest, DamageInTheStoreCostsOnlyWhatIsDamaged) {
    LoadLineType(drawing, "Center");
    LoadLineType(drawing, "Hidden");
    ASSERT_TRUE(StoreLineTypes(drawing));
    const ChainEnds chain = Store().heads.lineTypes;
    // Slot 3 belongs to a built-in pen and is passed over. Slot 40 claims a huge number of entries
    // but has two, which are kept as 4 and, for the negative one, 0.
    ASSERT_TRUE(WriteBlobChain(Store(), Store().heads.penStyles, Deflate("3,0,Low,0\r\n40,0,Pen,2000000000,4,-2\r\n")));

    // The last record now leads back to the first, and the loading must still end with each type
    // taken once.
    Store().GetBlockPtr(chain.last, ForWriting)->Put(8, chain.first);  // a circle
    // Empties the table in memory, so that what is counted next was read from the store.
    LineTypes(drawing).FreeAll();
    LoadLineTypesOfDrawing(drawing);
    EXPECT_THAT(LineTypes(drawing).Custom(), SizeIs(2));

    Store().heads.lineTypes = chain;
    // No record has room for this many segments, so that type is lost and the other one remains.
    Store().GetBlockPtr(chain.last, ForWriting)->Put<std::uint16_t>(28, 60000);  // the segment count
    LineTypes(drawing).FreeAll();
    LoadLineTypesOfDrawing(drawing);
    EXPECT_THAT(LineTypes(drawing).Custom(), SizeIs(1));
    ASSERT_THAT(WinLineTypes(drawing).Custom(), SizeIs(1));
    EXPECT_THAT(GetWinLineTypeByIndex(40).pattern, ElementsAre(4, 0));
}

// A copy maps a built-in number to itself without looking at either table, which holds while each table's own
// types begin where the constants say.
TEST_F(LineTypesTest, TheBuiltInTypesEndWhereEachTablesOwnBegin) {
    EXPECT_FALSE(LineTypes(drawing).IsCustomSlot(FirstCustomLineType - 1));
    EXPECT_TRUE(LineTypes(drawing).IsCustomSlot(FirstCustomLineType));
    EXPECT_FALSE(WinLineTypes(drawing).IsCustomSlot(FirstCustomWinLineType - 1));
    EXPECT_TRUE(WinLineTypes(drawing).IsCustomSlot(FirstCustomWinLineType));
    EXPECT_THAT(LineTypes(drawing).All(), SizeIs(FirstCustomLineType - 1));
}

TEST_F(LineTypesTest, ACopyIntoAnotherDrawingBringsItsTypes) {
    TEntityRec line = AddLineOfType(LoadLineType(drawing, "Fence"));
    line.penStyle = 50;
    WinLineTypes(drawing).Put(50, {.name = "Own"});

    TestDrawing other;
    // Takes slot 5 of the other drawing, so that "Fence" has to move from 5 to 6 in the copy. The
    // second copy finds it there and adds nothing.
    LoadLineType(other, "Gas");
    TLayerRec layer = CurrentLayerRec(other);
    for (int copies = 0; copies < 2; ++copies) {
        const TEntityRec copy = DbCopyEntity(layer, line).value();
        EXPECT_EQ(+copy.lineType, 6);
        EXPECT_EQ(copy.penStyle, FirstCustomWinLineType);
    }
    EXPECT_EQ(lineTypeByIndex(6).name, "Fence");
    EXPECT_EQ(MapLineType(drawing, other, 99), SolidLineType);

    // Frees the slot of "Fence" and then fills the table until it refuses more. With no room left,
    // the type maps to the solid one.
    LineTypes(other).Free(6);
    while (LineTypes(other).Add({})) continue;
    EXPECT_EQ(MapLineType(drawing, other, line.lineType), SolidLineType);
    EXPECT_EQ(LineTypeOfDrawing(ObjectIndex(drawing).GetScratchDrawing(), line.lineType).name, "Fence");
}

TEST_F(LineTypesTest, PurgingSparesWhatLayersAndSymbolsUse) {
    LoadLineType(drawing, "Water");
    TEntityRec line = AddLineOfType(LoadLineType(drawing, "Gas"));
    // Changes only the record in hand: the stored line keeps "Gas", while the copy in the symbol
    // uses "Fence". That leaves "Water" as the one unused type.
    line.lineType = LoadLineType(drawing, "Fence");
    TSymbolRec symbol = AddSymbolToDrawing(drawing, "Gate").value();
    ASSERT_TRUE(DbCopyEntity({symbol, line.layer}, line) && sym_update(symbol));

    EXPECT_TRUE(HasUnusedLineTypes(drawing));
    PurgeUnusedLineTypes(drawing, true);
    EXPECT_THAT(boxes.Texts(), ElementsAre("1 unused line types were removed."));
    EXPECT_EQ(FindLineTypeByName(drawing, "Water"), std::nullopt);
    EXPECT_FALSE(HasUnusedLineTypes(drawing));
}

TEST_F(LineTypesTest, OldDefinitionsTakeTheirSlotsInOrderAndGetUsableNames) {
    // Lengths are hundredths: "0 50" gives 0.5 along the line, and "90 -25" gives 0.25 sideways
    // with 100 added to x for the negative length. The slash becomes an underscore, "a_b" gets a 0
    // because it differs from "A_B" only in case, and the nameless entry uses up slot 7 without
    // giving a type, so "Last" is 8.
    EXPECT_THAT(ParseOldLineTypes(OldFile),
                ElementsAre(line_desc{5, false, 768, "A_B", {{0.5, 0}, {100, 0.25}}},
                            line_desc{6, true, 384, "a_b0", {{1, 0}}}, line_desc{8, false, 384, "Last", {{100, 0}}}));
}

TEST_F(LineTypesTest, ADrawingWithoutStoredTypesGetsThoseItUsesFromTheOldFile) {
    ASSERT_TRUE(WriteFile(DefaultOldLineTypeFile(), OldFile));
    // The drawing has no type in slot 8 yet. On reopening it takes this one from the old file and
    // leaves the two that no entity uses.
    AddLineOfType(8);
    Reopen();
    EXPECT_EQ(lineTypeByIndex(8).name, "Last");
    EXPECT_THAT(LineTypes(drawing).Custom(), SizeIs(1));
}

TEST_F(LineTypesTest, TheOldFileIsConvertedOnceAndThenOnlyWithConsent) {
    ASSERT_TRUE(WriteFile(DefaultOldLineTypeFile(), OldFile));
    ASSERT_TRUE(ImportOldLineTypeFile({.convert = true}));
    EXPECT_EQ(ReadLineTypeFile("A_B").value().factor, 768);

    // Empties the converted files, so that reading them later tells which were written again.
    for (const char* name : {"A_B", "a_b0", "Last"}) WriteLibraryFile(name, "");
    ASSERT_TRUE(ImportOldLineTypeFile({.convert = true}));
    boxes.WillAnswer(Button::Yes);
    // The answers go to "A_B" and "a_b0"; the second one also settles "Last", so three types bring
    // up two questions.
    boxes.WillAnswer(Button::NoToAll);
    ASSERT_TRUE(ImportOldLineTypeFile({.file = DefaultOldLineTypeFile(), .convert = true}));
    EXPECT_THAT(boxes.Texts(), SizeIs(2));
    EXPECT_TRUE(ReadLineTypeFile("A_B"));
    EXPECT_FALSE(ReadLineTypeFile("Last"));
}

}  // namespace
}  // namespace zk::test
