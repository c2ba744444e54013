#include "base/files/file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "support/failing_files.h"
#include "support/own_process.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Moves one byte a call, as the system may.
class TricklingFiles final : public SystemCalls {
    ssize_t Read(int file, std::span<std::byte> bytes, off_t at) override {
        return SystemCalls::Read(file, bytes.first(1), at);
    }
    ssize_t Write(int file, std::span<const std::byte> bytes, off_t at) override {
        return SystemCalls::Write(file, bytes.first(1), at);
    }
};

// Locks as a network folder emulates them: records of the process, which its own descriptors never keep out, and
// which closing any descriptor of the file drops.
class EmulatedLocks final : public SystemCalls {
    int Lock(int file) override {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        return fcntl(file, F_SETLK, &whole);
    }
};

// Stops the process before it renames anything, holding what it holds.
class StopsBeforeRename final : public SystemCalls {
    int Rename(const char*, const char*) override {
        test::StopHere();
        return -1;
    }
};

TEST(File, CompletesShortTransfersAndRefusesToReadPastTheEnd) {
    const test::TempDir dir;
    TricklingFiles trickling;
    const Override calls(SystemCalls::active, &trickling);
    File file = *File::Open(dir.Write("store", "0123456789"), File::Mode::ReadWrite);

    std::string text = "abc";
    ASSERT_TRUE(file.WriteAt(8, std::as_bytes(std::span(text))));
    ASSERT_TRUE(file.ReadAt(7, std::as_writable_bytes(std::span(text))));
    EXPECT_EQ(text, "7ab");
    EXPECT_FALSE(file.ReadAt(9, std::as_writable_bytes(std::span(text))));
    EXPECT_EQ(dir.Read("store"), "01234567abc");
}

// The room is set aside beyond the end, so that a fill cut short leaves the file as long as what reached it.
TEST(File, SetsAsideRoomWithoutChangingWhatTheFileHolds) {
    const test::TempDir dir;
    File file = *File::Open(dir.Write("working", "0123"), File::Mode::ReadWrite);
    file.SetAsideRoom(1 << 20);
    EXPECT_EQ(*file.Size(), 4U);
    EXPECT_EQ(dir.Read("working"), "0123");

    const std::string text = "abcdef";
    ASSERT_TRUE(file.WriteAt(2, std::as_bytes(std::span(text))));
    EXPECT_EQ(*file.Size(), 8U);
    EXPECT_EQ(dir.Read("working"), "01abcdef");
}

TEST(File, HoldsItsLockUntilItIsClosed) {
    const test::TempDir dir;
    File holder = *File::CreateTemporary(dir.Path(), "lock");
    File rival = *File::Open(holder.Name());
    ASSERT_TRUE(holder.TryLock());
    EXPECT_EQ(rival.TryLock().error().cause, std::errc::operation_would_block);
    EXPECT_FALSE(CanWriteFile(holder.Name()));
    EXPECT_EQ(CheckWritable(holder.Name()).error().cause, std::errc::operation_would_block);

    ASSERT_TRUE(holder.Close());
    EXPECT_TRUE(CanWriteFile(holder.Name()));
    EXPECT_TRUE(rival.TryLock());
}

// Names are tried as written before they are matched in any case; either way the same file is found, and one that
// may be created is never made beside the one that exists in another case.
TEST(File, FindsANameInAnyCaseAndCreatesNoSecondFile) {
    const test::TempDir dir;
    dir.Write("Plans/Level 1.zdr", "plan");
    EXPECT_EQ(File::Open(dir / "PLANS\\level 1.ZDR")->Name(), dir / "Plans/Level 1.zdr");
    EXPECT_TRUE(FileExists(dir / "plans/LEVEL 1.zdr"));
    EXPECT_TRUE(FolderExists(dir / "PLANS"));
    EXPECT_FALSE(FolderExists(dir / "plans/level 1.zdr"));
    EXPECT_FALSE(FileExists(dir / "plans"));

    ASSERT_TRUE(File::Open(dir / "plans/LEVEL 1.ZDR", File::Mode::OpenOrCreate));
    EXPECT_THAT(ListFolder(dir / "Plans"), SizeIs(1));
    EXPECT_THAT(File::Open(dir / "Plans/Level 2.zdr").error().text, HasSubstr("Level 2.zdr"));
}

// The reasons are shown among the program's messages, which speak its code page: "Süd" came out as "SÃ¼d".
TEST(File, SpellsTheNameInTheProgramsCodePageInItsReasons) {
    const test::TempDir dir;
    const FilePath name = dir / "Süd" / "Łódź.qaf";
    const Result<File> opened = File::Open(name);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().text,
              fmt::format(R"(Could not open "{}": No such file or directory.)", FromUtf8(name.native())));
}

TEST(FileSystem, RenamesToAnotherCaseButNeverOverAnotherFile) {
    const test::TempDir dir;
    dir.Write("a", "first");
    dir.Write("b", "second");
    EXPECT_EQ(RenameFile(dir / "a", dir / "B").error().cause, std::errc::file_exists);
    ASSERT_TRUE(RenameFile(dir / "a", dir / "A"));
    EXPECT_EQ(dir.Read("A"), "first");
    EXPECT_EQ(dir.Read("b"), "second");
}

TEST(FileSystem, CreatesFoldersBelowThoseThatExistInAnotherCase) {
    const test::TempDir dir;
    dir.Write("Top/file", "");
    EXPECT_TRUE(ForceDirs(dir / "TOP\\a\\b\\"));
    EXPECT_TRUE(fs::is_directory(dir / "Top/a/b"));
    EXPECT_FALSE(ForceDirs(dir / "Top/file/below"));
    EXPECT_FALSE(ForceDirs("Q:\\Plans"));
}

TEST(SafeWriter, LeavesTheOldFileOrTheNewWhicheverCallFails) {
    const test::TempDir dir;
    const std::string content(600'000, 'n');
    const FilePath source = dir.Write("source", content);
    int failures = 0;
    for (int n = 1;; ++n) {
        dir.Write("plan", "old");
        const test::FailingFiles files(n);
        const Result<> copied = CopyFile(source, dir / "PLAN");
        if (!copied) {
            ++failures;
            EXPECT_THAT(copied.error().text, testing::Not(HasSubstr(".tmp")));
        }
        EXPECT_TRUE(dir.Read("plan") == (copied ? content : "old")) << n;
        EXPECT_THAT(ListFolder(dir.Path()), SizeIs(2)) << n;
        if (!files.Struck()) break;
    }
    EXPECT_GE(failures, 6);  // two opens, then at least a read, a write, the sync and the rename
}

// A piece as large as the writer's buffer goes to the file at once when nothing waits before it, else through the
// buffer: either way the file holds the pieces in the order they came.
TEST(SafeWriter, KeepsTheOrderOfPiecesThatPassItsBufferOrNot) {
    const test::TempDir dir;
    constexpr std::size_t Buffer = 256 * 1024;
    std::string expected;
    SafeWriter writer(dir / "plan");
    char fill = 'a';
    for (const std::size_t size : {Buffer, std::size_t{7}, Buffer + 3, Buffer - 10, Buffer * 2, std::size_t{1}}) {
        const std::string piece(size, fill++);
        writer.Write(piece);
        expected += piece;
    }
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(dir.Read("plan") == expected);
}

TEST(SafeWriter, KeepsLinksAndPermissionsAndNeedsACommit) {
    const test::TempDir dir;
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(dir.Write("real", "old"), ownerOnly);
    fs::create_symlink("real", dir / "link");

    SafeWriter(dir / "link").Write("abandoned");
    EXPECT_EQ(dir.Read("real"), "old");

    ASSERT_TRUE(WriteFile(dir / "link", "new"));
    EXPECT_EQ(dir.Read("real"), "new");
    EXPECT_EQ(fs::status(dir / "real").permissions(), ownerOnly);
    EXPECT_THAT(ListFolder(dir.Path()), SizeIs(2));
}

// The temporary that a writer in another process makes, before that process stops, finished or on its way.
std::string StartWriting(test::StoppedProcess& stopped, const FilePath& target, bool finished) {
    const auto before = test::TemporariesIn(target.parent_path());
    stopped.Start([&] {
        SafeWriter writer(target);
        writer.Write("half");
        if (finished) std::ignore = writer.Finish();
        test::StopHere();
    });
    std::string made;
    for (const std::string& name : test::TemporariesIn(target.parent_path()))
        if (!before.contains(name)) made = name;
    return made;
}

// The second name of a backup that is linked into place, before the process that links it stops.
std::string StartLinking(test::StoppedProcess& stopped, const FilePath& from, const FilePath& to) {
    const auto before = test::TemporariesIn(to.parent_path());
    stopped.Start([&] {
        StopsBeforeRename stop;
        const Override<SystemCalls*> installed(SystemCalls::active, &stop);
        std::ignore = LinkOrCopyFile(from, to);
    });
    std::string made;
    for (const std::string& name : test::TemporariesIn(to.parent_path()))
        if (!before.contains(name)) made = name;
    return made;
}

// A writer holds its temporary until the file is in place, so the next write to the same file removes what a writer
// that was killed left, and keeps what one that lives is writing; a sweep of the folder removes every one that is left.
// A backup's second name is held the same way while it is on its way.
TEST(SafeWriter, RemovesTheTemporariesOfWritersThatDiedAndNoneOfThoseThatLive) {
    const test::TempDir dir;
    const FilePath plot = dir / "out.pdf";
    test::StoppedProcess writing, finished, killed, elsewhere, linking;
    const std::string ofWriting = StartWriting(writing, plot, false);
    const std::string ofFinished = StartWriting(finished, plot, true);
    const std::string ofKilled = StartWriting(killed, plot, false);
    const std::string ofElsewhere = StartWriting(elsewhere, dir / "out", false);
    const std::string linkOnItsWay = StartLinking(linking, dir.Write("out.qaf", "plan"), dir / "out.bak");
    ASSERT_THAT(test::TemporariesIn(dir.Path()), SizeIs(5));
    killed.Kill();
    elsewhere.Kill();

    ASSERT_TRUE(WriteFile(plot, "whole"));
    EXPECT_EQ(dir.Read("out.pdf"), "whole");
    EXPECT_THAT(test::TemporariesIn(dir.Path()),
                UnorderedElementsAre(ofWriting, ofFinished, ofElsewhere, linkOnItsWay));
    RemoveAbandonedTemporariesIn(dir.Path());
    EXPECT_THAT(test::TemporariesIn(dir.Path()), UnorderedElementsAre(ofWriting, ofFinished, linkOnItsWay));
    writing.Kill();
    finished.Kill();
    linking.Kill();
    RemoveAbandonedTemporariesIn(dir.Path());
    EXPECT_THAT(test::TemporariesIn(dir.Path()), SizeIs(0));
    EXPECT_EQ(dir.Read("out.qaf"), "plan");
}

// Where locks are emulated, a writer keeps its lock from its finish to its rename, and the process's own sweeps, which
// no lock of its own keeps out, leave what it writes.
TEST(SafeWriter, KeepsItsTemporaryWhereLocksAreEmulated) {
    const test::TempDir dir;
    EmulatedLocks emulated;
    const Override<SystemCalls*> installed(SystemCalls::active, &emulated);
    test::StoppedProcess finished;
    const std::string ofFinished = StartWriting(finished, dir / "out.pdf", true);

    SafeWriter ours(dir / "out.pdf");
    ours.Write("ours");
    ASSERT_TRUE(ours.Finish());
    RemoveAbandonedTemporariesIn(dir.Path());
    EXPECT_THAT(test::TemporariesIn(dir.Path()), SizeIs(2));
    EXPECT_THAT(test::TemporariesIn(dir.Path()), testing::Contains(ofFinished));
    ASSERT_TRUE(ours.Commit());
    EXPECT_EQ(dir.Read("out.pdf"), "ours");

    finished.Kill();
    RemoveAbandonedTemporariesIn(dir.Path());
    EXPECT_THAT(test::TemporariesIn(dir.Path()), SizeIs(0));
}

}  // namespace
}  // namespace zk
