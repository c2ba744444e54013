/*
 * Checks that door, window and wall styles keep their stored form and survive being saved and
 * loaded. A style object carries its record through two routes, a binary block and an ini file,
 * and the tests change the record, the block or the file's text and look at what the loaded object
 * holds. Files go into a profile that belongs to the running test, which also supplies the styles
 * that ship with the program. Message boxes and the file dialog are answered by the test, so what
 * was asked can be checked as well.
 */
#include <gmock/gmock.h>

#include "arch/styles/door_style.h"
#include "arch/styles/wall_style.h"
#include "arch/styles/window_style.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using namespace testing;

// Copies the bytes out instead of casting the pointer, because a field may lie at an offset that
// does not suit its type, such as the 32-bit number at 633. T must be trivially copyable, and
// offset plus its size must stay within the block, which is not checked here.
template <class T>
T At(std::span<const std::byte> block, std::size_t offset) {
    T value;
    std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

// The record ends the block.
std::span<const std::byte> RecordOf(std::span<const std::byte> block, std::size_t recordSize) {
    // The block must be at least recordSize long, or the unsigned subtraction wraps. Counting from
    // the end avoids the part in front, which grows with the name: 1713 - 1704 = 9 bytes for
    // "Test" and 1535 - 1520 = 15 for "Ten chars!", five more than the characters in both cases.
    return block.subspan(block.size() - recordSize);
}

class OpeningStyles : public DrawingTest {
protected:
    FilePath Written(std::string_view name, std::string_view text) { return profile.Write(name, text); }

    FreshProfile profile;
};

// The sizes and offsets are written as plain numbers so that a member added, resized or moved in a
// record fails here, before blocks stored earlier are read wrongly.
TEST_F(OpeningStyles, StoreTheirRecordsAtTheirOffsets) {
    TDoorStyleObj door(*drawing);
    const Bytes doorBlock = door.SaveToBlock("Test");
    EXPECT_EQ(doorBlock.size(), 1713U);
    const auto record = RecordOf(doorBlock, 1704);
    EXPECT_EQ(At<double>(record, 8), 2560);
    EXPECT_EQ(At<std::int32_t>(record, 1440), 90);
    EXPECT_EQ(At<double>(record, 856), 1152);
    EXPECT_EQ(At<std::int32_t>(record, 836), 4);
    EXPECT_EQ(At<std::int32_t>(record, 633), 1);  // the leaf's colour

    TWindowStyleObj window(*drawing);
    const Bytes windowBlock = window.SaveToBlock("Ten chars!");
    EXPECT_EQ(windowBlock.size(), 1535U);
    EXPECT_EQ(At<std::int32_t>(RecordOf(windowBlock, 1520), 936), 50);
    EXPECT_EQ(At<std::int32_t>(RecordOf(windowBlock, 1520), 1244), 1);
}

TEST_F(OpeningStyles, ComeBackFromTheirBlocksAndFilesAsTheyWere) {
    TDoorStyleObj door(*drawing);
    // Values are set before saving so that a field that is skipped on the way shows up as a
    // difference from a newly made style.
    door.record.type = DoorType::Pocket;
    door.record.knob.height = 1000;
    door.record.swing.shape = SwingShape::Line;
    door.record.leaf.look.colour = 7;
    TDoorStyleObj fromBlock(*drawing);
    fromBlock.LoadFromBlock(*drawing, door.SaveToBlock("Pocket"));
    EXPECT_EQ(fromBlock.record, door.record);

    const FilePath file = profile.Path() / "pocket.zkdoor";
    ASSERT_TRUE(door.SaveToIniFile(file));
    TDoorStyleObj fromFile(*drawing);
    ASSERT_TRUE(fromFile.LoadFromIniFile(file, nullptr));
    EXPECT_TRUE(fromFile.SameAs(door));

    TWindowStyleObj window(*drawing);
    window.record.type = WindowType::DoubleHung;
    window.record.lowerPanes = {2, 1};
    window.record.sash.inPlan = true;
    const FilePath windowFile = profile.Path() / "hung.zkwindow";
    ASSERT_TRUE(window.SaveToIniFile(windowFile));
    TWindowStyleObj windowFromFile(*drawing);
    ASSERT_TRUE(windowFromFile.LoadFromIniFile(windowFile, nullptr));
    EXPECT_EQ(windowFromFile.record, window.record);
}

// The name is asked for in the dialog that every feature shares, and keeps the style's own extension.
TEST_F(OpeningStyles, SaveToAFileChosenInTheSharedDialog) {
    TDoorStyleObj door(*drawing);
    door.record.type = DoorType::Pocket;
    const FilePath suggested = profile.Path() / "styles" / "pocket.zkdoor";
    std::vector<FileRequest> asked;
    // The chooser captures this by reference, so clearing it later turns the same chooser into one
    // that returns no names. Both vectors are declared before the chooser and so outlive it.
    std::vector<FilePath> answer{profile.Path() / "chosen.txt"};
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        asked.push_back(request);
        return FileChoice{.names = answer};
    });

    // The extension chosen by the user, .txt, is replaced by the style's own; the suggested path
    // reaches the dialog split into folder and file name.
    EXPECT_EQ(door.SaveToChosenFile(suggested), profile.Path() / "chosen.zkdoor");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].purpose, FilePurpose::Save);
    EXPECT_EQ(asked[0].title, "Save Door Style");
    EXPECT_THAT(asked[0].filter, HasSubstr("*.zkdoor"));
    EXPECT_EQ(asked[0].folder, suggested.parent_path());
    EXPECT_EQ(asked[0].proposal, "pocket.zkdoor");
    TDoorStyleObj fromFile(*drawing);
    ASSERT_TRUE(fromFile.LoadFromIniFile(profile.Path() / "chosen.zkdoor", nullptr));
    EXPECT_EQ(fromFile.record.type, DoorType::Pocket);

    // A file that is there is replaced only when the user says so.
    door.record.type = DoorType::Overhead;
    // The answer has to be set before the save that asks for it. The first save left chosen.zkdoor
    // in place, and the type has changed since, so an overwrite would be read back as Overhead
    // instead of Pocket.
    boxes.WillAnswer(Button::No);
    EXPECT_EQ(door.SaveToChosenFile(suggested), std::nullopt);
    ASSERT_TRUE(fromFile.LoadFromIniFile(profile.Path() / "chosen.zkdoor", nullptr));
    EXPECT_EQ(fromFile.record.type, DoorType::Pocket);

    answer.clear();
    EXPECT_EQ(door.SaveToChosenFile(suggested), std::nullopt) << "cancelled";
}

// A count of nothing would divide a width by zero, and a type beyond the last has no builder.
TEST_F(OpeningStyles, TakeNoCountBelowOneAndNoTypeBeyondTheLast) {
    TWindowStyleObj window(*drawing);
    ASSERT_TRUE(window.LoadFromIniFile(Written("bad.zkwindow",
                                               "[General]\nWindow Type=5\nQuantity=-3\n"
                                               "[Panes]\nPaneHorz=0\nPaneVert=0\nPaneHorzLower=0\n"),
                                       nullptr));
    EXPECT_EQ(window.record.quantity, 1);
    EXPECT_EQ(window.record.panes.across, 1);
    EXPECT_EQ(window.record.panes.up, 1);
    EXPECT_EQ(window.record.lowerPanes.across, 1);

    TDoorStyleObj door(*drawing);
    Bytes block = door.SaveToBlock("Door");
    // The record is found from the block's end, as the name lies before it. The type is at its
    // start and the panel count at 836; the 9 and the 0 put there must load as Overhead, the last
    // type, and as 1.
    const std::size_t record = block.size() - 1704;
    const std::int32_t none = 0, beyond = 9;
    std::memcpy(block.data() + record + 836, &none, 4);
    std::memcpy(block.data() + record, &beyond, 4);
    TDoorStyleObj loaded(*drawing);
    loaded.LoadFromBlock(*drawing, block);
    EXPECT_EQ(loaded.record.panels.count, 1);
    EXPECT_EQ(loaded.record.type, DoorType::Overhead);
}

TEST_F(OpeningStyles, RefuseAFileOfAnotherTypeAndSayWhy) {
    TDoorStyleObj door(*drawing);
    door.record.height = 100;
    // Type 7 is refused before anything is taken over: the height stays 100, although the file
    // gives 5.
    EXPECT_FALSE(door.LoadFromIniFile(Written("odd.zkdoor", "[General]\nDoor Type=7\nDoorHeight=5\n"), nullptr));
    EXPECT_EQ(door.record.height, 100);
    TExternalLoadedFiles loaded(*drawing);
    // Here the type is missing and a TExternalLoadedFiles is passed. The load fails too, but the
    // record ends up at the drawing's defaults, so the height of 100 is gone.
    EXPECT_FALSE(door.LoadFromIniFile(Written("none.zkdoor", "[General]\nDoorHeight=5\n"), &loaded));
    EXPECT_EQ(door.record, DoorStyleDefaults(*drawing));
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("no door style"), HasSubstr("no door style")));
}

TEST_F(OpeningStyles, ForgetASymbolThatIsSwitchedOff) {
    TDoorStyleObj door(*drawing);
    ASSERT_TRUE(door.LoadFromIniFile(
        Written("plain.zkdoor", "[General]\nDoor Type=0\n[Door]\nUser Defined=0\nSymbol Name 3D=Leaf.zsy\n"), nullptr));
    // The file does give a symbol name; with User Defined at 0 it must be dropped along with the
    // switch.
    EXPECT_FALSE(door.record.symbol3d.on);
    EXPECT_EQ(door.record.symbol3d.name, "");
}

// Older files and drawings said which parts the plan leaves out.
TEST_F(OpeningStyles, TurnTheOldPlanSwitchesRoundInFilesAndDrawings) {
    TWindowStyleObj window(*drawing);
    const FilePath file =
        Written("old.zkwindow", "[General]\nWindow Type=0\n[Glass]\nNoGlass2d=1\n[Sash]\nNoSash2d=0\n");
    ASSERT_TRUE(window.LoadFromIniFile(file, nullptr));
    EXPECT_FALSE(window.record.glass.inPlan);
    EXPECT_TRUE(window.record.sash.inPlan);
    // The file is read again because loading rewrites it on disk: NoGlass2d=1 has become
    // DoGlass2d=0, with the old key removed.
    const TZKIniFile after = *TZKIniFile::Load(file);
    EXPECT_EQ(after.Find("Glass", "NoGlass2d"), std::nullopt);
    EXPECT_EQ(after.ReadString("Glass", "DoGlass2d"), "0");

    TWindowStyleObj stored(*drawing);
    // A record of version 120300 has its plan switches turned round, while one already at
    // PlanSwitchesTurnedVersion must come through unchanged.
    stored.Upgrade(120300);
    EXPECT_FALSE(stored.record.jambs.inPlan);
    EXPECT_TRUE(stored.record.sash.inPlan);
    TWindowStyleObj current(*drawing);
    current.Upgrade(PlanSwitchesTurnedVersion);
    EXPECT_EQ(current.record, TWindowStyleRec{});
}

// The styles that the program comes with are what their names say.
TEST_F(OpeningStyles, ShipThatAnArchitectWouldReachFor) {
    const FilePath types = profile.Path() / "Support Files";
    const auto door = [&](std::string_view name) {
        TDoorStyleObj style(*drawing);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // lambda that returns a record. After a failed load the comparisons below still run.
        EXPECT_TRUE(style.LoadFromIniFile(types / "Door Types" / fmt::format("{}.zkdoor", name), nullptr)) << name;
        return style.record;
    };
    const auto window = [&](std::string_view name) {
        TWindowStyleObj style(*drawing);
        EXPECT_TRUE(style.LoadFromIniFile(types / "Window Types" / fmt::format("{}.zkwindow", name), nullptr)) << name;
        return style.record;
    };
    const auto wall = [&](std::string_view name) {
        TWallStyleObj style(*drawing);
        EXPECT_TRUE(style.LoadFromIniFile(types / "Wall Types" / fmt::format("{}.zkwall", name), nullptr)) << name;
        const TWallStyleObj::LineDepths depths = style.Depths();
        // The span only views the numbers, so the vector copies them before the lambda's locals
        // are gone.
        const std::span<const double> lines = depths;
        return std::vector(lines.begin(), lines.end());
    };

    // The shipped default files repeat defaults that are also set in code, so a change to one side
    // needs the same change to the other.
    EXPECT_EQ(door("Default door"), DoorStyleDefaults(*drawing));
    EXPECT_EQ(window("Default window"), TWindowStyleRec{});
    EXPECT_THAT(wall("Default wall"), ElementsAre(0, 144));
    EXPECT_EQ(door("Hinged door").type, DoorType::Hinged);
    EXPECT_EQ(door("Double door").type, DoorType::DoubleHinged);
    EXPECT_EQ(door("Sliding door").type, DoorType::Bypass);
    EXPECT_EQ(window("Fixed window").type, WindowType::Fixed);
    EXPECT_EQ(window("Double-hung window").type, WindowType::DoubleHung);
    // By jambs, these two are as wide as clicked.
    EXPECT_FALSE(door("Door, any width").hasFixedWidth);
    EXPECT_FALSE(window("Window, any width").hasFixedWidth);
    EXPECT_THAT(wall("Interior partition"), ElementsAre(0, 144));
    // Depths are measured from the first line, not from line to line: the layers are 116, 64 and
    // 128 thick, 308 in all.
    EXPECT_THAT(wall("Brick cavity wall"), ElementsAre(0, 116, 180, 308));
}

}  // namespace
}  // namespace zk::test
