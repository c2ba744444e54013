// A drawing file expanded into its working file, and that read back while what it was filled with is at hand.
#include "fileio/files/working_file.h"

#include <gmock/gmock.h>
#include <zlib.h>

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

// Expanded into either kind of room to the plain file, or refused as a broken stream.
void ExpectExpandedOrBroken(const File& file, std::string_view plain, bool expands) {
    const auto expanded = ExpandFile(file);
    // Room that is not zeroed first must still be filled whole, or refused.
    const auto unzeroed = ExpandFile<ExpandedBytes>(file);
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

TEST(ExpandFile, GivesThePlainFileOnlyWhenItIsAsLongAsTheHeaderSays) {
    const TempDir folder;
    const std::string plain = Pages("abc");
    const std::pair<std::size_t, bool> cases[] = {
        {plain.size(), true}, {plain.size() - 1, false}, {plain.size() + 1, false}};
    for (const auto& [claimed, expands] : cases) {
        SCOPED_TRACE(claimed);
        ExpectExpandedOrBroken(*File::Open(folder.Write("plan.qaf", Compressed(folder, plain, claimed))), plain,
                               expands);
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

// zlib's own stream of the plain bytes, checksum and all, at no compression, taken in and given out a chunk at a time
// as the save does, so that its blocks end where the save's must.
std::string ZlibStoredStream(std::string_view plain) {
    constexpr std::size_t Chunk = 256 * 1024;
    z_stream z{};
    EXPECT_EQ(deflateInit(&z, Z_NO_COMPRESSION), Z_OK);
    std::string stream, out(Chunk, '\0');
    for (std::size_t at = 0;;) {
        if (z.avail_in == 0) {
            const std::string_view piece = plain.substr(std::min(at, plain.size()), Chunk);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
            z.avail_in = static_cast<uInt>(piece.size());
            at += piece.size();
            if (piece.empty()) at = plain.size() + 1;
        }
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = Chunk;
        const int status = deflate(&z, at > plain.size() ? Z_FINISH : Z_NO_FLUSH);
        stream.append(out, 0, Chunk - z.avail_out);
        if (status == Z_STREAM_END) break;
        EXPECT_EQ(status, Z_OK);
    }
    deflateEnd(&z);
    return stream;
}

// The save writes the stream's header and checksum itself: byte for byte what zlib would have written, whether the
// plain file ends within a block, on a block's end, or on a chunk's.
TEST(CompressFile, WritesTheSameStreamAsZlibWithItsOwnChecksum) {
    const TempDir folder;
    for (const std::size_t size : {1, 65535, 65536, 262144, 262145, 3 * 262144 + 17}) {
        SCOPED_TRACE(size);
        std::string plain(size, '\0');
        for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<char>(i * 7 + i / 251);
        const std::string packed = Compressed(folder, plain, size);
        EXPECT_TRUE(packed.substr(255) == ZlibStoredStream(plain));
    }
}

// A drawing file whose zlib stream is built block by block, for the shapes that our own save never writes.
class BuiltStream {
public:
    BuiltStream& Stored(std::string_view bytes, bool final = false, std::uint16_t complementFlip = 0) {
        const auto length = static_cast<std::uint16_t>(bytes.size());
        const auto complement = static_cast<std::uint16_t>(~length ^ complementFlip);
        stream_ += static_cast<char>(final ? 1 : 0);
        for (const std::uint16_t half : {length, complement}) {
            stream_ += static_cast<char>(half & 0xFF);
            stream_ += static_cast<char>(half >> 8);
        }
        stream_ += bytes;
        Add(bytes);
        return *this;
    }
    // Deflated, in blocks of which the last is final.
    BuiltStream& Compressed(std::string_view bytes) {
        z_stream z{};
        EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
        std::string out(deflateBound(&z, bytes.size()), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = static_cast<uInt>(bytes.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
        out.resize(z.total_out);
        deflateEnd(&z);
        stream_ += out;
        Add(bytes);
        return *this;
    }
    BuiltStream& Checksum() {
        for (int shift = 24; shift >= 0; shift -= 8) stream_ += static_cast<char>(checksum_ >> shift & 0xFF);
        return *this;
    }
    std::string File(std::size_t claimedSize) const {
        std::string header = "(" + std::to_string(claimedSize) + ")";
        header.resize(255, ' ');
        return header + "\x78\x01" + stream_;
    }

private:
    void Add(std::string_view bytes) {
        checksum_ = static_cast<std::uint32_t>(
            adler32(checksum_, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    }
    std::string stream_;
    std::uint32_t checksum_ = 1;
};

std::string WithLastByteFlipped(std::string file) {
    file.back() ^= 1;
    return file;
}

// Stored blocks are read straight into place, and every other shape of stream as the inflater reads it, so that each
// gives the same drawing or the same refusal whichever way it is read.
TEST(ExpandFile, ReadsStoredCompressedAndMixedBlocksAlikeAndRefusesTheirDamage) {
    const TempDir folder;
    const std::string plain = Pages("abc");
    const std::string_view all(plain), head = all.substr(0, 5000), rest = all.substr(5000);
    const std::string_view middle = rest.substr(0, 3000), tail = rest.substr(3000);
    struct Case {
        const char* shape;
        std::string file;
        bool expands;
    };
    const Case cases[] = {
        {"stored, with an empty last block",
         BuiltStream().Stored(head).Stored(rest).Stored("", true).Checksum().File(plain.size()), true},
        {"stored, with a full last block",
         BuiltStream().Stored(head).Stored(middle).Stored(tail, true).Checksum().File(plain.size()), true},
        {"compressed", BuiltStream().Compressed(all).Checksum().File(plain.size()), true},
        {"stored, then compressed", BuiltStream().Stored(head).Compressed(rest).Checksum().File(plain.size()), true},
        {"without a last block", BuiltStream().Stored(head).Stored(rest).File(plain.size()), true},
        {"without a last block, and short", BuiltStream().Stored(head).Stored(middle).File(plain.size()), false},
        {"holding more than it says", BuiltStream().Stored(head).Stored(rest, true).Checksum().File(plain.size() - 1),
         false},
        {"holding less than it says", BuiltStream().Stored(head).Stored(rest, true).Checksum().File(plain.size() + 1),
         false},
        {"with a broken length", BuiltStream().Stored(head).Stored(rest, true, 0x0100).Checksum().File(plain.size()),
         false},
        {"with a wrong checksum",
         WithLastByteFlipped(BuiltStream().Stored(head).Stored(rest, true).Checksum().File(plain.size())), false},
        {"cut off in a block",
         BuiltStream().Stored(head).Stored(rest, true).File(plain.size()).substr(0, 255 + 2 + 5 + 4000), false},
        {"cut off in a header",
         BuiltStream().Stored(head).Stored(rest, true).File(plain.size()).substr(0, 255 + 2 + 5 + head.size() + 3),
         false},
    };
    for (const auto& [shape, file, expands] : cases) {
        SCOPED_TRACE(shape);
        ExpectExpandedOrBroken(*File::Open(folder.Write("plan.qaf", file)), plain, expands);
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

    // What is lent is what a read gives, and it keeps the content for as long as it is held.
    const auto lent = [&](int page) {
        const auto bytes = file->LendPage(page);
        return bytes ? static_cast<char>(bytes.get()[PageSize / 2]) : '-';
    };

    EXPECT_EQ(read(0), 'c');
    EXPECT_EQ(lent(0), 'c');
    ASSERT_TRUE(file->WritePageBytes(1, Bytes(Pages("w"))));
    EXPECT_EQ(read(1), 'w');
    EXPECT_EQ(lent(1), '-');
    EXPECT_EQ(read(2), 'c');
    EXPECT_EQ(lent(3), '-');
    auto kept = file->LendPage(2);
    content.reset();
    EXPECT_EQ(read(0), 'c');
    EXPECT_EQ(static_cast<char>(kept.get()[0]), 'c');
    kept.reset();
    EXPECT_EQ(read(0), 'f');
    EXPECT_EQ(read(1), 'w');
    EXPECT_EQ(lent(0), '-');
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

// A fill that failed may be over before the store first asks the file's size: the file is still read as the content,
// with what is written since, however little of the content reached the disk.
TEST(WorkingStoreFile, AfterAFailedFillIsAsLongAsTheContentAndWhatIsWrittenSince) {
    const TempDir folder;
    const std::vector<std::byte> ccc = Bytes(Pages("ccc"));
    auto content = std::make_shared<const ExpandedBytes>(ccc.begin(), ccc.end());
    std::promise<bool> fill;
    fill.set_value(false);
    const auto file = OpenWorkingStoreFile(folder.Write("plan.swp", ""), content, fill.get_future().share());
    content.reset();
    const auto read = [&](int page) {
        std::array<std::byte, PageSize> bytes{};
        EXPECT_TRUE(file->ReadPageBytes(page, bytes));
        return static_cast<char>(bytes[PageSize / 2]);
    };

    EXPECT_EQ(file->Size(), 3 * PageSize);
    EXPECT_EQ(read(2), 'c');
    ASSERT_TRUE(file->WritePageBytes(1, Bytes(Pages("w"))));
    EXPECT_EQ(file->Size(), 3 * PageSize);
    EXPECT_EQ(read(1), 'w');
    ASSERT_TRUE(file->WritePageBytes(4, Bytes(Pages("w"))));
    EXPECT_EQ(file->Size(), 5 * PageSize);
    ASSERT_TRUE(file->Truncate(2));
    EXPECT_EQ(file->Size(), 2 * PageSize);
    EXPECT_EQ(read(0), 'c');
    ASSERT_TRUE(file->WritePageBytes(2, Bytes(Pages("x"))));
    EXPECT_EQ(file->Size(), 3 * PageSize);
    EXPECT_EQ(read(2), 'x');
}

}  // namespace
}  // namespace zk::test
