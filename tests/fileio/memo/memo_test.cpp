// The drawing memo's report: its columns, times and sections.
#include "fileio/memo/memo.h"

#include "base/clock.h"
#include "base/files/file_system.h"
#include "base/settings/paths.h"
#include "base/text/messages.h"
#include "fileio/documents.h"
#include "fileio/memo/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "platform/boxes.h"
#include "support/fresh_profile.h"
#include "symbols/support/symbol_fixture.h"

namespace zk::test {
namespace {

using namespace testing;

// Columns count from 1, so a text at column 2 has one blank before it. A text whose column is
// already taken moves right until one blank parts it from the text before.
TEST(MemoLine, PutsTextsAtTheirColumnsAndNeverIntoEachOther) {
    EXPECT_EQ(MemoLine().At(2, "ab").At(6, "cd").Text(), " ab  cd");
    EXPECT_EQ(MemoLine().At(2, "abcdef").At(4, "x").Text(), " abcdef x");  // would land inside "abcdef"
    // An empty text leaves no trace, and blanks at the end of the line are dropped.
    EXPECT_EQ(MemoLine().At(5, "").At(8, "z  ").Text(), "       z");
    EXPECT_EQ(MemoLine().At(2, "ab").At(4, "   ").At(5, "c").Text(), " ab c");  // blanks alone take no room
    MemoLine reused;
    reused.At(2, "abcdef");
    EXPECT_EQ(reused.Clear().At(3, "x").Text(), "  x");  // not after what the line held before
}

TEST(MemoTime, WritesHoursMinutesAndNoSeconds) {
    // The input is in whole minutes: 125 is 2 hours and 5 minutes. Hours are not turned into days,
    // so 6000 minutes read as 100 hours.
    const std::pair<std::int64_t, std::string_view> cases[] = {{125, "2:05:00"}, {0, "0:00:00"}, {6000, "100:00:00"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(MemoTime(minutes), text);
}

class DrawingMemo : public DrawingTest {
protected:
    DrawingMemo() {
        // One stamp serves all three fields, so the session adds no time of its own to the stored
        // minutes. The two stored values differ, so a report that swapped period and total would
        // fail.
        const PackedTime now = GetTimeStamp();
        Vars().session = {.totalSince = now, .periodSince = now, .pausedSince = now};
        Vars().project.periodMinutes = 125;
        Vars().project.totalMinutes = 61;
    }

    // The column at which a text starts on the line that holds it, from 1.
    static std::size_t ColumnOf(const std::vector<std::string>& lines, std::string_view line, std::string_view text) {
        for (const std::string& each : lines) {
            // The search starts behind the text that picked the line, so an earlier match is
            // passed over. If nothing is found there, npos + 1 wraps to 0, the same answer as for
            // no such line.
            if (each.find(line) != std::string::npos) return each.find(text, each.find(line) + line.size()) + 1;
        }
        return 0;
    }
};

TEST_F(DrawingMemo, ShowsTheTimesAndSizes) {
    const std::vector<std::string> lines =
        DrawingMemoLines(*drawing, {.layers = false}, {.fileBytes = 5000, .freeDrawingsMb = 12.345});
    // The number of lines is asserted first because the checks below index into them.
    ASSERT_THAT(lines, SizeIs(6));
    EXPECT_EQ(lines[0].substr(22, 7), "1:01:00");
    // 5000 bytes are about 4.9 K, and the report cuts this down to 4 instead of rounding up.
    EXPECT_EQ(lines[0].substr(56), "4 K");
    EXPECT_EQ(lines[1].substr(22, 7), "2:05:00");
    EXPECT_THAT(lines[2], EndsWith("12.35 MB"));
}

TEST_F(DrawingMemo, MovesTheLayerColumnsForALongName) {
    const auto columns = [this] {
        const std::vector<std::string> lines = DrawingMemoLines(*drawing, {}, {});
        const std::string name = GetFullLayerName(*Layers(*drawing).begin());
        return std::array{ColumnOf(lines, name, GetMsgText(msg::MemoLayerOn)),
                          ColumnOf(lines, GetMsgText(msg::MemoLayer), GetMsgText(msg::MemoShown))};
    };
    const auto before = columns();
    EXPECT_EQ(before[0], 27u);
    EXPECT_EQ(before[1], 25u);
    TLayerRec layer = *Layers(*drawing).begin();
    ASSERT_TRUE(StoreLayerName(layer, std::string(25, 'W')));
    const std::vector<std::string> lines = DrawingMemoLines(*drawing, {}, {});
    // The name of 25 characters pushes the column from 27 to 33, so the layout follows the names
    // in the drawing.
    EXPECT_EQ(ColumnOf(lines, std::string(25, 'W'), GetMsgText(msg::MemoLayerOn)), 33u);
    EXPECT_THAT(lines, Contains(GetMsgText(msg::MemoEntitiesInAll) + "0"));
}

TEST_F(DrawingMemo, ListsTheProjectAndTheFoldersOnRequest) {
    Vars().project.name = "HOUSE";
    Vars().project.department = 17;
    const std::vector<std::string> lines =
        DrawingMemoLines(*drawing, {.project = true, .layers = false, .paths = true}, {.caption = "Plan.qaf"});
    // The label picks the line, and the column is that of the value after it, so a change in a
    // label's wording does not upset the test as long as the layout holds.
    EXPECT_EQ(ColumnOf(lines, GetMsgText(msg::MemoProject), "HOUSE"), 16u);
    EXPECT_EQ(ColumnOf(lines, GetMsgText(msg::MemoDepartment), "17"), 65u);
    EXPECT_EQ(ColumnOf(lines, GetMsgText(msg::MemoDrawing), "Plan.qaf"), 16u);
    EXPECT_EQ(ColumnOf(lines, GetMsgText(msg::InstallFolderRow), "-->"), 31u);
    EXPECT_EQ(lines.back().substr(4, GetMsgText(msg::SwapFolderRow).size()), GetMsgText(msg::SwapFolderRow));
}

TEST(ProjectNumber, TakesWholeNumbersFromNoneTo32000) {
    // Both ends of the range are allowed. The whole text has to be a number, so "12a" is refused
    // and not read as 12, and an empty text gives no value instead of 0.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"0", 0},          {"32000", 32000}, {"32001", std::nullopt}, {"-1", std::nullopt}, {"12a", std::nullopt},
        {"", std::nullopt}};
    for (const auto& [typed, value] : cases) EXPECT_EQ(ProjectNumber(typed), value) << typed;
}

// Bases are built in the order listed, so the profile is set up before the drawing and goes after
// it.
class MemoExport : FreshProfile, public DrawingMemo {
protected:
    std::vector<std::string> asked;
    Button answer = Button::No;
    // The presenter is declared last, so the two members that its function uses exist before it
    // and outlive it. The answer is read at each question, so a test can change it between calls.
    ScopedBoxPresenter user{[this](const BoxRequest& box) {
        asked.push_back(box.text);
        return answer;
    }};
};

TEST_F(MemoExport, AsksBeforeReplacingAndAlwaysOffersANewPeriod) {
    ASSERT_TRUE(ExportDrawingMemo(*drawing, {"first"}));
    // No file exists yet, so the only question is the one about the period.
    ASSERT_THAT(asked, ElementsAre(GetMsgText(msg::MemoResetPeriod)));
    const FilePath file = GetPathDir(PathEntry::Drawings) / (GetDrawingName() + GetMsg(msg::MemoFileEnding));
    EXPECT_EQ(ReadFile(file).value_or(""), "first\n");

    asked.clear();
    // Declining is not a failure: the export still returns true, with the old file and the period
    // left as they were.
    ASSERT_TRUE(ExportDrawingMemo(*drawing, {"second"}));  // No to both
    EXPECT_THAT(asked, SizeIs(2));
    EXPECT_EQ(ReadFile(file).value_or(""), "first\n");
    EXPECT_EQ(Vars().project.periodMinutes, 125);

    answer = Button::Yes;
    ASSERT_TRUE(ExportDrawingMemo(*drawing, {"third"}));
    EXPECT_EQ(ReadFile(file).value_or(""), "third\n");
    EXPECT_EQ(Vars().project.periodMinutes, 0);
}

// The memo's purge asks first, and then, as every purge does, whether the undo steps may go: kept, an undo of the erase
// of a symbol's last reference brought back a reference to the symbol that the purge deleted.
TEST_F(MemoExport, APurgeLeavesNoUndoThatBringsBackAReferenceToAGoneSymbol) {
    TEntityRec placed = PlaceReference(MakeSymbol(*drawing, "Spare"));
    drawing->Journal().PlaceStopPoint();
    // This erases the only reference to the symbol, which leaves it free to be purged. The stop
    // points around it make the erase an undo step of its own.
    ASSERT_TRUE(ent_del(placed));
    drawing->Journal().PlaceStopPoint();
    answer = Button::Yes;
    EXPECT_EQ(PurgeMemoSymbols(*drawing), 1);
    EXPECT_THAT(asked, SizeIs(2));

    drawing->Journal().PlaceStopPoint();
    drawing->Journal().Undo();
    TModeRec all = mode_init(*drawing);
    // All layers are scanned, so a reference brought back on any of them is found. Entities of
    // other kinds pass without a look for a symbol.
    mode_lyr(all, Scan::AllLayers);
    for (const TEntityRec& ent : Entities(all)) {
        EXPECT_TRUE(ent.kind != EntityKind::SymbolRef || FindSymbolByName(*drawing, ent.symbolRef.name.str()))
            << ent.symbolRef.name.str();
    }
}

}  // namespace
}  // namespace zk::test
