/*
 * Checks how lines of delimited text are split, how the delimiter is chosen, and how whole files
 * are loaded into rows.
 */
#include "base/tables/delimited_table.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace zk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(DelimitedTable, SplitsFieldsAsTheFilesWriteThem) {
    // Commas each end a field, so "a,,b" has three, but a run of tabs counts as one and a tab at
    // the end adds nothing. The byte FD is read as a blank, and an empty line has no fields at
    // all.
    struct Case {
        std::string_view line;
        char delimiter;
        std::vector<std::string> fields;
    } const cases[] = {
        {"a,b,c", ',', {"a", "b", "c"}},
        {"a,,b", ',', {"a", "", "b"}},
        {"a,", ',', {"a", ""}},
        {"door 90;oak", ';', {"door 90", "oak"}},
        {"\"Smith, J\",\"say \"\"hi\"\"\",x", ',', {"Smith, J", "say \"hi\"", "x"}},
        {"two words\t12", '\t', {"two words", "12"}},
        {"a\t\t\tb\t", '\t', {"a", "b"}},
        {"  lead", ',', {"  lead"}},
        {"x\xFDy,z", ',', {"x y", "z"}},
        {"", ',', {}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(SplitDelimitedLine(c.line, c.delimiter), ElementsAreArray(c.fields)) << c.line;
}

TEST(DelimitedTable, ChoosesItsDelimiterByTheExtension) {
    // The delimiter passed in counts for CSV files alone; the other two extensions ignore it.
    EXPECT_EQ(TableDelimiter("doors.CSV", ';'), ';');
    EXPECT_EQ(TableDelimiter("doors.txt", ';'), '\t');
    EXPECT_EQ(TableDelimiter("doors.dat", ';'), ',');
}

TEST(DelimitedTable, ReadsRowsUpToTheLimitAndNothingOfAMissingFile) {
    const test::TempDir dir;
    const FilePath file = dir.Write("doors.csv", "D1;oak;90\r\nD2;ash\r\nD3;elm;80\r\n");
    // Rows keep their own lengths; the short second one is not padded.
    EXPECT_THAT(*LoadDelimitedTable(file, ';'),
                ElementsAre(ElementsAre("D1", "oak", "90"), ElementsAre("D2", "ash"), ElementsAre("D3", "elm", "80")));
    EXPECT_THAT(*LoadDelimitedTable(file, ';', 2), testing::SizeIs(2));
    EXPECT_EQ(LoadDelimitedTable(dir / "none.csv", ';'), std::nullopt);
}

}  // namespace
}  // namespace zk
