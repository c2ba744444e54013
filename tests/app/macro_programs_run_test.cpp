/*
 * Checks the built-ins that read and write INI files, start programs and move small constants. The
 * INI and program tests run whole macros through the program: IniMacro collects code and key
 * names, the macro leaves its results in an INI file, and the test loads that file once the run is
 * over. The last test does without the program and runs its code on a BuiltinRun, where it can
 * look at memory and the stack pointer directly.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/macro_file.h"
#include "base/files/profile.h"
#include "base/settings/ini_file.h"
#include "driver/driver.h"
#include "macro/assembler.h"
#include "macro/builtin_run.h"

namespace zk::test {
namespace {

// The INI built-ins take bare addresses.
constexpr MacroAddr Given = 0x1200, Default = 0x1400;
// These lie between the section name at 0x1100 and the key names at 0x2000, so laying a key does
// not overwrite a value.
constexpr MacroAddr IntVar = 0x1500, RealVar = 0x1510, BoolVar = 0x1520, TextVar = 0x1600;

// Reads a key into the variable with the op, and writes it back under the copy's name with the writing op. A string
// is handed over by its address, the others by their value.
void Copy(IniMacro& macro, std::string_view key, const Code& fallback, int readOp, MacroAddr var, int size,
          int writeOp) {
    // Each copy uses two of the 32 key slots, one for the name read and one for the name with Read
    // added; the ten copies made below take 20.
    const MacroAddr from = macro.Key(key);
    const MacroAddr to = macro.Key(std::string(key) + "Read");
    const Code value = size == 0 ? Addr(var) : Op(55).W(size).A(var);
    // The write back has to follow its own read at once, since later keys of the same kind are
    // read into the same variable.
    macro.code = macro.code + macro.Where(from) + fallback + Addr(var) + Op(223, readOp) + macro.Where(to) + value +
                 Op(223, writeOp);
}

TEST(MacroIniFiles, ReadEachKindWithItsDefaultAndWriteItBackInTheProfile) {
    Driver app;
    const FilePath ini = GetExeDir() / "macro.ini";
    // The stream is a temporary, so the file is flushed and closed before the macro opens it.
    std::ofstream(ini) << "[Macro]\nBig=70000\nSmall=-3\nNotReal=abc\nComma=1,5\nOn=1\nText=kept words\n";

    IniMacro macro("macro.ini");
    macro.Lay(Default, "fallback");
    // A macro integer has 16 bits: 70000 comes back as 70000 - 65536 = 4464.
    for (const char* key : {"Big", "Small", "NoInt"}) Copy(macro, key, Int(5), 117, IntVar, 2, 116);
    for (const char* key : {"NotReal", "Comma", "NoReal"}) Copy(macro, key, Real(2.5f), 119, RealVar, 4, 118);
    for (const char* key : {"On", "NoBool"}) Copy(macro, key, Byte(0), 115, BoolVar, 1, 114);
    for (const char* key : {"Text", "NoText"}) Copy(macro, key, Addr(Default), 113, TextVar, 0, 112);
    RunMacro(app, "ini.zmc", macro.Build());
    ASSERT_EQ(app.ErrorLine(), "");

    const TZKIniFile written = *TZKIniFile::Load(ini);
    struct Case {
        const char* key;
        const char* read;
    };
    // The text abc is no number and yields the default 2.5, while the comma in 1,5 is taken as a
    // decimal point.
    for (const Case c : {Case{"Big", "4464"},
                         {"Small", "-3"},
                         {"NoInt", "5"},
                         {"NotReal", "2.5"},
                         {"Comma", "1.5"},
                         {"NoReal", "2.5"},
                         {"On", "1"},
                         {"NoBool", "0"},
                         {"Text", "kept words"},
                         {"NoText", "fallback"}}) {
        EXPECT_EQ(written.ReadString("Macro", std::string(c.key) + "Read", "missing"), c.read) << c.key;
    }
}

TEST(MacroIniFiles, AFileNamedWithItsFolderIsWrittenThereAndRealsKeepSevenDigits) {
    Driver app;
    const FilePath folder = GetExeDir() / "elsewhere";
    std::filesystem::create_directories(folder);
    IniMacro macro((folder / "third.ini").string());
    const MacroAddr key = macro.Key("Third");
    macro.code = macro.Where(key) + Real(1.0f / 3) + Op(223, 118);
    RunMacro(app, "real.zmc", macro.Build());
    EXPECT_EQ(TZKIniFile::Load(folder / "third.ini")->ReadString("Macro", "Third"), "0.3333333");
    EXPECT_FALSE(std::filesystem::exists(GetExeDir() / "third.ini"));
}

TEST(MacroIniFiles, AFolderNamedBeyondAsciiIsTheOneTheUserReads) {
    Driver app;
    const FilePath folder = GetExeDir() / "Pl\u00E4ne";
    std::filesystem::create_directories(folder);
    // The macro holds the folder's letter as the single byte E4, while the folder on disk has it
    // in UTF-8. Written() would look under the raw byte, so the file is loaded through the
    // folder's own path.
    IniMacro macro(GetExeDir().string() + "/Pl\xE4ne/office.ini");
    const MacroAddr key = macro.Key("Office");
    macro.code = macro.Where(key) + Real(2.5f) + Op(223, 118);
    RunMacro(app, "office.zmc", macro.Build());
    EXPECT_EQ(TZKIniFile::Load(folder / "office.ini")->ReadString("Macro", "Office"), "2.5");
}

TEST(MacroPrograms, WaitForTheExitCodeOfAProgramGivenAsACommandLineWithQuotes) {
    struct Case {
        const char* command;
        int exitCode;
    };
    // A program that cannot be started and an empty command both give -1; a 99 would mean that the
    // macro wrote no key.
    for (const Case c : {Case{"sh -c \"exit 7\"", 7}, {"/no/such/program now", -1}, {"", -1}}) {
        Driver app;
        IniMacro macro("programs.ini");
        macro.Lay(Given, c.command);
        macro.code = Addr(Given) + Int(1) + Addr(IntVar) + Op(223, 120);
        macro.RecordInt("Exit", Op(55).W(2).A(IntVar));
        RunMacro(app, "wait.zmc", macro.Build());
        EXPECT_EQ(TZKIniFile::Load(GetExeDir() / "programs.ini")->ReadInteger("Macro", "Exit", 99), c.exitCode)
            << c.command;
    }
}

TEST(MacroPrograms, AStartThatFailsIsToldThroughTheResultAloneAndOneThatWorksRunsTheProgram) {
    Driver app;
    const FilePath made = GetExeDir() / "made by touch";
    IniMacro macro("programs.ini");
    const Code result = Addr(IntVar);
    // Each start leaves its result under a key of its own, and what it pushed under another.
    const auto start = [&](std::string_view folder, std::string_view program, std::string_view parameters) {
        // The 32 key names end at 0x2800, where these strings begin. keys is 0 at the first start
        // and 2 at the second, which gives 0x2800 and 0x2A00.
        const MacroAddr at = IniMacro::KeyNames + 0x800 + 0x100 * static_cast<MacroAddr>(macro.keys);
        macro.Lay(at, folder);
        macro.Lay(at + 0x40, program);
        macro.Lay(at + 0x80, parameters);
        // keys grows with each call of Key, so the names run Result0, Pushed1, Result2, Pushed3.
        const MacroAddr resultKey = macro.Key("Result" + std::to_string(macro.keys));
        const MacroAddr pushedKey = macro.Key("Pushed" + std::to_string(macro.keys));
        // The address of pushedKey waits beneath the arguments, so that the integer which the
        // start pushes can be written at once; the result variable is read only after that.
        macro.code = macro.code + macro.Where(pushedKey) + StringArg(at, 80) + StringArg(at + 0x40, 80) +
                     StringArg(at + 0x80, 4) + result + Op(223, 55) + Op(223, 116) +  //
                     macro.Where(resultKey) + Op(55).W(2).A(IntVar) + Op(223, 116);
    };
    start("/no/such/folder", "program", "");
    // The parameters' variable claims room for 4 characters, which a start does not hold it to.
    start("/usr/bin", "touch", "\"" + made.string() + "\"");
    RunMacro(app, "start.zmc", macro.Build());

    const TZKIniFile written = *TZKIniFile::Load(GetExeDir() / "programs.ini");
    EXPECT_EQ(written.ReadInteger("Macro", "Result0", 99), 0);
    EXPECT_EQ(written.ReadInteger("Macro", "Pushed1", 99), 1) << "a refused start still pushes 1";
    EXPECT_EQ(written.ReadInteger("Macro", "Result2", 99), 1);
    // The program was started without waiting; it has long ended by the time it could have been watched.
    for (int tries = 0; tries < 200 && !std::filesystem::exists(made); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(made)) << "the quoted parameter with blanks reached the program as one";
}

TEST(MacroSmallBuiltins, MoveTheirConstantsAndTakeTheirArguments) {
    constexpr MacroAddr A = 0x2000, B = 0x2002, Out = 0x2100;
    struct Case {
        Code code;
        int pushed;
    };
    // Each case pushes one byte or integer, which the macro stores at Out; a stack out of step would leave others.
    const Case cases[] = {
        {Op(224, 187) + Op(57).W(2).A(Out), 1},
        {Op(224, 188) + Op(57).W(2).A(Out), 0},
        {Int(0) + Op(224, 189) + Op(57).W(1).A(Out), 1},
        {Int(3) + Op(224, 189) + Op(57).W(1).A(Out), 0},
        {Real(7.01f) + Op(224, 186) + Op(57).W(1).A(Out), 1},
        {Real(7.02f) + Op(224, 186) + Op(57).W(1).A(Out), 0},
        {Int(9) + Int(1) + Int(2) + Int(3) + Int(4) + Addr(A) + Op(224, 206) + Op(57).W(2).A(Out), 9},
        {Int(9) + Int(1) + Int(2) + Int(3) + Int(4) + Byte('c') + Op(224, 211) + Op(57).W(2).A(Out), 9},
        {Int(9) + Int(1) + Int(2) + Int(3) + Int(4) + Byte(1) + Op(224, 213) + Op(57).W(2).A(Out), 9},
    };
    for (const Case& c : cases) {
        BuiltinRun run(c.code + End());
        run.Go();
        EXPECT_THAT(run.host.errors, testing::IsEmpty());
        // The low byte is enough for the one-byte and the two-byte results alike.
        EXPECT_EQ(run.memory.GetByte(Out), c.pushed);
        // Arguments left behind, or too many taken, would move the pointer off its base. In the
        // last three cases a 9 lies beneath the arguments and is on top again only when exactly
        // those were popped.
        EXPECT_EQ(run.machine.Stack().Pointer(), StackBase) << "every argument was taken";
    }
    // 224/180 pushes nothing and writes 1 through both addresses.
    BuiltinRun both(Addr(A) + Addr(B) + Op(224, 180) + End());
    both.Go();
    EXPECT_EQ(both.memory.GetInt(A), 1);
    EXPECT_EQ(both.memory.GetInt(B), 1);
}

}  // namespace
}  // namespace zk::test
