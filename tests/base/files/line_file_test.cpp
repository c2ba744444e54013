#include "base/files/line_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "base/files/safe_writer.h"
#include "base/text/strings.h"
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

}  // namespace
}  // namespace zk
