/*
 * Checks the DXF text that a writer produces by reading it back as pairs of lines, a numeric code
 * and then a value, and looking at the pairs instead of comparing whole files. Each test builds
 * its own writer, adds entities or blocks, and takes the finished text or saves it to disk. A 0
 * group starts a new record, and the counting and lookup helpers both rest on that. The release
 * given to the writer decides which records appear, so several tests repeat the same drawing over
 * releases.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "base/files/safe_writer.h"
#include "fileio/dxf/writer.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Group {
    int code;
    std::string value;
};

// Takes lines two at a time, so one stray line in the text would shift each pair after it. stoi
// skips the padding before a code, making "  2" into 2, and throws on a line that is not a number;
// values keep their spaces. An unpaired last line is dropped.
std::vector<Group> Groups(const std::string& text) {
    std::vector<Group> groups;
    std::istringstream lines(text);
    for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);)
        groups.push_back({std::stoi(code), value});
    return groups;
}

// The values of one code inside the first record of a kind, from its 0 group to the next.
std::vector<std::string> ValuesIn(const std::string& text, std::string_view kind, int code) {
    std::vector<std::string> values;
    bool inside = false;
    for (const Group& group : Groups(text)) {
        if (group.code == 0) {
            // Stops at the next 0 group, so a later record of the same kind adds nothing.
            if (inside) break;
            inside = group.value == kind;
        } else if (inside && group.code == code) {
            values.push_back(group.value);
        }
    }
    return values;
}

// Compares whole names, so "POLYLINE" does not count LWPOLYLINE, nor "BLOCK" a BLOCK_RECORD.
int Count(const std::string& text, std::string_view kind) {
    int count = 0;
    for (const Group& group : Groups(text)) count += group.code == 0 && group.value == kind;
    return count;
}

TEST(DxfWriter, StartsWithItsUnitAndRelease) {
    for (const auto& [version, name] :
         {std::pair{DxfVersion::R12, "AC1009"}, {DxfVersion::R13, "AC1012"}, {DxfVersion::R14, "AC1014"}}) {
        DxfWriter dxf(version);
        dxf.SetHeader({.units = DxfUnitsCode::Decimal, .lengthUnit = "millimetres"});
        const std::vector<Group> groups = Groups(dxf.Text());
        ASSERT_GE(groups.size(), 5u);
        EXPECT_EQ(groups[0].code, 999);
        EXPECT_EQ(groups[0].value, "Lengths in millimetres");
        // Groups 1 and 2 open the header section, which puts the variable's name at 3 and its
        // value at 4.
        EXPECT_EQ(groups[3].value, "$ACADVER");
        EXPECT_EQ(groups[4].value, name);
        EXPECT_EQ(groups.back().value, "EOF");
    }
}

TEST(DxfWriter, GivesEveryRecordAHandleOfItsOwnFromRelease13) {
    DxfWriter dxf(DxfVersion::R13);
    dxf.Add({.layer = "A"}, DxfLine{{0, 0, 0}, {1, 0, 0}});
    dxf.Add({}, DxfPolyline{.vertices = {{.at = {0, 0, 0}}, {.at = {1, 1, 0}}}});
    const std::string text = dxf.Text();

    std::map<std::string, int> handles;
    int seed = 0;
    const std::vector<Group> groups = Groups(text);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A dimension style carries its handle in group 105, where other records use 5.
        const bool dimStyle = i > 0 && groups[i].code == 105;
        if (groups[i].code == 5 && groups[i - 1].value != "$HANDSEED") ++handles[groups[i].value];
        if (dimStyle) ++handles[groups[i].value];
        if (groups[i].code == 5 && groups[i - 1].value == "$HANDSEED") seed = std::stoi(groups[i].value, nullptr, 16);
    }
    for (const auto& [handle, uses] : handles) {
        EXPECT_EQ(uses, 1) << handle;
        // Handles are hexadecimal, and the seed must lie above those in use. With no $HANDSEED in
        // the text, seed stays 0 and this fails.
        EXPECT_LT(std::stoi(handle, nullptr, 16), seed) << handle;
    }
    EXPECT_THAT(text, HasSubstr("\n  2\nA\n"));  // the layer was made for the line
    EXPECT_EQ(Count(text, "BLOCK_RECORD"), 2);
}

TEST(DxfWriter, WritesLightPolylinesAndHatchesOnlyInRelease14) {
    const DxfPolyline square{.vertices = {{.at = {0, 0, 0}}, {.at = {1, 0, 0}}, {.at = {1, 1, 0}}}, .closed = true};
    const DxfHatch hatch{.loops = {{.vertices = square.vertices}}};
    for (const DxfVersion version : {DxfVersion::R12, DxfVersion::R13, DxfVersion::R14}) {
        DxfWriter dxf(version);
        dxf.Add({}, square);
        dxf.Add({}, hatch);
        const std::string text = dxf.Text();
        const bool r14 = version == DxfVersion::R14;
        EXPECT_EQ(Count(text, "LWPOLYLINE"), r14 ? 1 : 0);
        EXPECT_EQ(Count(text, "HATCH"), r14 ? 1 : 0);
        // One POLYLINE in the older releases also shows that the hatch is left out there, not
        // turned into an outline.
        EXPECT_EQ(Count(text, "POLYLINE"), r14 ? 0 : 1);
        EXPECT_EQ(Count(text, "VERTEX"), r14 ? 0 : 3);
        // A closed outline stays closed in every release.
        EXPECT_EQ(ValuesIn(text, r14 ? "LWPOLYLINE" : "POLYLINE", 70), std::vector<std::string>{"1"});
    }
}

TEST(DxfWriter, NumbersBlocksThatShareAnAnonymousName) {
    DxfWriter dxf(DxfVersion::R14);
    ASSERT_EQ(dxf.OpenBlock("*D"), "*D1");
    ASSERT_EQ(dxf.OpenBlock("_ARROWS_1"), "_ARROWS_1");  // opened inside the first
    dxf.Add({}, DxfLine{});
    dxf.CloseBlock();
    dxf.Add({}, DxfInsert{.block = "_ARROWS_1"});
    dxf.CloseBlock();
    // A plain name already taken is refused and opens nothing, so only the "*D2" block below needs
    // closing.
    EXPECT_EQ(dxf.OpenBlock("_ARROWS_1"), std::nullopt);
    EXPECT_EQ(dxf.OpenBlock("*D"), "*D2");
    dxf.CloseBlock();

    const std::string text = dxf.Text();
    EXPECT_EQ(Count(text, "BLOCK"), 5);  // with model and paper space
    EXPECT_EQ(ValuesIn(text, "INSERT", 2), std::vector<std::string>{"_ARROWS_1"});
    EXPECT_THAT(text, Not(HasSubstr("nan")));
}

TEST(DxfWriter, KeepsAScaleOfZero) {
    DxfWriter dxf(DxfVersion::R14);
    // Zero is a real scale and must not be taken for unset, while a scale that is not a number
    // becomes 1.
    dxf.Add({}, DxfInsert{.block = "B", .scale = {0, 2, std::nan("")}});
    const std::string text = dxf.Text();
    EXPECT_THAT(ValuesIn(text, "INSERT", 41), ElementsAre(testing::StartsWith("0")));
    EXPECT_THAT(ValuesIn(text, "INSERT", 42), ElementsAre(testing::StartsWith("2")));
    EXPECT_THAT(ValuesIn(text, "INSERT", 43), ElementsAre(testing::StartsWith("1")));
}

TEST(DxfWriter, LeavesNoBytesThatBreakTheGroups) {
    DxfWriter dxf(DxfVersion::R12);
    dxf.Add({}, DxfText{.content = "two\nlines"});
    dxf.Add({}, DxfLine{{std::nan(""), 0, 0}, {1, 0, 0}});
    const std::string text = dxf.Text();
    // A line break left in the value would split it in two and put the groups after it out of
    // step.
    EXPECT_EQ(ValuesIn(text, "TEXT", 1), std::vector<std::string>{"two lines"});
    EXPECT_EQ(ValuesIn(text, "LINE", 10), std::vector<std::string>{"0.0"});
}

TEST(DxfWriter, ReportsAFailedSaveAndKeepsTheOldFileThen) {
    test::TempDir folder;
    const FilePath name = folder.Write("plan.dxf", "old");
    DxfWriter dxf(DxfVersion::R14);
    // Raises n until a save runs through without the planned failure striking.
    for (int n = 1;; ++n) {
        const test::FailingFiles files(n);
        const Result<> saved = dxf.Save(name);
        if (!files.Struck()) break;
        const bool replaced = folder.Read("plan.dxf") != "old";
        // Success may be reported only if the old content is gone, and failure only if it is still
        // there.
        EXPECT_EQ(bool(saved), replaced) << n;
        if (n == 1) {
            EXPECT_FALSE(saved);
        }
        // Puts the old content back so that the next round can again tell whether the file was
        // replaced.
        if (replaced) {
            ASSERT_TRUE(WriteFile(name, "old"));
        }
    }
    // The loop leaves before restoring, so the file holds what the last, undisturbed save wrote.
    EXPECT_THAT(folder.Read("plan.dxf"), HasSubstr("AC1014"));
}

}  // namespace
}  // namespace zk
