/*
 * Drives the f_ functions through one FileRec on real files in a temporary folder, checking both
 * what reads leave in variables and what writes leave on disk. The fixture holds the folder, the
 * record and the variables, and OpenText closes the record before it opens new text. Results may
 * be ignored midway, since an error stays with the FileRec until f_close and shows in a later
 * call.
 */
#include "base/files/record_file.h"

#include <gmock/gmock.h>

#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace std::string_literals;
using enum FileCode;

class RecordFile : public testing::Test {
protected:
    ~RecordFile() override { f_close(file); }

    void OpenText(std::string_view content) {
        // Closing also drops an error kept from the last text, so one test can go through several
        // failures.
        f_close(file);
        ASSERT_EQ(f_open(file, dir.Write("text", content), FileForm::Text), Ok);
    }

    test::TempDir dir;
    FileRec file;
    std::int32_t integer = -1;
    double real = -1;
    std::string text;
};

TEST_F(RecordFile, ReadsWordsUpToTheEndOfTheFileOrOfTheText) {
    for (const std::string& end : {""s, "\x1A 8"s}) {
        // The spaces put 1234 at offsets 126 to 129, across offset 128. In the second round 0x1A
        // ends the text, so the 8 behind it is never read.
        OpenText(std::string(126, ' ') + "1234 3.5 rest\r\n7" + end);
        f_rdint(file, integer);
        f_rdreal(file, real);
        EXPECT_EQ(integer, 1234);
        EXPECT_EQ(real, 3.5);
        f_rdln(file);
        EXPECT_EQ(f_rdint(file, integer), Ok);
        EXPECT_EQ(integer, 7);
        EXPECT_EQ(f_rdint(file, integer), EndOfFile);
        EXPECT_EQ(integer, 0);
    }
}

TEST_F(RecordFile, ReadsLinesWithAnyEnd) {
    // At most 5 characters of a line are kept and the rest is skipped: "too long" gives "too l",
    // and the next read starts at "three".
    OpenText("one\r\ntoo long\rthree\n\nlast");
    std::vector<std::string> lines;
    while (!f_eof(file)) f_rdstrln(file, lines.emplace_back(), 5);
    EXPECT_THAT(lines, testing::ElementsAre("one", "too l", "three", "", "last"));
}

TEST_F(RecordFile, KeepsAnErrorUntilItIsClosed) {
    OpenText("12x 5");
    EXPECT_EQ(f_rdint(file, integer), BadInteger);
    EXPECT_EQ(f_seek(file, 0), BadInteger);
    EXPECT_EQ(f_rdreal(file, real), BadInteger);
    // True although " 5" is still unread, so a loop on f_eof ends after an error.
    EXPECT_TRUE(f_eof(file));
    EXPECT_EQ(f_close(file), Ok);

    OpenText("1." + std::string(79, '0'));
    EXPECT_EQ(f_rdreal(file, real), BadReal);
    OpenText("40000");
    std::int16_t small = 0;
    EXPECT_EQ(f_rdshort(file, small), BadInteger);
}

TEST_F(RecordFile, WritesTextAndReportsAFullDisk) {
    f_create(file, dir / "out", FileForm::Text);
    f_wrint(file, -12);
    f_wrchar(file, ' ');
    f_wrreal(file, 0.1 + 0.2);
    f_wrln(file);
    f_wrbool(file, true);
    EXPECT_EQ(f_wrstrln(file, "a\x1Ez", 8), Ok);

    const test::FailingFiles files(1);
    f_wrint(file, 1);
    // Neither digit reaches the file, which still ends with the line "z" that 0x1E split from "a".
    EXPECT_EQ(f_wrint(file, 2), EndOfFile);
    EXPECT_EQ(dir.Read("out"), "-12 0.3\r\n1a\r\nz\r\n");
}

TEST_F(RecordFile, AddressesBinaryRecordsByNumber) {
    f_create(file, dir / "out", FileForm::Binary);
    f_writestr(file, "abc", 4);
    f_wrint(file, 0x1A0102);
    f_writestr(file, "too long", 4);
    f_wrint(file, 5);
    // A string takes a length byte and 4 bytes, padded with zeros or cut, and an integer 4 bytes,
    // low byte first: 9 in all, the record length set below. In binary form 0x1A is plain data.
    EXPECT_EQ(dir.Read("out"), "\4abc\0\2\1\x1A\0\4too \5\0\0\0"s);

    f_setrec(file, 9);
    f_seek(file, 1);
    ASSERT_FALSE(f_eof(file));  // looking ahead must disturb neither the seek nor the write that follow
    f_seek(file, 0);
    f_readline(file, text, 255, 4);
    f_rdint(file, integer);
    EXPECT_EQ(text, "abc\0"s);
    EXPECT_EQ(integer, 0x1A0102);
    ASSERT_FALSE(f_eof(file));
    f_writestr(file, "new!", 4);
    f_seek(file, 1);
    f_readline(file, text, 3, 4);
    EXPECT_EQ(text, "new");
    EXPECT_EQ(f_seek(file, -1), NegativeSeek);
}

TEST_F(RecordFile, OpensOldAndUntidyNamesAndSaysWhyItCannot) {
    dir.Write("ZdrkWin.scl", "");
    EXPECT_EQ(f_openex(file, dir / "zdrk.scl", FileForm::Text, MapOldNames::No, FileAccess::Read), FileNotFound);
    EXPECT_EQ(f_close(file), FileNotFound);
    EXPECT_EQ(f_open(file, dir / "gone/zdrk.scl", FileForm::Text), PathNotFound);
    EXPECT_EQ(f_open(file, dir.Path(), FileForm::Text), AccessDenied);
    EXPECT_EQ(f_open(file, dir / "zdrk.scl", FileForm::Text, FileAccess::Write), TextIsReadOnly);
    // The wildcards are dropped, leaving zdrk.scl, which is then found as ZdrkWin.scl.
    EXPECT_EQ(f_open(file, dir / "zd?rk*.scl", FileForm::Text), Ok);
}

TEST_F(RecordFile, CopiesFindsAndErasesWholeFiles) {
    dir.Write("b.pat", "12345");
    dir.Write("c.pat/inside", "");
    EXPECT_EQ(f_copy(dir / "B.PAT", dir.Write("A.pat", "old")), Ok);
    EXPECT_EQ(f_size(dir / "a.pat"), 5u);
    EXPECT_EQ(f_copy(dir / "none", dir / "A.pat"), FileNotFound);
    // Unlike f_copy, which replaced the 3 bytes of "old" with 5, a rename refuses a name that is
    // taken.
    EXPECT_EQ(f_rename(dir / "b.pat", dir / "A.pat"), AlreadyExists);
    EXPECT_EQ(f_rename(dir / "b.pat", dir / "b.lin"), Ok);

    FileSearch search = f_findinit(dir / "*.PAT");
    EXPECT_THAT(f_findnext(search), testing::Optional(testing::FieldsAre("A.pat", FoundFile::Archive)));
    EXPECT_THAT(f_findnext(search), testing::Optional(testing::FieldsAre("c.pat", FoundFile::Folder)));
    EXPECT_FALSE(f_findnext(search));

    EXPECT_EQ(f_erase(dir / "a.pat"), Ok);
    EXPECT_FALSE(f_exists(dir / "a.pat"));
}

}  // namespace
}  // namespace zk
