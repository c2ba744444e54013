// Editing the label files in memory, and writing them back.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "support/failing_files.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using namespace testing;

// Short captions of 8, long ones of 16 characters.
constexpr std::string_view First =
    "Erase   |Erase it        |Erase what you select\r\n"
    "Move    |Move it         |Move what you select\r\n";
// Labels of this second file have negative numbers, so this line is label -1.
constexpr std::string_view Second = "Clock   |Clockwise       |Draw clockwise\r\n";

// Gives each test two small label files with known columns, already loaded. The profile member is
// built before the constructor body runs, so the paths used there lie in it.
class LabelEdits : public Test {
protected:
    LabelEdits() {
        // With 0, LblGetText gives the long caption, which the tests below rely on.
        Write_Ini_Integer("MenuBtn", "ShortLabels", 0);
        std::ignore = WriteFile(GetLabelFileName(), First);
        std::ignore = WriteFile(GetLabelFile2Name(), Second);
        // Comes last, as it reads the setting and both files written above.
        LoadLabelFiles();
    }

    // Reads from disk, so it shows what was saved and not what was edited; a file that is absent
    // gives a text that no test expects.
    static std::string Written(const FilePath& file) { return ReadFile(file).value_or("missing"); }

    test::FreshProfile profile_;
};

constexpr Label First1{1, "", "", ""}, Second1{-1, "", "", ""};

TEST_F(LabelEdits, SetTextFillsTheColumnsAndTellsWhoShowsIt) {
    std::vector<int> told;
    const Subscription listening = LabelTextChanged().Listen([&](int number) { told.push_back(number); });
    SetLabelText(-1, "Counter", "Anticlockwise long caption", "Draw anticlockwise");
    // The long column holds 16 characters, so the caption is cut after "Anticlockwise lo"; the
    // hint is the last column and keeps its full length.
    EXPECT_EQ(LblGetText(Second1), "Anticlockwise lo");
    EXPECT_EQ(LblGetHint(Second1), "Draw anticlockwise");
    EXPECT_THAT(told, ElementsAre(-1));
    // Edits stay in memory until this call.
    ASSERT_TRUE(WriteLabelFiles().Whole());
    EXPECT_EQ(Written(GetLabelFile2Name()), "Counter |Anticlockwise lo|Draw anticlockwise\r\n");
    EXPECT_EQ(Written(GetLabelFileName()), First);
}

TEST_F(LabelEdits, ColumnWidthsChangeInEveryLineOfBothFiles) {
    EXPECT_EQ(LabelColumnWidth(LabelColumn::ShortCaption), 8);
    EXPECT_EQ(LabelColumnWidth(LabelColumn::LongCaption), 16);
    // False means that the width was 8 already and nothing changed.
    EXPECT_FALSE(SetLabelColumnWidth(LabelColumn::ShortCaption, 8));

    EXPECT_TRUE(SetLabelColumnWidth(LabelColumn::ShortCaption, 6));
    EXPECT_EQ(LabelColumnWidth(LabelColumn::ShortCaption), 6);
    EXPECT_EQ(LabelColumnWidth(LabelColumn::LongCaption), 16);
    // Reading again after the change shows that the later columns moved along: with two characters
    // gone from the first, the long caption starts two places earlier.
    EXPECT_EQ(LblGetText(First1), "Erase it");
    EXPECT_EQ(LblGetHint(Second1), "Draw clockwise");

    EXPECT_TRUE(SetLabelColumnWidth(LabelColumn::LongCaption, 18));
    ASSERT_TRUE(WriteLabelFiles().Whole());
    EXPECT_EQ(Written(GetLabelFileName()),
              "Erase |Erase it          |Erase what you select\r\n"
              "Move  |Move it           |Move what you select\r\n");
    EXPECT_EQ(Written(GetLabelFile2Name()), "Clock |Clockwise         |Draw clockwise\r\n");
    EXPECT_EQ(LabelRowOf(2), (LabelRow{2, "Move it", "Move", "Move what you select", ""}));
    EXPECT_THAT(AllLabelRows(), SizeIs(3));
}

// The numbers that the debug setting shows are never saved.
TEST_F(LabelEdits, NumbersShownInHintsStayOutOfTheFiles) {
    Write_Ini_Bool("Debug", "ShowLabelNumbers", true);
    // Loads again so that the setting takes effect on labels that are already in memory.
    LoadLabelFiles();
    EXPECT_THAT(LblGetHint(First1), StartsWith("(1)"));
    // Passes the plain hint, without the "(1)"; the number is shown again afterwards, yet the
    // saved file equals the original.
    SetLabelText(1, "Erase", "Erase it", "Erase what you select");
    EXPECT_THAT(LblGetHint(First1), StartsWith("(1)"));
    ASSERT_TRUE(WriteLabelFiles().Whole());
    EXPECT_EQ(Written(GetLabelFileName()), First);
}

TEST_F(LabelEdits, SavingCountsOnlyWhenBothFilesAreWritten) {
    SetLabelText(-1, "Gone", "Gone", "Gone");
    bool onlySecondFailed = false;
    // Moves the first failure one file operation later each round, until a save gets through
    // without meeting it.
    for (int n = 1;; ++n) {
        // Outlives the block below, so that the checks read the files after the simulated failures
        // have ended.
        std::optional<LabelFilesWritten> attempt;
        bool struck = false;
        {
            const test::FailingFiles files(n, test::FailingFiles::Fails::FromThenOn);
            attempt = WriteLabelFiles();
            struck = files.Struck();
        }
        if (!struck) break;
        const LabelFilesWritten& written = *attempt;
        if (written.first && !written.second) onlySecondFailed = true;
        EXPECT_EQ(written.Whole(), written.first && written.second) << n;
        // A second file that could not be written must still hold its old line, neither emptied
        // nor half replaced.
        if (!written.second) {
            EXPECT_EQ(Written(GetLabelFile2Name()), Second) << n;
        }
    }
    // Shows that the loop did meet the case of one file saved and the other not; without this the
    // test could pass and never try it.
    EXPECT_TRUE(onlySecondFailed);
}

}  // namespace
}  // namespace zk
