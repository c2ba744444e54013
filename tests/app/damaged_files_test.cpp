// What the user meets when a file beside the work is damaged, foreign or hostile: the work stays, and nothing else
// is touched.
#include <gmock/gmock.h>
#include <sys/file.h>

#include <fmt/format.h>

#include <fstream>

#include "arch/walls/new_wall.h"
#include "base/files/file_system.h"
#include "base/text/messages.h"
#include "driver/driver.h"
#include "engine/command.h"
#include "engine/input/command_code.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "fileio/document.h"
#include "fileio/documents.h"
#include "fileio/dxf/dxf_files.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"

namespace zk::test {
namespace {

using namespace testing;

// A wall whose parameters go on at an address that is no block's, which is found only when the wall is first drawn.
void BreakTheWall(Drawing& drawing, const TEntityRec& wall) {
    TDrawingStore& store = drawing.Store();
    store.GetBlockPtr(wall.object.header, ForWriting)->next = lgl_addr{.page = 1, .offset = 13};
}

TEST(DamagedDrawing, ClosesAloneWhereverOpeningFindsTheDamage) {
    Driver app({.newDrawing = false});
    app.New("damaged.qaf");
    const auto wall = AddWall(CurrentDrawing(), {.points = {{0, 0}, {200 * 32, 0}}});
    ASSERT_TRUE(wall);
    BreakTheWall(CurrentDrawing(), *wall);
    app.Save().Close().TakeBoxes();  // saved as it is, for a purge on closing would copy the wall whole

    app.New("other.qaf").Line({0, 0}, {120, 0});
    EXPECT_ANY_THROW(app.Open("damaged.qaf"));  // the driver reports the fault that the user is shown
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr("damaged and must be closed")));
    EXPECT_THAT(app.Title(), HasSubstr("other.qaf"));
    EXPECT_THAT(app.Entities(), SizeIs(1));
    app.Line({0, 12}, {120, 12});
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

// A command that finds the store broken as it is left.
class BrokenOnLeave final : public Command {
    Next Prompt() override {
        return AskPoint(Menu().Exit(), msg::FullStop, [](Point) {});
    }
    void Leave() override { throw EZandrikInvalidOperation(DbError::VoidUnreadable, "a block that is no block"); }
};

TEST(DamagedDrawing, ClosesAloneWhenACommandFindsTheDamageAsItIsAborted) {
    Driver app({.newDrawing = false});
    app.New("other.qaf").Line({0, 0}, {120, 0});
    app.New("damaged.qaf");
    RegisterState<BrokenOnLeave>(StateId::Cleanup);
    app.Code(CodeOf(tool::Cleanup));

    EXPECT_ANY_THROW(app.Key("Ctrl+C"));  // the driver reports the fault that the user is shown
    EXPECT_THAT(app.TakeBoxes(), Contains(HasSubstr("damaged and must be closed")));
    EXPECT_THAT(app.Title(), HasSubstr("other.qaf"));
    app.Line({0, 12}, {120, 12});
    EXPECT_THAT(app.Entities(), SizeIs(2));
}

// A lock file that another process holds, with a name that would fill the memory.
TEST(LockedDrawing, NamesItsHolderFromNoMoreThanALockFileHolds) {
    Driver app;
    app.Save().Close();
    const FilePath lock = app.PathOf("plan.u$r");
    std::ofstream(lock.native()) << "[General]\r\nUser name=" << std::string(20'000'000, 'A') << "\r\nVersion=13\r\n";
    const int held = open(lock.c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    app.Answer(Button::Cancel);
    EXPECT_ANY_THROW(app.Open("plan.qaf"));
    const std::vector<std::string> boxes = app.TakeBoxes();
    ASSERT_THAT(boxes, Contains(StartsWith("plan is open elsewhere")));
    EXPECT_LT(boxes.back().size(), 1500U);
    close(held);
}

// Blocks that insert the next block twice, forty deep: a file of a few kilobytes that would expand to 2^39 lines.
std::string DoublingBlocks() {
    constexpr int Depth = 40;
    std::string text = "0\nSECTION\n2\nBLOCKS\n";
    for (int level = 0; level < Depth; ++level) {
        text += fmt::format("0\nBLOCK\n8\n0\n2\nB{}\n70\n0\n10\n0\n20\n0\n30\n0\n", level);
        for (const int x : {0, 1}) {
            if (level + 1 < Depth) text += fmt::format("0\nINSERT\n8\n0\n2\nB{}\n10\n{}\n20\n0\n30\n0\n", level + 1, x);
        }
        if (level + 1 == Depth) text += "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
        text += "0\nENDBLK\n8\n0\n";
    }
    return text +
           "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB0\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";
}

TEST(ExpandingSymbol, IsDrawnInPartAndSaysSo) {
    Driver app({.newDrawing = false});
    std::ofstream(app.PathOf("deep.dxf").native()) << DoublingBlocks();
    app.Open("deep.dxf");
    EXPECT_THAT(app.Entities(), ElementsAre(Field(&TEntityRec::kind, EntityKind::SymbolRef)));
    EXPECT_THAT(app.ErrorLine(), HasSubstr("more than a million entities"));
}

// A stranger's file whose reference names a file in another folder, where a drawing of its name lies already.
TEST(ForeignReference, IsConvertedIntoTheFolderOfTheImportAndNowhereElse) {
    Driver app({.newDrawing = false, .settings = "[DXF_DWG]\nInteractive=FALSE\n"});
    const FilePath mine = app.PathOf("mine"), theirs = app.PathOf("theirs");
    std::filesystem::create_directories(mine);
    std::filesystem::create_directories(theirs);
    std::string host = ReadFile(DxfTestFolder() / "host.dxf").value_or("");
    host.replace(host.find("\npart.dxf\n"), 10, "\n" + (theirs / "part.dxf").native() + "\n");
    std::ofstream((mine / "host.dxf").native()) << host;
    std::filesystem::copy_file(DxfTestFolder() / "part.dxf", theirs / "part.dxf");
    std::ofstream((theirs / "part.qaf").native()) << "their own";

    app.Open(mine / "host.dxf");
    EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    EXPECT_EQ(ReadFile(theirs / "part.qaf").value_or(""), "their own");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(theirs), {}), 2);
    EXPECT_TRUE(FileExists(mine / "part.qaf"));
    const std::vector<TEntityRec> xrefs = XRefsOf(CurrentDrawing());
    ASSERT_THAT(xrefs, SizeIs(1));
    EXPECT_TRUE(IsEntityDrawingLoaded(xrefs[0]));
    EXPECT_EQ(GetXRefFileName(xrefs[0]), mine / "part.qaf");
}

std::string DxfOfEntities(std::string_view entities) {
    return fmt::format("0\nSECTION\n2\nENTITIES\n{}0\nENDSEC\n0\nEOF\n", entities);
}

TEST(LargeImport, SaysLastHowMuchWasImportedAndWhatWasLeftOut) {
    Driver app({.newDrawing = false, .settings = "[DXF_DWG]\nInteractive=FALSE\n"});
    std::string lines;
    for (int i = 0; i < 250'000; ++i)
        lines += fmt::format("0\nLINE\n8\n0\n10\n{0}\n20\n{1}\n11\n{0}.5\n21\n{1}\n", i % 500, i / 500);
    std::ofstream(app.PathOf("large.dxf").native()) << DxfOfEntities(lines);
    app.Open("large.dxf");
    EXPECT_THAT(app.MessageLine(), MatchesRegex("Entities imported: [0-9]+ of 250000\\."));
    EXPECT_THAT(app.ErrorLine(), StartsWith("The drawing became full at entity "));

    const std::string absurd =
        "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n"
        "0\nSPLINE\n8\n0\n71\n100000\n72\n2\n73\n2\n40\n0\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n"
        "0\nHATCH\n8\n0\n2\nSOLID\n70\n1\n91\n2147483647\n";
    std::ofstream(app.PathOf("absurd.dxf").native()) << DxfOfEntities(absurd);
    app.Open("absurd.dxf");
    EXPECT_THAT(app.Entities(), SizeIs(1));
    EXPECT_EQ(app.MessageLine(), "Entities imported: 1 of 3.");
    EXPECT_EQ(app.ErrorLine(), "Not imported: 1 HATCH, 1 SPLINE.");
}

std::filesystem::perms PermissionsOf(const FilePath& file) {
    return std::filesystem::status(file).permissions() & std::filesystem::perms::mask;
}

TEST(PrivateDrawing, LendsItsPermissionsToAllThatIsMadeForItInAFolderOfTheUsersOwn) {
    using enum std::filesystem::perms;
    Driver app;
    app.Line({0, 0}, {120, 0}).Save().Close();
    std::filesystem::permissions(app.PathOf("plan.qaf"), owner_read | owner_write);

    app.Open("plan.qaf").Line({0, 12}, {120, 12}).Autosave();
    const FilePath working = DocumentOf(CurrentDrawing()).WorkingFile().Name();
    EXPECT_EQ(PermissionsOf(working), owner_read | owner_write);
    EXPECT_EQ(PermissionsOf(working.parent_path()), owner_all);
    EXPECT_EQ(PermissionsOf(app.PathOf("plan.arf")), owner_read | owner_write);
    app.Answer(Button::Yes).Close();  // which also writes the picture
    EXPECT_EQ(PermissionsOf(app.PathOf("plan.qaf")), owner_read | owner_write);
    EXPECT_EQ(PermissionsOf(app.PathOf("plan.png")), owner_read | owner_write);
    EXPECT_EQ(PermissionsOf(app.PathOf("plan.dbk")), owner_read | owner_write);
}

}  // namespace
}  // namespace zk::test
