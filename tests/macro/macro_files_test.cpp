/*
 * Tests the macro file operations by running assembled macros on files in a temporary folder, and
 * tests the message reader and the text scrambler by direct calls. Calls strings operations
 * together and gives each a two-byte slot for its result; FileRun lays a file name into the
 * macro's data, runs the code at once in its constructor, and hands the slots back through Result.
 * Macro texts are held as a length byte followed by the characters in the macro's code page, while
 * names on disk are compared in Unicode. Files that a macro leaves open are closed when its run is
 * destroyed, so the lifetime of a run is part of what is tested.
 */
#include "macro/files/file_ops.h"

#include <gmock/gmock.h>

#include <cstring>

#include "base/settings/paths.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"
#include "macro/machine/macro_machine.h"
#include "macro/messages.h"
#include "macro/quiet_host.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using namespace test;

constexpr MacroAddr FileVar = 0x2000;  // a file record of 144 bytes
// The length byte and 255 characters fill the 0x100 bytes up to LineVar exactly, so a longer text
// would run into the next variable.
constexpr MacroAddr NameVar = 0x2100;  // texts of up to 255 characters
constexpr MacroAddr LineVar = 0x2200;
constexpr MacroAddr IntVar = 0x2300;
constexpr MacroAddr Results = 0x2400;  // each result is popped to the next two bytes

struct FileRun {
    // The name goes into the file image before the memory is made from it, because the macro has
    // already run when this constructor returns.
    explicit FileRun(const Code& code, const std::string& name)
        : memory(*MacroMemory::FromBytes(WithData(MacroFile(code), NameVar, Short(name)))), machine(memory, host, 1) {
        machine.MacroSetStack(StackBase);
        machine.MacroSetCode(CodeStart);
        machine.MacroRun();
    }

    // The length has to fit one byte, so the text may have 255 characters at most: "abc" becomes
    // 3, 'a', 'b', 'c'.
    static std::string Short(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }
    int Result(int n) { return memory.GetInt(Results + 2 * n); }

    MacroMemory memory;
    QuietHost host;
    MacroMachine machine;
};

// A run of calls, each followed by popping its result into the next slot.
struct Calls {
    Code code;
    int count = 0;

    Calls& Then(const Code& call) {
        // The count goes up after its use in the address: the first result lands at 0x2400, the
        // second at 0x2402, and so on. Result(n) reads them by the same rule.
        code = code + call + Op(57).W(2).A(Results + 2 * count++);
        return *this;
    }
};

TEST(MacroFiles, WriteATextFileAndReadItBack) {
    TempDir folder;
    // Creates a text file, writes a number, a line end and a text, closes it; opens it and reads both back.
    Calls calls;
    // The text is written with a capacity of 4, so just the first four characters of the name
    // reach the file, although the variable holds the whole path. Reading back into a variable of
    // 10 shows that the cut was made on writing.
    calls.Then(Addr(FileVar) + StringArg(NameVar, 255) + Byte(1) + Op(151))
        .Then(Addr(FileVar) + Int(-42) + Op(158))
        .Then(Addr(FileVar) + Op(162))
        .Then(Addr(FileVar) + StringArg(NameVar, 4) + Op(160))
        .Then(Addr(FileVar) + Op(152))
        .Then(Addr(FileVar) + StringArg(NameVar, 255) + Byte(1) + Int(1) + Op(150))
        .Then(Addr(FileVar) + Addr(IntVar) + Op(153))
        .Then(Addr(FileVar) + Op(157))
        .Then(Addr(FileVar) + StringArg(LineVar, 10) + Op(155))
        .Then(Addr(FileVar) + Op(152));
    const std::string name = (folder / "notes.txt").string();
    // Op 163 answers with one byte, kept just behind the two-byte number in IntVar so that neither
    // overwrites the other.
    FileRun run(calls.code + Addr(FileVar) + Op(163) + Op(57).W(1).A(IntVar + 2) + End(), name);
    // Counted from 0: create, number, line end, text and close are calls 0 to 4; open, read
    // number, op 157, read text and close are 5 to 9.
    for (int i = 0; i < calls.count; ++i) {
        // The last line has no end, and comes with the end of the file.
        const FileCode expected = i == 8 ? FileCode::EndOfFile : FileCode::Ok;
        EXPECT_EQ(run.Result(i), static_cast<int>(expected)) << "call " << i;
    }
    EXPECT_EQ(run.memory.GetInt(IntVar), -42);
    EXPECT_EQ(run.memory.MacroGetStr(LineVar), name.substr(0, 4)) << "a text is written to its variable's capacity";
    EXPECT_EQ(run.memory.GetByte(IntVar + 2), 0) << "the closed file has no error pending";
    EXPECT_TRUE(run.host.errors.empty());
}

// A macro's texts are the program's own code page; the folder is spelt in UTF-8, as every other program reads it.
TEST(MacroFiles, NamesBeyondAsciiAreTheOnesTheUserReads) {
    TempDir folder;
    constexpr MacroAddr MaskVar = 0x2500;
    constexpr MacroAddr SearchVar = 0x2600;  // a search record of 80 bytes
    const std::string inFolder = folder.Path().string() + "/";
    Calls calls;
    // The file is created and closed before the search starts, so that the mask has something to
    // find.
    calls.Then(Addr(FileVar) + StringArg(NameVar, 255) + Byte(1) + Op(151))
        .Then(Addr(FileVar) + Op(152))
        .Then(StringArg(MaskVar, 255) + Int(0) + Addr(SearchVar) + Op(222, 103));
    // Three results take 0x2400 to 0x2405, which leaves this address free.
    constexpr MacroAddr Found = Results + 0x10;  // the answers of the two tests, a byte each
    const Code answers = StringArg(NameVar, 255) + Op(222, 108) + Op(57).W(1).A(Found) + Addr(SearchVar) +
                         Addr(IntVar) + StringArg(LineVar, 255) + Op(222, 104) + Op(57).W(1).A(Found + 1);
    std::string file = MacroFile(calls.code + answers + End());
    // A hex escape takes in as many hex digits as follow it. These end where they should because
    // 'r' and the blank are not hex digits; another letter there could change the byte.
    file = WithData(file, NameVar, FileRun::Short(inFolder + "T\xFCren \xE0 Paris.txt"));
    file = WithData(file, MaskVar, FileRun::Short(inFolder + "*.txt"));
    // Built by hand because FileRun lays in a single text, and this macro needs both a name and a
    // mask.
    MacroMemory memory = *MacroMemory::FromBytes(file);
    QuietHost host;
    MacroMachine machine(memory, host, 1);
    machine.MacroSetStack(StackBase);
    machine.MacroSetCode(CodeStart);
    machine.MacroRun();

    EXPECT_TRUE(std::filesystem::exists(folder / "T\u00FCren \u00E0 Paris.txt"));
    EXPECT_EQ(memory.GetByte(Found), 1) << "the macro finds the file it wrote";
    EXPECT_EQ(memory.GetByte(Found + 1), 1) << "the search finds a file";
    EXPECT_EQ(memory.MacroGetStr(LineVar), "T\xFCren \xE0 Paris.txt") << "spelt as the macro spells it";
}

TEST(MacroFiles, AFolderOfThePathTableComesInTheMacrosCodePage) {
    TempDir folder;
    // The path table is shared by the whole program, so the old folder is kept and put back for
    // the tests that follow.
    const FilePath before = GetPathDir(PathEntry::LayerFiles);
    SetPathDir(folder / "Pl\u00E4ne", PathEntry::LayerFiles);
    BuiltinRun run(StringArg(LineVar, 255) + Int(static_cast<int>(PathEntry::LayerFiles)) + Op(222, 21) + End());
    run.Go();
    SetPathDir(before, PathEntry::LayerFiles);
    // The folder before this part differs from run to run, so the test looks just for the last
    // name, where U+00E4 must have become the single byte E4.
    EXPECT_THAT(run.memory.MacroGetStr(LineVar), testing::HasSubstr("Pl\xE4ne"));
}

TEST(MacroFiles, RefuseARecordThatNamesAFileTheMacroDidNotOpen) {
    TempDir folder;
    const auto path = folder.Write("theirs.txt", "secret\n");
    FileRec theirs;
    ASSERT_EQ(f_open(theirs, path, FileForm::Text), FileCode::Ok);

    Calls calls;  // on a record that holds the program's handle
    // The first two bytes of a file record are its handle, so popping a number there forges a
    // record. The code is set directly and the count stays 0, which keeps the results of the next
    // two calls in slots 0 and 1.
    calls.code = Int(theirs.handle) + Op(57).W(2).A(FileVar);
    calls.Then(Addr(FileVar) + StringArg(LineVar, 80) + Op(155)).Then(Addr(FileVar) + Op(152));
    FileRun run(calls.code + End(), "");
    EXPECT_EQ(run.Result(0), static_cast<int>(FileCode::InvalidHandle));
    EXPECT_EQ(run.Result(1), static_cast<int>(FileCode::InvalidHandle));
    EXPECT_EQ(run.memory.MacroGetStr(LineVar), "");
    std::string line;
    // Getting the first line here also shows that the refused read did not move the file's
    // position.
    EXPECT_EQ(f_rdstrln(theirs, line), FileCode::Ok) << "the program's file is still open";
    EXPECT_EQ(line, "secret");
    f_close(theirs);
}

TEST(MacroFiles, TheEndOfTheSessionClosesWhatTheMacroLeftOpen) {
    TempDir folder;
    std::int16_t handle = 0;
    {
        Calls calls;
        calls.Then(Addr(FileVar) + StringArg(NameVar, 255) + Byte(0) + Op(151));
        FileRun run(calls.code + End(), (folder / "left.bin").string());
        // Read while the run is alive; the end of this block destroys it and with it the macro's
        // session.
        handle = run.memory.GetInt(FileVar);
        ASSERT_GT(handle, 0);
    }
    FileRec next;
    ASSERT_EQ(f_create(next, folder / "next.bin", FileForm::Binary), FileCode::Ok);
    // This rests on f_create giving out the number that was just freed.
    EXPECT_EQ(next.handle, handle) << "the macro's handle is free again";
    f_close(next);
}

TEST(MacroFiles, ReadMessagesFromFilesOfFixedRecords) {
    TempDir folder;
    // Records of 20 bytes: two characters, a text of 11 ended by 0xAA, two more.
    std::string file;
    // Each text has 11 characters with its blanks, so a record is 2 + 11 + 2 and 5 blanks of
    // padding, 20 in all, and three records make 60 bytes. A text of another length would make the
    // padding wrong or its count negative.
    for (const std::string text : {"  First\xAA   ", " Second\xAA   ", "NoEndMark11"}) {
        file += "ab" + text + "\r\n" + std::string(20 - 4 - text.size(), ' ');
    }
    const auto path = folder.Write("texts.msg", file.substr(0, 60));
    FileRec rec;
    ASSERT_EQ(f_open(rec, path, FileForm::Binary), FileCode::Ok);
    // With the record length set, message 1 begins at byte 20.
    f_setrec(rec, 20);
    std::string text;
    // The blanks before the text and everything from the end mark on are dropped. Below, a limit
    // of 3 cuts "First" to "Fir".
    EXPECT_EQ(msgget(rec, 1, text, 80), FileCode::Ok);
    EXPECT_EQ(text, "Second");
    EXPECT_EQ(msgget(rec, 0, text, 3), FileCode::Ok);
    EXPECT_EQ(text, "Fir");
    msgget(rec, 2, text, 80);
    EXPECT_EQ(text, "") << "a text without its end mark";
    f_close(rec);
}

TEST(MacroFiles, ScramblingWithTheOtherDirectionRestoresTheText) {
    const std::string text = "Room 12, ground floor";
    // The first key character has no effect, as shown below, so even this one-letter key must
    // change the text.
    const std::string scrambled = ScrambleText(text, "k", true);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(ScrambleText(scrambled, "k", false), text);
    EXPECT_EQ(ScrambleText(text, "akey", true), ScrambleText(text, "Zkey", true))
        << "the first key character counts not";
    // These keys differ in their second character, the first one that counts.
    EXPECT_NE(ScrambleText(text, "akey", true), ScrambleText(text, "abey", true));
}

}  // namespace
}  // namespace zk
