#include "dims/styles/style_library.h"

#include "arch/register.h"
#include "base/files/file_system.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "dims/register.h"
#include "dims/styles/messages.h"
#include "engine/machine/state_id.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/support/command_test.h"
#include "engine/values/messages.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

std::vector<StyleBlock> Library(std::initializer_list<std::string_view> names) {
    std::vector<StyleBlock> blocks;
    for (const std::string_view name : names) blocks.push_back(StyleOfSettings(TDrawingVars(), name, "plain"));
    return blocks;
}

std::vector<std::string> Keys(const std::vector<StyleBlock>& blocks) {
    std::vector<std::string> keys;
    for (const StyleBlock& block : blocks) keys.push_back(block.Key());
    return keys;
}

TEST(DimStyleLibrary, KeepsEverySettingOfAStyleInItsBlock) {
    TDrawingVars vars;
    DimensionVars& dims = vars.dims;
    dims.recordFlag = false;
    dims.text = {.font = "Arial",
                 .size = 150,
                 .weight = 2,
                 .slant = 0.2,
                 .aspect = 0.9,
                 .colour = 7,
                 .gap = 30,
                 .horizontalInside = true,
                 .horizontalOutside = true,
                 .aboveLine = false};
    dims.lines = {.suppressFirst = true,
                  .suppressSecond = true,
                  .firstOffset = 11,
                  .secondOffset = 12,
                  .extension = 13,
                  .overshoot = 14,
                  .increment = 15,
                  .fixedDistance = false,
                  .din = true};
    dims.tolerance = {.show = true, .showLimits = true, .plus = 1.5, .minus = 2.5};
    dims.terminators = {.kind = Terminator::Dot, .size = 0.3, .arrowRatio = 5, .tickWeight = 4, .colour = 8};
    dims.automatic.ignoreMarkers = true;
    dims.automatic.minDistance = 16;
    dims.automatic.missDistance = 17;
    dims.direction = DimensionDirection::Rotated;
    dims.angle = 0.75;
    vars.arrows.style = ArrowStyle::Circle;

    const StyleBlock style = StyleOfSettings(vars, "arch", "Plans at 1:50");
    ASSERT_THAT(style.lines, SizeIs(StyleBlockLines));
    EXPECT_EQ(style.lines[0], "*ARCH");
    EXPECT_EQ(style.lines[2], "Arial");

    TDrawingVars loaded;
    TakeStyle(loaded, ParseDimStyleLibrary(StyleLibraryText({style})).at(0));
    DimensionVars expected = dims;
    expected.styleDescription = "Plans at 1:50";
    expected.text.fontKind = loaded.dims.text.fontKind;  // not in the block
    EXPECT_EQ(loaded.dims, expected);
    EXPECT_EQ(loaded.arrows.style, ArrowStyle::Circle);
}

TEST(DimStyleLibrary, FindsNamesInAnyCaseAndBeforeAComma) {
    const auto blocks = ParseDimStyleLibrary("notes before\n*Arch,old\ntwo\n*SITE\n");
    ASSERT_THAT(blocks, SizeIs(2));
    EXPECT_EQ(FindStyle(blocks, "arch"), &blocks[0]);
    EXPECT_EQ(FindStyle(blocks, "Site"), &blocks[1]);
    EXPECT_EQ(FindStyle(blocks, "arch,old"), nullptr);
    EXPECT_THAT(StyleNames(blocks), ElementsAre("Arch,old", "SITE"));
}

TEST(DimStyleLibrary, SortsOnSavingReplacesAStyleOfTheSameNameAndRefusesWhenFull) {
    const auto saved = WithStyle(Library({"PLAN", "DETAIL"}), StyleOfSettings(TDrawingVars(), "Elev", "new"));
    ASSERT_TRUE(saved);
    EXPECT_THAT(Keys(*saved), ElementsAre("DETAIL", "ELEV", "PLAN"));

    const auto replaced = WithStyle(*saved, StyleOfSettings(TDrawingVars(), "plan", "newer"));
    ASSERT_TRUE(replaced);
    EXPECT_THAT(Keys(*replaced), ElementsAre("DETAIL", "ELEV", "PLAN"));
    EXPECT_EQ(FindStyle(*replaced, "plan")->lines[1], "newer");

    std::vector<StyleBlock> full;
    for (char name = 'A'; name < 'A' + 17; ++name) full.push_back(StyleOfSettings({}, std::string(1, name), ""));
    EXPECT_FALSE(WithStyle(full, StyleOfSettings({}, "Z", "")));
    full.pop_back();
    EXPECT_TRUE(WithStyle(full, StyleOfSettings({}, "Z", "")));
    EXPECT_THAT(StyleNames(full), SizeIs(MostLibraryStyles));
}

class DimStylesCommand : FreshProfile, public CommandTest {
protected:
    DimStylesCommand() {
        RegisterArch();
        RegisterDims();
        Run([] { return AskPoint(Menu().On(F1, [] { return Next::Start(StateId::DimStyles); }), {}, {}); });
    }

    static void Answer(Label answer) { SendMenuKey(KeyWith(answer)); }
    static Key KeyWith(Label label) {
        for (int key = 1; key <= FunctionKeyCount; ++key) {
            if (GetLblCaption(key) == LblGetText(label)) return FunctionKey(key);
        }
        ADD_FAILURE() << LblGetText(label);
        return Key::None;
    }
    static std::string LibraryText() { return *ReadFile(DimStyleLibraryFile()); }
};

TEST_F(DimStylesCommand, CreatesTheLibrarySavesAStyleAndLoadsItBack) {
    Press(F1);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::NoDimStyleLibrary));
    Answer(lbl::AnswerYes);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::StyleLibraryCreated));
    EXPECT_EQ(LibraryText(), "");

    Vars().dims.text.size = 123;
    Press(F2);
    Enter("arch");
    Enter("Plans at 1:50");
    EXPECT_THAT(LibraryText(), StartsWith("*ARCH\r\nPlans at 1:50\r\n"));
    EXPECT_EQ(Vars().dims.styleDescription, "Plans at 1:50");

    Vars().dims.text.size = 1;
    Press(F1);
    EXPECT_EQ(GetLblCaption(1), "ARCH");
    Press(F1);
    EXPECT_EQ(Vars().dims.text.size, 123);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::CurrentStyleIs) + "Plans at 1:50");
}

TEST_F(DimStylesCommand, AsksBeforeReplacingAndNamesWhatItCannotFind) {
    ASSERT_TRUE(WriteStyleLibrary(DimStyleLibraryFile(), Library({"ARCH"})));
    Press(F1);
    Vars().dims.text.size = 77;
    Press(F2);
    Enter("Arch");
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::StyleExistsStart) + "ARCH" + GetMsg(msg::StyleExistsEnd));
    Answer(lbl::AnswerNo);
    EXPECT_THAT(LibraryText(), Not(HasSubstr("77.0")));
    Enter("arch");
    Answer(lbl::AnswerYes);
    EXPECT_THAT(LibraryText(), HasSubstr("77.0"));
    EXPECT_EQ(ParseDimStyleLibrary(LibraryText()).size(), 1u);

    Press(F1);
    Enter("none");
    EXPECT_EQ(GetErrLineText(), "none" + GetMsg(msg::StyleNotFoundStart) + DimStyleLibraryFile().filename().string() +
                                    GetMsg(msg::StyleNotFoundEnd));
}

TEST_F(DimStylesCommand, DeletesStylesDownToAnEmptyLibraryAndPutsTheCoordinatesBack) {
    ASSERT_TRUE(WriteStyleLibrary(DimStyleLibraryFile(), Library({"ARCH", "SITE"})));
    const int coordinates = Vars().input.coordinateMode;
    Press(F1);
    Press(F3);
    Enter("site");
    EXPECT_THAT(Keys(ParseDimStyleLibrary(LibraryText())), ElementsAre("ARCH"));
    Press(F1);
    EXPECT_EQ(LibraryText(), "");
    Press(ShiftF10);

    ASSERT_TRUE(WriteStyleLibrary(DimStyleLibraryFile(), Library({"ARCH"})));
    Press(F4);
    Press(F1);
    EXPECT_EQ(Vars().input.coordinateMode, 0);
    EXPECT_EQ(Vars().dims.styleDescription, "plain");
    Press(ShiftF10);
    EXPECT_EQ(Vars().input.coordinateMode, coordinates);
}

}  // namespace
}  // namespace zk::test
