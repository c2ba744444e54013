/*
 * Checks hatch patterns from the library file to the drawn segments. Patterns are loaded into the
 * drawing's store by name, and hatching either adds line entities or stores a definition on the
 * boundary, which is traced when it is needed. Most tests share a floor of 400 by 300 with a yard
 * cut out, where the pattern "lines" gives three segments. Others damage files and chains, lock
 * layers or fill the store, and then check that nothing is half done. The pattern has to be loaded
 * before a hatch is made, which HatchAll does.
 */
#include <fmt/format.h>

#include "base/files/safe_writer.h"
#include "base/text/lines.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/usage/pattern_use.h"
#include "kernel/store/db_error.h"
#include "kernel/support/sketch.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/fresh_profile.h"
#include "support/geometry_matchers.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The boundaries here have straight sides only, so there are no curves to break into segments.
constexpr auto NoCurves = [](const TEntityRec&, SegmentSink) {};
// How far the end of a hatch line may lie from the exact point on the boundary.
constexpr double BeyondTheFudge = 1e-3;

// Bases are built in the order in which they are named, so the profile is there before the drawing
// opens and outlives it.
class HatchesTest : private FreshProfile, public DrawingTest {
protected:
    // Fixes the number of scales, which is also the highest display scale that a pattern file can
    // set.
    HatchesTest() { Vars().lists.scales.count = 12; }

    // A failed ASSERT leaves only this function; the test itself goes on.
    static void WriteLibraryFile(std::string_view name, std::string_view text) {
        ASSERT_TRUE(WriteFile(HatchPatternLibrary().FileOf(name), text));
    }

    // A pattern that the drawing already holds is not read from its file again, so this also
    // fetches the stored one. If it is missing, value() throws and ends the test.
    THatchHeader Load(std::string_view name) {
        EXPECT_TRUE(LoadHatchPattern(drawing, name)) << name;
        return FindHatchPattern(drawing, name).value();
    }

    // The pattern "lines" crosses it at y = 192, beside the yard, and at y = 384.
    static TEntityRec AddFloorWithYard() {
        // The yard reaches from y = 150 to 250, so it splits the line at 192 into 0 to 100 and 200
        // to 400 and leaves the one at 384 whole.
        TEntityRec floor = AddPolygon({{0, 100}, {400, 100}, {400, 400}, {0, 400}});
        AddVoid(floor, {{100, 150}, {200, 150}, {200, 250}, {100, 250}});
        return floor;
    }

    // Hatches whatever the drawing holds. In the tests below style 0 gives line entities, while 11
    // and 12 leave only a definition on the boundary.
    HatchEnd HatchAll(int style) {
        const HatchRequest request{.pattern = "lines", .style = style, .layer = Vars().layers.current, .z = 7};
        return HatchModeBoundaries(mode_init(), request, HatchPatternLines(Load("lines")), NoCurves);
    }
};

TEST_F(HatchesTest, EveryShippedPatternFillsARoomAtItsOwnScale) {
    HatchBoundary room;
    room.AddLoop(std::vector<Point>{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}});
    const std::vector<std::string> names = ListHatchPatterns(drawing, {.withFiles = true});
    EXPECT_THAT(names, testing::Contains(Vars().hatch.pattern));
    for (const std::string& name : names) {
        const THatchHeader pattern = Load(name);
        int segments = 0;
        // Only a twentieth of the steps allowed on the screen, so a shipped pattern has to stay
        // well below that limit at its own scale.
        const HatchRun run{.placement = {.scale = pattern.defaults.scale}, .mostSteps = ScreenHatchSteps / 20};
        EXPECT_EQ(HatchWithinBoundary(room, HatchPatternLines(pattern), run, [&](Point, Point) { ++segments; }),
                  HatchEnd::Complete);
        EXPECT_GT(segments, 5) << name;
    }
}

TEST_F(HatchesTest, PatternFilesAreReadTolerantlyAndWrittenWhole) {
    const std::string name(40, 'n');
    WriteLibraryFile(name,
                     "[Header]\nSegments=4\nScale=-1\nAngle=-90\nDisplay Scale=99\n[Segments]\n"
                     "001=1, 2, 45, 0.1, x, 1e300, 3.5\n002=0,0\n004=0,0,0,0,0,0,1,1,-2,0,-4,5,-6,7\n");
    // Writes out the pattern as it was understood, so the loop below compares the copy kept in the
    // reopened drawing with one that has gone through a file again.
    ASSERT_TRUE(SavePatternFile(Load(name), HatchPatternLibrary().FileOf("saved")));
    Reopen();

    for (const THatchHeader& pattern : {FindHatchPattern(drawing, std::string(40, 'N')).value(), Load("saved")}) {
        // A scale of -1 gives way to 200, -90 degrees becomes 270, and the display scale 99 is cut
        // to 12, the count set by the fixture.
        EXPECT_EQ(pattern.defaults, (HatchDefaults{200, radians(270), 12}));
        const std::vector<THatchLineRec> lines = HatchPatternLines(pattern);
        // Of the four lines announced, 002 has too few fields and 003 is absent, so 001 and 004
        // remain.
        ASSERT_THAT(lines, SizeIs(2));
        // The fourth and fifth fields are the origin. The "x" is read as 0, as is the 1e300 in the
        // offset, and 0.1 is kept in single precision.
        EXPECT_EQ(lines[0].origin, (Point{0.1f, 0}));
        EXPECT_EQ(lines[0].offset, (Point{0, 3.5}));
        // Dashes begin at the eighth field and six are kept, so the 7 is dropped. A negative
        // length lifts the pen, while the zero counts as pen down.
        EXPECT_THAT(lines[1].penDown, ElementsAre(1, 0, 1, 0, 1, 0));
        EXPECT_EQ(lines[1].SignedDash(5), -6);
    }
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(HatchesTest, ALoadedPatternIsReadAgainOnlyWithNewDefaults) {
    Load("tile");
    WriteLibraryFile("tile", "[Header]\nSegments=1\n[Segments]\n001=0,0,0,0,0,0,1\n");
    // The file now has one line, but the drawing keeps the two that it loaded first.
    EXPECT_THAT(HatchPatternLines(Load("tile")), SizeIs(2));
    // Giving defaults forces the reading, and they win over those of the file. The name in
    // capitals means the same pattern, not a second one.
    ASSERT_TRUE(LoadHatchPattern(drawing, "TILE", {.defaults = HatchDefaults{3, 1, 2}}));
    EXPECT_THAT(HatchPatternLines(Load("tile")), SizeIs(1));
    EXPECT_EQ(Load("tile").defaults, (HatchDefaults{3, 1, 2}));
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(HatchesTest, HostileFilesAndChainsAndAFullStoreAreErrors) {
    // The header promises two thousand million lines and has none; the number must not be taken at
    // its word.
    WriteLibraryFile("huge", "[Header]\nSegments=2000000000\n");
    WriteLibraryFile("noise", "\x01\xFF[=\n");
    for (const char* name : {"huge", "noise", "missing", "../Hatch Patterns/tile"}) {
        EXPECT_FALSE(LoadHatchPattern(drawing, name)) << name;
    }
    EXPECT_EQ(HatchPatterns(drawing).Count(), 0);

    const THatchHeader tile = Load("tile");
    // Puts the address of the first block into the last, so the chain of lines runs in a circle.
    // Reading it must throw instead of going round for ever.
    Store().GetBlockPtr(tile.lines.last, ForWriting)->Put(8, tile.lines.first);
    EXPECT_THROW(HatchPatternLines(tile), EZandrikInvalidOperation);

    // A pattern that finds room for some of its lines only is taken away again, with the blocks that it took.
    FillStore(5);
    EXPECT_FALSE(LoadHatchPattern(drawing, "earth"));
    EXPECT_FALSE(HatchPatternExists(drawing, "earth"));
    EXPECT_TRUE(Store().HasRoomFor(5));
}

// Read again in a full store, a pattern keeps its lines and defaults; with room, it takes the new ones whole.
TEST_F(HatchesTest, APatternReadAgainWithoutRoomStaysAsItWas) {
    WriteLibraryFile("mine", "[Header]\nSegments=1\nScale=50\n[Segments]\n001=0,0,0,0,0,0,1\n");
    const THatchHeader before = Load("mine");
    std::string six = "[Header]\nSegments=6\n[Segments]\n";
    // The third field is the angle, 10 to 60 degrees here, and differs from the 0 of the old line,
    // so the two versions cannot be confused.
    for (int line = 1; line <= 6; ++line) six += fmt::format("00{}=0,0,{},0,0,0,{}\n", line, line * 10, line);
    WriteLibraryFile("mine", six);
    FillStore(5);

    EXPECT_FALSE(LoadHatchPattern(drawing, "mine", {.defaults = HatchDefaults{3, 1, 2}}));
    // This Load reads no file, since the pattern is still in the drawing.
    const THatchHeader kept = Load("mine");
    EXPECT_EQ(kept.defaults, before.defaults);
    const std::vector<THatchLineRec> lines = HatchPatternLines(kept);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(lines[0].angle, 0);
    EXPECT_TRUE(Store().HasRoomFor(5) && !Store().HasRoomFor(6)) << "what the new lines took is given back";
}

TEST_F(HatchesTest, ADefinitionKeepsANameOfAnyLengthAndWhatItFollows) {
    TEntityRec floor = AddFloorWithYard();
    ASSERT_TRUE(StoreHatchDefinition(floor, {.pattern = "first"}, HatchFollowsAngle));
    // A name longer than 200 takes a second attribute. Going from long to short also checks that
    // this one is removed again, and 255 is the most that the length byte can hold.
    for (const std::size_t length : {255, 201, 200, 1}) {
        // The different last letter shows whether the end of the name was lost.
        const std::string name = std::string(length - 1, 'a') + 'z';
        const THatchDefRec hatch{.nameLength = static_cast<std::uint8_t>(length), .angle = 2, .pattern = name};
        ASSERT_TRUE(ReplaceHatchDefinition(floor, hatch));
        EXPECT_EQ(GetHatchDefinition(*ent_get(floor.addr)), hatch);
        EXPECT_EQ(Attributes(floor).Count(), length > 200 ? 2 : 1);
        EXPECT_EQ(floor.hatchFollows, HatchFollowsAngle);
    }

    // The locked layer refuses the removal, so there is still a hatch for RemoveHatchingInMode to
    // take away.
    DbLockLayer(drawing, floor.layer);
    EXPECT_FALSE(RemoveHatchDefinition(floor));
    DbUnlockLayer(drawing, floor.layer);
    EXPECT_TRUE(RemoveHatchingInMode(mode_init()));
    EXPECT_FALSE(ent_get(floor.addr)->hatched);
    EXPECT_EQ(Attributes(*ent_get(floor.addr)).Count(), 0);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(HatchesTest, APlainHatchIsLinesOfWhichTheFirstHasTheDefinition) {
    AddFloorWithYard();
    EXPECT_EQ(HatchAll(0), HatchEnd::Complete);
    const std::vector<TEntityRec> all = Entities(drawing).ToVector();
    // The floor and three lines: two beside the yard at y = 192 and one above it.
    ASSERT_THAT(all, SizeIs(4));
    EXPECT_THAT((Segment{all[2].line.from, all[2].line.to}), IsSegment({200, 192, 7}, {400, 192, 7}, BeyondTheFudge));
    EXPECT_EQ(GetHatchDefinition(all[1]).value().kind, 1);
    // The definition sits on the first line, so neither the floor nor the second line is marked.
    EXPECT_FALSE(all[0].hatched || all[2].hatched);

    DbLockLayer(drawing, all[0].layer);
    EXPECT_EQ(HatchAll(1), HatchEnd::Refused);
}

TEST_F(HatchesTest, AnAssociativeHatchIsTracedFromItsBoundaryWithinALimit) {
    const lgl_addr address = AddFloorWithYard().addr;
    EXPECT_EQ(HatchAll(12), HatchEnd::Complete);
    // No lines were added; the hatch exists only as a definition on the floor.
    EXPECT_EQ(Entities(drawing).Count(), 1);

    const TEntityRec floor = *ent_get(address);
    THatchDefRec hatch = GetHatchDefinition(floor).value();
    EXPECT_EQ(hatch.islandRule, IslandRule::Outermost);
    int segments = 0;
    const auto count = [&](Point, Point) { ++segments; };
    EXPECT_EQ(TraceEntityHatch(floor, hatch, 0, 100, NoCurves, count), HatchEnd::Complete);
    EXPECT_EQ(segments, 3);

    // Changes the local copy only. At this scale the lines would lie so close together that
    // tracing has to give up and say so.
    hatch.scale = 1e-7;
    EXPECT_EQ(TraceEntityHatch(floor, hatch, 0, 100, NoCurves, count), HatchEnd::TooDense);
    EXPECT_THAT(GetErrLineText(), testing::HasSubstr("too dense"));
}

// Work kept from a hatch of more loops and more lines leaves nothing in the next.
TEST_F(HatchesTest, AHatchIsTheSameInWorkKeptFromAnother) {
    const lgl_addr yard = AddFloorWithYard().addr;
    // Fewer corners than the floor, no yard, and too low for the line at 384, so leftovers from
    // the floor would show as extra segments.
    const lgl_addr plain = AddPolygon({{500, 0}, {900, 0}, {900, 250}}).addr;
    ASSERT_EQ(HatchAll(11), HatchEnd::Complete);
    const auto traced = [&](lgl_addr address, HatchWork& work) {
        const TEntityRec ent = *ent_get(address);
        std::vector<Segment> segments;
        const HatchEnd end = TraceEntityHatch(
            ent, GetHatchDefinition(ent).value(), 0, 100, NoCurves,
            [&](Point from, Point to) {
                segments.push_back({from, to});
            },
            work);
        EXPECT_EQ(end, HatchEnd::Complete);
        return segments;
    };
    HatchWork fresh, kept;
    const std::vector<Segment> alone = traced(plain, fresh);
    ASSERT_THAT(alone, SizeIs(2));
    // Fills the kept work with the larger hatch first; the order of these two calls is the point
    // of the test.
    EXPECT_THAT(traced(yard, kept), SizeIs(3));
    EXPECT_EQ(traced(plain, kept), alone);
}

// The lines that were read for one hatch serve the next only while the drawing holds the same pattern.
TEST_F(HatchesTest, AHatchIsTracedWithThePatternAsItIsNow) {
    const lgl_addr address = AddFloorWithYard().addr;
    ASSERT_EQ(HatchAll(12), HatchEnd::Complete);
    const TEntityRec floor = *ent_get(address);
    const THatchDefRec hatch = GetHatchDefinition(floor).value();
    const auto segments = [&] {
        int count = 0;
        TraceEntityHatch(floor, hatch, 0, 100, NoCurves, [&](Point, Point) { ++count; });
        return count;
    };
    ASSERT_EQ(segments(), 3);
    // The same again without a change in between, when the lines already read may be used.
    EXPECT_EQ(segments(), 3);

    THatchHeader pattern = FindHatchPattern(drawing, "lines").value();
    std::vector<THatchLineRec> lines = HatchPatternLines(pattern);
    // The copy turned by a right angle adds upright lines, so the count must rise if the new lines
    // are seen.
    lines.push_back(lines.front());
    lines.back().angle = HalfPi;
    ASSERT_TRUE(SetHatchPatternLines(pattern, lines));
    EXPECT_GT(segments(), 3);

    // The definition finds its pattern by name. Under another name nothing is drawn, and "LINES"
    // is found again because case does not count.
    ASSERT_TRUE(RenameHatchPattern(pattern, "rows"));
    EXPECT_EQ(segments(), 0);
    ASSERT_TRUE(RenameHatchPattern(pattern, "LINES"));
    EXPECT_GT(segments(), 3);
    DeleteHatchPattern(pattern);
    EXPECT_EQ(segments(), 0);
}

TEST_F(HatchesTest, APatternTravelsWithItsEntityAndASymbolSavesItFromPurging) {
    const lgl_addr address = AddFloorWithYard().addr;
    HatchAll(11);
    const TEntityRec floor = *ent_get(address);

    TestDrawing other;
    ASSERT_TRUE(LoadHatchPattern(other, "brick") && LoadHatchPattern(other, "sand"));
    TSymbolRec symbol = AddSymbolToDrawing(other, "Floor").value();
    // Copying the floor brings its pattern along. The symbol's record is written back afterwards,
    // since the copy has been added to it.
    ASSERT_TRUE(DbCopyEntity({symbol, other->Vars().layers.current}, floor) && sym_update(symbol));
    ASSERT_TRUE(LoadHatchPattern(other, "earth"));

    // Brick, sand and earth go. "lines" is used only inside the symbol, which is enough to keep
    // it.
    EXPECT_EQ(PurgeHatchPatterns(other), 3);
    EXPECT_THAT(ListHatchPatterns(other), ElementsAre("lines"));
    EXPECT_THAT(HatchPatternLines(FindHatchPattern(other, "lines").value()), SizeIs(1));
    EXPECT_TRUE(IsSound(other));
}

}  // namespace
}  // namespace zk::test
