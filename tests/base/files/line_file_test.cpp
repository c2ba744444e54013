#include "base/files/line_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "base/files/safe_writer.h"
#include "base/text/strings.h"
#include "support/counted_reads.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace std::chrono_literals;

// Lines of every length up to a few hundred bytes, ended by each kind of break, so that breaks and CR LFs fall on
// every boundary at which the file is read.
std::string MixedLines(int count, unsigned seed) {
    std::mt19937 random(seed);
    constexpr std::string_view Breaks[] = {"\n", "\r\n", "\r"};
    std::string text;
    for (int line = 0; line < count; ++line) {
        text += fmt::format("{}:", line);
        text.append(random() % 300, static_cast<char>('a' + line % 26));
        text += Breaks[random() % std::size(Breaks)];
    }
    return text;
}

// Every line, and one past the last, in an order that jumps back and forth.
void ExpectLinesAsSplit(LineFile& file, std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<std::size_t> order(lines.size() + 1);
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::shuffle(order, std::mt19937(static_cast<unsigned>(lines.size())));
    for (const std::size_t index : order) {
        if (index < lines.size()) {
            ASSERT_EQ(file.Line(index), std::string(lines[index])) << index;
        } else {
            ASSERT_EQ(file.Line(index), std::nullopt);
        }
    }
    EXPECT_TRUE(file.Holds(lines.size()));
    EXPECT_FALSE(file.Holds(lines.size() + 1));
}

TEST(LineFile, CutsLinesAsSplitLinesDoesWhetherReadOrHeld) {
    const test::TempDir dir;
    const std::string texts[] = {
        "",
        "one",
        "one\n",
        "\n\n",
        "\r\r\n\r",
        "A\r\nB",
        std::string(63, 'x') + "\r\n" + std::string(62, 'y') + "\r\r\n",  // CR LFs across blocks of 64
        std::string(16 * 1024 - 1, 'x') + "\r\nnext",                     // and across a read of the file
        "short\n" + std::string(40'000, 'l') + "\nafter",                 // a line longer than any read
        MixedLines(3000, 1),
        MixedLines(3000, 2) + "unended",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
        LineFile held(text);
        ExpectLinesAsSplit(held, text);
        auto read = LineFile::Open(dir.Write("lines.txt", text), 0s);
        ASSERT_TRUE(read);
        ExpectLinesAsSplit(*read, text);
        auto whole = LineFile::Open(dir / "lines.txt", 0s);
        EXPECT_EQ(std::move(*whole).Whole(), text);
    }
}

// Each line is whole and of one text: that of the file as opened, or that of the file as it was written over.
TEST(LineFile, ReadsWhatWasOpenedOrWhatWasWrittenOverWhole) {
    const test::TempDir dir;
    const std::string before = MixedLines(2000, 3), after = MixedLines(1500, 4);
    const auto writeOver = [&](const std::string& text) {
        std::ofstream(dir / "lines.txt", std::ios::binary | std::ios::trunc) << text;
    };

    writeOver(before);
    auto replaced = LineFile::Open(dir / "lines.txt", 0s);
    ASSERT_TRUE(replaced && replaced->Line(5));
    ASSERT_TRUE(WriteFile(dir / "lines.txt", after));  // beside it, then renamed over it
    ExpectLinesAsSplit(*replaced, before);

    writeOver(before);
    auto overwritten = LineFile::Open(dir / "lines.txt", 0s);
    ASSERT_TRUE(overwritten && overwritten->Line(5));
    writeOver(after);
    ExpectLinesAsSplit(*overwritten, after);

    // One written too lately for its stamp to tell a later write is read at once.
    writeOver(before);
    auto fresh = LineFile::Open(dir / "lines.txt");
    ASSERT_TRUE(fresh);
    writeOver(std::string(before.size(), '\n'));
    ExpectLinesAsSplit(*fresh, before);
}

TEST(LineFile, SaysWhyItCannotBeOpenedAndAnswersNoLineThatCannotBeRead) {
    const test::TempDir dir;
    EXPECT_FALSE(LineFile::Open(dir / "missing.txt"));
    EXPECT_FALSE(LineFile::Open(dir.Path(), 0s));

    auto file = LineFile::Open(dir.Write("lines.txt", "one\ntwo\n"), 0s);
    ASSERT_TRUE(file);
    {
        const test::FailingFiles failing(1, test::FailingFiles::Fails::FromThenOn);
        EXPECT_EQ(file->Line(1), std::nullopt);
    }
    EXPECT_EQ(file->Line(1), "two");
}

// The breaks that one reading found all of are taken up by another of the file as it was, which then counts none, and
// refused where they could be of another text: the lines are then counted as before.
TEST(LineFile, TakesUpTheBreaksFoundBeforeOnlyForTheFileAsItWas) {
    const test::TempDir dir;
    const std::string text = MixedLines(3000, 5);
    auto counted = LineFile::Open(dir.Write("lines.txt", text), 0s);
    ASSERT_TRUE(counted && counted->Line(10));
    EXPECT_EQ(counted->Breaks(), std::nullopt);
    counted->FindAll();
    const std::optional<LineBreaks> breaks = counted->Breaks();
    ASSERT_TRUE(breaks);

    auto taking = LineFile::Open(dir / "lines.txt", 0s);
    ASSERT_TRUE(taking && taking->TakeBreaks(*breaks));
    {
        const test::CountedReads reads;
        EXPECT_TRUE(taking->Holds(SplitLines(text).size()));
        EXPECT_EQ(reads.Bytes(), 0);
    }
    ExpectLinesAsSplit(*taking, text);
    EXPECT_EQ(taking->Breaks(), breaks);

    const std::uint64_t afterLastBlock = text.size() % 512;
    const auto changed = [&](auto change) {
        LineBreaks other = *breaks;
        change(other);
        return other;
    };
    const std::pair<std::string_view, LineBreaks> unfit[] = {
        {"another stamp", changed([](LineBreaks& other) { ++other.stamp.changed; })},
        {"a block short", changed([](LineBreaks& other) { other.blocks.pop_back(); })},
        {"a first block that ends lines", changed([](LineBreaks& other) { other.blocks.front() = 1; })},
        {"more breaks in a block than bytes", changed([](LineBreaks& other) {
             for (std::size_t block = 1; block < other.blocks.size(); ++block) other.blocks[block] += 600;
             other.breaks += 600;
         })},
        {"fewer in all than before the last block", changed([](LineBreaks& other) { other.breaks = 0; })},
        {"more after the last block than bytes",
         changed([&](LineBreaks& other) { other.breaks = other.blocks.back() + afterLastBlock + 1; })},
    };
    for (const auto& [why, other] : unfit) {
        SCOPED_TRACE(why);
        auto file = LineFile::Open(dir / "lines.txt", 0s);
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->TakeBreaks(other));
        ExpectLinesAsSplit(*file, text);
    }

    // Nor are they taken where lines have been counted, or the text is held whole, which has none to give.
    auto begun = LineFile::Open(dir / "lines.txt", 0s);
    ASSERT_TRUE(begun && begun->Line(1000));
    EXPECT_FALSE(begun->TakeBreaks(*breaks));
    LineFile held(text);
    EXPECT_FALSE(held.TakeBreaks(*breaks));
    held.FindAll();
    EXPECT_EQ(held.Breaks(), std::nullopt);

    const std::string after = MixedLines(3000, 6);
    std::ofstream(dir / "lines.txt", std::ios::binary | std::ios::trunc) << after;
    auto writtenOver = LineFile::Open(dir / "lines.txt", 0s);
    ASSERT_TRUE(writtenOver);
    EXPECT_FALSE(writtenOver->TakeBreaks(*breaks));
    ExpectLinesAsSplit(*writtenOver, after);
}

}  // namespace
}  // namespace zk
