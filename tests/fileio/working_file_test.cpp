// A drawing file expanded into its working file, and that read back while what it was filled with is at hand.
#include "fileio/files/working_file.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <future>
#include <latch>

#include "fileio/files/compression.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

std::string Pages(std::string_view fills) {
    std::string pages;
    for (const char fill : fills) pages.append(PageSize, fill);
    return pages;
}

std::vector<std::byte> Bytes(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text));
    return {bytes.begin(), bytes.end()};
}

// Compressed, and with the header's size replaced by one of as many digits.
std::string Compressed(const TempDir& folder, std::string_view plain, std::size_t claimedSize) {
    SafeWriter writer(folder / "packed");
    EXPECT_TRUE(CompressFile(*File::Open(folder.Write("plain", plain)), FileKind::Drawing13, writer));
    EXPECT_TRUE(writer.Finish() && writer.Commit());
    std::string packed = folder.Read("packed");
    const std::string claim = std::to_string(claimedSize);
    EXPECT_EQ(packed.find(')'), claim.size() + 1);
    return packed.replace(1, claim.size(), claim);
}

TEST(ExpandFile, GivesThePlainFileOnlyWhenItIsAsLongAsTheHeaderSays) {
    const TempDir folder;
    const std::string plain = Pages("abc");
    const std::pair<std::size_t, bool> cases[] = {
        {plain.size(), true}, {plain.size() - 1, false}, {plain.size() + 1, false}};
    for (const auto& [claimed, expands] : cases) {
        SCOPED_TRACE(claimed);
        const auto file = File::Open(folder.Write("plan.qaf", Compressed(folder, plain, claimed)));
        const auto expanded = ExpandFile(*file);
        // Room that is not zeroed first must still be filled whole, or refused.
        const auto unzeroed = ExpandFile<ExpandedBytes>(*file);
        ASSERT_EQ(static_cast<bool>(expanded), expands);
        ASSERT_EQ(static_cast<bool>(unzeroed), expands);
        if (expands) {
            EXPECT_EQ(*expanded, Bytes(plain));
            EXPECT_TRUE(std::ranges::equal(*unzeroed, Bytes(plain)));
        } else {
            EXPECT_EQ(expanded.error(), ExpandError::BrokenStream);
            EXPECT_EQ(unzeroed.error(), ExpandError::BrokenStream);
        }
    }
}

// A checksum that does not match refuses the file; one that is cut off leaves the drawing whole.
TEST(ExpandFile, ChecksTheStreamsChecksumWhereItHasOne) {
    const TempDir folder;
    const std::string plain = Pages("ab");
    const std::string packed = Compressed(folder, plain, plain.size());
    std::string wrongByte = packed;
    wrongByte[packed.size() - 4 - PageSize] ^= 1;  // within the data, which the stream stores as it is
    std::string wrongSum = packed;
    wrongSum.back() ^= 1;
    const std::pair<std::string, bool> cases[] = {{packed, true},
                                                  {wrongByte, false},
                                                  {wrongSum, false},
                                                  {packed.substr(0, packed.size() - 2), true},
                                                  {packed.substr(0, packed.size() - 4), true},
                                                  {packed + "more", true}};
    for (const auto& [file, expands] : cases) {
        SCOPED_TRACE(file.size());
        const auto expanded = ExpandFile(*File::Open(folder.Write("plan.qaf", file)));
        ASSERT_EQ(static_cast<bool>(expanded), expands);
        if (expands) {
            EXPECT_EQ(*expanded, Bytes(plain));
        } else {
            EXPECT_EQ(expanded.error(), ExpandError::BrokenStream);
        }
    }
}

// The file on the disk differs from the content, so that every read shows where it came from.
TEST(WorkingStoreFile, ReadsTheContentWhileItIsKeptExceptForPagesWrittenSince) {
    const TempDir folder;
    const std::vector<std::byte> ccc = Bytes(Pages("ccc"));
    auto content = std::make_shared<const ExpandedBytes>(ccc.begin(), ccc.end());
    const auto file = OpenWorkingStoreFile(folder.Write("plan.swp", Pages("fff")), content);
    const auto read = [&](int page) {
        std::array<std::byte, PageSize> bytes{};
        EXPECT_TRUE(file->ReadPageBytes(page, bytes));
        return static_cast<char>(bytes[PageSize / 2]);
    };

    EXPECT_EQ(read(0), 'c');
    ASSERT_TRUE(file->WritePageBytes(1, Bytes(Pages("w"))));
    EXPECT_EQ(read(1), 'w');
    EXPECT_EQ(read(2), 'c');
    content.reset();
    EXPECT_EQ(read(0), 'f');
    EXPECT_EQ(read(1), 'w');
}

// The fill is played by the test: the file is empty until the content is written to it and the fill is done.
TEST(WorkingStoreFile, WhileTheFillIsWrittenReadsTheContentAndHoldsEveryWriteBackUntilItIsDone) {
    const TempDir folder;
    const std::vector<std::byte> ccc = Bytes(Pages("ccc"));
    auto content = std::make_shared<const ExpandedBytes>(ccc.begin(), ccc.end());
    const FilePath name = folder.Write("plan.swp", "");
    std::promise<bool> fill;
    const auto file = OpenWorkingStoreFile(name, content, fill.get_future().share());

    EXPECT_EQ(file->Size(), ccc.size());
    std::array<std::byte, PageSize> bytes{};
    ASSERT_TRUE(file->ReadPageBytes(2, bytes));
    EXPECT_EQ(static_cast<char>(bytes[PageSize / 2]), 'c');

    std::latch started(1);
    auto written = std::async(std::launch::async, [&] {
        started.count_down();
        return file->WritePageBytes(1, Bytes(Pages("w")));
    });
    started.wait();
    ASSERT_TRUE(File::Open(name, File::Mode::Write)->WriteAt(0, ccc));
    fill.set_value(true);
    ASSERT_TRUE(written.get());

    content.reset();
    ASSERT_TRUE(file->ReadPageBytes(1, bytes));
    EXPECT_EQ(static_cast<char>(bytes[PageSize / 2]), 'w');
    EXPECT_EQ(file->Size(), ccc.size());
}

}  // namespace
}  // namespace zk::test
