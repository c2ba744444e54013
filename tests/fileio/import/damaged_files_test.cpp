// Damaged DXF files: cut short, mutated or built to hurt. Each must give an error that says where, or a drawing;
// never a crash and never a hang. Run under the sanitizers too.
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

#include "fileio/dxf/dxf_files.h"
#include "fileio/dxf/reader.h"
#include "fileio/import/converter.h"
#include "fileio/import/dxf_import.h"
#include "kernel/model/search/search.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "support/temp_dir.h"
#include "text/register.h"

namespace zk {
namespace {

using namespace testing;

constexpr const char* Fixtures[] = {"all_r12.dxf",          "all_r12_binary.dxf", "all_r2000.dxf",
                                    "all_r2000_binary.dxf", "all_r2018.dxf",      "all_r2018_binary.dxf",
                                    "hatches.dxf",          "host.dxf",           "part.dxf"};

// The reader asks whether to go on once in 512 groups: a file cannot hold more groups than bytes.
bool TooManyReadSteps(std::size_t steps, std::size_t bytes) { return steps > bytes / 512 + 4; }

// What one damaged file came to.
struct Outcome {
    // Set once the reader gave a file, whatever the converter then made of it.
    bool read = false;
    std::string error;
    int entities = 0;
};

class DamagedFiles : public Test {
protected:
    DamagedFiles() { RegisterText(); }

    // Reads and converts, each bounded by a count of steps: a walk that does not end is a failure, not a hang.
    Outcome Try(std::string_view bytes, const std::string& what) {
        SCOPED_TRACE(what);
        std::size_t readSteps = 0;
        bool runaway = false;
        auto read = ReadDxf(bytes, {.keepGoing = [&](double) {
                                // A file of 51,200 bytes may take 51,200 / 512 + 4 = 104 calls;
                                // the 105th sets the flag and stops the reader. The flag is kept
                                // apart from the reader's result so that a stopped walk is not
                                // taken for ordinary damage.
                                runaway = TooManyReadSteps(++readSteps, bytes.size());
                                return !runaway;
                            }});
        EXPECT_FALSE(runaway) << what << ": the reader does not come to an end";
        if (!read) {
            // An error has to give a place with its number, or say that the file is no DXF at all;
            // a bare reason fails.
            EXPECT_THAT(read.error().text, ContainsRegex("(at line|at byte) [0-9]+|not a DXF file")) << what;
            return {.error = read.error().text};
        }
        // A new drawing for each attempt, so that nothing from one damaged file reaches the next.
        test::TestDrawing drawing;
        const std::size_t entities = read->file.entities.size();
        int calls = 0;
        DxfConverter converter(*drawing, read->file, {});
        if (converter.ConvertLayers())
            converter.ConvertEntities([&](int done, int total) {
                ++calls;
                EXPECT_LE(done, total);
                // The bound follows from what was read: 10 entities allow 22 calls, none allow 2.
                // One call more returns false, and the report's stopped flag then fails the test.
                return static_cast<std::size_t>(calls) <= 2 * entities + 2;
            });
        EXPECT_FALSE(converter.Report().stopped) << what << ": the conversion does not come to an end";
        return {.read = true, .entities = converter.Report().entities};
    }

    test::FreshProfile profile;
};

// Gives 0 and the place after each line feed: "ab\ncd\n" gives 0, 3 and 6. As cuts these include
// the empty file and, where the text ends in a line feed, the whole one.
std::vector<std::size_t> LineStarts(std::string_view bytes) {
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (bytes[at] == '\n') starts.push_back(at + 1);
    return starts;
}

bool IsBinary(std::string_view bytes) { return bytes.starts_with("AutoCAD Binary DXF"); }

// The lines of an ASCII file, without their ends; code and value alternate.
std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The loop goes one past the last byte to catch a last line without an end. Text that does end
    // in a line feed gives an empty line more: "0\nEOF\n" becomes "0", "EOF" and "". Join then
    // writes that line too, and line feeds alone where there were pairs with a carriage return.
    for (std::size_t at = 0; at <= bytes.size(); ++at)
        if (at == bytes.size() || bytes[at] == '\n') {
            std::string line(bytes.substr(from, at - from));
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(std::move(line));
            from = at + 1;
        }
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Leading spaces are skipped, so a padded code is read as well. Text without a number, or a number
// too large for an int, throws and becomes -1, which is in none of the lists of codes searched.
int CodeOf(const std::string& line) {
    try {
        return std::stoi(line);
    } catch (...) {
        return -1;
    }
}

TEST_F(DamagedFiles, CutShortAtEveryLineOfASmallFileAndAtSampledBytesOfLargeOnes) {
    // A fixed seed gives the same cuts on every run, so the place named in a failure can be tried
    // again.
    std::mt19937 random(12);
    for (const char* name : Fixtures) {
        const std::string bytes = DxfTestFile(name);
        ASSERT_FALSE(bytes.empty()) << name;
        std::vector<std::size_t> cuts;
        if (!IsBinary(bytes) && bytes.size() < 12'000) {
            cuts = LineStarts(bytes);
        } else {
            // The remainder is below the size, so these cuts drop at least one byte.
            for (int i = 0; i < 150; ++i) cuts.push_back(random() % bytes.size());
        }
        for (const std::size_t cut : cuts)
            Try(std::string_view(bytes).substr(0, cut), fmt::format("{} cut at {}", name, cut));
    }
}

TEST_F(DamagedFiles, FlippedBytes) {
    std::mt19937 random(7);
    for (const char* name : Fixtures) {
        const std::string bytes = DxfTestFile(name);
        for (int i = 0; i < 120; ++i) {
            std::string mutated = bytes;
            // One to four bits are flipped; two flips may meet on the same bit and undo each
            // other.
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int f = 0; f < flips; ++f)
                mutated[random() % mutated.size()] ^= static_cast<char>(1 << (random() % 8));
            Try(mutated, fmt::format("{} flipped, case {}", name, i));
        }
    }
}

// Mutations of the values after chosen codes, and of the codes themselves, in the ASCII files.
TEST_F(DamagedFiles, SwappedCodesAndOutrageousValues) {
    struct Value {
        std::vector<int> codes;
        std::vector<std::string> values;
    };
    // The whole numbers lie at or beyond the limits of 16 and 32 bits. The others are no number,
    // infinite, close to the largest double, or, like 1e-320, too small for a normal one.
    const std::vector<Value> values = {
        {{70, 71, 72, 73, 74, 75, 76, 90, 91, 92, 93, 94, 95, 96, 97, 98},
         {"2147483647", "999999999999", "-1", "-2147483648", "32767", "-32768"}},
        {{10, 20, 30, 11, 21, 31, 40, 41, 42, 50, 51},
         {"nan", "1e308", "-1e308", "inf", "1e-320", "1.7976931348623157e308"}},
    };
    std::mt19937 random(3);
    for (const char* name : Fixtures) {
        const std::string bytes = DxfTestFile(name);
        if (IsBinary(bytes)) continue;
        const std::vector<std::string> lines = Lines(bytes);
        std::vector<std::size_t> codeLines;
        // Codes stand at even places. A code without a value line after it is left out, which
        // keeps the at + 1 below within the lines.
        for (std::size_t at = 0; at + 1 < lines.size(); at += 2) codeLines.push_back(at);

        for (int i = 0; i < 80; ++i) {
            std::vector<std::string> mutated = lines;
            // The values stay where they are, so each comes under the other's code. Both picks may
            // be the same line, which leaves the file as it was.
            std::swap(mutated[codeLines[random() % codeLines.size()]], mutated[codeLines[random() % codeLines.size()]]);
            Try(Join(mutated), fmt::format("{} with two codes swapped, case {}", name, i));
        }
        for (const Value& value : values)
            for (const std::string& replacement : value.values) {
                // Every group of these codes at once, and one at a time at a few places.
                std::vector<std::string> all = lines;
                std::vector<std::size_t> found;
                for (const std::size_t at : codeLines)
                    if (std::find(value.codes.begin(), value.codes.end(), CodeOf(lines[at])) != value.codes.end()) {
                        all[at + 1] = replacement;
                        found.push_back(at);
                    }
                Try(Join(all), fmt::format("{} with all values {}", name, replacement));
                // Up to twelve picks, possibly repeated; the test for an empty list also keeps the
                // remainder below from dividing by zero.
                for (int i = 0; i < 12 && !found.empty(); ++i) {
                    std::vector<std::string> one = lines;
                    const std::size_t at = found[random() % found.size()];
                    one[at + 1] = replacement;
                    Try(Join(one), fmt::format("{} with the value at line {} {}", name, at + 2, replacement));
                }
            }
    }
}

// The helpers from here on return whole groups, each ended by a line feed, so their results can be
// joined in any number to make a body.
std::string Blocks(const std::string& blocks, const std::string& entities) {
    return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
           "0\nENDSEC\n0\nEOF\n";
}
std::string Block(const std::string& name, const std::string& entities) {
    return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n30\n0\n3\n" + name + "\n" + entities +
           "0\nENDBLK\n8\n0\n";
}
// The extra text goes after the insertion point and must be whole groups too, such as the counts
// of columns and rows of a grid.
std::string Insert(const std::string& name, const std::string& extra = "") {
    return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n1\n20\n1\n30\n0\n" + extra;
}
std::string Dimension(const std::string& block) {
    return "0\nDIMENSION\n8\n0\n2\n" + block + "\n70\n2\n10\n0\n20\n0\n30\n0\n12\n1\n22\n1\n32\n0\n";
}
const std::string Line = "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";

TEST_F(DamagedFiles, BlocksThatHoldThemselvesOrNestDeeply) {
    struct Case {
        std::string what;
        std::string text;
    };
    std::string deep;
    constexpr int Depth = 20'000;
    // B0 inserts B1 and so on down to B19999, which holds the line. No block comes round again, so
    // a guard against cycles does not help: a walk that calls itself for each level needs stack
    // for all 20,000.
    for (int level = 0; level < Depth; ++level)
        deep += Block(fmt::format("B{}", level), level + 1 < Depth ? Insert(fmt::format("B{}", level + 1)) : Line);
    std::string wide;  // each level inserts the next twice: a walk that expands them would never end
    // W63 holds the line and the 63 levels above it double it, so full expansion would draw 2^63
    // lines.
    for (int level = 0; level < 64; ++level)
        wide += Block(
            fmt::format("W{}", level),
            level + 1 < 64 ? Insert(fmt::format("W{}", level + 1)) + Insert(fmt::format("W{}", level + 1)) : Line);
    // Dimensions name blocks as inserts do, so a cycle may run through either or both; the cases
    // cover direct and indirect ones.
    const std::vector<Case> cases = {
        {"a block that inserts itself", Blocks(Block("SELF", Line + Insert("SELF")), Insert("SELF"))},
        {"two blocks that insert each other",
         Blocks(Block("A", Line + Insert("B")) + Block("B", Line + Insert("A")), Insert("A") + Insert("B"))},
        {"a block that inserts itself in a grid of a million",
         Blocks(Block("G", Line + Insert("G", "70\n1000\n71\n1000\n")), Insert("G", "70\n1000\n71\n1000\n"))},
        {"blocks nested 20,000 deep", Blocks(deep, Insert("B0"))},
        {"blocks that double at each of 64 levels", Blocks(wide, Insert("W0"))},
        {"a dimension whose block shows the dimension again",
         Blocks(Block("*D1", Line + Dimension("*D1")), Dimension("*D1"))},
        {"a dimension in a block that its own block inserts",
         Blocks(Block("*D2", Line + Insert("HOLDER")) + Block("HOLDER", Dimension("*D2")), Insert("HOLDER"))},
        {"an insert of a block that does not exist", Blocks("", Insert("NOWHERE"))},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Try(c.text, c.what);
        // The groups are well formed here and only the references are odd, so reading has to
        // succeed. The tests above ignore the outcome, since either one will do for them.
        EXPECT_TRUE(outcome.read) << c.what << ": " << outcome.error;
    }
}

}  // namespace
}  // namespace zk
