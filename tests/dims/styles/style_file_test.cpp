#include "dims/styles/style_file.h"

#include <gmock/gmock.h>

#include "base/settings/ini_file.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/scales.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using namespace testing;

class DimStyleFile : public DrawingTest {
protected:
    DimStyleFile() {
        Vars().lists.scales.count = 2;
        SetScaleEntry(Vars().lists.scales, 1, 1.0 / 50);
        SetScaleEntry(Vars().lists.scales, 2, 1.0 / 100);
        SetPlotScaleIndex(drawing, 1);
    }

    FilePath File() const { return folder / "plan.zds"; }
    void Write() { ASSERT_TRUE(WriteDimStyleFile(drawing, File())); }
    std::optional<ExtensionOffsets> Read() {
        auto read = ReadDimStyleFile(drawing, File());
        EXPECT_TRUE(read);
        return read ? *read : std::nullopt;
    }
    TZKIniFile Ini() const { return *TZKIniFile::Load(File()); }

    TempDir folder;
};

TEST_F(DimStyleFile, CarriesEverySettingToAnotherDrawing) {
    DimensionVars& dims = Vars().dims;
    dims.text.size = 100;
    dims.text.weight = 3;
    dims.text.slant = 0.25;
    dims.text.aspect = 0.8;
    dims.text.gap = 40;
    dims.text.font = "Arial";
    dims.text.fontKind = FontKind::TrueType;
    dims.text.horizontalInside = true;
    dims.text.aboveLine = false;
    dims.text.colour = 1000 + 0xFFEEDD;
    dims.lines.suppressSecond = true;
    dims.lines.firstOffset = 12;
    dims.lines.secondOffset = 30;
    dims.lines.extension = 50;
    dims.lines.increment = 500;
    dims.lines.overshoot = 7;
    dims.lines.fixedDistance = false;
    dims.lines.din = true;
    dims.rounding = {.on = true, .method = RoundingMethod::Down, .imperialIncrement = 8, .metricIncrement = 3};
    dims.tolerance = {.show = true, .plus = 0.5, .minus = 0.25};
    dims.terminators = {
        .kind = Terminator::Dot, .size = 0.7, .arrowRatio = 4, .filled = true, .tickWeight = 2, .colour = 9};
    dims.automatic.run = DimensionRun::Baseline;
    dims.automatic.ignoreMarkers = true;
    dims.automatic.minDistance = 5;
    dims.automatic.missDistance = 6;
    dims.automatic.allLayers = true;
    dims.automatic.startAtOnce = true;
    Write();
    const DimensionVars written = dims;

    dims = DimensionVars();
    const auto offsets = Read();
    ASSERT_TRUE(offsets);
    EXPECT_EQ(offsets->first, 12);
    EXPECT_EQ(offsets->second, 12);

    DimensionVars expected = written;
    expected.lines.secondOffset = 12;
    expected.rounding.metricIncrement = DimensionRounding().metricIncrement;  // feet and inches round by the other
    EXPECT_EQ(dims, expected);
}

TEST_F(DimStyleFile, WritesTheSectionsInTheirOrderAndReadsRealsWithEitherSeparator) {
    Vars().dims.text.slant = 0.125;
    Write();
    EXPECT_THAT(Ini().Sections(),
                ElementsAre("General", "Text Settings", "Dimension Settings", "Arrow Settings", "Auto Settings"));
    EXPECT_EQ(Ini().ReadString("General", "Version"), "2.0");
    EXPECT_EQ(Ini().ReadString("Text Settings", "dmslant"), "0.125000000000");
    EXPECT_THAT(Ini().Keys("Arrow Settings"),
                ElementsAre("dimtic", "filledarrow", "dimasz", "arratio", "dmticwt", "dimticclr"));

    folder.Write("plan.zds", "[Text Settings]\ndmslant=0,5\ndmaspct=1.5\n");
    Read();
    EXPECT_EQ(Vars().dims.text.slant, 0.5);
    EXPECT_EQ(Vars().dims.text.aspect, 1.5);
}

TEST_F(DimStyleFile, ConvertsSizesOnPaperByBothScalesAndNothingElse) {
    Vars().text.sizeOnPaper = true;
    DimensionVars& dims = Vars().dims;
    dims.text.size = 500;  // 10 units on paper at 1:50
    dims.lines.extension = 250;
    dims.terminators.size = 0.5;
    dims.automatic.minDistance = 100;
    Write();
    EXPECT_EQ(Ini().ReadFloat("Text Settings", "dimtxtsz", 0), 10);

    SetPlotScaleIndex(drawing, 2);
    Read();
    EXPECT_EQ(dims.text.size, 1000);
    EXPECT_EQ(dims.lines.extension, 500);
    EXPECT_EQ(dims.terminators.size, 0.5);
    EXPECT_EQ(dims.automatic.minDistance, 100);
}

TEST_F(DimStyleFile, ConvertsByTheSwitchInTheFileAndKeepsSizesThatItLacks) {
    folder.Write("plan.zds", "[Text Settings]\ntxtuseplt=TRUE\ndimtxtsz=4\n");
    Vars().dims.lines.extension = 77;
    Read();
    EXPECT_TRUE(Vars().text.sizeOnPaper);
    EXPECT_EQ(Vars().dims.text.size, 200);
    EXPECT_EQ(Vars().dims.lines.extension, 77);

    folder.Write("plan.zds", "[Text Settings]\ntxtuseplt=false\ndimtxtsz=4\n");
    Read();
    EXPECT_FALSE(Vars().text.sizeOnPaper);
    EXPECT_EQ(Vars().dims.text.size, 4);
}

TEST_F(DimStyleFile, ReadsSwitchesAndChoicesAsTheirRulesSay) {
    struct Case {
        std::string_view line;
        bool trueType, suppressFirst;
        Terminator kind;
    };
    const Case cases[] = {
        {"dmwinfont=TRUE\ndimse1=TRUE", true, true, Terminator::Tick},
        {"dmwinfont=true\ndimse1=true", false, true, Terminator::Tick},
        {"dmwinfont=yes\ndimse1=1", false, false, Terminator::Tick},
        {"dmwinfont=\ndimse1=\ndimtic=2", false, true, Terminator::Dot},
        {"dimtic=7", false, true, Terminator::Tick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Vars().dims.text.fontKind = FontKind::Shx;
        Vars().dims.lines.suppressFirst = true;
        Vars().dims.terminators.kind = Terminator::Tick;
        const std::string text(c.line);
        folder.Write("plan.zds", "[Text Settings]\n" + text + "\n[Dimension Settings]\n" + text +
                                     "\n[Arrow Settings]\n" + text + "\n");
        Read();
        EXPECT_EQ(Vars().dims.text.fontKind == FontKind::TrueType, c.trueType);
        EXPECT_EQ(Vars().dims.lines.suppressFirst, c.suppressFirst);
        EXPECT_EQ(Vars().dims.terminators.kind, c.kind);
    }
}

TEST_F(DimStyleFile, KeepsWhatOthersWroteAndChangesNothingForAMissingFile) {
    folder.Write("plan.zds", "[Other]\nmine=1\n[Text Settings]\nnote=kept\n");
    Write();
    EXPECT_EQ(Ini().ReadString("Other", "mine"), "1");
    EXPECT_EQ(Ini().ReadString("Text Settings", "note"), "kept");

    Vars().dims.text.size = 33;
    const auto read = ReadDimStyleFile(drawing, folder / "none.zds");
    ASSERT_TRUE(read);
    EXPECT_FALSE(*read);
    EXPECT_EQ(Vars().dims.text.size, 33);
}

TEST_F(DimStyleFile, CutsTheFontNameAndRoundsByTheIncrementOfTheUnitsShown) {
    Vars().units.distance.unitSystem = UnitSystem::Millimetres;
    folder.Write("plan.zds",
                 "[Text Settings]\ndimfont=" + std::string(90, 'x') + "\n[Dimension Settings]\nroundval=2.5\n");
    Read();
    EXPECT_EQ(Vars().dims.text.font, std::string(80, 'x'));
    EXPECT_EQ(Vars().dims.rounding.metricIncrement, 2.5);
    EXPECT_EQ(Vars().dims.rounding.imperialIncrement, DimensionRounding().imperialIncrement);
}

}  // namespace
}  // namespace zk::test
