/*
 * Runs hand-assembled macro programs in a fresh Driver and checks what they do to views, entities,
 * layers and folders. The tests join Code pieces that push addresses and values ahead of an Op,
 * keep variables and strings at fixed macro addresses, and hand the built file to RunMacro.
 * Results come back through files on disk, an ini file that the macro writes, or the drawing
 * itself. Where such results are compared, the error line is checked first, since a macro that
 * stopped early would leave them half made.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/macro_file.h"
#include "driver/driver.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/assembler.h"
#include "macro/builtins/messages.h"
#include "macro/memory/macro_memory.h"

namespace zk::test {
namespace {

using testing::Each;
using testing::Field;
using testing::SizeIs;

// A record of 368 bytes (0x170) at 0x3000 ends at 0x3170, and the one at 0x3200 ends at 0x3370, so
// neither reaches the next variable. Keep such gaps when moving an address.
constexpr MacroAddr ViewVar = 0x3000, ReadBack = 0x3200;  // view records of 368 bytes
constexpr MacroAddr FileVar = 0x3400, FileName = 0x3500, NameBytes = 0x3580, SecondName = 0x3600;
constexpr MacroAddr ShortNameAt = 276;  // in the macro's view record

// Binary mode keeps zeros and line ends as they are on disk. A file that cannot be opened gives an
// empty string.
std::string Bytes(const FilePath& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Create and Open share the one FileVar, so a Close has to come between two of them.
Code Create(MacroAddr name, bool text) {
    return Addr(FileVar) + StringArg(name, 80) + Byte(text) + Op(151) + Op(74).W(-2);
}
Code Open(MacroAddr name, bool text) {
    return Addr(FileVar) + StringArg(name, 80) + Byte(text) + Int(1) + Op(150) + Op(74).W(-2);
}
Code Close() { return Addr(FileVar) + Op(152); }

TEST(MacroViewFiles, AViewWrittenAndReadBackKeepsEveryFieldAndAShortNameComesBackWithZeros) {
    for (const bool text : {false, true}) {
        Driver app;
        IniMacro macro("views.ini");
        const FilePath first = GetExeDir() / "first.vw", second = GetExeDir() / "second.vw";
        macro.Lay(FileName, first.string());
        macro.Lay(SecondName, second.string());
        // The macro copies five bytes for these four letters; the other tests also count one more
        // than the name's length.
        macro.Lay(NameBytes, "ABCD");
        // The current view, named ABCD, to the first file; what comes back from it, to the second.
        macro.code = Addr(ViewVar) + Op(222, 130) + Addr(NameBytes) + Addr(ViewVar + ShortNameAt) + Int(5) + Op(72) +
                     Create(FileName, text) + Addr(ViewVar) + Addr(FileVar) + Op(239) + Close() + Open(FileName, text) +
                     Addr(ReadBack) + Addr(FileVar) + Op(238) + Close() + Create(SecondName, text) + Addr(ReadBack) +
                     Addr(FileVar) + Op(239) + Close();
        RunMacro(app, "views.zmc", macro.Build());
        ASSERT_EQ(app.ErrorLine(), "");
        const std::string written = Bytes(first);
        // The second file is written from ReadBack alone, so a field lost in either writing or
        // reading would make the two differ.
        EXPECT_EQ(written, Bytes(second)) << (text ? "text" : "binary");
        if (!text) {
            EXPECT_THAT(written, SizeIs(668));
            // One length byte, four letters and four zeros make 9. The count is passed because the
            // string would otherwise end at the first zero, and the literal is split because A to
            // D would be taken as further digits of \x08.
            EXPECT_EQ(written.substr(0, 9), std::string("\x08"
                                                        "ABCD\0\0\0\0",
                                                        9));
        }
    }
}

// Both names are eight characters long, the first through its trailing blank. The second differs
// only in its last character and shows that the same macro does move the view under another name.
TEST(MacroViews, TheLayerUtilitysViewIsNeverMadeCurrent) {
    for (const char* name : {"LYRUTIL ", "LYRUTIL2"}) {
        Driver app;
        IniMacro macro("views.ini");
        macro.Lay(NameBytes, name);
        // The current view moved far away, under the name.
        macro.code = Addr(ViewVar) + Op(222, 130) + Real(50000) + Op(57).W(4).A(ViewVar + 310) + Addr(NameBytes) +
                     Addr(ViewVar + ShortNameAt) + Int(9) + Op(72) + Addr(ViewVar) + Byte(0) + Op(222, 129);
        const double before = CurrentDrawing().Vars().view.originX;
        RunMacro(app, "current.zmc", macro.Build());
        ASSERT_THAT(app.ErrorLine(), testing::Not(testing::StartsWith("The macro stopped")));
        // Both sides are true for the first name, where the origin stays, and both false for the
        // second, where it changes.
        EXPECT_EQ(CurrentDrawing().Vars().view.originX == before, std::string_view(name) == "LYRUTIL ") << name;
    }
}

TEST(MacroViews, AStoredViewIsEitherADetailOrNotAndAddingFlagsMakesItOne) {
    Driver app;
    IniMacro macro("views.ini");
    macro.Lay(NameBytes, "PLAN1");
    // Reads the first four bytes of the view record when the macro runs, so every use must follow
    // the Op(222, 125) below.
    const Code address = Op(55).W(4).A(ViewVar);
    macro.code = Addr(ViewVar) + Op(222, 130) + Addr(NameBytes) + Addr(ViewVar + ShortNameAt) + Int(6) + Op(72) +
                 Addr(ViewVar) + Op(222, 125);
    macro.RecordInt("Plain", Addr(ReadBack) + address + Op(222, 127) + Op(117));
    macro.RecordInt("Detail", Addr(ReadBack) + address + Op(236) + Op(117));
    // Placed between the recordings, so that the same two questions are asked before and after the
    // flag is added.
    macro.code = macro.code + Addr(ViewVar) + Int(1) + Op(243);
    macro.RecordInt("FlagIsOne", Addr(ViewVar) + Int(1) + Op(244) + Op(117));
    macro.RecordInt("PlainAfter", Addr(ReadBack) + address + Op(222, 127) + Op(117));
    macro.RecordInt("DetailAfter", Addr(ReadBack) + address + Op(236) + Op(117));
    RunMacro(app, "detail.zmc", macro.Build());
    ASSERT_EQ(app.ErrorLine(), "");
    const TZKIniFile written = macro.Written();
    // The default of 9 is neither 0 nor 1, so a value the macro never recorded fails the check.
    EXPECT_EQ(written.ReadInteger("Macro", "Plain", 9), 1);
    EXPECT_EQ(written.ReadInteger("Macro", "Detail", 9), 0);
    EXPECT_EQ(written.ReadInteger("Macro", "FlagIsOne", 9), 1);
    EXPECT_EQ(written.ReadInteger("Macro", "PlainAfter", 9), 0);
    EXPECT_EQ(written.ReadInteger("Macro", "DetailAfter", 9), 1);
}

constexpr MacroAddr EntVar = 0x2000, ModeVar = 0x2400, Found = 0x2900;

TEST(MacroExplode, ACircleLeavesOnlyTheLinesOfItsOutlineInTheLayerWhateverItHeld) {
    Driver app;
    TEntityRec circle = InitEntity(EntityKind::Circle);
    circle.arc = {{96, 96, 0}, 32};
    ASSERT_TRUE(ent_add(circle));
    const TLayerRec target = *CreateLayer();
    // This line is put in the target layer beforehand and must be gone after the explosion.
    TEntityRec old = InitEntity(EntityKind::Line);
    old.line = {{0, 0, 0}, {500, 0, 0}};
    ASSERT_TRUE(AddEntityToLayer(CurrentDrawing(), old, CurrentDrawing().Vars().style, target.addr));

    const Code code = Addr(ModeVar) + Op(188) + Addr(EntVar) + Addr(ModeVar) + Op(185) + Op(187) +
                      Op(57).W(1).A(Found) + Addr(EntVar) + Addr(PackAddress(target.addr)) + Int(0) + Op(222, 44) +
                      Op(57).W(1).A(Found) + End();
    RunMacro(app, "explode.zmc", MacroFile(code));
    ASSERT_EQ(app.ErrorLine(), "");
    TModeRec mode = mode_init(CurrentDrawing());
    mode_1lyr(mode, target.addr);
    std::vector<TEntityRec> parts;
    // ent_next continues from the record read last, so each entity has to be in parts before the
    // loop steps on.
    for (lgl_addr at = ent_first(mode); at; at = ent_next(parts.back(), mode)) parts.push_back(GetEntityOrFail(at));
    EXPECT_THAT(parts, SizeIs(testing::Gt(2))) << "the chords of the circle, and not the line it held";
    EXPECT_THAT(parts, Each(Field(&TEntityRec::kind, EntityKind::Line3d)));
    for (const TEntityRec& part : parts) {
        // Only the start of each chord is measured: its distance from the centre (96, 96) may be
        // 31 to 33 units.
        EXPECT_NEAR(std::hypot(part.line.from.x - 96, part.line.from.y - 96), 32, 1) << "on the circle";
    }
}

TEST(MacroExplode, ALayerThatCannotBeReadStopsTheMacro) {
    Driver app;
    const Code code = Op(77).W(4).W(0) + Addr(EntVar) + Addr(PackAddress({.page = 90000, .offset = 64})) + Int(0) +
                      Op(222, 44) + End();
    RunMacro(app, "nolayer.zmc", MacroFile(code));
    // The message is expected with a 4 after it, the same number as the first operand of Op(77)
    // above.
    EXPECT_EQ(app.ErrorLine(), GetMsg(msg::MacroExplodeLayerUnreadable) + " 4");
}

TEST(MacroLayerFileFolders, TheLayerFilesGoAndAFolderWithOtherFilesStays) {
    Driver app;
    const FilePath kept = GetExeDir() / "kept", emptied = GetExeDir() / "emptied";
    for (const FilePath& folder : {kept, emptied}) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "first.dlf") << "x";
        // The capitals check that the extension is matched whatever its case.
        std::ofstream(folder / "SECOND.DLF") << "x";
    }
    std::ofstream(kept / "notes.txt") << "x";
    std::ofstream(GetExeDir() / "top.dlf") << "x";
    // The code holds only the addresses of the three names; WithData then puts the strings there,
    // before the macro runs.
    std::string file = MacroFile(StringArg(FileName, 80) + Op(242) + StringArg(SecondName, 80) + Op(242) +
                                 StringArg(NameBytes, 80) + Op(242) + End());
    file = WithData(file, FileName, MacroString(kept.string()));
    file = WithData(file, SecondName, MacroString(emptied.string()));
    file = WithData(file, NameBytes, MacroString(""));
    RunMacro(app, "clear.zmc", file);
    ASSERT_EQ(app.ErrorLine(), "");
    EXPECT_FALSE(std::filesystem::exists(kept / "first.dlf"));
    EXPECT_FALSE(std::filesystem::exists(kept / "SECOND.DLF"));
    EXPECT_TRUE(std::filesystem::exists(kept / "notes.txt"));
    // Nothing but layer files was in this folder, so the folder goes with them, while notes.txt
    // keeps the other one.
    EXPECT_FALSE(std::filesystem::exists(emptied));
    EXPECT_TRUE(std::filesystem::exists(GetExeDir() / "top.dlf")) << "an empty folder names none";
}

}  // namespace
}  // namespace zk::test
